#pragma once
// A camera mode: its own copy of the parameter block, the view it remembers, and the slots the
// engine calls on switches, each frame and on user actions.
#include <cstdint>
#include <string>
#include <vector>

#include "camera/camera_mode_table.h"
#include "camera/camera_params.h"
#include "camera/camera_view.h"

namespace orvo {

class CameraEngine;

class CameraMode {
public:
    // Takes its id, name, kind and defaults from its row of the camera-mode table.
    CameraMode(CameraEngine& engine, const CameraModeRow& row);
    virtual ~CameraMode() = default;
    CameraMode(const CameraMode&) = delete;
    CameraMode& operator=(const CameraMode&) = delete;

    virtual void Enter(CameraView& view) = 0;
    virtual void OnActivated() {}
    // The block every behaviour mode starts from with the row's defaults on top.
    virtual void ResetParameters();
    virtual void UpdateAutomatic() {}
    virtual void OnEvent(int) {}
    virtual void OnTick() {}
    // Hands the live block back to this mode's copy (when the mode owns it).
    virtual void StoreParameters();
    virtual void LoadParameters();
    virtual void Leave() {}
    virtual void Action(int) {}
    virtual void SecondaryAction(int) {}
    [[nodiscard]] virtual bool ShowsCompass() const { return false; }
    // A behaviour that is a function of a clock of its own runs on frames the stage stands still.
    [[nodiscard]] virtual bool PlaysEveryFrame() const { return false; }

    // The behaviour in automatic mode: moves `pose` (position, rotation, angles, field of
    // view). `restart` is set on the first call after a reset or after automatic mode began.
    virtual void Behave(CameraView& pose, bool restart) {}

    int32_t id;
    std::string name;
    CameraParams* liveParams;
    CameraParams storedParams;
    CameraView storedView;
    bool wasEntered = false;
    bool mark = false;
    bool paramsStored = true;
    CameraKind kind;

protected:
    // Places the free camera beside the car when the view sits on top of it.
    void ProximityPlacement();

    CameraEngine& engine_;

private:
    std::vector<DefaultWord> defaults_;
};

}  // namespace orvo
