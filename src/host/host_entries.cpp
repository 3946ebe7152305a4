/*
 * Each entry that the patched host code calls runs its core or hook work inside GuardHostEntry
 * under a label naming the work. The entries that return a value also pass a fallback value: 0 for
 * the zoom hook and 1 for the camera flag.
 */
#include "host/host_entries.h"

#include "host/boundary.h"
#include "host/camera_hooks.h"
#include "host/orvo_core.h"

using namespace orvo;

void OrvoOnHostFrameEntry()
{
    GuardHostEntry("Frame", [] { Core().OnHostFrame(); });
}

void OrvoOnGameModeStoredEntry()
{
    GuardHostEntry("Game mode change", [] { Core().OnGameModeStored(); });
}

void OrvoOnHostCallReturnedEntry(int32_t tag)
{
    GuardHostEntry("Camera selection", [tag] { Core().OnHostCallReturned(tag); });
}

void OrvoFrameHookEntry()
{
    GuardHostEntry("Camera frame", [] { RunFrameHook(); });
}

uint32_t OrvoZoomHookEntry(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return GuardHostEntry<uint32_t>("Zoom", 0u, [&] { return RunZoomHook(a, b, c, d); });
}

void OrvoSampleHookEntry(uint32_t value)
{
    GuardHostEntry("Sample", [value] { RunSampleHook(value); });
}

int32_t OrvoFlagHookEntry(uint32_t hostObject)
{
    return GuardHostEntry<int32_t>("Camera flag", 1, [hostObject] { return RunFlagHook(hostObject); });
}
