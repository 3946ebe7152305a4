#pragma once
// The help pages: one per camera with its keys, the free camera's page showing the table of
// the chosen control scheme, a page for when the cameras are off, and the table of every key.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "overlay/page_set.h"

namespace orvo {

class HotkeyList;
struct CameraOverlayRow;

// The text table of a camera's help page (its intro, tip and key rows), empty for no camera.
[[nodiscard]] std::string CameraPageTextTable(int32_t cameraId);
// What a command does for this camera, as its help page says; empty where the page names the
// command by its one name or not at all.
[[nodiscard]] std::string CameraActionText(int32_t cameraId, uint32_t command);

struct PagesLinks {
    std::vector<int32_t> cameraIds;
    std::vector<std::string> cameraNames;
    const int32_t* freeCamMode = nullptr;  // the control scheme whose table the free camera's page shows
    const HotkeyList* hotkeys = nullptr;
    std::string overlayTexture;
};

class OrvoPages {
public:
    // Needs the overlay's renderer and the text catalogue.
    OrvoPages(PagesLinks links, int32_t menuOpacity);
    OrvoPages(const OrvoPages&) = delete;
    OrvoPages& operator=(const OrvoPages&) = delete;

    void ShowCameraPage(int32_t cameraId);
    // The page that says how to switch the cameras on.
    void ShowHintPage();
    // Footers show in every game mode but 1.
    void UpdateOnGameModeChange(int32_t gameMode);
    // Hiding the pages hides the key table too.
    void SetVisible(bool flag);
    void TogglePages();
    void ToggleKeyTable();
    // The current page while the pages show, then the key table while it shows.
    void Draw();

    [[nodiscard]] bool Visible() const { return pages.visible; }
    [[nodiscard]] const PagesLinks& Links() const { return links_; }
    [[nodiscard]] std::string PageName(int32_t cameraId) const;

    PageSet pages;
    Page* keyTable = nullptr;
    bool keyTableVisible = false;

private:
    void CreatePages();
    void CreateCameraPage(int32_t id, const std::string& cameraName, const CameraOverlayRow* camera);
    void CreateSchemePages(Page& freeCamera);
    void CreateHintPage();
    void CreateKeyTable();
    // The key table's camera action lines say what each does for this camera.
    void NameModeActions(int32_t cameraId);
    void Finish(Page& page);

    PagesLinks links_;
    std::vector<std::pair<uint32_t, size_t>> modeActionRows_;  // command, line of the key table
    PageStyle style_;
    std::string footer_;
};

}  // namespace orvo
