/*
 * Builds a host game object whose slot table points at recorders, so each menu call the plug-in
 * makes through a slot appends one HostGameCall with that slot's number, its arguments as floats
 * and any text.
 */
#include "recording_host_game.h"

#include <array>
#include <cstdint>

namespace orvo::sim {
namespace {

RecordingHostGame* Self(HostGame* game) { return static_cast<RecordingHostGame*>(game); }

void ORVO_THISCALL RecordText(HostGame* g, float x, float y, const char* text)
{
    // A null text is stored as an empty string.
    Self(g)->calls.push_back({host_game::kTextSlot, {x, y}, text ? text : ""});
}

template <int Slot>
void ORVO_THISCALL RecordFloats(HostGame* g, float a, float b, float c, float d)
{
    Self(g)->calls.push_back({Slot, {a, b, c, d}, {}});
}

template <int Slot>
void ORVO_THISCALL RecordInteger(HostGame* g, int32_t value)
{
    // The integer is kept as a float in numbers, the one list every call shares.
    Self(g)->calls.push_back({Slot, {static_cast<float>(value)}, {}});
}

void ORVO_THISCALL Unused(HostGame*) {}

// An entry's position is the slot the plug-in calls, while its template argument is what gets
// recorded, so each pair must agree; slots without a recorder take only the object and do nothing.
const std::array<void*, host_game::kSlotCount>& Slots()
{
    static const std::array<void*, host_game::kSlotCount> slots = {
        reinterpret_cast<void*>(&Unused),
        reinterpret_cast<void*>(&Unused),
        reinterpret_cast<void*>(&RecordText),
        reinterpret_cast<void*>(&Unused),
        reinterpret_cast<void*>(&RecordFloats<host_game::kHeaderDividerSlot>),
        reinterpret_cast<void*>(&RecordFloats<host_game::kBackdropSlot>),
        reinterpret_cast<void*>(&RecordFloats<host_game::kBoxSlot>),
        reinterpret_cast<void*>(&Unused),
        reinterpret_cast<void*>(&RecordInteger<host_game::kColourParamSlotA>),
        reinterpret_cast<void*>(&RecordInteger<host_game::kColourParamSlotB>),
        reinterpret_cast<void*>(&RecordInteger<host_game::kFontSlot>),
        reinterpret_cast<void*>(&RecordInteger<host_game::kColourChoiceSlot>),
        reinterpret_cast<void*>(&RecordFloats<host_game::kTextColourSlot>),
    };
    return slots;
}

}  // namespace

RecordingHostGame::RecordingHostGame() : HostGame{Slots().data()} {}

}  // namespace orvo::sim
