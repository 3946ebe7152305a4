#pragma once
// Host pointers resolved once at start-up; each slot is filled only while still empty.
#include "host/host_memory.h"
#include "platform/window.h"

namespace orvo {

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
};

HostPointers& Host();
void ResolveHostPointers();

// Host fields read through the resolved pointers; 0 while the host has not set them up.
[[nodiscard]] int32_t CurrentGameMode();
[[nodiscard]] HostAddress HostCameraObject();

}  // namespace orvo
