/*
 * Holds the five fixed demonstration views and the start, step and stop sequence that shows them.
 * Every outside action goes through Call, so an unset hook logs one line and yields an empty
 * result instead of throwing: Switch then does nothing, and ApplyCurrentScene leaves the view
 * alone.
 */
#include "camera/demonstration.h"

#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

struct Scene {
    Vec3 position;
    Rotation rotation;
    float fieldOfView;
};

const Scene kScenes[kDemonstrationSceneCount] = {
    {{1.2283f, 44.74f, -1.4011f},
     {{Vec3{0.9973f, 0.05403f, -0.04969f}, Vec3{-0.03416f, 0.9408f, 0.3371f}, Vec3{0.06497f, -0.3345f, 0.9401f}}},
     13.2f},
    {{0.08f, 41.45f, -1.18f},
     {{Vec3{1.0f, 0.02f, 0.01f}, Vec3{-0.021f, 0.998f, 0.065f}, Vec3{-0.009f, -0.065f, 0.998f}}},
     31.8f},
    {{3.68f, 42.86f, -1.08f},
     {{Vec3{0.834f, 0.551f, 0.01f}, Vec3{-0.551f, 0.833f, 0.044f}, Vec3{0.016f, -0.042f, 0.999f}}},
     36.53f},
    {{-1.92f, 99.56f, -0.08f},
     {{Vec3{-0.969f, -0.247f, 0.01f}, Vec3{0.243f, -0.958f, -0.149f}, Vec3{0.047f, -0.142f, 0.989f}}},
     58.96f},
    {{-3.82f, 90.85f, -1.27f},
     {{Vec3{0.889f, -0.458f, 0.01f}, Vec3{0.449f, 0.876f, 0.179f}, Vec3{-0.091f, -0.155f, 0.984f}}},
     27.87f},
};

// The result type comes from the hook itself, so an unconnected bool hook yields false, a pointer
// hook null and a void hook nothing.
template <class Function, class... Args>
auto Call(const Function& hook, Args... args)
{
    using Result = decltype(hook(args...));
    if (hook) return hook(args...);
    LogWrite(ORVO_TEXT("The demonstration reached an operation that is not connected"));
    return Result();
}

}  // namespace

void ApplyDemonstrationScene(int32_t scene, CameraView& view)
{
    if (scene < 0 || scene >= kDemonstrationSceneCount) return;
    view.position = kScenes[scene].position;
    view.rotation = kScenes[scene].rotation;
    view.fieldOfView = kScenes[scene].fieldOfView;
}

void Demonstration::Switch()
{
    if (!Call(hooks.pageShown)) return;
    if (running)
        Stop();
    else
        Start();
}

void Demonstration::Start()
{
    Call(hooks.setRowsVisible, false);
    Call(hooks.setActive, true);
    // Before it counts as running: the free-camera switch stands still while it runs.
    Call(hooks.showFreeCamera);
    running = true;
    // Each start shows the first scene, whatever scene was showing when it last stopped.
    sceneIndex = 0;
    ApplyCurrentScene();
}

void Demonstration::NextScene()
{
    if (!running) return;
    // After scene 4 it steps back to scene 0.
    sceneIndex = (sceneIndex + 1) % kDemonstrationSceneCount;
    ApplyCurrentScene();
}

void Demonstration::Stop()
{
    // The guard keeps a repeated stop from restoring the rows, switching the plug-in off or
    // selecting the host camera a second time.
    if (!running) return;
    running = false;
    Call(hooks.setRowsVisible, true);
    Call(hooks.setActive, false);
    Call(hooks.selectHostCamera);
}

void Demonstration::ApplyCurrentScene()
{
    if (CameraView* view = Call(hooks.liveView)) ApplyDemonstrationScene(sceneIndex, *view);
}

}  // namespace orvo
