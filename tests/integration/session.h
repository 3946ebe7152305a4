#pragma once
// One replacement host per test process with the real Orvo.dll loaded into it. The first test
// that asks decides whether foreign hooks sit at the detour sites before start-up.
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
Session& TheSession(SessionKind kind = SessionKind::Plain);
// Factory and GetName, so the patches and detours are live.
Session& StartedSession(SessionKind kind = SessionKind::Plain);

[[nodiscard]] std::string LogPath();
[[nodiscard]] std::vector<std::string> LogLines();
[[nodiscard]] bool LogContains(const std::string& text);

}  // namespace orvo::test
