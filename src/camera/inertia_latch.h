#pragma once
// A speed that coasts: from rest, the first push picks a direction, and later pushes the other
// way brake it to zero without reversing it. A new direction needs a stop with nothing pushed.
namespace orvo {

struct DirectionLatch {
    bool reverse = false;
    bool atRest = true;
};

// positive/negative: what is pushing this frame; delta: the signed change it makes.
void PushWithLatch(float& speed, DirectionLatch& latch, bool positive, bool negative, float delta, float limit);

}  // namespace orvo
