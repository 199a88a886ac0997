// The columnata carver: per block column a few height spans (stump, hollow column, hall, cold
// chamber), per block the rules from the stumps on the surface down to the cold chamber, in order.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/column_runs.h"
#include "colossal/shapes/columnata.h"
#include "colossal/shapes/columnata_wall.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"
#include "core/vector_math.h"
#include "world/world_coords.h"

namespace {

constexpr std::int32_t kLowestCarveY = -445;
constexpr std::int32_t kHighestCarveY = kMaxBlockY;
constexpr float kPlatformTop = -153.333344f;

struct RiverPillar {
    float cu = 0.0f;
    float dv = 0.0f;
    float top = 0.0f;
};

// Eight hexagonal pillars round the river bend; the two that would stand in the river move out.
std::array<RiverPillar, 8> MakeRiverPillars()
{
    std::array<RiverPillar, 8> pillars{};
    for (std::int32_t k = 0; k < 8; ++k) {
        const float phi = static_cast<float>(k) * 2.0f * kPi / 8.0f + 0.2f;
        RiverPillar& p = pillars[static_cast<std::size_t>(k)];
        p.cu = 165.0f + 52.0f * std::cos(phi);
        p.dv = 52.0f * std::sin(phi);
        if (std::abs(p.cu - 165.0f) < 18.0f)
            p.cu += p.cu >= 165.0f ? 22.0f : -22.0f;
        p.top = static_cast<float>((5 * k) % 8) * 34.0f / 7.0f - 197.0f;
    }
    return pillars;
}

// The block's 3-D noise, sampled only when a rule's outcome depends on it.
struct BlockNoise {
    ColumnNoise& column;
    float fy = 0.0f;
    bool known = false;
    float value = 0.0f;

    float Get()
    {
        if (!known) {
            value = column.At(fy);
            known = true;
        }
        return value;
    }
};

// The highest structure height whose block centre h + 0.5 lies at or below `limit`: the
// per-block comparison turned into a run end, exactly.
std::int32_t HighestAtOrBelow(float limit)
{
    std::int32_t h = static_cast<std::int32_t>(std::floor(limit));
    while (static_cast<float>(h) + 0.5f > limit)
        --h;
    while (static_cast<float>(h + 1) + 0.5f <= limit)
        ++h;
    return h;
}

// What one block column shares up its spans.
struct ColumnataColumn {
    std::int32_t x = 0, z = 0;    // local to the chunk column
    std::int32_t wx = 0, wz = 0;  // world
    float u = 0.0f, v = 0.0f;
    std::int32_t iu = 0, iv = 0;
    ColumnataGridCell cell;
    bool near = false, thick = false, stump = false, crowned = false;
    float stumpTop = 0.0f, T = 0.0f, columnTop = 0.0f, d = 0.0f, turn = 0.0f;
    float sink = 0.0f;  // how far the hall's ceiling sinks toward the ends of u
    HallWall wall;
    bool onPlatform = false, riverZone = false;
    std::uint8_t pillars = 0;       // bit k: river pillar k stands on this block column
    std::int32_t chamberPillar = 0;  // a cold-chamber pillar's p + 7 here, 0 none
};

struct ColumnataCarve {
    const WorldGenerator* generator = nullptr;
    const ColossalTheme* theme = nullptr;
    std::int32_t keyRoom = -1;
    float G = 0.0f;
    std::array<RiverPillar, 8> pillars{};
};

void StumpRule(const ColumnataCarve& k, const ColumnataColumn& c, float fy, BlockId& B)
{
    if (!c.stump || !(c.T - 6.0f < fy && fy <= c.stumpTop))
        return;
    B = fy > c.stumpTop - 1.0f ? k.theme->trim : c.thick ? k.theme->marbleDark : k.theme->work;
}

// Whether a block column `a` from the river's middle lies within its half-width 14 + 4 (n - 0.5).
// The half-width grows with the noise, so the bounds of the noise's cell settle most blocks.
bool WithinRiver(float a, float fy, BlockNoise& n)
{
    if (!n.known) {
        const ColumnNoise::Bounds bounds = n.column.Around(fy);
        if (a < 14.0f + 4.0f * (bounds.low - 0.5f))
            return true;
        if (!(a < 14.0f + 4.0f * (bounds.high - 0.5f)))
            return false;
    }
    return a < 14.0f + 4.0f * (n.Get() - 0.5f);
}

void RiverRule(const ColumnataCarve& k, const ColumnataColumn& c, float fy, BlockNoise& n, BlockId& B)
{
    const float a = std::abs(c.u - 165.0f);
    // The river's half-width stays within 12..16, so the noise matters only nearer than that.
    if (a < 16.01f && fy <= -222.0f && WithinRiver(a, fy, n))
        B = k.theme->ember;
    else if (a >= 16.0f && -234.0f < fy && fy <= -205.0f)
        B = fy > -206.0f ? k.theme->trim : c.thick ? k.theme->marbleDark : k.theme->work;
    else if (a >= 14.0f && a < 16.0f && -222.0f < fy && fy <= -205.0f)
        B = k.theme->glyph;
    for (unsigned bits = c.pillars; bits != 0; bits &= bits - 1) {
        const RiverPillar& p = k.pillars[static_cast<std::size_t>(std::countr_zero(bits))];
        if (-207.0f < fy && fy <= p.top)
            B = fy > p.top - 1.0f ? k.theme->sun : k.theme->work;
    }
}

// What a block column holds at each structure height of a window where a block lies in the
// hall: air, then the floor, the column, the platform and the river, each over the last.
struct HallStack {
    std::int32_t low = 0;  // the structure heights painted
    std::int32_t high = -1;
    std::int32_t solidTop = -233;  // above it every painted height is air
    std::array<BlockId, kHallHighestHeight - kHallLowestHeight + 1> blocks{};

    BlockId& At(std::int32_t h) { return blocks[static_cast<std::size_t>(h - kHallLowestHeight)]; }
    BlockId At(std::int32_t h) const { return blocks[static_cast<std::size_t>(h - kHallLowestHeight)]; }
    // Heights from..to within the window become `id`.
    void Fill(std::int32_t from, std::int32_t to, BlockId id)
    {
        from = std::max(from, low);
        to = std::min(to, high);
        if (from <= to)
            std::fill(&At(from), &At(to) + 1, id);
    }
};

// Paints the hall's blocks over structure heights low..high (held to the hall's reach). The
// glyph and river noises are asked only where the column or the river stands.
void PaintHall(const ColumnataCarve& k, const ColumnataColumn& c, std::int32_t low, std::int32_t high,
               ColumnNoise& noise, ColumnNoise& glyphs, HallStack& hall)
{
    hall.low = std::max(low, kHallLowestHeight);
    hall.high = std::min(high, kHallHighestHeight);
    if (hall.low > hall.high)
        return;
    hall.Fill(hall.low, hall.high, blocks::kAir);
    // The floor, up to centre -232, with coral specks in its top layer.
    hall.Fill(hall.low, -234, k.theme->ember);
    if (hall.low <= -233 && -233 <= hall.high)
        hall.At(-233) = ColossalNoise3D(c.u, -232.5f, c.v, 6.0f, 44) > 0.7f ? k.theme->coralDark : k.theme->ember;
    if (c.near && c.cell.cu <= 110.0f) {
        const std::int32_t top = HighestAtOrBelow(c.columnTop);
        const std::int32_t crown = HighestAtOrBelow(c.columnTop - 1.0f) + 1;
        hall.Fill(hall.low, std::min(top, crown - 1), c.thick ? k.theme->marbleDark : k.theme->work);
        const std::int32_t glyphTop = std::min({top, crown - 1, -225, hall.high});
        for (std::int32_t h = hall.low; h <= glyphTop; ++h)
            if (glyphs.Over(static_cast<float>(h) + 0.5f, 0.6f))
                hall.At(h) = k.theme->glyph;
        hall.Fill(crown, top, c.crowned && c.cell.hd >= 4.0f ? k.theme->sun : k.theme->trim);
        hall.solidTop = std::max(hall.solidTop, top);
    }
    if (c.onPlatform) {
        const std::int32_t top = HighestAtOrBelow(kPlatformTop);
        const std::int32_t rim = HighestAtOrBelow(kPlatformTop - 1.0f) + 1;
        hall.Fill(hall.low, std::min(top, rim - 1), k.theme->work);
        hall.Fill(rim, top, k.theme->trim);
        hall.solidTop = std::max(hall.solidTop, top);
    }
    if (c.riverZone) {
        // The river's bed and walls reach centre -205; a pillar standing here reaches its top.
        float reach = -205.0f;
        for (std::size_t i = 0; i < k.pillars.size(); ++i)
            if ((c.pillars >> i & 1u) != 0)
                reach = std::max(reach, k.pillars[i].top);
        const std::int32_t top = std::min(hall.high, HighestAtOrBelow(reach));
        hall.solidTop = std::max(hall.solidTop, top);
        for (std::int32_t h = hall.low; h <= top; ++h) {
            BlockNoise n{noise, static_cast<float>(h) + 0.5f};
            RiverRule(k, c, n.fy, n, hall.At(h));
        }
    }
}

// The block the hall's rules leave at world height y: the painted one in the hall, deep rock
// for carvable ground in its shell. Returns whether the block lies in the hall.
bool HallRule(const ColumnataCarve& k, const ColumnataColumn& c, std::int32_t y, HallPart part,
              const HallStack& hall, BlockId& B)
{
    if (part == HallPart::kHall) {
        B = hall.At(y - 64);
        return true;
    }
    if (part == HallPart::kShell && IsReplaceableForCarving(B))
        B = DeepRockBlock(*k.generator, c.wx, y, c.wz);
    return false;
}

// Writes world heights from..to of the hall, where no other rule acts: the painted blocks up to
// the highest solid one, air over it.
void WriteHallRun(const ColumnSectionPointers& sections, const ColumnataColumn& c, const HallStack& hall,
                  std::int32_t from, std::int32_t to)
{
    const std::int32_t paintedTop = std::min(to, hall.solidTop + 64);
    if (from <= paintedTop) {
        SpanList painted;
        AddSpan(painted, from, paintedTop);
        CarveSpans(sections, c.x, c.z, painted, from, paintedTop + 1,
                   [&hall](std::int32_t y, BlockId) { return hall.At(y - 64); });
    }
    const std::int32_t openFrom = std::max(from, paintedTop + 1);
    if (openFrom <= to)
        ClearColumnRun(sections, c.x, c.z, openFrom, to);
}

// Writes world heights from..to of the hall's shell, where no other rule acts: deep rock over
// the ground the carvers may replace.
void WriteShellRun(const ColumnataCarve& k, const ColumnSectionPointers& sections, const ColumnataColumn& c,
                   std::int32_t from, std::int32_t to)
{
    SpanList shell;
    AddSpan(shell, from, to);
    CarveSpans(sections, c.x, c.z, shell, from, to + 1, [&](std::int32_t y, BlockId was) {
        return IsReplaceableForCarving(was) ? DeepRockBlock(*k.generator, c.wx, y, c.wz) : was;
    });
}

void HollowColumnRule(const ColumnataCarve& k, const ColumnataColumn& c, float fy, BlockId& B)
{
    if (!(c.d < 12.0f && -54.0f < fy && fy <= k.G + 18.0f))
        return;
    B = fy > k.G + 17.0f ? k.theme->trim : k.theme->work;
    if (c.d < 9.0f && -52.0f < fy && fy <= k.G + 17.0f) {
        B = blocks::kAir;
        // A ramp 1.5 blocks thick, one turn per 18 blocks, round an open core of radius 5.
        if (c.d > 5.0f && Fraction((k.G + 14.0f - fy) / 18.0f - c.turn) * 18.0f < 1.5f)
            B = k.theme->path;
    }
    if (c.d >= 8.0f && c.u < -206.0f && std::abs(c.v) < 2.0f && k.G - 1.0f < fy && fy <= k.G + 6.0f)
        B = blocks::kAir;
}

void GalleryRule(const ColumnataCarve& k, const ColumnataColumn& c, float fy, BlockId& B)
{
    if (!(c.u > -209.0f && c.u < -179.0f && std::abs(c.v) < 18.0f && -56.0f < fy && fy <= -42.0f))
        return;
    B = fy > -52.0f ? blocks::kAir : fy > -53.0f ? k.theme->path : k.theme->work;
}

void ColdChamberRule(const ColumnataCarve& k, const ColumnataColumn& c, std::int32_t h, bool inHall, BlockId& B)
{
    if (!(c.u > 195.0f && std::abs(c.v) < 16.0f && h >= -207 && h <= -190))
        return;
    const bool alongCorridor = c.iu >= 198 && c.iu <= 214;
    const bool interior = alongCorridor && c.iv >= -1 && c.iv <= 1 && h >= -205 && h <= -202;
    const bool shell = alongCorridor && c.iv >= -2 && c.iv <= 2 && h >= -206 && h <= -201;
    const float du = std::abs(c.u - 226.0f);
    const float av = std::abs(c.v);
    if (du < 12.0f && av < 12.0f && h >= -205 && h <= -192) {
        B = blocks::kAir;
        const std::int32_t p = c.chamberPillar - 7;
        if (c.chamberPillar != 0 && h < std::abs(p) - 201)
            B = k.theme->coral;
        if (h == -205 && c.iv == 8 && (c.iu == 224 || c.iu == 226 || c.iu == 228))
            B = blocks::kChest;
    } else {
        if (shell && !interior && !inHall)
            B = k.theme->coral;
        if (du < 14.0f && av < 14.0f && h >= -206 && h <= -190)
            B = k.theme->coral;
    }
    if (du < 12.0f && av < 12.0f && h == -206)
        B = k.theme->verdin;
    if (interior)
        B = c.iu == 205 && k.keyRoom >= 0 ? blocks::kLockedGate : c.iu == 209 ? blocks::kIronBars : blocks::kAir;
}

// Sets up one block column; false when the structure leaves it alone.
bool MakeColumn(const ColumnataCarve& k, const ColossalPlan& frame, float reach, std::int32_t x0, std::int32_t z0,
                std::int32_t lx, std::int32_t lz, const std::int32_t* columnHeights, ColumnataColumn& c)
{
    c.x = lx;
    c.z = lz;
    c.wx = x0 + lx;
    c.wz = z0 + lz;
    const LocalPoint local = frame.WorldToLocal(static_cast<float>(c.wx) + 0.5f, static_cast<float>(c.wz) + 0.5f);
    c.u = local.u;
    c.v = local.v;
    if (std::abs(c.u) > reach || std::abs(c.v) > 120.0f)
        return false;
    c.iu = static_cast<std::int32_t>(std::floor(c.u));
    c.iv = static_cast<std::int32_t>(std::floor(c.v));
    c.T = columnHeights != nullptr ? static_cast<float>(columnHeights[lz * 32 + lx] - 63) : -64.0f;
    c.cell = ColumnataCellAt(c.u, c.v);
    c.near = c.cell.hd < 6.2f;
    c.thick = c.cell.hd > 5.0f;
    const float acu = std::abs(c.cell.cu);
    const float avc = std::abs(c.cell.vc);
    const float stumpValue = ColumnataCellValue(c.cell.i, c.cell.j, kColumnataStumpSalt);
    c.stumpTop = c.T + 2.0f + 22.0f * stumpValue * std::clamp(1.0f - acu / 200.0f, 0.0f, 1.0f) *
                                  std::clamp(1.0f - avc / 95.0f, 0.0f, 1.0f);
    c.stump = columnHeights != nullptr && c.near && acu < 190.0f && avc < 90.0f;
    c.crowned = ColumnataCellValue(c.cell.i, c.cell.j, kColumnataCrownSalt) > 0.66f && avc < 40.0f;
    c.columnTop = ColumnataColumnTop(c.cell);
    c.d = std::sqrt((c.u + 206.0f) * (c.u + 206.0f) + c.v * c.v);
    c.turn = (std::atan2(c.v, c.u + 206.0f) + kPi) / (2.0f * kPi);
    c.sink = 30.0f * Pow4(std::abs(c.u) / 205.0f);
    c.wall = HallWallAt(c.u, c.v, c.sink);
    c.onPlatform = HexRadius(c.u, c.v) < 15.0f;
    c.riverZone = c.cell.cu > 110.0f || c.u > 110.0f;
    for (std::size_t i = 0; i < k.pillars.size(); ++i)
        if (HexRadius(c.u - k.pillars[i].cu, c.v - k.pillars[i].dv) < 5.0f)
            c.pillars |= static_cast<std::uint8_t>(1u << i);
    // The pillars do not overlap, so at most one holds a block column.
    for (const std::int32_t p : {-6, 0, 6})
        if (HexRadius(c.u - 226.0f - static_cast<float>(p), c.v) < 2.2f)
            c.chamberPillar = p + 7;
    return true;
}

// A block column worked out, and whether it lies inside the structure at all.
struct MadeColumn {
    ColumnataColumn column;
    bool inside = false;
    // The wall's and the glyphs' noise up the column, kept from one section's call to the next
    // so a cell hashed for one is not hashed again for the next.
    ColumnNoise wallNoise;
    ColumnNoise glyphNoise;
    SpanList others;  // the heights the rules other than the hall's may act on
};

bool InHallReach(const ColumnataColumn& c) { return std::abs(c.u) < 207.0f && std::abs(c.v) < 102.0f; }

// The heights the rules other than the hall's may act on, merged: the stump, the hollow column,
// the gallery and the cold chamber, a block wider each way. The gallery is carved only within the
// hall's reach: its two westmost rows of block columns stay rock.
SpanList OtherRuleSpans(const ColumnataCarve& k, const ColumnataColumn& c)
{
    SpanList spans;
    if (c.stump)
        AddHeightSpan(spans, c.T - 7.0f, c.stumpTop + 1.0f);
    if (c.d < 14.0f)
        AddHeightSpan(spans, -55.0f, k.G + 20.0f);
    if (c.u > -209.0f && c.u < -179.0f && std::abs(c.v) < 18.0f && InHallReach(c))
        AddHeightSpan(spans, -57.0f, -41.0f);
    if (c.u > 195.0f && std::abs(c.v) < 16.0f)
        AddHeightSpan(spans, -208.0f, -188.0f);
    MergeSpans(spans);
    return spans;
}

// The world heights of window yMin..yMax - 1 that the hall reaches and no other rule acts on:
// there the hall's rules alone give the block.
SpanList HallOnlySpans(const SpanList& others, std::int32_t yMin, std::int32_t yMax)
{
    SpanList only;
    AddSpan(only, std::max(yMin, kHallLowestHeight + 64), std::min(yMax - 1, kHallHighestHeight + 64));
    CutSpans(only, others);
    return only;
}

// Whether a rule may act on a height of window yMin..yMax - 1.
bool RulesReachWindow(const ColumnataColumn& c, const SpanList& others, std::int32_t yMin, std::int32_t yMax)
{
    if (SpansReach(others, yMin, yMax))
        return true;
    return InHallReach(c) && kHallLowestHeight + 64 < yMax && kHallHighestHeight + 64 >= yMin;
}

}  // namespace

void CarveColumnata(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                    const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                    const std::int32_t* columnHeights)
{
    if (plan.colossal == nullptr || plan.colossal->definition == nullptr ||
        std::get_if<ColumnataFields>(&plan.colossal->shapeFields) == nullptr)
        return;
    const std::int32_t x0 = cx * 32;
    const std::int32_t z0 = cz * 32;
    if (x0 + 31 < plan.minX || x0 > plan.maxX || z0 + 31 < plan.minZ || z0 > plan.maxZ)
        return;
    yMin = std::max(yMin, kLowestCarveY);
    yMax = std::min(yMax, kHighestCarveY);
    if (yMin >= yMax)
        return;
    const ColossalPlan& frame = *plan.colossal;
    const ColossalDefinition& definition = *frame.definition;
    // The plan's values and the block columns are worked out on the first call for a column
    // and read by the below-zero pass's further calls, one per section.
    bool freshPlan = false;
    ColumnataCarve& held = ThreadPlanRecord<ColumnataCarve>(generator, plan, freshPlan);
    if (freshPlan) {
        held.theme = &definition.blocks;
        held.keyRoom = plan.keyRoom;
        const ColumnCell hollow = frame.LocalToWorld(-206, 0);
        held.G = static_cast<float>(generator.SampleColumn(hollow.x, hollow.z).height - 63);
        held.pillars = MakeRiverPillars();
    }
    held.generator = &generator;  // the one that made them may be gone
    const ColumnataCarve& k = held;
    const float reach = static_cast<float>(definition.footprintRadius - 2);
    bool fresh = false;
    ColumnRecords<MadeColumn>& made =
        ThreadColumnRecords<MadeColumn>(generator, plan, cx, cz, columnHeights != nullptr, fresh);

    for (std::int32_t lz = 0; lz < 32; ++lz) {
        for (std::int32_t lx = 0; lx < 32; ++lx) {
            MadeColumn& record = made.records[static_cast<std::size_t>(lz * 32 + lx)];
            if (fresh) {
                record = {};
                record.inside = MakeColumn(k, frame, reach, x0, z0, lx, lz, columnHeights, record.column);
                if (record.inside) {
                    const ColumnataColumn& c = record.column;
                    record.wallNoise = ColumnNoise(c.u, c.v, static_cast<float>(kWallNoiseCell), 13);
                    record.glyphNoise = ColumnNoise(c.u, c.v, 4.0f, 45);
                    record.others = OtherRuleSpans(k, c);
                }
            }
            if (!record.inside)
                continue;
            // A copy: the block writes below cannot touch it, so it stays in registers.
            const ColumnataColumn c = record.column;
            const SpanList& others = record.others;
            if (!RulesReachWindow(c, others, yMin, yMax))
                continue;
            ColumnNoise& noise = record.wallNoise;
            ColumnNoise& glyphs = record.glyphNoise;
            HallStack hall;
            if (InHallReach(c)) {
                PaintHall(k, c, yMin - 64, yMax - 65, noise, glyphs, hall);
                const SpanList hallOnly = HallOnlySpans(others, yMin, yMax);
                for (std::int32_t s = 0; s < hallOnly.count; ++s) {
                    const Span only = hallOnly.spans[static_cast<std::size_t>(s)];
                    ForEachHallRun(c.wall, only.start - 64, only.end - 64, noise, [&](const HallRun& run) {
                        if (run.part == HallPart::kHall)
                            WriteHallRun(sections, c, hall, run.from + 64, run.to + 64);
                        else if (run.part == HallPart::kShell)
                            WriteShellRun(k, sections, c, run.from + 64, run.to + 64);
                    });
                }
            }
            CarveSpans(sections, lx, lz, others, yMin, yMax, [&](std::int32_t y, BlockId S) {
                const std::int32_t h = y - 64;
                const float fy = static_cast<float>(h) + 0.5f;
                BlockId B = S;
                StumpRule(k, c, fy, B);
                const bool inHall = HallRule(k, c, y, HallPartOf(c.wall, fy, noise), hall, B);
                HollowColumnRule(k, c, fy, B);
                GalleryRule(k, c, fy, B);
                ColdChamberRule(k, c, h, inHall, B);
                return B;
            });
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
