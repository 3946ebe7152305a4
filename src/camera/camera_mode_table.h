#pragma once
// Every camera mode as one row: the engine builds its camera list from these rows, the modes
// take their defaults from them, and the menus, help pages and key table read the list. A new
// camera mode is one row here (with its id in camera/camera_ids.h, its behaviour class, its
// texts, and its menu and help page in overlay/camera_overlay_table.cpp).
#include <cstdint>
#include <memory>
#include <vector>

#include "camera/camera_params.h"

namespace orvo {

class CameraEngine;
class CameraMode;
struct CameraModeRow;

enum class CameraKind : int32_t {
    Flyable = 0,    // runs its behaviour in automatic mode, otherwise the user flies it
    Automatic = 1,  // behaviour only
    Free = 2,       // the free camera
};

// One word of a mode's defaults, typed as the word is read: {param::kOrbitPeriod, 28.0f} is a
// float, {param::kOrbitCentreMode, 1} an int.
struct DefaultWord {
    DefaultWord(int word, float value) : word(word), isFloat(true), floatValue(value) {}
    DefaultWord(int word, int32_t value) : word(word), isFloat(false), intValue(value) {}

    void ApplyTo(CameraParams& block) const
    {
        if (isFloat) block.SetF(word, floatValue);
        else block.SetI(word, intValue);
    }

    int word;
    bool isFloat;
    float floatValue = 0.0f;
    int32_t intValue = 0;
};

using CameraModeFactory = std::unique_ptr<CameraMode> (*)(CameraEngine& engine, const CameraModeRow& row);

struct CameraModeRow {
    int32_t id;                         // camera_id::k...
    const char* name;                   // the name users see, as the menus and the log show it
    CameraKind kind;
    CameraModeFactory make;             // builds the mode's behaviour class
    std::vector<DefaultWord> defaults;  // the words that differ from the block every behaviour mode starts from
};

// The camera list: a row's place is the camera's position when stepping through the cameras.
[[nodiscard]] std::vector<CameraModeRow> CameraModeTable();

}  // namespace orvo
