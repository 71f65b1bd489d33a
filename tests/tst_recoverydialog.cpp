// TRecoveryDialog: each copy is shown by its document's name, place, time
// and counts, or by why its note cannot be read; the newest copy is chosen
// for recovery and the others kept for later; one copy at most is recovered.
#include <QDateTime>
#include <QLabel>
#include <QList>
#include <QtTest>

#include "recoverydialog.h"
#include "windowtest.h"

namespace {

// Builds a copy as if its note had been read without trouble. The file name comes from the page
// count, so 3 pages gives /data/recovery/3.plotsheet, and copies with different counts get
// different paths.
TRecoveryCopy Copy(const QString& document_path, int page_count, int item_count)
{
    TRecoveryCopy copy;
    copy.file_name = QStringLiteral("/data/recovery/%1.plotsheet").arg(page_count);
    copy.note.document_path = document_path;
    copy.note.written = QDateTime(QDate(2026, 11, 5), QTime(14, 30), Qt::UTC);
    copy.note.page_count = page_count;
    copy.note.item_count = item_count;
    return copy;
}

// findChildren searches at every depth, so labels nested in inner widgets are found too.
QStringList Label_Texts(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

// Lets QTest keep a TRecoveryCopy in a data column and QFETCH take it out again. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(TRecoveryCopy)

class TRecoveryDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Each_Copy_Is_Shown_By_What_It_Holds_data();
    void Test_Each_Copy_Is_Shown_By_What_It_Holds();
    void Test_The_Newest_Copy_Is_Chosen_And_The_Others_Kept();
    void Test_One_Copy_At_Most_Is_Recovered();
};

void TRecoveryDialogTest::Test_Each_Copy_Is_Shown_By_What_It_Holds_data()
{
    QTest::addColumn<TRecoveryCopy>("copy");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("details");

    // The ampersand is expected as &amp; because the row is rich text with its name in bold.
    QTest::newRow("saved document") << Copy(QStringLiteral("/site/a&b plan.plotsheet"), 3, 41)
                                    << QStringLiteral("<b>a&amp;b plan.plotsheet</b>")
                                    << QStringList{QStringLiteral("/site"), QStringLiteral("3 pages, 41 items")};
    // Counts of one take the singular; the row below shows that zero takes the plural.
    QTest::newRow("one page, one item") << Copy(QStringLiteral("/site/plan.plotsheet"), 1, 1)
                                        << QStringLiteral("<b>plan.plotsheet</b>")
                                        << QStringList{QStringLiteral("1 page, 1 item")};
    QTest::newRow("never saved") << Copy(QString(), 2, 0) << QStringLiteral("<b>Untitled document</b>")
                                 << QStringList{QStringLiteral("never saved"), QStringLiteral("2 pages, 0 items")};
    // With no readable note the name falls back to the copy's own file, here 0.plotsheet from the
    // page count of 0.
    TRecoveryCopy unreadable = Copy(QString(), 0, 0);
    unreadable.note_error = QStringLiteral("not a note");
    QTest::newRow("note unreadable") << unreadable << QStringLiteral("<b>0.plotsheet</b>")
                                     << QStringList{QStringLiteral("cannot be read: not a note")};
}

void TRecoveryDialogTest::Test_Each_Copy_Is_Shown_By_What_It_Holds()
{
    QFETCH(TRecoveryCopy, copy);
    QFETCH(QString, name);
    QFETCH(QStringList, details);
    const TRecoveryDialog dialog({copy}, nullptr);
    // The name is set in bold, which tells a copy's row from other labels. If no label matches,
    // value(0) gives an empty string, so the check below fails with a message instead of reading
    // past the list.
    const QString row = Label_Texts(dialog).filter(QStringLiteral("<b>")).value(0);
    QVERIFY2(row.startsWith(name), qPrintable(row));
    for (const QString& detail : details)
        QVERIFY2(row.contains(detail), qPrintable(row));
}

void TRecoveryDialogTest::Test_The_Newest_Copy_Is_Chosen_And_The_Others_Kept()
{
    const TRecoveryDialog dialog(
        {Copy(QStringLiteral("/a.plotsheet"), 1, 1), Copy(QStringLiteral("/b.plotsheet"), 2, 2)}, nullptr);
    // Both copies carry the same time, so the first place in the list decides which one counts as
    // the newest.
    QCOMPARE(dialog.Choice(0), TRecoveryDialog::TChoice::Recover);
    QCOMPARE(dialog.Choice(1), TRecoveryDialog::TChoice::Later);
}

// The window holds one document: choosing another copy for recovery keeps
// the one chosen before for later, and discarding is left as chosen.
void TRecoveryDialogTest::Test_One_Copy_At_Most_Is_Recovered()
{
    TRecoveryDialog dialog({Copy(QStringLiteral("/a.plotsheet"), 1, 1), Copy(QStringLiteral("/b.plotsheet"), 2, 2),
                            Copy(QStringLiteral("/c.plotsheet"), 3, 3)},
                           nullptr);
    // Set before the click, so that the click has a choice in another row that it must leave
    // alone.
    dialog.Set_Choice(2, TRecoveryDialog::TChoice::Discard);
    const QList<QRadioButton*> buttons = dialog.findChildren<QRadioButton*>();
    // Rows of Recover, Discard and Later, in the order they were made.
    QCOMPARE(buttons.size(), 9);
    // With three buttons to a row, index 3 is Recover of the second copy (3 * 1 + 0). Copy 0 held
    // Recover until now.
    buttons[3]->click();
    QCOMPARE(dialog.Choice(0), TRecoveryDialog::TChoice::Later);
    QCOMPARE(dialog.Choice(1), TRecoveryDialog::TChoice::Recover);
    QCOMPARE(dialog.Choice(2), TRecoveryDialog::TChoice::Discard);
}

PLOTBOARD_WINDOW_TEST_MAIN(TRecoveryDialogTest)
#include "tst_recoverydialog.moc"
