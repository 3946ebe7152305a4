#pragma once
// Read access to the host replay object's track records: where the car was, how far it had
// driven and at which host sample. Records are in driving order.
#include <cstdint>

#include "host_contract/host_memory.h"
#include "support/geometry.h"

namespace orvo {

struct TrackRecord {
    int32_t sampleStamp = 0;
    Vec3 position;
    float distance = 0.0f;
};

class ReplayTrack {
public:
    explicit ReplayTrack(HostAddress replayObject) : object_(replayObject) {}

    [[nodiscard]] bool Exists() const { return object_ != 0; }
    // The host's count, limited to the records that fit before the count word.
    [[nodiscard]] int32_t Count() const;
    [[nodiscard]] TrackRecord At(int32_t index) const;
    // Linear interpolation between the records enclosing the distance (clamped to the
    // track's ends); false without records.
    bool PositionAtDistance(float distance, Vec3& out) const;
    // The same by host sample counter.
    bool PositionAtSample(double sample, Vec3& out) const;

private:
    HostAddress object_;
};

}  // namespace orvo
