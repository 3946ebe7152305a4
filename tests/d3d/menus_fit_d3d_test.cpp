// The shipped texts measured with the real fonts on a real Direct3D 9 device: every label,
// value, description, page line, table row and footer of the menus, help pages and tour stays
// inside its box, at the common screen sizes.
#include <gtest/gtest.h>

#include <memory>

#include "d3d_screen.h"
#include "d3d_window.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "overlay_text_fit.h"
#include "settings/settings_block.h"
#include "sim_host.h"

namespace orvo {
namespace {

class MenusFitD3DTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(MenusFitD3DTest, EveryTextStaysInsideItsBox)
{
    const ScreenSize size = GetParam();
    sim::SimHost host;
    sim::D3DWindow window(size.width, size.height);
    ASSERT_TRUE(window.Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
    PlantScreen(host, window);
    auto core = std::make_unique<OrvoCore>();
    core->RunStartup();
    ASSERT_TRUE(core->overlay.initialised);
    ASSERT_NE(core->overlay.tree, nullptr);

    test::TextFit fit;
    fit.CheckCore(*core);
    for (const std::string& problem : fit.Problems()) ADD_FAILURE() << size.width << "x" << size.height << ": " << problem;
}

INSTANTIATE_TEST_SUITE_P(Screens, MenusFitD3DTest,
                         ::testing::Values(ScreenSize{1920, 1080}, ScreenSize{1280, 720}, ScreenSize{1024, 768}));

}  // namespace
}  // namespace orvo
