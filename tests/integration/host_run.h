#pragma once
// The real Orvo.dll in the replacement host, driven frame by frame as the game drives it and
// played as a player plays: key messages to the game's window, mouse input through the system's
// input queue (raw input), the host folder's stand-in gamepad, and the host's own page calls.
// What the plug-in did is read from outside it: the host camera in host memory, the camera
// selections the host saw, the picture, the files.
//
// Frames advance stage time by 1/30 s whatever they cost; the car drives in game modes 1 and 8.
// Only frames that are looked at are saved; the game picture behind the overlay is plain.
#include <cstdint>
#include <string>

#include "picture.h"
#include "player_input.h"
#include "session.h"
#include "stage_model.h"
#include "support/geometry.h"

namespace orvo::test {

// The host camera as host memory holds it after a frame.
struct HostCameraPose {
    int32_t id = 0;  // the host's camera id; 1 while the plug-in drives it
    Vec3 position;
    Rotation rotation;  // rows right, forward, up
    float fieldOfView = 0.0f;
};

class HostRun {
public:
    static constexpr int32_t kWidth = 1280, kHeight = 720;
    static constexpr double kFrameSeconds = 1.0 / 30.0;

    // Plants a device into the session's host, then starts the plug-in: call before anything
    // else starts it. The stage and its replay track cover `runSeconds` of driving.
    explicit HostRun(double runSeconds = 600.0);
    // Empty when the run can be played; otherwise what is missing.
    [[nodiscard]] std::string Problem() const;
    // Whether the scripted gamepad is the XInput the process loaded.
    [[nodiscard]] bool PadAvailable() const { return input_.PadAvailable(); }

    // Stores a game mode through the game's own code; 13 starts stage time again.
    void StoreGameMode(int32_t mode);
    [[nodiscard]] int32_t GameMode() const { return gameMode_; }
    // The game's replay jumps to that stage time.
    void JumpTo(double stageSeconds) { stageTime_ = stageSeconds; }
    void Frames(int count = 1);
    [[nodiscard]] static int FramesOf(double seconds);

    // Keys as a run script names them ("F9", "Ctrl+2", "Shift+Tab"), released before the next
    // frame; held keys stay down for that many frames.
    void Press(const std::string& keys, int times = 1);
    void Hold(const std::string& keys, int frames);
    void KeysDown(const std::string& keys);
    void KeysUp(const std::string& keys);
    // Mouse wheel notches (negative: toward the player), one frame.
    void Wheel(int32_t notches);
    // Gamepad: a state held for that many frames, then the pad at rest for one frame.
    void Pad(const sim::PadInput& pad, int frames);
    // A pad button pressed for a frame and let go (buttons as XInput's bits); with `held`
    // kept down around it, let go last.
    void PadPress(uint16_t buttons, uint16_t held = 0);

    // The game's menu showing the plug-in's page: the page is drawn in every frame.
    void ShowPage(bool shown) { pageShown_ = shown; }
    // One navigation event of the host's menu on that page; the plug-in's answer.
    int32_t PageInput(bool up, bool down, bool left, bool right, bool select);
    // Whether the page drew that text through the host's game object in the last frame.
    [[nodiscard]] bool PageShowsText(const std::string& text) const;

    // Observing.
    [[nodiscard]] HostCameraPose Camera() const;
    // The car as the last frame wrote it.
    [[nodiscard]] sim::CarPose Car() const { return stage_.PoseAt(carTime_); }
    [[nodiscard]] const sim::HostCodeRecord& Record() const { return session_.code.Record(); }
    [[nodiscard]] double StageTime() const { return stageTime_; }
    [[nodiscard]] const sim::StageRoad& Road() const { return stage_.Road(); }
    // One more frame, read back.
    [[nodiscard]] Picture Look();
    // That frame saved as <name>.png beside the host, for a person to look at.
    void SavePicture(const std::string& name) const;

    Session& session() { return session_; }

private:
    void Frame();

    Session& session_;
    sim::D3DWindow& window_;
    sim::StageModel stage_;
    sim::PlayerInput input_;
    int32_t gameMode_ = 0;
    double stageTime_ = 0.0;
    double carTime_ = 0.0;
    bool pageShown_ = false;
};

}  // namespace orvo::test
