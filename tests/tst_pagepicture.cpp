// A page's picture keeps the bytes it was made from and a save writes them
// as they are, whatever they decode to; pixels without bytes are encoded as
// PNG once; a picture that gives no pixels says why, from its header where
// that can tell; and a decoding short of memory lets the other pictures'
// pixels go and tries again, or says so and succeeds once memory is there
// again (in a child process of its own with a small address space).
#include <cstdio>

#include <sys/resource.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QSize>
#include <QtTest>

#include "pagepicture.h"
#include "picturecache.h"
#include "pngdata.h"

#if defined(__SANITIZE_ADDRESS__)
#define PLOTBOARD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLOTBOARD_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

const char short_of_memory_flag[] = "--decode-short-of-memory";

QImage Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 9, y * 13, (x + y) * 5));
    return image;
}

// Quality 100 is no compression at all: bytes that the program's own
// encoding never gives.
QByteArray Encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

// The first pixel rows of a PNG changed after its header: the checksum of
// the compressed data no longer fits.
QByteArray Damaged_Png()
{
    QByteArray png = Encoded(Picture(20, 10), "PNG");
    const int data = png.indexOf("IDAT") + 8;
    png[data] = static_cast<char>(png[data] ^ 0x5a);
    return png;
}

// A black picture of 4000 x 3000 as PNG of 8-bit RGB: a few kilobytes that
// decode to 48 MB of pixels.
QByteArray Large_Black_Png()
{
    return Png(4000, 3000, 8, 2, QByteArray(3000 * (1 + 3 * 4000), '\0'));
}

qint64 Address_Space()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// While it lives, the process has 16 MiB of address space to spare.
class TShortOfMemory
{
public:
    TShortOfMemory()
    {
        getrlimit(RLIMIT_AS, &d_previous);
        rlimit limit = d_previous;
        limit.rlim_cur = rlim_t(Address_Space()) + (rlim_t(16) << 20);
        d_set = setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~TShortOfMemory() { setrlimit(RLIMIT_AS, &d_previous); }
    TShortOfMemory(const TShortOfMemory&) = delete;
    TShortOfMemory& operator=(const TShortOfMemory&) = delete;

    bool Is_Set() const { return d_set; }

private:
    rlimit d_previous{};
    bool d_set = false;
};

// "WxH failure" of the picture decoded now.
QByteArray Decoded(const TPagePicture& picture)
{
    const QImage image = picture.Image();
    return QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ' '
           + picture.Failure().toLatin1();
}

// The child: the large picture decoded short of memory, with nothing else
// in the cache; then once the limit is lifted; then a second one short of
// memory while the first one's pixels are in the cache. It prints what each
// gave, one line each.
int Decode_Short_Of_Memory()
{
    const TPagePicture first = TPagePicture::From_Bytes(Large_Black_Png());
    const TPagePicture second = TPagePicture::From_Bytes(Large_Black_Png());
    QByteArray lines;
    {
        const TShortOfMemory limit;
        if (!limit.Is_Set())
            return 2;
        lines += Decoded(first) + '\n';
    }
    lines += Decoded(first) + '\n';
    {
        const TShortOfMemory limit;
        lines += Decoded(second) + '\n';
    }
    lines += TPictureCache::Instance().Find(first.Key()).isNull() ? "first let go" : "first kept";
    std::printf("%s\n", lines.constData());
    return 0;
}

} // namespace

class TPagePictureTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Picture_Of_Bytes_Keeps_Them_And_Says_Why_It_Gives_No_Pixels_data();
    void Test_Picture_Of_Bytes_Keeps_Them_And_Says_Why_It_Gives_No_Pixels();
    void Test_Pixels_Are_Encoded_Once_As_Png();
    void Test_Pixels_Are_Encoded_Once_By_The_Pictures_Own_Encoder();
    void Test_No_Picture_Has_No_Bytes_And_No_Failure();
    void Test_Decoding_Short_Of_Memory_Lets_Other_Pixels_Go_Or_Says_So();
};

void TPagePictureTest::Test_Picture_Of_Bytes_Keeps_Them_And_Says_Why_It_Gives_No_Pixels_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("failure");
    // Whether the header tells the failure before any decoding.
    QTest::addColumn<bool>("known_at_once");

    const QImage picture = Picture(23, 17);
    QTest::newRow("png") << Encoded(picture, "PNG") << QSize(23, 17) << QString() << true;
    QTest::newRow("png of another encoder") << Encoded(picture, "PNG", 100) << QSize(23, 17) << QString() << true;
    QTest::newRow("jpeg") << Encoded(picture, "JPEG", 90) << QSize(23, 17) << QString() << true;
    QTest::newRow("bmp") << Encoded(picture, "BMP") << QSize() << "not a picture" << true;
    QTest::newRow("text") << QByteArray("not an image at all") << QSize() << "not a picture" << true;
    QTest::newRow("png signature cut short") << Encoded(picture, "PNG").left(7) << QSize() << "not a picture" << true;
    QTest::newRow("png header cut short") << Encoded(picture, "PNG").left(20) << QSize() << "damaged picture" << true;
    QTest::newRow("png data damaged") << Damaged_Png() << QSize() << "damaged picture" << false;
    QTest::newRow("png over the pixel bound")
        << Png_Claiming(17000, 16000) << QSize() << "too large to show: 17000 x 16000" << true;
}

void TPagePictureTest::Test_Picture_Of_Bytes_Keeps_Them_And_Says_Why_It_Gives_No_Pixels()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QString, failure);
    QFETCH(bool, known_at_once);
    const TPagePicture picture = TPagePicture::From_Bytes(bytes);
    QCOMPARE(picture.Failure(), known_at_once ? failure : QString());
    QVERIFY(!picture.Is_Empty());

    QCOMPARE(picture.Image().size(), size.isValid() ? size : QSize(0, 0));
    QCOMPARE(picture.Failure(), failure);
    QCOMPARE(picture.Is_Null(), !size.isValid());
    QByteArray kept;
    QString reason;
    QVERIFY(picture.Bytes(&kept, &reason));
    QCOMPARE(kept, bytes);
}

void TPagePictureTest::Test_Pixels_Are_Encoded_Once_As_Png()
{
    const QImage pixels = Picture(31, 7);
    const TPagePicture picture(pixels);
    QCOMPARE(picture.Image(), pixels);
    QVERIFY(!picture.Is_Null());
    QByteArray first;
    QByteArray second;
    QString reason;
    QVERIFY(picture.Bytes(&first, &reason));
    QVERIFY(picture.Bytes(&second, &reason));
    QCOMPARE(QImage::fromData(first, "PNG"), pixels);
    // The same bytes in memory, not a second encoding.
    QCOMPARE(second.constData(), first.constData());
    QCOMPARE(picture.Failure(), QString());
}

// An encoder that fails keeps the pixels, with its reason, for the next try.
void TPagePictureTest::Test_Pixels_Are_Encoded_Once_By_The_Pictures_Own_Encoder()
{
    const QImage pixels = Picture(31, 7);
    int encodings = 0;
    bool fails = true;
    const TPagePicture picture(pixels, [&encodings, &fails](const QImage& image, QByteArray* bytes, QString* reason) {
        ++encodings;
        if (fails) {
            *reason = QStringLiteral("no room");
            return false;
        }
        *bytes = Encoded(image, "JPEG", 95);
        return true;
    });
    QCOMPARE(picture.Pixel_Bytes(), pixels.sizeInBytes());
    QByteArray bytes;
    QString reason;
    QVERIFY(!picture.Bytes(&bytes, &reason));
    QCOMPARE(reason, QStringLiteral("no room"));
    QCOMPARE(picture.Image(), pixels);

    fails = false;
    QVERIFY(picture.Bytes(&bytes, &reason));
    QVERIFY(picture.Bytes(&bytes, &reason));
    QCOMPARE(encodings, 2);
    QCOMPARE(bytes, Encoded(pixels, "JPEG", 95));
    QCOMPARE(TPagePicture::From_Bytes(bytes).Pixel_Bytes(), pixels.sizeInBytes());
}

void TPagePictureTest::Test_No_Picture_Has_No_Bytes_And_No_Failure()
{
    for (const TPagePicture& picture : {TPagePicture(), TPagePicture(QImage()), TPagePicture::From_Bytes({})}) {
        QVERIFY(picture.Is_Empty());
        QVERIFY(picture.Is_Null());
        QVERIFY(picture.Image().isNull());
        QByteArray bytes = "old";
        QString reason;
        QVERIFY(picture.Bytes(&bytes, &reason));
        QVERIFY(bytes.isEmpty());
        QCOMPARE(picture.Failure(), QString());
    }
}

void TPagePictureTest::Test_Decoding_Short_Of_Memory_Lets_Other_Pixels_Go_Or_Says_So()
{
#ifdef PLOTBOARD_ADDRESS_SANITIZER
    QSKIP("The address sanitizer's reserved address space leaves no limit to lower");
#endif
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(short_of_memory_flag)});
    QVERIFY(child.waitForFinished(-1));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(),
             QByteArray("0x0 out of memory\n4000x3000 \n4000x3000 \nfirst let go"));
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], short_of_memory_flag) == 0)
        return Decode_Short_Of_Memory();
    TPagePictureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagepicture.moc"
