// The shot commands: keys placed from the live view at the replay's moment, stepping through
// keys and shots, and playing the shot in step with the replay or as a preview.
#include <cstdio>
#include <string>

#include "camera/camera_engine.h"
#include "camera/camera_ids.h"
#include "settings/text_catalogue.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// How long every shot notice below stays up.
constexpr float kShotNoticeSeconds = 3.5f;

// One decimal place, so 12.345 gives "12.3". Key times stay within ±14400 s, which fits the
// 32-byte buffer.
std::string Seconds(float seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

// The stored text of the notice, with its placeholders left unfilled.
std::string ShotNotice(const char* key) { return GetText(ORVO_TEXT("Notices"), key); }

// The notice with the book's shot, its key count and the current key's number and moment.
std::string ShotNotice(const char* key, const ShotBook& shots)
{
    const Shot* shot = shots.Current();
    // CurrentKey is the key count when there are no keys. An empty shot therefore shows key number
    // 1, and the guard below gives it time 0.0.
    const size_t k = shots.CurrentKey();
    std::string notice = ShotNotice(key);
    notice = FillIn(notice, ORVO_TEXT("number"), std::to_string(k + 1));
    notice = FillIn(notice, ORVO_TEXT("count"), std::to_string(shots.KeyCount()));
    notice = FillIn(notice, ORVO_TEXT("shot"), std::to_string(shots.ShotIndex() + 1));
    notice = FillIn(notice, ORVO_TEXT("time"), Seconds(shot && k < shot->keys.size() ? shot->keys[k].time : 0.0f));
    return FillIn(notice, ORVO_TEXT("limit"), std::to_string(kShotKeyLimit));
}

}  // namespace

void CameraEngine::EditShot(ShotCommand command)
{
    // Every shot command needs the camera system running and a current camera. PlayShot below
    // relies on current_ being set by this check.
    if (!cameraSystemOn || !current_) {
        Notify(ShotNotice(ORVO_TEXT("shotNeedsCamera")), kShotNoticeSeconds);
        return;
    }
    // The live pose is captured before the switch, and only AddKey and ReplaceKey use it.
    const ShotViewPose here{view.position, view.rotation, view.fieldOfView};
    switch (command) {
        // The key is stamped with the replay's current sample time. The car frame matters only
        // when the shot rides with the car.
        case ShotCommand::AddKey: AnnounceShotEdit(shots.AddKey(here, clock.sampleTime, CarFrameNow())); break;
        case ShotCommand::ReplaceKey: AnnounceShotEdit(shots.ReplaceKey(here, CarFrameNow())); break;
        case ShotCommand::DeleteKey: AnnounceShotEdit(shots.DeleteKey()); break;
        case ShotCommand::MoveKeyEarlier: AnnounceShotEdit(shots.MoveKey(-kShotKeyStep)); break;
        case ShotCommand::MoveKeyLater: AnnounceShotEdit(shots.MoveKey(kShotKeyStep)); break;
        case ShotCommand::PreviousKey: JumpToShotKey(-1); break;
        case ShotCommand::NextKey: JumpToShotKey(+1); break;
        // The first Clear only asks for confirmation; a second Clear in a row removes the keys.
        case ShotCommand::Clear: AnnounceShotEdit(shots.Clear()); break;
        case ShotCommand::NextShot:
        case ShotCommand::PreviousShot:
            shots.StepShot(command == ShotCommand::NextShot ? +1 : -1);
            Notify(ShotNotice(shots.KeyCount() ? ORVO_TEXT("shotChosen") : ORVO_TEXT("shotChosenEmpty"), shots),
                   kShotNoticeSeconds);
            break;
        case ShotCommand::Play: PlayShot(false); break;
        case ShotCommand::Preview: PlayShot(true); break;
    }
}

void CameraEngine::AnnounceShotEdit(ShotEditResult result)
{
    const char* key = nullptr;
    switch (result) {
        case ShotEditResult::Added: key = ORVO_TEXT("shotKeyAdded"); break;
        case ShotEditResult::Replaced: key = ORVO_TEXT("shotKeyReplaced"); break;
        case ShotEditResult::Deleted: key = ORVO_TEXT("shotKeyDeleted"); break;
        case ShotEditResult::Moved: key = ORVO_TEXT("shotKeyMoved"); break;
        case ShotEditResult::Cleared: key = ORVO_TEXT("shotCleared"); break;
        case ShotEditResult::Full: key = ORVO_TEXT("shotFull"); break;
        case ShotEditResult::OutOfReach: key = ORVO_TEXT("shotOutOfReach"); break;
        case ShotEditResult::NoKey: key = ORVO_TEXT("shotNoKey"); break;
        case ShotEditResult::ConfirmClear: key = ORVO_TEXT("shotConfirmClear"); break;
    }
    // Only results that altered a shot raise ShotsChanged. Full, OutOfReach, NoKey and
    // ConfirmClear just show their notice.
    const bool changed = result == ShotEditResult::Added || result == ShotEditResult::Replaced ||
                         result == ShotEditResult::Deleted || result == ShotEditResult::Moved ||
                         result == ShotEditResult::Cleared;
    if (changed) events->ShotsChanged();
    Notify(ShotNotice(key, shots), kShotNoticeSeconds);
}

void CameraEngine::JumpToShotKey(int delta)
{
    // StepKey clamps at the first and last key rather than wrapping. Pressing past an end stays on
    // that key and still counts as a success.
    const std::optional<ShotViewPose> key = shots.StepKey(delta, CarFrameNow());
    if (!key) {
        AnnounceShotEdit(ShotEditResult::NoKey);
        return;
    }
    // A camera the user flies goes to the key; a playing one just marks it current.
    if (!automaticMode && current_->kind != CameraKind::Automatic) {
        view.position = key->position;
        view.rotation = key->rotation;
        // The angles are derived from the key's rotation so that both forms of the view agree
        // before the controller is reset.
        view.angles = AnglesFromRotation(key->rotation);
        view.fieldOfView = key->fieldOfView;
        ResetController();
    }
    Notify(ShotNotice(ORVO_TEXT("shotKeyCurrent"), shots), kShotNoticeSeconds);
}

void CameraEngine::PlayShot(bool preview)
{
    // This stops any running preview even when the shot then turns out too short to play.
    shots.StopPreview();  // playing starts afresh, whatever played before
    if (shots.KeyCount() < 2) {
        Notify(ShotNotice(ORVO_TEXT("shotNeedsKeys")), kShotNoticeSeconds);
        return;
    }
    // A shot plays only on the shot camera. If switching does not land there, the command ends
    // without a notice.
    if (current_->id != camera_id::kShot) {
        currentPosition = PositionOfId(camera_id::kShot);
        SwitchToPosition(false, false);
        if (!current_ || current_->id != camera_id::kShot) return;
    }
    if (preview) {
        // Remembers whether automatic mode was on before the preview, so UpdateShot can turn it
        // back off when the preview ends.
        automaticAfterPreview_ = automaticMode;
        shots.StartPreview();
    }
    if (!automaticMode) ToggleAutomaticMode();
    Notify(ShotNotice(preview ? ORVO_TEXT("shotPreviewing") : ORVO_TEXT("shotPlaying")), kShotNoticeSeconds);
}

void CameraEngine::UpdateShot(float realDt)
{
    // Menu edits are taken into the shot on every update, previewing or not.
    if (shots.TakeMenuValues(CarFrameNow())) events->ShotsChanged();
    if (!shots.Previewing()) return;
    // Taking the camera over ends the preview.
    if (!automaticMode) {
        shots.StopPreview();
        return;
    }
    // AdvancePreview returns false once the clock passes the last key plus its hold. Previewing()
    // is then false, so the lines below run once per preview.
    if (shots.AdvancePreview(realDt)) return;
    if (!automaticAfterPreview_) ToggleAutomaticMode();
    Notify(ShotNotice(ORVO_TEXT("shotPreviewEnded")), kShotNoticeSeconds);
}

}  // namespace orvo
