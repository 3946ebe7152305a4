// The overlay's side of the cameras against the camera-mode table: every camera has one row,
// and start-up gives it its menu and its help page.
#include <algorithm>
#include <set>

#include "camera/camera_mode_table.h"
#include "menu_tree_fixture.h"
#include "overlay/camera_overlay_table.h"

namespace orvo {
namespace {

using test::MenuTreeTest;

TEST_F(MenuTreeTest, EveryCameraOfTheTableHasItsMenuAndHelpPage)
{
    const std::vector<CameraOverlayRow> overlay = CameraOverlayTable();
    std::set<int32_t> cameras;
    for (const CameraModeRow& camera : CameraModeTable()) {
        SCOPED_TRACE(camera.name);
        cameras.insert(camera.id);
        EXPECT_EQ(std::count_if(overlay.begin(), overlay.end(),
                                [&](const CameraOverlayRow& row) { return row.cameraId == camera.id; }),
                  1);
        const Menu* menu = Menus().Find(Tree().CameraMenuName(camera.id));
        ASSERT_NE(menu, nullptr);
        EXPECT_GT(menu->items.size(), 1u) << "more than the camera selector";
        EXPECT_NE(core.overlay.pages->pages.Find(core.overlay.pages->PageName(camera.id)), nullptr);
#ifdef ORVO_SHIPPED_TEXTS
        EXPECT_FALSE(GetText(CameraPageTextTable(camera.id), "intro").empty());
#endif
    }
    for (const CameraOverlayRow& row : overlay) {
        EXPECT_TRUE(cameras.count(row.cameraId)) << "a row for no camera: " << row.cameraId;
        EXPECT_NE(row.buildMenu, nullptr) << row.cameraId;
    }
}

}  // namespace
}  // namespace orvo
