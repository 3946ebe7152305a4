/*
 * Tests the key-name table, the text shown for a command's binding, placeholder expansion and the
 * held-command check. KeyName uses a fixed table for known codes; for other codes it asks the fake
 * system for a layout name through the key's scan code and falls back to "Unknown". HotkeyText
 * builds "Ctrl + Shift + name" from a command's combo in a HotkeyList. ExpandHotkeyPlaceholders
 * swaps "{Name}" for that text, and IsCommandHeld asks the dispatcher whether the command's key is
 * down.
 */
#include <gtest/gtest.h>

#include <set>

#include "input/hotkey_dispatcher.h"
#include "input/hotkey_text.h"
#include "input/key_names.h"
#include "platform/fake/fake_platform.h"

namespace orvo {
namespace {

TEST(KeyNames, TheTableHoldsExactlyTheListedCodes)
{
    // Codes from 1 to 255 that the table must not hold.
    std::set<uint32_t> gaps = {0x07, 0x0A, 0x0B, 0x0E, 0x0F, 0x5E, 0xB8, 0xB9, 0xE0, 0xE1, 0xE3, 0xE4, 0xFC, 0xFF};
    const auto addRange = [&](uint32_t from, uint32_t to) {
        for (uint32_t c = from; c <= to; ++c) gaps.insert(c);
    };
    addRange(0x3A, 0x40);
    addRange(0x88, 0x8F);
    addRange(0x92, 0x9F);
    addRange(0xC1, 0xDA);
    addRange(0xE6, 0xF5);
    const auto& table = KeyNameTable();
    EXPECT_EQ(table.size(), 170u);
    // Exactly one of table and gaps holds each code; the gaps number 85, leaving 255 - 85 = 170,
    // so the size check also rules out entries outside 1..255.
    for (uint32_t code = 1; code <= 255; ++code) EXPECT_NE(table.count(code), gaps.count(code)) << std::hex << code;
}

TEST(KeyNames, NamesOfTheTable)
{
    struct Case {
        uint32_t code;
        const char* name;
    };
    const Case cases[] = {
        {0x0D, "ENTER"},  {0x08, "BACK"},    {0x14, "CAPS"},     {0x2C, "PRTSC"},       {0x6B, "ADD"},
        {0x01, "LBUTTON"}, {0x15, "KANA/HANGUL"}, {0x16, "IME ON"}, {0x30, "0"},       {0x5A, "Z"},
        {0x5F, "SLEEP"},  {0x87, "F24"},     {0xA5, "RALT"},     {0xB5, "LAUNCH MEDIA"}, {0xC0, "OEM_3"},
        {0xDF, "OEM_8"},  {0xE2, "OEM_102"}, {0xE5, "PROCESSKEY"}, {0xFB, "ZOOM"},     {0xFE, "OEM_CLEAR"},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyName(c.code), c.name) << std::hex << c.code;
}

TEST(KeyNames, CodesOutsideTheTableAskTheSystem)
{
    fake::ResetSystem();
    // 0x3A is not in the table; its scan code 0x27, shifted into bits 16 and up, is the value the
    // system is asked for.
    fake::Input().scanCodes[0x3A] = 0x27;
    fake::Input().keyNames.emplace(0x27 << 16, "\xD6");
    EXPECT_EQ(KeyName(0x3A), "\xD6");
    EXPECT_EQ(fake::Input().keyNameRequests, std::vector<int32_t>{0x27 << 16});
    EXPECT_EQ(KeyName(0xFF), "Unknown");
    // Codes above 255 also get "Unknown".
    EXPECT_EQ(KeyName(0x2000), "Unknown");
}

class HotkeyTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSystem();
        list.Add(HotkeyDef(3, "NextCamera", KeyCombo{0x09, 0, 0}, nullptr));
        // KeyCombo fields are key, ctrl, shift, as the expected texts below show.
        list.Add(HotkeyDef(4, "PreviousCamera", KeyCombo{0x09, 0, 1}, nullptr));
        list.Add(HotkeyDef(15, "SecondMenus", KeyCombo{'H', 1, 1}, nullptr));
        list.Add(HotkeyDef(40, "Look.Ahead(2)", KeyCombo{'L', 0, 0}, nullptr));
        // 0x3B is not in the table, and with no scan code set it resolves through keyNames[0]
        // below.
        list.Add(HotkeyDef(41, "Cash", KeyCombo{0x3B, 0, 0}, nullptr));
        fake::Input().keyNames[0] = "$&";  // a layout name that looks like a format group
    }
    HotkeyList list;
};

TEST_F(HotkeyTextTest, ModifierPrefixesComeBeforeTheKeyName)
{
    EXPECT_EQ(HotkeyText(list, 3), "TAB");
    EXPECT_EQ(HotkeyText(list, 4), "Shift + TAB");
    EXPECT_EQ(HotkeyText(list, 15), "Ctrl + Shift + H");
    EXPECT_EQ(HotkeyText(list, 99), "No hotkey");
}

TEST_F(HotkeyTextTest, PlaceholdersNameCurrentBindings)
{
    struct Case {
        const char* text;
        const char* expanded;
    };
    // Only exact, case-sensitive command names expand. Dots and brackets are literal, "$&" is
    // pasted as plain text, and unmatched or outer braces stay as written.
    const Case cases[] = {
        {"{NextCamera} or {PreviousCamera}", "TAB or Shift + TAB"},
        {"{NextCamera}{NextCamera}", "TABTAB"},
        {"{Nothing} and {nextcamera} stay", "{Nothing} and {nextcamera} stay"},
        {"{Look.Ahead(2)} {LookXAhead(2)}", "L {LookXAhead(2)}"},
        {"{Cash}", "$&"},
        {"no braces", "no braces"},
        {"{{NextCamera}}", "{TAB}"},
        {"{x{NextCamera} {NextCamera", "{xTAB {NextCamera"},
        {"}{Nothing}{}{NextCamera}}", "}{Nothing}{}TAB}"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandHotkeyPlaceholders(list, c.text), c.expanded) << c.text;
}

TEST_F(HotkeyTextTest, HeldCommandsFollowTheirKeyWhileTheDispatcherIsOn)
{
    HotkeyDispatcher d;
    d.SetEnabled(true);
    d.KeyDown(0x09);
    EXPECT_TRUE(IsCommandHeld(list, d, 3));
    // Only the key code is compared, so PreviousCamera (Shift + TAB) also counts as held.
    EXPECT_TRUE(IsCommandHeld(list, d, 4)) << "modifiers are not looked at";
    EXPECT_FALSE(IsCommandHeld(list, d, 15));
    EXPECT_FALSE(IsCommandHeld(list, d, 99));
    d.SetEnabled(false);
    // A disabled dispatcher reports no command as held.
    EXPECT_FALSE(IsCommandHeld(list, d, 3));
}

}  // namespace
}  // namespace orvo
