#pragma once
// A camera mode: its own copy of the parameter block, the view it remembers, and the slots the
// engine calls on switches, each frame and on user actions.
#include <cstdint>
#include <string>

#include "camera/camera_params.h"
#include "camera/camera_view.h"

namespace orvo {

class CameraEngine;

enum class CameraKind : int32_t {
    Flyable = 0,    // runs its behaviour in automatic mode, otherwise the user flies it
    Automatic = 1,  // behaviour only
    Free = 2,       // the free camera
};

class CameraMode {
public:
    CameraMode(CameraEngine& engine, int32_t id, std::string name, CameraKind kind);
    virtual ~CameraMode() = default;
    CameraMode(const CameraMode&) = delete;
    CameraMode& operator=(const CameraMode&) = delete;

    virtual void Enter(CameraView& view) = 0;
    virtual void OnActivated() {}
    virtual void ResetParameters() = 0;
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
    // The defaults every behaviour mode starts from.
    static void CommonDefaults(CameraParams& p);
    // Makes `defaults` this mode's parameters (and the live ones while they are this mode's).
    void InstallDefaults(const CameraParams& defaults);
    // Places the free camera beside the car when the view sits on top of it.
    void ProximityPlacement();

    CameraEngine& engine_;
};

}  // namespace orvo
