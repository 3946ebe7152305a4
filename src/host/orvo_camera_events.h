#pragma once
// The camera engine's requests, answered by OrvoCore's overlay, sound and input parts.
#include "camera/camera_engine_events.h"

namespace orvo {

class OrvoCore;

// Marks the plug-in's own host camera selections, so the host's report of one is not taken for
// the player's choice.
inline constexpr int32_t kPluginCallTag = 220;

class OrvoCameraEvents final : public CameraEngineEvents {
public:
    explicit OrvoCameraEvents(OrvoCore& core) : core_(core) {}

    void SelectHostCamera(int32_t cameraId) override;
    void ShowNotification(std::string_view text, float seconds) override;
    [[nodiscard]] bool OverlayMenuOpen() override;
    void ShowCameraMenu(int32_t cameraId) override;
    void RestartReadout(float start, float duration) override;
    void ClearTransientOverlay() override;
    void ClearCompassAndTimers() override;
    bool StartTutorialInstead() override;
    void StopSoundCue() override;
    void AdvanceSoundCue() override;
    void SetCompassVisible(bool visible) override;
    bool DemonstrationRunning() override;
    void ShowCameraElements() override;
    void ToggleCompanionElement() override;
    void SyncInputButtons() override;
    std::string HandBackKeyText() override;
    void ShotsChanged() override;

private:
    OrvoCore& core_;
};

}  // namespace orvo
