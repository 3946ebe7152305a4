// Every key table a player reads (the help pages, the tour, the table of every key) names a
// command by its one name from the texts, or, for a key whose effect depends on the camera, by
// what it does for that camera.
#include <map>
#include <set>

#include "input/command_ids.h"
#include "input/command_table.h"
#include "input/hotkey_text.h"
#include "input/key_names.h"
#include "menu_tree_fixture.h"
#include "overlay/key_rows.h"
#include "overlay/orvo_pages.h"

namespace orvo {
namespace {

using test::MenuTreeTest;

bool DependsOnTheCamera(const CommandRow& row)
{
    const Operation op = row.action.operation;
    return op == Operation::ModeAction || op == Operation::ModeSecondaryAction || op == Operation::ToggleAutomaticMode;
}

class CommandNamesTest : public MenuTreeTest {
protected:
    // The command each table row's key column stands for, by the key as the player sees it.
    std::map<std::string, CommandRow> CommandsByKey() const
    {
        std::map<std::string, CommandRow> byKey;
        for (const CommandRow& row : CommandTable()) byKey[HotkeyText(*core.overlay.pages->Links().hotkeys, row.id)] = row;
        return byKey;
    }

    // Checks one page's rows (and its sub-pages'); words a camera gives its keys are allowed on
    // that camera's page and on the table of every key.
    void CheckPage(const std::string& where, const Page& page, const std::set<std::string>& cameraWords, int& named)
    {
        const auto byKey = CommandsByKey();
        if (page.table) {
            for (size_t i = 0; i < static_cast<size_t>(page.table->Rows()); ++i) {
                const std::string key = page.table->Key(i)->Text();
                const std::string what = page.table->Value(i)->Text();
                if (key == PadButtonName(kPadGiveViewBack)) {
                    EXPECT_EQ(what, CommandText("GiveViewBack")) << where;
                    ++named;
                    continue;
                }
                const auto command = byKey.find(key);
                if (command == byKey.end()) continue;  // a mouse or menu key, not a command
                ++named;
                const std::string name = CommandText(command->second.name);
                if (DependsOnTheCamera(command->second) && what != name) {
                    EXPECT_TRUE(cameraWords.count(what)) << where << ": " << key << " is \"" << what << "\"";
                    continue;
                }
                EXPECT_EQ(what, name) << where << ": " << key;
            }
        }
        for (const auto& sub : page.subPages) CheckPage(where, *sub, cameraWords, named);
    }
};

TEST_F(CommandNamesTest, EveryTableOfKeysUsesTheCommandsOneName)
{
    OrvoPages& pages = *core.overlay.pages;
    int named = 0;
    std::set<std::string> everyCameraWord;
    for (int32_t id : core.camera.CameraIds()) {
        std::set<std::string> words;
        for (const CommandRow& row : CommandTable())
            if (const std::string what = CameraActionText(id, row.id); !what.empty()) words.insert(what);
        everyCameraWord.insert(words.begin(), words.end());
        CheckPage(pages.PageName(id), *pages.pages.Find(pages.PageName(id)), words, named);
    }
    everyCameraWord.insert(GetText("PageAllKeys", "unusedAction"));
    CheckPage("key table", *pages.keyTable, everyCameraWord, named);
    for (const auto& [name, page] : core.tutorial.pages.Pages()) CheckPage(name, *page, {}, named);
    EXPECT_GT(named, 60) << "the rows were found by their keys";
}

TEST_F(CommandNamesTest, TheKeyTableSaysWhatTheCameraActionsDoForTheCurrentCamera)
{
    OrvoPages& pages = *core.overlay.pages;
    const HotkeyList& keys = *pages.Links().hotkeys;
    const auto line = [&](uint32_t command) {
        for (size_t i = 0; i < static_cast<size_t>(pages.keyTable->table->Rows()); ++i)
            if (pages.keyTable->table->Key(i)->Text() == HotkeyText(keys, command)) return pages.keyTable->table->Value(i)->Text();
        return std::string{};
    };
    constexpr int32_t kTransition = 5, kPath = 8;
    LiveSettings().tutorialDone = 1;
    Store(13);
    Store(8);
    core.hotkeyActions.Run(Operation::ToggleFreeCamera);
    EXPECT_EQ(line(command::kModeAction), GetText("PageAllKeys", "unusedAction")) << "the free camera has no actions";
    while (core.camera.Current()->id != kTransition) core.hotkeyActions.Run(Operation::StepCamera, +1);
    EXPECT_EQ(line(command::kModeAction), GetText("PageTransition", "storeEnd"));
    EXPECT_EQ(line(command::kModeSecondaryActionAlt), GetText("PageTransition", "recallStart"));
    while (core.camera.Current()->id != kPath) core.hotkeyActions.Run(Operation::StepCamera, +1);
    EXPECT_EQ(line(command::kModeAction), GetText("PagePath", "record"));
    EXPECT_EQ(line(command::kModeActionAlt), GetText("PageAllKeys", "unusedAction"));
    EXPECT_EQ(line(command::kHelpTable), CommandText("HelpTable")) << "other lines keep their one name";
}

}  // namespace
}  // namespace orvo
