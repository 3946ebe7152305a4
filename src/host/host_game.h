/*
 * Calls the host's game object through the table of function pointers its first word points at.
 * Slot reads the table entry at an index and casts it to the wanted thiscall signature, and each
 * named wrapper passes the object itself as the hidden first argument, followed by its own
 * arguments. The index constants pick which entry a wrapper calls, and the three signature types
 * must match what the host function at that entry expects. Only the indices named here are used;
 * kSlotCount is one past the highest of them, 12.
 */
#pragma once
// The host's game object as the plug-in calls it: an MSVC object whose first word points at
// its slot table. Only the slots the front-end page uses are named.
#include <cstdint>

#include "host/abi.h"

namespace orvo {

struct HostGame {
    // Must stay the only member, so a HostGame pointer can be the host object itself and slots is
    // read from its first word.
    void* const* slots;
};

namespace host_game {

inline constexpr int kTextSlot = 2;
inline constexpr int kHeaderDividerSlot = 4;
inline constexpr int kBackdropSlot = 5;
inline constexpr int kBoxSlot = 6;
inline constexpr int kColourParamSlotA = 8;
inline constexpr int kColourParamSlotB = 9;
inline constexpr int kFontSlot = 10;
inline constexpr int kColourChoiceSlot = 11;
inline constexpr int kTextColourSlot = 12;
inline constexpr int kSlotCount = 13;

using TextFn = void(ORVO_THISCALL*)(HostGame*, float x, float y, const char* text);
using FourFloatsFn = void(ORVO_THISCALL*)(HostGame*, float, float, float, float);
using IntegerFn = void(ORVO_THISCALL*)(HostGame*, int32_t);

// Reinterprets the raw table entry as Fn; the caller must choose the Fn that matches the host
// function stored at that index.
template <class Fn>
[[nodiscard]] inline Fn Slot(HostGame* game, int index)
{
    return reinterpret_cast<Fn>(game->slots[index]);
}

inline void Text(HostGame* g, float x, float y, const char* text) { Slot<TextFn>(g, kTextSlot)(g, x, y, text); }
inline void HeaderDivider(HostGame* g, float a, float b, float c, float d) { Slot<FourFloatsFn>(g, kHeaderDividerSlot)(g, a, b, c, d); }
inline void Backdrop(HostGame* g, float a, float b, float c, float d) { Slot<FourFloatsFn>(g, kBackdropSlot)(g, a, b, c, d); }
// Box takes position then size; the four floats of HeaderDivider and Backdrop are passed through
// unnamed.
inline void Box(HostGame* g, float x, float y, float w, float h) { Slot<FourFloatsFn>(g, kBoxSlot)(g, x, y, w, h); }
inline void ColourParamA(HostGame* g, int32_t v) { Slot<IntegerFn>(g, kColourParamSlotA)(g, v); }
inline void ColourParamB(HostGame* g, int32_t v) { Slot<IntegerFn>(g, kColourParamSlotB)(g, v); }
inline void Font(HostGame* g, int32_t font) { Slot<IntegerFn>(g, kFontSlot)(g, font); }
inline void ColourChoice(HostGame* g, int32_t choice) { Slot<IntegerFn>(g, kColourChoiceSlot)(g, choice); }
inline void TextColour(HostGame* g, float r, float gr, float b, float a) { Slot<FourFloatsFn>(g, kTextColourSlot)(g, r, gr, b, a); }

}  // namespace host_game
}  // namespace orvo
