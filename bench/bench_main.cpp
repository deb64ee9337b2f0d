// The benchmark program's entry: Google Benchmark's own, with the late registrations
// (bench_support.h) run first, once the program's globals exist, and a summary of the
// slowest members of the families that ask for one.
#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The console report, and after it the ten slowest runs (processor time) of every
// summarised family; medians stand for their runs when repetitions were asked for.
class SummaryReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            const std::string name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            if (run.error_occurred) continue;
            Entry& entry = entries_[name];
            if (entry.median && !median) continue;
            entry.median = median;
            entry.cpu = run.GetAdjustedCPUTime();
            entry.unit = benchmark::GetTimeUnitString(run.time_unit);
            entry.label = run.report_label;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const std::string& family : kel::bench::SummarisedFamilies()) {
            std::vector<std::pair<std::string, Entry>> members;
            for (const auto& [name, entry] : entries_)
                if (name.compare(0, family.size(), family) == 0) members.emplace_back(name, entry);
            if (members.empty()) continue;
            std::sort(members.begin(), members.end(),
                      [](const auto& a, const auto& b) { return a.second.cpu > b.second.cpu; });
            std::printf("\nThe slowest of %zu %s (processor time):\n", members.size(),
                        family.c_str());
            for (std::size_t i = 0; i < members.size() && i < 10; ++i)
                std::printf("  %-40s %9.3f %s  %s\n", members[i].first.c_str(),
                            members[i].second.cpu, members[i].second.unit,
                            members[i].second.label.c_str());
        }
    }

private:
    struct Entry {
        double cpu = 0;
        const char* unit = "";
        std::string label;
        bool median = false;
    };
    std::map<std::string, Entry> entries_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const auto& registerBenchmarks : kel::bench::LateRegistrations())
        registerBenchmarks();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
