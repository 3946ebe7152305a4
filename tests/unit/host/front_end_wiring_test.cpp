/*
 * Checks that drawing the front-end page moves the hotkey dispatcher to the FrontEnd context and
 * enables it. It also checks that each demonstration Switch hides or restores the settings rows
 * and the camera system while those keys stay live. After a third Switch, two host frames return
 * the dispatcher to InGame and disabled, stop the demonstration and bring the rows back.
 */
#include <gtest/gtest.h>

#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "input/input_state.h"
#include "platform/fake/fake_platform.h"
#include "recording_host_game.h"

namespace orvo {
namespace {

TEST(FrontEndWiringTest, ThePageSwitchesThePageKeysAndEndsTheDemonstration)
{
    fake::ResetSystem();
    // Resets the process-wide host pointers, so no values left by an earlier test reach this core.
    Host() = HostPointers{};
    OrvoCore core;
    core.ConnectFilesAndPage();
    core.ConnectDemonstration();
    HotkeyDispatcher& dispatcher = core.input.dispatcher;
    dispatcher.context = InputContext::InGame;
    // The dispatcher starts as in a run, in game context and disabled, so the page's Draw must
    // visibly switch both.
    dispatcher.SetEnabled(false);

    sim::RecordingHostGame game;
    core.frontEndPage.Draw(&game);
    EXPECT_EQ(dispatcher.context, InputContext::FrontEnd);
    EXPECT_EQ(dispatcher.enabled, 1);

    // The demonstration hides the rows while it runs, with the plug-in's camera on.
    core.demonstration.Switch();
    EXPECT_TRUE(core.demonstration.running);
    EXPECT_FALSE(core.frontEndPage.settingsVisible);
    EXPECT_TRUE(core.cameraSystemOn);
    EXPECT_EQ(dispatcher.enabled, 1);

    // F9 again: the page's keys stay live for the next F9.
    core.demonstration.Switch();
    EXPECT_FALSE(core.cameraSystemOn);
    EXPECT_TRUE(core.frontEndPage.settingsVisible);
    EXPECT_EQ(dispatcher.context, InputContext::FrontEnd);
    EXPECT_EQ(dispatcher.enabled, 1);
    // A third Switch starts the demonstration again; the test expects the next two host frames to
    // end it and hand the keys back to the game.
    core.demonstration.Switch();

    core.OnHostFrame();
    core.OnHostFrame();
    EXPECT_EQ(dispatcher.context, InputContext::InGame);
    EXPECT_EQ(dispatcher.enabled, 0);
    EXPECT_FALSE(core.demonstration.running);
    EXPECT_TRUE(core.frontEndPage.settingsVisible) << "the rows are back for the next visit";
}

}  // namespace
}  // namespace orvo
