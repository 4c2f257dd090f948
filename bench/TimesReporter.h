// A console reporter that also keeps each run's time per iteration (the
// median, when runs are repeated), so a benchmark can print ratios at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times_[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    // The time of the run named `name` ("BM_X/30000"), if it ran.
    std::optional<double> time(const std::string& name) const {
        auto it = times_.find(name);
        return it == times_.end() ? std::nullopt : std::optional<double>(it->second);
    }

private:
    std::map<std::string, double> times_;
};
