/*
 * Finds the optional companion renderer module by name on each call and derives its link and flag
 * addresses from its base. It reports whether that module is active for the current stage, and
 * writes the host-side restore patches once the module appears.
 */
#include "host/companion.h"

#include "host_contract/host_layout.h"
#include "host/host_patches.h"
#include "host_contract/host_pointers.h"
#include "platform/process.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace layout = host_layout;

HostAddress CompanionModuleBase()
{
    return static_cast<HostAddress>(platform::FindLoadedModule(layout::kCompanionModule));
}

CompanionLinks LookUpCompanionLinks()
{
    const HostAddress base = CompanionModuleBase();
    if (!base) return {};
    return {base + layout::kCompanionLinkA, base + layout::kCompanionLinkB};
}

bool CompanionActiveForStage()
{
    const HostAddress base = CompanionModuleBase();
    // All three must hold: both flag bytes in the module must be nonzero, and the int in the
    // host's game-mode block must equal the stage marker.
    return base && ReadHost<uint8_t>(base + layout::kCompanionFlagA) != 0 &&
           ReadHost<uint8_t>(base + layout::kCompanionFlagB) != 0 &&
           ReadHost<int32_t>(Field(Host().gameModeBlock, layout::kCompanionStageValue)) == layout::kCompanionStageMarker;
}

void RestoreCompanionCodeOnce()
{
    static bool written = false;
    // The flag is set only once the module is present, so calls made before it loads leave it
    // unset and a later call still writes. Once set, a failed write is not tried again.
    if (written || !CompanionModuleBase()) return;
    written = true;
    if (WriteCompanionRestorePatches() == PatchStatus::Written)
        LogWrite(ORVO_TEXT("The game code the companion renderer changes is back as the game has it"));
}

}  // namespace orvo
