#include "processors.h"

#include <sched.h>

#include <algorithm>

#include <QFile>
#include <QList>
#include <QThread>

namespace {

int Affinity_Processors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return QThread::idealThreadCount();
    return CPU_COUNT(&set);
}

QByteArray File_Text(const QString& file_name)
{
    QFile file(file_name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// The process's own group, from /proc/self/cgroup: the path of the cgroup v2
// line ("0::/path"), or of the v1 line of the cpu controller.
QByteArray Group_Path(const QByteArray& controller)
{
    for (const QByteArray& line : File_Text(QStringLiteral("/proc/self/cgroup")).split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() == 3 && fields[1].split(',').contains(controller))
            return fields[2];
    }
    return QByteArray();
}

// cgroup v2 first; v1 writes the quota and the period in two files.
int Group_Quota_Processors()
{
    const QByteArray v2_path = Group_Path(QByteArray());
    const int v2 =
        Quota_Processors(File_Text(QStringLiteral("/sys/fs/cgroup%1/cpu.max").arg(QString::fromUtf8(v2_path))));
    if (v2 > 0)
        return v2;
    const QString v1_folder = QStringLiteral("/sys/fs/cgroup/cpu%1/").arg(QString::fromUtf8(Group_Path("cpu")));
    return Quota_Processors(File_Text(v1_folder + QStringLiteral("cpu.cfs_quota_us")) + ' '
                            + File_Text(v1_folder + QStringLiteral("cpu.cfs_period_us")));
}

} // namespace

int Usable_Processors()
{
    const int affinity = std::max(1, Affinity_Processors());
    const int quota = Group_Quota_Processors();
    return quota > 0 ? std::min(affinity, quota) : affinity;
}

// cgroup v1 says "-1" for no quota.
int Quota_Processors(const QByteArray& cpu_max)
{
    const QList<QByteArray> fields = cpu_max.simplified().split(' ');
    if (fields.size() != 2)
        return 0;
    bool quota_read = false;
    bool period_read = false;
    const qint64 quota = fields[0].toLongLong(&quota_read);
    const qint64 period = fields[1].toLongLong(&period_read);
    if (!quota_read || !period_read || quota <= 0 || period <= 0)
        return 0;
    return int(std::min<qint64>((quota + period - 1) / period, 1 << 16));
}
