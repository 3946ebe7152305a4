/*
 * Tests CreateOrvoHotkeys, which fills a HotkeyList with the default commands, lets
 * actions.loadHotkeyFile change them, and then registers them together with fixed menu, tutorial
 * and pad keys on the InputState's dispatcher. Each key calls an Operation through HotkeyActions.
 * SetUp resets the fake platform and settings, enables the dispatcher and connects the tested
 * operations to loggers. Each logger appends its name, plus "(n)" when given an argument, to
 * calls, so a test checks which operations ran and in what order. Hold drives repeats by advancing
 * fake time in 10 ms steps and calling input.Update each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/command_ids.h"
#include "input/input_state.h"
#include "input/key_codes.h"
#include "input/orvo_hotkeys.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"

namespace orvo {
namespace {

class OrvoHotkeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::ResetSystem();
        LiveSettings() = DefaultSettings();
        input.dispatcher.SetEnabled(true);
        Connect();
    }

    void Create() { CreateOrvoHotkeys(actions, input, list); }

    void Connect()
    {
        const auto log = [this](std::string what) { return [this, what] { calls.push_back(what); }; };
        const auto logArg = [this](std::string what) {
            return [this, what](int32_t n) { calls.push_back(what + "(" + std::to_string(n) + ")"); };
        };
        using O = Operation;
        actions.Connect(O::ToggleFreeCamera, log("ToggleFreeCamera"));
        actions.Connect(O::ToggleFreeCameraInertia, log("Inertia"));
        actions.Connect(O::StepCamera, logArg("StepCamera"));
        actions.Connect(O::ToggleAutomaticMode, log("Automatic"));
        actions.Connect(O::PlaceFreeCamera, logArg("Place"));
        actions.Connect(O::ModeAction, logArg("Action"));
        actions.Connect(O::ModeSecondaryAction, logArg("Secondary"));
        actions.Connect(O::ToggleOverlayMenus, log("OverlayMenus"));
        actions.Connect(O::TutorialNextStep, log("NextStep"));
        // Connecting by offset assumes the six operations from MenuUp, and likewise from
        // PracticeUp, are consecutive in the order up, down, left, right, select, back.
        for (auto [up, name] : {std::pair{O::MenuUp, std::string("menu.")}, std::pair{O::PracticeUp, std::string("practice.")}}) {
            const char* steps[] = {"up", "down", "left", "right", "select", "back"};
            for (int i = 0; i < 6; ++i) actions.Connect(static_cast<O>(static_cast<int>(up) + i), log(name + steps[i]));
        }
    }

    void Tap(uint32_t key)
    {
        input.dispatcher.KeyDown(key);
        input.dispatcher.KeyUp(key);
    }

    // Holds a key for ms while 10 ms frames run.
    void Hold(uint32_t key, int ms)
    {
        input.dispatcher.KeyDown(key);
        // For ms = 600 this runs 60 frames, at 10, 20, … 600 ms.
        for (int t = 0; t < ms; t += 10) {
            fake::AdvanceTime(10);
            input.Update(LiveSettings());
        }
        input.dispatcher.KeyUp(key);
    }

    HotkeyActions actions;
    InputState input;
    HotkeyList list;
    std::vector<std::string> calls;
};

TEST_F(OrvoHotkeysTest, CommandsInListOrderWithDefaultsAndFlags)
{
    Create();
    struct Row {
        uint32_t id;
        const char* name;
        uint32_t key;
        uint8_t ctrl, shift, exclude, repeat;
        bool hasAction;
    };
    // Rows follow list order, which is not id order: 11 comes before 10 and 17 before 14.
    const Row rows[] = {
        {0, "FreeCamera", 0x78, 0, 0, 0, 0, true},          {1, "FreeCameraInertia", 0x77, 0, 0, 0, 0, true},
        {2, "HostCameraKey", 0x76, 0, 0, 1, 0, true},       {3, "NextCamera", 0x09, 0, 0, 0, 0, true},
        {4, "PreviousCamera", 0x09, 0, 1, 0, 0, true},      {5, "AutomaticMode", 0x20, 0, 0, 0, 0, true},
        {6, "PlaceNearCar", 'M', 0, 0, 0, 1, true},         {7, "AimAtCar", 'L', 0, 0, 0, 1, true},
        {8, "PlaceAhead", 'N', 0, 0, 0, 1, true},           {9, "ModeAction", '2', 1, 0, 0, 0, true},
        {11, "ModeActionAlt", '3', 1, 0, 0, 0, true},       {10, "ModeSecondaryAction", '2', 0, 1, 0, 0, true},
        {12, "ModeSecondaryActionAlt", '3', 0, 1, 0, 0, true}, {13, "HelpPages", 0x70, 0, 0, 0, 0, true},
        {17, "HelpTable", 0x71, 0, 0, 0, 0, true},          {14, "OverlayMenus", 'H', 0, 0, 0, 0, true},
        {15, "SecondMenus", 'H', 1, 0, 1, 0, true},         {16, "CarCompass", 0x72, 0, 0, 0, 0, true},
        {18, "OverlayElement", 0x73, 0, 0, 1, 0, true},     {19, "MoveForward", 'E', 0, 0, 0, 0, false},
        {20, "MoveBackward", 'D', 0, 0, 0, 0, false},       {21, "MoveLeft", 'S', 0, 0, 0, 0, false},
        {22, "MoveRight", 'F', 0, 0, 0, 0, false},          {23, "MoveUp", 'T', 0, 0, 0, 0, false},
        {24, "MoveDown", 'G', 0, 0, 0, 0, false},           {25, "RollModifier", 'R', 0, 0, 0, 0, false},
        {26, "ShotAddKey", 'K', 0, 0, 0, 0, true},          {27, "ShotReplaceKey", 'K', 0, 1, 0, 0, true},
        {28, "ShotDeleteKey", 'K', 1, 0, 0, 0, true},       {29, "ShotKeyEarlier", 'U', 0, 1, 0, 1, true},
        {30, "ShotKeyLater", 'I', 0, 1, 0, 1, true},        {31, "ShotPreviousKey", 'U', 0, 0, 0, 0, true},
        {32, "ShotNextKey", 'I', 0, 0, 0, 0, true},         {33, "ShotClear", 'K', 1, 1, 0, 0, true},
        {34, "ShotNext", 'O', 0, 0, 0, 0, true},            {35, "ShotPrevious", 'O', 0, 1, 0, 0, true},
        {36, "ShotPlay", 'P', 0, 0, 0, 0, true},            {37, "ShotPreview", 'P', 0, 1, 0, 0, true},
    };
    ASSERT_EQ(list.Commands().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const HotkeyDef& d = list.Commands()[i];
        const Row& r = rows[i];
        EXPECT_EQ(d.id, r.id) << i;
        EXPECT_EQ(d.name, r.name) << i;
        EXPECT_EQ(d.combo.keyCode, r.key) << r.name;
        EXPECT_EQ(d.combo.ctrl, r.ctrl) << r.name;
        EXPECT_EQ(d.combo.shift, r.shift) << r.name;
        EXPECT_EQ(d.excludeFromFile, r.exclude) << r.name;
        EXPECT_EQ(d.repeat, r.repeat) << r.name;
        EXPECT_EQ(d.repeatIntervalMs, 0) << r.name;
        // Repeating commands wait 500 ms, and an interval of 0 then repeats them every frame.
        EXPECT_EQ(d.repeatDelayMs, r.repeat ? 500 : 0) << r.name;
        EXPECT_EQ(d.context, InputContext::InGame) << r.name;
        EXPECT_EQ(static_cast<bool>(d.action), r.hasAction) << r.name;
    }
}

TEST_F(OrvoHotkeysTest, KeysReachTheirOperations)
{
    Create();
    struct Case {
        std::vector<std::pair<uint32_t, bool>> keys;  // key, down
        std::vector<std::string> calls;
    };
    const uint32_t ctrl = vk::kControl, shift = vk::kShift;
    // Commands fire on release with the modifiers held at that moment. In the first case Ctrl,
    // though pressed after '2', is still down when '2' comes up. In the second, Ctrl is let go
    // before '3' comes up. The Alt commands pass 1 where the plain ones pass 0.
    const Case cases[] = {
        {{{'2', true}, {ctrl, true}, {'2', false}, {ctrl, false}}, {"Action(0)"}},
        {{{ctrl, true}, {'3', true}, {ctrl, false}, {'3', false}}, {}},  // no plain-3 command
        {{{shift, true}, {'3', true}, {'3', false}, {shift, false}}, {"Secondary(1)"}},
        {{{shift, true}, {vk::kTab, true}, {vk::kTab, false}, {shift, false}}, {"StepCamera(-1)"}},
        {{{vk::kTab, true}, {vk::kTab, false}}, {"StepCamera(1)"}},
        {{{vk::F(9), true}, {vk::F(9), false}}, {"ToggleFreeCamera"}},
        {{{vk::kSpace, true}, {vk::kSpace, false}}, {"Automatic"}},
        {{{'L', true}, {'L', false}}, {"Place(1)"}},
        {{{vk::kEnter, true}, {vk::kEnter, false}}, {"menu.select"}},
        {{{'E', true}, {'E', false}}, {}},  // held keys have no action
    };
    for (const Case& c : cases) {
        calls.clear();
        for (auto [key, down] : c.keys) down ? input.dispatcher.KeyDown(key) : input.dispatcher.KeyUp(key);
        EXPECT_EQ(calls, c.calls) << (calls.empty() ? "" : calls[0]);
    }
}

TEST_F(OrvoHotkeysTest, HoldingAPlacementKeyRepeatsEveryFrameAfterHalfASecond)
{
    Create();
    Hold('M', 600);
    // Frames at 500, 510, … 600 ms give 11 repeats, and the release adds one more.
    EXPECT_EQ(calls.size(), 11u + 1u) << "frames at 500..600 ms, then the release";
    for (const std::string& call : calls) EXPECT_EQ(call, "Place(0)");
}

TEST_F(OrvoHotkeysTest, TheTutorialUsesItsOwnKeys)
{
    Create();
    // In the tutorial, Space steps the tour, and the arrows and Back drive the practice operations
    // instead of the menu.
    input.dispatcher.context = InputContext::Tutorial;
    Tap(vk::kSpace);
    Tap(vk::kUp);
    Tap(vk::kBack);
    EXPECT_EQ(calls, (std::vector<std::string>{"NextStep", "practice.up", "practice.back"}));
}

TEST_F(OrvoHotkeysTest, PadMenuKeysFollowTheSetting)
{
    for (uint8_t padMenuKeys : {1, 0}) {
        // Re-running SetUp resets the fake platform and settings for each value; the state below
        // is rebuilt so that Create registers against the new setting.
        SetUp();
        LiveSettings().gamepadMenuKeys = padMenuKeys;
        input = InputState{};
        list.Clear();
        calls.clear();
        input.dispatcher.SetEnabled(true);
        Create();
        for (uint32_t key : {PadDpadUp, PadDpadLeft, PadA, PadB, PadBack, PadStart, PadShoulderA, PadShoulderY})
            Tap(key);
        std::vector<std::string> expected = {"OverlayMenus", "Automatic", "Action(0)", "Secondary(1)"};
        if (padMenuKeys)
            expected.insert(expected.begin(), {"menu.up", "menu.left", "menu.select", "menu.back"});
        EXPECT_EQ(calls, expected) << int(padMenuKeys);
    }
}

TEST_F(OrvoHotkeysTest, MenuArrowsRepeatUnlessACommandTakesTheKey)
{
    Create();
    Hold(vk::kLeft, 600);
    // Menu arrows repeat every 50 ms after 500 ms, unlike the every-frame repeat of commands.
    EXPECT_EQ(calls.size(), 4u) << "500, 550, 600 ms and the release";

    // A hotkey file that moves NextCamera onto Left: its registration replaces Left's repeat.
    SetUp();
    input = InputState{};
    input.dispatcher.SetEnabled(true);
    list.Clear();
    // Runs before registration, so NextCamera is registered on Left in place of Left's repeat;
    // holding Left then yields only the release.
    actions.loadHotkeyFile = [](HotkeyList& l) { l.Find(command::kNextCamera)->combo.keyCode = vk::kLeft; };
    Create();
    calls.clear();
    Hold(vk::kLeft, 600);
    EXPECT_EQ(calls, std::vector<std::string>{"menu.left"}) << "the fixed binding, registered first, wins";
}

TEST_F(OrvoHotkeysTest, TheHotkeyFileComesInBeforeRegistration)
{
    bool loaded = false;
    actions.loadHotkeyFile = [&](HotkeyList& l) {
        loaded = true;
        EXPECT_EQ(l.Commands().size(), 38u);
        // While the file loads, all 38 commands exist but none is bound yet in the first binding
        // set.
        EXPECT_FALSE(input.dispatcher.bindings[0].count('M')) << "commands are registered after the file";
    };
    Create();
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(input.dispatcher.bindings[0].count('M'));
}

TEST_F(OrvoHotkeysTest, AnUnconnectedOperationIsHarmless)
{
    // Empty actions leave every operation unconnected; the taps below, in both the default and the
    // FrontEnd context, must neither fail nor reach the loggers.
    actions = HotkeyActions{};
    Create();
    Tap(vk::F(1));
    Tap(vk::F(9));
    input.dispatcher.context = InputContext::FrontEnd;
    Tap(vk::F(9));
    Tap(vk::F(7));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace orvo
