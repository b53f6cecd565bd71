#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Keeps the time per iteration of each benchmark for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
            {
                perIteration[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }

    // Prints "label: measured / baseline" when both ran.
    void printRatio(const std::string& measured, const std::string& baseline, const char* label) const
    {
        const auto m = perIteration.find(measured);
        const auto b = perIteration.find(baseline);
        if (m != perIteration.end() && b != perIteration.end() && b->second > 0)
        {
            std::printf("%s: %.2f\n", label, m->second / b->second);
        }
    }

    std::map<std::string, double> perIteration;
};
