/*
 * Tracks for each pad slot whether its last answer was "absent" and when; slots beyond the range
 * are never asked.
 */
#include "platform/absent_pads.h"

namespace orvo::platform {

bool AbsentPads::ShouldAsk(uint32_t slot, uint32_t nowMs) const
{
    if (slot >= kSlots) return false;
    const Slot& s = slots_[slot];
    // Unsigned subtraction keeps the elapsed time right across the tick wrap.
    return !s.absent || nowMs - s.since >= kRetryMs;
}

void AbsentPads::Answered(uint32_t slot, bool connected, uint32_t nowMs)
{
    if (slot >= kSlots) return;
    slots_[slot] = {!connected, nowMs};
}

void AbsentPads::DevicesChanged()
{
    for (Slot& s : slots_) s.absent = false;
}

}  // namespace orvo::platform
