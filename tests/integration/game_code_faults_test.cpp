// The real Orvo.dll starting inside a host whose code it must not touch: another build of the
// game (unknown code at one site), and a system that refuses or spoils one code write. Each
// case is a process of its own, since start-up runs once per process. Afterwards the host's
// code is byte for byte what it was wherever a write did not fully land, and the host's frames,
// mode changes and camera selections still run.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "host/patch_sites.h"
#include "import_swap.h"
#include "session.h"
#include "written_code.h"

namespace orvo {
namespace {

namespace sites = patch_sites;

// The host's own frame, mode store and camera selection all run as the host wrote them.
void ExpectTheHostStillRuns(test::Session& s)
{
    sim::HostCodeRecord& r = s.code.Record();
    const uint32_t cameraRuns = r.cameraCodeRuns;
    s.code.RunFrame();
    EXPECT_EQ(r.cameraCodeRuns, cameraRuns + 1);
    EXPECT_EQ(r.frameRegisters[0], 0u) << "eax cleared as the host's own code does";
    EXPECT_EQ(r.frameRegisters[1], sim::kFrameEbx);
    EXPECT_EQ(r.frameEspBefore, r.frameEspAfter);
    s.code.StoreGameMode(8);
    EXPECT_EQ(s.host.GameMode(), 8);
    EXPECT_EQ(r.gameModeEbx, sim::kGameModeEbx);
    EXPECT_EQ(test::SelectMeasuringStack(s, 4, 0), 0) << "the caller's two arguments are removed";
    EXPECT_EQ(s.host.HostCameraId(), 4);
}

struct Site {
    const char* name;
    uint32_t offset;
};

void PrintTo(const Site& site, std::ostream* out) { *out << site.name; }

const Site kSites[] = {
    {"FrameSite", sites::kFrameSite},
    {"GameModeStore", sites::kGameModeStoreSite},
    {"CameraSelect", sites::kCameraSelectSite},
    {"FrameHookCall", sites::kFrameHookCall},
    {"ZoomHookCall", sites::kZoomHookCall},
    {"ZoomFloatStore", sites::kZoomFloatStore},
    {"HostObjectCapture", sites::kHostObjectCapture},
    {"SampleCopy", sites::kSampleJumpBack},
    {"FlagHookCall", sites::kFlagHookCall},
};

class OtherGameBuild : public ::testing::TestWithParam<Site> {};

TEST_P(OtherGameBuild, NoGameCodeChangesAndTheGameRunsOn)
{
    test::Session& s = test::TheSession(test::SessionKind::Plain, GetParam().offset);
    ASSERT_NE(s.plugin, nullptr);
    const auto before = test::CodeAtEveryWrittenSite(s.host.Base());
    test::StartedSession();
    EXPECT_EQ(test::CodeAtEveryWrittenSite(s.host.Base()), before);
    char address[16];
    std::snprintf(address, sizeof address, "%08X", s.host.Base() + GetParam().offset);
    EXPECT_TRUE(test::LogContains(address)) << "the log names the site";
    EXPECT_TRUE(test::LogContains("not the game build"));

    ExpectTheHostStillRuns(s);
    EXPECT_FALSE(test::LogContains("Receiving the game's frames")) << "the plug-in stays out of the game";
    EXPECT_EQ(test::CodeAtEveryWrittenSite(s.host.Base()), before);
}

INSTANTIATE_TEST_SUITE_P(Sites, OtherGameBuild, ::testing::ValuesIn(kSites),
                         [](const auto& info) { return std::string(info.param.name); });

// The one write the stand-ins below spoil, once: the fourth stretch of the camera hooks, so
// three are already in place when it fails.
uint32_t gSpoiledAddress = 0;
bool gSpoiled = false;
void* gSystemProtect = nullptr;
void* gSystemWrite = nullptr;

bool SpoilsThis(const void* address)
{
    if (gSpoiled || reinterpret_cast<uintptr_t>(address) != gSpoiledAddress) return false;
    gSpoiled = true;
    return true;
}

BOOL WINAPI SystemWrite(HANDLE process, LPVOID address, LPCVOID bytes, SIZE_T size, SIZE_T* written)
{
    return reinterpret_cast<decltype(&WriteProcessMemory)>(gSystemWrite)(process, address, bytes, size, written);
}

BOOL WINAPI RefusingProtect(HANDLE process, LPVOID address, SIZE_T size, DWORD protection, PDWORD previous)
{
    if (protection == PAGE_EXECUTE_READWRITE && SpoilsThis(address)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return reinterpret_cast<decltype(&VirtualProtectEx)>(gSystemProtect)(process, address, size, protection, previous);
}

BOOL WINAPI PartWrite(HANDLE process, LPVOID address, LPCVOID bytes, SIZE_T size, SIZE_T* written)
{
    if (!SpoilsThis(address)) return SystemWrite(process, address, bytes, size, written);
    SystemWrite(process, address, bytes, size / 2, written);
    SetLastError(ERROR_PARTIAL_COPY);
    return FALSE;
}

BOOL WINAPI SilentWrite(HANDLE process, LPVOID address, LPCVOID bytes, SIZE_T size, SIZE_T* written)
{
    if (!SpoilsThis(address)) return SystemWrite(process, address, bytes, size, written);
    if (written) *written = size;
    return TRUE;
}

struct SpoiledWrite {
    const char* function;
    void* standIn;
    void** original;
    const char* logged;  // what the log says went wrong
};

void StartWith(const SpoiledWrite& spoil)
{
    test::Session& s = test::TheSession();
    ASSERT_NE(s.plugin, nullptr);
    gSpoiledAddress = s.host.Base() + sites::kZoomFloatStore;
    const auto before = test::CodeAtEveryWrittenSite(s.host.Base());
    {
        test::ImportSwap swap(static_cast<HMODULE>(s.library.module), "KERNEL32.dll", spoil.function, spoil.standIn);
        ASSERT_NE(swap.Original(), nullptr) << "Orvo.dll imports " << spoil.function;
        *spoil.original = swap.Original();
        test::StartedSession();
    }
    EXPECT_TRUE(gSpoiled);
    EXPECT_TRUE(test::LogContains(spoil.logged));
    EXPECT_TRUE(test::LogContains("zoom store")) << "the log names the stretch";
    EXPECT_FALSE(test::LogContains("could not be put back"));
    // The camera hooks are all out again; the detours, written on their own, are in.
    auto after = test::CodeAtEveryWrittenSite(s.host.Base());
    EXPECT_EQ(after[0][0], 0xE9) << "the per-frame detour";
    for (size_t i = 3; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]) << "stretch " << i;
    ExpectTheHostStillRuns(s);
    EXPECT_EQ(s.code.Record().originalFrameHookCalls, 1u) << "the host's own camera call still runs";
    EXPECT_TRUE(test::LogContains("Receiving the game's frames"));
}

TEST(PatchWriteFaults, ProtectionRefused)
{
    StartWith({"VirtualProtectEx", reinterpret_cast<void*>(&RefusingProtect), &gSystemProtect, "writable"});
}

TEST(PatchWriteFaults, WriteRefusedPartWay)
{
    StartWith({"WriteProcessMemory", reinterpret_cast<void*>(&PartWrite), &gSystemWrite, "refused"});
}

TEST(PatchWriteFaults, BytesNotAsWritten)
{
    StartWith({"WriteProcessMemory", reinterpret_cast<void*>(&SilentWrite), &gSystemWrite, "read back"});
}

}  // namespace
}  // namespace orvo
