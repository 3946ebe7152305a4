// Detours and call patches written into the replacement host's code (bytes and continuations;
// the Windows integration tests run them).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "host/camera_hooks.h"
#include "host/code_sites.h"
#include "host/detours.h"
#include "host/host_patches.h"
#include "host/orvo_core.h"
#include "host_contract/host_pointers.h"
#include "host/memory_patch.h"
#include "host/patch_sites.h"
#include "host/stub_table.h"
#include "host_code.h"
#include "log_capture.h"
#include "platform/fake/fake_platform.h"
#include "sim_host.h"
#include "unit/host_attach.h"
#include "written_code.h"

namespace orvo {
namespace {

namespace sites = patch_sites;

class HostPatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::AttachToHost(host);
        // Fixed stub addresses give each call patch and detour a known target to compare the
        // written displacements against.
        Stubs() = {0x10001000, 0x10002000, 0x10003000, 0x10004000, 0x10005000, 0x10006000, 0x10007000};
    }

    std::vector<uint8_t> Bytes(uint32_t offset, size_t count) const
    {
        // Reads straight from the simulated host image at Base() + offset, so checks see exactly
        // what the patches left there.
        const auto* p = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(host.Base() + offset));
        return {p, p + count};
    }
    uint32_t CallTarget(uint32_t offset) const
    {
        // Decodes the 5-byte near branch at the offset back to an absolute target, with the site's
        // own address as the base for the displacement.
        return NearBranchTarget(host.Base() + offset, Bytes(offset, 5).data());
    }

    [[nodiscard]] std::vector<std::vector<uint8_t>> CodeAtEveryWrittenSite() const
    {
        // Snapshot of the bytes at every site the patches write. Failure tests compare against it
        // to prove nothing was changed.
        return test::CodeAtEveryWrittenSite(host.Base());
    }

    sim::SimHost host;
    sim::HostCode code{host};
};

TEST_F(HostPatchTest, DetoursPickTheirContinuationAndChainBehindForeignJumps)
{
    // Puts a jump into another module's code at the game-mode site before any detour is installed.
    code.PlaceForeignGameModeHook();
    const uint32_t foreignTarget = CallTarget(sites::kGameModeStoreSite);
    const uint32_t base = host.Base();

    // The frame and host-call sites hold the expected code, so they are installed. The game-mode
    // site already holds a foreign jump, so that detour chains behind it.
    EXPECT_EQ(InstallFrameDetour(), DetourResult::Installed);
    EXPECT_EQ(InstallGameModeDetour(), DetourResult::Chained);
    EXPECT_EQ(InstallHostCallDetour(), DetourResult::Installed);

    // The frame detour resumes 5 bytes past its site and the camera-select one 6 bytes past, while
    // the chained game-mode detour continues into the foreign target.
    EXPECT_EQ(gFrameContinuation, base + sites::kFrameSite + 5);
    EXPECT_EQ(gGameModeContinuation, foreignTarget) << "the other module's code still runs after ours";
    EXPECT_EQ(gHostCallContinuation, base + sites::kCameraSelectSite + 6);
    EXPECT_EQ(gHostCallChained, 0);

    EXPECT_EQ(CallTarget(sites::kFrameSite), Stubs().frameStub);
    EXPECT_EQ(CallTarget(sites::kGameModeStoreSite), Stubs().gameModeStub);
    EXPECT_EQ(CallTarget(sites::kCameraSelectSite), Stubs().hostCallStub);
    // The byte after the 5-byte branch is 0x90 at the game-mode and camera-select sites, while the
    // frame site's sixth byte keeps the host's value.
    EXPECT_EQ(Bytes(sites::kGameModeStoreSite + 5, 1)[0], 0x90);
    EXPECT_EQ(Bytes(sites::kCameraSelectSite + 5, 1)[0], 0x90);
    EXPECT_EQ(Bytes(sites::kFrameSite + 5, 1)[0], 0xA3) << "a 5-byte detour leaves the next instruction alone";

    // Each detour is tried once per process, so a second install reports Skipped without writing.
    EXPECT_EQ(InstallFrameDetour(), DetourResult::Skipped) << "once per process";
    EXPECT_EQ(InstallHostCallDetour(), DetourResult::Skipped);
}

TEST_F(HostPatchTest, CallPatchesAndCodeEdits)
{
    EXPECT_EQ(InstallHostPatches(Core().cameraHooks), PatchStatus::Written);
    const CameraHookState& hooks = Core().cameraHooks;

    EXPECT_EQ(Bytes(sites::kFrameHookCall, 1)[0], 0xE8);
    EXPECT_EQ(CallTarget(sites::kFrameHookCall), Stubs().frameHook);
    EXPECT_EQ(Bytes(sites::kFrameHookPadding, 3), (std::vector<uint8_t>{0x90, 0x90, 0x90}));
    EXPECT_EQ(CallTarget(sites::kZoomHookCall), Stubs().zoomHook);

    // The four zero bytes at index 4 are filled with the address of hooks.capturedZoom, so the
    // expected edit points at the plug-in's own field. The capture below does the same with
    // hostObject at index 2.
    std::vector<uint8_t> zoomStore{0xF3, 0x0F, 0x11, 0x05, 0, 0, 0, 0};
    const uint32_t captured = AddressOf(&hooks.capturedZoom);
    std::memcpy(&zoomStore[4], &captured, 4);
    EXPECT_EQ(Bytes(sites::kZoomFloatStore, 8), zoomStore);

    std::vector<uint8_t> capture{0x89, 0x0D, 0, 0, 0, 0, 0x8B, 0x51, 0x04, 0xEB, 0x03, 0xEB, 0xF3, 0x90};
    const uint32_t slot = AddressOf(&hooks.hostObject);
    std::memcpy(&capture[2], &slot, 4);
    EXPECT_EQ(Bytes(sites::kHostObjectCapture, 14), capture);

    const uint32_t base = host.Base();
    // 0xCD read as a signed byte is -0x33, counted from the end of the 2-byte jump; the next line
    // checks that this lands on kSampleHookCall.
    EXPECT_EQ(Bytes(sites::kSampleJumpBack, 2), (std::vector<uint8_t>{0xEB, 0xCD}));
    EXPECT_EQ(base + sites::kSampleJumpBack + 2 - 0x33, base + sites::kSampleHookCall) << "the short jump leads back";
    EXPECT_EQ(CallTarget(sites::kSampleHookCall), Stubs().sampleHook);
    // After the 5-byte call, the jump at +7 ends at +9, and +9 plus 0x2A is kSampleContinue, as
    // checked below.
    EXPECT_EQ(Bytes(sites::kSampleHookCall + 5, 4), (std::vector<uint8_t>{0x8B, 0xC8, 0xEB, 0x2A}));
    EXPECT_EQ(base + sites::kSampleHookCall + 9 + 0x2A, base + sites::kSampleContinue);
    EXPECT_EQ(CallTarget(sites::kFlagHookCall), Stubs().flagHook);

    // The jump back is written before the call it leads to.
    const auto& writes = fake::System().memoryWrites;
    // The loop keeps the index of the last recorded write to each address, and the jump back must
    // have the lower one.
    size_t jumpBack = 0, sampleCall = 0;
    for (size_t i = 0; i < writes.size(); ++i) {
        if (writes[i].address == base + sites::kSampleJumpBack) jumpBack = i;
        if (writes[i].address == base + sites::kSampleHookCall) sampleCall = i;
    }
    EXPECT_LT(jumpBack, sampleCall);
}

TEST_F(HostPatchTest, CompanionRestorePatchesPutTheHostBytesBack)
{
    // Five host bytes are checked at site B, but only the last of the 22 written at site A.
    EXPECT_EQ(WriteCompanionRestorePatches(), PatchStatus::Written);
    EXPECT_EQ(Bytes(sites::kCompanionRestoreB, 5), (std::vector<uint8_t>{0x8B, 0x06, 0x83, 0xF8, 0x0D}));
    EXPECT_EQ(Bytes(sites::kCompanionRestoreA, 22)[21], 0x2C);
}

TEST_F(HostPatchTest, AnotherGameBuildAtAnySiteLeavesEverySiteAlone)
{
    // Each known site in turn gets another build's code, and the host is attached anew. The
    // mismatch must stop every install before its first write, so memoryWrites stays empty and
    // every site keeps its bytes.
    for (const CodeSite& site : KnownCodeSites()) {
        code.UseOtherBuildAt(site.offset);
        test::AttachToHost(host);
        const auto before = CodeAtEveryWrittenSite();
        test::LogCapture log;
        EXPECT_EQ(InstallHostPatches(Core().cameraHooks), PatchStatus::NoTarget) << site.name;
        InstallDetours();
        EXPECT_EQ(WriteCompanionRestorePatches(), PatchStatus::NoTarget) << site.name;
        EXPECT_TRUE(fake::System().memoryWrites.empty()) << site.name;
        EXPECT_EQ(CodeAtEveryWrittenSite(), before) << site.name;
        // Exactly one log line is expected. It names the site, its absolute address as eight hex
        // digits, and the bytes found there, which must include 90.
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << site.name;
        EXPECT_NE(lines[0].find(site.name), std::string::npos) << lines[0];
        char address[16];
        std::snprintf(address, sizeof address, "%08X", host.Base() + site.offset);
        EXPECT_NE(lines[0].find(address), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("90 "), std::string::npos) << "the bytes found there: " << lines[0];
    }
    code.UseOtherBuildAt(0);
}

TEST_F(HostPatchTest, AJumpOutOfCodeAtADetourSiteIsNotFollowed)
{
    // Each detour site gets a near jump to 0x1000, which leads to no code and so must not be taken
    // for another module's hook. The site is refused and the host patches report NoTarget.
    for (const CodeSite* site : {&FrameDetourSite(), &GameModeDetourSite(), &CameraSelectDetourSite()}) {
        code.UseOtherBuildAt(0);
        // E9 with a displacement that leads to no code: not another module's hook.
        const NearBranch nowhere = EncodeNearJump(host.Base() + site->offset, 0x00001000);
        std::memcpy(reinterpret_cast<void*>(static_cast<uintptr_t>(host.Base() + site->offset)), nowhere.bytes.data(), 5);
        test::AttachToHost(host);
        test::LogCapture log;
        InstallDetours();
        EXPECT_EQ(InstallHostPatches(Core().cameraHooks), PatchStatus::NoTarget) << site->name;
        EXPECT_TRUE(fake::System().memoryWrites.empty()) << site->name;
        EXPECT_TRUE(log.Mentions(site->name)) << site->name;
    }
    code.UseOtherBuildAt(0);
}

// One injected failure. The write at writeIndex is refused after landed bytes, or is reported done
// with nothing landed, or its range cannot be made writable; status is what InstallHostPatches
// must return.
struct WriteFault {
    const char* name;
    int writeIndex;     // which write of the set fails
    size_t landed;      // bytes of it that land before it is refused
    bool silent;        // reported done, nothing landed
    bool protection;    // the range cannot be made writable
    PatchStatus status;
};

TEST_F(HostPatchTest, AFailingPatchWritePutsBackEveryStretchAlreadyWritten)
{
    const WriteFault faults[] = {
        {"the first write refused", 0, 0, false, false, PatchStatus::WriteRefused},
        {"a write refused part-way", 3, 2, false, false, PatchStatus::WriteRefused},
        {"the last write refused part-way", 7, 1, false, false, PatchStatus::WriteRefused},
        {"bytes not as written", 5, 0, true, false, PatchStatus::ReadBackDiffers},
        {"protection refused", 0, 0, false, true, PatchStatus::ProtectionRefused},
    };
    for (const WriteFault& f : faults) {
        test::AttachToHost(host);
        const auto before = CodeAtEveryWrittenSite();
        fake::FakeSystem& system = fake::System();
        // The three kinds exclude one another: a silent or protection case turns the partial
        // refusal off with -1, and only a silent case sets silentWriteIndex.
        system.refusedWriteIndex = f.silent || f.protection ? -1 : f.writeIndex;
        system.refusedAfterBytes = f.landed;
        system.silentWriteIndex = f.silent ? f.writeIndex : -1;
        system.memoryWritesFail = f.protection;
        test::LogCapture log;
        EXPECT_EQ(InstallHostPatches(Core().cameraHooks), f.status) << f.name;
        // Whichever write failed, every stretch already written must be put back, so the sites
        // match the snapshot and no log line reports a failed restore.
        EXPECT_EQ(CodeAtEveryWrittenSite(), before) << f.name << ": nothing half-written";
        EXPECT_TRUE(log.Mentions(PatchStatusText(f.status))) << f.name;
        EXPECT_FALSE(log.Mentions("could not be put back")) << f.name;
    }
}

TEST_F(HostPatchTest, ADetourWriteThatFailsLeavesTheSiteAsItWas)
{
    // Detours are tried once per process; the Windows build runs this test in a process of its own.
    const auto before = CodeAtEveryWrittenSite();
    // The first write at the frame site is refused after 3 of its bytes land, and the snapshot
    // shows those bytes were put back.
    fake::System().refusedWriteIndex = 0;
    fake::System().refusedAfterBytes = 3;
    test::LogCapture log;
    EXPECT_EQ(InstallFrameDetour(), DetourResult::NotWritten);
    EXPECT_EQ(CodeAtEveryWrittenSite(), before);
    EXPECT_TRUE(log.Mentions(FrameDetourSite().name));
    // A failed detour still counts as tried, so it is Skipped the second time, while the game-mode
    // detour is unaffected and installs.
    EXPECT_EQ(InstallFrameDetour(), DetourResult::Skipped) << "not tried again";
    EXPECT_EQ(InstallGameModeDetour(), DetourResult::Installed) << "the others are on their own";
}

}  // namespace
}  // namespace orvo
