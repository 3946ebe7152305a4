/*
 * Generates the stage's triangle geometry from the road. GroundHeight samples the road every 2 m
 * into a grid of 50 m cells and answers nearest-road distance and terrain height.
 * BuildStageScenery uses it to lay road strips, posts and trees in 100 m road tiles, then terrain
 * in 160 m square tiles, recording each tile's vertex range. All triangles pass through Builder,
 * which bakes flat shading into vertex colours; BuildCarModel uses the same Builder for the car.
 */
#include "stage_scenery.h"

#include <algorithm>
#include <cmath>

#include "support/geometry.h"

namespace orvo::sim {
namespace {

constexpr float kSampleStep = 2.0f;       // metres between road samples
constexpr float kCellSize = 50.0f;        // nearest-road search grid
constexpr int32_t kSearchRings = 8;       // cells searched around a point at most
constexpr float kGroundSpacing = 10.0f;   // terrain grid
constexpr int32_t kGroundTileCells = 16;  // terrain cells per tile side
constexpr float kGroundMargin = 900.0f;   // terrain beyond the road's bounding box
constexpr float kRoadTileLength = 100.0f;
constexpr float kTreeClearance = 13.0f;   // metres from any road centre point
constexpr float kFarAway = 1e6f;
constexpr float kLeadIn = 100.0f;         // road drawn before the start line

// Points upward and slightly toward +x and −y; both Light and the tree crowns shade against it.
const Vec3 kSun = Normalize(Vec3{0.45f, -0.35f, 0.82f});

// A small deterministic hash in [0, 1).
[[nodiscard]] float Hash(int32_t a, int32_t b = 0)
{
    // Both inputs are multiplied by odd constants and mixed with xor-shifts. The low 24 bits are
    // then scaled by 2^-24, so equal inputs always give the same value in [0, 1).
    uint32_t h = static_cast<uint32_t>(a) * 0x9E3779B1u ^ static_cast<uint32_t>(b) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

[[nodiscard]] uint32_t Rgb(int r, int g, int b)
{
    // Channels are clamped, so Shade factors that push a channel past 255 saturate instead of
    // wrapping.
    const auto c = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

[[nodiscard]] uint32_t Shade(uint32_t colour, float factor)
{
    const int r = static_cast<int>(((colour >> 16) & 0xFF) * factor);
    const int g = static_cast<int>(((colour >> 8) & 0xFF) * factor);
    const int b = static_cast<int>((colour & 0xFF) * factor);
    return Rgb(r, g, b);
}

// Flat shading by the sun: faces turned away keep some light from the sky.
[[nodiscard]] float Light(Vec3 a, Vec3 b, Vec3 c)
{
    Vec3 n = Normalize(Cross(b - a, c - a));
    if (n.z < 0.0f) n = -n;  // two-sided: every face is lit from its upper side
    // Faces turned away from the sun get 0.62 and faces pointing straight at it get 1.0; flat
    // ground gets about 0.62 + 0.38 · 0.82 ≈ 0.93.
    return 0.62f + 0.38f * std::max(0.0f, Dot(n, kSun));
}

class Builder {
public:
    explicit Builder(std::vector<SceneVertex>& out) : out_(out) {}

    // Each triangle gets three vertices of one colour, so shading is flat and no vertex is shared.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, uint32_t colour, bool lit = true)
    {
        const uint32_t shaded = lit ? Shade(colour, Light(a, b, c)) : colour;
        out_.push_back({a, shaded});
        out_.push_back({b, shaded});
        out_.push_back({c, shaded});
    }
    // The split is a-b-c and a-c-d, so the corners must be given in order around the quad.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, uint32_t colour, bool lit = true)
    {
        Triangle(a, b, c, colour, lit);
        Triangle(a, c, d, colour, lit);
    }
    // An axis-aligned box in some frame: origin + x row 0 + y row 1 + z row 2. Sides get fixed
    // shades so the shape reads even without a sun.
    void Box(const Rotation& frame, Vec3 origin, Vec3 low, Vec3 high, uint32_t colour)
    {
        const auto p = [&](float x, float y, float z) { return LocalToWorld(frame, origin, {x, y, z}); };
        const Vec3 a = low, b = high;
        // Faces in order: top, bottom, +y, −y, −x, +x, shaded 1.0, 0.35, 0.85, 0.55, 0.7 and 0.7.
        // That makes 12 triangles, or 36 vertices, per box.
        Quad(p(a.x, a.y, b.z), p(b.x, a.y, b.z), p(b.x, b.y, b.z), p(a.x, b.y, b.z), Shade(colour, 1.0f), false);
        Quad(p(a.x, a.y, a.z), p(b.x, a.y, a.z), p(b.x, b.y, a.z), p(a.x, b.y, a.z), Shade(colour, 0.35f), false);
        Quad(p(a.x, b.y, a.z), p(b.x, b.y, a.z), p(b.x, b.y, b.z), p(a.x, b.y, b.z), Shade(colour, 0.85f), false);
        Quad(p(a.x, a.y, a.z), p(b.x, a.y, a.z), p(b.x, a.y, b.z), p(a.x, a.y, b.z), Shade(colour, 0.55f), false);
        Quad(p(a.x, a.y, a.z), p(a.x, b.y, a.z), p(a.x, b.y, b.z), p(a.x, a.y, b.z), Shade(colour, 0.7f), false);
        Quad(p(b.x, a.y, a.z), p(b.x, b.y, a.z), p(b.x, b.y, b.z), p(b.x, a.y, b.z), Shade(colour, 0.7f), false);
    }

private:
    std::vector<SceneVertex>& out_;
};

const Rotation kWorldFrame{};

// The road's cross-section: lateral offsets (metres right of the centre line), drop below the
// centre line, and what lies between a station and the next.
struct Station {
    float lateral;
    float drop;
};
// Ten stations make nine strips: verges falling 0.8 m out to ±9 m, shoulders from ±5 m, 0.25 m
// edge lines ending at ±3.5 m, asphalt, and a 0.2 m centre line.
constexpr Station kStations[] = {{-9.0f, 0.8f},  {-5.0f, 0.06f}, {-3.5f, 0.0f}, {-3.25f, 0.0f}, {-0.1f, 0.0f},
                                 {0.1f, 0.0f},   {3.25f, 0.0f},  {3.5f, 0.0f},  {5.0f, 0.06f},  {9.0f, 0.8f}};
enum class Strip { Verge, Shoulder, EdgeLine, Asphalt, CentreLine };
// kStrips[k] is the strip between stations k and k + 1.
constexpr Strip kStrips[] = {Strip::Verge,   Strip::Shoulder, Strip::EdgeLine, Strip::Asphalt, Strip::CentreLine,
                             Strip::Asphalt, Strip::EdgeLine, Strip::Shoulder, Strip::Verge};

[[nodiscard]] uint32_t StripColour(Strip strip, int32_t segment)
{
    const float v = Hash(segment, 7);
    switch (strip) {
    case Strip::Verge: return Rgb(92 + static_cast<int>(v * 10), 104, 58);
    case Strip::Shoulder: return Rgb(140 + static_cast<int>(v * 12), 124, 96);
    case Strip::EdgeLine: return Rgb(232, 232, 224);
    // A segment is one 2 m sample, so segments 0 and 1 are painted and 2 and 3 are dark, giving 4
    // m dashes and 4 m gaps.
    case Strip::CentreLine: return (segment / 2) % 2 == 0 ? Rgb(236, 220, 120) : Rgb(62, 64, 68);
    case Strip::Asphalt: break;
    }
    // Asphalt breaks out of the switch to reach this slightly varied grey.
    const int g = 60 + static_cast<int>(v * 6);
    return Rgb(g, g + 2, g + 6);
}

// The road, and before its start the straight it came in on.
[[nodiscard]] RoadPoint RoadAt(const StageRoad& road, float s)
{
    RoadPoint p = road.At(s);
    // At clamps negative distances to the start, so the point is pushed back along the start
    // tangent. For example, s = −30 lies 30 m behind the start line on a straight.
    if (s < 0.0f) p.position = p.position + p.forward * s;
    return p;
}

[[nodiscard]] Vec3 RoadSurface(const StageRoad& road, float s, const Station& station)
{
    const RoadPoint p = RoadAt(road, s);
    return p.position + p.right * station.lateral + Vec3{0.0f, 0.0f, -station.drop};
}

void AddRoad(const StageRoad& road, float from, float to, Builder& b)
{
    // The last step is shortened to end exactly at `to`; the 1e-3 margin avoids a near-zero step
    // when the sum lands just below `to`.
    for (float s = from; s < to - 1e-3f; s += kSampleStep) {
        const float next = std::min(s + kSampleStep, to);
        // Each step adds nine quads, one per strip, coloured by its segment.
        const int32_t segment = static_cast<int32_t>(s / kSampleStep);
        for (size_t k = 0; k + 1 < std::size(kStations); ++k) {
            const Vec3 a = RoadSurface(road, s, kStations[k]), bb = RoadSurface(road, s, kStations[k + 1]);
            const Vec3 c = RoadSurface(road, next, kStations[k + 1]), d = RoadSurface(road, next, kStations[k]);
            b.Quad(a, bb, c, d, StripColour(kStrips[k], segment));
        }
    }
}

void AddTree(Builder& b, Vec3 base, float height, float radius, int32_t seed)
{
    const float trunk = 0.22f;
    // The trunk is a 0.44 m square box up to 30% of the height, topped by a seven-sided cone. The
    // cone runs from 22% of the height to the top, in a green that varies with the seed.
    b.Box(kWorldFrame, base, {-trunk, -trunk, 0.0f}, {trunk, trunk, height * 0.3f}, Rgb(92, 66, 44));
    const Vec3 top = base + Vec3{0.0f, 0.0f, height};
    const float crownBase = height * 0.22f;
    const uint32_t green = Rgb(38 + static_cast<int>(Hash(seed, 1) * 30), 92 + static_cast<int>(Hash(seed, 2) * 40),
                               44 + static_cast<int>(Hash(seed, 3) * 20));
    constexpr int kSides = 7;
    for (int i = 0; i < kSides; ++i) {
        const float a0 = kTwoPi * i / kSides, a1 = kTwoPi * (i + 1) / kSides;
        const Vec3 p0 = base + Vec3{radius * std::cos(a0), radius * std::sin(a0), crownBase};
        const Vec3 p1 = base + Vec3{radius * std::cos(a1), radius * std::sin(a1), crownBase};
        // Sides facing the sun are lighter; the crown has no underside worth drawing.
        const Vec3 out = Normalize(Vec3{std::cos((a0 + a1) / 2), std::sin((a0 + a1) / 2), 0.45f});
        // The factor runs from 0.55 to 1.05, depending on each side's outward direction toward the
        // sun.
        b.Triangle(p0, p1, top, Shade(green, 0.55f + 0.5f * std::max(0.0f, Dot(out, kSun))), false);
    }
}

void AddPost(Builder& b, Vec3 base, const Rotation& frame)
{
    // A white post from 0.3 m below the base up to 0.85 m, with a slightly wider red cap up to 1.1
    // m.
    b.Box(frame, base, {-0.07f, -0.07f, -0.3f}, {0.07f, 0.07f, 0.85f}, Rgb(236, 236, 230));
    b.Box(frame, base, {-0.075f, -0.075f, 0.85f}, {0.075f, 0.075f, 1.1f}, Rgb(200, 40, 36));
}

}  // namespace

GroundHeight::GroundHeight(const StageRoad& road, float length)
{
    const float end = std::min(length, road.Length());
    float maxX = -kFarAway, maxY = -kFarAway;
    minX_ = minY_ = kFarAway;
    // Sampling starts at −kLeadIn, so the lead-in straight also counts toward distance queries,
    // the mean height and the bounding box.
    for (float s = -kLeadIn; s <= end; s += kSampleStep) {
        const Vec3 p = RoadAt(road, s).position;
        samples_.push_back({p.x, p.y, p.z});
        meanZ_ += p.z;
        minX_ = std::min(minX_, p.x), minY_ = std::min(minY_, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    meanZ_ /= static_cast<float>(samples_.size());
    // For example, x spanning 0 to 1000 m gives 21 columns; the +1 holds samples lying on the
    // maximum edge.
    columns_ = static_cast<int32_t>((maxX - minX_) / kCellSize) + 1;
    rows_ = static_cast<int32_t>((maxY - minY_) / kCellSize) + 1;
    cells_.resize(static_cast<size_t>(columns_) * rows_);
    for (uint32_t i = 0; i < samples_.size(); ++i) {
        const int32_t cx = static_cast<int32_t>((samples_[i].x - minX_) / kCellSize);
        const int32_t cy = static_cast<int32_t>((samples_[i].y - minY_) / kCellSize);
        cells_[static_cast<size_t>(cy) * columns_ + cx].push_back(i);
    }
}

const GroundHeight::Sample* GroundHeight::Nearest(float x, float y, float& distance) const
{
    // floor rather than truncation, so points left of or below the grid get negative cells, which
    // the bounds check skips.
    const int32_t cx = static_cast<int32_t>(std::floor((x - minX_) / kCellSize));
    const int32_t cy = static_cast<int32_t>(std::floor((y - minY_) / kCellSize));
    const Sample* best = nullptr;
    float bestSquared = kFarAway * kFarAway;
    for (int32_t ring = 0; ring <= kSearchRings; ++ring) {
        // Every cell of a ring lies at least (ring - 1) cells away: stop once that is farther.
        const float reach = static_cast<float>(ring - 1) * kCellSize;
        // For example, if the best sample, 30 m away, is found in ring 0, ring 1 is still
        // searched. Ring 2's reach of 50 m exceeds 30 m and ends the search.
        if (best && reach > 0.0f && reach * reach > bestSquared) break;
        for (int32_t j = cy - ring; j <= cy + ring; ++j) {
            for (int32_t i = cx - ring; i <= cx + ring; ++i) {
                // Only cells on the ring's border are kept; inner cells were visited by earlier
                // rings.
                if (std::max(std::abs(i - cx), std::abs(j - cy)) != ring) continue;
                if (i < 0 || j < 0 || i >= columns_ || j >= rows_) continue;
                for (uint32_t index : cells_[static_cast<size_t>(j) * columns_ + i]) {
                    const Sample& s = samples_[index];
                    const float d = (s.x - x) * (s.x - x) + (s.y - y) * (s.y - y);
                    if (d < bestSquared) bestSquared = d, best = &s;
                }
            }
        }
    }
    // The eight rings include every sample under 400 m away; with none found, the result is null
    // and kFarAway.
    distance = best ? std::sqrt(bestSquared) : kFarAway;
    return best;
}

float GroundHeight::RoadDistance(float x, float y) const
{
    float d = 0.0f;
    static_cast<void>(Nearest(x, y, d));
    return d;
}

float GroundHeight::At(float x, float y) const
{
    float d = 0.0f;
    const Sample* nearest = Nearest(x, y, d);
    // Far from the road the ground settles to the road's mean height, continuously.
    const float localZ = nearest ? nearest->z : meanZ_;
    // The blend argument runs from 0 at 150 m to 1 at 400 m. With no nearest sample, d is kFarAway
    // and only meanZ_ applies.
    const float roadZ = Lerp(localZ, meanZ_, Smoothstep((d - 150.0f) / 250.0f));
    // Flat just under the road, then gently rolling away from it.
    const float away = std::clamp((d - 50.0f) / 200.0f, 0.0f, 1.0f);
    const float rolling = 4.0f * std::sin(x / 97.0f) * std::sin(y / 71.0f) + 2.0f * std::sin((x + y) / 43.0f);
    // The ground sits 0.6 m under the road and drops 0.03 m per metre from 8 m out to 60 m, adding
    // at most 1.56 m. The rolling term blends in between 50 m and 250 m from the road.
    return roadZ - 0.6f - 0.03f * std::max(0.0f, std::min(d, 60.0f) - 8.0f) + Smoothstep(away) * rolling;
}

StageScenery BuildStageScenery(const StageRoad& road, float length)
{
    StageScenery scenery;
    const float end = std::min(length, road.Length());
    const GroundHeight ground(road, end);
    Builder b(scenery.vertices);

    // Road tiles: surface, then what stands beside that stretch.
    for (float from = -kLeadIn; from < end; from += kRoadTileLength) {
        const float to = std::min(from + kRoadTileLength, end);
        SceneTile tile;
        tile.firstVertex = static_cast<uint32_t>(scenery.vertices.size());
        // The halfway road point becomes the tile centre that the renderer culls by.
        tile.centre = RoadAt(road, (from + to) * 0.5f).position;
        AddRoad(road, from, to, b);
        // Posts stand at each multiple of 25 m, 6.2 m out on both verges; the tile starting at
        // −100 gets the first pair.
        for (float s = std::ceil(from / 25.0f) * 25.0f; s < to; s += 25.0f) {
            const RoadPoint p = RoadAt(road, s);
            Rotation frame;
            frame.rows = {p.right, p.forward, Vec3{0, 0, 1}};
            for (float side : {-6.2f, 6.2f}) {
                const Vec3 base = p.position + p.right * side + Vec3{0, 0, -0.1f};
                AddPost(b, base, frame);
                scenery.postBases.push_back(base);
            }
        }
        for (float s = from; s < to; s += 7.0f) {
            // The seed is the distance from the lead-in start, so it is non-negative and fixed for
            // each 7 m spot. About 30% of spots get no tree.
            const int32_t seed = static_cast<int32_t>(s + kLeadIn);
            if (Hash(seed, 11) < 0.3f) continue;
            const RoadPoint p = RoadAt(road, s);
            const float side = Hash(seed, 12) < 0.5f ? -1.0f : 1.0f;
            // The lateral offset is 14 to 48 m, and the product of two hashes favours spots near
            // the road: hashes of 0.5 and 0.5 give 22.5 m.
            const float lateral = side * (kTreeClearance + 1.0f + 34.0f * Hash(seed, 13) * Hash(seed, 14));
            const Vec3 spot = p.position + p.right * lateral;
            // Nothing on any stretch of the road, also where it bends back near itself.
            if (ground.RoadDistance(spot.x, spot.y) < kTreeClearance) continue;
            const Vec3 base{spot.x, spot.y, ground.At(spot.x, spot.y) - 0.2f};
            AddTree(b, base, 7.0f + 6.0f * Hash(seed, 15), 1.8f + 1.2f * Hash(seed, 16), seed);
            scenery.treeBases.push_back(base);
        }
        // The range covers the road, posts and trees appended since firstVertex.
        tile.vertexCount = static_cast<uint32_t>(scenery.vertices.size()) - tile.firstVertex;
        scenery.tiles.push_back(tile);
    }

    // Ground tiles over the road's bounding box and a margin the fog hides the end of.
    float minX = kFarAway, minY = kFarAway, maxX = -kFarAway, maxY = -kFarAway;
    for (float s = -kLeadIn; s <= end; s += 10.0f) {
        const Vec3 p = RoadAt(road, s).position;
        minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    minX -= kGroundMargin, minY -= kGroundMargin, maxX += kGroundMargin, maxY += kGroundMargin;
    const int32_t nx = static_cast<int32_t>((maxX - minX) / kGroundSpacing) + 1;
    const int32_t ny = static_cast<int32_t>((maxY - minY) / kGroundSpacing) + 1;
    // Heights are sampled once per grid corner and shared by the quads around it, so neighbouring
    // quads and tiles meet exactly.
    std::vector<float> heights(static_cast<size_t>(nx + 1) * (ny + 1));
    for (int32_t j = 0; j <= ny; ++j)
        for (int32_t i = 0; i <= nx; ++i)
            heights[static_cast<size_t>(j) * (nx + 1) + i] =
                ground.At(minX + i * kGroundSpacing, minY + j * kGroundSpacing);
    const auto corner = [&](int32_t i, int32_t j) {
        return Vec3{minX + i * kGroundSpacing, minY + j * kGroundSpacing, heights[static_cast<size_t>(j) * (nx + 1) + i]};
    };
    for (int32_t tj = 0; tj < ny; tj += kGroundTileCells) {
        for (int32_t ti = 0; ti < nx; ti += kGroundTileCells) {
            SceneTile tile;
            tile.firstVertex = static_cast<uint32_t>(scenery.vertices.size());
            // Tiles hold up to 16 × 16 cells (160 m square); the last row and column of tiles are
            // cut at the grid's end.
            const int32_t i1 = std::min(ti + kGroundTileCells, nx), j1 = std::min(tj + kGroundTileCells, ny);
            tile.centre = corner((ti + i1) / 2, (tj + j1) / 2);
            for (int32_t j = tj; j < j1; ++j) {
                for (int32_t i = ti; i < i1; ++i) {
                    const float v = Hash(i, j);
                    const uint32_t grass = Rgb(70 + static_cast<int>(v * 26), 116 + static_cast<int>(v * 22),
                                               52 + static_cast<int>(v * 10));
                    // Ground quads are sun-lit, unlike the boxes.
                    b.Quad(corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1), grass);
                }
            }
            tile.vertexCount = static_cast<uint32_t>(scenery.vertices.size()) - tile.firstVertex;
            scenery.tiles.push_back(tile);
        }
    }
    return scenery;
}

std::vector<SceneVertex> BuildCarModel()
{
    std::vector<SceneVertex> vertices;
    Builder b(vertices);
    // Coordinates are car-local: x right, y forward, z up. The wheels reach 0.5 m below the
    // origin, which matches kCarCentreHeight, so they meet the road.
    const Rotation frame{};
    const Vec3 origin{};
    const uint32_t body = Rgb(214, 62, 38), glass = Rgb(40, 54, 70), tyre = Rgb(26, 26, 28);
    // The body is 1.8 × 4.2 × 0.6 m, with the glass cabin set toward the rear under a thin roof
    // slab.
    b.Box(frame, origin, {-0.9f, -2.1f, -0.3f}, {0.9f, 2.1f, 0.3f}, body);
    b.Box(frame, origin, {-0.78f, -1.35f, 0.3f}, {0.78f, 0.55f, 0.82f}, glass);
    b.Box(frame, origin, {-0.74f, -1.3f, 0.82f}, {0.74f, 0.45f, 0.86f}, body);
    // Wheel boxes are 0.24 m wide, so starting at −0.98 and 0.74 gives outer faces at ±0.98.
    for (float x : {-0.98f, 0.74f})
        for (float y : {-1.45f, 1.3f}) b.Box(frame, origin, {x, y - 0.34f, -0.5f}, {x + 0.24f, y + 0.34f, 0.1f}, tyre);
    // A stripe along the bonnet and lamps on the ends show which way the car points.
    b.Quad({-0.16f, 0.6f, 0.305f}, {0.16f, 0.6f, 0.305f}, {0.16f, 2.05f, 0.305f}, {-0.16f, 2.05f, 0.305f},
           Rgb(250, 250, 245), false);
    // The lamps sit 0.01 m outside the body's ends, as the stripe sits 0.005 m above its top, so
    // depth tests do not mix them with the body's faces.
    for (float x : {-0.62f, 0.38f}) {
        b.Quad({x, 2.11f, -0.12f}, {x + 0.24f, 2.11f, -0.12f}, {x + 0.24f, 2.11f, 0.12f}, {x, 2.11f, 0.12f},
               Rgb(255, 244, 190), false);
        b.Quad({x, -2.11f, -0.08f}, {x + 0.24f, -2.11f, -0.08f}, {x + 0.24f, -2.11f, 0.12f}, {x, -2.11f, 0.12f},
               Rgb(230, 20, 20), false);
    }
    return vertices;
}

}  // namespace orvo::sim
