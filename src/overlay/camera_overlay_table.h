#pragma once
// The overlay's side of each camera, keyed by its id: the builder of its menu and its help
// page's texts and keys. Every camera of the camera-mode table has its row here (a test checks
// it), so a new camera is one row here beside its row there.
#include <cstdint>
#include <vector>

#include "overlay/key_rows.h"

namespace orvo {

class OrvoOverlayMenus;

struct CameraOverlayRow {
    int32_t cameraId;                                 // camera_id::k...
    void (OrvoOverlayMenus::*buildMenu)(int32_t id);  // makes the camera's menu
    const char* pageTextTable;                        // the help page's intro, tip and key texts
    std::vector<KeyRow> pageKeys;                     // the help page's "keys for this camera"
};

[[nodiscard]] std::vector<CameraOverlayRow> CameraOverlayTable();
// The camera's row, or null.
[[nodiscard]] const CameraOverlayRow* FindCameraOverlay(const std::vector<CameraOverlayRow>& rows, int32_t cameraId);

}  // namespace orvo
