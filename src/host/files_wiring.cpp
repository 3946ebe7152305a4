// OrvoCore's share of the plug-in's files and its page in the host menu: the hotkey file behind
// the command list, key names in looked-up texts, and the page's ties to input.
#include "host/orvo_core.h"
#include "host/plugin_paths.h"
#include "input/hotkey_list.h"
#include "input/hotkey_text.h"
#include "input/input_state.h"
#include "input/hotkey_file.h"
#include "settings/text_catalogue.h"

namespace orvo {

void OrvoCore::ConnectFilesAndPage()
{
    hotkeyActions.loadHotkeyFile = [](HotkeyList& list) { SyncHotkeyFile(list, EnsurePaths().hotkeyFile); };
    SetTextExpander([](const std::string& text) { return ExpandHotkeyPlaceholders(HotkeyList::Instance(), text); });

    frontEndPage.hooks.opened = [this] {
        EnablePageKeys();
        // The page's keys come through the host window, also before the first run took it over.
        ConnectInputToHostWindow();
    };
    frontEndPage.hooks.closed = [this] {
        demonstration.Stop();
        HotkeyDispatcher& dispatcher = input.dispatcher;
        dispatcher.context = InputContext::InGame;
        dispatcher.SetEnabled(false);
    };
    frontEndPage.hooks.demoShowsFirstScene = [this] { return demonstration.running && demonstration.sceneIndex == 0; };
    frontEndPage.hooks.schemeRestored = [this] { SelectFreeCamController(); };
}

}  // namespace orvo
