#pragma once
// Builds the free-camera controller of a control scheme: Legacy mouse flight, ESDF keyboard
// flight, XBOX gamepad; any other value gives keyboard flight. It takes the inertia setting
// (1 on, else off) and starts reset. The caller's previous controller is replaced by assigning
// the result.
#include <cstdint>
#include <memory>

#include "settings/control_schemes.h"
#include "camera/free_cam_controller.h"

namespace orvo {

inline constexpr int32_t kMouseFlight = kSchemeLegacy;
inline constexpr int32_t kKeyboardFlight = kSchemeEsdf;
inline constexpr int32_t kGamepadFlight = kSchemeXbox;

[[nodiscard]] std::unique_ptr<FreeCamController> CreateController(int32_t scheme, const FreeCamLinks& links);

}  // namespace orvo
