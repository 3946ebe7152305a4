// Start-up is once per process (the central object and the once-flags are process-wide), so
// every measured start-up is a fresh process of this program, timed from the inside.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "frame_benchmarks.h"
#include "host/plugin_object.h"
#include "host_code.h"
#include "recording_host_game.h"
#include "session.h"
#include "sim_host.h"
#include "startup_once.h"

namespace orvo::bench {
namespace {

// Nanoseconds of one start-up in a child process, from its only line of output.
double ChildStartup(const std::string& self, const std::string& folder)
{
    const std::string command = "'" + self + "' --orvo_startup_once='" + folder + "'";
    FILE* child = popen(command.c_str(), "r");
    if (!child) throw std::runtime_error("cannot start " + self);
    char line[64] = {};
    const bool read = std::fgets(line, sizeof line, child) != nullptr;
    const int status = pclose(child);
    if (!read || status != 0) throw std::runtime_error("start-up run failed");
    return std::stod(line);
}

}  // namespace

long long StartupOnce(const std::string& hostFolder)
{
    sim::SimHost host;
    sim::HostCode code(host);
    sim::RecordingHostGame game;
    Session::PrepareHost(host, hostFolder);
    const auto start = std::chrono::steady_clock::now();
    HostPluginInterface* plugin = CreatePlugin(&game);
    plugin->slots->getName(plugin);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
}

void RegisterStartupBenchmark(const std::string& self, int runs)
{
    auto measure = [self](benchmark::State& state) {
        static const std::string folder = [&self] {
            std::string f = ScratchFolder("startup");
            CopyPluginData(f);
            // A user's folder holds the files a first start wrote.
            ChildStartup(self, f);
            return f;
        }();
        try {
            for (auto _ : state) state.SetIterationTime(ChildStartup(self, folder) * 1e-9);
        } catch (const std::exception& error) {
            FailBenchmark(state, "start-up/name query", error.what());
        }
    };
    benchmark::RegisterBenchmark("start-up/name query", measure)
        ->UseManualTime()
        ->Iterations(runs)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace orvo::bench
