#pragma once
// The overlay's sub-menus by kind. A kind's name is also the menu's title and its key in the
// menu system; camera menus are named after their camera instead.
#include <cstdint>
#include <string>

namespace orvo {

enum class MenuTypes : uint32_t {
    TransitionOptions = 0,
    OrbitSmoothing = 1,
    Shake = 2,
    Offsets = 3,
    MoreOptions = 4,
    FollowerStrengths = 5,
    FreeCameraSettings = 6,
    FlyingControls = 7,
    PluginSettings = 8,
    LensAndZoom = 9,
    PathOptions = 10,
    MouseWheel = 11,
    Gamepad = 12,
    FlyingSpeeds = 13,
    Mouse = 14,
    Placement = 15,
    GameOptionsAndSound = 16,
    AttachedOptions = 17,
    PathSmoothing = 18,
    AimPoint = 19,
    LookTarget = 20,
    PathBanking = 21,
    LiveData = 22,
    ShotOptions = 23,
};

inline constexpr uint32_t kMenuTypeCount = 24;

// The fixed name of a kind; empty for values of 23 and above.
[[nodiscard]] std::string MenuName(MenuTypes type);

}  // namespace orvo
