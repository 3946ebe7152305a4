// The production start-up, unstubbed, inside the replacement host: every operation that keys,
// menus, the page, the demonstration, the tour and the camera engine reach is connected, and
// the start-up check names one that is not.
#include <gtest/gtest.h>

#include <memory>

#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "input/hotkey_list.h"
#include "input/input_state.h"
#include "log_capture.h"
#include "overlay/overlay_renderer.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {

constexpr uint32_t kDevice = 0x5000;

class StartupWiringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::AttachToHost(host, {kDevice, 1280, 720, reinterpret_cast<void*>(0x6000)});
        LiveSettings() = DefaultSettings();
        HotkeyList::Instance().Clear();
    }
    void TearDown() override
    {
        // Start-up filled the process-wide bindings; later tests start from nothing.
        StopRenderer();
        HotkeyList::Instance().Clear();
        Host() = HostPointers{};
    }

    sim::SimHost host;
    test::LogCapture log;
};

TEST_F(StartupWiringTest, EverySlotOfTheProductionWiringIsConnected)
{
    auto core = std::make_unique<OrvoCore>();
    core->RunStartup();
    ASSERT_TRUE(core->overlay.initialised) << "the menus and pages were built, so their links were checked";
    ASSERT_NE(core->overlay.tree, nullptr);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("Not connected"), std::string::npos) << line;
    EXPECT_EQ(core->CheckWiring(), 0);

    // A slot left empty is named, once per check.
    core->hotkeyActions.At(Operation::ToggleCarCompass) = nullptr;
    core->demonstration.hooks.selectHostCamera = nullptr;
    EXPECT_EQ(core->CheckWiring(), 2);
    EXPECT_TRUE(log.Mentions("Not connected at start-up: hotkey action ToggleCarCompass"));
    EXPECT_TRUE(log.Mentions("Not connected at start-up: demonstration hook selectHostCamera"));
}

}  // namespace
}  // namespace orvo
