/*
 * Finds three looping background sound files in a folder and plays the selected one through the
 * platform sound calls. Two flags carry the state: `playing` means the cue is switched on, and
 * `restartPending` means it is on but silenced because the run is not live. `Update` silences a
 * cue outside the live run and restarts it from the beginning when the run resumes. Every stop
 * calls `platform::StopAllSound` rather than stopping one cue. `RegisterCues` must run first: with
 * `cues` empty, `Play` leaves the cue off.
 */
#include "camera/ambient_sounds.h"

#include "platform/files.h"
#include "platform/sound.h"
#include "support/folders.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {

void AmbientSounds::RegisterCues(const std::string& soundFolder)
{
    const char* const names[kCueCount] = {ORVO_TEXT("heli1.wav"), ORVO_TEXT("heli2.wav"), ORVO_TEXT("crowd1.wav")};
    cues.clear();
    std::string found;
    for (int32_t i = 0; i < kCueCount; ++i) {
        const std::string path = JoinPath(soundFolder, names[i]);
        const bool present = platform::PathExists(path);
        // Each index gets an entry, even when its file is missing, so `Play` can find the selected
        // cue by key; an empty path marks a missing file.
        cues[i] = SoundCue{present ? path : std::string(), names[i]};
        if (present)
            found += (found.empty() ? "" : ", ") + std::string(names[i]);
        else
            LogWrite(ORVO_TEXT("Sound %s is missing; that background sound stays silent"), path.c_str());
    }
    if (!found.empty()) LogWrite(ORVO_TEXT("Background sounds found in %s: %s"), soundFolder.c_str(), found.c_str());
}

void AmbientSounds::Play()
{
    // With `selected` in 0 to 2 and all three entries registered, this finds exactly that key;
    // before registration it returns `end()`.
    const auto cue = cues.lower_bound(selected);
    if (cue == cues.end() || cue->second.path.empty()) {
        // Without this a cue switched to a missing file would keep the old one sounding while
        // the menu shows it off.
        if (playing) platform::StopAllSound();
        playing = false;
        return;
    }
    platform::PlayLoopingSound(cue->second.path.c_str());
    playing = true;
    restartPending = false;
}

void AmbientSounds::Toggle()
{
    if (!playing) {
        Play();
        return;
    }
    platform::StopAllSound();
    playing = false;
    restartPending = false;
}

void AmbientSounds::Select(int32_t index)
{
    if (index < 0 || index >= kCueCount) return;
    selected = index;
    if (playing) Play();
}

// Wraps to the first cue: with `selected` at 2, (2 + 1) % 3 gives 0.
void AmbientSounds::Advance() { Select((selected + 1) % kCueCount); }

void AmbientSounds::Update(bool liveRun)
{
    if (!playing) return;
    if (liveRun) {
        if (restartPending) Play();
    } else if (!restartPending) {
        platform::StopAllSound();
        restartPending = true;
    }
}

void AmbientSounds::StopAndDisable()
{
    if (playing) platform::StopAllSound();
    playing = false;
    restartPending = false;
}

}  // namespace orvo
