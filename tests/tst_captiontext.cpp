// The caption of a long item text: wrapped, at most four lines, elided where
// the text goes on, and a short text shown as it is.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>
#include <QtTest>

#include "captiontext.h"
#include "markerpainter.h"

namespace {

// The font the marker painter uses for captions in its default style, so that widths are measured
// as they are drawn.
QFont Caption_Font()
{
    return TMarkerPainter(TMarkerStyle()).Caption_Font();
}

// Measures line by line, since the caption's breaks are newline characters; an empty text gives 0.
qreal Widest_Line(const QString& text, const QFont& font)
{
    qreal widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, QFontMetricsF(font).horizontalAdvance(line));
    return widest;
}

// Words(3) is "word0 word1 word2". The numbers make a lost or swapped word show up in a
// comparison.
QString Words(int count)
{
    QStringList words;
    for (int index = 0; index < count; ++index)
        words << QStringLiteral("word%1").arg(index);
    return words.join(QLatin1Char(' '));
}

} // namespace

class TCaptionTextTest : public QObject
{
    Q_OBJECT

private slots:
    void Test_Caption_Shows_A_Text_Of_One_Short_Line_As_It_Is_data();
    void Test_Caption_Shows_A_Text_Of_One_Short_Line_As_It_Is();
    void Test_Caption_Keeps_The_Lines_Of_A_Short_Text();
    void Test_Caption_Wraps_A_Long_Text_Within_Forty_Characters();
    void Test_Caption_Of_A_Very_Long_Text_Ends_Elided_After_Four_Lines_data();
    void Test_Caption_Of_A_Very_Long_Text_Ends_Elided_After_Four_Lines();
    void Test_Caption_Box_Of_A_Thousand_Characters_Stays_Small();
};

void TCaptionTextTest::Test_Caption_Shows_A_Text_Of_One_Short_Line_As_It_Is_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << "Valve";
    // The literal is split after \xBC because the "c" of "che" is a hex digit too and would be
    // read as part of the escape.
    QTest::newRow("euro and dash") << QString::fromUtf8("Wasserschaden K\xC3\xBC"
                                                        "che 200 \xE2\x82\xAC \xE2\x80\x93 dringend");
    // Blanks at the ends have to survive, so the caption may not be trimmed.
    QTest::newRow("blanks at the ends") << "  a  ";
}

void TCaptionTextTest::Test_Caption_Shows_A_Text_Of_One_Short_Line_As_It_Is()
{
    QFETCH(QString, text);
    QCOMPARE(Caption_Text(text, Caption_Font()), text);
}

// Four lines with the empty one counted, which is just the limit: nothing is elided and the empty
// line stays.
void TCaptionTextTest::Test_Caption_Keeps_The_Lines_Of_A_Short_Text()
{
    QCOMPARE(Caption_Text("Leak\nunder sink\n\nurgent", Caption_Font()), QString("Leak\nunder sink\n\nurgent"));
}

void TCaptionTextTest::Test_Caption_Wraps_A_Long_Text_Within_Forty_Characters()
{
    const QFont font = Caption_Font();
    // 73 characters with the blanks, too long for one line but short enough for four.
    const QString text = Words(12);
    const QString caption = Caption_Text(text, font);

    const QStringList lines = caption.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= 2 && lines.size() <= 4, qPrintable(caption));
    // Joining with blanks gives back the whole text only if each break replaced one blank and no
    // word was cut or elided.
    QCOMPARE(lines.join(QLatin1Char(' ')), text);
    // The limit is a width, 40 average characters of the font, so a line of narrow letters may
    // hold more than 40.
    QVERIFY(Widest_Line(caption, font) <= 40 * QFontMetricsF(font).averageCharWidth());
}

// Three ways to run over: too many words, a word without a blank to break at, and lines that are
// short but too many.
void TCaptionTextTest::Test_Caption_Of_A_Very_Long_Text_Ends_Elided_After_Four_Lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("many words") << Words(200);
    QTest::newRow("one long word") << QString(1000, QLatin1Char('m'));
    QTest::newRow("many lines") << QString("line\n").repeated(10);
}

void TCaptionTextTest::Test_Caption_Of_A_Very_Long_Text_Ends_Elided_After_Four_Lines()
{
    QFETCH(QString, text);
    const QFont font = Caption_Font();
    const QString caption = Caption_Text(text, font);

    const QStringList lines = caption.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    // The ellipsis is the single character U+2026, not three dots.
    QVERIFY2(lines.last().endsWith(QChar(0x2026)), qPrintable(caption));
    QVERIFY(Widest_Line(caption, font) <= 40 * QFontMetricsF(font).averageCharWidth());
}

void TCaptionTextTest::Test_Caption_Box_Of_A_Thousand_Characters_Stays_Small()
{
    const QFont font = Caption_Font();
    // The text, 1089 characters long, goes in unwrapped, so Caption_Box() itself has to shorten it
    // before measuring.
    const QRectF box = TMarkerPainter::Caption_Box(Words(150), font);
    const QFontMetricsF metrics(font);
    // Both checks allow 4 beyond the text's own limits of 40 average characters and four lines.
    QVERIFY(box.width() <= 40 * metrics.averageCharWidth() + 4);
    QVERIFY(box.height() <= 4 * metrics.lineSpacing() + 4);
}

// Fonts and their metrics need a GUI application object, which a guiless main would not create.
QTEST_MAIN(TCaptionTextTest)
#include "tst_captiontext.moc"
