/*
 * Builds each mode's parameter block and moves it between the engine's single live block and the
 * mode's own stored copy. ResetParameters lays the row's defaults over a common block.
 * StoreParameters snapshots the live block and the engine's view once, and LoadParameters copies
 * that snapshot back and pushes the two host option words out. The paramsStored flag pairs each
 * store with a load.
 */
#include "camera/camera_mode.h"

#include "camera/camera_engine.h"
#include "camera/follower.h"
#include "support/geometry.h"

namespace orvo {

namespace {

// Compared against the distance from the view's position to the host view's anchor.
constexpr float kProximity = 2.5f;  // metres: a view this close to the car is moved away
constexpr float kAngleNoise = 0.03f;     // radians
constexpr float kPositionNoise = 0.5f;   // metres
constexpr float kFieldOfViewNoise = 1.0f;  // degrees

// The block every behaviour mode starts from, before its own defaults.
CameraParams CommonDefaults()
{
    CameraParams p;
    p.SetF(param::kFovMin, 1.0f);
    p.SetF(param::kFovMax, 90.0f);
    p.SetF(param::kSubjectSize, 6.0f);
    p.SetF(param::kCarriedFloat3, 2.0f);
    p.SetI(param::kCarriedInt5, 50);
    p.SetF(param::kTransitionDuration, 10.0f);
    p.SetF(param::kTransitionStartDistance, 100.0f);
    p.SetF(param::kTransitionEndDistance, 200.0f);
    // Noise sizes in channel order: the two angle channels, the three position channels, then
    // field of view.
    const float noise[param::kFollowerChannelCount] = {kAngleNoise,    kAngleNoise,    kPositionNoise,
                                                       kPositionNoise, kPositionNoise, kFieldOfViewNoise};
    for (int i = 0; i < param::kFollowerChannelCount; ++i) {
        const bool last = i == param::kFollowerChannelCount - 1;
        // Channel i starts at word 21 + 10·i, so the sixth (i = 5) covers words 71 to 80; only
        // that last channel gets 180 and 75 instead of 50 and 10.
        SetFollowerDefaults(p, param::kFollowerChannels + i * param::kFollowerChannelWords, last ? 180.0f : 50.0f,
                            last ? 75.0f : 10.0f, noise[i]);
    }
    p.SetF(param::kShakeAmplitude, 0.0043633f);
    p.SetF(param::kShakeFrequency, 4.0f);
    p.SetF(param::kShakeFadeOut, 2.0f);
    p.SetF(param::kShakeFadeIn, 0.3f);
    p.SetI(param::kHostOptionByte, 0);
    p.SetI(param::kHostOptionWord, 0);
    p.SetI(param::kOrbitStartFromView, 1);
    return p;
}

}  // namespace

// liveParams points at the engine's one block, so every mode reads and writes the same words.
CameraMode::CameraMode(CameraEngine& engine, const CameraModeRow& row)
    : id(row.id), name(row.name), liveParams(&engine.params), kind(row.kind), engine_(engine), defaults_(row.defaults)
{
}

void CameraMode::StoreParameters()
{
    // A second store before a load is ignored, so the first snapshot survives repeated calls.
    if (paramsStored) return;
    storedParams = *liveParams;
    storedView = engine_.view;
    paramsStored = true;
}

void CameraMode::LoadParameters()
{
    *liveParams = storedParams;
    paramsStored = false;
    // Any non-zero word becomes 1 on both the host's byte and the engine's flag.
    WriteHost<uint8_t>(engine_.hostView.links.optionByte, liveParams->I(param::kHostOptionByte) != 0 ? 1 : 0);
    engine_.hostOptionWord = liveParams->I(param::kHostOptionWord) != 0 ? 1 : 0;
}

void CameraMode::ResetParameters()
{
    CameraParams p = CommonDefaults();
    // Row words are applied after the common ones. For example, the trackside row's kFovMax of 65
    // replaces the common 90.
    for (const DefaultWord& word : defaults_) word.ApplyTo(p);
    storedParams = p;
    // The live block is this mode's while it is current, and nobody's before the first switch.
    if (!paramsStored || !engine_.Current()) *liveParams = p;
}

void CameraMode::ProximityPlacement()
{
    engine_.RefreshCar();
    // RefreshCar runs first so the anchor compared is current; placement happens only under 2.5 m.
    if (Distance(engine_.view.position, engine_.hostView.anchor) < kProximity) engine_.PlaceNow(0);
}

}  // namespace orvo
