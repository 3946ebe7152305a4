#pragma once
// Camera data files made by the plug-in's own writer (the format is binary, so they are built,
// not kept): the sets a user ends up with, and the inputs that once broke the reader. The fuzz
// target starts from them and the stored-inputs unit test replays them.
#include <string>
#include <utility>
#include <vector>

#include "camera/camera_preset_set.h"

namespace orvo::fuzz {

// A saved slot looking along the world's axes.
[[nodiscard]] CameraPreset SavedPreset(Vec3 position, float fieldOfView, float zoom);

using NamedInput = std::pair<std::string, std::string>;  // file name, bytes

[[nodiscard]] std::vector<NamedInput> PresetSeeds();
[[nodiscard]] std::vector<NamedInput> PresetRegressions();

// A file of `count` records that all point at one empty record: small to read, but the set it
// gives writes back far larger.
[[nodiscard]] std::string SharedPresetRecords(size_t count);

}  // namespace orvo::fuzz
