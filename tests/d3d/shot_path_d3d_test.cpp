// A shot's path drawn with real Direct3D 9 over the replacement host's stage: the line's pixels
// and the keys' diamonds land where the lens puts them, the current key in its own colour, a
// key behind the camera leaves the picture untouched, and nothing is drawn anywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "camera/shot_samples.h"
#include "d3d_screen.h"
#include "d3d_window.h"
#include "host/orvo_core.h"
#include "overlay/overlay_renderer.h"
#include "overlay/text_palette.h"
#include "scene_renderer.h"
#include "settings/settings_block.h"
#include "sim_host.h"
#include "stage_model.h"

namespace orvo {
namespace {

constexpr int32_t kWidth = 1280, kHeight = 720;
// How far a pixel may land from where the lens puts it: the rasteriser's rounding.
constexpr float kSlack = 2.0f;

struct Picture {
    std::vector<uint32_t> pixels;
    [[nodiscard]] uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF; }
    [[nodiscard]] bool Inside(float x, float y, float margin) const
    {
        return x >= margin && y >= margin && x < kWidth - margin && y < kHeight - margin;
    }
    // Whether a pixel of colour lies within slack of (x, y).
    [[nodiscard]] bool HasNear(float x, float y, const Rgba& colour) const
    {
        const int32_t cx = static_cast<int32_t>(std::lround(x)), cy = static_cast<int32_t>(std::lround(y));
        const auto reach = static_cast<int32_t>(kSlack);
        for (int32_t py = cy - reach; py <= cy + reach; ++py)
            for (int32_t px = cx - reach; px <= cx + reach; ++px)
                if (Same(At(px, py), colour)) return true;
        return false;
    }
    [[nodiscard]] static bool Same(uint32_t rgb, const Rgba& c)
    {
        return std::abs(static_cast<int>(rgb >> 16 & 0xFF) - c.r) <= 6 && std::abs(static_cast<int>(rgb >> 8 & 0xFF) - c.g) <= 6 &&
               std::abs(static_cast<int>(rgb & 0xFF) - c.b) <= 6;
    }
};

float DistanceToPiece(float x, float y, const ScreenSegment& s)
{
    const float dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
    const float lengthSquared = dx * dx + dy * dy;
    const float t = lengthSquared > 0.0f ? std::clamp(((x - s.from.x) * dx + (y - s.from.y) * dy) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return std::hypot(x - s.from.x - t * dx, y - s.from.y - t * dy);
}

// A camera above the stage's road looking down it, and a shot that starts behind it and sweeps
// along the road from one side to the other.
class ShotPathD3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<sim::D3DWindow>(kWidth, kHeight);
        ASSERT_TRUE(window->Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
        PlantScreen(host, *window);
        LiveSettings().tutorialDone = 1;
        core = std::make_unique<OrvoCore>();
        core->RunStartup();
        ASSERT_TRUE(core->overlay.initialised);
        host.WriteGameMode(1);
        core->OnGameModeStored();
        ASSERT_TRUE(core->driving);
        scene = std::make_unique<sim::SceneRenderer>(window->Device(), kWidth, kHeight, road, 400.0f);
        ASSERT_TRUE(scene->Ok());

        const sim::RoadPoint stand = road.At(40.0f);
        camera.position = stand.position + Vec3{0, 0, 5.0f};
        camera.rotation = RotationFromAngles({stand.heading, 0.25f, 0.0f});
        camera.fieldOfView = 60.0f;
        car.position = road.At(70.0f).position + Vec3{0, 0, sim::kCarCentreHeight};
        car.rotation = RotationFromAngles({road.At(70.0f).heading, 0.0f, 0.0f});

        const auto beside = [&](float along, float across, float up) {
            const sim::RoadPoint p = road.At(along);
            return p.position + p.right * across + Vec3{0, 0, up};
        };
        const std::vector<ShotKey> keys = {
            {0.0f, beside(30.0f, 3.0f, 3.0f), {}},  // behind the camera
            {2.0f, beside(47.0f, -5.0f, 2.0f), {}},
            {4.0f, beside(52.0f, 4.0f, 2.5f), {}},
            {6.0f, beside(59.0f, -3.0f, 4.0f), {}},
            {8.0f, beside(68.0f, 5.0f, 3.0f), {}},
        };
        ShotPath path;
        path.Build(keys, {});
        ShotPathOverlay& overlay = core->overlay.shotPath;
        SampleShotLine(path, {}, overlay.drawing.line);
        for (const ShotKey& key : keys) overlay.drawing.keys.push_back(key.position);
        overlay.drawing.currentKey = 2;
        overlay.lens.position = camera.position;
        overlay.lens.rotation = camera.rotation;
        overlay.lens.fieldOfView = camera.fieldOfView;
        overlay.lens.width = kWidth;
        overlay.lens.height = kHeight;
    }
    void TearDown() override { StopRenderer(); }

    Picture Draw(bool shown)
    {
        core->overlay.shotPath.visible = shown;
        Picture picture;
        // The overlay's own drawing, without the host frame that would fill the path from the
        // camera's shot.
        EXPECT_TRUE(window->Frame(
            [&] {
                const DrawingFrame frame(ActiveRenderer());
                core->overlay.DrawFrame(0.0f);
            },
            [&] { scene->Draw(camera, car); }));
        EXPECT_TRUE(window->ReadBackBuffer(picture.pixels));
        return picture;
    }

    sim::SimHost host;
    std::unique_ptr<sim::D3DWindow> window;
    std::unique_ptr<OrvoCore> core;
    sim::StageRoad road{400.0f};
    std::unique_ptr<sim::SceneRenderer> scene;
    sim::HostCamera camera;
    sim::CarPose car;
};

TEST_F(ShotPathD3DTest, PathAndKeysLandWhereTheLensPutsThemAndNothingElseIsDrawn)
{
    const ShotPathOverlay& overlay = core->overlay.shotPath;
    const Picture bare = Draw(false);
    const Picture drawn = Draw(true);
    ASSERT_TRUE(window->SaveBackBuffer("shot_path.png"));

    // Where a key's diamond and number may cover what lies under them.
    std::vector<ScreenPoint> shownKeys;
    for (const Vec3& key : overlay.drawing.keys)
        if (const std::optional<ScreenPoint> at = ProjectPoint(overlay.lens, key)) shownKeys.push_back(*at);
    const float keyReach = overlay.currentKeyRadius + 2.0f * overlay.edgeWidth + kSlack;
    const float numberReach = 0.06f * kHeight;
    const auto byKey = [&](float x, float y) {
        return std::any_of(shownKeys.begin(), shownKeys.end(), [&](const ScreenPoint& k) {
            return x >= k.x - keyReach && x <= k.x + keyReach + numberReach && y >= k.y - keyReach - numberReach &&
                   y <= k.y + keyReach;
        });
    };

    // The line: along every piece on the screen, a pixel of its colour.
    std::vector<ScreenSegment> pieces;
    size_t checked = 0;
    for (size_t i = 1; i < overlay.drawing.line.size(); ++i) {
        const std::optional<ScreenSegment> piece = ProjectSegment(overlay.lens, overlay.drawing.line[i - 1], overlay.drawing.line[i]);
        if (!piece) continue;
        pieces.push_back(*piece);
        for (const float t : {0.25f, 0.5f, 0.75f}) {
            const float x = Lerp(piece->from.x, piece->to.x, t), y = Lerp(piece->from.y, piece->to.y, t);
            if (!drawn.Inside(x, y, 2.0f * kSlack) || byKey(x, y)) continue;
            ++checked;
            EXPECT_TRUE(drawn.HasNear(x, y, palette::kAccentText)) << "piece " << i << " at " << x << ", " << y;
        }
    }
    EXPECT_GT(checked, 60u) << "most of the path is on the screen";

    // The keys: the one behind the camera has no place; the others' diamonds are centred where
    // the lens puts them, filled with their colour, the current one larger.
    ASSERT_EQ(shownKeys.size(), 4u);
    for (size_t k = 0; k < overlay.drawing.keys.size(); ++k) {
        const std::optional<ScreenPoint> at = ProjectPoint(overlay.lens, overlay.drawing.keys[k]);
        if (k == 0) {
            EXPECT_FALSE(at) << "the first key stands behind the camera";
            continue;
        }
        ASSERT_TRUE(at) << k;
        ASSERT_TRUE(drawn.Inside(at->x, at->y, 20.0f)) << k;
        const bool current = k == overlay.drawing.currentKey;
        const Rgba& colour = current ? palette::kHighlight : palette::kText;
        const float inner = (current ? overlay.currentKeyRadius : overlay.keyRadius) - kSlack - 1.0f;
        for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {inner, 0.0f}, {-inner, 0.0f}, {0.0f, inner}, {0.0f, -inner}})
            EXPECT_TRUE(Picture::Same(drawn.At(static_cast<int32_t>(std::lround(at->x + dx)), static_cast<int32_t>(std::lround(at->y + dy))), colour))
                << "key " << k + 1 << " at " << dx << ", " << dy;
    }

    // Every changed pixel belongs to the line, a diamond, or a number up and to the right of it.
    const float lineReach = overlay.lineWidth / 2 + overlay.edgeWidth + kSlack;
    size_t changed = 0, stray = 0;
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kWidth; ++x) {
            if (drawn.At(x, y) == bare.At(x, y)) continue;
            ++changed;
            const auto px = static_cast<float>(x), py = static_cast<float>(y);
            const bool onLine = std::any_of(pieces.begin(), pieces.end(),
                                            [&](const ScreenSegment& s) { return DistanceToPiece(px, py, s) <= lineReach; });
            if (!onLine && !byKey(px, py)) ++stray;
        }
    EXPECT_GT(changed, 1000u);
    EXPECT_EQ(stray, 0u) << "pixels changed away from the path and its keys";
}

TEST_F(ShotPathD3DTest, AKeyBehindTheCameraLeavesThePictureAsItWas)
{
    ShotPathOverlay& overlay = core->overlay.shotPath;
    const Picture bare = Draw(false);
    overlay.drawing.line.clear();
    overlay.drawing.keys.resize(1);
    for (const size_t current : {kNoCurrentKey, size_t{0}}) {
        overlay.drawing.currentKey = current;
        EXPECT_TRUE(Draw(true).pixels == bare.pixels) << "current key " << current;
    }
}

}  // namespace
}  // namespace orvo
