#ifndef BENCHREPORT_H
#define BENCHREPORT_H

// TBenchReport prints the benchmark's results: one line per flow as soon as
// it is measured (the flow's figure, its baseline's and their ratio), notes
// such as how a time grows, and at the end a summary table of all flows.

#include <vector>

#include <QString>

class TBenchReport
{
public:
    void Print_Heading(const QString& text) const;
    void Add_Result(const QString& flow, double flow_value, double baseline_value, const QString& unit);
    // A flow's figure alone, without baseline or ratio.
    void Add_Figure(const QString& flow, double flow_value, const QString& unit);
    void Add_Note(const QString& text);
    void Print_Summary() const;

private:
    struct TResult
    {
        QString flow;
        double flow_value;
        double baseline_value;
        QString unit;
    };

    static QString Ratio_Text(const TResult& result);
    static void Print_Line(const QString& line);

    std::vector<TResult> d_results;
    std::vector<QString> d_notes;
};

#endif
