/*
 * Smooths a recorded camera path by replacing its position, angle and field-of-view values with
 * moving averages. A level from 0 to 3 picks a window radius of 0, 2, 5 or 10 points for each
 * group. SmoothField copies one field out, Average smooths it using prefix sums, and the result is
 * written back.
 */
#include "camera/path_smoothing.h"

#include <algorithm>

#include "support/geometry.h"

namespace orvo {
namespace {

constexpr int32_t kRadii[] = {0, 2, 5, 10};

// Replaces each value by the mean of its symmetric window, clipped at the ends.
void Average(std::vector<float>& values, int32_t radius)
{
    const auto n = static_cast<int32_t>(values.size());
    // Paths with fewer than 3 points are left as they are.
    if (radius <= 0 || n < 3) return;
    std::vector<double> prefix(static_cast<size_t>(n) + 1, 0.0);
    for (int32_t i = 0; i < n; ++i) prefix[static_cast<size_t>(i) + 1] = prefix[static_cast<size_t>(i)] + values[static_cast<size_t>(i)];
    for (int32_t i = 0; i < n; ++i) {
        // Near the ends the radius shrinks so the window stays symmetric: at i = 1 with radius 5,
        // only points 0 to 2 are averaged.
        const int32_t r = std::min({radius, i, n - 1 - i});
        // The sum of the values from i - r to i + r comes from two prefix lookups, so the whole
        // pass is linear; the running total is kept in double.
        const double sum = prefix[static_cast<size_t>(i + r + 1)] - prefix[static_cast<size_t>(i - r)];
        values[static_cast<size_t>(i)] = static_cast<float>(sum / (2 * r + 1));
    }
}

template <typename Get, typename Set>
void SmoothField(std::vector<PathPoint>& points, int32_t radius, Get get, Set set)
{
    if (radius <= 0) return;
    std::vector<float> values;
    values.reserve(points.size());
    for (const PathPoint& p : points) values.push_back(get(p));
    Average(values, radius);
    for (size_t i = 0; i < points.size(); ++i) set(points[i], values[i]);
}

}  // namespace

int32_t SmoothingRadius(int32_t level)
{
    // A level out of range gives radius 0, which leaves the field untouched.
    return level >= 0 && level < static_cast<int32_t>(std::size(kRadii)) ? kRadii[level] : 0;
}

void SmoothPathPoints(std::vector<PathPoint>& points, const PathSmoothingLevels& levels)
{
    const int32_t position = SmoothingRadius(levels.position);
    SmoothField(points, position, [](const PathPoint& p) { return p.position.x; }, [](PathPoint& p, float v) { p.position.x = v; });
    SmoothField(points, position, [](const PathPoint& p) { return p.position.y; }, [](PathPoint& p, float v) { p.position.y = v; });
    SmoothField(points, position, [](const PathPoint& p) { return p.position.z; }, [](PathPoint& p, float v) { p.position.z = v; });

    const int32_t angles = SmoothingRadius(levels.angles);
    if (angles > 0 && !points.empty()) {
        // The yaw is made continuous first, so that a turn through +-pi averages correctly.
        std::vector<float> yaw(points.size());
        yaw[0] = points[0].yaw;
        // Adding wrapped steps unrolls the yaw: 3.1 followed by -3.1 becomes 3.1 followed by about
        // 3.18.
        for (size_t i = 1; i < points.size(); ++i) yaw[i] = yaw[i - 1] + WrapAngle(points[i].yaw - points[i - 1].yaw);
        Average(yaw, angles);
        // The averaged yaw is wrapped back into range.
        for (size_t i = 0; i < points.size(); ++i) points[i].yaw = WrapAngle(yaw[i]);
        SmoothField(points, angles, [](const PathPoint& p) { return p.pitch; }, [](PathPoint& p, float v) { p.pitch = v; });
        SmoothField(points, angles, [](const PathPoint& p) { return p.roll; }, [](PathPoint& p, float v) { p.roll = v; });
    }

    SmoothField(points, SmoothingRadius(levels.fieldOfView), [](const PathPoint& p) { return p.fieldOfView; },
                [](PathPoint& p, float v) { p.fieldOfView = v; });
}

}  // namespace orvo
