// The picture cache under a budget of a few small pictures: the pixels used
// least recently go first and are decoded again, the same, from the kept
// bytes; pixels not yet encoded and held pixels stay whatever the budget;
// and pictures decoded and encoded from many threads at once each give their
// own pixels.
#include <functional>
#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QtConcurrent>
#include <QtTest>

#include "pagepicture.h"
#include "picturecache.h"
#include "picturehold.h"

namespace {

// Rows of 40 pixels at 4 bytes are 160 bytes without padding, so a picture takes exactly 6400
// bytes and a budget can be counted in whole pictures.
constexpr int side = 40;
// Each picture's pixels: 40 x 40 of 32 bits.
constexpr qint64 picture_bytes = side * side * 4;

// Blue is the seed itself, so pictures of different seeds below 256 differ in every pixel and
// cannot be taken for each other.
QImage Picture(int seed)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb((x * seed) % 256, (y * 7 + seed) % 256, seed));
    return image;
}

// PNG loses nothing, which lets the tests compare decoded pixels for equality.
QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Such a picture starts with bytes alone; its pixels enter the cache when they are first asked
// for.
TPagePicture Picture_Of_Bytes(int seed)
{
    return TPagePicture::From_Bytes(Png(Picture(seed)));
}

// Asks the cache by key, since Image() would decode missing pixels and so hide that they were
// gone.
bool Is_Cached(const TPagePicture& picture)
{
    return !TPictureCache::Instance().Find(picture.Key()).isNull();
}

} // namespace

// The cache is one for the whole program, so each test sets the budget it needs and cleanup puts
// the default back.
class TPictureCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Least_Recently_Used_Pixels_Go_First_And_Come_Back_The_Same();
    void Test_Pixels_Without_Bytes_Stay_Until_Encoded();
    void Test_Held_Pixels_Stay_Until_The_Last_Hold_Ends();
    void Test_A_Smaller_Budget_Lets_Pixels_Go_At_Once();
    void Test_Pictures_Used_From_Many_Threads_Give_Their_Own_Pixels();
};

void TPictureCacheTest::init()
{
    TPictureCache::Instance().Set_Budget(2 * picture_bytes);
}

void TPictureCacheTest::cleanup()
{
    TPictureCache::Instance().Set_Budget(TPictureCache::Default_Budget());
}

void TPictureCacheTest::Test_Least_Recently_Used_Pixels_Go_First_And_Come_Back_The_Same()
{
    const TPagePicture first = Picture_Of_Bytes(1);
    const TPagePicture second = Picture_Of_Bytes(2);
    const TPagePicture third = Picture_Of_Bytes(3);
    QCOMPARE(first.Image(), Picture(1));
    QCOMPARE(second.Image(), Picture(2));
    // Used again, the first is now more recent than the second.
    QVERIFY(!first.Image().isNull());
    // Three pictures do not fit into 12800 bytes. The order of use is second, first, third, so the
    // second goes.
    QCOMPARE(third.Image(), Picture(3));
    QVERIFY(Is_Cached(first));
    QVERIFY(!Is_Cached(second));
    QVERIFY(Is_Cached(third));
    QCOMPARE(TPictureCache::Instance().Held_Bytes(), 2 * picture_bytes);

    QCOMPARE(second.Image(), Picture(2));
    // Bringing the second back costs the first its place, as the third was used after it.
    QVERIFY(!Is_Cached(first));
    QVERIFY(!second.Is_Null());
    // Is_Null tells of the picture, not of its cached pixels: the first has lost those and can
    // still be decoded.
    QVERIFY(!first.Is_Null());
}

void TPictureCacheTest::Test_Pixels_Without_Bytes_Stay_Until_Encoded()
{
    // With no budget, only pixels that must not be let go remain in the cache.
    TPictureCache::Instance().Set_Budget(0);
    // Made from pixels and not yet encoded: dropping them would lose the picture.
    const TPagePicture pasted(Picture(4));
    const TPagePicture read = Picture_Of_Bytes(5);
    QCOMPARE(read.Image(), Picture(5));
    QVERIFY(!Is_Cached(read));
    QVERIFY(Is_Cached(pasted));

    QString reason;
    QVERIFY(pasted.Encode(&reason));
    // Now there are bytes to decode from, so encoding alone lets the pixels go, without another
    // use of the cache.
    QVERIFY(!Is_Cached(pasted));
    QCOMPARE(pasted.Image(), Picture(4));
    QCOMPARE(TPictureCache::Instance().Held_Bytes(), 0);
}

void TPictureCacheTest::Test_Held_Pixels_Stay_Until_The_Last_Hold_Ends()
{
    TPictureCache::Instance().Set_Budget(0);
    const TPagePicture shown = Picture_Of_Bytes(6);
    // Kept by pointer so that the test can choose when this hold ends.
    auto hold = std::make_unique<TPictureHold>(shown);
    {
        // Held before its pixels are decoded, and twice.
        const TPictureHold drawn(shown);
        QCOMPARE(drawn.Image(), Picture(6));
        // Another picture passes through the full cache while the first is held, which must not
        // push it out.
        QCOMPARE(Picture_Of_Bytes(7).Image(), Picture(7));
        QVERIFY(Is_Cached(shown));
    }
    QVERIFY(Is_Cached(shown));
    // The hold passes to the new object, so destroying the one moved from must not release the
    // pixels.
    const TPictureHold moved = std::move(*hold);
    hold.reset();
    QVERIFY(Is_Cached(shown));
    QCOMPARE(moved.Picture().Key(), shown.Key());
    QCOMPARE(TPictureCache::Instance().Held_Bytes(), picture_bytes);
}

void TPictureCacheTest::Test_A_Smaller_Budget_Lets_Pixels_Go_At_Once()
{
    const TPagePicture first = Picture_Of_Bytes(8);
    const TPagePicture second = Picture_Of_Bytes(9);
    // Called only to bring the pixels into the cache, in this order.
    first.Image();
    second.Image();
    QCOMPARE(TPictureCache::Instance().Held_Bytes(), 2 * picture_bytes);
    // From 12800 down to 6400 bytes one picture has to go, the one used first, and at once rather
    // than at the next use.
    TPictureCache::Instance().Set_Budget(picture_bytes);
    QVERIFY(!Is_Cached(first));
    QVERIFY(Is_Cached(second));
    QCOMPARE(TPictureCache::Instance().Held_Bytes(), picture_bytes);
}

// A budget of one picture for twelve, so that the threads evict each
// other's pixels all the time while some pictures are still being encoded.
void TPictureCacheTest::Test_Pictures_Used_From_Many_Threads_Give_Their_Own_Pixels()
{
    TPictureCache::Instance().Set_Budget(picture_bytes);
    QList<TPagePicture> pictures;
    // Even seeds start as bytes, odd ones as pixels that stay until one of the threads encodes
    // them.
    for (int seed = 10; seed < 22; ++seed)
        pictures << (seed % 2 == 0 ? Picture_Of_Bytes(seed) : TPagePicture(Picture(seed)));
    QList<int> uses;
    for (int use = 0; use < 600; ++use)
        uses << use;
    // Blocks until every use is done, so the threads may refer to the local list.
    const QList<bool> right = QtConcurrent::blockingMapped(uses, std::function<bool(int)>([&pictures](int use) {
                                                               // 7 and 12 share no factor, so the 600 uses reach
                                                               // each picture 50 times in a scattered order: uses
                                                               // 0, 1, 2 take 0, 7, 2.
                                                               const int index = (use * 7) % pictures.size();
                                                               const TPagePicture& picture = pictures.at(index);
                                                               QString reason;
                                                               // Every fifth use encodes, which comes to 10 times
                                                               // for each picture, so none is left without bytes at
                                                               // the end.
                                                               if (use % 5 == 0 && !picture.Encode(&reason))
                                                                   return false;
                                                               // Keeps the pixels from being evicted by another
                                                               // thread while they are compared.
                                                               const TPictureHold hold(picture);
                                                               return hold.Image() == Picture(10 + index);
                                                           }));
    QVERIFY(!right.contains(false));
    // Holds only because all holds have ended and all pictures are encoded; pixels of either kind
    // may exceed the budget.
    QVERIFY(TPictureCache::Instance().Held_Bytes() <= picture_bytes);
}

QTEST_GUILESS_MAIN(TPictureCacheTest)

#include "tst_picturecache.moc"
