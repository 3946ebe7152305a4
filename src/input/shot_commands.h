#pragma once
// The shot commands' numbers, as the keys and the shot's menu hand them to the camera.
#include <cstdint>

namespace orvo {

// What the shot keys and the shot's menu ask for.
enum class ShotCommand : int32_t {
    AddKey,
    ReplaceKey,
    DeleteKey,
    MoveKeyEarlier,
    MoveKeyLater,
    PreviousKey,
    NextKey,
    Clear,
    NextShot,
    PreviousShot,
    Play,
    Preview,
};

}  // namespace orvo
