#pragma once
// The camera modes' behaviour classes; their ids, names, kinds, defaults and list order are
// rows of the camera-mode table. Each class adds what differs from the base slots: what
// entering does, its actions and its behaviour in automatic mode.
#include "camera/camera_mode.h"

namespace orvo {

// Flown by the free-camera controller; no behaviour, no parameters.
class FreeCameraMode : public CameraMode {
public:
    using CameraMode::CameraMode;
    void Enter(CameraView& view) override;
    void OnActivated() override;
    // Flown by the controller: it keeps no parameter block of its own.
    void ResetParameters() override {}
    void Leave() override { wasEntered = false; }

private:
    bool keptViewRestored_ = false;
};

// Sits on the car's anchor.
class AttachedMode : public CameraMode {
public:
    using CameraMode::CameraMode;
    void Enter(CameraView& view) override;
    void Leave() override { wasEntered = false; }
    [[nodiscard]] bool ShowsCompass() const override;
    void Behave(CameraView& pose, bool restart) override;
};

// Aims a pose the way the attached camera does (word 122).
void AimLikeAttached(CameraEngine& engine, CameraView& pose);

// Cuts between generated stands beside the track.
class TracksideMode : public CameraMode {
public:
    using CameraMode::CameraMode;
    void Enter(CameraView& view) override;
    void UpdateAutomatic() override;
    // 0: next helicopter cue; 1: new scenes.
    void Action(int argument) override;
    void Behave(CameraView& pose, bool restart) override;
};

// Circles a centre once per period of stage time.
class OrbitMode : public CameraMode {
public:
    using CameraMode::CameraMode;
    void Enter(CameraView& view) override;
    void OnActivated() override;
    void UpdateAutomatic() override;
    void Leave() override { wasEntered = false; }
    // 0 with a fixed centre: the view's position becomes the centre.
    void Action(int argument) override;
    void Behave(CameraView& pose, bool restart) override;

    // The sweep's current angle (radians) for read-outs and tests.
    [[nodiscard]] float SweepAngle() const { return angle_; }

private:
    float startTime_ = 0.0f;
    float startAngle_ = 0.0f;
    float period_ = -1.0f;
    float angle_ = 0.0f;
    bool positionFollowing_ = false;
    bool angleFollowing_ = false;
};

// Follows the car's recorded line behind or ahead of it.
class ChaseMode : public CameraMode {
public:
    using CameraMode::CameraMode;
    void Enter(CameraView& view) override;
    // 0: behind or ahead.
    void Action(int argument) override;
    void Behave(CameraView& pose, bool restart) override;

    static constexpr float kMinimumDistance = 3.75f;

private:
    float blend_ = 0.0f;
};

// A pose stored relative to the car, carried along with it.
class CarRelativeMode : public CameraMode {
public:
    using CameraMode::CameraMode;
    void Enter(CameraView& view) override;
    // 0: keep the current view relative to the car; 1: put the view back there now.
    void Action(int argument) override;
    void Behave(CameraView& pose, bool restart) override;

private:
    void StorePose(const CameraView& view);
    void Compose(CameraView& view) const;
    Vec3 localPosition_;
    Rotation localRotation_;
    Vec3 pinnedAngles_;  // the view's own angles when it was pinned
    bool hasPose_ = false;
};

// Rides in the car and looks at where the car will be.
class LookAheadMode : public CameraMode {
public:
    using CameraMode::CameraMode;
    void Enter(CameraView& view) override;
    void Behave(CameraView& pose, bool restart) override;

    [[nodiscard]] float LineBlend() const { return lineBlend_; }
    [[nodiscard]] float FixedPointBlend() const { return fixedBlend_; }

private:
    float lineBlend_ = 0.0f;
    float fixedBlend_ = 0.0f;
    Vec3 lastLine_;  // the last usable look point, faded out while the line is unusable
};

// Moves from stored view B to stored view A.
class TransitionMode : public CameraMode {
public:
    using CameraMode::CameraMode;
    void Enter(CameraView& view) override;
    void OnActivated() override;
    void UpdateAutomatic() override;
    void Leave() override;
    // n = 0 stores view A, 1 view B.
    void Action(int argument) override;
    // n = 0 recalls view A, 1 view B.
    void SecondaryAction(int argument) override;
    void Behave(CameraView& pose, bool restart) override;

    CameraView viewA;
    CameraView viewB;
    bool hasViewB = false;  // `mark` says view A is stored

private:
    float startTime_ = 0.0f;
    bool finished_ = false;
};

// Records the flown camera and plays it back with the replay.
class PathMode : public CameraMode {
public:
    using CameraMode::CameraMode;
    void Enter(CameraView& view) override;
    void OnActivated() override;
    void StoreParameters() override;
    // 0: resample and end the take while recording, otherwise start one.
    void Action(int argument) override;
    [[nodiscard]] bool ShowsCompass() const override;
    void Behave(CameraView& pose, bool restart) override;
};

// Flies through the user's keys in step with the replay, or at wall time for a preview.
class ShotMode : public CameraMode {
public:
    using CameraMode::CameraMode;
    void Enter(CameraView& view) override;
    void Leave() override;
    [[nodiscard]] bool PlaysEveryFrame() const override { return true; }
    void Behave(CameraView& pose, bool restart) override;
};

}  // namespace orvo
