/*
 * Keeps one Session per process and reads the plug-in's log for tests. TheSession builds the
 * session on its first call, applying that call's build site and foreign hooks before loading the
 * library and calling its factory. Later calls return the same object. The log helpers re-read the
 * whole file on each call.
 */
#include "session.h"

#include <fstream>

#include "host_contract/host_layout.h"

namespace orvo::test {
namespace {

// Calls a thiscall function with (id, tag) and returns how far esp moved across the call.
extern "C" __attribute__((naked)) int32_t CallThiscallMeasuringStack(uint32_t function, uint32_t self, int32_t id,
                                                                      int32_t tag)
{
    // After ebx and esi are pushed, esi holds esp, so function, self, id and tag lie at esi+12,
    // +16, +20 and +24. tag and id are pushed and self goes in ecx. esp minus esi is then 0 if the
    // callee popped both arguments, or -8 if it left them. Restoring esp from esi balances the
    // stack in both cases.
    asm(".intel_syntax noprefix\n"
        "push ebx\n"
        "push esi\n"
        "mov esi, esp\n"
        "push dword ptr [esi+24]\n"
        "push dword ptr [esi+20]\n"
        "mov ecx, [esi+16]\n"
        "call dword ptr [esi+12]\n"
        "mov eax, esp\n"
        "sub eax, esi\n"
        "mov esp, esi\n"
        "pop esi\n"
        "pop ebx\n"
        "ret\n"
        ".att_syntax prefix\n");
}

}  // namespace

int32_t SelectMeasuringStack(Session& s, int32_t id, int32_t tag)
{
    return CallThiscallMeasuringStack(s.host.Base() + host_layout::kCameraSelectFunction,
                                      s.host.Objects().cameraObject, id, tag);
}

Session& TheSession(SessionKind kind, uint32_t otherBuildSite)
{
    // Later calls' kind and otherBuildSite are ignored.
    static Session* session = [kind, otherBuildSite] {
        auto* s = new Session;
        // The layout and hooks must be in place before the library loads.
        if (otherBuildSite) s->code.UseOtherBuildAt(otherBuildSite);
        if (kind == SessionKind::ForeignHooks) {
            s->code.PlaceForeignFrameHook();
            s->code.PlaceForeignGameModeHook();
            s->code.PlaceForeignSelectHook();
        }
        s->library = sim::LoadPluginLibrary();
        // Without a create function, plugin stays null and StartedSession calls nothing.
        if (s->library.create) s->plugin = s->library.create(&s->game);
        return s;
    }();
    return *session;
}

Session& StartedSession(SessionKind kind, uint32_t otherBuildSite)
{
    Session& s = TheSession(kind, otherBuildSite);
    if (s.plugin) s.plugin->slots->getName(s.plugin);
    return s;
}

std::string LogPath() { return sim::HostFolder() + "\\Plugins\\Orvo\\logs\\Orvo.log"; }

std::vector<std::string> LogLines()
{
    std::vector<std::string> lines;
    std::ifstream in(LogPath());
    // A missing log file gives an empty list.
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
