#include "captiontext.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

namespace {

const int Caption_Width_In_Characters = 40;
const int Max_Caption_Lines = 4;

qreal Caption_Width(const QFontMetricsF& metrics)
{
    return Caption_Width_In_Characters * metrics.averageCharWidth();
}

// The text's lines as the width breaks them, its own line breaks among the
// breaks, each without the blank or break it ends with.
QStringList Wrapped_Lines(const QString& text, const QFont& font, qreal width)
{
    QString laid_out = text;
    laid_out.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    QTextLayout layout(laid_out, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = laid_out.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && (part.back() == QChar(QChar::LineSeparator) || part.back().isSpace()))
            part.chop(1);
        lines << part;
    }
    layout.endLayout();
    return lines;
}

} // namespace

// A text that fits on one line is returned as it is, so that its caption
// is drawn as it always was.
QString Caption_Text(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal width = Caption_Width(metrics);
    if (!text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= width)
        return text;
    QStringList lines = Wrapped_Lines(text, font, width);
    if (lines.size() > Max_Caption_Lines) {
        lines = lines.mid(0, Max_Caption_Lines);
        lines.last() = metrics.elidedText(lines.last() + QStringLiteral(" \u2026"), Qt::ElideRight, width);
    }
    return lines.join(QLatin1Char('\n'));
}
