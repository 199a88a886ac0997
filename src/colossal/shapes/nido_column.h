// The nest tower's carving records, shared by its run finder and its rules: the plan's fixed
// figures, what stays the same up one block column and the heights each rule may reach there.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"

namespace nido {

// A cloud round the top: its centre (local x, structure height, local z) and its radius.
struct Cloud {
    float x, height, z, r;
};
constexpr std::array<Cloud, 4> kClouds = {{{-60, 188, -10, 34}, {-10, 196, 10, 40}, {40, 186, -20, 30}, {70, 194, 14, 26}}};
constexpr std::uint32_t kCloudSeed = 40;

// A straw ring on the ledge: its height and its centre's local point.
struct StrawRing {
    std::int32_t y = 0;  // world height
    float x = 0.0f;
    float z = 0.0f;
};

// ColumnNoise made when its rule first asks: most columns never reach most rules.
class LazyNoise {
public:
    LazyNoise() = default;
    LazyNoise(float x, float z, float cell, std::uint32_t seed) : x_(x), z_(z), cell_(cell), seed_(seed) {}
    float At(float y) { return Made().At(y); }
    bool Over(float y, float threshold) { return Made().Over(y, threshold); }
    ColumnNoise::Bounds Around(float y) { return Made().Around(y); }

private:
    ColumnNoise& Made()
    {
        if (!made_) {
            noise_ = ColumnNoise(x_, z_, cell_, seed_);
            made_ = true;
        }
        return noise_;
    }

    float x_ = 0.0f;
    float z_ = 0.0f;
    float cell_ = 1.0f;
    std::uint32_t seed_ = 0;
    bool made_ = false;
    ColumnNoise noise_;
};

// test(value) of the noise at y, for a test whose every answer can only turn once as the value
// grows: where the noise's bounds give the same answers the value is not summed.
template <typename Test>
auto SettledByBounds(LazyNoise& noise, float y, Test&& test)
{
    const ColumnNoise::Bounds bounds = noise.Around(y);
    const auto low = test(bounds.low);
    if (low == test(bounds.high))
        return low;
    return test(noise.At(y));
}

// The world heights of structure heights low..high, widened a block each way.
inline HeightRun StructureWindow(float low, float high)
{
    return {static_cast<std::int32_t>(std::floor(low)) + 63, static_cast<std::int32_t>(std::ceil(high)) + 65};
}

// Where each rule may act in one block column.
struct NidoReach {
    HeightRun causeway;
    HeightRun tower;  // below the flare
    HeightRun flare;
    HeightRun needle;
    HeightRun ledge;
    HeightRun cave;
    HeightRun bridge;  // the bone bridge, its ribs and the needle's path
    HeightRun feather;
    HeightRun nest;
    HeightRun interior;
    HeightRun clouds;                  // all four clouds'
    std::array<HeightRun, 4> cloud{};  // each cloud's
};

struct NidoCarve {
    const DungeonPlan* plan = nullptr;
    const ColossalTheme* theme = nullptr;
    float cliff = 0.0f;
    float caveSin = 0.0f;
    float caveCos = 0.0f;
    std::array<StrawRing, 7> rings{};
};

// What stays the same up one block column.
struct NidoColumn {
    float lx = 0.0f;
    float lz = 0.0f;
    std::int32_t ix = 0;
    std::int32_t iz = 0;
    float f = 0.0f;        // from the tower's axis
    float a = 0.0f;        // its angle, radians
    float t = 0.0f;        // the angle as a fraction of a turn from -pi
    float postPhase = 0.0f;  // degrees past the last rail post, 0..20
    float g = 0.0f;        // from the needle's axis
    float t2 = 0.0f;       // the angle round the needle as a fraction of a turn
    std::int32_t s = 0;    // the surface as a structure height
    bool causeway = false;
    bool cloud = false;
    float along = 0.0f;    // across and along the cave's slot
    float across = 0.0f;
    float chamberReach = 0.0f;  // from the treasure chamber's axis
    LazyNoise spire;
    LazyNoise marble;
    LazyNoise needle;
    LazyNoise rim;
    LazyNoise rimStraw;
    LazyNoise glyph;
    std::array<LazyNoise, 4> clouds;
    NidoReach reach;
};

inline std::int32_t FloorOf(float v) { return static_cast<std::int32_t>(std::floor(v)); }

inline BlockId BandBlock(const ColossalTheme& theme, float hc)
{
    const std::int32_t band = ((FloorOf(hc / 4.0f) % 3) + 3) % 3;  // the remainder below zero too
    return band == 0 ? theme.trim : theme.work;
}

// Where the column stands against the tower's radius w at one height: the only answers the
// rules ask of it.
struct SpireEdge {
    bool inside = false;     // within w
    bool nearEdge = false;   // beyond w - 1.84
    bool withinOne = false;  // within w + 1
    bool operator==(const SpireEdge&) const = default;
};

inline SpireEdge EdgeOf(float f, float w) { return {f < w, f > w - 1.84f, f < w + 1.0f}; }

// Where the ledge turns at structure height hc over the column: 0..33 blocks above its path.
inline float LedgePhase(const NidoColumn& col, float hc)
{
    const float turn = (135.0f - hc) / 33.0f - col.t;
    return 33.0f * (turn - std::floor(turn));
}

// Fills the column's measures and its rules' windows from its local point (lx, lz already set)
// and its surface.
void MeasureColumn(const NidoCarve& k, NidoColumn& col, std::int32_t surface);

// The column's spans cut to its rules' windows: the heights no rule reaches are left alone.
SpanList RuledSpans(const NidoColumn& col);

// Runs of the ruled heights that only the tower and the ledge reach, where the ledge is quiet:
// where the tower surely fills the column their blocks are its bands whatever stood there, and
// where it surely leaves it they stay as they are.
struct TowerRuns {
    SpanList filled;
    SpanList untouched;
};
TowerRuns FindTowerRuns(NidoColumn& col, const SpanList& ruled);

// The spans less each run while the list has room for the piece a cut may add: a run left in is
// carved by the rules too, which give it the same blocks.
SpanList SpansLessRuns(SpanList spans, const SpanList& runs);

}  // namespace nido
