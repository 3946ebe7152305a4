// Start-up in a game with little address space left: a file far larger than any the plug-in
// takes, and one allocation too large for what remains. The step that meets it logs and the
// others still run, so the session keeps its hooks, hotkeys and overlay. Start-up is once per
// process; the Windows build runs each case in a process of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "allocation_counter.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "host/patch_sites.h"
#include "host/plugin_object.h"
#include "host/plugin_paths.h"
#include "host_code.h"
#include "input/hotkey_list.h"
#include "log_capture.h"
#include "recording_host_game.h"
#include "overlay/overlay_renderer.h"
#include "sim_host.h"
#include "support/damaged_file.h"
#include "test_support.h"
#include "unit/host_attach.h"

namespace orvo {
namespace {

// Single allocations above this fail, as in a 32-bit game after hours of play.
constexpr size_t kLargestAllocation = 8u << 20;

struct LargeFile {
    const char* name;
    std::string PluginPaths::*path;
    size_t bytes;
    const char* failingStep;  // the step whose work cannot fit, or null
};

void PrintTo(const LargeFile& file, std::ostream* out) { *out << file.name; }

const LargeFile kLargeFiles[] = {
    // Beyond the settings reader's limit: kept aside, a piece at a time, then replaced.
    {"Settings", &PluginPaths::settingsFile, 24u << 20, nullptr},
    // Within the catalogue's limit, but its text does not fit in one allocation.
    {"Texts", &PluginPaths::textCatalogueFile, 12u << 20, "Start-up: texts"},
};

class StartupStepFaultsTest : public ::testing::TestWithParam<LargeFile> {
protected:
    void SetUp() override
    {
        test::AttachToHost(host, {0x5000, 1280, 720, reinterpret_cast<void*>(0x6000)});
        fake::System().mainModuleFileName = folder.File("host.exe");
        file = EnsurePaths().*GetParam().path;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file, std::ios::binary) << std::string(GetParam().bytes, '#');
        ASSERT_EQ(std::filesystem::file_size(file), GetParam().bytes);
    }
    void TearDown() override { StopRenderer(); }

    test::TempFolder folder;
    sim::SimHost host;
    sim::HostCode code{host};
    sim::RecordingHostGame game;
    std::string file;
};

TEST_P(StartupStepFaultsTest, EveryOtherStepStillRuns)
{
    test::LogCapture log;
    {
        // The factory and the first name query, as the game makes them.
        const test::AllocationCeiling ceiling(kLargestAllocation);
        HostPluginInterface* plugin = CreatePlugin(&game);
        ASSERT_NE(plugin, nullptr);
        plugin->slots->getName(plugin);
    }
    const OrvoCore& core = Core();
    EXPECT_TRUE(core.initialised);
    EXPECT_FALSE(HotkeyList::Instance().Commands().empty()) << "hotkeys";
    EXPECT_TRUE(core.overlay.initialised) << "overlay";
    EXPECT_EQ(host.Read<uint8_t>(host.Base() + patch_sites::kFrameSite), 0xE9) << "the per-frame hook";
    EXPECT_EQ(host.Read<uint8_t>(host.Base() + patch_sites::kFrameHookCall), 0xE8) << "the camera hook";
    EXPECT_TRUE(core.cameraDataLoaded) << "camera presets";
    if (GetParam().failingStep) {
        EXPECT_TRUE(log.Mentions(GetParam().failingStep)) << "the log names the step that failed";
    } else {
        EXPECT_FALSE(log.Mentions("stopped on an error"));
        EXPECT_EQ(std::filesystem::file_size(DamagedCopyPath(file)), GetParam().bytes) << "the user's file, kept whole";
    }
}

INSTANTIATE_TEST_SUITE_P(LargeFiles, StartupStepFaultsTest, ::testing::ValuesIn(kLargeFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvo
