#pragma once
// The camera demonstration behind the plug-in's page in the host menu: F9 hides the page's
// rows and shows five fixed views in turn (Tab steps them); F9 again brings the rows back.
#include <cstdint>
#include <functional>

#include "camera/camera_view.h"

namespace orvo {

inline constexpr int32_t kDemonstrationSceneCount = 5;

// Writes the scene's position, rotation and field of view into the view; nothing else changes.
void ApplyDemonstrationScene(int32_t scene, CameraView& view);

// What the demonstration reaches outside the input layer; OrvoCore connects these.
struct DemonstrationHooks {
    std::function<bool()> pageShown;             // the front-end page has been drawn
    std::function<void(bool)> setRowsVisible;    // the page's rows shown or hidden
    std::function<void(bool)> setActive;         // OrvoCore::SetActive
    std::function<void()> showFreeCamera;        // the camera system on, showing the free camera
    std::function<void()> selectHostCamera;      // host camera select with camera 7, tag 220
    std::function<CameraView*()> liveView;       // the live CameraView
};

class Demonstration {
public:
    // F9 on the page, only once the page has been shown: starts or stops it.
    void Switch();
    // Tab on the page: only while running; wraps after the last scene.
    void NextScene();
    // Ends it as F9 does: rows back, the plug-in off, the host's camera 7 selected once. Also
    // when the page closes.
    void Stop();

    bool running = false;
    int32_t sceneIndex = 0;
    DemonstrationHooks hooks;

private:
    void Start();
    void ApplyCurrentScene();
};

}  // namespace orvo
