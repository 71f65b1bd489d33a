// Faults from outside the program: a save killed at any moment, and files
// that look like images but are damaged, empty, not images at all, or claim
// a size far beyond their data. Each fault runs in a child process (this
// executable, started with a mode argument), so that a crash or an exhausted
// memory shows as a failed child, not as a lost test run; the child runs the
// save, open and import flows as the window runs them, without a window.
#include <limits>
#include <random>

#include <sys/resource.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QProcess>
#include <QRandomGenerator>
#include <QSize>
#include <QStorageInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include "data.h"
#include "document.h"
#include "documentbytes.h"
#include "documentfile.h"
#include "documentopen.h"
#include "documentsave.h"
#include "documentsession.h"
#include "legacyfile.h"
#include "pictureimport.h"
#include "pngdata.h"
#include "progress.h"

#if defined(__SANITIZE_ADDRESS__)
#define PLOTBOARD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLOTBOARD_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

const QString save_forever_mode = QStringLiteral("--save-forever");
const QString import_mode = QStringLiteral("--import");
const QString open_mode = QStringLiteral("--open");
const QString legacy_mode = QStringLiteral("--legacy");
const QString save_large_mode = QStringLiteral("--save-large");
const QString save_short_of_memory_mode = QStringLiteral("--save-short-of-memory");
const QString read_short_of_memory_mode = QStringLiteral("--read-short-of-memory");

// A document over 2 GiB that is quick to make: white pictures encode to a few
// kilobytes, so the bulk is the page names, one shared string of this many
// characters, which the writer turns into one block at a time.
constexpr int large_page_count = 4;
constexpr int large_name_length = 560 * 1000 * 1000;

// A page name whose Latin-1 block takes more than the memory left to a save
// that is short of memory.
constexpr int short_of_memory_name_length = 100 * 1000 * 1000;
constexpr rlim_t short_of_memory_headroom = rlim_t(50) << 20;

// A block of zero bytes, a hole of a sparse file, that a reader short of
// memory can hold but not decode as text, which takes twice as much.
constexpr qint64 short_of_memory_block_size = qint64(64) << 20;
constexpr rlim_t short_of_memory_read_headroom = rlim_t(96) << 20;

// A child that loads hostile data may use this much address space; what
// needs more fails to allocate instead of taking the machine's memory.
constexpr rlim_t child_address_space = rlim_t(4) << 30;

// Noise does not compress, so each page's PNG is about as large as its
// pixels and a document of a few pages takes a while to encode and write.
QImage Noise_Image(int width, int height, unsigned seed)
{
    std::mt19937 generator(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (generator() & 0xffffffu);
    }
    return image;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray File_Content(const QString& file_name)
{
    QFile file(file_name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write_File(const QString& file_name, const QByteArray& content)
{
    QFile file(file_name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

void Print_Line(const QByteArray& line)
{
    QFile out;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    out.write(line + '\n');
}

// --- hostile image files ---------------------------------------------------

QByteArray Small_Jpeg()
{
    return Encoded(Noise_Image(64, 48, 3), "JPG");
}

// The scan data cut to a third: libjpeg completes the missing rows itself.
QByteArray Truncated_Jpeg()
{
    const QByteArray jpeg = Small_Jpeg();
    const int scan = jpeg.indexOf("\xff\xda");
    return jpeg.left(scan + (jpeg.size() - scan) / 3);
}

// The frame header patched to the given size and the data cut a few bytes
// into the scan: a file of a few hundred bytes that decodes to
// width * height pixels, every one of them written by the decoder.
QByteArray Jpeg_Claiming(quint16 width, quint16 height)
{
    QByteArray jpeg = Small_Jpeg();
    const int frame = jpeg.indexOf("\xff\xc0");
    char size[4];
    qToBigEndian(height, size);
    qToBigEndian(width, size + 2);
    jpeg.replace(frame + 5, 4, size, 4);
    const int scan = jpeg.indexOf("\xff\xda");
    const int scan_header_size = qFromBigEndian<quint16>(jpeg.constData() + scan + 2);
    return jpeg.left(scan + 2 + scan_header_size + 10);
}

QByteArray Svg_Claiming(int width, int height)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(width) + "\" height=\""
           + QByteArray::number(height) + "\"><rect width=\"4\" height=\"4\"/></svg>";
}

// A document of one page, named "Hostile", whose background block holds the
// given bytes and whose items XML is empty.
QByteArray Document_With_Background(const QByteArray& background)
{
    QByteArray document;
    auto append_int32 = [&document](qint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        document.append(bytes, 4);
    };
    auto append_block = [&](const QByteArray& block) {
        append_int32(block.size());
        document.append(block);
    };
    append_int32(90210);
    append_int32(32);
    append_block("#f79741");
    append_block(QByteArray());
    append_block(QByteArray());
    append_int32(1);
    append_block("Hostile");
    append_block(background);
    append_block("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Plotboard_Data File_Version=\"1\"/>\n");
    return document;
}

// A valid version 1 data file with one item, to sit beside a hostile image.
const QByteArray legacy_data = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<Plotboard_Data File_Version=\"1\"><Item_Size><Width>40</Width></Item_Size>"
                               "<Colors><Foreground>#20a040</Foreground></Colors><Item><ID>4</ID>"
                               "<Border_Type>1</Border_Type><Position>10,20</Position></Item></Plotboard_Data>\n";

void Limit_Address_Space()
{
#ifndef PLOTBOARD_ADDRESS_SANITIZER
    // The address sanitizer reserves terabytes of address space for itself;
    // there the child is bounded by its allocator options instead.
    const rlimit limit{child_address_space, child_address_space};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

QProcessEnvironment Child_Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString bounded_allocations =
        QStringLiteral("allocator_may_return_null=1:max_allocation_size_mb=%1").arg(child_address_space >> 20);
    const QString asan_options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan_options.isEmpty() ? bounded_allocations : asan_options + ':' + bounded_allocations);
    return environment;
}

} // namespace

namespace {

// One page per background, each with a few items, in place of what the
// document held.
void Build_Document(TDocument& document, const QList<QImage>& backgrounds)
{
    TData& data = document.Data();
    data.Clear();
    for (const QImage& background : backgrounds) {
        const int page_id = data.Add_Page(background);
        for (int item_id = 1; item_id <= 20; ++item_id) {
            TDataItem item;
            item.id = item_id;
            item.value = item_id;
            item.text = QStringLiteral("Item %1 of page %2").arg(item_id).arg(page_id);
            item.border_type = Border_Ellipse;
            item.position = QPointF(item_id * 10.25, page_id * 5.5);
            data.Insert_Item(page_id, std::numeric_limits<int>::max(), item);
        }
    }
}

// False with the reason in error.
bool Write_Document(const TDocument& document, const QString& file_name, QString* error)
{
    TQuietProgress progress;
    const TFlowEnd end = TDocumentSave::Run(document, file_name, progress);
    *error = end.error;
    return end.Is_Done();
}

void Name_Pages(TDocument& document, const QString& name)
{
    for (const int page_id : document.Data().Get_Page_Ids())
        document.Rename_Page(page_id, name);
}

// "WxH" for each page in the page order, "none" for a page without
// background.
QStringList Background_Sizes(const TDocument& document)
{
    QStringList sizes;
    for (const int page_id : document.Data().Get_Page_Ids()) {
        const QImage image = document.Data().Get_Page_Image(page_id);
        sizes << (image.isNull() ? QStringLiteral("none")
                                 : QStringLiteral("%1x%2").arg(image.width()).arg(image.height()));
    }
    return sizes;
}

} // namespace

namespace {

// --- the child processes ----------------------------------------------------

// A field in kilobytes of one of the kernel's status files, such as the
// process's peak resident memory so far ("VmHWM" of /proc/self/status) or
// its address space ("VmSize"), or -1.
qint64 Field_Kb(const QString& file_name, const QByteArray& field)
{
    QFile status(file_name);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 Status_Kb(const QByteArray& field)
{
    return Field_Kb(QStringLiteral("/proc/self/status"), field);
}

// Saves the large document and says how much the peak memory grew.
int Save_Large(const QString& target)
{
    QImage white(1600, 1200, QImage::Format_RGB32);
    white.fill(Qt::white);
    QList<QImage> backgrounds;
    for (int page = 0; page < large_page_count; ++page)
        backgrounds << white;
    TDocument document;
    Build_Document(document, backgrounds);
    Name_Pages(document, QString(large_name_length, QLatin1Char('n')));

    const qint64 peak_before = Status_Kb("VmHWM");
    QString error;
    if (!Write_Document(document, target, &error))
        return 3;
    Print_Line("growth_kb=" + QByteArray::number(Status_Kb("VmHWM") - peak_before));
    return 0;
}

// While it lives, the process has only so much more address space than it
// uses now.
class TAddressSpaceHeadroom
{
public:
    explicit TAddressSpaceHeadroom(rlim_t headroom)
    {
        rlimit limit{};
        d_set = getrlimit(RLIMIT_AS, &limit) == 0;
        d_previous_limit = limit.rlim_cur;
        limit.rlim_cur = rlim_t(Status_Kb("VmSize")) * 1024 + headroom;
        d_set = d_set && setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~TAddressSpaceHeadroom()
    {
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = d_previous_limit;
        setrlimit(RLIMIT_AS, &limit);
    }
    TAddressSpaceHeadroom(const TAddressSpaceHeadroom&) = delete;
    TAddressSpaceHeadroom& operator=(const TAddressSpaceHeadroom&) = delete;

    bool Is_Set() const { return d_set; }

private:
    bool d_set = false;
    rlim_t d_previous_limit = RLIM_INFINITY;
};

// Saves over the target with little address space left, then, with the
// limit lifted again, says what the save answered.
int Save_Short_Of_Memory(const QString& target)
{
    QImage white(64, 48, QImage::Format_RGB32);
    white.fill(Qt::white);
    TDocument document;
    Build_Document(document, {white});
    Name_Pages(document, QString(short_of_memory_name_length, QLatin1Char('n')));

    bool written = false;
    QString error;
    {
        const TAddressSpaceHeadroom headroom(short_of_memory_headroom);
        if (!headroom.Is_Set())
            return 2;
        written = Write_Document(document, target, &error);
    }
    Print_Line("written=" + QByteArray::number(written ? 1 : 0) + " error=" + error.toLatin1());
    return 0;
}

// Reads a document, or a legacy document given by its base name, with
// little address space left, then, with the limit lifted again, says what
// the reader answered.
int Read_Short_Of_Memory(const QString& kind, const QString& path)
{
    TDocument document;
    QString error;
    bool read = false;
    QFile file(path);
    if (kind == QLatin1String("document") && !file.open(QIODevice::ReadOnly))
        return 2;
    {
        const TAddressSpaceHeadroom headroom(short_of_memory_read_headroom);
        if (!headroom.Is_Set())
            return 2;
        bool past_settings = false;
        read = kind == QLatin1String("document") ? TDocumentFile::Read(file, document, &past_settings, &error, nullptr)
                                                 : TLegacyFile::Read(path, document, &error, nullptr);
    }
    Print_Line("read=" + QByteArray::number(read ? 1 : 0) + " error=" + error.toLatin1());
    return 0;
}

QList<QImage> Version_Backgrounds(int version)
{
    QList<QImage> backgrounds;
    for (int page = 0; page < 2 + version; ++page)
        backgrounds << Noise_Image(800, 600, static_cast<unsigned>(10 * version + page));
    return backgrounds;
}

// Writes the old and the new version once to the two reference files, says
// "ready", then saves the two versions in turn into the target until killed.
int Save_Forever(const QString& target, const QString& old_reference, const QString& new_reference)
{
    const QList<QImage> old_backgrounds = Version_Backgrounds(1);
    const QList<QImage> new_backgrounds = Version_Backgrounds(2);
    TDocument document;
    QString error;
    Build_Document(document, old_backgrounds);
    if (!Write_Document(document, old_reference, &error))
        return 3;
    Build_Document(document, new_backgrounds);
    if (!Write_Document(document, new_reference, &error))
        return 3;
    Print_Line("ready");
    for (;;) {
        Build_Document(document, new_backgrounds);
        Write_Document(document, target, &error);
        Print_Line("saved");
        Build_Document(document, old_backgrounds);
        Write_Document(document, target, &error);
        Print_Line("saved");
    }
}

// The picture imported into a new document, the document opened, or the
// legacy document, given by its base name, read; false for another mode.
bool Take_In(const QString& mode, const QString& path, TDocumentSession& session)
{
    TQuietProgress progress;
    QString error;
    if (mode == import_mode)
        TPictureImport::Run(session, {path}, true, progress);
    else if (mode == open_mode)
        TDocumentOpen::Run(path, session.Document(), progress);
    else if (mode == legacy_mode)
        TLegacyFile::Read(path, session.Document(), &error, nullptr);
    else
        return false;
    return true;
}

int Run_Child(int argc, char* argv[])
{
    const QString mode = QString::fromLocal8Bit(argv[1]);
    if (mode != save_forever_mode)
        Limit_Address_Space();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();

    if (mode == save_forever_mode && arguments.size() == 5)
        return Save_Forever(arguments.at(2), arguments.at(3), arguments.at(4));
    if (mode == save_large_mode && arguments.size() == 3)
        return Save_Large(arguments.at(2));
    if (mode == save_short_of_memory_mode && arguments.size() == 3)
        return Save_Short_Of_Memory(arguments.at(2));
    if (mode == read_short_of_memory_mode && arguments.size() == 4)
        return Read_Short_Of_Memory(arguments.at(2), arguments.at(3));
    TDocumentSession session;
    if (arguments.size() != 3 || !Take_In(mode, arguments.at(2), session))
        return 2;
    Print_Line(Background_Sizes(session.Document()).join(QLatin1Char(' ')).toLatin1());
    return 0;
}

bool Is_Child(int argc, char* argv[])
{
    if (argc < 2)
        return false;
    const QByteArray mode = argv[1];
    return mode == save_forever_mode.toLatin1() || mode == import_mode.toLatin1() || mode == open_mode.toLatin1()
           || mode == legacy_mode.toLatin1() || mode == save_large_mode.toLatin1()
           || mode == save_short_of_memory_mode.toLatin1() || mode == read_short_of_memory_mode.toLatin1();
}

} // namespace

// --- the tests --------------------------------------------------------------

class TFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Killed_Save_Leaves_Old_Or_New_Complete_File();
    void Test_Hostile_Image_Is_Skipped_Or_Read_As_Far_As_It_Goes_data();
    void Test_Hostile_Image_Is_Skipped_Or_Read_As_Far_As_It_Goes();
    void Test_Document_Over_2_GiB_Is_Saved_Holding_One_Block_At_A_Time();
    void Test_Document_Over_2_GiB_Opens_Reading_One_Block_At_A_Time();
    void Test_Save_Short_Of_Memory_Fails_And_Keeps_The_Old_File();
    void Test_Reader_Short_Of_Memory_Fails_As_Invalid_File_data();
    void Test_Reader_Short_Of_Memory_Fails_As_Invalid_File();

private:
    void Start_Child(QProcess& child, const QStringList& arguments);
};

void TFaultsTest::Start_Child(QProcess& child, const QStringList& arguments)
{
    child.setProcessEnvironment(Child_Environment());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
}

namespace {

bool Wait_For_Line(QProcess& child, const QByteArray& line)
{
    while (child.state() == QProcess::Running) {
        while (child.canReadLine()) {
            if (child.readLine().trimmed() == line)
                return true;
        }
        child.waitForReadyRead(1000);
    }
    return false;
}

// A save is under way when a file other than the complete target holds
// data, or when the target holds neither complete version.
bool Save_Under_Way(const QDir& folder, const QString& target, const QList<qint64>& complete_sizes)
{
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        if (file.fileName() == target ? !complete_sizes.contains(file.size()) : file.size() > 0)
            return true;
    }
    return false;
}

// Kills after a chosen delay, or, with no delay, as soon as a save has got
// as far as writing; the last word is the kill either way.
void Kill_During_Save(QProcess& child, int delay_ms, const QDir& folder, const QString& target,
                      const QList<qint64>& complete_sizes)
{
    if (delay_ms > 0) {
        QThread::msleep(static_cast<unsigned long>(delay_ms));
    } else {
        int saves_seen = 0;
        while (saves_seen < 4 && !Save_Under_Way(folder, target, complete_sizes)) {
            while (child.canReadLine())
                saves_seen += child.readLine().trimmed() == "saved" ? 1 : 0;
            child.waitForReadyRead(0);
        }
    }
    child.kill();
    child.waitForFinished(-1);
}

} // namespace

// The child saves two versions of a document of several megabytes in turn;
// it is killed at random moments and, in every other round, just when the
// bytes are being written. The file must always be one complete version.
void TFaultsTest::Test_Killed_Save_Leaves_Old_Or_New_Complete_File()
{
    QTemporaryDir references;
    QTemporaryDir work;
    QVERIFY(references.isValid() && work.isValid());
    const QString target_name = QStringLiteral("report.plotsheet");
    const QString target = work.filePath(target_name);
    const QString old_reference = references.filePath(QStringLiteral("old.plotsheet"));
    const QString new_reference = references.filePath(QStringLiteral("new.plotsheet"));

    QRandomGenerator random(9);
    int cycle_ms = 0;
    const int rounds = 16;
    for (int round = 0; round < rounds; ++round) {
        QDir folder(work.path());
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
        if (round > 0)
            QVERIFY(QFile::copy(old_reference, target));

        QProcess child;
        Start_Child(child, {save_forever_mode, target, old_reference, new_reference});
        QVERIFY2(Wait_For_Line(child, "ready"), "the child could not write the two versions");
        const QByteArray old_version = File_Content(old_reference);
        const QByteArray new_version = File_Content(new_reference);
        QVERIFY(!old_version.isEmpty() && !new_version.isEmpty() && old_version != new_version);

        if (round == 0) {
            // The first round measures how long one save takes.
            QElapsedTimer timer;
            timer.start();
            QVERIFY(Wait_For_Line(child, "saved"));
            cycle_ms = static_cast<int>(timer.elapsed());
            child.kill();
            child.waitForFinished(-1);
        } else {
            const int delay_ms = round % 2 == 1 ? random.bounded(1, 2 * cycle_ms + 2) : 0;
            Kill_During_Save(child, delay_ms, folder, target_name, {old_version.size(), new_version.size()});
        }

        const QByteArray on_disk = File_Content(target);
        QVERIFY2(on_disk == old_version || on_disk == new_version,
                 qPrintable(QStringLiteral("round %1: %2 bytes on disk, versions of %3 and %4 bytes")
                                .arg(round)
                                .arg(on_disk.size())
                                .arg(old_version.size())
                                .arg(new_version.size())));
    }
}

void TFaultsTest::Test_Hostile_Image_Is_Skipped_Or_Read_As_Far_As_It_Goes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("backgrounds");

    // Imported images: nothing is added for a file that is not read.
    QTest::newRow("png claiming 100000 x 100000") << import_mode << "png" << Png_Claiming(100000, 100000) << "";
    QTest::newRow("png claiming 20000 x 20000") << import_mode << "png" << Png_Claiming(20000, 20000) << "";
    QTest::newRow("truncated jpeg") << import_mode << "jpg" << Truncated_Jpeg() << "64x48";
    QTest::newRow("truncated jpeg claiming 4000 x 3000")
        << import_mode << "jpg" << Jpeg_Claiming(4000, 3000) << "4000x3000";
    QTest::newRow("truncated jpeg claiming 20000 x 20000") << import_mode << "jpg" << Jpeg_Claiming(20000, 20000) << "";
    QTest::newRow("truncated jpeg claiming 65000 x 65000") << import_mode << "jpg" << Jpeg_Claiming(65000, 65000) << "";
    QTest::newRow("zero bytes") << import_mode << "png" << QByteArray() << "";
    QTest::newRow("text named png") << import_mode << "png" << QByteArray("not an image\n") << "";
    QTest::newRow("svg named png claiming 20000 x 20000") << import_mode << "png" << Svg_Claiming(20000, 20000) << "";
    QTest::newRow("complete 1-bit png of 20000 x 20000")
        << import_mode << "png" << Complete_Mono_Png(20000, 20000) << "";

    // The same bytes as a document's background: the page stays, without
    // background when the image is not read.
    QTest::newRow("document, png claiming 100000 x 100000")
        << open_mode << "plotsheet" << Document_With_Background(Png_Claiming(100000, 100000)) << "none";
    QTest::newRow("document, truncated jpeg")
        << open_mode << "plotsheet" << Document_With_Background(Truncated_Jpeg()) << "64x48";
    QTest::newRow("document, truncated jpeg claiming 20000 x 20000")
        << open_mode << "plotsheet" << Document_With_Background(Jpeg_Claiming(20000, 20000)) << "none";
    QTest::newRow("document, svg claiming 20000 x 20000")
        << open_mode << "plotsheet" << Document_With_Background(Svg_Claiming(20000, 20000)) << "none";

    // A legacy document's background beside a valid data file: the import
    // fails as for a missing image, so no page is made.
    QTest::newRow("legacy, png claiming 100000 x 100000") << legacy_mode << "pbi" << Png_Claiming(100000, 100000) << "";
    QTest::newRow("legacy, complete 1-bit png of 20000 x 20000")
        << legacy_mode << "pbi" << Complete_Mono_Png(20000, 20000) << "";
    QTest::newRow("legacy, small png") << legacy_mode << "pbi" << Encoded(Noise_Image(30, 20, 5), "PNG") << "30x20";
}

void TFaultsTest::Test_Hostile_Image_Is_Skipped_Or_Read_As_Far_As_It_Goes()
{
    QFETCH(QString, mode);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, content);
    QFETCH(QString, backgrounds);

    QTemporaryDir folder;
    const QString base_name = folder.filePath(QStringLiteral("hostile"));
    QVERIFY(Write_File(base_name + '.' + suffix, content));
    if (mode == legacy_mode)
        QVERIFY(Write_File(base_name + QStringLiteral(".pbd"), legacy_data));

    QProcess child;
    Start_Child(child, {mode, mode == legacy_mode ? base_name : base_name + '.' + suffix});
    QVERIFY(child.waitForFinished(-1));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput().trimmed()), backgrounds);
}

namespace {

qint32 Int32_At(QFile& file, qint64 position)
{
    char bytes[4] = {};
    if (!file.seek(position) || file.read(bytes, 4) != 4)
        return -1;
    return qFromLittleEndian<qint32>(bytes);
}

// Reads the block length at the position and steps over the block; false
// when the block runs past the end of the file.
bool Skip_Block(QFile& file, qint64* position, qint32* length)
{
    *length = Int32_At(file, *position);
    *position += 4 + qint64(*length);
    return *length >= 0 && *position <= file.size();
}

qint64 Available_Memory()
{
    return Field_Kb(QStringLiteral("/proc/meminfo"), "MemAvailable") * 1024;
}

} // namespace

// Memory allowing, a document over 2 GiB is saved, its records walked from
// length to length to the end of the file, and the save's peak memory grows
// by about one name block, far less than the file.
void TFaultsTest::Test_Document_Over_2_GiB_Is_Saved_Holding_One_Block_At_A_Time()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const qint64 names_size = qint64(large_page_count) * large_name_length;
    QVERIFY(names_size > (qint64(2) << 30));
    if (QStorageInfo(folder.path()).bytesAvailable() < names_size + (qint64(1) << 30))
        QSKIP("Not enough free disk space for a document over 2 GiB");
    if (Available_Memory() < (qint64(4) << 30))
        QSKIP("Not enough free memory for a document over 2 GiB");

    const QString target = folder.filePath(QStringLiteral("large.plotsheet"));
    QProcess child;
    Start_Child(child, {save_large_mode, target});
    QVERIFY(child.waitForFinished(-1));
    const QByteArray output = child.readAllStandardOutput().trimmed();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, output.constData());
    QVERIFY2(output.startsWith("growth_kb="), output.constData());
    QVERIFY2(output.mid(10).toLongLong() * 1024 < names_size / 3, output.constData());

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > names_size);
    qint64 position = 8;
    qint32 length = 0;
    for (int header_block = 0; header_block < 3; ++header_block)
        QVERIFY(Skip_Block(file, &position, &length));
    QCOMPARE(Int32_At(file, position), large_page_count);
    position += 4;
    for (int page = 0; page < large_page_count; ++page) {
        QVERIFY(Skip_Block(file, &position, &length));
        QCOMPARE(length, large_name_length);
        QVERIFY(file.seek(position - 2));
        QCOMPARE(file.read(2), QByteArray("nn"));
        QVERIFY(Skip_Block(file, &position, &length));
        QVERIFY(length > 0);
        QVERIFY(Skip_Block(file, &position, &length));
        QVERIFY(file.seek(position - 17));
        QCOMPARE(file.read(17), QByteArray("</Plotboard_Data>"));
    }
    QCOMPARE(position, file.size());
}

// Two pages whose backgrounds are 1.2 GB of zero bytes, left as holes of a
// sparse file, and a third page with a real picture behind them: the reader
// reaches it past 2 GiB, one block at a time, and keeps the two blocks, no
// pictures, as they are, within the child's address space of 4 GiB.
void TFaultsTest::Test_Document_Over_2_GiB_Opens_Reading_One_Block_At_A_Time()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (Available_Memory() < (qint64(4) << 30))
        QSKIP("Not enough free memory for a document over 2 GiB");

    const qint32 hole_size = 1200 * 1000 * 1000;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "PNG"));
    const QByteArray small_document = Document_With_Background(png);
    // The small document ends with its one page record: name, background and
    // items blocks.
    const QByteArray items = small_document.right(small_document.size() - small_document.lastIndexOf("<?xml") + 4);
    const int records_start = small_document.indexOf("Hostile") - 4;

    const QString target = folder.filePath(QStringLiteral("large.plotsheet"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray head = small_document.left(records_start);
    qToLittleEndian<qint32>(3, head.data() + records_start - 4);
    QVERIFY(file.write(head) == head.size());
    for (int page = 0; page < 2; ++page) {
        QVERIFY(file.write(small_document.mid(records_start, 4 + 7)) == 11);
        char size[4];
        qToLittleEndian(hole_size, size);
        QVERIFY(file.write(size, 4) == 4);
        QVERIFY(file.seek(file.pos() + hole_size));
        QVERIFY(file.write(items) == items.size());
    }
    QVERIFY(file.write(small_document.mid(records_start)) == small_document.size() - records_start);
    file.close();
    QVERIFY(file.size() > (qint64(2) << 30));

    QProcess child;
    Start_Child(child, {open_mode, target});
    QVERIFY(child.waitForFinished(-1));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("none none 64x48"));
}

// An allocation that fails while a page record is made is the ordinary save
// error; the process goes on and the file keeps its old content.
void TFaultsTest::Test_Save_Short_Of_Memory_Fails_And_Keeps_The_Old_File()
{
#ifdef PLOTBOARD_ADDRESS_SANITIZER
    QSKIP("The address sanitizer's reserved address space leaves no limit to lower");
#endif
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("kept.plotsheet"));
    QVERIFY(Write_File(target, "old content"));

    QProcess child;
    Start_Child(child, {save_short_of_memory_mode, target});
    QVERIFY(child.waitForFinished(-1));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(),
             QByteArray("written=0 error=Not enough memory to save the document"));
    QCOMPARE(File_Content(target), QByteArray("old content"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"kept.plotsheet"}));
}

namespace {

// The bytes, followed by as many zero bytes as the size, which cost no disk
// space: they are a hole of a sparse file.
bool Write_With_Hole(const QString& file_name, const QByteArray& bytes, qint64 hole_size)
{
    QFile file(file_name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
           && file.resize(bytes.size() + hole_size);
}

} // namespace

void TFaultsTest::Test_Reader_Short_Of_Memory_Fails_As_Invalid_File_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("bytes");

    // The items block's length field declares the zero bytes that follow.
    QTest::newRow("document, items block") << "document"
                                           << "plotsheet"
                                           << Header(32, "#f79741", "", "") + Int32(1) + Block("Big")
                                                  + Block(QByteArray()) + Int32(int(short_of_memory_block_size));
    QTest::newRow("legacy document, data file") << "legacy"
                                                << "pbd" << QByteArray();
}

// An allocation that fails while a reader takes the data apart is the
// reader's ordinary failure for a file it cannot read, never the end of the
// program.
void TFaultsTest::Test_Reader_Short_Of_Memory_Fails_As_Invalid_File()
{
#ifdef PLOTBOARD_ADDRESS_SANITIZER
    QSKIP("The address sanitizer's reserved address space leaves no limit to lower");
#endif
    QFETCH(QString, kind);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString base_name = folder.filePath(QStringLiteral("large"));
    QVERIFY(Write_With_Hole(base_name + '.' + suffix, bytes, short_of_memory_block_size));
    QVERIFY(Write_File(base_name + QStringLiteral(".pbi"), Encoded(Noise_Image(8, 6, 1), "PNG")));

    QProcess child;
    Start_Child(child, {read_short_of_memory_mode, kind, kind == "legacy" ? base_name : base_name + '.' + suffix});
    QVERIFY(child.waitForFinished(-1));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("read=0 error=Invalid file."));
}

int main(int argc, char* argv[])
{
    if (Is_Child(argc, argv))
        return Run_Child(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QGuiApplication application(argc, argv);
    TFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"
