#pragma once
// The plug-in as the game runs it, inside the replacement host: the host image and code sites,
// a stage with a driving car, a copy of the plug-in's data folder, the fake Direct3D device and
// window. Start-up goes through the factory and the name query, the run through the game
// modes, and frames through the same entries the host's patched code calls. One per process:
// the host image and the plug-in's central object are one.
#include <cstdint>
#include <string>

#include "host/plugin_object.h"
#include "host_code.h"
#include "recording_host_game.h"
#include "sim_host.h"
#include "stage_model.h"

namespace orvo::bench {

inline constexpr double kFrameSeconds = 1.0 / 240.0;  // frames as a 240 Hz display shows them
inline constexpr double kFrameBudgetNs = 1e9 / 240.0;

// The camera list's positions, in order.
inline constexpr int kModeCount = 9;
[[nodiscard]] const char* ModeName(int position);

// A folder of its own under the system's temporary folder, removed when the process ends.
[[nodiscard]] std::string ScratchFolder(const std::string& name);
// Lays out <hostFolder>/Plugins/Orvo/data as the build made it.
void CopyPluginData(const std::string& hostFolder);

// What a user does during a frame: nothing, or flies the free camera with the mouse and keys.
enum class UserInput { None, Flying };

class Session {
public:
    // The one session, started on first use.
    static Session& Get();

    // Points the fake system at a host folder and a device, as the host process offers them.
    static void PrepareHost(sim::SimHost& host, const std::string& hostFolder);

    // The host's own share of a frame: the car moves, the clocks advance, the user acts.
    void HostStep();
    // Whole frames: the host's step, then the per-frame entry and the camera frame hook.
    void Run(double seconds);

    // A new run of the stage, as the game starts one: the camera's clock starts again (a clock
    // kept running for hours of stage time would lose its frames to rounding).
    void StartRun();
    // In a new run, the camera system on, the mode at `position` current (automatic unless it
    // is the free camera) and settled for a second. The path camera plays a take of one loop.
    void EnterMode(int position);
    // The overlay menus of the current camera, a wrapped notification, the menus' table and the
    // car compass.
    void ShowOverlay();
    void HideOverlay();

    // Seconds of stage time the run loops over: one minute, so the wrapping stage clock runs on
    // without a jump when the car is put back.
    static constexpr double kLoopStart = 5.0;
    static constexpr double kLoopEnd = 65.0;
    // Long enough for a replay track of the host's full capacity.
    static constexpr double kRunSeconds = 1000.0;

    std::string hostFolder;
    sim::SimHost host;
    sim::HostCode code{host};
    sim::StageModel stage{host};
    sim::RecordingHostGame game;
    HostPluginInterface* plugin = nullptr;
    double time = kLoopStart;
    UserInput input = UserInput::None;

private:
    Session();
    void RecordPathTake();
    void SetUpTransition();
};

}  // namespace orvo::bench
