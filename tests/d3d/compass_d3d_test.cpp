// The car compass drawn with real Direct3D 9 inside the replacement host: the arrow of the
// shipped texture turns towards a car on the camera's left and on its right.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camera/compass_geometry.h"
#include "overlay/compass_overlay.h"
#include "d3d_screen.h"
#include "d3d_window.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "settings/settings_block.h"
#include "sim_host.h"

namespace orvo {
namespace {

// The arrowhead's red, well inside its outline (texture pixels).
constexpr float kArrowX = 256.0f, kArrowY = 70.0f;

bool Reddish(uint32_t argb)
{
    const int r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    return r > 150 && r > g + 80 && r > b + 80;
}

struct Side {
    const char* name;
    Vec3 car;   // the car's anchor; the camera stands at the origin looking along +y
    int sign;   // where the arrow must point: -1 left, +1 right
};

TEST(CompassD3DTest, ArrowTurnsTowardsTheCarOnEitherSideOfTheCamera)
{
    constexpr int32_t kWidth = 960, kHeight = 540;
    sim::SimHost host;
    sim::D3DWindow window(kWidth, kHeight);
    ASSERT_TRUE(window.Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
    PlantScreen(host, window);
    auto core = std::make_unique<OrvoCore>();
    core->RunStartup();

    ASSERT_TRUE(core->overlay.initialised);
    CompassOverlay& compass = core->overlay.compass;
    ASSERT_NE(compass.texture, nullptr) << "the shipped compass texture beside the overlay texture";
    compass.SetVisible(true);
    host.WriteGameMode(1);
    core->OnGameModeStored();
    ASSERT_TRUE(core->driving);

    core->camera.view = CameraView{};
    for (const Side& side : {Side{"left", {-30.0f, 30.0f, 0.0f}, -1}, Side{"right", {30.0f, 30.0f, 0.0f}, 1}}) {
        core->camera.hostView.anchor = side.car;
        ASSERT_TRUE(window.Frame([&] { core->OnHostFrame(); }));
        const std::string png = std::string("compass_car_") + side.name + ".png";
        ASSERT_TRUE(window.SaveBackBuffer(png));
        int32_t width = 0, height = 0;
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(window.ReadPicture(png, width, height, pixels));
        ASSERT_EQ(width, kWidth);
        const auto at = [&](std::array<float, 2> p) {
            return pixels[static_cast<size_t>(p[1]) * width + static_cast<size_t>(p[0])];
        };

        const Transform4 t = CompassTransform(compass.geometry, compass.angle);
        const auto arrow = TransformPoint(t, kArrowX, kArrowY);
        const auto opposite = TransformPoint(t, 512.0f - kArrowX, 512.0f - kArrowY);
        EXPECT_TRUE(Reddish(at(arrow))) << side.name << std::hex << " 0x" << at(arrow);
        EXPECT_FALSE(Reddish(at(opposite))) << side.name;
        EXPECT_GT((arrow[0] - compass.geometry.centreX) * side.sign, 0.25f * compass.geometry.side) << side.name;
        EXPECT_LT(arrow[1], compass.geometry.centreY) << "the car is ahead as well";
    }
}

}  // namespace
}  // namespace orvo
