// OrvoCore's share of the plug-in's files and its page in the host menu: the hotkey file behind
// the command list, key names in looked-up texts, and the page's ties to input and the
// demonstration.
#include "host/orvo_core.h"
#include "host/plugin_paths.h"
#include "input/hotkey_list.h"
#include "input/hotkey_text.h"
#include "input/input_state.h"
#include "settings/hotkey_file.h"
#include "settings/text_catalogue.h"

namespace orvo {

void OrvoCore::ConnectFilesAndPage()
{
    hotkeyActions.loadHotkeyFile = [](HotkeyList& list) { SyncHotkeyFile(list, EnsurePaths().hotkeyFile); };
    SetTextExpander([](const std::string& text) { return ExpandHotkeyPlaceholders(HotkeyList::Instance(), text); });

    frontEndPage.hooks.opened = [] {
        HotkeyDispatcher& dispatcher = InputState::Instance().dispatcher;
        dispatcher.context = InputContext::FrontEnd;
        dispatcher.SetEnabled(true);
    };
    frontEndPage.hooks.closed = [this] {
        HotkeyDispatcher& dispatcher = InputState::Instance().dispatcher;
        dispatcher.context = InputContext::InGame;
        dispatcher.SetEnabled(false);
        demonstration.Stop();
    };
    frontEndPage.hooks.demoShowsFirstScene = [this] { return demonstration.running && demonstration.sceneIndex == 0; };
    frontEndPage.hooks.schemeRestored = [this] { SelectFreeCamController(); };

    demonstration.hooks.pageShown = [this] { return frontEndPage.shown; };
    demonstration.hooks.toggleSettingsVisible = [this] {
        frontEndPage.settingsVisible = !frontEndPage.settingsVisible;
        return frontEndPage.settingsVisible;
    };
    demonstration.hooks.liveView = [this] { return &cameraView; };
}

}  // namespace orvo
