// Once a run has started, the camera pipeline's frames allocate nothing. Allocations are
// counted by replacing the global operator new; the count only runs while a test asks for it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "camera/camera_modes.h"
#include "engine_fixture.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

// The replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace orvo {
namespace {

constexpr double kFps = 60.0;

struct FrameCase {
    const char* name;
    int position;
    bool automatic;
    void (*tweak)(CameraEngine&);
};

TEST(FrameAllocation, TheCounterSeesAllocations)
{
    allocations = 0;
    counting = true;
    static std::vector<int>* volatile probe;  // kept visible so the pair is not optimised away
    probe = new std::vector<int>(8);
    counting = false;
    delete probe;
    EXPECT_EQ(allocations.load(), 2);
}

TEST(FrameAllocation, PipelineFramesAllocateNothing)
{
    const FrameCase cases[] = {
        {"free", 0, false, nullptr},
        {"attached, shake", 1, true, [](CameraEngine& e) { e.params.SetI(param::kShakeOn, 1); e.params.SetI(param::kShakeKind, 2); }},
        {"trackside", 2, true, nullptr},
        {"orbit, followers and noise", 3, true,
         [](CameraEngine& e) {
             for (int w : {param::kOrbitPositionFollowers, param::kOrbitAngleFollowers, param::kOrbitPositionNoise, param::kOrbitAngleNoise})
                 e.params.SetI(w, 1);
         }},
        {"chase, stepped zoom", 4, true, [](CameraEngine& e) { e.params.SetI(param::kFovMode, 2); }},
        {"car-relative, follower zoom", 5, true, [](CameraEngine& e) { e.params.SetI(param::kFovMode, 3); }},
        {"look-ahead", 6, true, nullptr},
        {"transition", 7, true, nullptr},
        {"path recording", 8, false, [](CameraEngine& e) { e.ModeAt(8).Action(0); }},
    };
    for (const FrameCase& c : cases) {
        test::EngineRig rig;
        rig.SwitchOn(c.position);
        if (c.automatic && !rig.engine.automaticMode) rig.engine.ToggleAutomaticMode();
        if (c.tweak) c.tweak(rig.engine);
        rig.RunUntil(2.0, kFps);  // the run has started
        allocations = 0;
        counting = true;
        rig.RunUntil(6.0, kFps);
        counting = false;
        EXPECT_EQ(allocations.load(), 0) << c.name;
    }
}

TEST(FrameAllocation, PathPlaybackAllocatesNothing)
{
    test::EngineRig rig;
    rig.SwitchOn(8);
    rig.engine.ModeAt(8).Action(0);
    rig.RunUntil(5.0, kFps, [&](double t) { rig.engine.view.position = {0.0f, static_cast<float>(t), 5.0f}; });
    rig.engine.ModeAt(8).Action(0);
    rig.Rewind();
    rig.Automatic();
    LiveSettings().pathBanking = 1;
    rig.RunUntil(1.0, kFps);
    allocations = 0;
    counting = true;
    rig.RunUntil(4.0, kFps);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
}  // namespace orvo
