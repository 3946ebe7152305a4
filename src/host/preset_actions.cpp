// The placement menu's preset slot actions: store the live pose, or jump back to a stored one.
#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

constexpr float kPresetNoticeSeconds = 3.5f;

// Applying a pose shows it this frame instead of waiting for the camera's next write.
void WritePoseToHostNow(const CameraView& view)
{
    const HostAddress base = Host().base;
    if (!base) return;
    const HostAddress carView = ReadHostAddress(base + host_layout::kCarViewSlot);
    WriteHost<float>(Field(carView, host_layout::kZoomValue), view.zoom);
    WriteHost<float>(base + host_layout::kFieldOfViewOutput, view.fieldOfView);
    const HostAddress transform = Field(carView, host_layout::kCameraTransform);
    if (!transform) return;
    // Three rotation rows, then the position.
    const auto& r = view.rotation.rows;
    const auto& p = view.position;
    const float words[12] = {r[0].x, r[0].y, r[0].z, r[1].x, r[1].y, r[1].z, r[2].x, r[2].y, r[2].z, p.x, p.y, p.z};
    for (uint32_t i = 0; i < 12; ++i) WriteHost<float>(transform + 4 * i, words[i]);
}

}  // namespace

void OrvoCore::SavePreset(uint32_t slot)
{
    switch (presets.SavePose(slot, cameraView, cameraDataLoaded)) {
        case PresetOutcome::Done:
            ShowNotification(ORVO_TEXT("Camera pose saved"), kPresetNoticeSeconds);
            break;
        case PresetOutcome::NotWritten:
            ShowNotification(ORVO_TEXT("Camera pose kept for this session only: the file could not be written"),
                             kPresetNoticeSeconds);
            break;
        case PresetOutcome::OutOfRange:
            ShowNotification(ORVO_TEXT("There is no preset slot with that number"), kPresetNoticeSeconds);
            break;
        default:
            ShowNotification(ORVO_TEXT("Camera presets are not ready yet"), kPresetNoticeSeconds);
            break;
    }
}

void OrvoCore::ApplyPreset(uint32_t slot)
{
    switch (presets.ApplyPose(slot, cameraView, cameraDataLoaded)) {
        case PresetOutcome::Done:
            WritePoseToHostNow(cameraView);
            break;
        case PresetOutcome::OutOfRange:
            ShowNotification(ORVO_TEXT("There is no preset slot with that number"), kPresetNoticeSeconds);
            break;
        default:
            ShowNotification(ORVO_TEXT("This preset slot is empty"), kPresetNoticeSeconds);
            break;
    }
}

}  // namespace orvo
