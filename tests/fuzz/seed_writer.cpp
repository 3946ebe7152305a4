// Writes the camera data seeds and regressions with the plug-in's own writer.
#include <cstdio>
#include <string>

#include "fuzz/preset_seeds.h"

namespace {

// Writes each named input as its own file in the folder and stops at the first one that cannot be
// opened, fully written or closed; files written before that stay.
bool WriteAll(const std::string& folder, const std::vector<orvo::fuzz::NamedInput>& inputs)
{
    for (const auto& [name, bytes] : inputs) {
        std::FILE* file = std::fopen((folder + "/" + name).c_str(), "wb");
        if (!file) return false;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        // The file is closed even after a short write, so its handle is released before the
        // failure is reported.
        if (std::fclose(file) != 0 || !written) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seed_writer <folder>\n");
        return 2;
    }
    // Exits with 0 only when both lists were written; because && stops early, the regressions are
    // skipped once the seeds fail.
    return WriteAll(argv[1], orvo::fuzz::PresetSeeds()) && WriteAll(argv[1], orvo::fuzz::PresetRegressions()) ? 0 : 1;
}
