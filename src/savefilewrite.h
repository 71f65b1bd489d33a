// Write_All writes a whole byte array into a QSaveFile opened unbuffered, so
// that every file the program writes reports a short write with its reason.
#ifndef SAVEFILEWRITE_H
#define SAVEFILEWRITE_H

class QByteArray;
class QSaveFile;

bool Write_All(QSaveFile& file, const QByteArray& content);

#endif // SAVEFILEWRITE_H
