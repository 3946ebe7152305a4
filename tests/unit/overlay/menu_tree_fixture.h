#pragma once
// The plug-in's overlay as start-up builds it, inside the replacement host with a generated
// stage: a 1920 x 1080 window with a (fake) Direct3D device, the hotkeys, the shipped texts
// where the build knows them, the menu tree, the help pages and the tour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "input/hotkey_list.h"
#include "input/input_state.h"
#include "input/orvo_hotkeys.h"
#include "overlay/menu.h"
#include "overlay/overlay_renderer.h"
#include "platform/fake/fake_graphics.h"
#include "platform/fake/fake_platform.h"
#include "settings/settings_block.h"
#include "settings/text_catalogue.h"
#include "sim_host.h"
#include "stage_model.h"
#include "unit/host_attach.h"

namespace orvo::test {

inline constexpr uint32_t kTreeDevice = 0x5000;

class MenuTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::AttachToHost(host, {kTreeDevice, 1920, 1080, reinterpret_cast<void*>(0x6000)});
        LiveSettings() = DefaultSettings();
        SharedChangeStamps() = ChangeStamps{};
        stage.Prepare(60.0);
#ifdef ORVO_SHIPPED_TEXTS
        LoadTextCatalogue(ORVO_SHIPPED_TEXTS);
#endif
        // Start-up's overlay share, in its order.
        HotkeyList::Instance().Clear();
        core.ConnectFilesAndPage();  // texts name the keys bound now
        core.hotkeyActions.loadHotkeyFile = {};
        core.ConnectHotkeyActions();
        core.ConnectCameraActions();
        core.ConnectOverlayActions();
        core.ConnectMenuActions();
        CreateOrvoHotkeys(core.hotkeyActions, input, HotkeyList::Instance());
        core.StartOverlay();
        core.camera.Start();
        core.StartTutorial();
        core.initialised = true;
    }

    void TearDown() override
    {
        StopRenderer();
        HotkeyList::Instance().Clear();
        core.input.dispatcher.context = InputContext::InGame;
    }

    void Store(int32_t mode)
    {
        host.WriteGameMode(mode);
        core.OnGameModeStored();
    }

    // A stage run with the plug-in's cameras on, the way a player gets there.
    void StartRun()
    {
        LiveSettings().tutorialDone = 1;
        Store(13);
        Store(8);
        core.hotkeyActions.Run(Operation::StepCamera, +1);
    }

    [[nodiscard]] MenuSystem& Menus() { return core.overlay.menus; }
    [[nodiscard]] OrvoOverlayMenus& Tree() { return *core.overlay.tree; }
    [[nodiscard]] std::string Current() { return Menus().Current() ? Menus().Current()->name : std::string{}; }
    [[nodiscard]] Menu& MenuOf(MenuTypes type) { return *Menus().Find(MenuName(type)); }
    [[nodiscard]] Menu& CameraMenu(int32_t id) { return *Menus().Find(Tree().CameraMenuName(id)); }

    // Selects the item labelled `label` in the current menu and presses Enter on it.
    void Press(const std::string& label)
    {
        Menu* menu = Menus().Current();
        ASSERT_NE(menu, nullptr);
        for (uint32_t i = 0; i < menu->items.size(); ++i) {
            if (menu->items[i].label != label) continue;
            menu->selected = i;
            Menus().NavigateSelect();
            return;
        }
        FAIL() << "no item " << label << " in " << menu->name;
    }

    sim::SimHost host;
    sim::StageModel stage{host, 0x442};
    InputState input;
    OrvoCore core;
};

}  // namespace orvo::test
