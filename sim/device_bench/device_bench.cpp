// What the overlay costs the game's own Direct3D 9 device: the real Orvo.dll in the replacement
// host draws on a real device, once with nothing shown and once with the menu, the help page,
// the notification, the compass and the state badge shown. For each, the host frame's call into
// the plug-in is timed with the performance counter and the device calls it makes are counted.
//
// Arguments: [frames] (at least 1,000; default 2,000). Prints one tab-separated row per case:
// case, median microseconds, draw calls, state changes, state block captures and applies, locks
// (per frame). Saves the last frame of each case as device_bench_<case>.png.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "d3d_window.h"
#include "device_counters.h"
#include "host_code.h"
#include "player_input.h"
#include "plugin_loader.h"
#include "recording_host_game.h"
#include "sim_host.h"

namespace orvo::sim {
namespace {

constexpr int32_t kWidth = 1280, kHeight = 720;
constexpr int kWarmUpFrames = 100;
constexpr DWORD kRunHintMs = 7500;  // the run-start hint's seven seconds, and a little more

struct CaseResult {
    double medianMicroseconds = 0.0;
    double draws = 0.0, stateChanges = 0.0, stateBlocks = 0.0, locks = 0.0;
};

CaseResult Measure(D3DWindow& window, HostCode& code, int frames, const std::string& name)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(frames));
    DeviceCounts total;
    for (int i = 0; i < kWarmUpFrames + frames; ++i) {
        const bool measured = i >= kWarmUpFrames;
        window.Frame([&] {
            ResetDeviceCounts();
            LARGE_INTEGER start, end;
            QueryPerformanceCounter(&start);
            code.RunFrame();
            QueryPerformanceCounter(&end);
            if (!measured) return;
            micros.push_back(static_cast<double>(end.QuadPart - start.QuadPart) * 1e6 /
                             static_cast<double>(frequency.QuadPart));
            const DeviceCounts c = CountedDeviceCalls();
            total.draws += c.draws;
            total.stateChanges += c.stateChanges;
            total.stateBlocks += c.stateBlocks;
            total.locks += c.locks;
        });
    }
    window.SaveBackBuffer("device_bench_" + name + ".png");
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    CaseResult r;
    r.medianMicroseconds = micros[micros.size() / 2];
    r.draws = static_cast<double>(total.draws) / frames;
    r.stateChanges = static_cast<double>(total.stateChanges) / frames;
    r.stateBlocks = static_cast<double>(total.stateBlocks) / frames;
    r.locks = static_cast<double>(total.locks) / frames;
    return r;
}

void PrintRow(const char* name, const CaseResult& r)
{
    std::printf("%s\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\n", name, r.medianMicroseconds, r.draws, r.stateChanges,
                r.stateBlocks, r.locks);
}

int Run(int frames)
{
    SimHost host;
    HostCode code{host};
    RecordingHostGame game;
    D3DWindow window(kWidth, kHeight);
    if (!window.Ok()) {
        std::fprintf(stderr, "device_bench: no Direct3D 9 device (is DISPLAY set?)\n");
        return 1;
    }
    // A fresh installation, so the tour runs first and ends with the menus open.
    const std::string settingsFile = HostFolder() + "\\Plugins\\Orvo\\settings.ini";
    std::remove(settingsFile.c_str());
    window.PlantInto(host);
    const LoadedPlugin library = LoadPluginLibrary();
    if (!library.create) {
        std::fprintf(stderr, "device_bench: Plugins\\Orvo.dll did not load\n");
        return 1;
    }
    HostPluginInterface* plugin = library.create(&game);
    plugin->slots->getName(plugin);
    CountDeviceCalls(window.Device());
    PlayerInput input(window.Window());

    // A run with the plug-in's camera off and the run-start hint gone: nothing to draw.
    code.StoreGameMode(13);
    code.StoreGameMode(8);
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kRunHintMs;) window.Frame([&] { code.RunFrame(); }, {}, false);
    const CaseResult nothing = Measure(window, code, frames, "nothing");

    // The tour, which ends with the cameras on and the menus open on a camera one steers. With
    // the menus closed, that camera comes back after the next (an automatic one) and announces
    // itself in a notice that stays; then the menus, the help page and the compass come up.
    input.Press('H');
    input.Press(VK_SPACE, 10);
    input.Press('H');
    input.Press(VK_TAB);
    input.KeyDown(VK_SHIFT);
    input.Press(VK_TAB);
    input.KeyUp(VK_SHIFT);
    input.Press('H');
    input.Press(VK_F1);
    input.Press(VK_F3);
    const CaseResult everything = Measure(window, code, frames, "everything");

    std::printf("case\tmedian_us\tdraws\tstate_changes\tstate_blocks\tlocks\n");
    PrintRow("nothing shown", nothing);
    PrintRow("everything shown", everything);
    std::fflush(stdout);
    std::remove(settingsFile.c_str());
    return 0;
}

}  // namespace
}  // namespace orvo::sim

extern "C" __declspec(dllexport) int SimMain(const char* arguments)
{
    const int asked = arguments && *arguments ? std::atoi(arguments) : 2000;
    return orvo::sim::Run(std::max(asked, 1000));
}
