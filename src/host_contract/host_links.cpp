/*
 * Builds the link sets from the pointers that ResolveHostPointers put in Host(), so it must have
 * run first. ReadHostLinks follows the car-view, option, sample and companion slots again on each
 * call. ReadStageLinks derives its addresses from the race-state and game-mode pointers.
 * ReadStageIdentity reads through the stage-info pointer. A base or pointer that is still 0 gives
 * 0 links, since Field keeps 0 as 0.
 */
#include "host_contract/host_links.h"

#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "platform/process.h"

namespace orvo {
namespace layout = host_layout;

namespace {

[[nodiscard]] HostAddress CompanionBase()
{
    // If FindLoadedModule yields 0, Field keeps both companion links at 0.
    return static_cast<HostAddress>(platform::FindLoadedModule(layout::kCompanionModule));
}

[[nodiscard]] HostAddress BaseField(uint32_t offset)
{
    return Field(Host().base, offset);
}

}  // namespace

HostLinks ReadHostLinks()
{
    HostLinks links;
    // When the car-view slot holds null, a is 0 and every car-view link taken from it below is 0
    // as well.
    const HostAddress a = ReadHostAddress(BaseField(layout::kCarViewSlot));
    links.carView = a;
    links.cameraTransform = Field(a, layout::kCameraTransform);
    links.carRotation = Field(a, layout::kCarRotation);
    links.carPosition = Field(a, layout::kCarPosition);
    links.zoomValue = Field(a, layout::kZoomValue);
    links.hostFieldOfView = Field(a, layout::kHostFieldOfView);
    links.referenceInput = Field(a, layout::kReferenceInput);
    links.fieldOfViewOutput = BaseField(layout::kFieldOfViewOutput);
    // Without the car-view object the other links would point at low memory.
    links.presence = a ? BaseField(layout::kPresenceLink) : 0;
    links.optionByte = Field(ReadHostAddress(BaseField(layout::kOptionObjectSlot)), layout::kOptionByte);
    links.sampleCounter = Field(ReadHostAddress(BaseField(layout::kSampleOwnerSlot)), layout::kSampleCounter);
    const HostAddress companion = CompanionBase();
    links.companionA = Field(companion, layout::kCompanionLinkA);
    links.companionB = Field(companion, layout::kCompanionLinkB);
    return links;
}

StageLinks ReadStageLinks()
{
    const HostPointers& host = Host();
    StageLinks links;
    links.distanceDriven = Field(host.raceState, layout::kDistanceDriven);
    links.stageClock = Field(host.raceState, layout::kStageClock);
    links.sampleCounter = Field(ReadHostAddress(BaseField(layout::kSampleOwnerSlot)), layout::kSampleCounter);
    links.kept[0] = Field(host.raceState, layout::kKeptRaceWordB);
    links.kept[1] = Field(host.raceState, layout::kKeptRaceWordA);
    links.kept[2] = Field(host.gameModeBlock, layout::kKeptModeWord);
    return links;
}

int32_t ReadStageIdentity()
{
    return ReadHost<int32_t>(Field(Host().stageInfo, layout::kStageIdentity));
}

}  // namespace orvo
