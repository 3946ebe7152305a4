// The work that does not come every frame: trackside scenes for a whole replay, the path take
// resampled and played, the settings and hotkey files.
#include <benchmark/benchmark.h>

#include <cmath>

#include "camera/camera_path.h"
#include "host_contract/replay_track.h"
#include "frame_benchmarks.h"
#include "host/orvo_core.h"
#include "host/plugin_paths.h"
#include "input/hotkey_list.h"
#include "input/hotkey_text.h"
#include "session.h"
#include "input/hotkey_file.h"
#include "settings/settings_block.h"
#include "settings/settings_file.h"

namespace orvo::bench {
namespace {

constexpr int32_t kStage = 0x1234;

// A full take: the recorder's limit of samples, 0.05 s apart, the camera sweeping along.
CameraPath FullTake()
{
    CameraPath path;
    path.stageId = kStage;
    path.positionSamples.reserve(kPathMaxAngleSamples);
    path.angleSamples.reserve(kPathMaxAngleSamples);
    for (size_t k = 0; k < kPathMaxAngleSamples; ++k) {
        // A little jitter, as frame times give.
        const float t = static_cast<float>(k) * kPathStep + 0.003f * static_cast<float>(k % 7);
        const float s = static_cast<float>(k) * 0.01f;
        path.positionSamples.push_back({t, {30.0f * std::sin(s), 25.0f * t, 5.0f + std::cos(s)}, 25.0f * t});
        path.angleSamples.push_back({t, 0.1f * std::sin(s), 0.05f * std::cos(s), 0.3f * std::sin(0.5f * s), 60.0f, 1.0f});
    }
    return path;
}

void RebuildScenes(benchmark::State& state)
{
    CameraEngine& engine = Core().camera;
    Session::Get();
    // The seeds as the product takes them, from the system's random device.
    auto fixedSeeds = std::move(engine.scenes.seedSource);
    engine.scenes.seedSource = nullptr;
    for (auto _ : state) engine.RebuildScenes();
    engine.scenes.seedSource = std::move(fixedSeeds);
    state.counters["records"] = ReplayTrack(engine.replayObject).Count();
    state.counters["scenes"] = static_cast<double>(engine.scenes.scenes.size());
}

void Resample(benchmark::State& state)
{
    CameraPath path = FullTake();
    for (auto _ : state) path.Resample(kPathStep);
    state.counters["points"] = static_cast<double>(path.resampled.size());
}

void PlaybackSample(benchmark::State& state)
{
    CameraPath path = FullTake();
    path.Resample(kPathStep);
    const float end = path.resampled.back().time;
    PathBanking banking;
    banking.on = true;
    CameraView view;
    float t = 0.0f;
    for (auto _ : state) {
        t += static_cast<float>(kFrameSeconds);
        if (t > end) t = 0.0f;
        benchmark::DoNotOptimize(path.Sample(view, true, t, kStage, true, banking));
    }
}

void SettingsSave(benchmark::State& state)
{
    Session::Get();
    const std::string& file = EnsurePaths().settingsFile;
    for (auto _ : state) benchmark::DoNotOptimize(SaveSettings(file, LiveSettings()));
}

void SettingsLoad(benchmark::State& state)
{
    Session::Get();
    const std::string& file = EnsurePaths().settingsFile;
    SaveSettings(file, LiveSettings());
    Settings settings = LiveSettings();
    std::string version;
    for (auto _ : state) benchmark::DoNotOptimize(LoadSettings(file, settings, version));
}

void HotkeyFileLoad(benchmark::State& state)
{
    Session::Get();
    const std::string& file = EnsurePaths().hotkeyFile;
    // Loading the file the list was written to changes nothing, so every run does the same work.
    SaveHotkeys(HotkeyList::Instance(), file);
    for (auto _ : state) LoadHotkeys(HotkeyList::Instance(), file);
}

// A hand-edited text full of placeholders: the expansion grows with the text alone.
void ExpandPlaceholders(benchmark::State& state)
{
    Session::Get();
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "{AutomaticMode} ";
    for (auto _ : state) benchmark::DoNotOptimize(ExpandHotkeyPlaceholders(HotkeyList::Instance(), text));
    state.counters["bytes"] = static_cast<double>(text.size());
}

// The replacement host's share of every frame above: the car moved, the clocks advanced.
void HostStepOnly(benchmark::State& state)
{
    Session& session = Session::Get();
    for (auto _ : state) session.HostStep();
}

}  // namespace

void RegisterDataBenchmarks()
{
    benchmark::RegisterBenchmark("replacement host/car step (not ours)", &HostStepOnly);
    benchmark::RegisterBenchmark("scenes/rebuild 10000 records", &RebuildScenes)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("path/resample 12000 samples", &Resample)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("path/playback sample", &PlaybackSample);
    benchmark::RegisterBenchmark("settings/save", &SettingsSave)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("settings/load", &SettingsLoad)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("hotkeys/load file", &HotkeyFileLoad)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("texts/200000 placeholders", &ExpandPlaceholders)->Unit(benchmark::kMillisecond);
}

}  // namespace orvo::bench
