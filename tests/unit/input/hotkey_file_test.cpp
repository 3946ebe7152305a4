/*
 * Tests the hotkey file. FormatHotkeyText writes a fixed comment header, a version string and one
 * TOML table for each command not excluded from the file. ApplyHotkeyText reads entries back onto
 * a HotkeyList, logging and skipping bad ones, and MigrateHotkeys moves old default bindings
 * according to the file's version. SyncHotkeyFile ties these to disk, writing defaults, rewriting
 * old files and setting damaged ones aside. Commands builds a small list whose ids the migration
 * cases rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <toml++/toml.h>

#include "log_capture.h"
#include "input/hotkey_file.h"
#include "support/damaged_file.h"
#include "test_support.h"

namespace orvo {
namespace {

constexpr uint32_t kF8 = 0x77;
constexpr uint32_t kF10 = 0x79;

// A small command list shaped like the real one: the commands whose defaults moved, one
// excluded from the file, one with modifiers.
HotkeyList Commands()
{
    HotkeyList list;
    list.Add({1, "ToggleCamera", {kF8, 0, 0}, {}});
    list.Add({9, "SavePose", {'2', 1, 0}, {}});
    list.Add({10, "ApplyPose", {'2', 0, 0}, {}});
    list.Add({11, "SavePoseB", {'3', 1, 0}, {}});
    list.Add({12, "ApplyPoseB", {'3', 0, 0}, {}});
    list.Add({20, "Zoom", {'Z', 1, 1}, {}});
    HotkeyDef& hidden = list.Add({30, "MenuBack", {0x1B, 0, 0}, {}});
    hidden.excludeFromFile = 1;
    return list;
}

// Every id passed here is one that Commands adds.
KeyCombo ComboOf(HotkeyList& list, uint32_t id) { return list.Find(id)->combo; }

bool Same(const KeyCombo& a, const KeyCombo& b)
{
    return a.keyCode == b.keyCode && a.ctrl == b.ctrl && a.shift == b.shift;
}

TEST(HotkeyFileTest, HeaderIsACommentOnlyTomlDocumentOfFixedLength)
{
    // The header parses to an empty table, so it holds nothing but comments.
    EXPECT_EQ(HotkeyFileHeader().size(), 1178u);
    EXPECT_TRUE(toml::parse(HotkeyFileHeader()).empty());
}

TEST(HotkeyFileTest, WrittenFileReadsBackAndLeavesOutExcludedCommandsAndFalseModifiers)
{
    HotkeyList list = Commands();
    const std::string text = FormatHotkeyText(list);
    ASSERT_EQ(text.rfind(std::string(HotkeyFileHeader()), 0), 0u);

    const toml::table document = toml::parse(text);
    EXPECT_EQ(document["version"].value_or(std::string_view{}), "1.0.9");
    EXPECT_FALSE(document.contains("MenuBack"));
    EXPECT_EQ(document["ToggleCamera"]["keyCode"].value_or(0), 0x77);
    // A false modifier is left out rather than written as false; Zoom's true modifiers do appear.
    EXPECT_FALSE(document["ToggleCamera"].as_table()->contains("ctrl"));
    EXPECT_FALSE(document["ToggleCamera"].as_table()->contains("shift"));
    EXPECT_FALSE(document["SavePose"].as_table()->contains("shift"));
    EXPECT_EQ(document["Zoom"]["ctrl"].value_or(false), true);
    EXPECT_EQ(document["Zoom"]["shift"].value_or(false), true);

    HotkeyList other = Commands();
    // Clearing every combo first proves that the values read back come from the text and not from
    // the defaults.
    for (HotkeyDef& command : other.Commands()) command.combo = {};
    ApplyHotkeyText(other, text);
    for (const HotkeyDef& command : list.Commands()) {
        if (command.excludeFromFile) continue;
        EXPECT_TRUE(Same(ComboOf(other, command.id), command.combo)) << command.name;
    }
}

TEST(HotkeyFileTest, ExcludedCommandsAreStillReadWhenTheUserAddsThem)
{
    HotkeyList list = Commands();
    // MenuBack is never written out, but it is still applied when the text has it; shift = true
    // lands in the third field.
    ApplyHotkeyText(list, "version = \"1.0.9\"\n[MenuBack]\nkeyCode = 8\nshift = true\n");
    EXPECT_TRUE(Same(ComboOf(list, 30), {8, 0, 1}));
}

struct WrongEntry {
    const char* text;
    KeyCombo expected;  // the command's combo afterwards (default {'2', 1, 0})
};

TEST(HotkeyFileTest, EntriesOfTheWrongShapeAreLoggedAndTheRestStillLoad)
{
    // Each entry logs one line naming SavePose. A missing, non-numeric or non-finite keyCode, or
    // an entry that is not a table, leaves the whole default in place; with a usable keyCode the
    // key is taken, as the expected combos show.
    const WrongEntry cases[] = {
        {"[SavePose]\nkeyCode = \"F5\"\n", {'2', 1, 0}},
        {"[SavePose]\nctrl = true\n", {'2', 1, 0}},
        {"[SavePose]\nkeyCode = 70\nctrl = 1\n", {70, 1, 0}},
        {"[SavePose]\nkeyCode = 70\nshift = \"yes\"\n", {70, 0, 0}},
        {"SavePose = 70\n", {'2', 1, 0}},
        {"SavePose = [70]\n", {'2', 1, 0}},
        {"[SavePose]\nkeyCode = nan\n", {'2', 1, 0}},
        {"[SavePose]\nkeyCode = inf\n", {'2', 1, 0}},
    };
    for (const WrongEntry& c : cases) {
        test::LogCapture log;
        HotkeyList list = Commands();
        // ApplyPose comes after each bad entry to show that reading goes on past it.
        ApplyHotkeyText(list, std::string(c.text) + "[ApplyPose]\nkeyCode = 71\n");
        EXPECT_TRUE(Same(ComboOf(list, 9), c.expected)) << c.text;
        EXPECT_TRUE(Same(ComboOf(list, 10), {71, 0, 0})) << "later entries still load after " << c.text;
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_NE(lines[0].find("SavePose"), std::string::npos) << lines[0];
    }
}

TEST(HotkeyFileTest, KeyCodesOutsideTheKeyTableAreRefusedAndTheDefaultStays)
{
    // None of these values is accepted by the key table, some of them being wider than 32 bits.
    // The whole entry is refused, even its valid shift line, and one line naming ApplyPose is
    // logged.
    for (const char* code : {"-1", "9223372036854775807", "0x100000041", "256", "0x3A", "0", "4294967295"}) {
        test::LogCapture log;
        HotkeyList list = Commands();
        ApplyHotkeyText(list, std::string("[ApplyPose]\nkeyCode = ") + code + "\nshift = true\n");
        EXPECT_TRUE(Same(ComboOf(list, 10), {'2', 0, 0})) << code;
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << code;
        EXPECT_NE(lines[0].find("ApplyPose"), std::string::npos) << lines[0];
        // 50 is '2', the default, so the rewritten text still carries it.
        EXPECT_NE(FormatHotkeyText(list).find("[ApplyPose]\nkeyCode = 50\n"), std::string::npos) << code;
    }
    HotkeyList list = Commands();
    ApplyHotkeyText(list, "[ApplyPose]\nkeyCode = 0xFE\n[SavePose]\nkeyCode = 1\n");
    EXPECT_EQ(ComboOf(list, 10).keyCode, 0xFEu) << "the table's last key";
    EXPECT_EQ(ComboOf(list, 9).keyCode, 1u) << "the table's first key";
}

TEST(HotkeyFileTest, ASyntaxErrorAppliesNothing)
{
    test::LogCapture log;
    HotkeyList list = Commands();
    // A parse error anywhere discards the whole text, including the valid ApplyPose entry before
    // it, and logs one line.
    ApplyHotkeyText(list, "[ApplyPose]\nkeyCode = 71\n[broken\n");
    EXPECT_TRUE(Same(ComboOf(list, 10), {'2', 0, 0}));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(HotkeyVersionOfText("version = 1.0.9\n"), "") << "a version that is no string";
}

struct Migration {
    const char* version;
    bool rewrite;
    bool moves;
};

TEST(HotkeyFileTest, MigrationByVersion)
{
    // An empty version is rewritten without moves, and so is 1.0.8. 1.0.7, 0.5.0 and an
    // unparseable version are moved and rewritten, while 1.0.9 and later need neither. Since
    // 1.0.10 counts as later, the parts compare as numbers, not as text.
    const Migration cases[] = {
        {"", true, false},       {"1.0.7", true, true},  {"0.5.0", true, true},   {"garbage", true, true},
        {"1.0.8", true, false},  {"1.0.9", false, false}, {"1.0.10", false, false}, {"1.1.0", false, false},
    };
    for (const Migration& c : cases) {
        HotkeyList list = Commands();
        // The old defaults: F10 and the number row one lower.
        list.Find(1)->combo.keyCode = kF10;
        list.Find(9)->combo.keyCode = '1';
        list.Find(10)->combo.keyCode = '1';
        list.Find(11)->combo.keyCode = '2';
        list.Find(12)->combo.keyCode = '2';
        EXPECT_EQ(MigrateHotkeys(list, c.version), c.rewrite) << c.version;
        // Moving shifts F10 to F8 and each number-row key up by one; without moves the old keys
        // stay.
        const uint32_t expected[] = {c.moves ? kF8 : kF10, uint32_t(c.moves ? '2' : '1'), uint32_t(c.moves ? '2' : '1'),
                                     uint32_t(c.moves ? '3' : '2'), uint32_t(c.moves ? '3' : '2')};
        const uint32_t ids[] = {1, 9, 10, 11, 12};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(ComboOf(list, ids[i]).keyCode, expected[i]) << c.version << " id " << ids[i];
        EXPECT_EQ(ComboOf(list, 9).ctrl, 1) << "modifiers are not touched";
    }
}

TEST(HotkeyFileTest, MigrationLeavesBindingsTheUserChanged)
{
    HotkeyList list = Commands();
    // Only bindings still at their old default are moved: Q is kept, though the file still needs
    // rewriting.
    list.Find(1)->combo.keyCode = 'Q';
    EXPECT_TRUE(MigrateHotkeys(list, "1.0.7"));
    EXPECT_EQ(ComboOf(list, 1).keyCode, uint32_t('Q'));
}

class HotkeyFileOnDisk : public ::testing::Test {
protected:
    void Write(const std::string& text) { test::WriteText(path, text); }
    [[nodiscard]] std::string Read() const { return test::ReadText(path); }

    test::TempFolder folder;
    std::string path = folder.File("hotkeys.toml");
    HotkeyList list = Commands();
};

TEST_F(HotkeyFileOnDisk, AMissingFileGetsTheDefaults)
{
    // With no file present, the defaults are written out unchanged.
    SyncHotkeyFile(list, path);
    EXPECT_EQ(Read(), FormatHotkeyText(Commands()));
}

TEST_F(HotkeyFileOnDisk, AVersion107FileIsMovedAndRewritten)
{
    // 121 is F10 and 49 is '1', both old defaults. Migration moves them to F8 and '2', and the
    // file is rewritten at the current version.
    Write("version = \"1.0.7\"\n[ToggleCamera]\nkeyCode = 121\n[SavePose]\nkeyCode = 49\nctrl = true\n");
    SyncHotkeyFile(list, path);
    EXPECT_TRUE(Same(ComboOf(list, 1), {kF8, 0, 0}));
    EXPECT_TRUE(Same(ComboOf(list, 9), {'2', 1, 0}));
    EXPECT_EQ(toml::parse(Read())["version"].value_or(std::string_view{}), "1.0.9");
    EXPECT_EQ(Read(), FormatHotkeyText(list));
}

TEST_F(HotkeyFileOnDisk, AVersion108FileIsRewrittenWithoutMoves)
{
    Write("version = \"1.0.8\"\n[ToggleCamera]\nkeyCode = 121\n");
    SyncHotkeyFile(list, path);
    // 1.0.8 keeps F10 as loaded, but the file is still rewritten in the current format.
    EXPECT_EQ(ComboOf(list, 1).keyCode, kF10);
    EXPECT_EQ(Read(), FormatHotkeyText(list));
}

TEST_F(HotkeyFileOnDisk, ACurrentFileIsLoadedAndLeftAlone)
{
    const std::string original = "version = \"1.0.9\"\n[ToggleCamera]\nkeyCode = 121\n";
    Write(original);
    SyncHotkeyFile(list, path);
    // A current file is applied but never written, so its text stays as it was.
    EXPECT_EQ(ComboOf(list, 1).keyCode, kF10);
    EXPECT_EQ(Read(), original);
}

TEST_F(HotkeyFileOnDisk, AnUnreadableFileIsKeptAsideThenReplacedByTheDefaults)
{
    // Each text is refused for a different reason: a syntax error, a missing or non-string
    // version, bytes that are not text, or a table name that is not valid.
    const std::string unreadable[] = {"[ToggleCamera\nkeyCode = 121\n", "[ToggleCamera]\nkeyCode = 121\n",
                                      "version = 9\n", std::string("\xff\xfe\0", 3),
                                      "version = \"1.0.9\"\n[!]\nkeyCode = 121\n",
                                      "version = \"1.0.9\"\n[\rToggleCamera]\nkeyCode = 121\n"};
    int copy = 0;
    for (const std::string& text : unreadable) {
        test::LogCapture log;
        HotkeyList commands = Commands();
        Write(text);
        SyncHotkeyFile(commands, path);
        EXPECT_EQ(Read(), FormatHotkeyText(Commands())) << text;
        // Damaged copies are numbered from 1 and capped at kKeptDamagedCopies. Past the cap, each
        // new damaged text goes to the last number, while the first copy keeps the earliest text.
        copy = std::min(copy + 1, kKeptDamagedCopies);
        EXPECT_EQ(test::ReadText(DamagedCopyPath(path, copy)), text);
        EXPECT_TRUE(log.Mentions(DamagedCopyPath(path, copy)));
    }
    EXPECT_EQ(test::ReadText(DamagedCopyPath(path)), unreadable[0]) << "the first copy stays";
}

}  // namespace
}  // namespace orvo
