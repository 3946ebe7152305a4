#include "fuzz/preset_seeds.h"

#include <camera_presets_generated.h>

#include <cmath>

#include "camera/camera_preset_set.h"

namespace orvo::fuzz {
namespace {

CameraPreset SavedPose(float seed)
{
    CameraPreset preset = SavedPreset({seed, -2.5f * seed, 1.75f}, 40.0f + seed, 1.0f + seed / 10.0f);
    preset.rotation.rows = {Vec3{0, 1, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}};
    return preset;
}

std::vector<Shot> SeedShots()
{
    Shot sweep;
    for (int k = 0; k < 4; ++k)
        sweep.keys.push_back({2.0f * static_cast<float>(k), {10.0f * static_cast<float>(k), 5.0f, 3.0f},
                              {0.3f * static_cast<float>(k), 0.1f, 0.0f}, 60.0f, ShotEase::kInOut});
    Shot riding = sweep;
    riding.carRelative = true;
    riding.aimAtCar = true;
    riding.style = {.alpha = 1.0f, .timing = ShotTiming::kConstantSpeed, .easeSeconds = 1.0f, .loop = true};
    riding.keys[2].position.y = NAN;  // a key no camera can take
    return {sweep, riding};
}

}  // namespace

CameraPreset SavedPreset(Vec3 position, float fieldOfView, float zoom)
{
    CameraPreset preset;
    preset.position = position;
    preset.rotation = Rotation{};
    preset.fieldOfView = fieldOfView;
    preset.zoom = zoom;
    preset.valid = 1;
    return preset;
}

std::string SharedPresetRecords(size_t count)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto record = camera_data::CreatePresetRecord(builder);
    const std::vector<flatbuffers::Offset<camera_data::PresetRecord>> records(count, record);
    const auto presets = builder.CreateVector(records);
    builder.Finish(camera_data::CreateCameraDataRoot(builder, presets));
    return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

std::vector<NamedInput> PresetSeeds()
{
    std::vector<CameraPreset> nine(9);
    nine[3] = SavedPose(3);
    std::vector<CameraPreset> twelve(12);
    for (size_t i = 0; i < twelve.size(); i += 2) twelve[i] = SavedPose(static_cast<float>(i));
    std::vector<CameraPreset> odd(2, SavedPose(1));
    odd[1].position.x = NAN;
    odd[1].zoom = INFINITY;
    return {
        {"empty.dat", BuildPresetBuffer({})},
        {"twelve_slots.dat", BuildPresetBuffer(twelve)},
        {"not_a_number.dat", BuildPresetBuffer(odd)},
        {"nine_slots.dat", BuildPresetBuffer(nine)},
        {"nine_slots_two_shots.dat", BuildCameraData(nine, SeedShots())},
    };
}

std::vector<NamedInput> PresetRegressions()
{
    // Finite poses no camera can take, each in a slot of its own beside a sound one.
    std::vector<CameraPreset> absurd(7, SavedPose(2));
    absurd[1].fieldOfView = 0.0f;
    absurd[2].fieldOfView = 3e38f;
    absurd[3].rotation.rows = {Vec3{}, Vec3{}, Vec3{}};
    absurd[4].rotation.rows[0] = {-1, 0, 0};
    absurd[5].position = {3e38f, 0, 0};
    absurd[6].zoom = -1e30f;
    // Finite key times so far out that a float can no longer keep the keys apart.
    std::vector<Shot> farKeys = SeedShots();
    farKeys[0].keys[0].time = -1.70141e38f;
    farKeys[1].keys[3].time = 1e9f;
    // Two keys at one place ten kilometres along a chordal path: a fixed knot gap vanished there.
    Shot sameplace = SeedShots()[1];
    sameplace.keys[1].position.y = 5.0f;
    sameplace.keys[0].position = {10240.0f, 5.0f, 3.0f};
    sameplace.keys[2].position = sameplace.keys[3].position = {};
    return {
        {"absurd_poses.dat", BuildPresetBuffer(absurd)},
        // Loaded whole, it wrote a file the reader then refused.
        {"shared_records_334000.dat", SharedPresetRecords(334000)},
        {"shared_records_over_slot_limit.dat", SharedPresetRecords(kPresetSlotLimit + 1)},
        {"shot_keys_at_far_times.dat", BuildCameraData(std::vector<CameraPreset>(9), farKeys)},
        {"shot_keys_at_one_place_far_along.dat", BuildCameraData(std::vector<CameraPreset>(9), {sameplace})},
    };
}

}  // namespace orvo::fuzz
