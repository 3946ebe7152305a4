/*
 * Builds one simulated host per process with the plug-in loaded in it, and drives that host frame
 * by frame for the benchmarks. The constructor copies the plug-in data into a scratch host folder
 * and points the fake system at a window and a device. It then creates the plug-in through its
 * factory and the name query, fixes the scene seeds and runs a settled second of frames. HostStep
 * moves the stage clock within the loop and the fake clock by one frame, and Run pairs each step
 * with the two plug-in entries. EnterMode sets the camera position, automatic mode and user input,
 * then settles with Run; ShowOverlay and HideOverlay only change what the overlay shows.
 */
#include "session.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "camera/camera_modes.h"
#include "host/host_entries.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "input/key_codes.h"
#include "input/input_state.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"
#include "support/geometry.h"

namespace orvo::bench {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kDevice = 0x5000;
constexpr uintptr_t kWindow = 0x6000;
// These index kModeNames: 7 is "transition", 8 is "path" and 0 is "free".
constexpr int32_t kTransitionPosition = 7;
constexpr int32_t kPathPosition = 8;
constexpr int32_t kFreePosition = 0;
constexpr double kSettleSeconds = 1.0;

// ModeName does not check its argument, so callers must pass a position from 0 to kModeCount - 1.
constexpr const char* kModeNames[kModeCount] = {
    "free", "attached", "trackside", "orbit", "chase", "car-relative", "look-ahead", "transition", "path",
};

// A notification long enough to be wrapped over its box's lines.
constexpr const char* kLongNotification =
    "Camera: chase camera ready. Hold the right mouse button to look around, the wheel changes the speed";

struct ScratchRoot {
    // The process id in the name keeps two processes of this program that run at the same time out
    // of each other's folders.
    fs::path path = fs::temp_directory_path() / ("orvo-bench-" + std::to_string(getpid()));
    ~ScratchRoot()
    {
        // This uses the error_code overload, so a failed removal at exit is ignored and the
        // destructor does not throw.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

const char* ModeName(int position) { return kModeNames[position]; }

std::string ScratchFolder(const std::string& name)
{
    // The root is built on the first call and destroyed at process exit, which removes every
    // folder handed out; a second call with the same name returns the same folder, because
    // create_directories accepts a folder that already exists.
    static ScratchRoot root;
    const fs::path folder = root.path / name;
    fs::create_directories(folder);
    return folder.string();
}

void CopyPluginData(const std::string& hostFolder)
{
    const fs::path target = fs::path(hostFolder) / "Plugins" / "Orvo" / "data";
    fs::create_directories(target);
    // With overwrite_existing, copying into a folder that already holds the data replaces the
    // files instead of failing.
    fs::copy(ORVO_BENCH_DATA_FOLDER, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Session::PrepareHost(sim::SimHost& host, const std::string& hostFolder)
{
    // The reset comes first, so every field set below starts from a clean fake system; StartupOnce
    // relies on this in its fresh process.
    fake::ResetSystem();
    fake::FakeSystem& system = fake::System();
    system.mainModuleBase = host.Base();
    system.mainModuleFileName = hostFolder + "/host.exe";
    fake::FakeWindow& window = fake::Window();
    window.handle = reinterpret_cast<void*>(kWindow);
    window.focusDevice = reinterpret_cast<void*>(kDevice);
    window.width = 1920;
    window.height = 1080;
    host.SetDevice(kDevice);
    // The fake device only counts what it is asked to draw: recording would allocate.
    fake::Graphics().recordDraws = false;
    fake::Input().recordPadPolls = false;
    Host() = HostPointers{};
    LiveSettings() = DefaultSettings();
}

Session& Session::Get()
{
    // The pointer is made with new rather than make_unique because the constructor is private.
    static std::unique_ptr<Session> session(new Session);
    return *session;
}

Session::Session() : hostFolder(ScratchFolder("session"))
{
    CopyPluginData(hostFolder);
    PrepareHost(host, hostFolder);
    stage.Prepare(kRunSeconds);
    stage.WriteFrame(time);
    plugin = CreatePlugin(&game);
    plugin->slots->getName(plugin);

    OrvoCore& core = Core();
    // Fixed scene seeds: the trackside cuts, and so the figures, are the same every run.
    core.camera.scenes.seedSource = SeedsCountingFrom(7);
    StartRun();
    Run(kSettleSeconds);
}

void Session::StartRun()
{
    code.StoreGameMode(13);
    code.StoreGameMode(10);
    code.StoreGameMode(8);
    time = kLoopStart;
}

void Session::HostStep()
{
    // Example: at 64.998 s one step gives about 65.0022, which is at least kLoopEnd, so 60 is
    // taken off and the clock goes on at about 5.0022, keeping the fraction.
    time += kFrameSeconds;
    if (time >= kLoopEnd) time -= kLoopEnd - kLoopStart;
    stage.WriteFrame(time);
    fake::AdvanceTime(kFrameSeconds * 1000.0);
    if (input == UserInput::Flying) {
        // A raw mouse packet per frame while the right button is held: the free camera turns.
        platform::RawInputPacket packet;
        packet.type = platform::kRawTypeMouse;
        packet.lastX = 3;
        packet.lastY = 1;
        Core().input.ApplyRawPacket(packet);
    }
}

void Session::Run(double seconds)
{
    // The division is truncated toward zero, so a part frame is dropped; one second gives about
    // 240 frames.
    const long frames = static_cast<long>(seconds / kFrameSeconds);
    for (long i = 0; i < frames; ++i) {
        HostStep();
        OrvoOnHostFrameEntry();
        OrvoFrameHookEntry();
    }
}

void Session::EnterMode(int position)
{
    OrvoCore& core = Core();
    // The path position needs a recorded take: the first entry records one loop, and later entries
    // reuse it.
    if (position == kPathPosition && core.camera.path.resampled.empty()) RecordPathTake();
    StartRun();
    // ToggleCameraSystem and ToggleAutomaticMode flip a state, so each call is guarded; calling
    // either one unconditionally would undo a state that was already right.
    if (!core.cameraSystemOn) core.ToggleCameraSystem(false);
    core.camera.currentPosition = position;
    core.SwitchToPosition(false, false);
    const bool automatic = position != kFreePosition;
    if (core.automaticMode != automatic) core.ToggleAutomaticMode();
    InputState& in = Core().input;
    if (position == kFreePosition) {
        // Flying from beside the car: right button held to look, the forward key held down.
        core.PlaceFreeCamera(0);
        input = UserInput::Flying;
        in.rightButton = 1;
        // The guard stops a repeated EnterMode(0) from sending a second key-down for a key that is
        // still held.
        if (!in.dispatcher.IsDown(vk::Char('E'))) in.dispatcher.KeyDown(vk::Char('E'));
    } else {
        input = UserInput::None;
        in.rightButton = 0;
        if (in.dispatcher.IsDown(vk::Char('E'))) in.dispatcher.KeyUp(vk::Char('E'));
    }
    if (position == kTransitionPosition) SetUpTransition();
    Run(kSettleSeconds);
}

void Session::SetUpTransition()
{
    // From a stored view beside the start of the loop to one beside its end, over the distance
    // the car drives in a loop, looking at the car: the camera travels all the time.
    CameraEngine& engine = Core().camera;
    // The static_cast is not checked, so position 7 must hold a TransitionMode.
    auto& mode = static_cast<TransitionMode&>(engine.ModeAt(kTransitionPosition));
    const sim::CarPose from = stage.PoseAt(kLoopStart), to = stage.PoseAt(kLoopEnd);
    mode.viewB = engine.view;
    // The two views sit on opposite sides of the car, 8 units along its first rotation row either
    // way and 3 units up.
    mode.viewB.position = from.position + from.rotation.rows[0] * 8.0f + Vec3{0.0f, 0.0f, 3.0f};
    mode.viewA = engine.view;
    mode.viewA.position = to.position - to.rotation.rows[0] * 8.0f + Vec3{0.0f, 0.0f, 3.0f};
    mode.mark = true;
    mode.hasViewB = true;
    CameraParams& p = engine.params;
    p.SetI(param::kTransitionByDistance, 1);
    p.SetF(param::kTransitionStartDistance, from.distance);
    p.SetF(param::kTransitionEndDistance, to.distance);
    p.SetI(param::kTransitionKeepGoing, 1);
    p.SetI(param::kTransitionLookAt, 1);
}

void Session::RecordPathTake()
{
    OrvoCore& core = Core();
    StartRun();
    if (!core.cameraSystemOn) core.ToggleCameraSystem(false);
    core.camera.currentPosition = kPathPosition;
    core.SwitchToPosition(false, false);
    if (core.automaticMode) core.ToggleAutomaticMode();
    InputState& in = Core().input;
    input = UserInput::Flying;
    in.rightButton = 1;
    in.dispatcher.KeyDown(vk::Char('E'));
    core.camera.ModeAt(kPathPosition).Action(0);
    // The take stops two frames before kLoopEnd, so HostStep never wraps the stage clock back
    // while the take is recording.
    Run(kLoopEnd - kLoopStart - 2 * kFrameSeconds);
    core.camera.ModeAt(kPathPosition).Action(0);
    // Only the key is released here: input stays Flying and the right button stays held until
    // EnterMode sets them for the mode asked for.
    in.dispatcher.KeyUp(vk::Char('E'));
}

void Session::ShowOverlay()
{
    OrvoCore& core = Core();
    core.overlay.ShowMenus(true);
    // The very long duration keeps the notification on screen through every timed frame.
    core.ShowNotification(kLongNotification, 1e9f);
    core.overlay.compass.SetVisible(true);
    // The pages object may be absent, and there may be no current mode, so each is checked before
    // use.
    if (OrvoPages* pages = core.overlay.pages.get()) {
        if (const CameraMode* mode = core.camera.Current()) pages->ShowCameraPage(mode->id);
        pages->SetVisible(true);
    }
}

void Session::HideOverlay()
{
    OrvoCore& core = Core();
    core.overlay.ShowMenus(false);
    core.overlay.notification.Hide();
    core.overlay.compass.SetVisible(false);
    if (core.overlay.pages) core.overlay.pages->SetVisible(false);
}

}  // namespace orvo::bench
