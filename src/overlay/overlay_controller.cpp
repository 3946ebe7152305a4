#include "overlay/overlay_controller.h"

#include "overlay/overlay_renderer.h"
#include "support/folders.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

struct FontSpec {
    int32_t id;
    uint32_t weight;
    float percent;
};

// In creation order.
constexpr FontSpec kFonts[] = {
    {0, 400, 2.2f}, {1, 500, 2.2f}, {2, 700, 2.2f}, {3, 400, 2.4f}, {6, 500, 2.4f},
    {4, 700, 2.0f}, {5, 400, 1.8f}, {7, 700, 4.0f}, {8, 700, 2.8f}, {9, 100, 1.6f},
};

// Where the banner sits (percent) and which strip of the overlay texture it shows.
constexpr float kBannerTop = 90.0f, kBannerLeft = 7.5f, kBannerWidth = 20.0f, kBannerHeight = 2.91f;
constexpr float kBannerVMin = 0.1455078125f, kBannerVMax = 0.291015625f;

// The compass counts from the right edge (percent of the screen height).
constexpr float kCompassRight = 26.0f, kCompassTop = 70.0f, kCompassSize = 18.0f;

}  // namespace

void OverlayController::Init(void* hostDevice, const platform::Rect& screen, const std::string& overlayTexture,
                             int32_t menuOpacity)
{
    // Objects of an earlier renderer die with it: drop every pointer to them first.
    companionPanel.reset();
    banner.reset();
    device = hostDevice;
    OverlayRenderer& renderer = StartRenderer(hostDevice, screen);

    const char* face = ORVO_TEXT("Arial");
    for (const FontSpec& font : kFonts) renderer.CreateFont(font.id, face, font.weight, font.percent);

    renderer.LoadTexture(hostDevice, overlayTexture);

    banner = std::make_unique<ImageWidget>(renderer, overlayTexture, kBannerTop, kBannerLeft, kBannerWidth, kBannerHeight);
    banner->SetTexCoords(0.0f, kBannerVMin, 1.0f, kBannerVMax);

    notification.Create(renderer,
                        NotificationStyle(menuOpacity, static_cast<float>(screen.right - screen.left),
                                          static_cast<float>(screen.bottom - screen.top)),
                        kNotificationSeconds);
    compass.Create(renderer, JoinPath(ParentOf(overlayTexture), ORVO_TEXT("compass.png")), true, screen,
                   kCompassRight, kCompassTop, kCompassSize);
    initialised = true;
}

void OverlayController::DrawFrame(float now)
{
    menus.Render();
    notification.Expire(now);
    notification.Draw();
    if (companionPanel) companionPanel->Draw();
    compass.Draw();
}

void OverlayController::ShowMenus(bool flag)
{
    menus.SetVisible(flag);
    if (companionPanel) companionPanel->visible = flag;
    if (banner) banner->visible = flag;
}

void OverlayController::HideAll()
{
    menus.SetVisible(false);
    if (companionPanel) companionPanel->visible = false;
    if (banner) banner->visible = false;
}

}  // namespace orvo
