/*
 * Checks the overlay's text object: wrapping into the shown text, which keeps the given text
 * unchanged, wrapping again only after a change, height in whole percent of the screen, and
 * drawing behind four outline passes. Each test uses one 20 px font and a rectangle 100 px wide,
 * and counts width by the fake metric, which gives each character 10 px.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "overlay/overlay_units.h"
#include "overlay/text_palette.h"
#include "overlay_fixture.h"

namespace orvo {
namespace {

using test::kFakeDevice;
namespace tf = platform::text_format;

// Font 20 px high: 10 px per character in the fake metric; the rectangle is 10 characters wide.
class TextObjectTest : public test::OverlayTest {
protected:
    // Font size 2.0 on the 1000-high screen gives 20 px lines. The 100 px wide rectangle holds 10
    // characters, and its 300 px height leaves room for any line count tested here.
    void SetUp() override
    {
        OverlayTest::SetUp();
        OverlayRenderer& renderer = StartRenderer(kFakeDevice, {0, 0, 1000, 1000});
        renderer.CreateFont(0, "Arial", 400, 2.0f);
        text = renderer.CreateText("", 0);
        text->rect = {100, 100, 200, 400};
        text->format = tf::kWordBreak;
    }

    TextObject* text = nullptr;
};

struct WrapCase {
    const char* text;
    const char* shown;
};

// "the quick" is 9 characters (90 px), and adding " brown" would need 150 px, so the line breaks
// there. `Text` still returns the text as given.
TEST_F(TextObjectTest, WordWrapBreaksBetweenWordsOnly)
{
    const WrapCase cases[] = {
        {"the quick brown fox", "the quick\nbrown fox"},
        {"aaaaa bbbb", "aaaaa bbbb"},                                    // exactly 100 px fits
        {"aaaaa bbbbb", "aaaaa\nbbbbb"},                                 // 110 px does not
        {"a supercalifragilistic word", "a\nsupercalifragilistic\nword"},  // an over-wide word keeps its own line
        {"  one\ntwo\t three  ", "one two\nthree"},                      // line breaks and tabs are white space
        {"", ""},
    };
    for (const WrapCase& c : cases) {
        text->SetText(c.text);
        EXPECT_EQ(text->ShownText(), c.shown) << '"' << c.text << '"';
        EXPECT_EQ(text->Text(), c.text);
    }
}

TEST_F(TextObjectTest, WithoutWordBreakTheTextIsShownAsItIs)
{
    text->format = tf::kVCenter;
    text->SetText("the quick brown fox");
    EXPECT_EQ(text->ShownText(), "the quick brown fox");
}

// `measureCalls` counts the fake's measuring, so an unchanged count means no wrapping was redone.
// At 200 px wide the 19-character text fits on one line.
TEST_F(TextObjectTest, WrapsAgainOnlyWhenTextOrRectangleChanged)
{
    text->SetText("the quick brown fox");
    const size_t measured = fake::Graphics().measureCalls;
    text->SetText("the quick brown fox");
    EXPECT_EQ(fake::Graphics().measureCalls, measured) << "same text, same rectangle";

    text->rect.right = 300;
    text->SetText("the quick brown fox");
    EXPECT_GT(fake::Graphics().measureCalls, measured);
    EXPECT_EQ(text->ShownText(), "the quick brown fox") << "wrapped for the wider rectangle";
}

TEST_F(TextObjectTest, MeasureHeightInWholePercentOfTheScreen)
{
    // 20 px lines; at H 1080 the top and the bottom are each truncated to whole percent.
    SetOverlayScreenHeight(1080);
    const struct {
        const char* text;
        int32_t top;
        int32_t percent;
    } cases[] = {
        {"fox", 100, 2},                        // 11.1 - 9.3
        {"fox", 108, 1},                        // 11.9 - 10.0
        {"the quick brown fox jumps", 100, 5},  // three lines: 14.8 - 9.3
    };
    // The height is the truncated bottom percent less the truncated top percent, so the same 20 px
    // line counts as 2 or 1 depending on where its top falls. The three-line case is 60 px high.
    for (const auto& c : cases) {
        text->rect.top = c.top;
        text->SetText(c.text);
        EXPECT_EQ(text->MeasureHeight(), c.percent) << c.text << " at " << c.top;
    }
}

TEST_F(TextObjectTest, DrawsTheShownTextWithItsRectangleFormatAndColourOverItsOutline)
{
    // The four values are packed in ARGB order, giving the 0xF0B9B2FF checked below.
    text->SetColor(185, 178, 255, 240);
    text->SetText("the quick brown fox");
    text->Draw();
    const auto& draws = fake::Graphics().draws;
    ASSERT_EQ(draws.size(), 5u);
    // First the outline: the same text one pixel off in each direction, in the outline colour.
    std::set<std::pair<int32_t, int32_t>> offsets;
    // Each outline pass draws the wrapped text at the rectangle's width, only shifted.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(draws[i].text, "the quick\nbrown fox");
        EXPECT_EQ(draws[i].argb, PackArgb(palette::kOutline));
        EXPECT_EQ(draws[i].format, tf::kWordBreak);
        EXPECT_EQ(draws[i].rect.right - draws[i].rect.left, 100);
        offsets.insert({draws[i].rect.left - 100, draws[i].rect.top - 100});
    }
    EXPECT_EQ(offsets, (std::set<std::pair<int32_t, int32_t>>{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}));
    const fake::DrawCall& call = draws[4];
    EXPECT_EQ(call.text, "the quick\nbrown fox");
    EXPECT_EQ(call.format, tf::kWordBreak);
    EXPECT_EQ(call.argb, 0xF0B9B2FFu);
    EXPECT_EQ(std::tie(call.rect.left, call.rect.top, call.rect.right, call.rect.bottom), std::make_tuple(100, 100, 200, 400));

    text->visible = false;
    text->Draw();
    text->visible = true;
    text->SetText("");
    text->Draw();
    // The draws were not cleared, so a count still at 5 shows that neither the hidden text nor the
    // empty text added a draw.
    EXPECT_EQ(fake::Graphics().drawCount, 5u) << "hidden and empty texts draw nothing";
}

}  // namespace
}  // namespace orvo
