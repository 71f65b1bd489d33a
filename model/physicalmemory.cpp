/*
 * Multiplies the count of physical pages by the page size, as sysconf gives them.
 */
#include "physicalmemory.h"

#include <unistd.h>

qint64 Physical_Memory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page_size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0)
        return 0;
    return qint64(pages) * page_size;
}
