/*
 * Reads and writes the camera data file, a FlatBuffers buffer of preset slots and shots, and keeps
 * what is loaded within bounds that both the writer and the camera accept. Load reads the whole
 * file and verifies it before any field is touched. It then trims slots past kPresetSlotLimit,
 * drops unusable shot keys and repairs shot styles, and empties slots whose pose fails
 * IsUsablePose. When anything was left out, or an existing file could not be used,
 * keepDamagedCopy_ makes the first Save set the old file aside before replacing it. Save rebuilds
 * the whole buffer from slots and shots and writes it only if it verifies; SavePose and ApplyPose
 * move a pose between a slot and a CameraView.
 */
#include "camera/camera_preset_set.h"

#include <camera_presets_generated.h>

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "settings/settings_block.h"
#include "support/damaged_file.h"
#include "support/geometry.h"
#include "support/log.h"
#include "support/sized_text.h"

namespace orvo {
namespace {

namespace fb = camera_data;

// Far above any real set of slots (each is about a hundred bytes).
constexpr size_t kPresetFileLimit = 16u << 20;
// Metres from the world's origin; stages lie well within it.
constexpr float kWorldExtent = 1e6f;
// False when any axis is NaN or infinite.
bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Each axis must lie within ±kWorldExtent, bounds included; (2e6, 0, 0) fails.
bool IsWithinWorld(Vec3 p)
{
    return IsFinite(p) && std::fabs(p.x) <= kWorldExtent && std::fabs(p.y) <= kWorldExtent &&
           std::fabs(p.z) <= kWorldExtent;
}
// Bounds come from DefaultSettings, not the user's current settings, so a file is judged the same
// whatever the user has set.
bool IsWithinLens(float fieldOfView)
{
    const Settings& lens = DefaultSettings();
    return fieldOfView >= lens.fovMin && fieldOfView <= lens.fovMax;
}

// How far a stored rotation may stray from an exact one through rounding.
constexpr float kRotationTolerance = 1e-2f;

// Three unit rows at right angles, right-handed (right x forward = up): not a mirror or a scale.
bool IsRotation(const Rotation& rotation)
{
    // E.g. rows (1,0,0), (0,1,0), (0,0,1) pass with a triple product of 1; negating the last row
    // keeps every length and right angle but gives -1, a mirror, and fails.
    const auto& r = rotation.rows;
    for (const Vec3& row : r)
        if (std::fabs(Dot(row, row) - 1.0f) > kRotationTolerance) return false;
    return std::fabs(Dot(r[0], r[1])) <= kRotationTolerance && std::fabs(Dot(r[0], r[2])) <= kRotationTolerance &&
           std::fabs(Dot(r[1], r[2])) <= kRotationTolerance && Dot(Cross(r[0], r[1]), r[2]) > 0.0f;
}

// Absent position or rotation tables keep CameraPreset's defaults; any slot marked valid is still
// checked by ClearUnusablePresets before use.
CameraPreset PresetOf(const fb::PresetRecord& record)
{
    CameraPreset preset;
    if (const fb::PresetVec3* p = record.position()) preset.position = {p->x(), p->y(), p->z()};
    if (const fb::PresetMatrix3* m = record.rotation()) {
        preset.rotation.rows[0] = {m->m00(), m->m01(), m->m02()};
        preset.rotation.rows[1] = {m->m10(), m->m11(), m->m12()};
        preset.rotation.rows[2] = {m->m20(), m->m21(), m->m22()};
    }
    preset.fieldOfView = record.field_of_view();
    preset.zoom = record.zoom();
    preset.valid = record.valid() ? 1 : 0;
    return preset;
}

ShotKey KeyOf(const fb::ShotKeyRecord& record)
{
    ShotKey key;
    key.time = record.time();
    if (const fb::PresetVec3* p = record.position()) key.position = {p->x(), p->y(), p->z()};
    if (const fb::PresetVec3* a = record.angles()) key.angles = {a->x(), a->y(), a->z()};
    key.fieldOfView = record.field_of_view();
    // Any ease byte above kInOut reads as linear, so the enum never holds a value outside its
    // list.
    key.ease = record.ease() <= static_cast<uint8_t>(ShotEase::kInOut) ? static_cast<ShotEase>(record.ease())
                                                                       : ShotEase::kLinear;
    return key;
}

Shot ShotOf(const fb::ShotRecord& record)
{
    Shot shot;
    if (const auto* keys = record.keys()) {
        // Every key is copied; only the reserve is capped, and KeepUsableShots cuts the list to
        // kShotKeyLimit after loading.
        shot.keys.reserve(std::min<size_t>(keys->size(), kShotKeyLimit));
        for (const fb::ShotKeyRecord* key : *keys) shot.keys.push_back(KeyOf(*key));
    }
    shot.style.alpha = record.alpha();
    // Timing 1 is constant speed; any other byte reads as key times.
    shot.style.timing = record.timing() == 1 ? ShotTiming::kConstantSpeed : ShotTiming::kKeyTimes;
    shot.style.easeSeconds = record.ease_seconds();
    shot.style.loop = record.loop();
    shot.aimAtCar = record.aim_at_car();
    shot.carRelative = record.car_relative();
    return shot;
}

flatbuffers::Offset<fb::ShotRecord> BuildShotRecord(flatbuffers::FlatBufferBuilder& builder, const Shot& shot)
{
    // Each key's two vectors are built before its key record, and all keys before the vector,
    // since a FlatBufferBuilder cannot start one object while another is open.
    std::vector<flatbuffers::Offset<fb::ShotKeyRecord>> keys;
    keys.reserve(shot.keys.size());
    for (const ShotKey& key : shot.keys) {
        const auto position = fb::CreatePresetVec3(builder, key.position.x, key.position.y, key.position.z);
        const auto angles = fb::CreatePresetVec3(builder, key.angles.x, key.angles.y, key.angles.z);
        keys.push_back(fb::CreateShotKeyRecord(builder, key.time, position, angles, key.fieldOfView,
                                               static_cast<uint8_t>(key.ease)));
    }
    const auto keyVector = builder.CreateVector(keys);
    return fb::CreateShotRecord(builder, keyVector, shot.style.alpha, static_cast<uint8_t>(shot.style.timing),
                                shot.style.easeSeconds, shot.style.loop, shot.aimAtCar, shot.carRelative);
}

bool IsPresetBuffer(std::string_view bytes)
{
    // The verifier checks every offset and length against bytes.size(), which is what lets
    // ReadCameraData read fields without further bounds checks.
    flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return fb::VerifyCameraDataRootBuffer(verifier);
}

}  // namespace

std::optional<CameraData> ReadCameraData(std::string_view bytes)
{
    // Verified first: a damaged or cut file must never be read past its end.
    if (!IsPresetBuffer(bytes)) return std::nullopt;
    const fb::CameraDataRoot* root = fb::GetCameraDataRoot(reinterpret_cast<const uint8_t*>(bytes.data()));
    CameraData data;
    // An absent presets or shots vector leaves that list empty.
    if (const auto* records = root->presets()) {
        data.slots.reserve(records->size());
        for (const fb::PresetRecord* record : *records) data.slots.push_back(PresetOf(*record));
    }
    if (const auto* records = root->shots()) {
        data.shots.reserve(std::min<size_t>(records->size(), kShotLimit));
        for (const fb::ShotRecord* record : *records) data.shots.push_back(ShotOf(*record));
    }
    return data;
}

std::optional<std::vector<CameraPreset>> ReadPresetBuffer(std::string_view bytes)
{
    std::optional<CameraData> data = ReadCameraData(bytes);
    if (!data) return std::nullopt;
    return std::move(data->slots);
}

std::string BuildCameraData(const std::vector<CameraPreset>& slots, const std::vector<Shot>& shots)
{
    // The builder starts at 1024 bytes and grows as needed.
    flatbuffers::FlatBufferBuilder builder(1024);
    std::vector<flatbuffers::Offset<fb::PresetRecord>> records;
    records.reserve(slots.size());
    for (const CameraPreset& slot : slots) {
        const auto& p = slot.position;
        const auto& r = slot.rotation.rows;
        const auto position = fb::CreatePresetVec3(builder, p.x, p.y, p.z);
        const auto rotation = fb::CreatePresetMatrix3(builder, r[0].x, r[0].y, r[0].z, r[1].x, r[1].y, r[1].z, r[2].x,
                                                      r[2].y, r[2].z);
        records.push_back(
            fb::CreatePresetRecord(builder, position, rotation, slot.fieldOfView, slot.zoom, slot.valid != 0));
    }
    const auto presets = builder.CreateVector(records);
    const auto version = builder.CreateString("1.0.0");
    // A file without shots stays byte for byte what it was before shots existed.
    flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<fb::ShotRecord>>> shotVector;
    if (!shots.empty()) {
        std::vector<flatbuffers::Offset<fb::ShotRecord>> shotRecords;
        shotRecords.reserve(shots.size());
        for (const Shot& shot : shots) shotRecords.push_back(BuildShotRecord(builder, shot));
        shotVector = builder.CreateVector(shotRecords);
    }
    // With no shots, shotVector keeps its zero offset and the root is built without a shots field.
    builder.Finish(fb::CreateCameraDataRoot(builder, presets, version, shotVector));
    // Copied out because the buffer belongs to builder, which ends here.
    return std::string(reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize());
}

std::string BuildPresetBuffer(const std::vector<CameraPreset>& slots) { return BuildCameraData(slots, {}); }

bool KeepWithinSlotLimit(std::vector<CameraPreset>& slots)
{
    // E.g. 1200 records keep the first 1000 and return true; 1000 or fewer are left untouched.
    if (slots.size() <= kPresetSlotLimit) return false;
    LogWrite(ORVO_TEXT("Camera data file holds %zu records; the first %zu are in use and the rest are left out"),
             slots.size(), kPresetSlotLimit);
    slots.resize(kPresetSlotLimit);
    return true;
}

bool IsUsablePose(const CameraPreset& preset)
{
    // Rotation rows are checked finite first, and each later test is inclusive at its bounds.
    const Vec3 rows[] = {preset.rotation.rows[0], preset.rotation.rows[1], preset.rotation.rows[2]};
    for (const Vec3& v : rows)
        if (!IsFinite(v)) return false;
    const Settings& lens = DefaultSettings();
    return IsWithinWorld(preset.position) && IsWithinLens(preset.fieldOfView) && preset.zoom >= lens.zoomMin &&
           preset.zoom <= lens.zoomMax && IsRotation(preset.rotation);
}

size_t KeepUsableShots(std::vector<Shot>& shots)
{
    size_t leftOut = 0;
    // Whole shots past kShotLimit and dropped keys both count in leftOut; the repairs to alpha and
    // easeSeconds below do not.
    if (shots.size() > kShotLimit) {
        leftOut += shots.size() - kShotLimit;
        shots.resize(kShotLimit);
    }
    for (Shot& shot : shots) {
        const size_t before = shot.keys.size();
        // Unusable keys go first and the sort comes before the cut, so the keys kept are the
        // earliest usable ones; the stable sort keeps file order among equal times.
        std::erase_if(shot.keys, [](const ShotKey& key) {
            return !IsShotTime(key.time) || !IsWithinWorld(key.position) || !IsFinite(key.angles) ||
                   !IsWithinLens(key.fieldOfView);
        });
        std::stable_sort(shot.keys.begin(), shot.keys.end(),
                         [](const ShotKey& a, const ShotKey& b) { return a.time < b.time; });
        if (shot.keys.size() > kShotKeyLimit) shot.keys.resize(kShotKeyLimit);
        leftOut += before - shot.keys.size();
        // A non-finite alpha takes ShotStyle's default before the clamp to 0..1.
        if (!std::isfinite(shot.style.alpha)) shot.style.alpha = ShotStyle{}.alpha;
        shot.style.alpha = std::clamp(shot.style.alpha, 0.0f, 1.0f);
        // A NaN, infinite or negative ease time becomes zero.
        if (!std::isfinite(shot.style.easeSeconds) || shot.style.easeSeconds < 0.0f) shot.style.easeSeconds = 0.0f;
    }
    if (leftOut > 0)
        LogWrite(ORVO_TEXT("Camera data file: %zu shot keys or shots could not be used and are left out"), leftOut);
    return leftOut;
}

uint32_t ClearUnusablePresets(std::vector<CameraPreset>& slots)
{
    uint32_t cleared = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        // Unsaved slots are skipped; an emptied slot keeps its index, so the other slots keep
        // their numbers.
        if (!slots[i].valid || IsUsablePose(slots[i])) continue;
        LogWrite(ORVO_TEXT("Camera preset slot %u holds a pose no camera can take and was emptied"),
                 static_cast<unsigned>(i));
        slots[i] = CameraPreset{};
        ++cleared;
    }
    return cleared;
}

void CameraPresetSet::Load()
{
    std::string bytes;
    std::optional<CameraData> read;
    // A failed read and a file that does not verify are handled alike below.
    if (platform::ReadWholeFile(fileName, bytes, kPresetFileLimit)) read = ReadCameraData(bytes);
    if (read) {
        slots = std::move(read->slots);
        shots = std::move(read->shots);
        // The records left out are still the user's: the first save keeps the file aside.
        keepDamagedCopy_ = KeepWithinSlotLimit(slots);
        // KeepUsableShots sits left of the || so it runs even when the slot cut has already set
        // the flag.
        keepDamagedCopy_ = KeepUsableShots(shots) > 0 || keepDamagedCopy_;
        // Emptying unusable slots does not set keepDamagedCopy_, so those poses are not kept
        // aside.
        ClearUnusablePresets(slots);
        LogWrite(ORVO_TEXT("Saved views read from %s: %u of %u slots hold a view"), fileName.c_str(),
                 static_cast<unsigned>(SavedCount()), static_cast<unsigned>(slots.size()));
        return;
    }
    slots.assign(kDefaultSlotCount, CameraPreset{});
    // An existing file that could not be used is set aside at the first save; a missing one is a
    // first run.
    keepDamagedCopy_ = platform::PathExists(fileName);
    if (!keepDamagedCopy_) {
        // A first run: nothing is wrong, the file comes with the first saved view.
        LogWrite(ORVO_SIZED_TEXT("No saved views yet: %s will be made when you save a view", 56), fileName.c_str());
        return;
    }
    LogWrite(ORVO_TEXT("Saved views: %s is damaged and was not read, so the %u slots start empty; the file is left "
                       "as it is until a view is saved, which first keeps a .damaged copy of it beside it"),
             fileName.c_str(), static_cast<unsigned>(slots.size()));
}

size_t CameraPresetSet::SavedCount() const
{
    size_t saved = 0;
    for (const CameraPreset& slot : slots) saved += slot.valid ? 1 : 0;
    return saved;
}

bool CameraPresetSet::Save()
{
    const std::string bytes = BuildCameraData(slots, shots);
    // The file is only ever replaced by content the next start reads back.
    if (!IsPresetBuffer(bytes)) {
        LogWrite(ORVO_TEXT("Camera presets not written to %s: the %zu slots would not read back"), fileName.c_str(),
                 slots.size());
        return false;
    }
    if (keepDamagedCopy_) {
        // If setting the file aside fails, nothing is written and the flag stays, so the next save
        // tries again; once the copy exists the flag is cleared, even if the write below then
        // fails.
        if (!SetAsideDamagedFile(fileName)) return false;
        keepDamagedCopy_ = false;
    }
    if (platform::ReplaceFileContent(fileName, bytes)) return true;
    LogWrite(ORVO_TEXT("Camera presets could not be written to %s"), fileName.c_str());
    return false;
}

PresetOutcome CameraPresetSet::SavePose(uint32_t slot, const CameraView& view, bool loaded)
{
    if (!loaded) return PresetOutcome::NotLoaded;
    // The slot count is fixed after Load, so a save cannot add slots.
    if (slot >= slots.size()) {
        LogWrite(ORVO_TEXT("Camera preset slot %u does not exist (%u slots)"), slot, static_cast<unsigned>(slots.size()));
        return PresetOutcome::OutOfRange;
    }
    CameraPreset& preset = slots[slot];
    preset.position = view.position;
    preset.rotation = view.rotation;
    preset.fieldOfView = view.fieldOfView;
    // The base zoom is stored, not the distance-driven zoom of this frame.
    preset.zoom = view.baseZoom;
    preset.valid = 1;
    // The slot is changed in memory before Save, so NotWritten still leaves the new pose in the
    // slot.
    return Save() ? PresetOutcome::Done : PresetOutcome::NotWritten;
}

PresetOutcome CameraPresetSet::ApplyPose(uint32_t slot, CameraView& view, bool loaded) const
{
    if (!loaded) return PresetOutcome::NotLoaded;
    if (slot >= slots.size()) {
        LogWrite(ORVO_TEXT("Camera preset slot %u does not exist (%u slots)"), slot, static_cast<unsigned>(slots.size()));
        return PresetOutcome::OutOfRange;
    }
    const CameraPreset& preset = slots[slot];
    // Only position, rotation, field of view and base zoom change; view.angles is left as it was.
    if (!preset.valid) return PresetOutcome::Empty;
    view.position = preset.position;
    view.rotation = preset.rotation;
    view.fieldOfView = preset.fieldOfView;
    view.baseZoom = preset.zoom;
    return PresetOutcome::Done;
}

}  // namespace orvo
