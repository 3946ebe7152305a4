#pragma once
// Camera preset slots and shots, kept in the camera data file. Loaded once at start-up; the
// number of slots then never changes, and each save rewrites the whole file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "camera/camera_view.h"
#include "camera/shot.h"

namespace orvo {

struct CameraPreset {
    Vec3 position;
    Rotation rotation{{Vec3{}, Vec3{}, Vec3{}}};
    float fieldOfView = 0.0f;  // degrees
    float zoom = 0.0f;         // the view's base zoom
    uint8_t valid = 0;         // 1 once the slot has been saved
    uint8_t spare[3] = {};
};

static_assert(sizeof(CameraPreset) == 15 * 4, "a preset is 15 words");

// Far more slots than anyone saves; a file's records beyond it are left out (logged), so that
// what is loaded always writes back to a file the reader accepts.
inline constexpr size_t kPresetSlotLimit = 1000;

struct CameraData {
    std::vector<CameraPreset> slots;
    std::vector<Shot> shots;
};

// What a verified file holds, or nothing when the bytes are not a camera data file.
[[nodiscard]] std::optional<CameraData> ReadCameraData(std::string_view bytes);
[[nodiscard]] std::string BuildCameraData(const std::vector<CameraPreset>& slots, const std::vector<Shot>& shots);
// The slots alone, for callers that have no shots.
[[nodiscard]] std::optional<std::vector<CameraPreset>> ReadPresetBuffer(std::string_view bytes);
[[nodiscard]] std::string BuildPresetBuffer(const std::vector<CameraPreset>& slots);
// Cuts the slots to kPresetSlotLimit (logged); true when any were left out.
bool KeepWithinSlotLimit(std::vector<CameraPreset>& slots);

// A pose the camera can take: every number finite, the field of view and zoom within the
// camera's own bounds, the rotation a rotation, the position within a sane world.
[[nodiscard]] bool IsUsablePose(const CameraPreset& preset);
// Empties each saved slot whose pose is not usable (logged), so applying it cannot send the
// host's camera to nowhere; returns how many were emptied.
uint32_t ClearUnusablePresets(std::vector<CameraPreset>& slots);

// Leaves out shots beyond kShotLimit and keys beyond kShotKeyLimit or that no camera can take
// (logged), puts each shot's keys in time order; returns how many were left out.
size_t KeepUsableShots(std::vector<Shot>& shots);

enum class PresetOutcome {
    Done,
    OutOfRange,  // no slot with that index (logged)
    Empty,       // the slot was never saved
    NotLoaded,   // the set was not loaded at start-up
    NotWritten,  // stored in memory, but the file could not be written (logged)
};

class CameraPresetSet {
public:
    static constexpr size_t kDefaultSlotCount = 9;

    // Reads fileName; a missing (first run), unreadable or damaged file gives nine empty slots,
    // each case with its own log line.
    void Load();
    // Writes every slot and shot; false (logged) when the file cannot be replaced, or when the new
    // content would not read back (the file is then left as it was).
    bool Save();

    // Stores the view's pose in the slot and saves the file.
    PresetOutcome SavePose(uint32_t slot, const CameraView& view, bool loaded);
    // Copies the slot's pose into the view.
    PresetOutcome ApplyPose(uint32_t slot, CameraView& view, bool loaded) const;
    // Slots that hold a view.
    [[nodiscard]] size_t SavedCount() const;

    std::vector<CameraPreset> slots;
    std::vector<Shot> shots;
    std::string fileName;

private:
    // The file on disk could not be used: keep it aside before the first save replaces it.
    bool keepDamagedCopy_ = false;
};

}  // namespace orvo
