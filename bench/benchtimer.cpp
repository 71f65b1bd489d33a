/*
 * Both Median_Ms overloads end in Median_Of, which drops the warm-up results and takes the median
 * of the rest.
 */
#include "benchtimer.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QtGlobal>

TBenchTimer::TBenchTimer(int warm_ups, int repetitions) : d_warm_ups(warm_ups), d_repetitions(repetitions)
{
    Q_ASSERT(d_repetitions > 0);
}

double TBenchTimer::Median_Ms(const std::function<void()>& prepare, const std::function<void()>& work) const
{
    return Median_Of([&prepare, &work]() {
        // Runs before the timer starts, and before warm-ups too, so work that uses up its input
        // finds it renewed each time.
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.nsecsElapsed() / 1.0e6;
    });
}

double TBenchTimer::Median_Ms(const std::function<void()>& work) const
{
    return Median_Ms([]() {}, work);
}

double TBenchTimer::Median_Of(const std::function<double()>& measure) const
{
    for (int run = 0; run < d_warm_ups; ++run)
        measure();
    std::vector<double> values;
    for (int run = 0; run < d_repetitions; ++run)
        values.push_back(measure());
    return Median(values);
}

double TBenchTimer::Median(std::vector<double> values)
{
    Q_ASSERT(!values.empty());
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count averages the two middle values: 1, 3, 5, 9 gives 4, while 1, 3, 9 gives 3.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}
