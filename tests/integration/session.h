#pragma once
// One replacement host per test process with the real Orvo.dll loaded into it. The first test
// that asks decides whether foreign hooks sit at the detour sites before start-up, or whether
// the host's code is another build's.
#include <cstdint>
#include <string>
#include <vector>

#include "host/plugin_object.h"
#include "host_code.h"
#include "plugin_loader.h"
#include "recording_host_game.h"
#include "sim_host.h"

namespace orvo::test {

enum class SessionKind { Plain, ForeignHooks };

struct Session {
    sim::SimHost host;
    sim::HostCode code{host};
    sim::RecordingHostGame game;
    sim::LoadedPlugin library;
    HostPluginInterface* plugin = nullptr;
};

// Creates the host and the plug-in on first use (factory only; start-up is the caller's).
// otherBuildSite: the host code is laid out as another build of the game at that site.
Session& TheSession(SessionKind kind = SessionKind::Plain, uint32_t otherBuildSite = 0);
// Factory and GetName, so the patches and detours are live.
Session& StartedSession(SessionKind kind = SessionKind::Plain, uint32_t otherBuildSite = 0);

// Calls the host's camera-select method as its callers do (thiscall: id, tag) and returns how
// far esp moved across the call: 0 when the callee removed its two arguments.
int32_t SelectMeasuringStack(Session& s, int32_t id, int32_t tag);

[[nodiscard]] std::string LogPath();
[[nodiscard]] std::vector<std::string> LogLines();
[[nodiscard]] bool LogContains(const std::string& text);

}  // namespace orvo::test
