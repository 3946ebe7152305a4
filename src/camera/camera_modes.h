#pragma once
// The nine camera modes, in list order. Each class adds what differs from the base slots:
// its defaults, what entering does, its actions and its behaviour in automatic mode.
#include "camera/camera_mode.h"

namespace orvo {

// Position 0, id 0: flown by the free-camera controller; no behaviour, no parameters.
class FreeCameraMode : public CameraMode {
public:
    explicit FreeCameraMode(CameraEngine& engine);
    void Enter(CameraView& view) override;
    void OnActivated() override;
    void ResetParameters() override {}
    void Leave() override { wasEntered = false; }

private:
    bool keptViewRestored_ = false;
};

// Position 1, id 1: sits on the car's anchor.
class AttachedMode : public CameraMode {
public:
    explicit AttachedMode(CameraEngine& engine);
    void Enter(CameraView& view) override;
    void ResetParameters() override;
    void Leave() override { wasEntered = false; }
    [[nodiscard]] bool ShowsCompass() const override;
    void Behave(CameraView& pose, bool restart) override;
};

// Aims a pose the way the attached camera does (word 122).
void AimLikeAttached(CameraEngine& engine, CameraView& pose);

// Position 2, id 2: cuts between generated stands beside the track.
class TracksideMode : public CameraMode {
public:
    explicit TracksideMode(CameraEngine& engine);
    void Enter(CameraView& view) override;
    void ResetParameters() override;
    void UpdateAutomatic() override;
    // 0: next helicopter cue; 1: new scenes.
    void Action(int argument) override;
    void Behave(CameraView& pose, bool restart) override;
};

// Position 3, id 3: circles a centre once per period of stage time.
class OrbitMode : public CameraMode {
public:
    explicit OrbitMode(CameraEngine& engine);
    void Enter(CameraView& view) override;
    void OnActivated() override;
    void ResetParameters() override;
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

// Position 4, id 4: follows the car's recorded line behind or ahead of it.
class ChaseMode : public CameraMode {
public:
    explicit ChaseMode(CameraEngine& engine);
    void Enter(CameraView& view) override;
    void ResetParameters() override;
    // 0: behind or ahead.
    void Action(int argument) override;
    void Behave(CameraView& pose, bool restart) override;

    static constexpr float kMinimumDistance = 3.75f;

private:
    float blend_ = 0.0f;
};

// Position 5, id 6: a pose stored relative to the car, carried along with it.
class CarRelativeMode : public CameraMode {
public:
    explicit CarRelativeMode(CameraEngine& engine);
    void Enter(CameraView& view) override;
    void ResetParameters() override;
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

// Position 6, id 7: rides in the car and looks at where the car will be.
class LookAheadMode : public CameraMode {
public:
    explicit LookAheadMode(CameraEngine& engine);
    void Enter(CameraView& view) override;
    void ResetParameters() override;
    void Behave(CameraView& pose, bool restart) override;

    [[nodiscard]] float LineBlend() const { return lineBlend_; }
    [[nodiscard]] float FixedPointBlend() const { return fixedBlend_; }

private:
    float lineBlend_ = 0.0f;
    float fixedBlend_ = 0.0f;
    Vec3 lastLine_;  // the last usable look point, faded out while the line is unusable
};

// Position 7, id 5: moves from stored view B to stored view A.
class TransitionMode : public CameraMode {
public:
    explicit TransitionMode(CameraEngine& engine);
    void Enter(CameraView& view) override;
    void OnActivated() override;
    void ResetParameters() override;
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

// Position 8, id 8: records the flown camera and plays it back with the replay.
class PathMode : public CameraMode {
public:
    explicit PathMode(CameraEngine& engine);
    void Enter(CameraView& view) override;
    void OnActivated() override;
    void ResetParameters() override;
    void StoreParameters() override;
    // 0: resample and end the take while recording, otherwise start one.
    void Action(int argument) override;
    [[nodiscard]] bool ShowsCompass() const override;
    void Behave(CameraView& pose, bool restart) override;
};

}  // namespace orvo
