#pragma once
// The car's data record: where the camera anchor and target sit on the car, and the car's
// own camera fields of view. Until a car's files are read it holds these defaults.
#include <cstdint>

#include "support/geometry.h"

namespace orvo {

struct CarRecord {
    int32_t constant = 5;
    Vec3 offsetB;                           // target, car axes, metres
    Vec3 offsetA{0.0f, -1.188537f, 0.607334f};  // anchor, car axes, metres
    float firstFieldOfView = 75.0f;         // degrees
    float secondFieldOfView = 75.0f;
    int32_t complete = 0;
};

static_assert(sizeof(CarRecord) == 10 * 4, "the car record is ten words");

}  // namespace orvo
