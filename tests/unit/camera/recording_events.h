/*
 * A test double for the camera engine's events that records each request in public fields instead
 * of acting on it. A test reads back the host cameras selected, the notices and menus shown, how
 * often the sound cue was stopped and the companion element toggled, and the last compass state.
 * The two queries return flags the test sets beforehand.
 */
#pragma once
// Camera engine events that remember what the engine asked for.
#include <string>
#include <vector>

#include "camera/camera_engine_events.h"

namespace orvo::test {

struct RecordingEvents : CameraEngineEvents {
    struct Notice {
        std::string text;
        float seconds;
    };
    void SelectHostCamera(int32_t id) override { hostCameras.push_back(id); }
    void ShowNotification(std::string_view text, float seconds) override { notices.push_back({std::string(text), seconds}); }
    void ShowCameraMenu(int32_t id) override { menus.push_back(id); }
    void StopSoundCue() override { ++soundStops; }
    void SetCompassVisible(bool visible) override { compass = visible; }
    void ToggleCompanionElement() override { ++companionToggles; }
    // Returns tutorialStarts as set by the test, so a test decides which answer the engine sees.
    bool StartTutorialInstead() override { return tutorialStarts; }
    bool DemonstrationRunning() override { return demonstration; }
    std::string HandBackKeyText() override { return "F7"; }

    std::vector<Notice> notices;
    std::vector<int32_t> menus;
    std::vector<int32_t> hostCameras;  // the host cameras selected
    int soundStops = 0;
    int companionToggles = 0;
    bool compass = false;
    bool tutorialStarts = false;
    bool demonstration = false;
};

}  // namespace orvo::test
