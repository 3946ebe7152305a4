#pragma once
// Where the plug-in writes into the host's code, as offsets from the host module base.
#include <cstdint>

namespace orvo::patch_sites {

// Jump detours.
inline constexpr uint32_t kFrameSite = 0xE896;          // 5 bytes, starts with 33 (xor eax, eax)
inline constexpr uint32_t kGameModeStoreSite = 0x7F392;  // 6 bytes: 89 BE 28 07 00 00
inline constexpr uint32_t kCameraSelectSite = 0x87680;   // 6 bytes: 83 EC 08 56 8B F1

// Call patches and code edits of the camera engine.
inline constexpr uint32_t kFrameHookCall = 0x8654B;
inline constexpr uint32_t kZoomHookCall = 0x865EF;
inline constexpr uint32_t kFrameHookPadding = 0x86550;
inline constexpr uint32_t kZoomFloatStore = 0x8885D;
inline constexpr uint32_t kHostObjectCapture = 0x20BAD5;
inline constexpr uint32_t kSampleHookCall = 0x20C957;
inline constexpr uint32_t kSampleJumpBack = 0x20C988;
inline constexpr uint32_t kSampleContinue = 0x20C98A;
inline constexpr uint32_t kFlagHookCall = 0xB0DD1;

// Host code the companion renderer changes and the plug-in puts back.
inline constexpr uint32_t kCompanionRestoreA = 0x73F2D;
inline constexpr const char* kCompanionRestoreTextA = "F30F1140208B0E8948248B56048950288B4E0889482C";
inline constexpr uint32_t kCompanionRestoreB = 0x8A1FE;
inline constexpr const char* kCompanionRestoreTextB = "8B0683F80D";

}  // namespace orvo::patch_sites
