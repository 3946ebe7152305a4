// The camera-mode table as the engine reads it: the camera list, and each mode's defaults.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "camera/camera_engine.h"
#include "camera/camera_mode_table.h"
#include "settings/settings_block.h"

namespace orvo {
namespace {

TEST(CameraModeTable, EachCameraHasItsOwnIdAndNameAndItsRowsPlaceInTheList)
{
    Settings settings = DefaultSettings();
    const CameraEngine engine{settings};
    const std::vector<CameraModeRow> rows = CameraModeTable();
    ASSERT_EQ(engine.CameraCount(), static_cast<int>(rows.size()));
    std::set<int32_t> ids;
    std::set<std::string> names;
    for (int position = 0; position < engine.CameraCount(); ++position) {
        const CameraModeRow& row = rows[static_cast<size_t>(position)];
        EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
        EXPECT_EQ(engine.PositionOfId(row.id), position) << row.name;
        EXPECT_EQ(engine.ModeAt(position).name, row.name);
        EXPECT_EQ(engine.ModeAt(position).kind, row.kind) << row.name;
    }
}

// A word's value as its row types it, for comparing and printing.
std::string Shown(const CameraParams& block, const DefaultWord& word)
{
    return word.isFloat ? std::to_string(block.F(word.word)) : std::to_string(block.I(word.word));
}

std::string Shown(const DefaultWord& word)
{
    CameraParams block;
    word.ApplyTo(block);
    return Shown(block, word);
}

// After a reset each mode holds its rows' words, and every other word as the block every
// behaviour mode starts from; the free camera, flown by its controller, holds no block at all.
TEST(CameraModeTable, AResetGivesEachModeItsRowsOnTheCommonBlock)
{
    Settings settings = DefaultSettings();
    CameraEngine engine{settings};
    const std::vector<CameraModeRow> rows = CameraModeTable();
    std::map<int, uint32_t> unlisted;  // word -> the value modes that do not list it hold
    for (int position = 0; position < engine.CameraCount(); ++position) {
        const CameraModeRow& row = rows[static_cast<size_t>(position)];
        CameraMode& mode = engine.ModeAt(position);
        SCOPED_TRACE(row.name);
        if (row.kind == CameraKind::Free) {
            EXPECT_TRUE(row.defaults.empty()) << "nothing would read them";
            EXPECT_EQ(mode.storedParams.words, CameraParams{}.words);
            continue;
        }
        mode.storedParams.words.fill(0xFFFFFFFFu);
        mode.ResetParameters();
        std::set<int> listed;
        for (const DefaultWord& word : row.defaults) {
            EXPECT_TRUE(listed.insert(word.word).second) << "word " << word.word << " twice";
            EXPECT_EQ(Shown(mode.storedParams, word), Shown(word)) << "word " << word.word;
        }
        for (int word = 0; word < kCameraParamWords; ++word) {
            if (listed.count(word)) continue;
            const uint32_t value = mode.storedParams.words[static_cast<size_t>(word)];
            EXPECT_EQ(value, unlisted.emplace(word, value).first->second) << "word " << word << " differs without a row";
        }
    }
}

}  // namespace
}  // namespace orvo
