#pragma once

#include "ErrorTrackingReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

// Keeps the time per iteration of each benchmark for the closing ratio: the
// median of its repetitions when it was repeated (--benchmark_repetitions),
// otherwise its one run.
class RatioReporter : public ErrorTrackingReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ErrorTrackingReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.iterations <= 0 || run.error_occurred)
            {
                continue;
            }
            if (run.run_type == Run::RT_Iteration)
            {
                repetitions[run.run_name.str()].push_back(run.real_accumulated_time /
                                                          static_cast<double>(run.iterations));
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median)
            {
                continue;
            }
            const std::string name = run.run_name.str();
            if (!median && medians.count(name) > 0)
            {
                continue;
            }
            if (median)
            {
                medians.insert(name);
            }
            // A median's accumulated times are the median per-run totals of the same iteration count.
            const double iterations = static_cast<double>(run.iterations);
            perIteration[name] = run.real_accumulated_time / iterations;
            processorPerIteration[name] = run.cpu_accumulated_time / iterations;
        }
    }

    // Prints "label: measured / baseline" by wall time when both ran.
    void printRatio(const std::string& measured, const std::string& baseline, const char* label) const
    {
        double wall = 0;
        if (ratio(perIteration, measured, baseline, wall))
        {
            std::printf("%s: %.2f\n", label, wall);
        }
    }

    // Prints the wall-time and the processor-time ratio when both ran.
    void printRatios(const std::string& measured, const std::string& baseline, const char* label) const
    {
        double wall = 0;
        double processor = 0;
        if (ratio(perIteration, measured, baseline, wall) &&
            ratio(processorPerIteration, measured, baseline, processor))
        {
            std::printf("%s: %.2f wall time, %.2f processor time\n", label, wall, processor);
        }
    }

    // Prints the wall-time and processor-time ratios of the medians and, when both ran in repetitions, the
    // lowest and highest ratio of the repetitions taken in the order they ran (the n-th of
    // one against the n-th of the other).
    void printRatioSpread(const std::string& measured, const std::string& baseline, const char* label) const
    {
        double wall = 0;
        double processor = 0;
        if (!ratio(perIteration, measured, baseline, wall) ||
            !ratio(processorPerIteration, measured, baseline, processor))
        {
            return;
        }
        const auto m = repetitions.find(measured);
        const auto b = repetitions.find(baseline);
        if (m == repetitions.end() || b == repetitions.end() || m->second.size() < 2 ||
            m->second.size() != b->second.size())
        {
            std::printf("%s: %.2f wall time, %.2f processor time\n", label, wall, processor);
            return;
        }
        double lowest = 0;
        double highest = 0;
        for (std::size_t i = 0; i < m->second.size(); ++i)
        {
            const double r = b->second[i] > 0 ? m->second[i] / b->second[i] : 0;
            lowest = i == 0 ? r : std::min(lowest, r);
            highest = i == 0 ? r : std::max(highest, r);
        }
        std::printf("%s: %.2f wall time, %.2f processor time (medians of %zu repetitions; the repetitions' "
                    "wall-time ratios %.2f to %.2f)\n",
                    label, wall, processor, m->second.size(), lowest, highest);
    }

    std::map<std::string, double> perIteration;
    std::map<std::string, double> processorPerIteration;

private:
    std::set<std::string> medians;
    std::map<std::string, std::vector<double>> repetitions;

    static bool ratio(const std::map<std::string, double>& times, const std::string& measured,
                      const std::string& baseline, double& value)
    {
        const auto m = times.find(measured);
        const auto b = times.find(baseline);
        if (m == times.end() || b == times.end() || b->second <= 0)
        {
            return false;
        }
        value = m->second / b->second;
        return true;
    }
};
