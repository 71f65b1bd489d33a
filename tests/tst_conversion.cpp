/*
 * Checks the functions that read and write numbers and strings in byte arrays: little-endian
 * order, overwriting in place, bit-exact round trips, and an assertion on each bad argument listed
 * here. The program has two roles. Run normally, main() runs the tests; run with the environment
 * variable set, it makes one forbidden call and ends. The last test starts this same program in
 * the second role once per row, so the row's name and the key in the table of calls have to agree.
 */
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "conversion.h"

// A violated precondition ends the process, so each one is run in a child
// process of this test program: the child finds the call to make under this
// environment variable.
static const char* const Violation_Variable = "PLOTBOARD_CONVERSION_VIOLATION";

// Two hexadecimal digits make one byte, in the order they lie in memory: "3412" gives 0x34, then
// 0x12.
static QByteArray Bytes(const char* hexadecimal)
{
    return QByteArray::fromHex(hexadecimal);
}

// Maps a violation's name to the call that commits it. The calls are stored as functions, so
// building the table runs none of them.
static const std::map<QString, std::function<void()>>& Violations()
{
    // Static, so that the lambdas below can use both arrays without capturing them.
    static const QByteArray eight(8, '\0');
    static QByteArray target(8, '\0');
    // Most of the indexes miss by one byte: an int at 5 needs bytes 5 to 8, but eight bytes end at
    // 7. The indexes near the top of the range guard against a sum that wraps: in 32 bits,
    // 0xFFFFFFFE + 3 is 1, which would look like a valid position.
    static const std::map<QString, std::function<void()>> violations = {
        {"string_past_end", [] { Array_To_String(8, eight); }},
        {"string_of_empty", [] { Array_To_String(0, QByteArray()); }},
        {"short_past_end", [] { Array_To_Short(7, eight); }},
        {"int_past_end", [] { Array_To_Int(5, eight); }},
        {"int_near_top_of_range", [] { Array_To_Int(0xFFFFFFFEu, eight); }},
        {"float_past_end", [] { Array_To_Float(5, eight); }},
        {"double_past_end", [] { Array_To_Double(1, eight); }},
        {"int64_past_end", [] { Array_To_Int64(1, eight); }},
        {"bytes_null", [] { Bytes_To_Array(0, Bytes("01"), nullptr); }},
        {"bytes_past_end", [] { Bytes_To_Array(6, Bytes("010203"), &target); }},
        {"bytes_near_top_of_range", [] { Bytes_To_Array(0xFFFFFFFFu, Bytes("0102"), &target); }},
        {"short_null", [] { Short_To_Array(0, 1, nullptr); }},
        {"short_write_past_end", [] { Short_To_Array(7, 1, &target); }},
        {"int_null", [] { Int_To_Array(0, 1, nullptr); }},
        {"int_write_past_end", [] { Int_To_Array(5, 1, &target); }},
        {"float_null", [] { Float_To_Array(0, 1.0f, nullptr); }},
        {"float_write_past_end", [] { Float_To_Array(5, 1.0f, &target); }},
        {"double_null", [] { Double_To_Array(0, 1.0, nullptr); }},
        {"double_write_past_end", [] { Double_To_Array(1, 1.0, &target); }},
        {"int64_null", [] { Int64_To_Array(0, 1, nullptr); }},
        {"int64_write_past_end", [] { Int64_To_Array(1, 1, &target); }},
    };
    return violations;
}

// Copies the raw bytes of a value so that two values can be compared bit by bit. With ==, a NaN
// differs from itself and -0.0 equals 0.0, so a correct NaN would fail and a lost sign would pass.
template <typename TValue>
static QByteArray Bit_Pattern(const TValue& value)
{
    QByteArray pattern(sizeof(TValue), '\0');
    std::memcpy(pattern.data(), &value, sizeof(TValue));
    return pattern;
}

// A slot whose name ends in _data fills the table for the slot of the same name, which QtTest then
// runs once per row.
class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    void Test_Array_To_Int_Reads_Four_Little_Endian_Bytes_data();
    void Test_Array_To_Int_Reads_Four_Little_Endian_Bytes();
    void Test_Array_To_Short_Reads_Two_Little_Endian_Bytes_data();
    void Test_Array_To_Short_Reads_Two_Little_Endian_Bytes();
    void Test_Array_To_Int64_Reads_Eight_Little_Endian_Bytes();
    void Test_Array_To_String_Stops_After_The_First_Zero_Byte_data();
    void Test_Array_To_String_Stops_After_The_First_Zero_Byte();
    void Test_Int_To_Array_Overwrites_In_Place();
    void Test_Bytes_To_Array_Overwrites_In_Place();
    void Test_Floating_Point_Writers_Store_Little_Endian_IEEE_Patterns();
    void Test_Double_Round_Trip_Keeps_Every_Bit_data();
    void Test_Double_Round_Trip_Keeps_Every_Bit();
    void Test_Float_Round_Trip_Keeps_Every_Bit_data();
    void Test_Float_Round_Trip_Keeps_Every_Bit();
    void Test_Short_And_Int64_Round_Trip_Extremes();
    void Test_Violated_Precondition_Is_Asserted_With_Its_Text_data();
    void Test_Violated_Precondition_Is_Asserted_With_Its_Text();
};

void TestConversion::Test_Array_To_Int_Reads_Four_Little_Endian_Bytes_data()
{
    QTest::addColumn<QByteArray>("array");
    QTest::addColumn<unsigned int>("index");
    QTest::addColumn<int>("expected");
    // 90210 is 0x00016062, so its bytes from the lowest up are 62 60 01 00.
    QTest::newRow("90210") << Bytes("62600100") << 0u << 90210;
    QTest::newRow("minus one") << Bytes("ffffffff") << 0u << -1;
    QTest::newRow("smallest int") << Bytes("00000080") << 0u << std::numeric_limits<int>::min();
    QTest::newRow("odd index, no alignment needed") << Bytes("0062600100") << 1u << 90210;
    // Index 3 is the last one allowed in seven bytes: the int covers bytes 3 to 6. An overly
    // strict bounds check would fail here.
    QTest::newRow("last four bytes") << Bytes("aabbcc62600100") << 3u << 90210;
}

void TestConversion::Test_Array_To_Int_Reads_Four_Little_Endian_Bytes()
{
    QFETCH(QByteArray, array);
    QFETCH(unsigned int, index);
    QFETCH(int, expected);
    QCOMPARE(Array_To_Int(index, array), expected);
}

void TestConversion::Test_Array_To_Short_Reads_Two_Little_Endian_Bytes_data()
{
    QTest::addColumn<QByteArray>("array");
    QTest::addColumn<unsigned int>("index");
    QTest::addColumn<short>("expected");
    // The cast and the u suffix matter, because QtTest requires a cell to have exactly the type of
    // its column.
    QTest::newRow("0x1234") << Bytes("3412") << 0u << short(0x1234);
    QTest::newRow("minus one") << Bytes("ffff") << 0u << short(-1);
    QTest::newRow("last two bytes") << Bytes("00003412") << 2u << short(0x1234);
}

void TestConversion::Test_Array_To_Short_Reads_Two_Little_Endian_Bytes()
{
    QFETCH(QByteArray, array);
    QFETCH(unsigned int, index);
    QFETCH(short, expected);
    QCOMPARE(Array_To_Short(index, array), expected);
}

void TestConversion::Test_Array_To_Int64_Reads_Eight_Little_Endian_Bytes()
{
    // The ff in front is skipped by index 1; if it were read, the result would be wrong. The
    // lowest byte, 08, comes first.
    QCOMPARE(Array_To_Int64(1, Bytes("ff0807060504030201")), Q_INT64_C(0x0102030405060708));
}

// The zero byte belongs to the result: from 41 42 00 43, index 0 yields 41 42 00. Without a zero,
// the result runs to the end of the array.
void TestConversion::Test_Array_To_String_Stops_After_The_First_Zero_Byte_data()
{
    QTest::addColumn<QByteArray>("array");
    QTest::addColumn<unsigned int>("index");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("up to and including the zero") << Bytes("41420043") << 0u << Bytes("414200");
    QTest::newRow("no zero: up to the end") << Bytes("41420043") << 3u << Bytes("43");
    // A zero right at the index gives a result of one byte, not an empty one.
    QTest::newRow("zero at the index") << Bytes("41004300") << 1u << Bytes("00");
    QTest::newRow("first of two zeros") << Bytes("4100004300") << 0u << Bytes("4100");
}

void TestConversion::Test_Array_To_String_Stops_After_The_First_Zero_Byte()
{
    QFETCH(QByteArray, array);
    QFETCH(unsigned int, index);
    QFETCH(QByteArray, expected);
    QCOMPARE(Array_To_String(index, array), expected);
}

void TestConversion::Test_Int_To_Array_Overwrites_In_Place()
{
    QByteArray array(8, '\0');
    // The int fills bytes 4 to 7. The unchanged size shows that the writer replaces bytes and does
    // not insert them.
    Int_To_Array(4, 90210, &array);
    QCOMPARE(array, Bytes("0000000062600100"));
    QCOMPARE(array.size(), 8);
}

void TestConversion::Test_Bytes_To_Array_Overwrites_In_Place()
{
    QByteArray array = Bytes("0000000000");
    // Three bytes at index 2 end exactly at the last byte, index 4.
    Bytes_To_Array(2, Bytes("414243"), &array);
    QCOMPARE(array, Bytes("0000414243"));

    // Writing nothing just past the end is allowed: 5 + 0 - 1 is 4, which is still below the size
    // of 5. The array must stay as it was.
    Bytes_To_Array(5, QByteArray(), &array);
    QCOMPARE(array, Bytes("0000414243"));
}

void TestConversion::Test_Floating_Point_Writers_Store_Little_Endian_IEEE_Patterns()
{
    // Four bytes for the float and eight for the double, with no gap between them.
    QByteArray array(12, '\0');
    Float_To_Array(0, 1.0f, &array);
    Double_To_Array(4, -2.0, &array);
    // 1.0f has the pattern 3f800000 and -2.0 has c000000000000000; stored lowest byte first, they
    // end in 3f and c0.
    QCOMPARE(array, Bytes("0000803f00000000000000c0"));
    QCOMPARE(Array_To_Float(0, array), 1.0f);
    QCOMPARE(Array_To_Double(4, array), -2.0);
}

// These values are the ones easily damaged on the way: the sign of zero, the infinities, the bits
// of a NaN, and a subnormal that rounding to zero would wipe out.
void TestConversion::Test_Double_Round_Trip_Keeps_Every_Bit_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity();
    QTest::newRow("quiet NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("pi") << M_PI;
}

void TestConversion::Test_Double_Round_Trip_Keeps_Every_Bit()
{
    QFETCH(double, value);
    // The 0x55 filling makes a byte that was not written stand out. Index 3 puts the double at an
    // odd place, and its eight bytes end exactly at the end of the array.
    QByteArray array(11, '\x55');
    Double_To_Array(3, value, &array);
    QCOMPARE(array.size(), 11);
    QCOMPARE(Bit_Pattern(Array_To_Double(3, array)), Bit_Pattern(value));
}

void TestConversion::Test_Float_Round_Trip_Keeps_Every_Bit_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("negative zero") << -0.0f;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    QTest::newRow("negative infinity") << -std::numeric_limits<float>::infinity();
    QTest::newRow("largest") << std::numeric_limits<float>::max();
}

void TestConversion::Test_Float_Round_Trip_Keeps_Every_Bit()
{
    QFETCH(float, value);
    // One byte of filling and four for the float, so the write again starts at an odd index and
    // ends at the last byte.
    QByteArray array(5, '\x55');
    Float_To_Array(1, value, &array);
    QCOMPARE(array.size(), 5);
    QCOMPARE(Bit_Pattern(Array_To_Float(1, array)), Bit_Pattern(value));
}

void TestConversion::Test_Short_And_Int64_Round_Trip_Extremes()
{
    QByteArray array(10, '\0');
    Short_To_Array(0, std::numeric_limits<short>::min(), &array);
    Int64_To_Array(2, std::numeric_limits<qint64>::min(), &array);
    // The smallest value of either type has just its top bit set, so 80 comes last: 00 80 for the
    // short, then seven zero bytes and 80 for the qint64.
    QCOMPARE(array, Bytes("00800000000000000080"));
    QCOMPARE(Array_To_Short(0, array), std::numeric_limits<short>::min());
    QCOMPARE(Array_To_Int64(2, array), std::numeric_limits<qint64>::min());
}

void TestConversion::Test_Violated_Precondition_Is_Asserted_With_Its_Text_data()
{
    // These texts are compared with the condition printed by the assertion, so they have to match
    // its source to the character, including the uneven spaces around -1. The type name takes the
    // place of %1.
    const QString reader_text = "(index + sizeof(%1) -1) < static_cast<unsigned int>(array.size())";
    const QString writer_text = "(index + sizeof(%1) -1) < static_cast<unsigned int>(array->size())";
    QTest::addColumn<QString>("violation");
    QTest::addColumn<QString>("condition");
    QTest::newRow("string past end") << "string_past_end"
                                     << "index < static_cast<unsigned int>(array.size())";
    QTest::newRow("string of empty") << "string_of_empty"
                                     << "index < static_cast<unsigned int>(array.size())";
    QTest::newRow("short past end") << "short_past_end" << reader_text.arg("short");
    QTest::newRow("int one past the last four bytes") << "int_past_end" << reader_text.arg("int");
    QTest::newRow("int near top of range") << "int_near_top_of_range" << reader_text.arg("int");
    QTest::newRow("float past end") << "float_past_end" << reader_text.arg("float");
    QTest::newRow("double past end") << "double_past_end" << reader_text.arg("double");
    QTest::newRow("int64 past end") << "int64_past_end" << reader_text.arg("qint64");
    // For a null pointer the failing condition is the pointer itself, so that check has to come
    // before the one that asks for the array's size.
    QTest::newRow("bytes null") << "bytes_null"
                                << "array";
    QTest::newRow("bytes past end") << "bytes_past_end"
                                    << "(index + data.size() -1) < static_cast<unsigned int>(array->size())";
    QTest::newRow("bytes near top of range") << "bytes_near_top_of_range"
                                             << "(index + data.size() -1) < static_cast<unsigned int>(array->size())";
    // Makes two rows for each type, with keys such as short_null and short_write_past_end that
    // have to exist in Violations().
    for (const char* type : {"short", "int", "float", "double", "int64"}) {
        const QString name = type;
        // The keys say int64, but the condition is written with sizeof(qint64).
        const QString size_name = name == "int64" ? "qint64" : name;
        QTest::newRow(qPrintable(name + " null")) << name + "_null"
                                                  << "array";
        QTest::newRow(qPrintable(name + " write past end")) << name + "_write_past_end" << writer_text.arg(size_name);
    }
}

void TestConversion::Test_Violated_Precondition_Is_Asserted_With_Its_Text()
{
    QFETCH(QString, violation);
    QFETCH(QString, condition);
    // Starts from the parent's environment, so the child keeps the settings it needs to load its
    // libraries, and adds one variable.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(Violation_Variable, violation);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    // -1 waits without a time limit; a child that could not be started gives false.
    QVERIFY(child.waitForFinished(-1));
    // A failed assertion aborts the process. Had the call returned, main() would have ended
    // normally with 0 and this check would fail.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QString output = QString::fromUtf8(child.readAllStandardError());
    // The text ties the crash to the expected condition, since a crash for some other reason would
    // also pass the check above. On failure the child's whole output is shown.
    QVERIFY2(output.contains(QString("ASSERT failure in core/conversion: \"%1\"").arg(condition)), qPrintable(output));
}

int main(int argc, char* argv[])
{
    const QString violation = qEnvironmentVariable(Violation_Variable);
    // Has to come before the tests are run: a child that went on to qExec() would start children
    // of its own.
    if (!violation.isEmpty()) {
        // at() throws for a name that is not in the table. The child then ends abnormally as well,
        // but without the expected text, so the parent still reports it.
        Violations().at(violation)();
        return 0;
    }
    QCoreApplication application(argc, argv);
    TestConversion test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_conversion.moc"
