/*
 * Does with plain Qt file calls what a save or an open has to do at least, so that the benchmark
 * has something to compare with. The bytes written by count are filler, as only their number
 * matters. The saving and copying functions go through QSaveFile and end in a commit, while
 * Write_Bytes writes the target directly. Failures go to TBenchFailure::Require with a text that
 * names the step.
 */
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
#include "importbaselines.h"

namespace {

// The count of bytes, in blocks of a few MB.
void Fill(QIODevice& file, qint64 count)
{
    constexpr qint64 block_size = 4 << 20;
    const QByteArray block(static_cast<int>(block_size), 'x');
    // The last block is cut to what is left: 10,000,000 bytes go out as 4,194,304 twice and then
    // 1,611,392. A count of zero writes nothing.
    for (qint64 left = count; left > 0; left -= block_size)
        TBenchFailure::Require(file.write(block.constData(), std::min(left, block_size)) > 0,
                               QStringLiteral("baseline: cannot write the file"));
}

} // namespace

std::vector<QImage> TFileBaselines::Decode_While_Saving(const QStringList& photos, const QString& file_name,
                                                        qint64 count)
{
    std::vector<QFuture<QImage>> decoding;
    // The decoding is started before the save, so that both overlap; the order of the futures is
    // that of the photos.
    for (const QString& photo : photos)
        decoding.push_back(QtConcurrent::run(TImportBaselines::Read_And_Decode, photo));
    Save_Bytes(file_name, count);
    std::vector<QImage> pictures;
    // result() blocks until its task is done, so the pictures come back in the photos' order
    // whichever finishes first.
    for (QFuture<QImage>& picture : decoding)
        pictures.push_back(picture.result());
    return pictures;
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
    // The target gets its new content only here; without the commit QSaveFile drops the temporary
    // file.
    TBenchFailure::Require(file.commit(), QStringLiteral("baseline: cannot commit ") + file_name);
}

// This reaches beyond the benchmark's own files and can take long, so it belongs in a timer's
// untimed prepare step.
void TFileBaselines::Settle_Disk()
{
    ::sync();
}

void TFileBaselines::Copy_File(const QString& source, const QString& target)
{
    QFile file(source);
    TBenchFailure::Require(file.open(QIODevice::ReadOnly), QStringLiteral("baseline: cannot read ") + source);
    QSaveFile copy(target);
    TBenchFailure::Require(copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered),
                           QStringLiteral("baseline: cannot write ") + target);
    constexpr qint64 block_size = 4 << 20;
    for (QByteArray block = file.read(block_size); !block.isEmpty(); block = file.read(block_size))
        TBenchFailure::Require(copy.write(block) == block.size(), QStringLiteral("baseline: cannot write ") + target);
    TBenchFailure::Require(copy.commit(), QStringLiteral("baseline: cannot commit ") + target);
}

QImage TFileBaselines::Read_Block_And_Decode(const QString& file_name, qint64 offset, qint64 length)
{
    QFile file(file_name);
    TBenchFailure::Require(file.open(QIODevice::ReadOnly), QStringLiteral("baseline: cannot read ") + file_name);
    // The bytes before the picture are read as well: with offset 1000 and length 500, 1500 bytes
    // are read and the last 500 decoded. A shorter file fails the next check.
    const QByteArray start = file.read(offset + length);
    TBenchFailure::Require(start.size() == offset + length, QStringLiteral("baseline: cannot read ") + file_name);
    // No format is named, so Qt tells it from the bytes.
    const QImage picture = QImage::fromData(start.mid(static_cast<int>(offset)));
    TBenchFailure::Require(!picture.isNull(), QStringLiteral("baseline: cannot decode"));
    return picture;
}
