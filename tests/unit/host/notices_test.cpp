// The shipped notices, as a player meets them in a run: saved views name their slot, and the
// way back to the game's camera is the game's camera key, or the pad's button for a player who
// flies with the gamepad.
#include "host_contract/host_calls.h"
#include "input/command_table.h"
#include "input/orvo_hotkeys.h"
#include "unit/overlay/menu_tree_fixture.h"
#include "test_support.h"

namespace orvo {
namespace {

#ifdef ORVO_SHIPPED_TEXTS
using test::MenuTreeTest;

class NoticesTest : public MenuTreeTest {
protected:
    [[nodiscard]] std::string Notice() const { return core.overlay.notification.Message(); }

    test::TempFolder folder;
};

TEST_F(NoticesTest, SavedViewsNameTheirSlot)
{
    StartRun();
    core.presets.fileName = folder.File("camera_presets.dat");
    core.presets.Load();
    core.cameraDataLoaded = true;
    core.SavePreset(2);
    EXPECT_EQ(Notice(), "View saved in slot 3.");
    core.ApplyPreset(2);
    EXPECT_EQ(Notice(), "Camera moved to the view saved in slot 3.");
    core.ApplyPreset(4);
    EXPECT_NE(Notice().find("Slot 5 holds no view"), std::string::npos) << Notice();
    core.ApplyPreset(20);
    EXPECT_EQ(Notice(), "There is no slot 21.");
}

TEST_F(NoticesTest, TheWayBackIsTheGamesCameraKeyOrThePadsButton)
{
    StartRun();
    core.hotkeyActions.Run(Operation::ToggleFreeCamera);
    EXPECT_EQ(Notice(), "Free camera on. F7 gives the view back to the game's camera.");
    core.hotkeyActions.Run(Operation::ToggleFreeCamera);
    EXPECT_FALSE(core.cameraSystemOn);
    EXPECT_EQ(Notice(), "Free camera off: the view is back with the game's camera.");

    LiveSettings().freeCamMode = 2;  // flown with the gamepad
    core.hotkeyActions.Run(Operation::ToggleFreeCamera);
    EXPECT_EQ(Notice(), "Free camera on. Left stick click gives the view back to the game's camera.");
    static int selects = 0;
    const auto saved = host_calls::SelectHostCamera;
    host_calls::SelectHostCamera = [](HostAddress, int32_t, int32_t tag) { selects += tag == kPluginCallTag; };
    input.dispatcher.SetEnabled(true);  // as in a run
    input.dispatcher.KeyDown(kPadGiveViewBack);
    input.dispatcher.KeyUp(kPadGiveViewBack);
    host_calls::SelectHostCamera = saved;
    EXPECT_FALSE(core.cameraSystemOn);
    EXPECT_EQ(selects, 1) << "the game's camera is handed the view";
    EXPECT_EQ(Notice(), "The view is back with the game's camera.");
}
#endif

}  // namespace
}  // namespace orvo
