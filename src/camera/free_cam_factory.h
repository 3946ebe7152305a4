#pragma once
// Builds the free-camera controller of a kind: 0 mouse flight, 1 keyboard flight, 2 gamepad;
// any other kind gives keyboard flight. It takes the inertia setting (1 on, else off) and
// starts reset. The caller's previous controller is replaced by assigning the result.
#include <cstdint>
#include <memory>

#include "camera/free_cam_controller.h"

namespace orvo {

inline constexpr int32_t kMouseFlight = 0;
inline constexpr int32_t kKeyboardFlight = 1;
inline constexpr int32_t kGamepadFlight = 2;

[[nodiscard]] std::unique_ptr<FreeCamController> CreateController(int32_t kind,
                                                                  const FreeCamLinks& links = DefaultFreeCamLinks());

}  // namespace orvo
