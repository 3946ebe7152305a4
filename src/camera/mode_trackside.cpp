/*
 * Trackside mode stands the camera at scene positions along the stage and aims it the way attached
 * mode does. UpdateAutomatic picks the scene for the distance driven. Only when the scene changes
 * does it move the camera and set the engine's reset flag.
 */
#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "settings/settings_block.h"

namespace orvo {

void TracksideMode::Enter(CameraView& view)
{
    view.baseZoom = 2.0f;
    wasEntered = true;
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
    // Argument 0 advances a sound cue; any other value rebuilds the scenes.
    if (argument == 0) engine_.events->AdvanceSoundCue();
    else engine_.RebuildScenes();
}

void TracksideMode::Behave(CameraView& pose, bool)
{
    AimLikeAttached(engine_, pose);
}

}  // namespace orvo
