#pragma once
// The plug-in's page in the host's own menu: four rows (enable, free-camera scheme, save,
// factory restore) drawn through the host's game object, plus a banner and a notice drawn by
// the plug-in at the end of the frame. Row changes take effect in the live settings at once.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "host/front_end_artwork.h"
#include "host/host_game.h"
#include "host/plugin_paths.h"
#include "platform/window.h"

namespace orvo {

// What the page asks of other subsystems; unset hooks do nothing.
struct FrontEndHooks {
    std::function<void()> opened;               // the page's key bindings on
    std::function<void()> closed;               // key bindings off, a running demonstration stopped
    std::function<bool()> demoShowsFirstScene;  // the demonstration's caption is due
    std::function<void()> schemeRestored;       // re-select the free-camera controller and inertia
};

inline constexpr float kStatusSeconds = 2.5f;

// Layout for a window of w x h pixels.
[[nodiscard]] std::array<float, 16> BannerTransform(float w, float h);
[[nodiscard]] platform::Rect NoticeRect(float w, float h);

class FrontEndPage {
public:
    // Start-up: files, banner and notice for the window rectangle taken at start-up.
    void Load(const PluginPaths& paths, const platform::Rect& window);
    // Host slot 2, once per frame while the host shows the page.
    void Draw(HostGame* game);
    // Host slot 4; returns the live free-camera scheme.
    int32_t Input(uint32_t unused, bool up, bool down, bool left, bool right, bool select);
    // End of every host frame: closes the page when a frame passed without drawing it,
    // otherwise draws the banner and notice.
    void FrameEpilogue();
    // Copies the live settings into the enable and scheme rows.
    static void SyncRowsFromSettings();
    // Factory settings in force and saved, the old files kept as dated backups (also the
    // overlay settings menu's restore).
    void FactoryRestore();

    int32_t selectedRow = 0;
    bool drawnThisFrame = false;
    bool shown = false;
    bool settingsVisible = true;  // false while the demonstration runs
    bool statusShown = false;
    std::string statusText;
    float statusTime = 0.0f;
    std::optional<BannerSprite> banner;
    std::optional<NoticeLine> notice;

    FrontEndHooks hooks;
    FrontEndArtwork* artwork = nullptr;  // not owned; null draws no pictures

private:
    void DrawDemoCaption(HostGame* game);
    void DrawHeader(HostGame* game);
    void DrawRows(HostGame* game);
    void SetStatus(const char* text);

    std::string settingsFile_;
    std::string hotkeyFile_;
    std::string backupFolder_;
    std::string versionText_;
};

}  // namespace orvo
