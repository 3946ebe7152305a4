/*
 * Lists, for each camera id, the OrvoOverlayMenus member that builds its menu, the name of its
 * help page's text table, and the command keys its help page shows. FindCameraOverlay picks a row
 * by id from a vector the caller holds. The table is rebuilt on every call, so a caller keeps the
 * returned vector and looks rows up in it.
 */
#include "overlay/camera_overlay_table.h"

#include <algorithm>

#include "camera/camera_ids.h"
#include "input/command_ids.h"
#include "overlay/orvo_overlay_menus.h"
#include "support/scrambled.h"

namespace orvo {

// Returns a new vector on each call, so two calls give two independent copies of the rows.
std::vector<CameraOverlayRow> CameraOverlayTable()
{
    using namespace camera_id;
    using namespace command;
    using M = OrvoOverlayMenus;
    // c turns each unsigned command id into the signed int32_t that the key rows hold.
    const auto c = [](uint32_t id) { return static_cast<int32_t>(id); };
    // Each row's builder is a pointer to member, called on an OrvoOverlayMenus object with an
    // int32_t camera id.
    return {
        // camera, menu, help page texts, help page keys (the free camera's page shows the
        // control scheme's keys instead)
        {kFree, &M::BuildFreeCamera, ORVO_TEXT("PageFreeCamera"), {}},
        {kAttached, &M::BuildAttached, ORVO_TEXT("PageAttached"),
         {{c(kNextCamera), ""},
          {c(kPreviousCamera), ""},
          {c(kAutomaticMode), "", ORVO_TEXT("automatic")},
          {c(kPlaceNearCar), ""},
          {c(kOverlayMenus), ""},
          {c(kFreeCamera), ""}}},
        {kTrackside, &M::BuildTrackside, ORVO_TEXT("PageTrackside"),
         {{c(kNextCamera), ""},
          {c(kPreviousCamera), ""},
          {c(kModeAction), "", ORVO_TEXT("sound")},
          {c(kModeActionAlt), "", ORVO_TEXT("newStands")},
          {c(kOverlayMenus), ""},
          {c(kFreeCamera), ""}}},
        {kOrbit, &M::BuildOrbit, ORVO_TEXT("PageOrbit"),
         {{c(kNextCamera), ""},
          {c(kAutomaticMode), "", ORVO_TEXT("automatic")},
          {c(kModeAction), "", ORVO_TEXT("fixCentre")},
          {c(kPlaceNearCar), ""},
          {c(kOverlayMenus), ""},
          {c(kCarCompass), ""}}},
        {kChase, &M::BuildChase, ORVO_TEXT("PageChase"),
         {{c(kNextCamera), ""},
          {c(kPreviousCamera), ""},
          {c(kModeAction), "", ORVO_TEXT("side")},
          {c(kOverlayMenus), ""},
          {c(kSecondMenus), ""},
          {c(kFreeCamera), ""}}},
        {kCarRelative, &M::BuildCarRelative, ORVO_TEXT("PageCarRelative"),
         {{c(kNextCamera), ""},
          {c(kAutomaticMode), "", ORVO_TEXT("automatic")},
          {c(kModeAction), "", ORVO_TEXT("pin")},
          {c(kModeActionAlt), "", ORVO_TEXT("recall")},
          {c(kPlaceNearCar), ""},
          {c(kOverlayMenus), ""}}},
        {kLookAhead, &M::BuildLookAhead, ORVO_TEXT("PageLookAhead"),
         {{c(kNextCamera), ""},
          {c(kPreviousCamera), ""},
          {c(kOverlayMenus), ""},
          {c(kSecondMenus), ""},
          {c(kOverlayElement), ""},
          {c(kFreeCamera), ""}}},
        {kTransition, &M::BuildTransition, ORVO_TEXT("PageTransition"),
         {{c(kModeAction), "", ORVO_TEXT("storeEnd")},
          {c(kModeActionAlt), "", ORVO_TEXT("storeStart")},
          {c(kModeSecondaryAction), "", ORVO_TEXT("recallEnd")},
          {c(kModeSecondaryActionAlt), "", ORVO_TEXT("recallStart")},
          {c(kAutomaticMode), "", ORVO_TEXT("automatic")},
          {c(kNextCamera), ""}}},
        {kPath, &M::BuildPath, ORVO_TEXT("PagePath"),
         {{c(kModeAction), "", ORVO_TEXT("record")},
          {c(kAutomaticMode), "", ORVO_TEXT("automatic")},
          {c(kPlaceNearCar), ""},
          {c(kAimAtCar), ""},
          {c(kOverlayMenus), ""},
          {c(kNextCamera), ""}}},
        {kShot, &M::BuildShot, ORVO_TEXT("PageShot"),
         {{c(kShotAddKey), ""},
          {c(kShotPreviousKey), ""},
          {c(kShotNextKey), ""},
          {c(kShotPlay), ""},
          {c(kShotPreview), ""},
          {c(kAutomaticMode), "", ORVO_TEXT("automatic")},
          {c(kOverlayMenus), ""}}},
    };
}

// A linear search where the first match wins; a camera id listed twice would only ever find its
// first row.
const CameraOverlayRow* FindCameraOverlay(const std::vector<CameraOverlayRow>& rows, int32_t cameraId)
{
    // An id with no row, for example a camera missing from the table, ends at rows.end().
    const auto found =
        std::find_if(rows.begin(), rows.end(), [cameraId](const CameraOverlayRow& row) { return row.cameraId == cameraId; });
    // The pointer points into rows, so it stays valid only while that vector lives and is not
    // resized.
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace orvo
