// The host resets its device around the running overlay: before the reset the draw batch and
// the fonts have let go of the device; a failed reset leaves the overlay idle; a reset to a new
// size draws what a fresh start at that size draws.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "overlay/overlay_renderer.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {

constexpr uint32_t kDevice = 0x5000;
constexpr int32_t kCameraWithMenu = 1;

using DrawnItem = std::tuple<int, std::string, int32_t, int32_t, int32_t, int32_t, float, float>;

// What a frame drew, in order: kind, text, rectangle, first vertex.
std::vector<DrawnItem> Drawn()
{
    std::vector<DrawnItem> out;
    for (const fake::DrawCall& d : fake::Graphics().draws)
        out.emplace_back(static_cast<int>(d.kind), d.text, d.rect.left, d.rect.top, d.rect.right, d.rect.bottom,
                         d.vertices[0].x, d.vertices[0].y);
    return out;
}

bool AnyBatchLost()
{
    for (const fake::FakeBatch& b : fake::Graphics().batches)
        if (b.lost && !b.released) return true;
    return false;
}

bool EveryBatchLost()
{
    for (const fake::FakeBatch& b : fake::Graphics().batches)
        if (!b.lost && !b.released) return false;
    return true;
}

bool AnyFontLost()
{
    for (const fake::FakeFont& f : fake::Graphics().fonts)
        if (f.lost && !f.released) return true;
    return false;
}

// The plug-in's overlay and tour on a fake device in a running stage, a camera's menu open on
// its third row, the help page and the compass shown.
class DeviceResetTest : public ::testing::Test {
protected:
    void Start(OrvoCore& core, int32_t width, int32_t height)
    {
        test::AttachToHost(host, {kDevice, width, height, reinterpret_cast<void*>(0x6000)});
        LiveSettings() = DefaultSettings();
        host.WriteGameMode(1);
        core.initialised = true;
        core.StartOverlay();
        core.WatchDeviceResets();
        core.StartTutorial();
        core.OnGameModeStored();
        core.overlay.tree->ShowCameraMenu(kCameraWithMenu);
        core.overlay.ShowMenus(true);
        core.overlay.menus.NavigateDown();
        core.overlay.menus.NavigateDown();
        core.overlay.compass.SetVisible(true);
        core.overlay.pages->ShowCameraPage(kCameraWithMenu);
        core.overlay.pages->SetVisible(true);
    }
    void TearDown() override { StopRenderer(); }

    std::vector<DrawnItem> Frame(OrvoCore& core)
    {
        fake::Graphics().ClearDraws();
        core.OnHostFrame();
        return Drawn();
    }

    sim::SimHost host;
};

TEST_F(DeviceResetTest, ResetLetsGoOfTheDeviceAndAFailedOneLeavesTheOverlayIdle)
{
    OrvoCore core;
    Start(core, 1920, 1080);
    const std::vector<DrawnItem> shown = Frame(core);
    ASSERT_GT(shown.size(), 20u);
    ASSERT_EQ(fake::Graphics().watchedDevice, reinterpret_cast<void*>(kDevice));

    fake::SimulateDeviceReset(false, 0, 0);
    EXPECT_TRUE(EveryBatchLost()) << "nothing of the default pool may block the reset";
    EXPECT_TRUE(AnyFontLost());
    EXPECT_TRUE(Frame(core).empty()) << "idle until the device is back";
    EXPECT_TRUE(Frame(core).empty());

    fake::SimulateDeviceReset(true, 1920, 1080);
    EXPECT_FALSE(AnyFontLost());
    EXPECT_FALSE(AnyBatchLost());
    EXPECT_EQ(Frame(core), shown) << "the same size: the same picture";

    // Frames where nothing changed make and release nothing.
    const fake::FakeGraphics& g = fake::Graphics();
    const size_t batches = g.batches.size(), fonts = g.fonts.size(), textures = g.textures.size();
    Frame(core);
    Frame(core);
    EXPECT_EQ(g.batches.size(), batches);
    EXPECT_EQ(g.fonts.size(), fonts);
    EXPECT_EQ(g.textures.size(), textures);
}

TEST_F(DeviceResetTest, ANewSizeDrawsWhatAFreshStartAtThatSizeDraws)
{
    std::vector<DrawnItem> relaid;
    std::string menu;
    {
        OrvoCore core;
        Start(core, 1920, 1080);
        Frame(core);
        fake::SimulateDeviceReset(true, 1280, 720);
        EXPECT_EQ(ActiveRenderer()->Screen().bottom, 720);
        EXPECT_EQ(core.overlay.menus.Current()->selected, 2u) << "the menu stays where the user left it";
        EXPECT_TRUE(core.overlay.pages->Visible());
        menu = core.overlay.menus.Current()->name;
        relaid = Frame(core);
        StopRenderer();
    }
    OrvoCore fresh;
    Start(fresh, 1280, 720);
    EXPECT_EQ(fresh.overlay.menus.Current()->name, menu);
    EXPECT_EQ(Frame(fresh), relaid);
}

}  // namespace
}  // namespace orvo
