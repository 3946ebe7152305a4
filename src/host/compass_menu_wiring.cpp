// The menus' compass and sound items and the tour's compass step.
#include "host/orvo_core.h"

namespace orvo {

void OrvoCore::ConnectCompassAndSoundLinks(MenuLinks& links)
{
    // The same rules as the CarCompass key: only while the plug-in's camera is flown.
    links.toggleCompass = [this] { ToggleCarCompass(); };
    links.compassShown = [this] { return overlay.compass.visible; };
    links.toggleSound = [this] { soundCues.Toggle(); };
    links.soundPlaying = [this] { return soundCues.IsPlaying(); };
    links.selectSoundCue = [this](int32_t index) { soundCues.Select(index); };
    links.soundCue = &soundCues.selected;
}

void OrvoCore::ShowCompassForTour(bool on)
{
    if (on) overlay.compass.SetReading(ReadCompass(camera.view, camera.hostView.anchor));
    overlay.compass.SetVisible(on);
}

}  // namespace orvo
