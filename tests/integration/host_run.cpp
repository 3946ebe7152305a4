/*
 * Drives the real plug-in inside the replacement host one frame at a time. The constructor plants
 * a Direct3D window into the shared session and starts the plug-in. Each frame pumps player input,
 * writes the stage model's car and game camera, and runs the host's frame code inside a window
 * frame. Stage time advances only in driving modes and restarts at mode 13. The input helpers,
 * camera and picture readers and page calls all go through that same frame loop.
 */
#include "host_run.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <optional>

#include "d3d_window.h"
#include "run_script.h"

namespace orvo::test {
namespace {

// The only mode in which the plug-in's page is drawn.
constexpr int32_t kFrontEnd = 3;

// Only in these modes does a frame move the car and advance stage time.
[[nodiscard]] bool Driving(int32_t mode) { return mode == 1 || mode == 8; }

[[nodiscard]] sim::KeyChord Chord(const std::string& keys)
{
    const std::optional<sim::KeyChord> chord = sim::ParseKeyChord(keys);
    // An unparsable key name fails the test but yields an empty chord, so the run goes on.
    if (!chord) ADD_FAILURE() << "no such keys: " << keys;
    return chord ? *chord : sim::KeyChord{};
}

}  // namespace

HostRun::HostRun(double runSeconds)
    : session_(TheSession()),
      // The device is left to the process's end, as the game leaves it.
      window_(*new sim::D3DWindow(kWidth, kHeight)),
      stage_(session_.host),
      input_(window_.Window())
{
    // Without a device nothing is planted or started; Problem() reports why.
    if (!window_.Ok()) return;
    window_.PlantInto(session_.host);
    StartedSession();
    SetForegroundWindow(static_cast<HWND>(window_.Window()));
    stage_.Prepare(runSeconds);
}

std::string HostRun::Problem() const
{
    if (!window_.Ok()) return "no Direct3D 9 device (is DISPLAY set?)";
    if (!session_.plugin) return "Plugins\\Orvo.dll did not load";
    return {};
}

void HostRun::StoreGameMode(int32_t mode)
{
    // Both clocks restart before the frame is written, so a new stage starts at time 0.
    if (mode == 13) stageTime_ = carTime_ = 0.0;
    gameMode_ = mode;
    stage_.WriteFrame(stageTime_);
    session_.code.StoreGameMode(mode);
}

// Rounds rather than truncates, so a quotient just below a whole number is not cut down by one
// frame; 2 s gives 60.
int HostRun::FramesOf(double seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }

void HostRun::Frame()
{
    input_.Pump();
    const bool driving = Driving(gameMode_);
    if (driving) {
        stage_.WriteFrame(stageTime_);
        // Outside driving modes carTime_ keeps its last value, so the game camera stays with the
        // car where it stopped.
        carTime_ = stageTime_;
    }
    Session& s = session_;
    const auto scene = [this, &s] {
        // Cleared in every frame, so PageShowsText only sees the last frame's page calls.
        s.game.calls.clear();
        if (!pageShown_ || gameMode_ != kFrontEnd || !s.plugin) return;
        s.plugin->slots->drawFrontEndPage(s.plugin);
    };
    const auto hostCode = [this, &s] {
        stage_.WriteGameCamera(carTime_);
        s.code.RunFrame();
    };
    // If the window frame returns false, the host's frame code still runs, just without drawing.
    if (!window_.Frame(hostCode, scene, false)) hostCode();
    input_.Pump();
    if (driving) stageTime_ += kFrameSeconds;
}

void HostRun::Frames(int count)
{
    for (int i = 0; i < count; ++i) Frame();
}

void HostRun::Press(const std::string& keys, int times)
{
    const sim::KeyChord chord = Chord(keys);
    for (int i = 0; i < times; ++i) {
        input_.ChordDown(chord);
        input_.ChordUp(chord);
    }
}

void HostRun::Hold(const std::string& keys, int frames)
{
    KeysDown(keys);
    Frames(frames);
    KeysUp(keys);
}

void HostRun::KeysDown(const std::string& keys) { input_.ChordDown(Chord(keys)); }

void HostRun::KeysUp(const std::string& keys) { input_.ChordUp(Chord(keys)); }

void HostRun::Wheel(int32_t notches)
{
    input_.MouseWheel(notches);
    Frames(1);
}

void HostRun::Pad(const sim::PadInput& pad, int frames)
{
    input_.SetPad(pad);
    Frames(frames);
    // The rest frame lets the plug-in see the release.
    input_.SetPad(sim::PadInput{});
    Frames(1);
}

void HostRun::PadPress(uint16_t buttons, uint16_t held)
{
    sim::PadInput pad;
    // Held buttons are in both frames and the pressed ones only in the first, so held ones are let
    // go last.
    pad.buttons = static_cast<uint16_t>(buttons | held);
    input_.SetPad(pad);
    Frames(1);
    pad.buttons = held;
    Pad(pad, 1);
}

bool HostRun::PageShowsText(const std::string& text) const
{
    for (const sim::HostGameCall& call : session_.game.calls)
        if (call.text == text) return true;
    return false;
}

int32_t HostRun::PageInput(bool up, bool down, bool left, bool right, bool select)
{
    Session& s = session_;
    // -1 when the plug-in did not load.
    return s.plugin ? s.plugin->slots->handleFrontEndInput(s.plugin, 0, up, down, left, right, select) : -1;
}

HostCameraPose HostRun::Camera() const
{
    HostCameraPose pose;
    pose.id = session_.host.HostCameraId();
    pose.position = stage_.CameraPosition();
    pose.rotation = stage_.CameraRotation();
    pose.fieldOfView = stage_.CameraFieldOfView();
    return pose;
}

Picture HostRun::Look()
{
    // The read-back picture is of this fresh frame.
    Frame();
    return ReadBackBuffer(window_);
}

void HostRun::SavePicture(const std::string& name) const { window_.SaveBackBuffer(name + ".png"); }

}  // namespace orvo::test
