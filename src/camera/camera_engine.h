#pragma once
// CameraEngine: the camera list, the live view and parameter block, and the per-frame pipeline
// that turns the active mode into the host camera's transform, field of view and zoom. It also
// switches the camera system on and off, steps through the modes and keeps the trackside
// scenes and the recorded path.
//
// A frame is a function of what it is handed: the host's frame snapshot, the input and the
// time since the last frame (and the run's replay track, read through the contract). It writes
// nothing into the host; the host layer writes the view it returns and carries out its
// requests (CameraEngineEvents).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "camera/camera_engine_events.h"
#include "camera/camera_mode.h"
#include "camera/camera_path.h"
#include "camera/camera_shake.h"
#include "camera/car_record.h"
#include "camera/field_of_view.h"
#include "camera/follower.h"
#include "camera/frame_clock.h"
#include "camera/free_cam_controller.h"
#include "camera/free_cam_shared.h"
#include "camera/host_view.h"
#include "camera/shot_book.h"
#include "camera/trackside_scenes.h"
#include "host_contract/host_frame.h"

namespace orvo {

class InputState;
struct Settings;

inline constexpr int32_t kHostCameraOverridden = 1;  // the host camera the plug-in drives
inline constexpr int32_t kHostCameraTrackside = 7;

// Per-stage links and the flags that live for one frame or one stage.
struct CameraRuntime {
    StageLinks stage;
    int32_t resetFlag = 0;  // one frame: a mode was entered or the framing must restart
    int32_t stageIdentity = 0;
    int32_t newStage = 0;
    int32_t userFlown = 0;
};

// What the frame state read-out shows.
namespace frame_state {
inline constexpr int32_t kAutomatic = 0;
inline constexpr int32_t kUserFlown = 1;
inline constexpr int32_t kRecording = 2;
inline constexpr int32_t kFreeCamera = 3;
}  // namespace frame_state

// What one camera frame hands back for the host layer to carry out.
struct CameraFrameOutput {
    bool viewWritten = false;  // the host camera takes `view` this frame
    HostCamera view;  // what the host draws with, not the whole view: copied every frame
    float readoutSeconds = 0.0f;  // above 0: the framing read-out restarts, shown this long
};

class CameraEngine {
public:
    // Reads and writes `settings` (the user's choices) for as long as it lives.
    explicit CameraEngine(Settings& settings);
    ~CameraEngine();
    CameraEngine(const CameraEngine&) = delete;
    CameraEngine& operator=(const CameraEngine&) = delete;

    // Start-up: the attached camera becomes current.
    void Start();

    // Switching.
    void SelectCamera(int32_t id, CameraView& target);
    void SwitchToPosition(bool force, bool announce);
    void PlaceFreeCamera(int placement);
    void ToggleCameraSystem(bool fromHost);
    void ActivateCameraSystem();
    void StepCamera(int delta);
    void ResetToTrackside();
    void ToggleFreeCamera();
    void ToggleAutomaticMode();
    // Hands the view back to the game's camera, as the game's own camera key does.
    void GiveViewBack();

    // Trackside scenes.
    void RebuildScenes();

    // Recorded path: a take starts and ends on the user's word (each says so), or ends
    // silently when the camera is left.
    void StartRecording();
    void EndRecording();
    void ClearPath();

    // Shots: keys placed from the live view at the replay's moment, played by the shot camera.
    // Each command says what it did on the screen.
    void EditShot(ShotCommand command);
    // Where the car stands now, for shots that ride with it.
    [[nodiscard]] CarFrame CarFrameNow() const { return {hostView.carPosition, hostView.carRotation}; }

    // Per frame: the engine's share of the frame hook (scenes once per run, then the pipeline
    // while the camera system is on). `dt` is the real time since the last frame, in seconds.
    [[nodiscard]] CameraFrameOutput OnFrameHook(const HostFrame& host, InputState& input, double dt);
    // The frame that builds the scenes needs the host's reference distance in its snapshot.
    [[nodiscard]] bool WantsReferenceDistance() const { return !scenesBuiltThisRun_; }

    // Host lifecycle.
    void RefreshHostLinks();
    void TakeStageLinks();
    void ClearRunAccumulators();
    // Host reset (game mode 5): back to position 0, every mode left.
    void ResetToFirstCamera();
    // The plug-in stops driving: parameters stored, path closed, read-outs cleared.
    void Release();

    // What the flag hook reports: the active mode's host option word.
    [[nodiscard]] int32_t HostOptionWordFlag() const { return hostOptionWord; }

    // The camera list, built from the camera-mode table: ids, names and modes by position.
    [[nodiscard]] int CameraCount() const { return static_cast<int>(modes_.size()); }
    [[nodiscard]] std::vector<int32_t> CameraIds() const;
    [[nodiscard]] std::vector<std::string> CameraNames() const;
    [[nodiscard]] CameraMode* Current() const { return current_; }
    [[nodiscard]] CameraMode& ModeAt(int position) const { return *modes_[static_cast<size_t>(position)]; }
    [[nodiscard]] int PositionOfId(int32_t id) const;

    void SetController(std::unique_ptr<FreeCamController> next) { controller = std::move(next); }
    void SetEvents(CameraEngineEvents* next);
    void SetCarRecord(const CarRecord& record);

    // What the modes read during a frame: the snapshot it was handed.
    [[nodiscard]] const HostFrame& Frame() const { return frame_; }
    // The car's recorded line at a host sample count; false without a replay track.
    bool CarLineAt(double sample, Vec3& out) const;
    // The stage's clocks and distance as the host holds them now (read-outs, work between frames).
    [[nodiscard]] StageValues StageNow() const { return ReadStageValues(hostView.links, runtime.stage); }
    [[nodiscard]] float DistanceDriven() const { return StageNow().distanceDriven; }
    // Re-reads the car now (for work outside the frame pipeline).
    void RefreshCar();
    // Placement without the user-facing conditions (used by the modes' proximity placement).
    void PlaceNow(int placement);
    void Notify(std::string_view text, float seconds) { events->ShowNotification(text, seconds); }
    // The behaviour's pose before offsets and shake, which the modes move.
    [[nodiscard]] CameraView& Pose() { return pose_; }
    // This frame's path playback, or null.
    [[nodiscard]] const CameraView* PathPlayback() const { return pathSampled_ ? &pathSample_ : nullptr; }
    void ResetController();

    // State shared with the lifecycle and the overlay.
    bool cameraSystemOn = false;
    bool automaticMode = false;
    bool companionActive = false;
    int32_t currentPosition = -1;
    int32_t steerable = 0;
    int32_t frameState = frame_state::kUserFlown;
    int32_t lastHostCameraId = -1;
    HostAddress replayObject = 0;
    int32_t hostOptionWord = 0;  // what the flag hook reports

    CameraView view;
    CameraParams params;
    FrameClock clock;
    CameraRuntime runtime;
    HostView hostView;
    CarRecord carRecord;
    SceneState scenes;
    float referenceDistance = 0.0f;  // host value kept by the frame hook
    CameraPath path;
    ShotBook shots;
    CameraShake shake;
    FieldOfViewControl fieldOfView;
    std::array<FollowerChannel, param::kFollowerChannelCount> followers;
    Settings* settings;
    CameraEngineEvents* events;
    std::unique_ptr<FreeCamController> controller;
    // What the free-camera controllers carry from one to the next; link them to it.
    FreeCamShared freeCamShared;

private:
    void UpdateCamera(InputState& input, CameraFrameOutput& out);
    void TakeCar(const CarPose& car);
    void TurnOn();
    void ApplyBehaviour();
    void ApplyOffsets();
    void UpdatePath();
    void UpdateShot(float realDt);
    void AnnounceShotEdit(ShotEditResult result);
    void JumpToShotKey(int delta);
    void PlayShot(bool preview);
    void ShowPlayback(bool playing, bool ended);
    void NotifyTakeEnded(bool full);
    void UpdateCarProjection();
    void UpdateZoom();
    void UpdateFrameState();
    void Aim(CameraView& target, Vec3 point);

    // The reactions nobody asked for: the engine runs alone in tests and before start-up.
    CameraEngineEvents quietEvents_;
    std::vector<std::unique_ptr<CameraMode>> modes_;
    CameraMode* current_ = nullptr;
    // The behaviour's own pose; offsets and shake go on top of it into the view each frame.
    CameraView pose_;
    bool poseLive_ = false;
    bool behaviourRestart_ = true;
    CameraView pathSample_;
    bool pathSampled_ = false;
    bool playbackShown_ = false;  // the playback notice is on the screen
    bool automaticAfterPreview_ = false;
    std::string playbackNotice_;  // kept: the frame raises the notice, and must not allocate
    HostFrame frame_;
    double pendingSeconds_ = 0.0;  // real time since the controller last ran
    bool firstFrame_ = true;
    bool scenesBuiltThisRun_ = false;
};

}  // namespace orvo
