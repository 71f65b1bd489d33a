// The item panel's editor of the punch-list fields: what it shows of the
// selected items' fields, and which edits it reports.

#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "itemfieldseditor.h"
#include "windowtest.h"

// Each test starts with a fresh editor and works its combo boxes directly. Setting an index or a
// text from code does not emit the signals that a user's pick or a finished edit would, so the
// tests emit those by hand and then read what the editor reported from a signal spy.
class TItemFieldsEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Test_Shared_Fields_Are_Shown_And_Differing_Ones_Blank();
    void Test_Only_A_Text_Other_Than_The_One_Shown_Is_Reported_data();
    void Test_Only_A_Text_Other_Than_The_One_Shown_Is_Reported();
    void Test_Picking_An_Offered_Value_Reports_It();
    void Test_Offered_Values_Leave_The_Typed_Text();
    void Test_Status_Choice_And_Status_Menu_Report_The_Status();

private:
    std::unique_ptr<TItemFieldsEditor> d_editor;
    QComboBox* d_status = nullptr;
    QComboBox* d_category = nullptr;
    QComboBox* d_responsible = nullptr;
};

void TItemFieldsEditorTest::init()
{
    // Lets the signal spies keep a status argument in a QVariant, from which the status test takes
    // it back as a TItemStatus.
    qRegisterMetaType<TItemStatus>();
    d_editor = std::make_unique<TItemFieldsEditor>(nullptr);
    d_status = Child_With_Tool_Tip<QComboBox>(d_editor.get(), QStringLiteral("Item Status"));
    d_category = Child_With_Tool_Tip<QComboBox>(d_editor.get(), QStringLiteral("Item Category"));
    d_responsible = Child_With_Tool_Tip<QComboBox>(d_editor.get(), QStringLiteral("Item Responsible"));
    // A failed check in init makes QtTest skip the test function, so no test goes on with a null
    // combo box.
    QVERIFY(d_status && d_category && d_responsible);
}

void TItemFieldsEditorTest::cleanup()
{
    d_editor.reset();
}

void TItemFieldsEditorTest::Test_Shared_Fields_Are_Shown_And_Differing_Ones_Blank()
{
    d_editor->Show_Fields(TCommonFields{TItemStatus::In_Progress, QStringLiteral("Paint"), QStringLiteral("Ann")});
    QCOMPARE(d_status->currentText(), QStringLiteral("In Progress"));
    QCOMPARE(d_category->currentText(), QStringLiteral("Paint"));
    QCOMPARE(d_responsible->currentText(), QStringLiteral("Ann"));

    // The second call has to clear what the first one left: the status goes from In Progress to no
    // entry at all, index -1, and the category from Paint to an empty text.
    d_editor->Show_Fields(TCommonFields{std::nullopt, std::nullopt, QStringLiteral("Bob")});
    QCOMPARE(d_status->currentIndex(), -1);
    QCOMPARE(d_category->currentText(), QString());
    QCOMPARE(d_responsible->currentText(), QStringLiteral("Bob"));
}

void TItemFieldsEditorTest::Test_Only_A_Text_Other_Than_The_One_Shown_Is_Reported_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("same text") << true << "Paint" << QStringList();
    QTest::newRow("same text with spaces") << true << "  Paint " << QStringList();
    // The doubled space inside the text comes back as a single one, so inner spaces are reduced as
    // well as outer ones trimmed.
    QTest::newRow("other text") << true << "Electrical  work" << QStringList{"Electrical work"};
    // An emptied field counts as an edit only where a text was shown before. Here Paint was shown
    // and the empty text is reported, while in the next row nothing was shown and nothing is
    // reported.
    QTest::newRow("cleared") << true << "" << QStringList{""};
    QTest::newRow("blank over differing items") << false << "" << QStringList();
    QTest::newRow("text over differing items") << false << "Paint" << QStringList{"Paint"};
}

// Reported once, however often the field loses the focus after.
void TItemFieldsEditorTest::Test_Only_A_Text_Other_Than_The_One_Shown_Is_Reported()
{
    QFETCH(bool, shared);
    QFETCH(QString, typed);
    QFETCH(QStringList, reported);

    d_editor->Show_Fields(
        TCommonFields{TItemStatus::Open, shared ? std::optional<QString>(QStringLiteral("Paint")) : std::nullopt, {}});
    QSignalSpy spy(d_editor.get(), &TItemFieldsEditor::Category_Entered);
    d_category->setEditText(typed);
    emit d_category->lineEdit()->editingFinished();
    // The second signal stands for a later loss of focus. The expected lists hold one text at
    // most, so the editor has to take a text it has reported as the one now shown.
    emit d_category->lineEdit()->editingFinished();
    QStringList texts;
    for (const QList<QVariant>& arguments : spy)
        texts << arguments.at(0).toString();
    QCOMPARE(texts, reported);
}

void TItemFieldsEditorTest::Test_Picking_An_Offered_Value_Reports_It()
{
    d_editor->Show_Fields(TCommonFields{TItemStatus::Open, QString(), QString()});
    d_editor->Offer_Values({}, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    QSignalSpy spy(d_editor.get(), &TItemFieldsEditor::Responsible_Entered);
    // Index 1 is Bob, the second offered value. This call puts the name into the field, and the
    // signal below tells the editor that it was picked.
    d_responsible->setCurrentIndex(1);
    emit d_responsible->activated(1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Bob"));
}

void TItemFieldsEditorTest::Test_Offered_Values_Leave_The_Typed_Text()
{
    d_category->setEditText(QStringLiteral("Elec"));
    // A combo box that gets its first entries normally makes the first one current, which would
    // turn the typed Elec into Electrical. The text has to survive the filling.
    d_editor->Offer_Values({QStringLiteral("Electrical"), QStringLiteral("Paint")}, {});
    QCOMPARE(d_category->currentText(), QStringLiteral("Elec"));
    QCOMPARE(d_category->count(), 2);
    QCOMPARE(d_category->itemText(0), QStringLiteral("Electrical"));
}

void TItemFieldsEditorTest::Test_Status_Choice_And_Status_Menu_Report_The_Status()
{
    QSignalSpy spy(d_editor.get(), &TItemFieldsEditor::Status_Chosen);
    d_status->setCurrentIndex(d_status->findText(QStringLiteral("Verified")));
    emit d_status->activated(d_status->currentIndex());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<TItemStatus>(), TItemStatus::Verified);

    std::vector<TItemStatus> chosen;
    QMenu parent;
    // The callback holds a reference to the vector, which is declared before the parent menu and
    // so outlives it.
    QMenu* menu =
        TItemFieldsEditor::Create_Status_Menu(&parent, [&chosen](TItemStatus status) { chosen.push_back(status); });
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    // Comparing the whole list fixes the order of the entries too, on which the access by index
    // below relies.
    QCOMPARE(texts, QStringList({"Open", "In Progress", "Done", "Verified"}));
    menu->actions().at(1)->trigger();
    QCOMPARE(chosen, std::vector<TItemStatus>{TItemStatus::In_Progress});
}

QTEST_MAIN(TItemFieldsEditorTest)
#include "tst_itemfieldseditor.moc"
