#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

#include "pdfbytes.h"
#include "pdftrailercheck.h"

// The check of a PDF's end, fed the bytes of whole and of damaged files in
// writes of different sizes, as a device would pass them on.
class TPdfTrailerCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Whole_Pdf_Passes_In_Writes_Of_Any_Size_data();
    void Test_Whole_Pdf_Passes_In_Writes_Of_Any_Size();
    void Test_Damaged_End_Is_Refused_With_The_Reason_data();
    void Test_Damaged_End_Is_Refused_With_The_Reason();
};

namespace {

// A page with text and a picture, as QPdfWriter writes it.
QByteArray Qt_Pdf()
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(QPointF(20, 20), QStringLiteral("Page 1"));
    QImage picture(QSize(60, 40), QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    painter.drawImage(QPointF(20, 40), picture);
    painter.end();
    return pdf;
}

QByteArray Replaced(QByteArray bytes, const QByteArray& before, const QByteArray& after)
{
    return bytes.replace(bytes.lastIndexOf(before), before.size(), after);
}

// The file's end with its table's offset replaced.
QByteArray With_Offset(const QByteArray& pdf, const QByteArray& offset)
{
    const int digits = pdf.lastIndexOf("startxref\n") + 10;
    return pdf.left(digits) + offset + pdf.mid(pdf.indexOf('\n', digits));
}

QString Failure_Of(const QByteArray& pdf, int write_size)
{
    TPdfTrailerCheck check;
    for (int from = 0; from < pdf.size(); from += write_size)
        check.Add(pdf.constData() + from, qMin(write_size, pdf.size() - from));
    return check.Failure();
}

} // namespace

void TPdfTrailerCheckTest::Test_Whole_Pdf_Passes_In_Writes_Of_Any_Size_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<int>("write_size");

    const QByteArray qt_pdf = Qt_Pdf();
    QTest::newRow("Qt's PDF in one write") << qt_pdf << qt_pdf.size();
    // Every split of the table's line and of the end between two writes.
    QTest::newRow("Qt's PDF byte by byte") << qt_pdf << 1;
    QTest::newRow("Qt's PDF in writes of 5 bytes") << qt_pdf << 5;
    QTest::newRow("Qt's PDF in writes of 100 bytes") << qt_pdf << 100;
    // The last table counts, not a line like it in an object before it.
    QTest::newRow("an xref line in an object before the table")
        << Handmade_Pdf(1, QByteArrayLiteral("<< /Nums [0 << /P (\nxref\n) >>] >>")) << 3;
}

void TPdfTrailerCheckTest::Test_Whole_Pdf_Passes_In_Writes_Of_Any_Size()
{
    QFETCH(QByteArray, pdf);
    QFETCH(int, write_size);

    QCOMPARE(Failure_Of(pdf, write_size), QString());
}

void TPdfTrailerCheckTest::Test_Damaged_End_Is_Refused_With_The_Reason_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<QString>("reason");

    const QByteArray pdf = Qt_Pdf();
    const QByteArray table = QByteArray::number(pdf.lastIndexOf("\nxref\n") + 1);
    const QString none = QStringLiteral("it does not end with the place of its cross-reference table");
    QTest::newRow("empty") << QByteArray() << none;
    QTest::newRow("cut short") << pdf.left(pdf.size() / 2) << none;
    QTest::newRow("end line lost") << pdf.left(pdf.size() - 6) << none;
    QTest::newRow("offset not a number") << With_Offset(pdf, "12a4 ") << none;
    // As QPdfWriter writes the offset of a table past 2 GiB.
    QTest::newRow("negative offset")
        << With_Offset(pdf, "-1998067625 ")
        << QStringLiteral("it ends with -1998067625 as the place of its cross-reference table, which no file has");
    QTest::newRow("offset of the file's start") << With_Offset(pdf, "0 ") << QStringLiteral("which no file has");
    // As the offset of a table past 4 GiB wraps round.
    QTest::newRow("offset before the table") << With_Offset(pdf, QByteArray::number(table.toInt() - 40) + " ")
                                             << QStringLiteral("which starts at %1").arg(QString::fromLatin1(table));
    QTest::newRow("no table") << Replaced(pdf, "\nxref\n", "\nxrex\n") << QStringLiteral("but it has none");
}

void TPdfTrailerCheckTest::Test_Damaged_End_Is_Refused_With_The_Reason()
{
    QFETCH(QByteArray, pdf);
    QFETCH(QString, reason);

    for (const int write_size : {1, 4096}) {
        const QString failure = Failure_Of(pdf, write_size);
        QVERIFY2(failure.contains(reason), qPrintable(failure));
    }
}

QTEST_MAIN(TPdfTrailerCheckTest)
#include "tst_pdftrailercheck.moc"
