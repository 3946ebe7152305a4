/*
 * Collects per-section camera figures for a scripted run. Begin picks or appends the named row,
 * and AddFrame adds each frame's camera-to-car distance and any cut to that row. A cut is found by
 * comparing with the previous frame's camera, held in the shared previous-frame fields. Table
 * prints every row that received frames.
 */
#include "run_statistics.h"

#include <cmath>
#include <cstdio>

#include "support/geometry.h"

namespace orvo::sim {

void RunStatistics::Begin(const std::string& name)
{
    current_ = -1;
    // A row is appended only when no name matches, so names stay unique and returning to a section
    // resumes its row.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].name == name) current_ = static_cast<int32_t>(i);
    if (current_ < 0) {
        rows_.push_back({name});
        current_ = static_cast<int32_t>(rows_.size()) - 1;
    }
    // The switch into a section is not one of its cuts.
    hasPrevious_ = false;
}

void RunStatistics::AddFrame(Vec3 cameraPosition, const Rotation& cameraRotation, Vec3 carPosition)
{
    if (current_ < 0) return;
    SectionStatistics& row = rows_[static_cast<size_t>(current_)];
    const float distance = Distance(cameraPosition, carPosition);
    // The first frame seeds the minimum; otherwise the row's initial 0 would remain the minimum.
    row.minDistance = row.frames == 0 ? distance : std::min(row.minDistance, distance);
    row.distanceSum += distance;
    ++row.frames;
    const Vec3 forward = cameraRotation.rows[1];
    if (hasPrevious_) {
        // The clamp is needed because rounding can push the dot product of unit vectors just past
        // ±1, where acos returns NaN.
        const float turn = std::acos(std::clamp(Dot(Normalize(forward), Normalize(previousForward_)), -1.0f, 1.0f));
        // For example, 5 m moved in one frame, or a 0.6 rad (about 34°) turn, counts as a cut.
        if (Distance(cameraPosition, previousPosition_) > kCutDistance || turn * kDegrees > kCutTurnDegrees) ++row.cuts;
    }
    hasPrevious_ = true;
    previousPosition_ = cameraPosition;
    previousForward_ = forward;
}

std::string RunStatistics::Table() const
{
    std::string table;
    char line[160];
    std::snprintf(line, sizeof line, "%-22s %7s %12s %11s %5s\n", "camera", "frames", "mean dist m", "min dist m",
                  "cuts");
    table += line;
    for (const SectionStatistics& row : rows_) {
        // Rows opened by Begin but never fed are left out.
        if (row.frames == 0) continue;
        std::snprintf(line, sizeof line, "%-22s %7d %12.1f %11.1f %5d\n", row.name.c_str(), row.frames,
                      row.MeanDistance(), row.minDistance, row.cuts);
        table += line;
    }
    return table;
}

}  // namespace orvo::sim
