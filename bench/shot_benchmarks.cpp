// A keyframed shot of 100 keys: built once when the user edits it, evaluated every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "allocation_counter.h"
#include "camera/shot_path.h"
#include "frame_benchmarks.h"

namespace orvo::bench {
namespace {

// Key k sits at 1.3k seconds plus at most 0.2 either way: key 1 is at about 1.378 s. Neighbours
// are always at least 0.9 s apart, so the key times only increase.
std::vector<ShotKey> HundredKeys()
{
    std::vector<ShotKey> keys;
    for (int k = 0; k < 100; ++k) {
        const float s = static_cast<float>(k) * 0.4f;
        keys.push_back({1.3f * static_cast<float>(k) + 0.2f * std::sin(s),
                        {40.0f * std::sin(s), 30.0f * static_cast<float>(k), 4.0f + 2.0f * std::cos(s)},
                        {0.8f * std::sin(1.7f * s), 0.2f * std::cos(s), 0.1f * std::sin(s)},
                        60.0f + 15.0f * std::sin(0.5f * s)});
    }
    return keys;
}

void BuildShot(benchmark::State& state, ShotTiming timing)
{
    const std::vector<ShotKey> keys = HundredKeys();
    ShotPath path;
    for (auto _ : state) {
        // Each iteration rebuilds the same ShotPath, and reading PathLength keeps the build from
        // being optimized away.
        path.Build(keys, {.timing = timing});
        benchmark::DoNotOptimize(path.PathLength());
    }
}

void EvaluateShot(benchmark::State& state, ShotTiming timing)
{
    ShotPath path;
    // Only the evaluated shots get easeSeconds; BuildShot uses the default for it.
    path.Build(HundredKeys(), {.timing = timing, .easeSeconds = 2.0f});
    const float start = path.StartTime(), duration = path.EndTime() - start;
    float t = 0.0f;
    // The probe is made after Build, so only evaluation allocations count; they go to a counter
    // and never make the program fail.
    const test::AllocationProbe probe;
    for (auto _ : state) {
        // A frame's step through the shot, so every segment and the table's search are met.
        t += 0.0173f;
        // Past the end the step wraps back to the start, so the loop keeps sampling inside the
        // shot.
        if (t > duration) t = 0.0f;
        benchmark::DoNotOptimize(path.Evaluate(start + t));
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(probe.Allocations()),
                                                  benchmark::Counter::kAvgIterations);
}

}  // namespace

void RegisterShotBenchmarks()
{
    // One function serves both timings, which are passed in as the benchmark's extra argument.
    benchmark::RegisterBenchmark("shot/build 100 keys, key times", &BuildShot, ShotTiming::kKeyTimes)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("shot/build 100 keys, constant speed", &BuildShot, ShotTiming::kConstantSpeed)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("shot/evaluate 100 keys, key times", &EvaluateShot, ShotTiming::kKeyTimes);
    benchmark::RegisterBenchmark("shot/evaluate 100 keys, constant speed", &EvaluateShot, ShotTiming::kConstantSpeed);
}

}  // namespace orvo::bench
