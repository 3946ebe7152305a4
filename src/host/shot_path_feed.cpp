#include "host/shot_path_feed.h"

#include "camera/camera_engine.h"
#include "camera/camera_ids.h"
#include "camera/shot_samples.h"
#include "overlay/shot_path_overlay.h"

namespace orvo {

void ShotPathFeed::Fill(const CameraEngine& camera, bool shown, float screenWidth, float screenHeight,
                        ShotPathOverlay& out)
{
    const CameraMode* current = camera.Current();
    const Shot* shot = camera.shots.Current();
    out.visible = shown && camera.cameraSystemOn && current && current->id == camera_id::kShot && shot &&
                  !shot->keys.empty();
    if (!out.visible) return;
    // A shot fixed in the world is drawn from the same points until it changes; one that rides
    // with the car is placed where the car is, every frame.
    const bool changed = camera.shots.Revision() != revision_;
    if (changed) {
        SampleShotLine(camera.shots.Path(), shot->style, line_);
        revision_ = camera.shots.Revision();
    }
    ShotPathDrawing& drawing = out.drawing;
    if (changed || shot->carRelative) {
        const CarFrame car = camera.CarFrameNow();
        drawing.line.clear();
        for (const Vec3& point : line_)
            drawing.line.push_back(shot->carRelative ? LocalToWorld(car.rotation, car.position, point) : point);
        camera.shots.KeyPositions(car, drawing.keys);
    }
    drawing.currentKey = camera.shots.CurrentKey() < drawing.keys.size() ? camera.shots.CurrentKey() : kNoCurrentKey;

    const CameraView& view = camera.view;
    out.lens.position = view.position;
    out.lens.rotation = view.rotation;
    out.lens.fieldOfView = view.fieldOfView;
    out.lens.width = screenWidth;
    out.lens.height = screenHeight;
}

}  // namespace orvo
