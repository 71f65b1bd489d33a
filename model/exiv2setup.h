// The one-time set-up of exiv2 before its first use, from whichever thread
// reads or writes photo metadata first.
#ifndef PLOTBOARD_EXIV2SETUP_H
#define PLOTBOARD_EXIV2SETUP_H

// Enables the HEIC and AVIF reader, makes the XMP toolkit safe for threads
// and keeps exiv2's warnings about odd files off the terminal: a file whose
// metadata cannot be read simply has none.
void Prepare_Exiv2();

#endif
