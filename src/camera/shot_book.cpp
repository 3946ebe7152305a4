/*
 * Holds the state behind shot editing: the shot list (the camera file's or a session-only one),
 * the current shot and key, the current shot's built path with a revision counter, the two-step
 * clear flag and the preview clock. Edits change the stored Shot through the free functions in
 * shot.cpp. Rebuild then refreshes the path, and LoadMenuValues copies the shot into menu;
 * TakeMenuValues carries menu changes back. Keys of a car-relative shot are stored in the car's
 * frame and converted on the way in and out.
 */
#include "camera/shot_book.h"

#include <algorithm>

#include "support/quaternion.h"

namespace orvo {
namespace {

// The preview holds the last key this long before it ends.
constexpr float kPreviewHoldSeconds = 0.5f;

// A key's place and aim carried into the car's frame where it stands, and back out.
ShotKey KeyIntoCarFrame(ShotKey key, const CarFrame& car)
{
    // The angles go through a rotation, so the whole orientation changes frame together rather
    // than each angle on its own.
    key.position = WorldToLocal(car.rotation, car.position, key.position);
    key.angles = AnglesFromRotation(RotationToLocal(car.rotation, RotationFromAngles(key.angles)));
    return key;
}

ShotKey KeyOutOfCarFrame(ShotKey key, const CarFrame& car)
{
    key.position = LocalToWorld(car.rotation, car.position, key.position);
    key.angles = AnglesFromRotation(RotationToWorld(car.rotation, RotationFromAngles(key.angles)));
    return key;
}

}  // namespace

void ShotBook::Attach(std::vector<Shot>* shots)
{
    // Every index and flag restarts because the new list may hold different shots.
    shots_ = shots ? shots : &sessionShots_;
    shotIndex_ = 0;
    currentKey_ = 0;
    previewing_ = false;
    clearArmed_ = false;
    Rebuild();
    LoadMenuValues();
}

// A shotIndex_ equal to the shot count is the slot for a shot not yet made, and it reads as null
// here.
const Shot* ShotBook::Current() const { return shotIndex_ < shots_->size() ? &(*shots_)[shotIndex_] : nullptr; }

Shot* ShotBook::Stored() { return const_cast<Shot*>(Current()); }

// A stale index past the end reads as the key count: with 3 keys and currentKey_ 5, this gives 3.
size_t ShotBook::CurrentKey() const { return std::min(currentKey_, KeyCount()); }

Shot* ShotBook::Editable()
{
    if (shotIndex_ >= shots_->size()) {
        if (shots_->size() >= kShotLimit) return nullptr;
        shotIndex_ = shots_->size();
        // A new shot starts with the choices the menu shows; it has no keys to carry over.
        shots_->emplace_back().carRelative = menu.rideWithCar != 0;
        // The new shot has no keys, so the empty car frame converts nothing. This only copies the
        // menu's style and aim into the shot.
        TakeMenuValues(CarFrame{});
    }
    return &(*shots_)[shotIndex_];
}

void ShotBook::Rebuild()
{
    const Shot* shot = Current();
    if (shot) path_.Build(shot->keys, shot->style);
    else path_.Build({}, ShotStyle{});
    ++revision_;
    // After a deletion this pulls the current key back to the last one. For example, deleting key
    // 2 of 3 leaves key 1 current. An empty shot keeps its index.
    if (currentKey_ >= KeyCount() && KeyCount() > 0) currentKey_ = KeyCount() - 1;
}

ShotKey ShotBook::KeyFromView(const ShotViewPose& view, float time, const CarFrame& car) const
{
    const ShotKey key{time, view.position, AnglesFromRotation(view.rotation), view.fieldOfView,
                      static_cast<ShotEase>(menu.ease)};
    const Shot* shot = Current();
    return shot && shot->carRelative ? KeyIntoCarFrame(key, car) : key;
}

ShotViewPose ShotBook::KeyInWorld(const ShotKey& key, const CarFrame& car) const
{
    const Shot* shot = Current();
    const ShotKey world = shot && shot->carRelative ? KeyOutOfCarFrame(key, car) : key;
    return {world.position, RotationFromAngles(world.angles), world.fieldOfView};
}

ShotEditResult ShotBook::AddKey(const ShotViewPose& view, float stageTime, const CarFrame& car)
{
    clearArmed_ = false;
    // The time is checked before Editable, so an out-of-range time never opens an empty new shot.
    if (!IsShotTime(stageTime)) return ShotEditResult::OutOfReach;
    Shot* shot = Editable();
    if (!shot) return ShotEditResult::Full;
    const size_t before = shot->keys.size();
    const size_t at = PlaceKey(*shot, KeyFromView(view, stageTime, car));
    // The time is already valid here, so PlaceKey returns the key count only when the shot is
    // full.
    if (at >= shot->keys.size()) return ShotEditResult::Full;
    currentKey_ = at;
    Rebuild();
    LoadMenuValues();
    // A replacement leaves the key count unchanged, which tells the two outcomes apart.
    return shot->keys.size() > before ? ShotEditResult::Added : ShotEditResult::Replaced;
}

ShotEditResult ShotBook::ReplaceKey(const ShotViewPose& view, const CarFrame& car)
{
    clearArmed_ = false;
    Shot* shot = Stored();
    if (!shot || shot->keys.empty()) return ShotEditResult::NoKey;
    const size_t k = CurrentKey();
    // Only the pose is new; the current key keeps its time and its ease.
    ShotKey key = KeyFromView(view, shot->keys[k].time, car);
    key.ease = shot->keys[k].ease;
    shot->keys[k] = key;
    Rebuild();
    return ShotEditResult::Replaced;
}

ShotEditResult ShotBook::DeleteKey()
{
    clearArmed_ = false;
    Shot* shot = Stored();
    // orvo:: calls the free function, not this member.
    if (!shot || !orvo::DeleteKey(*shot, CurrentKey())) return ShotEditResult::NoKey;
    Rebuild();
    LoadMenuValues();
    return ShotEditResult::Deleted;
}

ShotEditResult ShotBook::MoveKey(float seconds)
{
    clearArmed_ = false;
    Shot* shot = Stored();
    if (!shot || shot->keys.empty()) return ShotEditResult::NoKey;
    // This is reported as Moved even when the neighbours left no room and the time did not change.
    orvo::MoveKey(*shot, CurrentKey(), seconds);
    Rebuild();
    LoadMenuValues();
    return ShotEditResult::Moved;
}

ShotEditResult ShotBook::Clear()
{
    Shot* shot = Stored();
    if (!shot || shot->keys.empty()) {
        clearArmed_ = false;
        return ShotEditResult::NoKey;
    }
    // The edits, the key and shot steps, Attach and the preview calls all reset clearArmed_. Only
    // two Clear calls with none of these in between remove the keys.
    if (!clearArmed_) {
        clearArmed_ = true;
        return ShotEditResult::ConfirmClear;
    }
    clearArmed_ = false;
    // The emptied shot stays in the list, so the shot count does not drop.
    shot->keys.clear();
    currentKey_ = 0;
    previewing_ = false;
    Rebuild();
    LoadMenuValues();
    return ShotEditResult::Cleared;
}

std::optional<ShotViewPose> ShotBook::StepKey(int delta, const CarFrame& car)
{
    clearArmed_ = false;
    const Shot* shot = Current();
    if (!shot || shot->keys.empty()) return std::nullopt;
    const int last = static_cast<int>(shot->keys.size()) - 1;
    // Clamped, not wrapped: with 4 keys and key 3 current, a delta of +1 stays at 3.
    currentKey_ = static_cast<size_t>(std::clamp(static_cast<int>(CurrentKey()) + delta, 0, last));
    LoadMenuValues();
    return KeyInWorld(shot->keys[currentKey_], car);
}

void ShotBook::StepShot(int delta)
{
    clearArmed_ = false;
    previewing_ = false;
    // One place past the stored shots stands for the next new one.
    const int places = static_cast<int>(std::min(ShotCount() + 1, kShotLimit));
    // The double modulo wraps negative steps. With 2 shots (3 places) at index 0, a delta of -1
    // gives index 2, the new-shot slot.
    shotIndex_ = static_cast<size_t>(((static_cast<int>(shotIndex_) + delta) % places + places) % places);
    currentKey_ = 0;
    Rebuild();
    LoadMenuValues();
}

std::optional<ShotViewPose> ShotBook::PoseAt(float stageTime, const CarFrame& car, Vec3 aimPoint) const
{
    const Shot* shot = Current();
    if (!shot || shot->keys.empty()) return std::nullopt;
    ShotPose pose = path_.Evaluate(stageTime);
    // The path is built from the stored keys, so a car-relative pose is carried into the world
    // only after evaluation.
    if (shot->carRelative) pose = ShotPoseInWorld(pose, car.position, car.rotation);
    // Aiming replaces the rotation but keeps the path's roll.
    if (shot->aimAtCar) pose = AimShotPose(pose, aimPoint);
    return ShotViewPose{pose.position, RotationFromQuat(pose.rotation), pose.fieldOfView};
}

void ShotBook::KeyPositions(const CarFrame& car, std::vector<Vec3>& out) const
{
    out.clear();
    const Shot* shot = Current();
    if (!shot) return;
    for (const ShotKey& key : shot->keys)
        out.push_back(shot->carRelative ? LocalToWorld(car.rotation, car.position, key.position) : key.position);
}

bool ShotBook::StartPreview()
{
    clearArmed_ = false;
    if (KeyCount() < 2) return false;
    previewing_ = true;
    // The clock starts at the path's start time, and AdvancePreview adds real seconds to it.
    previewTime_ = path_.StartTime();
    return true;
}

bool ShotBook::AdvancePreview(float seconds)
{
    if (!previewing_) return false;
    previewTime_ += seconds;
    // With the last key at 20 s, the preview stops once the clock passes 20.5 s.
    if (previewTime_ > path_.EndTime() + kPreviewHoldSeconds) previewing_ = false;
    return previewing_;
}

void ShotBook::LoadMenuValues()
{
    menu.shotNumber = static_cast<float>(shotIndex_ + 1);
    const Shot* shot = Current();
    const size_t k = CurrentKey();
    menu.keyCount = static_cast<float>(KeyCount());
    menu.keyNumber = k < KeyCount() ? static_cast<float>(k + 1) : 0.0f;
    menu.keyTime = k < KeyCount() ? shot->keys[k].time : 0.0f;
    if (!shot) return;  // a new shot keeps the choices shown
    menu.timing = static_cast<int32_t>(shot->style.timing);
    menu.aim = shot->aimAtCar ? 1 : 0;
    menu.rideWithCar = shot->carRelative ? 1 : 0;
    menu.loop = shot->style.loop ? 1 : 0;
    menu.alpha = shot->style.alpha;
    menu.easeSeconds = shot->style.easeSeconds;
    if (CurrentKey() < shot->keys.size()) menu.ease = static_cast<int32_t>(shot->keys[CurrentKey()].ease);
}

bool ShotBook::TakeMenuValues(const CarFrame& car)
{
    Shot* shot = Stored();
    if (!shot) return false;
    // Menu integers are read loosely: timing 1 is constant speed and anything else is key times,
    // and aim counts only when exactly 1. Loop and ride count on any nonzero value, while alpha,
    // ease length and ease are clamped to their ranges.
    const ShotTiming timing = menu.timing == 1 ? ShotTiming::kConstantSpeed : ShotTiming::kKeyTimes;
    const float alpha = std::clamp(menu.alpha, 0.0f, 1.0f), easeSeconds = std::max(menu.easeSeconds, 0.0f);
    const auto ease = static_cast<ShotEase>(std::clamp(menu.ease, 0, 3));
    const bool aim = menu.aim == 1, loop = menu.loop != 0, ride = menu.rideWithCar != 0;
    ShotKey* key = CurrentKey() < shot->keys.size() ? &shot->keys[CurrentKey()] : nullptr;
    const bool changed = timing != shot->style.timing || aim != shot->aimAtCar || loop != shot->style.loop ||
                         alpha != shot->style.alpha || easeSeconds != shot->style.easeSeconds ||
                         ride != shot->carRelative || (key && key->ease != ease);
    // Nothing is rebuilt when the menu matches the shot, so calling this every update costs only
    // the comparison.
    if (!changed) return false;
    shot->style.timing = timing;
    shot->style.alpha = alpha;
    shot->style.easeSeconds = easeSeconds;
    shot->style.loop = loop;
    shot->aimAtCar = aim;
    if (key) key->ease = ease;
    if (ride != shot->carRelative) {
        // The keys keep their place in the world where the car stands now.
        for (ShotKey& k : shot->keys) k = ride ? KeyIntoCarFrame(k, car) : KeyOutOfCarFrame(k, car);
        shot->carRelative = ride;
    }
    Rebuild();
    return true;
}

}  // namespace orvo
