// orvo_benchmarks: Google Benchmark's flags, and
//   --orvo_startup_runs=N        start-ups measured, each in a fresh process (default 20)
//   --orvo_count_frames=N        no timing: N frames of every frame scenario, for callgrind
//                                (scripts/callgrind.sh); prints the scenario names in order
//   --orvo_startup_once=FOLDER   one start-up over FOLDER; prints its nanoseconds (used by the
//                                start-up benchmark)
// Exits with 1 when a per-frame scenario allocated in its timed frames or a benchmark stopped
// on an error.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame_benchmarks.h"
#include "frame_scenarios.h"
#include "startup_once.h"

// Callgrind collects only inside the first and dumps after the second, one dump per scenario.
extern "C" __attribute__((noinline)) void OrvoBenchCounted(void (*work)())
{
    work();
    asm volatile("");
}

extern "C" __attribute__((noinline)) void OrvoBenchScenarioDone(const char* name)
{
    asm volatile("" : : "r"(name) : "memory");
}

namespace {

using namespace orvo::bench;

// The value of --name=value, or null.
const char* Flag(int argc, char** argv, const char* name)
{
    const size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=') return argv[i] + length + 1;
    return nullptr;
}

std::string SelfPath()
{
    char path[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

int CountFrames(long frames)
{
    for (const FrameScenario& scenario : FrameScenarios()) {
        scenario.prepare();
        for (long i = 0; i < frames; ++i) {
            if (scenario.host) scenario.host();
            OrvoBenchCounted(scenario.plugin);
        }
        OrvoBenchScenarioDone(scenario.name.c_str());
        std::printf("%s\n", scenario.name.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const char* folder = Flag(argc, argv, "--orvo_startup_once")) {
        std::printf("%lld\n", StartupOnce(folder));
        return 0;
    }
    if (const char* frames = Flag(argc, argv, "--orvo_count_frames")) return CountFrames(std::atol(frames));

    const char* runs = Flag(argc, argv, "--orvo_startup_runs");
    benchmark::Initialize(&argc, argv);
    RegisterFrameBenchmarks();
    RegisterDataBenchmarks();
    RegisterShotBenchmarks();
    RegisterStartupBenchmark(SelfPath(), runs ? std::atoi(runs) : 20);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const std::string& failure : FrameAllocationFailures())
        std::fprintf(stderr, "allocations in frames: %s\n", failure.c_str());
    for (const std::string& error : BenchmarkErrors()) std::fprintf(stderr, "stopped on an error: %s\n", error.c_str());
    return FrameAllocationFailures().empty() && BenchmarkErrors().empty() ? 0 : 1;
}
