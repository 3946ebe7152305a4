// Every input kept for the fuzz targets (their seeds, each input that once broke a reader, the
// camera data files the writer builds for them, and the shipped texts) goes through the same
// reader checks in the ordinary test run.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/preset_seeds.h"
#include "fuzz/reader_checks.h"
#include "log_capture.h"
#include "settings/text_catalogue.h"
#include "test_support.h"

namespace orvo {
namespace {

#ifdef ORVO_FUZZ_INPUTS
namespace fs = std::filesystem;

TEST(StoredFuzzInputs, EveryReaderTakesEveryStoredInput)
{
    fuzz::PrepareReaders();
    test::LogCapture log;
    int inputs = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path root = fs::path(ORVO_FUZZ_INPUTS) / kind;
        for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
            const std::string reader = folder.path().filename().string();
            const fuzz::ReaderCheck check = fuzz::CheckOf(reader);
            ASSERT_NE(check, nullptr) << "no reader named " << reader;
            for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
                EXPECT_EQ(check(test::ReadText(file.path().string())), "") << file.path();
                ++inputs;
            }
        }
    }
    // Camera data files are binary: built by the writer rather than kept.
    for (const auto& set : {fuzz::PresetSeeds(), fuzz::PresetRegressions()}) {
        for (const auto& [name, bytes] : set) {
            EXPECT_EQ(fuzz::CheckPresetReader(bytes), "") << name;
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0);
#ifdef ORVO_SHIPPED_TEXTS
    EXPECT_EQ(fuzz::CheckTextCatalogueReader(test::ReadText(ORVO_SHIPPED_TEXTS)), "") << "the shipped texts";
#endif
    SetTextExpander({});
    LoadTextCatalogueText("");
}
#endif

}  // namespace
}  // namespace orvo
