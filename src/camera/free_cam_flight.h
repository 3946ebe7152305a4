#pragma once
// What the mouse and keyboard controllers share: flight update, mouse look (right button) and
// pan (left button), wheel roll, wheel zoom of the field of view and of the zoom value, and
// the keyboard speeds. They differ in travel and in when the plain wheel zooms.
#include "camera/free_cam_controller.h"
#include "camera/inertia_latch.h"

namespace orvo {

class FlightController : public FreeCamController {
public:
    explicit FlightController(const FreeCamLinks& links) { Link(links); }

    void Update(CameraView& view, float dt) override;
    void Pan(LocalMove& local, float dt) override;
    void UpdateSpeeds(float dt) override;
    void Look(CameraView& view, float dt) override;
    void Roll(CameraView& view) override;
    void UpdateFieldOfView(CameraView& view, float dt) override;
    void UpdateZoom(CameraView& view) override;
    void Reset() override;
    void Stop() override;

protected:
    // Whether the wheel drives the field of view this frame.
    [[nodiscard]] virtual bool WheelZoomsFieldOfView() const;
    // One frame of the field-of-view zoom toward a target that the wheel pushes.
    void ZoomStep(CameraView& view, float delta, float dt, bool restart);

private:
    void InertiaSpeeds(float dt);
    void WheelTopSpeed();

    DirectionLatch forwardLatch_, lateralLatch_, verticalLatch_;
};

class MouseFlightController final : public FlightController {
public:
    using FlightController::FlightController;
    // Wheel travel: one-off steps, or a coasting speed with inertia.
    void Translate(float dt, LocalMove& local) override;

private:
    DirectionLatch wheelLatch_;
};

class KeyboardFlightController final : public FlightController {
public:
    using FlightController::FlightController;
    // Keyboard travel at the speeds of UpdateSpeeds.
    void Translate(float dt, LocalMove& local) override;

protected:
    [[nodiscard]] bool WheelZoomsFieldOfView() const override;
};

}  // namespace orvo
