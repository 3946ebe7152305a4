#pragma once
// Host pointers resolved once at start-up; each slot is filled only while still empty.
#include "host_contract/host_memory.h"
#include "platform/window.h"

namespace orvo {

// Whether the host's code at the sites the plug-in writes is the build it was made for.
enum class CodeBuild : uint8_t { Unchecked, Known, Other };

struct HostPointers {
    HostAddress base = 0;
    HostAddress gameModeBlock = 0;
    HostAddress raceState = 0;
    HostAddress stageInfo = 0;
    void* device = nullptr;
    void* window = nullptr;
    platform::Rect clientRect;
    platform::Rect windowRect;
    platform::Rect clientRectOnScreen;
    CodeBuild codeBuild = CodeBuild::Unchecked;
};

HostPointers& Host();
void ResolveHostPointers();

// Values of the host's game-mode word that the plug-in reacts to.
namespace game_mode {
inline constexpr int32_t kDriving = 1;
inline constexpr int32_t kPaused = 2;
inline constexpr int32_t kFrontEnd = 3;
inline constexpr int32_t kReset = 5;
inline constexpr int32_t kResetAlt = 6;
inline constexpr int32_t kDrivingStage = 8;
inline constexpr int32_t kStageLoad = 10;
inline constexpr int32_t kPrepareRun = 13;
}  // namespace game_mode

// Host fields read through the resolved pointers; 0 while the host has not set them up.
[[nodiscard]] int32_t CurrentGameMode();
[[nodiscard]] HostAddress HostCameraObject();

}  // namespace orvo
