#pragma once
// Camera preset slots: stored camera poses kept in the camera data file. Loaded once at
// start-up; the number of slots then never changes, and each save rewrites the whole file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "camera/camera_view.h"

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

// The slots a verified file holds, or nothing when the bytes are not a camera data file.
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

    // Reads fileName; a missing, unreadable or damaged file gives nine empty slots (logged).
    void Load();
    // Writes every slot; false (logged) when the file cannot be replaced, or when the new
    // content would not read back (the file is then left as it was).
    bool Save();

    // Stores the view's pose in the slot and saves the file.
    PresetOutcome SavePose(uint32_t slot, const CameraView& view, bool loaded);
    // Copies the slot's pose into the view.
    PresetOutcome ApplyPose(uint32_t slot, CameraView& view, bool loaded) const;

    std::vector<CameraPreset> slots;
    std::string fileName;

private:
    // The file on disk could not be used: keep it aside before the first save replaces it.
    bool keepDamagedCopy_ = false;
};

}  // namespace orvo
