#pragma once
// Trackside scenes: camera stands generated beside the replay track, one every so many metres
// of track, and the choice of the stand for the car's distance.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host_contract/replay_track.h"
#include "support/geometry.h"

namespace orvo {

struct Scene {
    Vec3 position;
    float distance = 0.0f;  // track distance the scene belongs to
};

struct SceneState {
    int32_t currentIndex = -1;
    float referenceDistance = 0.0f;
    std::vector<Scene> scenes;
    float jitter = 0.0f;  // running, kept across rebuilds
    // Seeds each generator; the system's random device unless a test fixes it.
    std::function<uint32_t()> seedSource;
};

struct SceneLayout {
    float spacing = 150.0f;    // metres of track between scenes
    float sideOffset = 3.5f;   // metres beside the track line
};

// Seeds first, first + 1, ..., one a rebuild: sessions that start alike get the same stands.
[[nodiscard]] std::function<uint32_t()> SeedsCountingFrom(uint32_t first);
// The first seed a launch fixes with ORVO_TRACKSIDE_SEED=<number>, for runs that must repeat
// (the demo's); none when the variable is unset or not a number, and the stands are fresh.
[[nodiscard]] std::optional<uint32_t> LaunchSceneSeed();

// Replaces the scene list from the replay track (three records at least).
void RebuildScenes(SceneState& state, const ReplayTrack& track, const SceneLayout& layout);

// The scene for distance D: the nearest one, or the next one once D is within halfSpacing of
// it. 0 without scenes.
[[nodiscard]] int32_t SceneIndexAt(const std::vector<Scene>& scenes, float distance, float halfSpacing);

}  // namespace orvo
