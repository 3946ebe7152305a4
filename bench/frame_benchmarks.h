#pragma once
// Registration of the benchmarks, and what the per-frame ones found about allocations.
#include <string>
#include <vector>

namespace orvo::bench {

void RegisterFrameBenchmarks();
void RegisterDataBenchmarks();
// Each run starts a fresh process of this program with --orvo_startup_once.
void RegisterStartupBenchmark(const std::string& self, int runs);

// "<scenario>: <allocations> in <frames> frames" for every per-frame scenario that allocated.
[[nodiscard]] std::vector<std::string>& FrameAllocationFailures();

}  // namespace orvo::bench
