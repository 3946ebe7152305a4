/*
 * Checks the overlay controller on the fake graphics device: where the notification sits and how
 * it looks for two screen shapes, how long it stays, that a notification given before start-up
 * survives it, where a notification logo goes, and the order in which a frame draws the menus, the
 * notification and the companion panel. Each test starts the overlay through the fixture and reads
 * rectangles and text draws back from the fake device.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "text_draws.h"
#include "overlay_fixture.h"

namespace orvo {
namespace {

namespace tf = platform::text_format;
using RectTuple = std::tuple<int32_t, int32_t, int32_t, int32_t>;

RectTuple Of(const platform::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

class OverlayControllerTest : public test::OverlayTest {};

TEST_F(OverlayControllerTest, NotificationSitsNearTheRightEdgeForAnyAspect)
{
    StartOverlay(1920, 1080);
    const NotificationWidget& n = controller.notification;
    // left = 100 x 1920 / 1080 - 49 = 128.78 percent; top 86, 35 wide, down to 93
    EXPECT_EQ(Of(n.Background()->rect), RectTuple(1336, 928, 1768, 1003));
    EXPECT_EQ(Of(n.Text()->rect), RectTuple(1423, 939, 1752, 993));
    EXPECT_EQ(n.Text()->format, tf::kWordBreak | tf::kVCenter);
    EXPECT_EQ(fake::Graphics().Font(n.Text()->font)->description.weight, 600u) << "font 1";
    EXPECT_EQ(n.Background()->colour, PackArgb(0, 0, 0, 105));
    // The controller's own notification is made without a logo; the logo case is built separately
    // further down.
    EXPECT_EQ(n.Logo(), nullptr);
    EXPECT_FLOAT_EQ(n.duration, 5.0f);
    EXPECT_FALSE(n.visible);

    StopRenderer();
    StartOverlay(1600, 1200);  // 4:3: left = 133.33 - 49 = 84.33 percent of 1200 = 1011.99 px
    EXPECT_EQ(controller.notification.Background()->rect.left, 951);
    EXPECT_EQ(controller.notification.Background()->rect.right, 1011 + 420);
}

TEST_F(OverlayControllerTest, NotificationShowsForItsDurationThenHides)
{
    StartOverlay(1920, 1080);
    NotificationWidget& n = controller.notification;
    n.Show("Camera: chase", 7.0f, 100.0f);
    EXPECT_EQ(n.Text()->Text(), "Camera: chase");
    const struct {
        float now;
        bool visible;
    } steps[] = {{100.0f, true}, {106.9f, true}, {107.0f, false}, {200.0f, false}};
    // Shown at 100 for 7 seconds, the notification stays visible through 106.9 and is hidden from
    // exactly 107 on, and its text is drawn exactly while it is visible.
    for (const auto& step : steps) {
        fake::Graphics().ClearDraws();
        controller.DrawFrame(step.now);
        EXPECT_EQ(n.visible, step.visible) << step.now;
        EXPECT_EQ(test::FindText("Camera: chase") != nullptr, step.visible) << step.now;
    }
}

TEST_F(OverlayControllerTest, ANotificationGivenBeforeStartUpIsShownOnceTheOverlayExists)
{
    // Show is called before Init; the text and duration are kept and applied once the overlay
    // exists.
    controller.notification.Show("Early", 7.0f, 0.0f);
    StartOverlay(1920, 1080);
    EXPECT_EQ(controller.notification.Text()->Text(), "Early");
    EXPECT_FLOAT_EQ(controller.notification.duration, 7.0f);
}

TEST_F(OverlayControllerTest, NotificationLogoSitsBesideTheText)
{
    OverlayRenderer& renderer = StartOverlay(1920, 1080);
    NotificationWidget widget;
    widget.Create(renderer, NotificationStyle(105, 1920, 1080), 5.0f, test::kOverlayTexture);
    ASSERT_NE(widget.Logo(), nullptr);
    EXPECT_EQ(Of(widget.Logo()->rect), RectTuple(1347, 939, 1347 + 54, 939 + 54));
    widget.Show("Hello", 1.0f, 0.0f);
    fake::Graphics().ClearDraws();
    widget.Draw();
    // With outlines set aside a Draw makes three draw calls, and the middle one is the logo quad
    // at the logo's rect.
    const std::vector<const fake::DrawCall*> draws = test::DrawsWithoutOutlines();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1]->texture, widget.Logo()->texture);
    EXPECT_EQ(Of(draws[1]->QuadRect()), Of(widget.Logo()->rect));
}

TEST_F(OverlayControllerTest, FrameDrawsMenuThenNotificationThenCompanionPanel)
{
    OverlayRenderer& renderer = StartOverlay(1920, 1080);
    Menu& menu = controller.menus.CreateMenu("Camera", StandardMenuStyle(105));
    menu.AddItem(CreateActionItem("Item", {}, ""));
    menu.Layout();
    controller.menus.SwitchToMenu("Camera");
    controller.companionPanel = std::make_unique<MenuPanel>(
        renderer, MenuPanel::GeometryOf(StandardMenuStyle(105), 40.0f), 18.0f, Rgba{255, 255, 255, 220},
        Rgba{185, 178, 255, 240}, 1, 2);
    controller.companionPanel->AddRow("F1", "Help");
    controller.notification.Show("Note", 5.0f, 0.0f);

    auto texts = [] {
        std::vector<std::string> out;
        for (const fake::DrawCall* d : test::TextDraws()) out.push_back(d->text);
        return out;
    };
    fake::Graphics().ClearDraws();
    controller.DrawFrame(1.0f);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Note", "F1", "Help"})) << "menus hidden at first";

    controller.ShowMenus(true);
    fake::Graphics().ClearDraws();
    controller.DrawFrame(1.0f);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Camera", "Item", "Note", "F1", "Help"}));

    // Hiding the menus also hides the companion panel and the banner, and showing them brings the
    // banner back.
    controller.ShowMenus(false);
    EXPECT_FALSE(controller.menus.Visible());
    EXPECT_FALSE(controller.companionPanel->visible);
    EXPECT_FALSE(controller.banner->visible);
    controller.ShowMenus(true);
    EXPECT_TRUE(controller.banner->visible);

    int shown = 0;
    // HideAll hides menus, panel and banner together and is expected to run the item's onShow
    // exactly once.
    menu.items[0].onShow = [&] { ++shown; };
    controller.HideAll();
    EXPECT_FALSE(controller.menus.Visible());
    EXPECT_FALSE(controller.companionPanel->visible);
    EXPECT_FALSE(controller.banner->visible);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace orvo
