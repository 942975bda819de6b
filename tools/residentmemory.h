#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

// The resident memory of a process (VmRSS) as the soaks of db-bench and road-soak print it.

// VmRSS of process `pid` (0: this process) in MiB (1,048,576 bytes), or -1 when /proc has no figure.
inline double readResidentMib(qint64 pid = 0)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) // in kB of 1,024 bytes
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// A soak's memory figures, one every `sampleSeconds`; its end sums up the figures after the first quarter
// (the warm-up).
class ResidentSeries
{
public:
    explicit ResidentSeries(int sampleSeconds) : m_sampleSeconds(sampleSeconds) {}

    void add(double mib) { m_samples.push_back(mib); }
    size_t size() const { return m_samples.size(); }

    // "after warm-up (from M min): lowest L MiB, highest H MiB, last X MiB" and `tail` on one line; nothing
    // with fewer than two figures.
    void printSummary(const QString &tail) const
    {
        if (m_samples.size() < 2)
            return;
        const auto warm = long(m_samples.size() / 4);
        const double lowest = *std::min_element(m_samples.begin() + warm, m_samples.end());
        const double highest = *std::max_element(m_samples.begin() + warm, m_samples.end());
        std::printf("after warm-up (from %.1f min): lowest %.1f MiB, highest %.1f MiB, last %.1f MiB%s\n",
                    double(warm) * m_sampleSeconds / 60.0, lowest, highest, m_samples.back(), qPrintable(tail));
        std::fflush(stdout);
    }

private:
    int m_sampleSeconds;
    std::vector<double> m_samples;
};
