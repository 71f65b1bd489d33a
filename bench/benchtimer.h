#ifndef BENCHTIMER_H
#define BENCHTIMER_H

// TBenchTimer runs one piece of work a number of times and answers the median
// of the timed runs, after untimed warm-up runs that fill the caches and let
// Qt create what it creates lazily (fonts, image handlers, the PDF engine).

#include <functional>
#include <vector>

class TBenchTimer
{
public:
    TBenchTimer(int warm_ups, int repetitions);

    // Runs prepare (untimed) and then work (timed) once per run; the result
    // is the median of the timed runs in milliseconds.
    double Median_Ms(const std::function<void()>& prepare, const std::function<void()>& work) const;
    double Median_Ms(const std::function<void()>& work) const;

    // Runs measure once per run and answers the median of what it returned;
    // for measurements taken by the work itself (whole child processes).
    double Median_Of(const std::function<double()>& measure) const;

    static double Median(std::vector<double> values);

private:
    int d_warm_ups;
    int d_repetitions;
};

#endif
