#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "settings/settings_block.h"
#include "support/scrambled.h"

namespace orvo {

TracksideMode::TracksideMode(CameraEngine& engine)
    : CameraMode(engine, 2, ORVO_TEXT("Trackside camera"), CameraKind::Automatic)
{
}

void TracksideMode::Enter(CameraView& view)
{
    view.baseZoom = 2.0f;
    wasEntered = true;
}

void TracksideMode::ResetParameters()
{
    CameraParams p;
    CommonDefaults(p);
    p.SetF(param::kFovMax, 65.0f);
    p.SetF(param::kSubjectSize, 7.5f);
    p.SetF(param::kCarriedFloat3, 2.0f);
    p.SetI(param::kFovMode, 1);
    p.SetI(param::kCarriedInt5, 50);
    p.SetF(param::kShakeDistance, 0.0f);
    p.SetF(param::kShakeFadeOut, 0.5f);
    p.SetF(param::kShakeFadeIn, 0.2f);
    p.SetF(param::kLookAtOffset + 2, 0.0f);
    p.SetI(param::kZoomFollowsDistance, 1);
    InstallDefaults(p);
}

void TracksideMode::UpdateAutomatic()
{
    SceneState& scenes = engine_.scenes;
    // Without scenes there is nothing to cut to: the camera keeps its stand.
    if (!engine_.replayObject || scenes.scenes.empty()) return;
    const int32_t index = SceneIndexAt(scenes.scenes, engine_.Frame().stage.distanceDriven, engine_.settings->sceneSpacing * 0.5f);
    if (index == scenes.currentIndex) return;
    scenes.currentIndex = index;
    engine_.Pose().position = scenes.scenes[static_cast<size_t>(index)].position;
    engine_.runtime.resetFlag = 1;
}

void TracksideMode::Action(int argument)
{
    if (argument == 0) engine_.events->AdvanceSoundCue();
    else engine_.RebuildScenes();
}

void TracksideMode::Behave(CameraView& pose, bool)
{
    AimLikeAttached(engine_, pose);
}

}  // namespace orvo
