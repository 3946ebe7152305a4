/*
 * Builds the simulated host's object graph inside the shared host image. The constructor allocates
 * each object and writes their addresses into the image's fixed slots and into one another,
 * forming the pointer chains that are read through the layout offsets. Each remaining method reads
 * or writes a single field or slot of that graph.
 */
#include "sim_host.h"

#include "host_contract/host_layout.h"

namespace orvo::sim {
namespace layout = orvo::host_layout;

SimHost::SimHost() : image_(HostImage::Instance())
{
    image_.ResetArena();
    HostObjects& o = objects_;
    o.gameModeBlock = image_.Allocate(0x800);
    o.raceState = image_.Allocate(0x800);
    o.stageOwner = image_.Allocate(0x100);
    o.stageInfo = image_.Allocate(0x100);
    o.carView = image_.Allocate(0x500);
    o.optionObject = image_.Allocate(0x40);
    // These two are sized from their deepest field offset plus 0x10, so the counter and the record
    // count at those offsets fit inside the allocation.
    o.sampleOwner = image_.Allocate(layout::kSampleCounter + 0x10);
    o.replayObject = image_.Allocate(layout::kReplayRecordCount + 0x10);
    o.cameraControl = image_.Allocate(0x40);
    o.cameraObject = image_.Allocate(0x40);
    o.renderer = image_.Allocate(0x40);
    o.rendererInner = image_.Allocate(0x100);

    const uint32_t base = image_.Base();
    Write<uint32_t>(base + layout::kGameModeBlockSlot, o.gameModeBlock);
    Write<uint32_t>(base + layout::kRaceStateSlot, o.raceState);
    Write<uint32_t>(base + layout::kStageInfoOwnerSlot, o.stageOwner);
    Write<uint32_t>(o.stageOwner + layout::kStageInfoInOwner, o.stageInfo);
    Write<uint32_t>(base + layout::kCarViewSlot, o.carView);
    Write<uint32_t>(base + layout::kOptionObjectSlot, o.optionObject);
    Write<uint32_t>(base + layout::kSampleOwnerSlot, o.sampleOwner);
    Write<uint32_t>(base + layout::kReplayObjectSlot, o.replayObject);
    // Chains: raceState → cameraControl → cameraObject, and base slot → renderer → rendererInner,
    // whose device field SetDevice fills.
    Write<uint32_t>(o.raceState + layout::kCameraControl, o.cameraControl);
    Write<uint32_t>(o.cameraControl + layout::kCameraObject, o.cameraObject);
    Write<uint32_t>(base + layout::kRendererSlot, o.renderer);
    Write<uint32_t>(o.renderer + layout::kRendererInner, o.rendererInner);
    // A non-zero word, so a later clear of it shows as a change.
    Write<uint16_t>(base + layout::kClearedWordAtStartup, 0xBEEF);
    SetHostCameraId(1);
}

void SimHost::WriteGameMode(int32_t mode) { Write<int32_t>(objects_.gameModeBlock + layout::kGameMode, mode); }
int32_t SimHost::GameMode() const { return Read<int32_t>(objects_.gameModeBlock + layout::kGameMode); }
// The camera id is the first field of the camera object.
void SimHost::SetHostCameraId(int32_t id) { Write<int32_t>(objects_.cameraObject, id); }
int32_t SimHost::HostCameraId() const { return Read<int32_t>(objects_.cameraObject); }
void SimHost::SetDevice(uint32_t device) { Write<uint32_t>(objects_.rendererInner + layout::kRendererDevice, device); }
// Only the base slot is zeroed, so the chain now starts at null while the renderer objects keep
// their contents.
void SimHost::RemoveRenderer() { Write<uint32_t>(image_.Base() + layout::kRendererSlot, 0); }

void SimHost::SetReplayObjectLinked(bool linked)
{
    // Unlinking only zeroes the slot; objects_ keeps the replay object's address for relinking.
    Write<uint32_t>(image_.Base() + layout::kReplayObjectSlot, linked ? objects_.replayObject : 0);
}

}  // namespace orvo::sim
