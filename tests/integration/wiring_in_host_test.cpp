// Runs in a process of its own: start-up must see the device and no settings file.
// The real Orvo.dll in the replacement host, checked from outside: start-up finds every
// operation connected, and a car view the game sets up only after storing the run preparation
// is still found. (What the player's keys, menus, schemes and the page's demonstration do is the
// in-host command table's.)
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host_contract/host_layout.h"
#include "host_run.h"
#include "test_support.h"

namespace orvo {
namespace {

namespace layout = host_layout;

test::HostRun& TheRun()
{
    static test::HostRun* run = [] {
        // A player who has seen the tour; later processes start from a fresh installation.
        const std::string settings = sim::HostFolder() + "\\Plugins\\Orvo\\settings.ini";
        test::WriteText(settings, "settingsVersion = 1.0.4\n[General]\ntutorialDone = 1\n");
        auto* r = new test::HostRun;
        std::remove(settings.c_str());
        return r;
    }();
    return *run;
}

TEST(WiringInHost, StartUpFindsEveryOperationConnected)
{
    ASSERT_EQ(TheRun().Problem(), "");
    EXPECT_TRUE(test::LogContains("Frame hook in place"));
    EXPECT_FALSE(test::LogContains("Not connected"));
}

// The game sets up its car view only after it stored the run preparation: the plug-in still
// finds it, and its camera drives the picture.
TEST(WiringInHost, ACarViewSetUpDuringRunPreparationIsFound)
{
    test::HostRun& run = TheRun();
    ASSERT_EQ(run.Problem(), "");
    sim::SimHost& host = run.session().host;
    const uint32_t slot = host.Base() + layout::kCarViewSlot;
    const uint32_t carView = host.Read<uint32_t>(slot);
    run.StoreGameMode(5);
    run.StoreGameMode(3);
    run.Frames(2);
    host.Write<uint32_t>(slot, 0);
    run.StoreGameMode(13);
    run.Frames(2);
    host.Write<uint32_t>(slot, carView);
    run.Frames(2);
    run.StoreGameMode(10);
    run.StoreGameMode(8);
    run.Frames(3);

    run.Press("F9");
    run.Frames(2);
    // Every frame the game puts its own camera behind the moving car; the plug-in's frame puts
    // its free camera back where it stands.
    const test::HostCameraPose placed = run.Camera();
    run.Frames(3);
    EXPECT_EQ(run.Camera().position.y, placed.position.y) << "the plug-in's camera drives the host camera";
    run.Press("F9");
    run.Frames(2);
}

}  // namespace
}  // namespace orvo
