#pragma once
// The ambient sound cues: one of three looping files (two helicopters, a crowd) that the overlay
// menu chooses and switches on, heard while a run is live. Switching camera or turning the
// camera engine off silences the cue and switches it off.
#include <cstdint>
#include <map>
#include <string>

namespace orvo {

struct SoundCue {
    std::string path;  // empty when the file is missing
    std::string fileName;
};

class AmbientSounds {
public:
    static constexpr int32_t kCueCount = 3;

    // At start-up: the three cues in the sound folder; a missing file leaves its path empty.
    void RegisterCues(const std::string& soundFolder);
    // Starts the selected cue from its beginning; a cue without a file leaves the cue off.
    void Play();
    // Menu: on when off, off (silent) when on.
    void Toggle();
    // Menu: chooses cue 0 to 2; a cue that is on switches over at once.
    void Select(int32_t index);
    // The next cue, wrapping; used by the trackside camera.
    void Advance();
    [[nodiscard]] bool IsPlaying() const { return playing; }

    // Once per frame while the camera engine is active. Outside the live run the cue falls
    // silent but stays on; it starts again from the beginning when the run resumes.
    void Update(bool liveRun);
    // Camera switch, camera engine off: silent and off.
    void StopAndDisable();

    bool playing = false;
    bool restartPending = false;
    std::map<int32_t, SoundCue> cues;
    int32_t selected = 0;
};

}  // namespace orvo
