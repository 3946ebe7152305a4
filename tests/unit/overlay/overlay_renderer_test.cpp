/*
 * Checks the overlay renderer on the fake graphics device: how font pixel heights follow the
 * screen height, the ten fonts start-up creates and their ids, the cap on face names, texts that
 * need a known font, the texture cache, solid and textured quads, drawing without a batch, release
 * on stop, and the banner's strip of the overlay texture.
 */
#include <gtest/gtest.h>

#include <string>

#include "overlay/image_widget.h"
#include "overlay/overlay_units.h"
#include "overlay_fixture.h"

namespace orvo {
namespace {

using test::kFakeDevice;
using test::kOverlayTexture;
namespace tf = platform::text_format;

class OverlayRendererTest : public test::OverlayTest {};

struct FontCase {
    int32_t screenHeight;
    float percent;
    int32_t pixels;
};

// Heights are the percent of the screen height, scaled up on small screens and cut down to a whole
// pixel: 2.4 percent of 1080 is 25.92, giving 25, and 640 gives 15.36 × 1.05 = 16.128, giving 16.
// The rows pin both band edges, 641/640 and 540/539.
TEST_F(OverlayRendererTest, FontHeightsGrowOnSmallScreens)
{
    const FontCase cases[] = {
        {1080, 2.4f, 25},  // font 3 on a large screen
        {600, 2.4f, 15},   // x1.05
        {641, 2.4f, 15},   // just above the small-screen band
        {640, 2.4f, 16},   // 15.36 x 1.05
        {540, 2.4f, 13},   // 12.96 x 1.05
        {539, 2.4f, 14},   // 12.936 x 1.15
        {480, 1.6f, 8},    // 7.68 x 1.15
    };
    for (const FontCase& c : cases) {
        // The height is set before each call because FontPixelHeight is given only the percent.
        SetOverlayScreenHeight(c.screenHeight);
        EXPECT_EQ(FontPixelHeight(c.percent), c.pixels) << "H " << c.screenHeight << ", " << c.percent << "%";
    }
}

// Fonts are checked in creation order, which differs from id order: fonts[i] holds the i-th
// created font and renderer.Font maps each id to it, e.g. id 6 is the fifth created, between ids 3
// and 4.
TEST_F(OverlayRendererTest, StartUpMakesTheTenFontsInItsOrder)
{
    StartOverlay(800, 600);
    const struct {
        int32_t id;
        uint32_t weight;
        int32_t height;  // at H = 600
    } expected[] = {{0, 600, 13}, {1, 600, 13}, {2, 700, 13}, {3, 600, 15}, {6, 600, 15},
                    {4, 700, 12}, {5, 600, 11}, {7, 700, 25}, {8, 700, 17}, {9, 600, 10}};
    ASSERT_EQ(Gfx().fonts.size(), std::size(expected));
    OverlayRenderer& renderer = *ActiveRenderer();
    for (size_t i = 0; i < std::size(expected); ++i) {
        const platform::FontDescription& d = Gfx().fonts[i].description;
        EXPECT_EQ(d.weight, expected[i].weight) << "font #" << i;
        EXPECT_EQ(d.height, expected[i].height) << "font #" << i;
        EXPECT_STREQ(d.face, "Arial");
        EXPECT_EQ(d.width, 0u);
        EXPECT_EQ(d.mipLevels, 1u);
        EXPECT_EQ(d.charSet, 1);
        EXPECT_EQ(Gfx().Font(renderer.Font(expected[i].id)), &Gfx().fonts[i]) << "font id " << expected[i].id;
    }
    EXPECT_EQ(OverlayScreenHeight(), 600);
}

TEST_F(OverlayRendererTest, FaceNamesAreCutTo31Characters)
{
    OverlayRenderer& renderer = StartRenderer(kFakeDevice, {0, 0, 800, 600});
    renderer.CreateFont(20, std::string(40, 'x'), 400, 2.0f);
    EXPECT_EQ(std::string(Gfx().fonts.back().description.face), std::string(31, 'x'));
}

TEST_F(OverlayRendererTest, TextOnlyWithAKnownFont)
{
    OverlayRenderer& renderer = StartOverlay(800, 600);
    // Id 12 was never created, so no text object is made for it; id 3 was, and the text takes that
    // font.
    EXPECT_EQ(renderer.CreateText("x", 12), nullptr);
    TextObject* text = renderer.CreateText("x", 3);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font, renderer.Font(3));
    EXPECT_TRUE(text->ShownText().empty()) << "shown only once the owner sets it after placing";

    // A font that failed is stored as null: its texts exist but draw nothing.
    Gfx().fontsFail = true;
    // With fontsFail set this creation fails, and id 11 keeps a null font: its text object still
    // exists and takes text, but drawing it issues nothing.
    renderer.CreateFont(11, "Arial", 400, 2.0f);
    TextObject* silent = renderer.CreateText("y", 11);
    ASSERT_NE(silent, nullptr);
    silent->SetText("y");
    silent->Draw();
    EXPECT_EQ(Gfx().drawCount, 0u);
}

TEST_F(OverlayRendererTest, ATexturePathIsLoadedOnce)
{
    OverlayRenderer& renderer = StartOverlay(800, 600);
    EXPECT_EQ(Gfx().textureFileLoads, 2u) << "start-up loads the overlay and compass textures";
    // Start-up already loaded the overlay texture, so asking again returns the same pointer
    // without another file load.
    void* first = renderer.LoadTexture(kFakeDevice, kOverlayTexture);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(renderer.LoadTexture(kFakeDevice, kOverlayTexture), first);
    EXPECT_EQ(Gfx().textureFileLoads, 2u);

    Gfx().missingFiles = {"missing.png"};
    // The missing file costs one load; the second request returns null from the remembered
    // failure.
    EXPECT_EQ(renderer.LoadTexture(kFakeDevice, "missing.png"), nullptr);
    EXPECT_EQ(renderer.LoadTexture(kFakeDevice, "missing.png"), nullptr);
    EXPECT_EQ(Gfx().textureFileLoads, 3u) << "a failed load is remembered too";
}

TEST_F(OverlayRendererTest, SolidRectangleIsAQuadOfItsColourWithoutATexture)
{
    OverlayRenderer& renderer = StartOverlay(800, 600);
    const size_t texturesBefore = Gfx().textures.size();
    ImageObject* rect = renderer.CreateSolidRect(178, 42, 43, 255);
    rect->texCoords = {0.0f, 0.25f, 0.5f, 1.0f};
    rect->SetRect({10, 20, 110, 70});
    EXPECT_EQ(Gfx().textures.size(), texturesBefore) << "a colour needs no texture of its own";

    rect->Draw();
    ASSERT_EQ(Gfx().QuadDraws().size(), 1u);
    const fake::DrawCall& quad = *Gfx().QuadDraws()[0];
    EXPECT_EQ(quad.batch, renderer.Batch());
    EXPECT_EQ(quad.texture, nullptr);
    // The colour arguments pack as ARGB with alpha in the top byte: 178, 42, 43 and 255 give
    // 0xFFB22A2B.
    EXPECT_EQ(quad.argb, 0xFFB22A2Bu);
    // The quad's corners run top-left, top-right, bottom-left, bottom-right, at z 0 and rhw 1,
    // with u from the first and third texCoords and v from the second and fourth.
    const platform::QuadVertex expected[4] = {
        {10, 20, 0, 1, 0.0f, 0.25f}, {110, 20, 0, 1, 0.5f, 0.25f}, {10, 70, 0, 1, 0.0f, 1.0f}, {110, 70, 0, 1, 0.5f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        const platform::QuadVertex& v = quad.vertices[i];
        EXPECT_EQ(std::tie(v.x, v.y, v.z, v.rhw, v.u, v.v),
                  std::tie(expected[i].x, expected[i].y, expected[i].z, expected[i].rhw, expected[i].u, expected[i].v))
            << "vertex " << i;
    }
}

TEST_F(OverlayRendererTest, ImagesUseTheTextureTableAndAMissingPictureDrawsNothing)
{
    OverlayRenderer& renderer = StartOverlay(800, 600);
    ImageObject* image = renderer.CreateImage(kOverlayTexture);
    EXPECT_EQ(image->texture, renderer.LoadTexture(kFakeDevice, kOverlayTexture));
    ImageObject* missing = renderer.CreateImage("not-loaded.png");
    EXPECT_EQ(missing->texture, nullptr);

    image->SetRect({0, 0, 5, 5});
    missing->SetRect({0, 0, 5, 5});
    // A picture whose texture did not load draws nothing rather than a solid quad; a loaded one
    // draws with an opaque white tint, so the texture shows unchanged.
    missing->Draw();
    EXPECT_EQ(Gfx().drawCount, 0u) << "not a solid quad in its place";
    image->Draw();
    ASSERT_EQ(Gfx().QuadDraws().size(), 1u);
    EXPECT_EQ(Gfx().QuadDraws()[0]->texture, image->texture);
    EXPECT_EQ(Gfx().QuadDraws()[0]->argb, 0xFFFFFFFFu) << "the picture as it is";
}

TEST_F(OverlayRendererTest, WithoutADrawBatchNothingIsDrawn)
{
    Gfx().batchesFail = true;
    OverlayRenderer& renderer = StartOverlay(800, 600);
    EXPECT_EQ(renderer.Batch(), nullptr);
    ImageObject* rect = renderer.CreateSolidRect(1, 2, 3, 4);
    rect->SetRect({0, 0, 5, 5});
    rect->Draw();
    TextObject* text = renderer.CreateText("Shown", 0);
    ASSERT_NE(text, nullptr);
    text->SetText("Shown");
    text->Draw();
    // Even inside a drawing frame and a full controller frame, nothing reaches the device when
    // start-up could not make the batch.
    const DrawingFrame frame(&renderer);
    controller.DrawFrame(0.0f);
    EXPECT_EQ(Gfx().drawCount, 0u);
}

TEST_F(OverlayRendererTest, StoppingTheRendererReleasesEverything)
{
    StartOverlay(800, 600);
    // What there is to release: the ten fonts, the overlay texture, the draw batch.
    ASSERT_EQ(Gfx().fonts.size(), 10u);
    ASSERT_FALSE(Gfx().textures.empty());
    ASSERT_EQ(Gfx().batches.size(), 1u);
    StopRenderer();
    // Every font and texture made and the single batch must be marked released once the renderer
    // stops.
    for (const auto& font : Gfx().fonts) EXPECT_TRUE(font.released);
    for (const auto& texture : Gfx().textures) EXPECT_TRUE(texture.released);
    EXPECT_TRUE(Gfx().batches[0].released);
}

TEST_F(OverlayRendererTest, BannerShowsItsStripOfTheOverlayTexture)
{
    StartOverlay(1920, 1080);
    ImageObject* image = controller.banner->Image();
    EXPECT_EQ(image->texture, ActiveRenderer()->LoadTexture(kFakeDevice, kOverlayTexture));
    // top 90, left 7.5, 20 x 2.91 percent of 1080
    EXPECT_EQ(std::tie(image->rect.left, image->rect.top, image->rect.right, image->rect.bottom),
              std::make_tuple(81, 972, 81 + 216, 972 + 31));
    EXPECT_FLOAT_EQ(image->texCoords.vMin, 0.1455078125f);
    EXPECT_FLOAT_EQ(image->texCoords.vMax, 0.291015625f);
    controller.banner->Draw();
    ASSERT_EQ(Gfx().QuadDraws().size(), 1u);
    EXPECT_FLOAT_EQ(Gfx().QuadDraws()[0]->vertices[3].v, 0.291015625f);

    Gfx().ClearDraws();
    // A hidden banner issues no draw call.
    controller.banner->visible = false;
    controller.banner->Draw();
    EXPECT_EQ(Gfx().drawCount, 0u);
}

}  // namespace
}  // namespace orvo
