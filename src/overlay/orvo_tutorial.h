#pragma once
// The guided tour: ten pages shown in game mode 8 the first time a camera or menu hotkey is
// pressed, with a practice menu, state badges, the live read-out and the compass brought up on
// the steps that talk about them. Finishing it stores a flag so that it does not start again.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "overlay/menu_system.h"
#include "overlay/page_set.h"
#include "overlay/state_indicator.h"

namespace orvo {

class HotkeyList;

struct TutorialLinks {
    const HotkeyList* hotkeys = nullptr;
    std::string overlayTexture;
    int32_t menuOpacity = 105;
    uint8_t* tutorialDone = nullptr;
    std::function<int32_t()> gameMode;
    std::function<bool()> cameraSystemOn;
    std::function<void()> toggleCameraSystem;
    // 1 while the tour runs (its own keys), 0 otherwise.
    std::function<void(int32_t)> setHotkeyContext;
    std::function<void()> hideOverlayMenus;
    std::function<void()> showOverlayMenus;
    std::function<void()> saveSettings;
    // What the camera hotkey does in game mode 8 once the tour no longer starts.
    std::function<void()> startCameras;
    // The timed framing read-out: start time and duration in interface seconds.
    std::function<void(float, float)> setFramingTimer;
    std::function<float()> now;
    // The car compass's two display flags, and placing it.
    std::function<void(bool)> showCompass;
};

// Where the tour stands, kept while its pages and menus are made again for a new screen.
struct TutorialState {
    bool active = false;
    int32_t step = 0;
    int32_t previous = 0;
    bool pagesVisible = false;
    bool messageShown = false;
    bool indicatorsVisible = false;
    MenuSystemState practice;
};

class OrvoTutorial {
public:
    static constexpr int32_t kSteps = 10;
    static constexpr int32_t kPracticeStep = 4;
    static constexpr int32_t kIndicatorStep = 5;
    static constexpr int32_t kReadoutStep = 6;
    static constexpr int32_t kCompassStep = 7;

    // Start-up, after the overlay: the ten pages, then the practice menus and badges.
    void CreatePages(TutorialLinks links);
    void CreateTutorialMenu();

    // Starts the tour when the game is in mode 8 and it never ran; true when it started.
    bool Start();
    void SetActive(bool flag);
    void NextStep();
    // The tour's page, practice menus, message and badges.
    void Draw();

    [[nodiscard]] TutorialState CaptureState() const;
    // After CreatePages and CreateTutorialMenu made everything again.
    void RestoreState(const TutorialState& state);

    [[nodiscard]] bool Active() const { return active; }
    [[nodiscard]] const TutorialLinks& Links() const { return links_; }
    [[nodiscard]] static std::string PageName(int32_t step);

    bool active = false;
    int32_t step = 0;
    int32_t previous = 0;
    PageSet pages;
    MenuSystem practice;
    std::array<std::unique_ptr<StateIndicator>, 3> indicators;
    TextObject* message = nullptr;
    bool messageShown = false;

    // What the practice items edit.
    int32_t practiceChoice = 0;
    float practiceValue = 5.0f;
    uint8_t practiceToggle = 0;
    std::array<int32_t, 3> indicatorStates{0, 1, 2};

private:
    void ShowStepPage();
    void SetIndicatorsVisible(bool flag);

    TutorialLinks links_;
    std::string practiceName_;
    std::string secondName_;
};

}  // namespace orvo
