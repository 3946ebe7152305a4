/*
 * Checks CameraPresetSet's file handling and the FlatBuffers functions BuildPresetBuffer,
 * BuildCameraData and ReadPresetBuffer that it loads and saves through. The fixture gives each
 * test a temporary folder; LoadedSet points a new set at camera_presets.dat in it and calls Load.
 * SavePose and ApplyPose then act on slots by index and return a PresetOutcome. The tests pin nine
 * empty slots for a missing or unreadable file, a readable file's own slot count, default fields
 * left out of the buffer, damaged or oversized files copied once to DamagedCopyPath before the
 * first save, and shots stored beside the slots.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <random>

#include <camera_presets_generated.h>

#include "camera/camera_preset_set.h"
#include "fuzz/preset_seeds.h"
#include "log_capture.h"
#include "support/damaged_file.h"
#include "test_support.h"
#include "unwritable_folder.h"

namespace orvo {
namespace {

// Each seed gives a distinct position, field of view (40 + seed) and base zoom (1.5 + seed). zoom
// is always 9, so a test can tell it was never overwritten.
CameraView ViewAt(float seed)
{
    CameraView view;
    view.position = {seed, seed + 1, seed + 2};
    view.rotation.rows = {Vec3{0, 1, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}};
    view.fieldOfView = 40.0f + seed;
    view.baseZoom = 1.5f + seed;
    view.zoom = 9.0f;
    return view;
}

// Only the x and z components are compared. The preset's zoom is checked against the view's
// baseZoom, because a saved pose holds the base zoom and not the effective one.
void ExpectPose(const CameraPreset& preset, const CameraView& view)
{
    EXPECT_EQ(preset.position.x, view.position.x);
    EXPECT_EQ(preset.position.z, view.position.z);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(preset.rotation.rows[row].x, view.rotation.rows[row].x);
        EXPECT_EQ(preset.rotation.rows[row].z, view.rotation.rows[row].z);
    }
    EXPECT_EQ(preset.fieldOfView, view.fieldOfView);
    EXPECT_EQ(preset.zoom, view.baseZoom);
}

// The comparison is byte by byte against a default-constructed preset, so every field, valid
// included, must be at its default.
bool AllEmpty(const std::vector<CameraPreset>& slots)
{
    const CameraPreset empty;
    for (const CameraPreset& slot : slots)
        if (std::memcmp(&slot, &empty, sizeof slot) != 0) return false;
    return true;
}

class CameraPresetTest : public ::testing::Test {
protected:
    // Each call reads the file again into a new set, so a test can load twice to see what a save
    // wrote.
    CameraPresetSet LoadedSet()
    {
        CameraPresetSet set;
        set.fileName = path;
        set.Load();
        return set;
    }

    test::TempFolder folder;
    // Declared after folder, so the folder exists when this initialiser runs.
    std::string path = folder.File("camera_presets.dat");
};

TEST_F(CameraPresetTest, WithoutAFileSavingSlot3WritesNineRecordsWithOnlyTheFourthValid)
{
    test::LogCapture log;
    CameraPresetSet set = LoadedSet();
    ASSERT_EQ(set.slots.size(), 9u);
    EXPECT_TRUE(AllEmpty(set.slots));
    // With no file present, Load logs the path it looked for.
    EXPECT_TRUE(log.Mentions(path));

    // Saving into the nine empty slots writes all nine records. ViewAt(7) has field of view 47,
    // the value the schema-compiler test later looks for.
    EXPECT_EQ(set.SavePose(3, ViewAt(7), true), PresetOutcome::Done);
    EXPECT_FALSE(std::filesystem::exists(DamagedCopyPath(path))) << "a missing file is not damaged";
    const auto read = ReadPresetBuffer(test::ReadText(path));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 9u);
    // Only index 3 carries valid = 1; the other eight are written as empty.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ((*read)[i].valid, i == 3 ? 1 : 0) << i;
    ExpectPose((*read)[3], ViewAt(7));
}

TEST_F(CameraPresetTest, AFileKeepsItsOwnSlotCount)
{
    std::vector<CameraPreset> twelve(12);
    twelve[11] = fuzz::SavedPreset({5, 6, 7}, 33, 2);
    test::WriteText(path, BuildPresetBuffer(twelve));
    CameraPresetSet set = LoadedSet();
    ASSERT_EQ(set.slots.size(), 12u);

    CameraView view = ViewAt(1);
    // Applying slot 11 copies its y of 6, its field of view of 33 and its base zoom of 2 into the
    // view.
    EXPECT_EQ(set.ApplyPose(11, view, true), PresetOutcome::Done);
    EXPECT_EQ(view.position.y, 6.0f);
    EXPECT_EQ(view.fieldOfView, 33.0f);
    EXPECT_EQ(view.baseZoom, 2.0f);
    EXPECT_EQ(view.zoom, 9.0f) << "the effective zoom is the camera's to compute";

    // A buffer with zero records loads zero slots, unlike a missing file, which loads nine.
    test::WriteText(path, BuildPresetBuffer({}));
    EXPECT_TRUE(LoadedSet().slots.empty()) << "an empty list stays empty";
}

// The slot index, the loaded flag passed to ApplyPose, whether the slot is marked valid first, and
// the expected outcome.
struct SlotCase {
    uint32_t slot;
    bool loaded;
    bool saved;
    PresetOutcome apply;
};

TEST_F(CameraPresetTest, SlotOutcomes)
{
    // Slot 8 is the last of nine and empty; 9 is one past the end; 0xFFFFFFFF is the largest
    // index. With loaded false, even a valid slot 0 gives NotLoaded.
    const SlotCase cases[] = {
        {0, true, true, PresetOutcome::Done},        {8, true, false, PresetOutcome::Empty},
        {9, true, false, PresetOutcome::OutOfRange}, {0xFFFFFFFF, true, false, PresetOutcome::OutOfRange},
        {0, false, true, PresetOutcome::NotLoaded},
    };
    for (const SlotCase& c : cases) {
        test::LogCapture log;
        CameraPresetSet set = LoadedSet();
        // Only the valid flag is set; the pose fields stay at their defaults.
        if (c.saved) set.slots[c.slot].valid = 1;
        const CameraView before = ViewAt(3);
        CameraView view = before;
        EXPECT_EQ(set.ApplyPose(c.slot, view, c.loaded), c.apply) << c.slot;
        if (c.apply != PresetOutcome::Done) {
            // Any outcome other than Done must leave the view byte-identical.
            EXPECT_EQ(std::memcmp(&view, &before, sizeof view), 0) << c.slot;
        }
        const bool logsRange = c.apply == PresetOutcome::OutOfRange;
        // Load always logs one line for the missing file; a bad index adds exactly one more.
        EXPECT_EQ(log.Lines().size(), 1u + (logsRange ? 1 : 0)) << "the load line, and one for a bad index";
        if (logsRange) {
            // Saving to an out-of-range index is refused with the same outcome.
            EXPECT_EQ(set.SavePose(c.slot, before, true), PresetOutcome::OutOfRange);
        }
    }
}

TEST_F(CameraPresetTest, DefaultFieldsAreLeftOutAndReadAsZero)
{
    std::vector<CameraPreset> slots(2);
    // A field of view of 0 is the field's default, so it is left out of the table; 50 is stored.
    // CheckField reads whether the vtable has an entry.
    slots[0].fieldOfView = 0;
    slots[0].valid = 1;
    slots[1].fieldOfView = 50;
    const std::string bytes = BuildPresetBuffer(slots);
    const auto* root = camera_data::GetCameraDataRoot(bytes.data());
    const auto* stored = reinterpret_cast<const flatbuffers::Table*>(root->presets()->Get(0));
    EXPECT_FALSE(stored->CheckField(camera_data::PresetRecord::VT_FIELD_OF_VIEW));
    EXPECT_TRUE(reinterpret_cast<const flatbuffers::Table*>(root->presets()->Get(1))
                    ->CheckField(camera_data::PresetRecord::VT_FIELD_OF_VIEW));
    EXPECT_EQ(root->version()->str(), "1.0.0");
    const auto read = ReadPresetBuffer(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)[0].fieldOfView, 0.0f);
    EXPECT_EQ((*read)[0].valid, 1);
    EXPECT_EQ((*read)[1].fieldOfView, 50.0f);
}

TEST_F(CameraPresetTest, AnyVersionTextAndMissingParts)
{
    flatbuffers::FlatBufferBuilder builder;
    std::vector<flatbuffers::Offset<camera_data::PresetRecord>> records{
        camera_data::CreatePresetRecord(builder, 0, 0, 60.0f, 0.0f, true)};
    const auto presets = builder.CreateVector(records);
    builder.Finish(camera_data::CreateCameraDataRoot(builder, presets, builder.CreateString("7.3.1-other")));
    const auto read = ReadPresetBuffer({reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()});
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0].fieldOfView, 60.0f);
    EXPECT_EQ((*read)[0].rotation.rows[1].y, 0.0f) << "a record without rotation reads as zeros";

    flatbuffers::FlatBufferBuilder bare;
    // A root with neither presets nor version reads as zero records, not as a failure.
    bare.Finish(camera_data::CreateCameraDataRoot(bare));
    const auto none = ReadPresetBuffer({reinterpret_cast<const char*>(bare.GetBufferPointer()), bare.GetSize()});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(CameraPresetTest, CutOrRandomFilesGiveNineEmptySlotsAndAreKeptAside)
{
    std::vector<CameraPreset> slots(9);
    // Nine valid slots with distinct x, so a whole buffer for truncation exists.
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = {{float(i), 2, 3}, {}, 45, 1, 1, {}};
    const std::string whole = BuildPresetBuffer(slots);
    ASSERT_TRUE(ReadPresetBuffer(whole));
    // Every proper prefix of a valid buffer, the empty one included, must be refused.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(ReadPresetBuffer(std::string_view(whole).substr(0, length))) << length;

    // A fixed seed gives the same noise on every run: 200 buffers of up to 599 random bytes.
    std::mt19937 random(20260101);
    for (int round = 0; round < 200; ++round) {
        std::string noise(random() % 600, '\0');
        for (char& byte : noise) byte = static_cast<char>(random());
        EXPECT_FALSE(ReadPresetBuffer(noise)) << round;
    }

    // On disk: logged, nine empty slots, and the user's bytes survive the first save.
    const std::string cut = whole.substr(0, whole.size() / 2);
    test::WriteText(path, cut);
    test::LogCapture log;
    CameraPresetSet set = LoadedSet();
    EXPECT_EQ(set.slots.size(), 9u);
    EXPECT_TRUE(AllEmpty(set.slots));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(set.SavePose(0, ViewAt(1), true), PresetOutcome::Done);
    // The first save copies the unreadable bytes aside before overwriting the file.
    EXPECT_EQ(test::ReadText(DamagedCopyPath(path)), cut);
    ASSERT_TRUE(ReadPresetBuffer(test::ReadText(path)));
    EXPECT_EQ(set.SavePose(1, ViewAt(2), true), PresetOutcome::Done);
    // The second save finds a readable file and leaves the copy as it was.
    EXPECT_EQ(test::ReadText(DamagedCopyPath(path)), cut) << "only the damaged file is kept, once";
}

#if defined(ORVO_FLATC) && defined(ORVO_PRESET_SCHEMA)
// flatc converts the written binary to JSON using the project schema and names the output after
// the input file.
TEST_F(CameraPresetTest, AWrittenFileReadsBackThroughTheSchemaCompiler)
{
    CameraPresetSet set = LoadedSet();
    ASSERT_EQ(set.SavePose(3, ViewAt(7), true), PresetOutcome::Done);
    const std::string command = std::string(ORVO_FLATC) + " --json --raw-binary -o " + folder.Path() + " " +
                                ORVO_PRESET_SCHEMA + " -- " + path;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string json = test::ReadText(folder.File("camera_presets.json"));
    EXPECT_NE(json.find("version: \"1.0.0\""), std::string::npos) << json;
    // 47.0 is ViewAt(7)'s field of view of 40 + 7.
    EXPECT_NE(json.find("field_of_view: 47.0"), std::string::npos) << json;
    EXPECT_NE(json.find("valid: true"), std::string::npos) << json;
    // The first and last matches coincide only if the text occurs exactly once.
    EXPECT_EQ(json.find("valid: true"), json.rfind("valid: true")) << "one valid slot";
}
#endif

// Every key and style field differs from its default, so the read-back shows that each one
// survived the file.
Shot TwoKeyShot()
{
    Shot shot;
    shot.keys = {{4.0f, {1, 2, 3}, {0.5f, 0.1f, 0.05f}, 50.0f, ShotEase::kOut},
                 {6.5f, {9, 2, 4}, {1.0f, 0.0f, 0.0f}, 70.0f}};
    shot.style = {.alpha = 0.25f, .timing = ShotTiming::kConstantSpeed, .easeSeconds = 0.5f, .loop = true};
    shot.aimAtCar = true;
    shot.carRelative = true;
    return shot;
}

TEST_F(CameraPresetTest, ShotsAreSavedBesideTheSlotsAndReadBack)
{
    CameraPresetSet set = LoadedSet();
    // The second, empty shot checks what missing fields read as.
    set.shots = {TwoKeyShot(), Shot{}};
    ASSERT_EQ(set.SavePose(2, ViewAt(3), true), PresetOutcome::Done);

    const CameraPresetSet again = LoadedSet();
    ASSERT_EQ(again.shots.size(), 2u);
    const Shot& shot = again.shots[0];
    ASSERT_EQ(shot.keys.size(), 2u);
    EXPECT_EQ(shot.keys[0].time, 4.0f);
    EXPECT_EQ(shot.keys[0].angles.z, 0.05f);
    EXPECT_EQ(shot.keys[0].ease, ShotEase::kOut);
    EXPECT_EQ(shot.keys[1].position.x, 9.0f);
    EXPECT_EQ(shot.keys[1].fieldOfView, 70.0f);
    EXPECT_EQ(shot.style.alpha, 0.25f);
    EXPECT_EQ(shot.style.timing, ShotTiming::kConstantSpeed);
    EXPECT_EQ(shot.style.easeSeconds, 0.5f);
    EXPECT_TRUE(shot.style.loop && shot.aimAtCar && shot.carRelative);
    EXPECT_TRUE(again.shots[1].keys.empty());
    // An unset alpha reads as 0.5, not 0.
    EXPECT_EQ(again.shots[1].style.alpha, 0.5f) << "an unset tension reads as centripetal";
    ExpectPose(again.slots[2], ViewAt(3));
}

TEST_F(CameraPresetTest, AFileWithoutShotsIsWrittenAsBeforeAndLoadsWithNone)
{
    std::vector<CameraPreset> slots(9);
    slots[4] = fuzz::SavedPreset({1, 2, 3}, 50.0f, 1.0f);
    // With no shots, BuildCameraData gives exactly the bytes BuildPresetBuffer gives.
    EXPECT_EQ(BuildCameraData(slots, {}), BuildPresetBuffer(slots));
    // Seeds whose name contains "shot" are skipped; every other seed must load with no shots and
    // the slot count the reader reports.
    for (const auto& [name, bytes] : fuzz::PresetSeeds()) {
        if (name.find("shot") != std::string::npos) continue;
        test::WriteText(path, bytes);
        const CameraPresetSet set = LoadedSet();
        EXPECT_TRUE(set.shots.empty()) << name;
        EXPECT_EQ(set.slots.size(), ReadPresetBuffer(bytes)->size()) << name;
    }
}

TEST_F(CameraPresetTest, KeysNoCameraCanTakeAreLeftOutAndTheFileKeptAside)
{
    Shot shot = TwoKeyShot();
    shot.keys.push_back({1.0f, {0, 0, 1}, {}, 60.0f});  // out of order: sorted on reading
    shot.keys.push_back({8.0f, {NAN, 0, 0}, {}, 60.0f});
    shot.keys.push_back({9.0f, {0, 0, 0}, {}, 500.0f});
    // Five keys in all: 4.0, 6.5, then 1.0 out of order, a NaN position and a field of view of
    // 500. The last two are dropped, the three left are sorted, and the infinite alpha falls back
    // to 0.5.
    shot.style.alpha = INFINITY;
    const std::string bytes = BuildCameraData(std::vector<CameraPreset>(9), {shot});
    test::WriteText(path, bytes);
    test::LogCapture log;
    CameraPresetSet set = LoadedSet();
    ASSERT_EQ(set.shots.size(), 1u);
    ASSERT_EQ(set.shots[0].keys.size(), 3u);
    EXPECT_EQ(set.shots[0].keys[0].time, 1.0f);
    EXPECT_EQ(set.shots[0].style.alpha, 0.5f);
    EXPECT_TRUE(log.Mentions("left out"));
    EXPECT_EQ(set.SavePose(0, ViewAt(1), true), PresetOutcome::Done);
    // The save rewrites only what loaded, so the original bytes with the dropped keys are copied
    // aside first.
    EXPECT_EQ(test::ReadText(DamagedCopyPath(path)), bytes) << "the user's keys are kept aside before the save";
}

#if defined(ORVO_FLATC) && defined(ORVO_PRESET_SCHEMA)
// The reader of a build before shots, as its schema describes it, still finds its slots.
TEST_F(CameraPresetTest, AReaderFromBeforeShotsReadsItsSlotsFromANewFile)
{
    // A shot is saved too, so the older schema must skip data it does not describe.
    CameraPresetSet set = LoadedSet();
    set.shots = {TwoKeyShot()};
    ASSERT_EQ(set.SavePose(3, ViewAt(7), true), PresetOutcome::Done);
    const std::string schema = std::string(ORVO_UNIT_FIXTURES) + "/camera_presets_slots_only.fbs";
    const std::string command =
        std::string(ORVO_FLATC) + " --json --raw-binary -o " + folder.Path() + " " + schema + " -- " + path;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string json = test::ReadText(folder.File("camera_presets.json"));
    EXPECT_NE(json.find("field_of_view: 47.0"), std::string::npos) << json;
    EXPECT_EQ(json.find("valid: true"), json.rfind("valid: true")) << "one valid slot";
    // The JSON produced through the slots-only schema has no shots field at all.
    EXPECT_EQ(json.find("shots"), std::string::npos) << "an older reader does not see them";
}
#endif

TEST_F(CameraPresetTest, AFileOfMoreRecordsThanSlotsLoadsTheSlotLimitAndTheSaveReadsBack)
{
    // 334000 records, more than 1.3 MB, far more than kPresetSlotLimit.
    const std::string original = fuzz::SharedPresetRecords(334000);
    ASSERT_GT(original.size(), 1300000u);
    test::WriteText(path, original);
    test::LogCapture log;
    CameraPresetSet set = LoadedSet();
    EXPECT_EQ(set.slots.size(), kPresetSlotLimit);
    // Only kPresetSlotLimit slots load, and the log states the record count of the file.
    EXPECT_TRUE(log.Mentions("334000")) << "the log says how many records were left out";

    EXPECT_EQ(set.SavePose(0, ViewAt(1), true), PresetOutcome::Done);
    const auto written = ReadPresetBuffer(test::ReadText(path));
    ASSERT_TRUE(written) << "the next start reads what was saved";
    ASSERT_EQ(written->size(), kPresetSlotLimit);
    ExpectPose((*written)[0], ViewAt(1));
    // The save writes only the limit, so the full original is copied aside first.
    EXPECT_EQ(test::ReadText(DamagedCopyPath(path)), original) << "the records left out are kept aside";
}

TEST_F(CameraPresetTest, ASetTheReaderWouldRefuseIsNeverWritten)
{
    CameraPresetSet set = LoadedSet();
    ASSERT_EQ(set.SavePose(0, ViewAt(1), true), PresetOutcome::Done);
    const std::string before = test::ReadText(path);
    // More slots than any file may hold reach the writer only by a fault of the plug-in's own.
    set.slots.assign(340000, set.slots[0]);
    test::LogCapture log;
    EXPECT_EQ(set.SavePose(1, ViewAt(2), true), PresetOutcome::NotWritten);
    EXPECT_EQ(test::ReadText(path), before);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(CameraPresetTest, AnUnwritableFileKeepsThePoseInMemory)
{
    test::LogCapture log;
    test::UnwritableFolder readOnly;
    CameraPresetSet set;
    set.fileName = readOnly.File("camera_presets.dat");
    set.Load();
    // The write fails, but the slot in memory already holds the pose and is valid. The log gets at
    // least the load line and the failure.
    EXPECT_EQ(set.SavePose(2, ViewAt(4), true), PresetOutcome::NotWritten);
    EXPECT_EQ(set.slots[2].valid, 1);
    ExpectPose(set.slots[2], ViewAt(4));
    EXPECT_GE(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace orvo
