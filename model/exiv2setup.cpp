#include "exiv2setup.h"

#include <exiv2/exiv2.hpp>

#include <mutex>

namespace {

std::mutex xmp_lock;

// exiv2 registers the namespaces of an XMP packet it reads in a table of the
// XMP toolkit that every thread shares.
void Lock_Xmp(void* /*data*/, bool lock)
{
    if (lock)
        xmp_lock.lock();
    else
        xmp_lock.unlock();
}

} // namespace

void Prepare_Exiv2()
{
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::enableBMFF();
        Exiv2::XmpParser::initialize(Lock_Xmp, nullptr);
    });
}
