// The demo run: the replacement host loads the real plug-in and plays a short session.
#include <cstdio>
#include <fstream>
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
    static sim::HostCode code(host);
    HostPluginInterface* plugin = library.create(&game);
    std::printf("demo: factory returned the plug-in object\n");
    std::printf("demo: the plug-in calls itself \"%s\"\n", plugin->slots->getName(plugin));

    // A short session: prepare a run, load the stage, drive.
    const auto frame = [] {
        if (!window.Frame([] { code.RunFrame(); })) code.RunFrame();
    };
    for (int32_t mode : {13, 10, 8}) {
        code.StoreGameMode(mode);
        for (int i = 0; i < 60; ++i) frame();
        std::printf("demo: game mode %d, 60 frames\n", mode);
    }
    const std::string picture = outFolder + "/overlay.png";
    if (!outFolder.empty() && window.SaveBackBuffer(picture))
        std::printf("demo: the run's picture with the plug-in's overlay saved as %s\n", picture.c_str());
    code.SelectCamera(3, 0);
    code.SelectCamera(1, 0);
    code.StoreGameMode(5);
    frame();
    plugin->slots->destroy(plugin, 1);
    std::printf("demo: plug-in object destroyed\n");

    const std::string log = sim::HostFolder() + "\\Plugins\\Orvo\\logs\\Orvo.log";
    if (!outFolder.empty()) {
        std::ifstream in(log, std::ios::binary);
        std::ofstream out(outFolder + "/Orvo.log", std::ios::binary | std::ios::trunc);
        out << in.rdbuf();
        if (!out) std::fprintf(stderr, "demo: could not copy the log\n");
    }
    return 0;
}
