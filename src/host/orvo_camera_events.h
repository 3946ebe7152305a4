#pragma once
// The camera engine's requests, answered by OrvoCore's overlay, sound and input parts.
#include "camera/camera_engine_events.h"

namespace orvo {

class OrvoCore;

class OrvoCameraEvents final : public CameraEngineEvents {
public:
    explicit OrvoCameraEvents(OrvoCore& core) : core_(core) {}

    void ShowNotification(std::string_view text, float seconds) override;
    [[nodiscard]] bool OverlayMenuOpen() override;
    void ClearTransientOverlay() override;
    void StopSoundCue() override;
    void AdvanceSoundCue() override;
    void SetCompassVisible(bool visible) override;
    void ClearCompassAndTimers() override;
    bool DemonstrationRunning() override;
    std::string FreeCameraKeyText() override;

private:
    OrvoCore& core_;
};

}  // namespace orvo
