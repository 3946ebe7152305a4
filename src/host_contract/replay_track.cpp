/*
 * Reads the host's replay records straight from the replay object and finds positions along them
 * by a binary search on one ordered key, either distance driven or sample stamp. At copies one
 * 48-byte record and picks out the stamp, position and distance. Count bounds the indices the
 * search visits, and Interpolate relies on the records rising in key order.
 */
#include "host_contract/replay_track.h"

#include <algorithm>
#include <cstring>

#include "host_contract/host_layout.h"
#include "support/geometry.h"

namespace orvo {
namespace layout = host_layout;

int32_t ReplayTrack::Count() const
{
    if (!object_) return 0;
    const int32_t count = ReadHost<int32_t>(object_ + layout::kReplayRecordCount);
    // A bad count word is clamped, so -3 gives 0, which makes the searches report no records.
    return std::clamp(count, 0, static_cast<int32_t>(layout::kReplayRecordCapacity));
}

TrackRecord ReplayTrack::At(int32_t index) const
{
    TrackRecord r;
    if (!object_) return r;
    // One copy of the record, then the fields the plug-in reads.
    uint8_t bytes[layout::kReplayRecordSize];
    // The record starts kReplayRecords into the object at 48 bytes per index, so index 2 starts at
    // 0x10 + 96 = 0x70.
    const HostAddress record = object_ + layout::kReplayRecords + static_cast<uint32_t>(index) * layout::kReplayRecordSize;
    std::memcpy(bytes, HostPointer<const uint8_t>(record), sizeof bytes);
    std::memcpy(&r.sampleStamp, bytes + layout::kRecordSampleStamp, sizeof r.sampleStamp);
    std::memcpy(&r.position.x, bytes + layout::kRecordPosition, sizeof(float));
    std::memcpy(&r.position.y, bytes + layout::kRecordPosition + 4, sizeof(float));
    std::memcpy(&r.position.z, bytes + layout::kRecordPosition + 8, sizeof(float));
    std::memcpy(&r.distance, bytes + layout::kRecordDistance, sizeof r.distance);
    return r;
}

namespace {

// Interpolates the record sequence at `key`, where KeyOf gives a record's ordering value.
template <class KeyOf>
bool Interpolate(const ReplayTrack& track, double key, KeyOf keyOf, Vec3& out)
{
    const int32_t count = track.Count();
    if (count <= 0) return false;
    // First record whose key is not below the wanted one.
    int32_t lo = 0, hi = count;
    // Lower-bound search: with keys 0, 10 and 20 and a wanted key of 15, lo ends at 2, so a is the
    // record at 10, b is the record at 20, and t is 0.5.
    while (lo < hi) {
        const int32_t mid = (lo + hi) / 2;
        if (keyOf(track.At(mid)) < key) lo = mid + 1;
        else hi = mid;
    }
    if (lo == 0) {
        out = track.At(0).position;
        return true;
    }
    if (lo == count) {
        out = track.At(count - 1).position;
        return true;
    }
    const TrackRecord a = track.At(lo - 1), b = track.At(lo);
    const double span = keyOf(b) - keyOf(a);
    // Equal keys on both sides give a zero span, so t is 1 and the result is b's position.
    const float t = span > 0.0 ? static_cast<float>((key - keyOf(a)) / span) : 1.0f;
    out = Lerp(a.position, b.position, t);
    return true;
}

}  // namespace

bool ReplayTrack::PositionAtDistance(float distance, Vec3& out) const
{
    return Interpolate(*this, distance, [](const TrackRecord& r) { return static_cast<double>(r.distance); }, out);
}

bool ReplayTrack::PositionAtSample(double sample, Vec3& out) const
{
    return Interpolate(*this, sample, [](const TrackRecord& r) { return static_cast<double>(r.sampleStamp); }, out);
}

}  // namespace orvo
