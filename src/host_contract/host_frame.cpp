/*
 * Moves car, stage and camera state between host memory and plain values, through addresses held
 * in HostLinks and StageLinks. ReadHostFrame gathers one frame's snapshot: car pose, stage values,
 * host camera id, game mode, a patch-site byte check, window focus and, on request, a reference
 * distance. ReadHostCamera and WriteHostCamera move the transform, zoom and field of view. A
 * vector is three consecutive floats, and a rotation is three such rows at a fixed stride.
 */
#include "host_contract/host_frame.h"

#include "host_contract/host_calls.h"
#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"

namespace orvo {
namespace layout = host_layout;

namespace {

[[nodiscard]] Vec3 ReadVec3(HostAddress address)
{
    // x, y and z are read from offsets 0, 4 and 8.
    return {ReadHost<float>(address), ReadHost<float>(Field(address, 4)), ReadHost<float>(Field(address, 8))};
}

void WriteVec3(HostAddress address, Vec3 value)
{
    WriteHost<float>(address, value.x);
    WriteHost<float>(address + 4, value.y);
    WriteHost<float>(address + 8, value.z);
}

[[nodiscard]] Rotation ReadRotation(HostAddress rows)
{
    Rotation rotation;
    // Row i starts i * kRotationRowStride bytes after rows.
    for (uint32_t i = 0; i < 3; ++i) rotation.rows[i] = ReadVec3(Field(rows, layout::kRotationRowStride * i));
    return rotation;
}

[[nodiscard]] bool BehaviourGateOpen()
{
    // True while the byte at that site still equals the expected opcode.
    return ReadHost<uint8_t>(Field(Host().base, layout::kBehaviourGateSite)) == layout::kBehaviourGateOpcode;
}

[[nodiscard]] bool WindowInForeground()
{
    void* window = Host().window;
    // A missing window handle counts as not in the foreground.
    return window && platform::ForegroundWindow() == window;
}

}  // namespace

CarPose ReadCarPose(const HostLinks& links)
{
    CarPose car;
    // Without presence nothing is read, and the default CarPose is returned as it is.
    if (!links.presence) return car;
    car.present = true;
    car.position = ReadVec3(links.carPosition);
    car.rotation = ReadRotation(links.carRotation);
    car.raceScalar = ReadHost<float>(Field(Host().raceState, layout::kRaceScalar));
    return car;
}

StageValues ReadStageValues(const HostLinks& links, const StageLinks& stage)
{
    StageValues values;
    values.stageClock = ReadHost<float>(stage.stageClock);
    // A stage's own counter address wins; a zero address falls back to the one in HostLinks.
    values.sampleCounter = ReadHost<int32_t>(stage.sampleCounter ? stage.sampleCounter : links.sampleCounter);
    values.distanceDriven = ReadHost<float>(stage.distanceDriven);
    return values;
}

HostFrame ReadHostFrame(const HostLinks& links, const StageLinks& stage, bool withReferenceDistance)
{
    HostFrame frame;
    frame.car = ReadCarPose(links);
    frame.stage = ReadStageValues(links, stage);
    frame.hostCameraId = ReadHost<int32_t>(HostCameraObject());
    frame.gameMode = CurrentGameMode();
    frame.behaviourGateOpen = BehaviourGateOpen();
    frame.windowInForeground = WindowInForeground();
    frame.clientRect = Host().clientRect;
    // Made only on request, otherwise referenceDistance keeps its default. The input address is
    // dereferenced first, and the value found there is what the host call receives.
    if (withReferenceDistance) frame.referenceDistance = host_calls::ReferenceDistance(ReadHostAddress(links.referenceInput));
    return frame;
}

HostCamera ReadHostCamera(const HostLinks& links)
{
    HostCamera camera;
    camera.rotation = ReadRotation(links.cameraTransform);
    camera.position = ReadVec3(links.cameraTransform + layout::kTransformPosition);
    camera.fieldOfView = ReadHost<float>(links.hostFieldOfView);
    camera.zoom = ReadHost<float>(links.zoomValue);
    return camera;
}

void WriteHostCamera(const HostLinks& links, const HostCamera& camera)
{
    // The pose is written only with a transform address, but zoom and field of view are written
    // either way.
    if (links.cameraTransform) {
        for (uint32_t i = 0; i < 3; ++i)
            WriteVec3(links.cameraTransform + layout::kRotationRowStride * i, camera.rotation.rows[i]);
        WriteVec3(links.cameraTransform + layout::kTransformPosition, camera.position);
    }
    WriteHost<float>(links.zoomValue, camera.zoom);
    WriteHost<float>(links.fieldOfViewOutput, camera.fieldOfView);
}

}  // namespace orvo
