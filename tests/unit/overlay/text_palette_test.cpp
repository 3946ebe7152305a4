// The overlay's colours against the two pictures that are hardest on them: every text colour
// reads at 4.5:1 or better on its outline, laid over the panel at the default opacity or over a
// backing, over white sky and over grass; the badges' captions read on their backing alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contrast.h"
#include "overlay/menu_style.h"
#include "overlay/state_indicator.h"
#include "overlay/text_palette.h"
#include "settings/settings_block.h"

namespace orvo {
namespace {

using test::Colour;
using test::Contrast;
using test::Over;

constexpr double kMinimum = 4.5;

struct Scene {
    const char* name;
    Colour colour;
};

std::vector<Scene> Scenes() { return {{"white", test::FromRgb(test::kBrightScene)}, {"grass", test::FromRgb(test::kGreenScene)}}; }

struct TextCase {
    std::string name;
    Rgba text;
    Rgba behind;  // the panel or the backing under the text
};

std::vector<TextCase> TextCases()
{
    const MenuStyle menu = StandardMenuStyle(DefaultSettings().menuOpacity);
    std::vector<TextCase> cases = {
        {"text", palette::kText, menu.colorBackground},
        {"accent", palette::kAccentText, menu.colorBackground},
        {"dim", palette::kDimText, menu.colorBackground},
        {"menu enabled", menu.colorEnabled, menu.colorBackground},
        {"menu disabled", menu.colorDisabled, menu.colorBackground},
        {"menu title", menu.colorTitle, menu.colorBackground},
        {"menu description", menu.colorDescription, menu.colorBackground},
        {"compass caption", palette::kText, palette::kBacking},
        {"text on the selected row's bar", palette::kText, menu.colorHighlight},
    };
    for (const IndicatorState& state : CameraStateIndicatorStates())
        cases.push_back({"badge " + state.name, state.color, palette::kBacking});
    return cases;
}

TEST(TextPaletteTest, EveryTextColourReadsOnItsOutlineOverBrightAndGreenPictures)
{
    for (const Scene& scene : Scenes())
        for (const TextCase& c : TextCases()) {
            const Colour behind = Over(c.behind, scene.colour);
            const Colour outline = Over(palette::kOutline, behind);
            // The outline lies under the glyph too.
            EXPECT_GE(Contrast(Over(c.text, outline), outline), kMinimum) << c.name << " over " << scene.name;
        }
}

TEST(TextPaletteTest, BadgeCaptionsAndTheirSquaresReadOnTheBackingAlone)
{
    for (const Scene& scene : Scenes()) {
        const Colour backing = Over(palette::kBacking, scene.colour);
        for (const IndicatorState& state : CameraStateIndicatorStates())
            EXPECT_GE(Contrast(Over(state.color, backing), backing), kMinimum) << state.name << " over " << scene.name;
        EXPECT_GE(Contrast(Over(palette::kText, backing), backing), kMinimum) << "compass texts over " << scene.name;
    }
}

}  // namespace
}  // namespace orvo
