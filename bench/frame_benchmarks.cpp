// The per-frame scenarios, timed, with the heap allocations of the timed frames counted.
#include "frame_benchmarks.h"

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "frame_scenarios.h"
#include "platform/fake/fake_graphics.h"
#include "session.h"

namespace orvo::bench {
namespace {

// Floats are compared exactly on each axis, so any change at all, however small, counts as moving.
bool Same(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

void RunScenario(benchmark::State& state, const FrameScenario* scenario)
{
    scenario->prepare();
    const sim::StageModel& stage = Session::Get().stage;
    const Vec3 positionBefore = stage.CameraPosition();
    const Vec3 forwardBefore = stage.CameraRotation().rows[1];
    const size_t drawsBefore = fake::Graphics().drawCount;
    // The probe is made after prepare, so only allocations in the timed loop count, and these
    // include the host's share.
    const test::AllocationProbe probe;
    for (auto _ : state) {
        if (scenario->host) scenario->host();
        scenario->plugin();
    }
    const size_t allocations = probe.Allocations();
    // kAvgIterations divides by the iteration count: 6 allocations over 3000 frames show as 0.002.
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["draws"] = benchmark::Counter(static_cast<double>(fake::Graphics().drawCount - drawsBefore),
                                                 benchmark::Counter::kAvgIterations);
    // A rig that stopped driving the camera would time nothing worth knowing.
    if (scenario->movesCamera && Same(stage.CameraPosition(), positionBefore) &&
        Same(stage.CameraRotation().rows[1], forwardBefore))
        FailBenchmark(state, scenario->name, "the camera neither moved nor turned");
    // Only per-frame scenarios can make main exit with 1; the key-press scenario shows its allocs
    // counter but never fails on it.
    if (allocations != 0 && scenario->perFrame)
        FrameAllocationFailures().push_back(scenario->name + ": " + std::to_string(allocations) + " in " +
                                            std::to_string(state.iterations()) + " frames");
}

}  // namespace

std::vector<std::string>& FrameAllocationFailures()
{
    // The list is built on first use and shared with main's final check.
    static std::vector<std::string> failures;
    return failures;
}

std::vector<std::string>& BenchmarkErrors()
{
    static std::vector<std::string> errors;
    return errors;
}

void FailBenchmark(benchmark::State& state, const std::string& benchmark, const std::string& message)
{
    // SkipWithError only marks the row; recording the message as well is what makes main return 1.
    state.SkipWithError(message.c_str());
    BenchmarkErrors().push_back(benchmark + ": " + message);
}

void RegisterFrameBenchmarks()
{
    // Each benchmark keeps a pointer into the vector; FrameScenarios returns a static vector, so
    // the pointers stay valid for the whole run.
    for (const FrameScenario& scenario : FrameScenarios())
        benchmark::RegisterBenchmark(scenario.name.c_str(), &RunScenario, &scenario);
}

}  // namespace orvo::bench
