// The machine's physical memory, which bounds what the program asks of it:
// the size of the pictures it reads and the memory their decoded pixels take.
#ifndef PLOTBOARD_PHYSICALMEMORY_H
#define PLOTBOARD_PHYSICALMEMORY_H

#include <QtGlobal>

// In bytes; 0 when the system does not tell.
qint64 Physical_Memory();

#endif
