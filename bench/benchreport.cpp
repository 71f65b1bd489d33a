/*
 * Collects the benchmark's results and prints them to standard output. Results and notes are
 * printed as they arrive and also stored, so the summary can repeat them in the order they were
 * added. A figure without a baseline goes the same way as a full result, with NaN in the
 * baseline's place, which the text helpers turn into a dash. The summary reads the stored rows, so
 * it has to come after the last addition.
 */
#include "benchreport.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include <QByteArray>

namespace {

constexpr int flow_width = 44;
constexpr int value_width = 12;

// No baseline is told by a value that is not a number.
QString Value_Text(double value, const QString& unit)
{
    // NaN compares false with everything, itself included, so it needs its own test.
    if (std::isnan(value))
        return QStringLiteral("-");
    // Small values get a second decimal: 3.14159 prints as 3.14, 312.46 as 312.5.
    return QStringLiteral("%1 %2").arg(value, 0, 'f', value < 10.0 ? 2 : 1).arg(unit);
}

} // namespace

void TBenchReport::Print_Heading(const QString& text) const
{
    Print_Line(QString());
    Print_Line(QStringLiteral("== %1").arg(text));
}

void TBenchReport::Add_Result(const QString& flow, double flow_value, double baseline_value, const QString& unit)
{
    const TResult result{flow, flow_value, baseline_value, unit};
    d_results.push_back(result);
    // A negative field width aligns to the left, so flow names start at the margin while the
    // figures line up on the right.
    Print_Line(QStringLiteral("%1  flow %2  baseline %3  ratio %4")
                   .arg(flow, -flow_width)
                   .arg(Value_Text(flow_value, unit), value_width)
                   .arg(Value_Text(baseline_value, unit), value_width)
                   .arg(Ratio_Text(result)));
}

void TBenchReport::Add_Figure(const QString& flow, double flow_value, const QString& unit)
{
    Add_Result(flow, flow_value, std::numeric_limits<double>::quiet_NaN(), unit);
}

void TBenchReport::Add_Note(const QString& text)
{
    d_notes.push_back(text);
    Print_Line(QStringLiteral("   %1").arg(text));
}

void TBenchReport::Print_Summary() const
{
    Print_Line(QString());
    Print_Line(QStringLiteral("Summary (medians; ratio = flow / baseline)"));
    const QString rule = QString(flow_width + 2 * value_width + 20, QLatin1Char('-'));
    Print_Line(rule);
    Print_Line(QStringLiteral("%1 | %2 | %3 | ratio")
                   .arg(QStringLiteral("flow"), -flow_width)
                   .arg(QStringLiteral("flow"), value_width)
                   .arg(QStringLiteral("baseline"), value_width));
    Print_Line(rule);
    for (const TResult& result : d_results)
        Print_Line(QStringLiteral("%1 | %2 | %3 | %4")
                       .arg(result.flow, -flow_width)
                       .arg(Value_Text(result.flow_value, result.unit), value_width)
                       .arg(Value_Text(result.baseline_value, result.unit), value_width)
                       .arg(Ratio_Text(result)));
    Print_Line(rule);
    for (const QString& note : d_notes)
        Print_Line(note);
}

QString TBenchReport::Ratio_Text(const TResult& result)
{
    // Written as a negation so that NaN takes this branch too, along with zero and negative
    // baselines; a plain test for <= 0 would let NaN through.
    if (!(result.baseline_value > 0.0))
        return QStringLiteral("-");
    return QStringLiteral("%1").arg(result.flow_value / result.baseline_value, 0, 'f', 2);
}

// Written and flushed at once, so that a long run shows its progress and a
// run that is stopped keeps what it measured.
void TBenchReport::Print_Line(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}
