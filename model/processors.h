// How many processors the program may use: those of its CPU affinity mask,
// bounded by the CPU quota of its control group where there is one. Qt
// 5.15's QThread::idealThreadCount counts every online processor, so under
// taskset or in a container with a quota the thread pools would start more
// threads than can run, and the work the user waits for would queue behind
// the rest.
#ifndef PLOTBOARD_PROCESSORS_H
#define PLOTBOARD_PROCESSORS_H

#include <QByteArray>

// At least 1.
int Usable_Processors();
// The processors a control group's quota allows, rounded up, from the text
// of cgroup v2's cpu.max ("max 100000" or "150000 100000"), or 0 for no
// quota or a text that is none.
int Quota_Processors(const QByteArray& cpu_max);

#endif
