#pragma once
// Ids of the user-bindable hotkey commands; texts and the free camera ask for commands by id.
#include <cstdint>

namespace orvo::command {

inline constexpr uint32_t kFreeCamera = 0;
inline constexpr uint32_t kFreeCameraInertia = 1;
inline constexpr uint32_t kHostCameraKey = 2;
inline constexpr uint32_t kNextCamera = 3;
inline constexpr uint32_t kPreviousCamera = 4;
inline constexpr uint32_t kAutomaticMode = 5;
inline constexpr uint32_t kPlaceNearCar = 6;
inline constexpr uint32_t kAimAtCar = 7;
inline constexpr uint32_t kPlaceAhead = 8;
inline constexpr uint32_t kModeAction = 9;
inline constexpr uint32_t kModeSecondaryAction = 10;
inline constexpr uint32_t kModeActionAlt = 11;
inline constexpr uint32_t kModeSecondaryActionAlt = 12;
inline constexpr uint32_t kHelpPages = 13;
inline constexpr uint32_t kOverlayMenus = 14;
inline constexpr uint32_t kSecondMenus = 15;
inline constexpr uint32_t kCarCompass = 16;
inline constexpr uint32_t kHelpTable = 17;
inline constexpr uint32_t kOverlayElement = 18;
// Held keys read by the free camera; they have no action.
inline constexpr uint32_t kMoveForward = 19;
inline constexpr uint32_t kMoveBackward = 20;
inline constexpr uint32_t kMoveLeft = 21;
inline constexpr uint32_t kMoveRight = 22;
inline constexpr uint32_t kMoveUp = 23;
inline constexpr uint32_t kMoveDown = 24;
inline constexpr uint32_t kRollModifier = 25;
// Shots: keys placed with the flown camera and the camera that plays them.
inline constexpr uint32_t kShotAddKey = 26;
inline constexpr uint32_t kShotReplaceKey = 27;
inline constexpr uint32_t kShotDeleteKey = 28;
inline constexpr uint32_t kShotKeyEarlier = 29;
inline constexpr uint32_t kShotKeyLater = 30;
inline constexpr uint32_t kShotPreviousKey = 31;
inline constexpr uint32_t kShotNextKey = 32;
inline constexpr uint32_t kShotClear = 33;
inline constexpr uint32_t kShotNext = 34;
inline constexpr uint32_t kShotPrevious = 35;
inline constexpr uint32_t kShotPlay = 36;
inline constexpr uint32_t kShotPreview = 37;

}  // namespace orvo::command
