// The shipped texts against the menus, pages and tour that show them: every text the overlay
// asks for exists, and everything drawn stays inside its box.
#include "log_capture.h"
#include "menu_tree_fixture.h"
#include "overlay_text_fit.h"

namespace orvo {
namespace {

#ifdef ORVO_SHIPPED_TEXTS
using test::MenuTreeTest;

TEST_F(MenuTreeTest, EveryTextTheOverlayAsksForIsShipped)
{
    test::LogCapture log;
    core.StartOverlay();
    core.StartTutorial();
    ASSERT_TRUE(core.overlay.initialised) << "nothing asked for a text";
    for (const std::string& line : log.Lines()) ADD_FAILURE() << line;
}

TEST_F(MenuTreeTest, ShippedTextsStayInsideTheirBoxes)
{
    // The fake metric gives every character half the font's height, wider than most letters
    // are: a tenth more room makes up for it. Under Wine the real fonts are measured exactly.
    test::TextFit fit(1.1f);
    fit.CheckCore(core);
    for (const std::string& problem : fit.Problems()) ADD_FAILURE() << problem;
}
#endif

}  // namespace
}  // namespace orvo
