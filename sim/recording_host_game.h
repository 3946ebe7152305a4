#pragma once
// A host game object whose slots record every call the plug-in makes on the host's menu page.
#include <string>
#include <vector>

#include "host/host_game.h"

namespace orvo::sim {

struct HostGameCall {
    int slot;
    std::vector<float> numbers;
    std::string text;
};

struct RecordingHostGame : HostGame {
    RecordingHostGame();
    std::vector<HostGameCall> calls;
};

}  // namespace orvo::sim
