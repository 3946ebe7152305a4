/*
 * Implements the object the host keeps for the plug-in. A factory creates one OrvoPlugin that
 * points at a hand-built slot table, and each live slot passes its work to the single OrvoCore
 * through GuardHostEntry. The first name query runs the start-up and, only after it, installs the
 * detours. Destruction swaps the object's table for one whose slots only log, so a host call that
 * arrives after destruction reaches a logging stub instead of the core.
 */
#include "host/plugin_object.h"

#include "host/boundary.h"
#include "host/detours.h"
#include "host/orvo_core.h"
#include "host/plugin_paths.h"
#include "platform/files.h"
#include "settings/settings_block.h"
#include "support/folders.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// The one live object: repeated factory calls and CurrentPlugin return it, and Destroy clears it.
OrvoPlugin* gPlugin = nullptr;

void ReportDestroyedObjectCall()
{
    LogWrite(ORVO_TEXT("The host called a plug-in object that was already destroyed"));
}

// What remains of the object after its destructor: the base interface, whose operations are pure.
HostPluginInterface* ORVO_THISCALL PureDestroy(HostPluginInterface* self, uint32_t) { ReportDestroyedObjectCall(); return self; }
// Returns an empty string, not null, so a caller that reads the name still gets text.
const char* ORVO_THISCALL PureName(HostPluginInterface*) { ReportDestroyedObjectCall(); return ""; }
void ORVO_THISCALL Pure0(HostPluginInterface*) { ReportDestroyedObjectCall(); }
int32_t ORVO_THISCALL PureInput(HostPluginInterface*, uint32_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t)
{
    ReportDestroyedObjectCall();
    return 0;
}
void ORVO_THISCALL Pure1(HostPluginInterface*, uint32_t) { ReportDestroyedObjectCall(); }
void ORVO_THISCALL Pure3(HostPluginInterface*, uint32_t, uint32_t, uint32_t) { ReportDestroyedObjectCall(); }
void ORVO_THISCALL Pure4(HostPluginInterface*, uint32_t, uint32_t, uint32_t, uint32_t) { ReportDestroyedObjectCall(); }

// Nine entries in PluginSlots order; Pure3 fills both three-argument slots and Pure0 both
// no-argument slots.
constexpr PluginSlots kBaseSlots = {&PureDestroy, &PureName, &Pure0, &Pure0, &PureInput, &Pure1, &Pure3, &Pure4, &Pure3};

HostPluginInterface* ORVO_THISCALL Destroy(HostPluginInterface* self, uint32_t flags)
{
    // The table is swapped before any delete, so when bit 0 of flags is clear the memory stays
    // behind, pointing at the logging stubs.
    GuardHostEntry("Plug-in shutdown", [&] {
        CloseLog();
        self->slots = &kBaseSlots;
        // The global is cleared only when it is this object.
        if (gPlugin == self) gPlugin = nullptr;
        // Deleted as OrvoPlugin, the type new created it with in CreatePlugin.
        if (flags & 1) delete static_cast<OrvoPlugin*>(self);
    });
    return self;
}

const char* ORVO_THISCALL GetName(HostPluginInterface* self)
{
    auto* plugin = static_cast<OrvoPlugin*>(self);
    // The started flag limits start-up and detour installation to the first name query on this
    // object.
    if (!plugin->started) {
        plugin->started = true;
        GuardHostEntry("Start-up", [] { Core().RunStartup(); });
        // Last, and on its own: from here on the host's own code calls into the plug-in.
        GuardHostEntry("Start-up: hooks", [] { InstallDetours(); });
    }
    return kDisplayName;
}

void ORVO_THISCALL DrawFrontEndPage(HostPluginInterface* self)
{
    HostGame* game = static_cast<OrvoPlugin*>(self)->host;
    GuardHostEntry("Front-end page", [&] { Core().frontEndPage.Draw(game); });
}

int32_t ORVO_THISCALL HandleFrontEndInput(HostPluginInterface*, uint32_t value, uint8_t up, uint8_t down,
                                          uint8_t left, uint8_t right, uint8_t select)
{
    return GuardHostEntry<int32_t>("Front-end input", LiveSettings().freeCamMode, [&] {
        // Any non-zero direction or select byte counts as pressed.
        return Core().frontEndPage.Input(value, up != 0, down != 0, left != 0, right != 0, select != 0);
    });
}

// The unused slots accept their calls and do nothing.
void ORVO_THISCALL Ignore0(HostPluginInterface*) {}
void ORVO_THISCALL Ignore1(HostPluginInterface*, uint32_t) {}
void ORVO_THISCALL Ignore3(HostPluginInterface*, uint32_t, uint32_t, uint32_t) {}
void ORVO_THISCALL Ignore4(HostPluginInterface*, uint32_t, uint32_t, uint32_t, uint32_t) {}

constexpr PluginSlots kOrvoSlots = {
    &Destroy, &GetName, &DrawFrontEndPage, &Ignore0, &HandleFrontEndInput, &Ignore1, &Ignore3, &Ignore4, &Ignore3,
};

}  // namespace

OrvoPlugin* CurrentPlugin() { return gPlugin; }

HostPluginInterface* CreatePlugin(HostGame* host) noexcept
{
    return GuardHostEntry<HostPluginInterface*>("Plug-in factory", nullptr, [&]() -> HostPluginInterface* {
        // A later call returns the existing object, and its host argument is not stored.
        if (gPlugin) return gPlugin;
        const PluginPaths& paths = EnsurePaths();
        // A failed folder creation does not stop creation; it is only logged below.
        const bool dataFolderReady = platform::CreateOneFolder(paths.dataFolder);
        // The log is opened only when it is not open already.
        if (!LogIsOpen()) OpenLog(JoinPath(paths.logFolder, "Orvo.log").c_str());
        LogWrite(ORVO_TEXT("%s %s is running"), kDisplayName, paths.versionText.c_str());
        if (!dataFolderReady)
            LogWrite(ORVO_TEXT("create_directory failed for %s"), paths.dataFolder.c_str());
        auto* plugin = new OrvoPlugin;
        plugin->slots = &kOrvoSlots;
        plugin->host = host;
        gPlugin = plugin;
        return plugin;
    });
}

}  // namespace orvo
