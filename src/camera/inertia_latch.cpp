/*
 * A direction is chosen only when the previous call ended at rest with zero speed. The clamp to
 * [0, limit] or [-limit, 0] turns opposite pushes into braking that stops at zero.
 */
#include "camera/inertia_latch.h"

#include "camera/free_cam_math.h"

namespace orvo {

void PushWithLatch(float& speed, DirectionLatch& latch, bool positive, bool negative, float delta, float limit)
{
    if (latch.atRest && speed == 0.0f) {
        if (negative) latch.reverse = true;
        if (positive) latch.reverse = false;
    }
    latch.atRest = !positive && !negative && speed == 0.0f;
    speed += delta;
    speed = latch.reverse ? free_cam::ClampTo(speed, -limit, 0.0f) : free_cam::ClampTo(speed, 0.0f, limit);
}

}  // namespace orvo
