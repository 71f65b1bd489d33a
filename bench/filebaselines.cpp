#include "filebaselines.h"

#include <algorithm>

#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtConcurrent>

#include "benchfailure.h"

namespace {

QByteArray Encode(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TBenchFailure::Require(QImageWriter(&buffer, "PNG").write(picture), QStringLiteral("baseline: cannot encode"));
    return bytes;
}

// The count of bytes, in blocks of a few MB.
void Fill(QIODevice& file, qint64 count)
{
    constexpr qint64 block_size = 4 << 20;
    const QByteArray block(static_cast<int>(block_size), 'x');
    for (qint64 left = count; left > 0; left -= block_size)
        TBenchFailure::Require(file.write(block.constData(), std::min(left, block_size)) > 0,
                               QStringLiteral("baseline: cannot write the file"));
}

} // namespace

std::vector<QByteArray> TFileBaselines::Encode_Png_In_Parallel(const std::vector<QImage>& pictures)
{
    return QtConcurrent::blockingMapped<std::vector<QByteArray>>(pictures, Encode);
}

void TFileBaselines::Write_Bytes(const QString& file_name, qint64 count)
{
    QFile file(file_name);
    TBenchFailure::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate),
                           QStringLiteral("baseline: cannot write ") + file_name);
    Fill(file, count);
}

void TFileBaselines::Save_Bytes(const QString& file_name, qint64 count)
{
    QSaveFile file(file_name);
    TBenchFailure::Require(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered),
                           QStringLiteral("baseline: cannot write ") + file_name);
    Fill(file, count);
    TBenchFailure::Require(file.commit(), QStringLiteral("baseline: cannot commit ") + file_name);
}

void TFileBaselines::Settle_Disk()
{
    ::sync();
}

QImage TFileBaselines::Read_And_Decode(const QString& file_name, const QByteArray& png)
{
    QFile file(file_name);
    TBenchFailure::Require(file.open(QIODevice::ReadOnly), QStringLiteral("baseline: cannot read ") + file_name);
    TBenchFailure::Require(!file.readAll().isEmpty(), QStringLiteral("baseline: cannot read ") + file_name);
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    const QImage picture = QImageReader(&buffer, "PNG").read();
    TBenchFailure::Require(!picture.isNull(), QStringLiteral("baseline: cannot decode"));
    return picture;
}
