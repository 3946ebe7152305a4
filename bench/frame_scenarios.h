#pragma once
// The per-frame work measured, as a table shared by the timed benchmarks and the instruction
// count: what runs before the frames, the host's own share of each frame (not ours, kept out
// of the counts) and the plug-in's share.
#include <functional>
#include <string>
#include <vector>

namespace orvo::bench {

struct FrameScenario {
    std::string name;
    std::function<void()> prepare;  // mode, overlay and a settled second of frames
    void (*host)() = nullptr;       // the host's share of a frame, or null
    void (*plugin)() = nullptr;     // the plug-in's share: what the figures are about
    bool perFrame = true;           // false for events that do not come every frame
    bool movesCamera = false;       // the plug-in writes a new camera every frame
};

[[nodiscard]] const std::vector<FrameScenario>& FrameScenarios();

}  // namespace orvo::bench
