// Writes seed camera data files with the plug-in's own writer: the sets a user ends up with.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "camera/camera_preset_set.h"

namespace {

orvo::CameraPreset SavedPose(float seed)
{
    orvo::CameraPreset preset;
    preset.position = {seed, -2.5f * seed, 1.75f};
    preset.rotation.rows = {orvo::Vec3{0, 1, 0}, orvo::Vec3{-1, 0, 0}, orvo::Vec3{0, 0, 1}};
    preset.fieldOfView = 40.0f + seed;
    preset.zoom = 1.0f + seed / 10.0f;
    preset.valid = 1;
    return preset;
}

bool WriteSeed(const std::string& path, const std::vector<orvo::CameraPreset>& slots)
{
    const std::string bytes = orvo::BuildPresetBuffer(slots);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seed_writer <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<orvo::CameraPreset> nine(9);
    nine[3] = SavedPose(3);
    std::vector<orvo::CameraPreset> twelve(12);
    for (size_t i = 0; i < twelve.size(); i += 2) twelve[i] = SavedPose(static_cast<float>(i));
    std::vector<orvo::CameraPreset> odd(2, SavedPose(1));
    odd[1].position.x = NAN;
    odd[1].zoom = INFINITY;

    const bool ok = WriteSeed(folder + "/empty.dat", {}) && WriteSeed(folder + "/twelve_slots.dat", twelve) &&
                    WriteSeed(folder + "/not_a_number.dat", odd) && WriteSeed(folder + "/nine_slots.dat", nine);
    return ok ? 0 : 1;
}
