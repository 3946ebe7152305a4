// The placement menu's preset slot actions: store the live pose, or jump back to a stored one.
#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "settings/text_catalogue.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// How long each slot notice stays on screen, in seconds.
constexpr float kPresetNoticeSeconds = 3.5f;

// Applying a pose shows it this frame instead of waiting for the camera's next write.
void WritePoseToHostNow(const CameraView& view)
{
    // Nothing is written until the host base is known.
    const HostAddress base = Host().base;
    if (!base) return;
    // Zoom and the transform sit in the car-view object read from the base, while the field of
    // view goes to a fixed offset from the base itself.
    const HostAddress carView = ReadHostAddress(base + host_layout::kCarViewSlot);
    WriteHost<float>(Field(carView, host_layout::kZoomValue), view.zoom);
    WriteHost<float>(base + host_layout::kFieldOfViewOutput, view.fieldOfView);
    const HostAddress transform = Field(carView, host_layout::kCameraTransform);
    // Zoom and field of view are already written when the transform is missing; only the twelve
    // pose words are skipped.
    if (!transform) return;
    // Three rotation rows, then the position.
    const auto& r = view.rotation.rows;
    const auto& p = view.position;
    const float words[12] = {r[0].x, r[0].y, r[0].z, r[1].x, r[1].y, r[1].z, r[2].x, r[2].y, r[2].z, p.x, p.y, p.z};
    // Consecutive 4-byte floats: word 9 (position.x) lands at transform + 36, and word 11
    // (position.z) at transform + 44.
    for (uint32_t i = 0; i < 12; ++i) WriteHost<float>(transform + 4 * i, words[i]);
}

}  // namespace

void OrvoCore::SavePreset(uint32_t slot)
{
    const std::string number = std::to_string(slot + 1);  // slots count from 1 on the screen
    const char* notice = nullptr;
    // cameraDataLoaded goes to the preset store with the pose; any outcome not named below, such
    // as presets not ready yet, shows viewsNotReady.
    switch (presets.SavePose(slot, cameraView, cameraDataLoaded)) {
        case PresetOutcome::Done:
            LogWrite(ORVO_TEXT("View saved in slot %s"), number.c_str());
            notice = ORVO_TEXT("viewSaved");
            break;
        // Logged as kept for this session only, with its own notice.
        case PresetOutcome::NotWritten:
            LogWrite(ORVO_TEXT("View kept in slot %s for this session only"), number.c_str());
            notice = ORVO_TEXT("viewKeptForSession");
            break;
        // A bad slot gets a notice but no log line.
        case PresetOutcome::OutOfRange:
            notice = ORVO_TEXT("noSuchSlot");
            break;
        default:
            notice = ORVO_TEXT("viewsNotReady");
            break;
    }
    // The notice text is looked up under Notices by key, and its slot placeholder is filled with
    // the 1-based number, so index 2 shows as 3.
    ShowNotification(FillIn(GetText(ORVO_TEXT("Notices"), notice), ORVO_TEXT("slot"), number), kPresetNoticeSeconds);
}

void OrvoCore::ApplyPreset(uint32_t slot)
{
    const std::string number = std::to_string(slot + 1);
    const char* notice = nullptr;
    switch (presets.ApplyPose(slot, cameraView, cameraDataLoaded)) {
        case PresetOutcome::Done:
            // Only a successful apply touches host memory, pushing the pose just loaded into
            // cameraView at once.
            WritePoseToHostNow(cameraView);
            LogWrite(ORVO_TEXT("View from slot %s applied"), number.c_str());
            notice = ORVO_TEXT("viewApplied");
            break;
        case PresetOutcome::OutOfRange:
            notice = ORVO_TEXT("noSuchSlot");
            break;
        // Only applying can find an empty slot; the camera is left as it is.
        case PresetOutcome::Empty:
            LogWrite(ORVO_TEXT("Slot %s holds no view yet; the camera stays"), number.c_str());
            notice = ORVO_TEXT("slotEmpty");
            break;
        default:
            notice = ORVO_TEXT("viewsNotReady");
            break;
    }
    ShowNotification(FillIn(GetText(ORVO_TEXT("Notices"), notice), ORVO_TEXT("slot"), number), kPresetNoticeSeconds);
}

}  // namespace orvo
