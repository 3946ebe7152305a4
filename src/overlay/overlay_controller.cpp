#include "overlay/overlay_controller.h"

#include "overlay/overlay_renderer.h"
#include "support/folders.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

struct FontChoice {
    int32_t id;
    uint32_t weight;
    float percent;
};

// In creation order. No font is lighter than semi-bold: at these sizes a regular face's full
// stop and comma are about a pixel across and, unless the rasteriser snaps them to the pixel
// grid, land on four pixels at a fifth of their colour each, which no outline brings back.
constexpr FontChoice kFonts[] = {
    {0, 600, 2.2f}, {1, 600, 2.2f}, {2, 700, 2.2f}, {3, 600, 2.4f}, {6, 600, 2.4f},
    {4, 700, 2.0f}, {5, 600, 1.8f}, {7, 700, 4.0f}, {8, 700, 2.8f}, {9, 600, 1.6f},
};

// Where the banner sits (percent) and which strip of the overlay texture it shows.
constexpr float kBannerTop = 90.0f, kBannerLeft = 7.5f, kBannerWidth = 20.0f, kBannerHeight = 2.91f;
constexpr float kBannerVMin = 0.1455078125f, kBannerVMax = 0.291015625f;

// The camera state badge sits beside the banner.
constexpr float kBadgeLeft = 29.5f, kBadgeTop = 90.0f, kBadgeWidth = 20.0f, kBadgeHeight = 2.9f;
// The compass counts from the right edge (percent of the screen height).
constexpr float kCompassRight = 26.0f, kCompassTop = 70.0f, kCompassSize = 18.0f;

}  // namespace

void OverlayController::Init(void* hostDevice, const platform::Rect& screen, const std::string& overlayTexture,
                             int32_t menuOpacity)
{
    // Objects of an earlier renderer die with it: drop every pointer to them first.
    pages.reset();
    grid.reset();
    stateIndicator.reset();
    tree.reset();
    companionPanel.reset();
    banner.reset();
    device = hostDevice;
    OverlayRenderer& renderer = StartRenderer(hostDevice, screen);

    const char* face = ORVO_TEXT("Arial");
    for (const FontChoice& font : kFonts) renderer.CreateFont(font.id, face, font.weight, font.percent);

    renderer.LoadTexture(hostDevice, overlayTexture);

    banner = std::make_unique<ImageWidget>(renderer, overlayTexture, kBannerTop, kBannerLeft, kBannerWidth, kBannerHeight);
    banner->SetTexCoords(0.0f, kBannerVMin, 1.0f, kBannerVMax);

    notification.Create(renderer,
                        NotificationStyle(menuOpacity, static_cast<float>(screen.right - screen.left),
                                          static_cast<float>(screen.bottom - screen.top)),
                        kNotificationSeconds);
    compass.Create(renderer, JoinPath(ParentOf(overlayTexture), ORVO_TEXT("compass.png")), true, screen,
                   kCompassRight, kCompassTop, kCompassSize);
    shotPath.Create(renderer);
    initialised = true;
}

void OverlayController::BuildParts(MenuLinks menuLinks, PagesLinks pageLinks, const int32_t* cameraState,
                                   int32_t menuOpacity)
{
    OverlayRenderer* renderer = ActiveRenderer();
    if (!renderer) return;
    const int32_t firstCamera = menuLinks.cameraIds.empty() ? 0 : menuLinks.cameraIds.front();
    tree = std::make_unique<OrvoOverlayMenus>(menus, std::move(menuLinks), menuOpacity);
    tree->ShowCameraMenu(firstCamera);
    companionPanel = tree->CreateCompanionPanel();
    if (companionPanel) companionPanel->visible = menus.Visible();
    stateIndicator = std::make_unique<StateIndicator>(*renderer, CameraStateIndicatorStates(), cameraState,
                                                      kBadgeLeft, kBadgeTop, kBadgeWidth, kBadgeHeight);
    grid = std::make_unique<FramingGrid>(*renderer, renderer->Screen());
    pages = std::make_unique<OrvoPages>(std::move(pageLinks), menuOpacity);
}

void OverlayController::DeviceLost()
{
    deviceLost_ = true;
    if (OverlayRenderer* renderer = ActiveRenderer()) renderer->DeviceLost();
}

void OverlayController::DeviceReset()
{
    if (OverlayRenderer* renderer = ActiveRenderer()) renderer->DeviceReset();
    deviceLost_ = false;
}

OverlayState OverlayController::CaptureState() const
{
    OverlayState state;
    state.menus = menus.State();
    if (tree) {
        state.liveData = tree->LiveData().State();
        state.framingStart = tree->framingStart;
        state.framingDuration = tree->framingDuration;
    }
    state.bannerVisible = banner && banner->visible;
    state.companionVisible = companionPanel && companionPanel->visible;
    state.badgeVisible = stateIndicator && stateIndicator->visible;
    state.gridVisible = grid && grid->visible;
    if (pages) {
        state.pagesVisible = pages->pages.visible;
        state.keyTableVisible = pages->keyTableVisible;
        state.page = pages->pages.CurrentName();
    }
    return state;
}

void OverlayController::RestoreState(const OverlayState& state)
{
    menus.Restore(state.menus);
    if (tree) {
        tree->LiveData().Restore(state.liveData);
        tree->RestartFraming(state.framingStart, state.framingDuration);
    }
    if (banner) banner->visible = state.bannerVisible;
    if (companionPanel) companionPanel->visible = state.companionVisible;
    if (stateIndicator) stateIndicator->visible = state.badgeVisible;
    if (grid) grid->visible = state.gridVisible;
    if (pages) {
        pages->pages.SwitchTo(state.page);
        pages->pages.visible = state.pagesVisible;
        pages->keyTableVisible = state.keyTableVisible;
    }
}

void OverlayController::DrawFrame(float now)
{
    if (deviceLost_) return;
    shotPath.Draw();
    if (grid) grid->Draw();
    menus.Render();
    // The banner belongs to the menus: it shows under them while they are open.
    if (banner && menus.Visible()) banner->Draw();
    notification.Expire(now);
    notification.Draw();
    if (companionPanel) companionPanel->Draw();
    if (stateIndicator) stateIndicator->Draw();
    compass.Draw();
    if (pages) pages->Draw();
    if (tree) tree->DrawReadouts(now);
}

void OverlayController::ShowMenus(bool flag)
{
    menus.SetVisible(flag);
    if (companionPanel) companionPanel->visible = flag;
    if (banner) banner->visible = flag;
    if (!flag && pages) pages->SetVisible(false);
}

void OverlayController::HideAll()
{
    menus.SetVisible(false);
    if (companionPanel) companionPanel->visible = false;
    if (banner) banner->visible = false;
    if (pages) pages->SetVisible(false);
}

}  // namespace orvo
