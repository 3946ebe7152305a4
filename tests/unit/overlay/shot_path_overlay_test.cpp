/*
 * Checks the shot path overlay, which projects a 3D line and its numbered keys through a lens onto
 * a 1280 x 720 fake screen. Each test sets the overlay's `drawing`, draws one frame and reads back
 * the quads the fake device recorded. `PieceOf` and `DiamondOf` turn those quads back into line
 * ends, widths, centres and radii, which are compared with `Expected`. The fixture's lens, at 90
 * degrees with the same width and height, is what makes `Expected`'s numbers hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "allocation_counter.h"
#include "overlay/overlay_renderer.h"
#include "overlay/shot_path_overlay.h"
#include "overlay/text_palette.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_platform.h"
#include "text_draws.h"

namespace orvo {
namespace {

// Used only as the device handle given to `StartRenderer`.
void* const kDevice = reinterpret_cast<void*>(0x5000);
constexpr float kWidth = 1280.0f, kHeight = 720.0f;

// Looking along +y from the origin with 90 degrees of vertical view: a point at (x, y, z) lands
// at 640 + 360 x / y, 360 - 360 z / y.
ScreenPoint Expected(Vec3 p) { return {640.0f + 360.0f * p.x / p.y, 360.0f - 360.0f * p.z / p.y}; }

// One line quad turned back into its two ends and its width.
struct Piece {
    ScreenPoint from, to;
    float width;
};

// A line quad's ends and width: its long edges' middles, less the half width it runs on by.
Piece PieceOf(const fake::DrawCall& quad)
{
    // Vertices 0 and 2 are the corners at one end, so their distance is the width and their middle
    // that end's middle; 1 and 3 are the other end. Example: a 2 px quad from x 9 to x 21 on one
    // row gives middles at 9 and 21, and pulling each in by 1 gives the piece 10 to 20.
    const auto& v = quad.vertices;
    const float width = std::hypot(v[0].x - v[2].x, v[0].y - v[2].y);
    ScreenPoint from{(v[0].x + v[2].x) / 2, (v[0].y + v[2].y) / 2}, to{(v[1].x + v[3].x) / 2, (v[1].y + v[3].y) / 2};
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    const float ux = (to.x - from.x) / length * width / 2, uy = (to.y - from.y) / length * width / 2;
    return {{from.x + ux, from.y + uy}, {to.x - ux, to.y - uy}, width};
}

struct Diamond {
    ScreenPoint centre;
    float radius;
};

// The centre takes its x from the left and right tips and its y from the top and bottom tips; the
// radius is half the top-to-bottom span.
Diamond DiamondOf(const fake::DrawCall& quad)
{
    const auto& v = quad.vertices;  // top, right, left, bottom
    return {{(v[1].x + v[2].x) / 2, (v[0].y + v[3].y) / 2}, (v[3].y - v[0].y) / 2};
}

// Keeps the draw order, so callers can compare positions in the draw list and pair the n-th quad
// with the n-th key.
std::vector<const fake::DrawCall*> QuadsOf(const Rgba& colour)
{
    std::vector<const fake::DrawCall*> out;
    for (const fake::DrawCall* d : fake::Graphics().QuadDraws())
        if (d->argb == PackArgb(colour)) out.push_back(d);
    return out;
}

// Allows 0.05 px on each axis for float rounding in the projection.
void ExpectNear(ScreenPoint actual, ScreenPoint expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
}

class ShotPathOverlayTest : public ::testing::Test {
protected:
    // Each test starts from a reset fake system with a 720-high renderer, so the sizes in
    // `SizesFollowTheScreenHeight` are the ones at 720 lines.
    void SetUp() override
    {
        fake::ResetSystem();
        renderer = &StartRenderer(kDevice, {0, 0, 1280, 720});
        renderer->CreateFont(2, "Arial", 700, 2.2f);
        overlay.Create(*renderer);
        overlay.visible = true;
        overlay.lens.fieldOfView = 90.0f;
        overlay.lens.width = kWidth;
        overlay.lens.height = kHeight;
    }
    void TearDown() override { StopRenderer(); }

    // Clearing the draws just before `Draw` leaves only this frame's draws to inspect.
    void DrawOnly(std::vector<Vec3> line, std::vector<Vec3> keys, size_t current = kNoCurrentKey)
    {
        overlay.drawing = {std::move(line), std::move(keys), current};
        fake::Graphics().ClearDraws();
        overlay.Draw();
    }

    OverlayRenderer* renderer = nullptr;
    ShotPathOverlay overlay;
};

// At 720 lines the line is 2 px and its edge 1 px; at 1440 lines the line is 4 px and the key
// radius about twice as large. The first renderer is stopped before the 1440-high one starts.
TEST_F(ShotPathOverlayTest, SizesFollowTheScreenHeight)
{
    EXPECT_EQ(overlay.lineWidth, 2.0f);
    EXPECT_EQ(overlay.edgeWidth, 1.0f);
    EXPECT_GT(overlay.currentKeyRadius, overlay.keyRadius);
    StopRenderer();
    ShotPathOverlay large;
    large.Create(StartRenderer(kDevice, {0, 0, 2560, 1440}));
    EXPECT_EQ(large.lineWidth, 4.0f);
    EXPECT_NEAR(large.keyRadius / overlay.keyRadius, 2.0f, 0.2f);
}

// Every point here has a negative y, so each lies behind the camera.
TEST_F(ShotPathOverlayTest, NothingBehindTheCameraIsDrawn)
{
    DrawOnly({{-1, -5, 0}, {1, -5, 0}, {1, -2, 3}}, {{0, -5, 0}, {1, -2, 3}}, 1);
    EXPECT_TRUE(fake::Graphics().draws.empty());
    // Nor what stands in front of the camera but far off the screen's side.
    DrawOnly({{-100, 5, 0}, {-80, 6, 0}}, {{-100, 5, 0}}, 0);
    EXPECT_TRUE(fake::Graphics().draws.empty());
    // Nor anything while hidden.
    overlay.visible = false;
    DrawOnly({{-1, 10, 0}, {1, 10, 0}}, {{0, 10, 0}});
    EXPECT_TRUE(fake::Graphics().draws.empty());
}

// The segment runs from y = -10 to y = 10, so it crosses the camera plane.
TEST_F(ShotPathOverlayTest, APieceThatPassesTheCameraStopsAtTheNearPlane)
{
    const Vec3 behind{-1.0f, -10.0f, -0.05f}, ahead{0.5f, 10.0f, -0.05f};
    DrawOnly({behind, ahead}, {});
    const auto lines = QuadsOf(palette::kAccentText);
    const auto edges = QuadsOf(palette::kOutline);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(edges.size(), 1u);
    // The draws live in one container, so a negative address difference means the edge quad was
    // recorded first.
    EXPECT_LT(&*edges[0] - &*lines[0], 0) << "the dark edge goes under the line";

    const float near = overlay.lens.nearPlane;
    // The cut is the point where y reaches the near plane, found by interpolating along the
    // segment at that fraction of its y span.
    const Vec3 cut = Lerp(behind, ahead, (near - behind.y) / (ahead.y - behind.y));
    const Piece piece = PieceOf(*lines[0]), edge = PieceOf(*edges[0]);
    ExpectNear(piece.from, Expected(cut), "cut at the near plane");
    ExpectNear(piece.to, Expected(ahead), "the end ahead");
    EXPECT_NEAR(piece.width, overlay.lineWidth, 1e-3f);
    ExpectNear(edge.from, piece.from, "the edge along the line");
    // The edge adds `edgeWidth` on each side, so at 720 lines it is 2 + 2 * 1 = 4 px wide.
    EXPECT_NEAR(edge.width, overlay.lineWidth + 2.0f * overlay.edgeWidth, 1e-3f);
}

TEST_F(ShotPathOverlayTest, KeysSitWhereTheyProjectTheCurrentOneLargerAndHighlighted)
{
    // By `Expected`, key 1 lands at (568, 360), key 2 at (640, 324) and key 4 at (730, 390); key 3
    // lies behind the camera.
    const std::vector<Vec3> keys = {{-2, 10, 0}, {0, 10, 1}, {0, -10, 0}, {3, 12, -1}};
    DrawOnly({}, keys, 1);

    const auto plain = QuadsOf(palette::kText), current = QuadsOf(palette::kHighlight);
    ASSERT_EQ(plain.size(), 2u) << "the key behind the camera has no diamond";
    ASSERT_EQ(current.size(), 1u);
    const Diamond first = DiamondOf(*plain[0]), last = DiamondOf(*plain[1]), chosen = DiamondOf(*current[0]);
    ExpectNear(first.centre, Expected(keys[0]), "key 1");
    ExpectNear(last.centre, Expected(keys[3]), "key 4");
    ExpectNear(chosen.centre, Expected(keys[1]), "the current key");
    EXPECT_EQ(first.radius, overlay.keyRadius);
    EXPECT_EQ(chosen.radius, overlay.currentKeyRadius);
    EXPECT_EQ(QuadsOf(palette::kOutline).size(), 3u) << "each diamond on its dark edge";

    // The numbers count from one, none for the key behind, each on a backing off its
    // diamond's upper right side.
    const auto backings = QuadsOf(palette::kBacking);
    ASSERT_EQ(backings.size(), 3u);
    // The numbers keep each key's place in the list, so the key behind the camera leaves a gap
    // ("3"). The `backings` are matched to the keys in draw order.
    const std::pair<const char*, Diamond> numbered[] = {{"1", first}, {"2", chosen}, {"4", last}};
    for (size_t i = 0; i < std::size(numbered); ++i) {
        const auto& [text, at] = numbered[i];
        const fake::DrawCall* number = test::FindText(text);
        ASSERT_NE(number, nullptr) << text;
        // Screen y grows downward, so a backing whose left edge lies between the centre and the
        // right tip, and whose bottom lies between the centre and the top tip, sits up and to the
        // right.
        const platform::Rect backing = backings[i]->QuadRect();
        EXPECT_GT(backing.left, at.centre.x) << text;
        EXPECT_LT(backing.left, at.centre.x + at.radius) << text;
        EXPECT_LT(backing.bottom, at.centre.y) << text;
        EXPECT_GT(backing.bottom, at.centre.y - at.radius) << text;
        EXPECT_GT(number->rect.left, backing.left) << text;
        EXPECT_GT(number->rect.top, backing.top) << text;
    }
    EXPECT_EQ(test::FindText("3"), nullptr);
    EXPECT_EQ(test::TextDraws().size(), 3u);
    const auto& draws = fake::Graphics().draws;
    // From the first text draw to the end there are only texts, so every number is drawn after
    // every quad.
    const auto firstText = std::find_if(draws.begin(), draws.end(), [](const fake::DrawCall& d) { return d.kind == fake::DrawKind::Text; });
    EXPECT_TRUE(std::all_of(firstText, draws.end(), [](const fake::DrawCall& d) { return d.kind == fake::DrawKind::Text; }))
        << "the numbers over every quad";
}

// The line has 61 points and every 12th is a key, giving 6 keys. The first draw creates the
// objects; the frames after it move the lens and the current key.
TEST_F(ShotPathOverlayTest, LaterFramesAllocateNothingAndANewKeyMakesItsNumber)
{
    std::vector<Vec3> line, keys;
    for (int i = 0; i <= 60; ++i) line.push_back({0.1f * i - 3.0f, 8.0f + 0.2f * i, -1.0f});
    for (int i = 0; i <= 60; i += 12) keys.push_back(line[static_cast<size_t>(i)]);
    DrawOnly(line, keys, 2);
    const size_t objects = renderer->ObjectCount();

    // Recording is turned off so that storing draw calls does not count as an allocation by the
    // overlay.
    fake::Graphics().recordDraws = false;
    const test::AllocationProbe probe;
    for (int frame = 0; frame < 3; ++frame) {
        overlay.lens.position.x += 0.5f;
        overlay.drawing.currentKey = static_cast<size_t>(frame);
        overlay.Draw();
    }
    EXPECT_EQ(probe.Allocations(), 0u);
    EXPECT_EQ(renderer->ObjectCount(), objects);
    // More than 180 draws over 3 frames shows that the line was still drawn while nothing was
    // allocated.
    EXPECT_GT(fake::Graphics().drawCount, 3u * 60u);

    overlay.drawing.keys.push_back({0, 20, 0});
    overlay.Draw();
    // A seventh key makes exactly two new objects, and only when it first appears.
    EXPECT_EQ(renderer->ObjectCount(), objects + 2) << "the number and its backing";
}

}  // namespace
}  // namespace orvo
