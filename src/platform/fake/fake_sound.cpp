// The fake sound player.
#include "platform/fake/fake_sound.h"

#include <algorithm>

#include "platform/sound.h"

namespace orvo::fake {

size_t FakeSound::PlayCount() const
{
    // Requests not marked stop are plays, and StopCount is the rest.
    return static_cast<size_t>(std::count_if(requests.begin(), requests.end(), [](const SoundRequest& r) { return !r.stop; }));
}

size_t FakeSound::StopCount() const { return requests.size() - PlayCount(); }

FakeSound& Sound()
{
    static FakeSound sound;
    return sound;
}

void ResetSound() { Sound() = FakeSound{}; }

}  // namespace orvo::fake

namespace orvo::platform {

void PlayLoopingSound(const char* path)
{
    // A null path is recorded and looped as empty text, which in looping looks the same as
    // silence.
    fake::Sound().requests.push_back({false, path ? path : ""});
    fake::Sound().looping = path ? path : "";
}

void StopAllSound()
{
    fake::Sound().requests.push_back({true, {}});
    // A stop request clears the looping file.
    fake::Sound().looping.clear();
}

}  // namespace orvo::platform
