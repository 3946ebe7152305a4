#include "frame_scenarios.h"

#include "host/host_entries.h"
#include "input/key_codes.h"
#include "input/window_messages.h"
#include "platform/fake/fake_platform.h"
#include "session.h"

namespace orvo::bench {
namespace {

constexpr int kChasePosition = 4;
constexpr intptr_t kDownKeyDown = 0x00500001;  // scan code 0x50, repeat count 1
constexpr intptr_t kDownKeyUp = static_cast<intptr_t>(0xC0500001u);

void HostStep() { Session::Get().HostStep(); }

// Only the interface clock moves: the overlay alone, over a camera that stands still.
void ClockStep() { fake::AdvanceTime(kFrameSeconds * 1000.0); }

// The host's window procedure keeps what reaches it; the host would have handled it by now.
void ForgetHostMessages() { fake::Input().originalMessages.clear(); }

void WholeFrame()
{
    OrvoOnHostFrameEntry();
    OrvoFrameHookEntry();
}

// Down arrow pressed and released on the host window: the window procedure, the dispatcher and
// the menu's step to the next row.
void MenuKeyPress()
{
    void* window = fake::Input().subclassedWindow;
    fake::DeliverMessage(window, window_message::kKeyDown, vk::kDown, kDownKeyDown);
    fake::DeliverMessage(window, window_message::kKeyUp, vk::kDown, kDownKeyUp);
}

std::vector<FrameScenario> Build()
{
    std::vector<FrameScenario> all;
    for (int mode = 0; mode < kModeCount; ++mode)
        all.push_back({std::string("pipeline/") + ModeName(mode),
                       [mode] {
                           Session& s = Session::Get();
                           s.HideOverlay();
                           s.EnterMode(mode);
                       },
                       &HostStep, &OrvoFrameHookEntry, true, true});
    all.push_back({"host frame/overlay",
                   [] {
                       Session& s = Session::Get();
                       s.EnterMode(kChasePosition);
                       s.ShowOverlay();
                   },
                   &ClockStep, &OrvoOnHostFrameEntry});
    for (int mode = 0; mode < kModeCount; ++mode)
        all.push_back({std::string("whole frame/") + ModeName(mode),
                       [mode] {
                           Session& s = Session::Get();
                           s.EnterMode(mode);
                           s.ShowOverlay();
                       },
                       &HostStep, &WholeFrame, true, true});
    all.push_back({"key press/menu down",
                   [] {
                       Session& s = Session::Get();
                       s.EnterMode(kChasePosition);
                       s.ShowOverlay();
                   },
                   &ForgetHostMessages, &MenuKeyPress, false});
    return all;
}

}  // namespace

const std::vector<FrameScenario>& FrameScenarios()
{
    static const std::vector<FrameScenario> scenarios = Build();
    return scenarios;
}

}  // namespace orvo::bench
