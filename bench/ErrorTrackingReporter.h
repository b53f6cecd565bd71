#pragma once

#include <benchmark/benchmark.h>

#include <vector>

// The console's report that remembers whether a benchmark ended in an error, for the
// program's exit status: a script that reads it sees a broken path.
class ErrorTrackingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            m_bErrored = m_bErrored || run.error_occurred;
        }
    }

    bool errored() const { return m_bErrored; }
    // The exit status of a benchmark program: 1 when one of its benchmarks errored.
    int exitStatus() const { return m_bErrored ? 1 : 0; }

private:
    bool m_bErrored = false;
};
