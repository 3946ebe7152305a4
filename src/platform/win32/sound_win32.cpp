// The sound player on Windows: winmm's PlaySoundA, asynchronous and looping.
#include "platform/sound.h"

#include <windows.h>
#include <mmsystem.h>

namespace orvo::platform {

static_assert((SND_ASYNC | SND_LOOP) == 9, "the looping play request is flags 9");

void PlayLoopingSound(const char* path) { PlaySoundA(path, nullptr, SND_ASYNC | SND_LOOP); }

void StopAllSound() { PlaySoundA(nullptr, nullptr, 0); }

}  // namespace orvo::platform
