#pragma once
// Which pad slots last answered "not connected", and when. Asking for an absent pad is slow on
// some systems, and the frame path polls every frame: an absent slot is asked again only after
// a pause, or at once when the system reports that devices came or went. A connected pad is
// asked every time.
#include <array>
#include <cstdint>

namespace orvo::platform {

class AbsentPads {
public:
    static constexpr uint32_t kSlots = 4;
    static constexpr uint32_t kRetryMs = 1000;

    // nowMs is the system tick count; its wrap-around is harmless.
    [[nodiscard]] bool ShouldAsk(uint32_t slot, uint32_t nowMs) const;
    void Answered(uint32_t slot, bool connected, uint32_t nowMs);
    // Every absent slot is asked at its next poll.
    void DevicesChanged();

private:
    struct Slot {
        bool absent = false;
        uint32_t since = 0;
    };
    std::array<Slot, kSlots> slots_{};
};

}  // namespace orvo::platform
