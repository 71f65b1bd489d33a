// The pages of an import made on the workers: the chosen pages of a PDF in
// the order chosen, each the page drawn alone, named by the file and page
// number or the PDF's own label; a PDF that cannot be read now gives each
// page its reason; the pages of a multi-page TIFF named alike; a cancel
// stops the work before the next page.
#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

#include "importpages.h"
#include "pdfbytes.h"
#include "pdfplans.h"
#include "pdfsource.h"
#include "phototools.h"
#include "rotatedphotos.h"

namespace {

// The pages made, with the work waited for.
struct TMade
{
    // Indexed by part first, then by the page's place in that part's choice, not by its page
    // number.
    std::vector<std::vector<TImportedPage>> pages;
    int done = 0;
};

// Runs the whole import and returns once the workers have finished. The results are read only
// after that and moved into TMade, because the TImportPages ends with this function. With
// cancelled true the flag is set before the start, so no page should be made at all.
TMade Make(const std::vector<TImportPart>& parts, bool cancelled = false)
{
    TImportPages pages(parts);
    const std::atomic<bool> cancel{cancelled};
    pages.Start(cancel).waitForFinished();
    TMade made;
    for (int part = 0; part < int(parts.size()); ++part)
        made.pages.push_back(pages.Pages_Of(part));
    made.done = pages.Pages_Done();
    return made;
}

// The page numbers count from zero: {6, 0} means the pages a reader calls 7 and 1.
TImportPart Pdf_Part(const QString& file_name, const QVector<int>& pages, int dpi)
{
    TImportPart part;
    part.file_name = file_name;
    part.is_pdf = true;
    part.named_pages = true;
    part.pages = pages;
    part.dpi = dpi;
    return part;
}

// An empty array stands for bytes that cannot be had, so a check for a signature fails on it.
QByteArray Kept_Bytes(const TPagePicture& picture)
{
    QByteArray bytes;
    QString reason;
    return picture.Bytes(&bytes, &reason) ? bytes : QByteArray();
}

} // namespace

class TImportPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Chosen_Pdf_Pages_Come_In_The_Order_Chosen_With_Their_Names_data();
    void Test_Chosen_Pdf_Pages_Come_In_The_Order_Chosen_With_Their_Names();
    void Test_Pdf_That_Cannot_Be_Read_Now_Gives_Each_Page_Its_Reason();
    void Test_File_Refused_Before_Has_No_Pages();
    void Test_Pages_Of_A_Multi_Page_Tiff_Take_Their_Numbers_And_A_Picture_Its_File_Name();
    void Test_Cancel_Stops_Before_The_Next_Page();

private:
    // Shared by the tests. The names gone.pdf and locked.pdf are never written, as their tests do
    // without the files.
    QTemporaryDir d_folder;
};

void TImportPagesTest::Test_Chosen_Pdf_Pages_Come_In_The_Order_Chosen_With_Their_Names_data()
{
    QTest::addColumn<bool>("labelled");
    QTest::addColumn<QStringList>("names");
    // The number in a name is the index plus one, so index 6 gives p7. With labels that start at
    // 101 the same page is 101 + 6, which gives A-107.
    QTest::newRow("numbered by the file")
        << false << QStringList{"Level 2 p7", "Level 2 p1", "Level 2 p2", "Level 2 p3"};
    QTest::newRow("labelled by the PDF") << true << QStringList{"A-107", "A-101", "A-102", "A-103"};
}

// "7, 1-3" of eight pages, more pages than some machines have cores: each
// picture is the page drawn by a source of its own, as PNG.
void TImportPagesTest::Test_Chosen_Pdf_Pages_Come_In_The_Order_Chosen_With_Their_Names()
{
    QFETCH(bool, labelled);
    QFETCH(QStringList, names);
    const QString file_name = d_folder.filePath(QStringLiteral("Level 2.pdf"));
    if (labelled)
        QVERIFY(Write_File(file_name, Handmade_Pdf(8, "<< /Nums [0 << /S /D /P (A-) /St 101 >>] >>")));
    else
        Write_Plan(file_name, 8);
    // The last page chosen comes first, so results sorted by page number, or kept in the order in
    // which the workers finish, would fail.
    const QVector<int> chosen = {6, 0, 1, 2};

    const TMade made = Make({Pdf_Part(file_name, chosen, 144)});

    QCOMPARE(made.done, 4);
    const std::vector<TImportedPage>& pages = made.pages.front();
    QCOMPARE(int(pages.size()), 4);
    const TPdfSource alone(file_name);
    for (int page = 0; page < 4; ++page) {
        QVERIFY(pages[page].made);
        QCOMPARE(pages[page].failure, QString());
        QCOMPARE(pages[page].name, names.at(page));
        QCOMPARE(pages[page].dpi, 144);
        // Compared pixel for pixel with a page drawn by a source that shares nothing with the
        // import. Both must use the same dpi, or the sizes differ.
        QCOMPARE(pages[page].picture.Image(), alone.Render_Page(chosen.at(page), 144).image);
        QVERIFY(Kept_Bytes(pages[page].picture).startsWith("\x89PNG"));
    }
}

void TImportPagesTest::Test_Pdf_That_Cannot_Be_Read_Now_Gives_Each_Page_Its_Reason()
{
    // The part carries no failure of its own, so its pages are tried. Each of the three counts as
    // done and has the reason, which names the file without its folder.
    const TMade made = Make({Pdf_Part(d_folder.filePath(QStringLiteral("gone.pdf")), {0, 1, 2}, 150)});

    QCOMPARE(made.done, 3);
    for (const TImportedPage& page : made.pages.front()) {
        QVERIFY(page.made);
        QCOMPARE(page.failure, QStringLiteral("gone.pdf does not exist"));
        QVERIFY(page.picture.Is_Empty());
    }
}

void TImportPagesTest::Test_File_Refused_Before_Has_No_Pages()
{
    // The failure is set before the work, so the part's one page is not counted and only the
    // picture remains, giving a count of 1. Nothing is started, and neither file has been written.
    TImportPart part = Pdf_Part(d_folder.filePath(QStringLiteral("locked.pdf")), {0}, 150);
    part.failure = QStringLiteral("locked.pdf is protected by a password");
    const TImportPages pages({part, TImportPart::Picture(d_folder.filePath(QStringLiteral("a.png")))});
    QCOMPARE(pages.Page_Count(), 1);
    QVERIFY(pages.Pages_Of(0).empty());
}

void TImportPagesTest::Test_Pages_Of_A_Multi_Page_Tiff_Take_Their_Numbers_And_A_Picture_Its_File_Name()
{
    if (!Has_Tool(QStringLiteral("tiffcp")))
        QSKIP("tiffcp is not installed");
    const QString first = d_folder.filePath(QStringLiteral("first.tif"));
    const QString second = d_folder.filePath(QStringLiteral("second.tif"));
    const QString scans = d_folder.filePath(QStringLiteral("scans.tif"));
    // The two pages differ in size, 32 x 16 against 64 x 32, so the size of a result tells which
    // page it was made from.
    QVERIFY(Save_Picture(Upright_Picture(QSize(32, 16)), first, "tiff"));
    QVERIFY(Save_Picture(Upright_Picture(), second, "tiff"));
    QVERIFY(Run_Quietly(QStringLiteral("tiffcp"), {first, second, scans}));
    TImportPart part;
    part.file_name = scans;
    // The second page first, so a part that ignored its choice would give the sizes and names the
    // wrong way round.
    part.pages = {1, 0};
    part.named_pages = true;

    const TMade made = Make({part, TImportPart::Picture(second)});

    // Two pages of the TIFF and one of the picture. The part made by Picture() takes the file's
    // name with no page number.
    QCOMPARE(made.done, 3);
    QCOMPARE(made.pages[0][0].name, QStringLiteral("scans p2"));
    QCOMPARE(made.pages[0][0].picture.Image().size(), QSize(64, 32));
    QCOMPARE(made.pages[0][1].name, QStringLiteral("scans p1"));
    QCOMPARE(made.pages[0][1].picture.Image().size(), QSize(32, 16));
    QCOMPARE(made.pages[1][0].name, QStringLiteral("second"));
    QCOMPARE(made.pages[1][0].picture.Image().size(), QSize(64, 32));
}

void TImportPagesTest::Test_Cancel_Stops_Before_The_Next_Page()
{
    const QString plan = Write_Plan(d_folder.filePath(QStringLiteral("plan.pdf")), 3);
    const QString picture = d_folder.filePath(QStringLiteral("a.png"));
    QVERIFY(Save_Picture(Upright_Picture(), picture, "png"));

    // A PDF and a picture together, so the cancel has to hold for both kinds of part.
    const TMade made = Make({Pdf_Part(plan, {0, 1, 2}, 72), TImportPart::Picture(picture)}, true);

    QCOMPARE(made.done, 0);
    // An entry may exist for a page that was not made; what counts is that its made flag is not
    // set.
    for (const std::vector<TImportedPage>& pages : made.pages)
        for (const TImportedPage& page : pages)
            QVERIFY(!page.made);
}

// Unlike the guiless variant, this creates the GUI application of the Qt modules in use, which Qt
// needs for work with fonts.
QTEST_MAIN(TImportPagesTest)
#include "tst_importpages.moc"
