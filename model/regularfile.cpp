#include "regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

bool Open_Regular_File(QFile& file, QIODevice::OpenMode mode, QString* reason)
{
    const int descriptor = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status;
    const bool known = descriptor >= 0 && ::fstat(descriptor, &status) == 0;
    if (!known || S_ISDIR(status.st_mode)) {
        // Qt refuses a missing file and a folder without blocking, and
        // gives the reason in its own words.
        if (descriptor >= 0)
            ::close(descriptor);
        if (file.open(mode))
            file.close();
        *reason = file.errorString();
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        *reason = QCoreApplication::translate("TRegularFile", "Not a regular file");
        return false;
    }
    // Reads from a regular file never block; the flag is dropped all the
    // same, so that QFile works on an ordinary descriptor.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        *reason = file.errorString();
        return false;
    }
    return true;
}
