// The pages picked from a PDF or a multi-page TIFF, typed as "1-3, 7": each
// chosen page once, in the order typed; a choice that names no page of the
// file is refused with the reason; the names the pages get.
#include <QtTest>

#include "pagechoice.h"

// Each test reads the table that the slot of the same name ending in _data fills, and Qt Test runs
// it once for every row. Parse_Page_Choice and Page_Name get all they need as arguments, so the
// class keeps no state between rows and needs no init.
class TPageChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Choice_Gives_Each_Page_Once_In_The_Order_Typed_data();
    void Test_Choice_Gives_Each_Page_Once_In_The_Order_Typed();
    void Test_Choice_That_Names_No_Page_Of_The_File_Is_Refused_data();
    void Test_Choice_That_Names_No_Page_Of_The_File_Is_Refused();
    void Test_Page_Name_Is_The_File_And_Number_Or_The_Label_data();
    void Test_Page_Name_Is_The_File_And_Number_Or_The_Label();
};

void TPageChoiceTest::Test_Choice_Gives_Each_Page_Once_In_The_Order_Typed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page_count");
    QTest::addColumn<QVector<int>>("indexes");
    // An empty text stands for the whole file, while an empty part between two commas is refused,
    // as the table of refusals below shows.
    QTest::newRow("empty: every page") << "" << 4 << QVector<int>{0, 1, 2, 3};
    QTest::newRow("blank: every page") << "  \t" << 2 << QVector<int>{0, 1};
    // Typed pages count from 1 and indexes from 0, so page 7 becomes index 6.
    QTest::newRow("a range and a page") << "1-3, 7" << 9 << QVector<int>{0, 1, 2, 6};
    QTest::newRow("in the order typed") << "7,1-3" << 9 << QVector<int>{6, 0, 1, 2};
    // The first 2 gives index 1 and the second is dropped; 1-3 then adds only 0 and 2, and the
    // last 3 is dropped, which leaves 1, 0, 2.
    QTest::newRow("repeated pages once") << "2, 2, 1-3, 3" << 3 << QVector<int>{1, 0, 2};
    QTest::newRow("spaces around the dash") << " 4 - 5 " << 5 << QVector<int>{3, 4};
    QTest::newRow("a range of one page") << "3-3" << 3 << QVector<int>{2};
    QTest::newRow("the last of many pages") << "100000" << 100000 << QVector<int>{99999};
}

void TPageChoiceTest::Test_Choice_Gives_Each_Page_Once_In_The_Order_Typed()
{
    QFETCH(QString, text);
    QFETCH(int, page_count);
    QFETCH(QVector<int>, indexes);
    const TPageChoice choice = Parse_Page_Choice(text, page_count);
    // Compared before the indexes, so that a choice refused by mistake shows its reason in the
    // test log instead of a mere difference of lists.
    QCOMPARE(choice.failure, QString());
    QCOMPARE(choice.indexes, indexes);
}

void TPageChoiceTest::Test_Choice_That_Names_No_Page_Of_The_File_Is_Refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page_count");
    QTest::addColumn<QString>("failure");
    // The message quotes only the part at fault, so "1,,2" is reported with an empty pair of
    // quotes.
    const QString not_a_range = QStringLiteral("\"%1\" is not a page or a range of pages such as 1-3");
    QTest::newRow("words") << "first" << 5 << not_a_range.arg("first");
    QTest::newRow("an open range") << "2-" << 5 << not_a_range.arg("2-");
    QTest::newRow("a negative page") << "-3" << 5 << not_a_range.arg("-3");
    QTest::newRow("semicolons") << "1;2" << 5 << not_a_range.arg("1;2");
    QTest::newRow("an empty part") << "1,,2" << 5 << not_a_range.arg("");
    QTest::newRow("page 0") << "0" << 5 << "no page 0: the file has 5 pages";
    // Page 1 exists, yet the whole choice is refused: one bad part is enough.
    QTest::newRow("beyond the last page") << "1, 6" << 5 << "no page 6: the file has 5 pages";
    QTest::newRow("a range beyond the only page") << "1-2" << 1 << "no page 2: the file has 1 page";
    // The number is beyond a 32-bit int, and the message must still repeat the digits as typed.
    QTest::newRow("a number beyond any count") << "99999999999" << 5 << "no page 99999999999: the file has 5 pages";
    // Both ends are pages of the file, so their order is the only reason to refuse.
    QTest::newRow("backwards") << "5-3" << 5 << "\"5-3\" runs backwards";
}

void TPageChoiceTest::Test_Choice_That_Names_No_Page_Of_The_File_Is_Refused()
{
    QFETCH(QString, text);
    QFETCH(int, page_count);
    QFETCH(QString, failure);
    const TPageChoice choice = Parse_Page_Choice(text, page_count);
    QCOMPARE(choice.failure, failure);
    // A refusal leaves no partial list: "1, 6" must not give index 0.
    QVERIFY(choice.indexes.isEmpty());
}

void TPageChoiceTest::Test_Page_Name_Is_The_File_And_Number_Or_The_Label_data()
{
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("no label") << "/plans/Level 2.pdf" << 2 << ""
                              << "Level 2 p3";
    QTest::newRow("a sheet label") << "/plans/Level 2.pdf" << 0 << "A-101"
                                   << "A-101";
    QTest::newRow("a roman label") << "Level 2.pdf" << 3 << "iv"
                                   << "iv";
    // Digits alone would not tell which file the page is from, so the label stands in the numbered
    // form, in place of the 3 that index 2 would give.
    QTest::newRow("a label of digits") << "Level 2.pdf" << 2 << "12"
                                       << "Level 2 p12";
    // Only the last suffix is cut off, and index 1 gives p2.
    QTest::newRow("a TIFF of dotted name") << "site.v2.tiff" << 1 << ""
                                           << "site.v2 p2";
}

void TPageChoiceTest::Test_Page_Name_Is_The_File_And_Number_Or_The_Label()
{
    QFETCH(QString, file_name);
    QFETCH(int, index);
    QFETCH(QString, label);
    QFETCH(QString, name);
    QCOMPARE(Page_Name(file_name, index, label), name);
}

QTEST_GUILESS_MAIN(TPageChoiceTest)
#include "tst_pagechoice.moc"
