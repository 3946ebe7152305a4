#pragma once
// Registration of the benchmarks, and what the per-frame ones found about allocations.
#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace orvo::bench {

void RegisterFrameBenchmarks();
void RegisterDataBenchmarks();
void RegisterShotBenchmarks();
// Each run starts a fresh process of this program with --orvo_startup_once.
void RegisterStartupBenchmark(const std::string& self, int runs);

// "<scenario>: <allocations> in <frames> frames" for every per-frame scenario that allocated.
[[nodiscard]] std::vector<std::string>& FrameAllocationFailures();
// Stops the benchmark with an error its row shows, and remembers it so the program fails.
void FailBenchmark(benchmark::State& state, const std::string& benchmark, const std::string& message);
// "<benchmark>: <message>" for every benchmark that stopped on an error.
[[nodiscard]] std::vector<std::string>& BenchmarkErrors();

}  // namespace orvo::bench
