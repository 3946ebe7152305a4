#pragma once
// The device states the overlay draws with, in its two ways: quads (pre-transformed vertices,
// blended as the overlay always drew them) and sprites (the glyphs and the compass, as the
// sprite drawer draws them). Each way's states are recorded once into a state block; a third
// block, recorded over every state either way touches, saves and gives back the host's.
#include <d3d9.h>

namespace orvo::platform {

enum class DrawWay { Quads, Sprites };

// Records the way's states into a new state block; null when the device refuses.
[[nodiscard]] IDirect3DStateBlock9* RecordWayStates(IDirect3DDevice9* device, DrawWay way);
// Records every state a frame of overlay drawing may change, to capture the host's in.
[[nodiscard]] IDirect3DStateBlock9* RecordTouchedStates(IDirect3DDevice9* device);
// The sprite way's transforms, which follow the viewport: identity world and view, and the
// sprite drawer's projection of screen pixels.
void SetSpriteTransforms(IDirect3DDevice9* device);

}  // namespace orvo::platform
