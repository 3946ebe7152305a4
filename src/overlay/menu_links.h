#pragma once
// What the menu tree edits and what its actions reach outside the overlay: the live camera
// parameters, the live settings, the camera list and the operations of the camera engine,
// sound cues, settings file and tutorial. OrvoCore fills one at start-up; an empty operation
// makes its item do nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "camera/camera_params.h"

namespace orvo {

class CameraEngine;
class HotkeyList;
struct Settings;
struct ShotMenuValues;

struct MenuLinks {
    CameraParams* params = nullptr;
    Settings* settings = nullptr;
    // The bindings whose keys the menus' companion panel names.
    const HotkeyList* hotkeys = nullptr;

    // The camera list in switching order, and the position the selector shows and writes.
    std::vector<int32_t> cameraIds;
    std::vector<std::string> cameraNames;
    int32_t* cameraPosition = nullptr;
    // The selector moved: the camera at the position it wrote becomes active.
    std::function<void()> activateSelectedCamera;

    // Settings menu.
    std::function<void()> saveSettings;
    std::function<void()> restoreFactorySettings;
    std::function<void()> restartTutorial;

    // Free camera.
    std::function<void()> controlSchemeChanged;
    std::function<void()> inertiaChanged;
    std::function<void(int32_t)> placeFreeCamera;
    std::function<void(uint32_t)> savePreset;
    std::function<void(uint32_t)> applyPreset;
    uint32_t presetSlots = 0;  // the slots the camera data file holds

    // Pages and compass.
    std::function<void()> togglePages;
    std::function<bool()> pagesShown;
    std::function<void()> toggleCompass;
    std::function<bool()> compassShown;

    // Game options and sound.
    std::function<void(bool)> hostOptionByte;
    std::function<void(bool)> hostOptionWord;
    std::function<void()> toggleSound;
    std::function<bool()> soundPlaying;
    std::function<void(int32_t)> selectSoundCue;
    int32_t* soundCue = nullptr;

    // Camera modes.
    std::function<void(int32_t)> currentModeAction;
    std::function<void(int32_t)> transitionStore;   // 0 the end view, 1 the start view
    std::function<void(int32_t)> transitionRecall;  // 0 the end view, 1 the start view
    std::function<void()> rebuildScenes;

    // Recorded path.
    std::function<bool()> recording;
    std::function<void()> startRecording;
    std::function<void()> finishRecording;
    std::function<void()> clearPath;
    std::function<void()> pathSmoothingChanged;
    float* pathFirstDistance = nullptr;
    float* pathLastDistance = nullptr;

    // Shots: the commands (a ShotCommand) and the values the shot's menus show and edit.
    std::function<void(int32_t)> shotCommand;
    ShotMenuValues* shotMenu = nullptr;

    // Where the two read-out menus read their live values before they are drawn.
    const CameraEngine* camera = nullptr;
};

}  // namespace orvo
