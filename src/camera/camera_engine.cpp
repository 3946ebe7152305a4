// The engine's construction, host links and lifecycle, and the frame hook's share.
#include "camera/camera_engine.h"

#include "camera/camera_ids.h"
#include "camera/camera_mode_table.h"
#include "camera/camera_modes.h"
#include "settings/settings_block.h"

namespace orvo {

CameraEngine::CameraEngine(Settings& settings) : settings(&settings), events(&quietEvents_)
{
    // Modes are built in table order, so a mode's position in `modes_` matches its row's position
    // in the table; `CameraIds`, `CameraNames`, `PositionOfId` and `ModeAt` all rely on that
    // order.
    for (const CameraModeRow& row : CameraModeTable()) modes_.push_back(row.make(*this, row));
    for (auto& mode : modes_) mode->ResetParameters();
    // Each follower channel binds to its own slice of `params`: channel i starts i times
    // `kFollowerChannelWords` after `kFollowerChannels`, so channel 2 starts 2 ×
    // `kFollowerChannelWords` in.
    for (int i = 0; i < param::kFollowerChannelCount; ++i)
        followers[static_cast<size_t>(i)].Bind(&params, param::kFollowerChannels + i * param::kFollowerChannelWords);
    // `hostView` copies the car record's offsets here, in `SetCarRecord` and in `TakeStageLinks`,
    // so it matches `carRecord` after each of them.
    hostView.offsetA = carRecord.offsetA;
    hostView.offsetB = carRecord.offsetB;
}

CameraEngine::~CameraEngine() = default;

void CameraEngine::Start()
{
    SelectCamera(camera_id::kAttached, view);
}

void CameraEngine::SetEvents(CameraEngineEvents* next)
{
    // A null pointer falls back to `quietEvents_`, so `events` is never null and `Notify` can
    // always call through it.
    events = next ? next : &quietEvents_;
}

void CameraEngine::SetCarRecord(const CarRecord& record)
{
    carRecord = record;
    hostView.offsetA = record.offsetA;
    hostView.offsetB = record.offsetB;
}

std::vector<int32_t> CameraEngine::CameraIds() const
{
    std::vector<int32_t> ids;
    for (const auto& mode : modes_) ids.push_back(mode->id);
    return ids;
}

std::vector<std::string> CameraEngine::CameraNames() const
{
    std::vector<std::string> names;
    for (const auto& mode : modes_) names.push_back(mode->name);
    return names;
}

int CameraEngine::PositionOfId(int32_t id) const
{
    for (int i = 0; i < CameraCount(); ++i)
        if (modes_[static_cast<size_t>(i)]->id == id) return i;
    // No mode carries the id.
    return -1;
}

bool CameraEngine::CarLineAt(double sample, Vec3& out) const
{
    return ReplayTrack(replayObject).PositionAtSample(sample, out);
}

void CameraEngine::ResetController()
{
    if (controller) controller->Reset();
}

void CameraEngine::RefreshHostLinks()
{
    hostView.links = ReadHostLinks();
}

void CameraEngine::TakeStageLinks()
{
    runtime.stage = ReadStageLinks();
    hostView.offsetA = carRecord.offsetA;
    hostView.offsetB = carRecord.offsetB;
    const int32_t identity = ReadStageIdentity();
    // Set only on the stage read whose identity differs from the previous one.
    runtime.newStage = identity != runtime.stageIdentity;
    runtime.stageIdentity = identity;
    // A path recorded on another stage, or one with no resampled points, is marked unusable;
    // nothing here marks it usable again.
    if (identity != path.stageId || path.resampled.empty()) path.unusable = true;
}

void CameraEngine::ClearRunAccumulators()
{
    clock = FrameClock{};
    shake = CameraShake{};
    fieldOfView.Clear();
    hostView.motionPrimed = false;
    firstFrame_ = true;
    poseLive_ = false;
    scenesBuiltThisRun_ = false;
}

void CameraEngine::ResetToFirstCamera()
{
    currentPosition = 0;
    SwitchToPosition(true, false);
    for (auto& mode : modes_) mode->Leave();
}

void CameraEngine::Release()
{
    cameraSystemOn = false;
    automaticMode = false;
    if (current_) current_->StoreParameters();
    // A take that is still recording is resampled at `kPathStep` before being closed, so the path
    // that is kept is always in resampled form.
    if (path.recording) {
        path.Resample(kPathStep);
        path.recording = false;
    }
    view.carScreenX = view.carScreenY = view.carBearing = 0.0f;
    // Runs after the switches and read-outs above are cleared, so the frame state it computes sees
    // the system off.
    UpdateFrameState();
}

}  // namespace orvo
