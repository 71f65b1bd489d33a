#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <QtTest>

#include "fieldreader.h"

namespace {

QByteArray Int32(int value)
{
    // Fixes the byte order whatever the host: 3 becomes 03 00 00 00.
    const qint32 little_endian = qToLittleEndian<qint32>(value);
    return QByteArray(reinterpret_cast<const char*>(&little_endian), 4);
}

} // namespace

class TFieldReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Reads_Fields_One_After_Another();
    void Test_Field_That_Does_Not_Fit_Fails_And_Keeps_The_Position_data();
    void Test_Field_That_Does_Not_Fit_Fails_And_Keeps_The_Position();
    void Test_Latin1_Text_Ends_At_A_Zero_Byte();
    void Test_Bounded_Latin1_Text_Keeps_The_Bound_And_Moves_Past_The_Field_data();
    void Test_Bounded_Latin1_Text_Keeps_The_Bound_And_Moves_Past_The_Field();
};

void TFieldReaderTest::Test_Reads_Fields_One_After_Another()
{
    // The first four bytes are 0x00016062 with the lowest byte first, which is 90210.
    TFieldReader reader(QByteArray::fromHex("62600100ffffffff") + Int32(3) + "abc" + Int32(0) + Int32(2) + "\xe9\xff");
    int value = 0;
    QVERIFY(reader.Read_Int32(&value));
    QCOMPARE(value, 90210);
    QVERIFY(reader.Read_Int32(&value));
    QCOMPARE(value, -1);
    QByteArray block;
    QVERIFY(reader.Read_Block(&block));
    QCOMPARE(block, QByteArray("abc"));
    QVERIFY(reader.Read_Block(&block));
    QCOMPARE(block, QByteArray());
    QString text;
    QVERIFY(reader.Read_Latin1(&text));
    QCOMPARE(text, QStringLiteral("\u00e9\u00ff"));
    // The six fields have used up the data, so a further read has to fail.
    QVERIFY(!reader.Read_Int32(&value));
}

void TFieldReaderTest::Test_Field_That_Does_Not_Fit_Fails_And_Keeps_The_Position_data()
{
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("no bytes") << QByteArray();
    // The explicit length keeps the zero bytes; without it the array would end after the first
    // byte.
    QTest::newRow("three bytes") << QByteArray("\x01\x00\x00", 3);
    QTest::newRow("size one beyond the data") << Int32(4) + "abc";
    QTest::newRow("negative size") << Int32(-1) + "abc";
    // Written as a difference because 2147483648 does not fit an int.
    QTest::newRow("smallest int") << Int32(-2147483647 - 1) + "abc";
    // Adding the four bytes of the size field to this size would overflow an int.
    QTest::newRow("largest int") << Int32(2147483647) + "abc";
}

// After a failed block read the same bytes still read as an int32 (or fail
// as one), so nothing was consumed.
void TFieldReaderTest::Test_Field_That_Does_Not_Fit_Fails_And_Keeps_The_Position()
{
    QFETCH(QByteArray, data);

    TFieldReader reader(data);
    QByteArray block("untouched");
    QVERIFY(!reader.Read_Block(&block));
    QCOMPARE(block, QByteArray("untouched"));
    QString text;
    QVERIFY(!reader.Read_Latin1(&text));
    bool cut = false;
    QVERIFY(!reader.Read_Latin1(&text, 2, &cut));
    int value = 0;
    QCOMPARE(reader.Read_Int32(&value), data.size() >= 4);
    if (data.size() >= 4)
        QCOMPARE(Int32(value), data.left(4));
}

void TFieldReaderTest::Test_Latin1_Text_Ends_At_A_Zero_Byte()
{
    // The second field shows that all five bytes of the first were consumed, not just those up to
    // the zero.
    TFieldReader reader(Int32(5) + QByteArray("Ab\0cd", 5) + Int32(1) + "z");
    QString text;
    QVERIFY(reader.Read_Latin1(&text));
    QCOMPARE(text, QStringLiteral("Ab"));
    QVERIFY(reader.Read_Latin1(&text));
    QCOMPARE(text, QStringLiteral("z"));
}

void TFieldReaderTest::Test_Bounded_Latin1_Text_Keeps_The_Bound_And_Moves_Past_The_Field_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");

    QTest::newRow("shorter than the bound") << QByteArray("ab") << "ab" << false;
    QTest::newRow("as long as the bound") << QByteArray("abcd") << "abcd" << false;
    QTest::newRow("one longer than the bound") << QByteArray("abcde") << "abcd" << true;
    QTest::newRow("zero byte inside the bound") << QByteArray("ab\0defgh", 8) << "ab" << false;
    QTest::newRow("zero byte right after the bound") << QByteArray("abcd\0fgh", 8) << "abcd" << false;
    QTest::newRow("zero byte further on") << QByteArray("abcdef\0h", 8) << "abcd" << true;
}

void TFieldReaderTest::Test_Bounded_Latin1_Text_Keeps_The_Bound_And_Moves_Past_The_Field()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(bool, cut);

    TFieldReader reader(Int32(field.size()) + field + Int32(77));
    QString read;
    bool was_cut = !cut;
    QVERIFY(reader.Read_Latin1(&read, 4, &was_cut));
    QCOMPARE(read, text);
    QCOMPARE(was_cut, cut);
    int value = 0;
    QVERIFY(reader.Read_Int32(&value));
    QCOMPARE(value, 77);
}

QTEST_MAIN(TFieldReaderTest)
#include "tst_fieldreader.moc"
