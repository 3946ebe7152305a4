/*
 * Checks that CompanionActiveForStage is true only when the companion module is loaded, both of
 * its flags are nonzero and the stage value is 41. It also checks that the links are the module
 * base plus fixed offsets when the module is loaded, and 0 otherwise.
 */
#include <gtest/gtest.h>

#include "host/companion.h"
#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "platform/fake/fake_platform.h"
#include "sim_host.h"

namespace orvo {
namespace {

namespace layout = host_layout;

TEST(CompanionTest, ActiveOnlyWhenLoadedFlaggedAndOnItsStage)
{
    sim::SimHost host;
    const uint32_t module = sim::HostImage::Instance().Allocate(0x61000);
    struct Case {
        bool loaded;
        uint8_t flagA, flagB;
        int32_t marker;
        bool active;
    };
    // 7 and 255 show that any nonzero flag counts; 40 against 41 is the only case that fails on
    // the stage value alone.
    const Case cases[] = {
        {true, 1, 1, 41, true},  {false, 1, 1, 41, false}, {true, 0, 1, 41, false},
        {true, 1, 0, 41, false}, {true, 1, 1, 40, false},  {true, 7, 255, 41, true},
    };
    for (const Case& c : cases) {
        fake::ResetSystem();
        fake::System().mainModuleBase = host.Base();
        // The module is registered only in the loaded cases, before ResolveHostPointers runs, so
        // the resolve sees whether it is present.
        if (c.loaded) fake::System().loadedModules[layout::kCompanionModule] = module;
        Host() = HostPointers{};
        ResolveHostPointers();
        host.Write<uint8_t>(module + layout::kCompanionFlagA, c.flagA);
        host.Write<uint8_t>(module + layout::kCompanionFlagB, c.flagB);
        host.Write<int32_t>(host.Objects().gameModeBlock + layout::kCompanionStageValue, c.marker);
        EXPECT_EQ(CompanionActiveForStage(), c.active)
            << c.loaded << " " << int(c.flagA) << " " << int(c.flagB) << " " << c.marker;
        const CompanionLinks links = LookUpCompanionLinks();
        EXPECT_EQ(links.linkA, c.loaded ? module + layout::kCompanionLinkA : 0u);
        EXPECT_EQ(links.linkB, c.loaded ? module + layout::kCompanionLinkB : 0u);
    }
}

}  // namespace
}  // namespace orvo
