#pragma once
// What the plug-in's page asks of the host's game object in one frame, in order, for the
// rows as they stand: the reference for both the unit tests and the tests inside the host.
#include <string>
#include <vector>

#include "host/host_game.h"
#include "recording_host_game.h"

namespace orvo::test {

inline std::vector<sim::HostGameCall> ExpectedPageCalls(int selectedRow, const char* enableValue,
                                                        const char* schemeValue, const std::string& version)
{
    using namespace host_game;
    const float rowY = 68.0f + 21.0f * static_cast<float>(selectedRow);
    return {
        {kBackdropSlot, {570, 0, 0, 480}, ""},
        {kColourChoiceSlot, {4}, ""},
        {kFontSlot, {1}, ""},
        {kTextSlot, {73, 49}, "Orvo"},
        {kColourChoiceSlot, {4}, ""},
        {kHeaderDividerSlot, {455, 49, 3, 165}, ""},
        {kFontSlot, {0}, ""},
        {kColourChoiceSlot, {4}, ""},
        {kTextSlot, {470, 54}, "Made by"},
        {kColourChoiceSlot, {3}, ""},
        {kTextSlot, {470, 72.5f}, "The Orvo developers"},
        {kColourChoiceSlot, {4}, ""},
        {kTextSlot, {470, 97.9f}, "With thanks to"},
        {kColourChoiceSlot, {3}, ""},
        {kTextSlot, {470, 116.4f}, "everyone who tested"},
        {kColourChoiceSlot, {3}, ""},
        {kTextSlot, {470, 141.8f}, "the early builds"},
        {kColourChoiceSlot, {4}, ""},
        {kTextSlot, {470, 174.1f}, "Version"},
        {kColourChoiceSlot, {3}, ""},
        {kTextSlot, {470, 192.6f}, version},
        {kColourChoiceSlot, {4}, ""},
        {kFontSlot, {1}, ""},
        {kBoxSlot, {0, rowY, 258, 21}, ""},
        {kBoxSlot, {258, 49, 3, 165}, ""},
        {kColourChoiceSlot, {3}, ""},
        {kTextSlot, {73, 70}, "Enable Plugin"},
        {kTextSlot, {273, 70}, enableValue},
        {kTextSlot, {73, 91}, "Freecam Mode"},
        {kTextSlot, {273, 91}, schemeValue},
        {kTextSlot, {73, 112}, "Save Settings"},
        {kTextSlot, {73, 133}, "Restore Factory Settings"},
    };
}

// Readable form of a call for failure messages and comparisons.
inline std::string Describe(const sim::HostGameCall& call)
{
    std::string text = "slot " + std::to_string(call.slot) + " (";
    for (float n : call.numbers) text += std::to_string(n) + " ";
    return text + ") '" + call.text + "'";
}

inline std::vector<std::string> Describe(const std::vector<sim::HostGameCall>& calls)
{
    std::vector<std::string> lines;
    for (const auto& call : calls) lines.push_back(Describe(call));
    return lines;
}

}  // namespace orvo::test
