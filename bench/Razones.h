// A benchmark main that also prints the ratio of one benchmark's time to another's measured in the
// same run, beside the goal it is held to: a figure to read, never a pass or a fail.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace pretensado::bench {

// The time of `benchmark` over the time of `vara`, and the ratio that the goal allows: at most
// `meta`, or at least it when `minima` (a speed-up: the time on one thread over that on many).
struct Razon {
    std::string benchmark;
    std::string vara;
    double meta = 0;
    bool minima = false;
};

// The console's report, and each benchmark's real time per iteration in seconds (the median when
// repetitions give one).
class InformeConTiempos : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const double segundos =
                r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (r.run_type == Run::RT_Iteration && !medianas_.contains(r.run_name.str()))
                tiempos_[r.run_name.str()] = segundos;
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianas_[r.run_name.str()] = tiempos_[r.run_name.str()] = segundos;
        }
    }
    const std::map<std::string, double>& Tiempos() const { return tiempos_; }

private:
    std::map<std::string, double> tiempos_;
    std::map<std::string, double> medianas_;
};

inline int EjecutarConRazones(int argc, char** argv, const std::vector<Razon>& razones) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    InformeConTiempos informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    for (const Razon& r : razones) {
        const auto a = informe.Tiempos().find(r.benchmark);
        const auto b = informe.Tiempos().find(r.vara);
        if (a == informe.Tiempos().end() || b == informe.Tiempos().end() || b->second <= 0)
            continue;
        std::printf("%s / %s = %.2f (meta %s %.2f)\n", r.benchmark.c_str(), r.vara.c_str(),
                    a->second / b->second, r.minima ? ">=" : "<=", r.meta);
    }
    return 0;
}

} // namespace pretensado::bench
