#pragma once
// The user's shots and where editing stands: which shot and which key are current, the current
// shot's path kept built for playing, and the preview clock. The shots themselves live with the
// camera data file; every edit says so through the engine's events so the file is written.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "camera/shot.h"
#include "camera/shot_menu_values.h"
#include "camera/shot_path.h"
#include "input/shot_commands.h"
#include "support/geometry.h"

namespace orvo {

// A moved key goes this far in stage time per press.
inline constexpr float kShotKeyStep = 0.5f;

// Where the car is, for shots kept in its frame.
struct CarFrame {
    Vec3 position;
    Rotation rotation;
};

// A camera pose in the world, as keys are placed from and jumped to.
struct ShotViewPose {
    Vec3 position;
    Rotation rotation;
    float fieldOfView = 75.0f;
};

enum class ShotEditResult {
    Added,
    Replaced,  // a key at the same moment, or the current key, took the new pose
    Deleted,
    Moved,
    Cleared,
    Full,      // the shot holds as many keys as it can
    OutOfReach,  // the stage time is beyond what a shot reaches
    NoKey,     // the shot has no key to act on
    ConfirmClear,  // a clear waits for the same command again
};

class ShotBook {
public:
    ShotBook() = default;
    ShotBook(const ShotBook&) = delete;
    ShotBook& operator=(const ShotBook&) = delete;

    // The camera data file's shots; until then, or given null, shots last the session.
    void Attach(std::vector<Shot>* shots);

    [[nodiscard]] size_t ShotIndex() const { return shotIndex_; }
    [[nodiscard]] size_t ShotCount() const { return shots_->size(); }
    // The current shot, or null before it has a key.
    [[nodiscard]] const Shot* Current() const;
    [[nodiscard]] size_t KeyCount() const { return Current() ? Current()->keys.size() : 0; }
    // The current key's index, or KeyCount() when there is none.
    [[nodiscard]] size_t CurrentKey() const;
    [[nodiscard]] const ShotPath& Path() const { return path_; }
    // Changes whenever the path is built again, for those who keep what they drew from it.
    [[nodiscard]] uint32_t Revision() const { return revision_; }

    // Edits of the current shot at the view's pose. Each leaves the edited key current.
    ShotEditResult AddKey(const ShotViewPose& view, float stageTime, const CarFrame& car);
    ShotEditResult ReplaceKey(const ShotViewPose& view, const CarFrame& car);
    ShotEditResult DeleteKey();
    ShotEditResult MoveKey(float seconds);
    // The first call asks to be confirmed; the next clears, unless anything came in between.
    ShotEditResult Clear();
    // Makes the key delta steps away current; its pose in the world, or nothing without keys.
    std::optional<ShotViewPose> StepKey(int delta, const CarFrame& car);
    // Steps through the shots; one past the last opens a new empty shot, up to the limit.
    void StepShot(int delta);

    // The pose at a stage time: the keys' own, or aimed at the car, carried with it when the shot
    // rides with the car. Nothing without keys.
    [[nodiscard]] std::optional<ShotViewPose> PoseAt(float stageTime, const CarFrame& car, Vec3 aimPoint) const;
    // The keys' world positions and a line through the path, for drawing it.
    void KeyPositions(const CarFrame& car, std::vector<Vec3>& out) const;

    // The preview plays the shot at wall time from its first key.
    bool StartPreview();
    void StopPreview()
    {
        previewing_ = false;
        clearArmed_ = false;
    }
    // Advances the preview clock; false once the preview has passed its last key.
    bool AdvancePreview(float seconds);
    [[nodiscard]] bool Previewing() const { return previewing_; }
    [[nodiscard]] float PreviewTime() const { return previewTime_; }

    // The menu's values: loaded from the current shot, and taken back into it when they change.
    ShotMenuValues menu;
    // True when the menu changed the shot (the file is then due to be written).
    bool TakeMenuValues(const CarFrame& car);

private:
    // The current shot to edit in place, or null before it exists.
    Shot* Stored();
    // The current shot, made when it does not exist yet; null when no more fit.
    Shot* Editable();
    void Rebuild();
    void LoadMenuValues();
    [[nodiscard]] ShotKey KeyFromView(const ShotViewPose& view, float time, const CarFrame& car) const;
    [[nodiscard]] ShotViewPose KeyInWorld(const ShotKey& key, const CarFrame& car) const;

    std::vector<Shot> sessionShots_;
    std::vector<Shot>* shots_ = &sessionShots_;
    size_t shotIndex_ = 0;
    size_t currentKey_ = 0;
    ShotPath path_;
    uint32_t revision_ = 0;
    bool clearArmed_ = false;
    bool previewing_ = false;
    float previewTime_ = 0.0f;
};

}  // namespace orvo
