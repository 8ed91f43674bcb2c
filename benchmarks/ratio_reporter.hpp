#pragma once
// Google Benchmark's console report, followed by each measured figure beside its floor (a plain
// decode or plain system calls on the same bytes) once all runs are done.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zahlenhain::benchmarks {

struct ratio_line {
    std::string label;
    std::string measured; // benchmark names as Google Benchmark reports them
    std::string floor;
};

class ratio_reporter : public benchmark::ConsoleReporter {
public:
    explicit ratio_reporter(std::vector<ratio_line> lines) : lines_(std::move(lines)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                times_[run.benchmark_name()] = {run.GetAdjustedRealTime(),
                                                benchmark::GetTimeUnitString(run.time_unit)};
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& line : lines_) {
            const auto& [measured, unit] = times_[line.measured];
            const double floor = times_[line.floor].first;
            if (floor > 0) {
                std::printf("%-30s %.3g / %.3g %s = %.2f\n", line.label.c_str(), measured, floor,
                            unit, measured / floor);
            }
        }
    }

private:
    std::vector<ratio_line> lines_;
    std::map<std::string, std::pair<double, const char*>> times_;
};

} // namespace zahlenhain::benchmarks
