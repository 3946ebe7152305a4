/*
 * Tests the compass overlay over the fake renderer and graphics: where Create puts the arrow,
 * label, empty second text and caption, what Draw emits and in what order, how Toggle moves the
 * two visibility flags, and what a missing texture leaves out. A second suite starts a full
 * OverlayController and checks that the frame draws the compass by itself, apart from the menus.
 * The fixture clears the recorded draws after Create, so each test sees only the draws it causes.
 */
#include <gtest/gtest.h>

#include <array>

#include "overlay/compass_overlay.h"
#include "overlay/overlay_controller.h"
#include "overlay/overlay_renderer.h"
#include "overlay/text_palette.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_platform.h"
#include "support/folders.h"
#include "text_draws.h"

namespace orvo {
namespace {

// Turns a rectangle into an array so that two rectangles compare in one EXPECT_EQ and print all
// four edges when they differ.
std::array<int32_t, 4> Corners(const platform::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Any non-null pointer works as the device handle here; the test only passes it on and never reads
// through it.
void* const kDevice = reinterpret_cast<void*>(0x5000);
constexpr const char* kTexture = "data/textures/compass.png";
// Pi as a float; the Draw test turns the arrow by half of it.
constexpr float kHalfTurn = 3.14159265f;

class CompassOverlayTest : public ::testing::Test {
protected:
    // The fake system is reset first so that no textures, fonts or draws from an earlier test
    // remain.
    void SetUp() override
    {
        fake::ResetSystem();
        OverlayRenderer& renderer = StartRenderer(kDevice, kScreen);
        // The label is expected to use font 7 and the caption font 1, so these fonts must exist
        // before Create looks them up.
        for (int32_t id : {1, 3, 7}) renderer.CreateFont(id, "Arial", 500, 2.2f);
        compass.Create(renderer, kTexture, true, kScreen, 26.0f, 70.0f, 18.0f);
        fake::Graphics().ClearDraws();
    }
    void TearDown() override { StopRenderer(); }

    static constexpr platform::Rect kScreen{0, 0, 1920, 1080};
    CompassOverlay compass;
};

TEST_F(CompassOverlayTest, CreatePlacesTheLabelOnTheArrowAndTheCaptionBelow)
{
    // 1639.2 is 1920 minus 26 percent of the 1080 height (280.8), which matches the 26 passed to
    // Create.
    EXPECT_NEAR(compass.geometry.centreX, 1639.2f, 1e-3f);
    ASSERT_NE(compass.texture, nullptr);
    EXPECT_EQ(fake::Graphics().Texture(compass.texture)->path, kTexture);
    EXPECT_EQ(compass.batch, ActiveRenderer()->Batch());

    ASSERT_NE(compass.label, nullptr);
    EXPECT_EQ(compass.label->font, ActiveRenderer()->Font(7));
    EXPECT_EQ(compass.label->format, 0x15u);
    EXPECT_EQ(compass.label->rect.left, 1542);
    EXPECT_EQ(compass.label->rect.bottom, 853);
    ASSERT_NE(compass.second, nullptr);
    EXPECT_EQ(compass.second->Text(), "");
    ASSERT_NE(compass.caption, nullptr);
    EXPECT_EQ(compass.caption->font, ActiveRenderer()->Font(1));
    EXPECT_EQ(compass.caption->color, PackArgb(palette::kText));
    EXPECT_EQ(compass.caption->Text(), "Distance to car") << "what the number on the arrow is";
    // The caption starts where the label ends, so it sits directly under the label.
    EXPECT_EQ(compass.caption->rect.top, compass.label->rect.bottom);

    EXPECT_FALSE(compass.Shown()) << "hidden until a camera asks for it";
}

TEST_F(CompassOverlayTest, DrawTurnsTheArrowAndShowsTheWholeMetres)
{
    // Draw while hidden must emit nothing at all.
    compass.Draw();
    EXPECT_TRUE(fake::Graphics().draws.empty());

    compass.SetVisible(true);
    // 12.6 metres has to appear as "13 m" below, so the distance is rounded to the nearest whole
    // metre, not truncated.
    compass.SetReading({kHalfTurn / 2, 12.6});
    compass.Draw();
    // Outline draws are filtered out, so the count covers only the backings, the arrow sprite and
    // the text fills.
    const std::vector<const fake::DrawCall*> draws = test::DrawsWithoutOutlines();
    ASSERT_EQ(draws.size(), 5u);  // the second text is empty
    // The texts stand on the game picture: each has a dark backing, drawn under the arrow.
    EXPECT_EQ(Corners(draws[0]->QuadRect()), Corners(compass.labelBacking->rect));
    EXPECT_EQ(Corners(draws[1]->QuadRect()), Corners(compass.captionBacking->rect));
    EXPECT_EQ(draws[2]->kind, fake::DrawKind::Sprite);
    EXPECT_EQ(draws[2]->texture, compass.texture);
    // The sprite is drawn untinted and without a source rectangle, so the whole texture is used.
    EXPECT_EQ(draws[2]->argb, 0xFFFFFFFFu);
    EXPECT_FALSE(draws[2]->hasSource);
    // The expected matrix comes from CompassTransform with the same geometry and angle, so this
    // checks that Draw passes the reading's angle unchanged.
    const Transform4 expected = CompassTransform(compass.geometry, kHalfTurn / 2);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(draws[2]->transform.m[i], expected[i]) << i;
    EXPECT_EQ(draws[3]->text, "13 m");
    EXPECT_EQ(draws[3]->rect.left, compass.label->rect.left);
    EXPECT_EQ(draws[4]->text, compass.caption->Text());
}

TEST_F(CompassOverlayTest, HotkeyFlipsBothFlagsFromTheFirst)
{
    // Starts with the camera flag set and visible unset. Both flags then follow the inverse of
    // visible: after the first Toggle both are true, and after the second both are false.
    compass.enabledForCamera = true;
    compass.Toggle();
    EXPECT_TRUE(compass.visible && compass.enabledForCamera);
    compass.Toggle();
    EXPECT_FALSE(compass.visible || compass.enabledForCamera);
}

TEST_F(CompassOverlayTest, MissingTextureDrawsNoArrow)
{
    // Registering the path as missing makes the fake graphics fail that texture load.
    fake::Graphics().missingFiles.push_back("data/textures/missing.png");
    CompassOverlay other;
    other.Create(*ActiveRenderer(), "data/textures/missing.png", true, kScreen, 26.0f, 70.0f, 18.0f);
    other.SetVisible(true);
    fake::Graphics().ClearDraws();
    other.Draw();
    // The only quads allowed are the two text backings; no quad stands in for the arrow.
    for (const fake::DrawCall* quad : fake::Graphics().QuadDraws())
        EXPECT_TRUE(Corners(quad->QuadRect()) == Corners(other.labelBacking->rect) || Corners(quad->QuadRect()) == Corners(other.captionBacking->rect))
            << "only the texts' backings";
    for (const auto& draw : fake::Graphics().draws) EXPECT_NE(draw.kind, fake::DrawKind::Sprite);
}

}  // namespace
}  // namespace orvo

namespace orvo {
namespace {

// Runs without the fixture, so this test resets the fake system and stops the renderer itself.
TEST(CompassInOverlayTest, StartUpPlacesTheCompassBesideTheOverlayTextureAndTheFrameDrawsIt)
{
    fake::ResetSystem();
    OverlayController controller;
    // The compass texture is looked up as compass.png beside the overlay texture, in the same
    // folder.
    controller.Init(kDevice, {0, 0, 1920, 1080}, JoinPath("data", "overlay.png"), 105);
    CompassOverlay& compass = controller.compass;
    ASSERT_NE(compass.texture, nullptr);
    EXPECT_EQ(fake::Graphics().Texture(compass.texture)->path, JoinPath("data", "compass.png"));
    EXPECT_NEAR(compass.geometry.centreX, 1639.2f, 1e-3f);
    // 194.4 is 18 percent of 1080, the same placement that Create with 26 and 18 gave in the
    // fixture.
    EXPECT_NEAR(compass.geometry.side, 194.4f, 1e-3f);

    // Counts the sprite draws recorded so far; the arrow is the only sprite the compass draws.
    const auto spriteDraws = [] {
        size_t n = 0;
        for (const auto& draw : fake::Graphics().draws) n += draw.kind == fake::DrawKind::Sprite;
        return n;
    };
    fake::Graphics().ClearDraws();
    controller.DrawFrame(0.0f);
    // The compass starts hidden, so the first frame draws no arrow.
    EXPECT_EQ(spriteDraws(), 0u);
    compass.SetVisible(true);
    controller.ShowMenus(false);
    // ShowMenus(false) and HideAll run before the frame, and the compass must still draw
    // afterwards.
    controller.HideAll();
    controller.DrawFrame(0.0f);
    EXPECT_EQ(spriteDraws(), 1u) << "hiding the menus leaves the compass alone";
    StopRenderer();
}

}  // namespace
}  // namespace orvo
