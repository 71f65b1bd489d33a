#ifndef PDFTOOLS_H
#define PDFTOOLS_H

// Shared by the tests of the compact report's pictures: the command-line PDF
// tools run on a written file, the JPEG images they list, and a picture
// encoded as JPEG by Qt at a given quality.

#include <QBuffer>
#include <QByteArray>
#include <QChar>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// The tool's standard output; the exit code is -1 when it did not end normally.
inline QByteArray Run_Tool(const QString& program, const QStringList& arguments, int* exit_code)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    *exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// The object numbers of the file's JPEG images, in page order, as pdfimages
// lists them.
inline QList<int> Jpeg_Objects(const QString& file)
{
    int exit_code = 0;
    const QStringList lines =
        QString::fromUtf8(Run_Tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}, &exit_code))
            .split(QChar('\n'));
    QList<int> objects;
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(QChar(' '));
        if (columns.size() >= 14 && columns.at(8) == QLatin1String("jpeg"))
            objects << columns.at(10).toInt();
    }
    return objects;
}

inline QByteArray Qt_Jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

#endif
