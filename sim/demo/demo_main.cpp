// The demo run: the replacement host loads the real plug-in and plays a short session.
#include <cstdio>
#include <filesystem>
#include <string>

#include "d3d_window.h"
#include "host_code.h"
#include "plugin_loader.h"
#include "recording_host_game.h"
#include "sim_host.h"

namespace {

std::string Trim(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.pop_back();
    if (!text.empty() && text.front() == '"') text.erase(0, 1);
    if (!text.empty() && text.back() == '"') text.pop_back();
    return text;
}

}  // namespace

extern "C" __declspec(dllexport) int SimMain(const char* arguments)
{
    using namespace orvo;
    const std::string outFolder = Trim(arguments ? arguments : "");
    static sim::SimHost host;
    static sim::HostCode code(host);
    static sim::RecordingHostGame game;
    // The game's window and device; left to the process's end, as the game leaves them.
    static sim::D3DWindow& window = *new sim::D3DWindow(1280, 720);
    if (window.Ok())
        window.PlantInto(host);
    else
        std::printf("demo: no Direct3D device (no display?): the overlay stays off\n");

    const sim::LoadedPlugin library = sim::LoadPluginLibrary();
    if (!library.create) {
        std::fprintf(stderr, "demo: Plugins\\Orvo.dll could not be loaded\n");
        return 1;
    }
    HostPluginInterface* plugin = library.create(&game);
    std::printf("demo: factory returned the plug-in object\n");
    std::printf("demo: the plug-in calls itself \"%s\"\n", plugin->slots->getName(plugin));

    code.StoreGameMode(8);  // a run starts
    if (window.Frame([] { code.RunFrame(); }) && !outFolder.empty()) {
        const std::string picture = outFolder + "/overlay.png";
        if (window.SaveBackBuffer(picture)) std::printf("demo: first frame of the run saved as %s\n", picture.c_str());
    }
    plugin->slots->destroy(plugin, 1);
    std::printf("demo: plug-in object destroyed\n");

    const std::string log = sim::HostFolder() + "\\Plugins\\Orvo\\logs\\Orvo.log";
    if (!outFolder.empty()) {
        std::error_code ec;
        std::filesystem::copy_file(log, outFolder + "/Orvo.log", std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) std::fprintf(stderr, "demo: could not copy the log: %s\n", ec.message().c_str());
    }
    return 0;
}
