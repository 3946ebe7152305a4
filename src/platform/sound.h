#pragma once
// The system's sound player: one looping sound at a time for the whole process.
namespace orvo::platform {

// Starts looping the sound file in the background; it replaces whatever the process played.
void PlayLoopingSound(const char* path);
// Silences the process's sound.
void StopAllSound();

}  // namespace orvo::platform
