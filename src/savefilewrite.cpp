#include "savefilewrite.h"

#include <QByteArray>
#include <QSaveFile>

// Qt 5.15 reports a short write, such as one cut off by a full disk or a
// file size limit, as success without a reason; writing the rest again gives
// the system's reason. The file is unbuffered, because the commit of Qt
// 5.15's QSaveFile does not check the flush of a write buffer.
bool Write_All(QSaveFile& file, const QByteArray& content)
{
    qint64 written = 0;
    while (written < content.size()) {
        const qint64 result = file.write(content.constData() + written, content.size() - written);
        if (result <= 0)
            return false;
        written += result;
    }
    return true;
}
