#pragma once
// The free camera's control schemes, as the user picks them on the plug-in's page in the host
// menu and in the free camera's menu (the setting freeCamMode). Everything that shows a scheme
// takes its name from here, in this order; stored settings keep the index.
#include <cstdint>

namespace orvo {

inline constexpr int32_t kSchemeLegacy = 0;  // mouse flight: the wheel travels, drags look and slide
inline constexpr int32_t kSchemeEsdf = 1;    // keyboard flight: the movement keys travel
inline constexpr int32_t kSchemeXbox = 2;    // gamepad: sticks and triggers
inline constexpr int32_t kSchemeCount = 3;

inline constexpr const char* kSchemeNames[kSchemeCount] = {"Legacy", "ESDF", "XBOX"};

}  // namespace orvo
