#pragma once
// What the camera engine asks of the rest of the plug-in (host, overlay, sound cues, input,
// tutorial). Every call does nothing by default; OrvoCore supplies the real reactions.
#include <cstdint>
#include <string>
#include <string_view>

namespace orvo {

class CameraEngineEvents {
public:
    virtual ~CameraEngineEvents() = default;

    // The host shows camera `cameraId`, selected as the plug-in's own choice.
    virtual void SelectHostCamera(int32_t cameraId) {}
    virtual void ShowNotification(std::string_view text, float seconds) {}
    // An open overlay menu keeps the switch announcement off the screen.
    [[nodiscard]] virtual bool OverlayMenuOpen() { return false; }
    // The overlay's menu for the camera id, when it keeps one.
    virtual void ShowCameraMenu(int32_t cameraId) {}
    virtual void StopSoundCue() {}
    virtual void AdvanceSoundCue() {}
    virtual void SetCompassVisible(bool visible) {}
    // The two-value read-out of the second menu system, shown for `duration` from `start`.
    virtual void RestartReadout(float start, float duration) {}
    virtual void ShowCameraElements() {}
    // Notification and timed read-out (the overlay's transient elements).
    virtual void ClearTransientOverlay() {}
    virtual void ClearCompassAndTimers() {}
    // The companion renderer's overlay element, toggled instead of the camera system.
    virtual void ToggleCompanionElement() {}
    // True when the tutorial starts instead of the first camera step.
    virtual bool StartTutorialInstead() { return false; }
    virtual bool DemonstrationRunning() { return false; }
    virtual void SyncInputButtons() {}
    // A shot was edited: the camera data file is due to be written.
    virtual void ShotsChanged() {}
    // What gives the view back to the game's camera, in the player's terms: the pad button for
    // a gamepad player, else the game's camera key.
    virtual std::string HandBackKeyText() { return {}; }
};

}  // namespace orvo
