#include "session.h"

#include <fstream>

namespace orvo::test {

Session& TheSession(SessionKind kind)
{
    static Session* session = [kind] {
        auto* s = new Session;
        if (kind == SessionKind::ForeignHooks) {
            s->code.PlaceForeignFrameHook();
            s->code.PlaceForeignGameModeHook();
            s->code.PlaceForeignSelectHook();
        }
        s->library = sim::LoadPluginLibrary();
        if (s->library.create) s->plugin = s->library.create(&s->game);
        return s;
    }();
    return *session;
}

Session& StartedSession(SessionKind kind)
{
    Session& s = TheSession(kind);
    if (s.plugin) s.plugin->slots->getName(s.plugin);
    return s;
}

std::string LogPath() { return sim::HostFolder() + "\\Plugins\\Orvo\\logs\\Orvo.log"; }

std::vector<std::string> LogLines()
{
    std::vector<std::string> lines;
    std::ifstream in(LogPath());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool LogContains(const std::string& text)
{
    for (const std::string& line : LogLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace orvo::test
