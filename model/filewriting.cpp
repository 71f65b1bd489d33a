#include "filewriting.h"

#include <csignal>
#include <limits>
#include <new>
#include <utility>

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QImageWriter>

#include <sys/stat.h>

namespace {

// The longest block a length of the document format, an int32, can state.
constexpr qint64 max_block_size = std::numeric_limits<qint32>::max();

// Collects the encoder's bytes in memory. Qt 5.15's QBuffer computes its new
// size in an int and past 2 GiB would write beyond its array; this device
// refuses what a block cannot hold instead, and turns an allocation failure
// into a failed write rather than throwing it through the encoder's C code.
class TMemorySink : public QIODevice
{
public:
    TMemorySink() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    QByteArray Take_Bytes() { return std::move(d_bytes); }
    QString Failure() const { return d_failure; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    QByteArray d_bytes;
    QString d_failure;
};

qint64 TMemorySink::writeData(const char* data, qint64 length)
{
    if (length > max_block_size - d_bytes.size()) {
        d_failure = QCoreApplication::translate("TFileWriting", "its PNG would be larger than 2 GiB");
        return -1;
    }
    try {
        d_bytes.append(data, static_cast<int>(length));
    } catch (const std::bad_alloc&) {
        d_failure = QCoreApplication::translate("TFileWriting", "not enough memory to encode it as PNG");
        return -1;
    }
    return length;
}

} // namespace

// A name that cannot be looked at, for want of permission for instance, is
// left to the save, whose open reports the reason.
bool Check_Save_Target(const QString& file_name, QString* error)
{
    struct stat status;
    if (::stat(QFile::encodeName(file_name).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return true;
    *error = QCoreApplication::translate("TFileWriting", "The name belongs to something other than a regular file.");
    return false;
}

void Ignore_File_Size_Signal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

// Qt 5.15 reports a short write, such as one cut off by a full disk or a
// file size limit, as success without a reason; writing the rest again gives
// the system's reason. The files are opened unbuffered, because the commit
// of Qt 5.15's QSaveFile does not check the flush of a write buffer.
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

bool Encode_Png(const QImage& image, QByteArray* bytes, QString* reason)
{
    TMemorySink sink;
    QImageWriter writer(&sink, "PNG");
    if (!writer.write(image)) {
        *reason = !sink.Failure().isEmpty()
                      ? sink.Failure()
                      : QCoreApplication::translate("TFileWriting",
                                                    "the picture of %1 x %2 pixels cannot be encoded as PNG (%3)")
                            .arg(image.width())
                            .arg(image.height())
                            .arg(writer.errorString());
        return false;
    }
    *bytes = sink.Take_Bytes();
    return true;
}
