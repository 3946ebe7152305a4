/*
 * Gives each MenuTypes kind a fixed name. The overlay creates each sub-menu under this name and
 * later switches to it through the same call, so both always agree. Changing a string here renames
 * both the menu and its title.
 */
#include "overlay/menu_types.h"

#include "support/scrambled.h"

namespace orvo {

// Each enumerator has its own case. Any other value, such as one cast from 24, falls past the
// switch.
std::string MenuName(MenuTypes type)
{
    // The switch has no default label, so a compiler switch warning can flag a new enumerator that
    // has no case.
    switch (type) {
    case MenuTypes::TransitionOptions: return ORVO_TEXT("Transition options");
    case MenuTypes::OrbitSmoothing: return ORVO_TEXT("Orbit smoothing");
    case MenuTypes::Shake: return ORVO_TEXT("Camera shake");
    case MenuTypes::Offsets: return ORVO_TEXT("Offsets");
    case MenuTypes::MoreOptions: return ORVO_TEXT("More camera options");
    case MenuTypes::FollowerStrengths: return ORVO_TEXT("Smoothing strengths");
    case MenuTypes::FreeCameraSettings: return ORVO_TEXT("Free camera settings");
    case MenuTypes::FlyingControls: return ORVO_TEXT("Flying controls");
    case MenuTypes::PluginSettings: return ORVO_TEXT("Orvo settings");
    case MenuTypes::LensAndZoom: return ORVO_TEXT("Lens and zoom");
    case MenuTypes::PathOptions: return ORVO_TEXT("Path options");
    case MenuTypes::ShotOptions: return ORVO_TEXT("Shot options");
    case MenuTypes::MouseWheel: return ORVO_TEXT("Mouse wheel");
    case MenuTypes::Gamepad: return ORVO_TEXT("Gamepad");
    case MenuTypes::FlyingSpeeds: return ORVO_TEXT("Flying speeds");
    case MenuTypes::Mouse: return ORVO_TEXT("Mouse");
    case MenuTypes::Placement: return ORVO_TEXT("Placement and presets");
    case MenuTypes::GameOptionsAndSound: return ORVO_TEXT("Game options and sound");
    case MenuTypes::AttachedOptions: return ORVO_TEXT("Attached camera options");
    case MenuTypes::PathSmoothing: return ORVO_TEXT("Path smoothing");
    case MenuTypes::AimPoint: return ORVO_TEXT("Aim point");
    case MenuTypes::LookTarget: return ORVO_TEXT("Look target");
    case MenuTypes::PathBanking: return ORVO_TEXT("Path banking");
    case MenuTypes::LiveData: return ORVO_TEXT("Live numbers");
    }
    // Unknown kinds yield an empty string.
    return {};
}

}  // namespace orvo
