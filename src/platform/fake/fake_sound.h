#pragma once
// The in-memory sound player: records every request and which file would be looping now.
#include <string>
#include <vector>

namespace orvo::fake {

struct SoundRequest {
    bool stop = false;
    std::string path;  // the file for a play request
};

struct FakeSound {
    std::vector<SoundRequest> requests;
    std::string looping;  // empty while silent

    [[nodiscard]] size_t PlayCount() const;
    [[nodiscard]] size_t StopCount() const;
};

FakeSound& Sound();
void ResetSound();

}  // namespace orvo::fake
