// The columnata carver: per block column a few height spans (stump, hollow column, hall, cold
// chamber), per block the rules from the stumps on the surface down to the cold chamber, in order.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/columnata.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::int32_t kLowestCarveY = -445;
constexpr std::int32_t kHighestCarveY = 319;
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

// The highest structure height whose block centre h + 0.5 lies at or below `limit`, and the
// highest whose centre lies below it: the per-block comparisons turned into run ends, exactly.
std::int32_t HighestAtOrBelow(float limit)
{
    std::int32_t h = static_cast<std::int32_t>(std::floor(limit));
    while (static_cast<float>(h) + 0.5f > limit)
        --h;
    while (static_cast<float>(h + 1) + 0.5f <= limit)
        ++h;
    return h;
}

std::int32_t HighestBelow(float limit)
{
    std::int32_t h = static_cast<std::int32_t>(std::floor(limit));
    while (static_cast<float>(h) + 0.5f >= limit)
        --h;
    while (static_cast<float>(h + 1) + 0.5f < limit)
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

// The structure heights the hall and its shell may reach, whatever the block column.
constexpr std::int32_t kHallLowestHeight = -251;
constexpr std::int32_t kHallHighestHeight = -39;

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

// Returns whether the block lies in the hall; there it takes the hall's painted block.
bool HallRule(const ColumnataCarve& k, const ColumnataColumn& c, std::int32_t y, float fy, BlockNoise& n,
              const HallStack& hall, BlockId& B)
{
    const float au = std::abs(c.u);
    const float av = std::abs(c.v);
    const float sink = c.sink;
    // Above -38 - sink neither the hall nor its shell reach, whatever the noise says.
    if (!(au < 207.0f && av < 102.0f && -251.0f < fy && fy < -38.0f - sink))
        return false;
    // The noise is 0..1: well inside the hall's least extent the block is in the hall whatever it says.
    // The same holds outside its greatest extent, and for the shell well below its ceiling.
    const bool surelyIn = au < 198.99f && av < 91.99f && -250.0f < fy && fy < -52.01f - sink;
    const bool surelyOut = au >= 205.0f || av >= 100.0f || fy <= -250.0f || fy >= -40.0f - sink;
    const bool inHall = surelyIn || (!surelyOut && au < 205.0f - 6.0f * n.Get() && av < 100.0f - 8.0f * n.Get() &&
                                     fy < -40.0f - 12.0f * n.Get() - sink);
    if (!inHall) {
        const bool underShellTop = fy < -50.01f - sink || fy < -40.0f - 12.0f * n.Get() - sink + 2.0f;
        if (underShellTop && IsReplaceableForCarving(B))
            B = DeepRockBlock(*k.generator, c.wx, y, c.wz);
        return false;
    }
    B = hall.At(y - 64);
    return true;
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
};

bool InHallReach(const ColumnataColumn& c) { return std::abs(c.u) < 207.0f && std::abs(c.v) < 102.0f; }

// The heights the rules other than the hall's may act on: the stump, the hollow column, the
// gallery and the cold chamber, a block wider each way. The gallery is carved only within the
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
    return spans;
}

// The world heights where the block surely lies in the hall and no other rule acts: there the
// block is the hall's painted one, whatever stood there.
SpanList SurelyHallSpans(const ColumnataColumn& c, const SpanList& others)
{
    SpanList open;
    if (!(std::abs(c.u) < 198.99f && std::abs(c.v) < 91.99f))
        return open;
    AddSpan(open, -250 + 64, HighestBelow(-52.01f - c.sink) + 64);
    for (std::int32_t s = 0; s < others.count; ++s)
        open = SpansWithout(open, others.spans[static_cast<std::size_t>(s)].start, others.spans[static_cast<std::size_t>(s)].end);
    return open;
}

// Every height a rule may act on.
SpanList ColumnSpans(const ColumnataColumn& c, const SpanList& others)
{
    SpanList spans = others;
    if (InHallReach(c))
        AddHeightSpan(spans, -251.0f, -38.0f);
    MergeSpans(spans);
    return spans;
}

}  // namespace

void CarveColumnata(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                    const ColumnSections& sections, std::int32_t yMin, std::int32_t yMax,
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
            }
            if (!record.inside)
                continue;
            // A copy: the block writes below cannot touch it, so it stays in registers.
            const ColumnataColumn c = record.column;
            const SpanList others = OtherRuleSpans(k, c);
            SpanList spans = ColumnSpans(c, others);
            if (!SpansReach(spans, yMin, yMax))
                continue;
            ColumnNoise noise(c.u, c.v, 9.0f, 13);
            ColumnNoise glyphs(c.u, c.v, 4.0f, 45);
            HallStack hall;
            if (InHallReach(c))
                PaintHall(k, c, yMin - 64, yMax - 65, noise, glyphs, hall);
            const SpanList surelyHall = SurelyHallSpans(c, others);
            // Over the highest of the floor, the column, the platform and the river the hall is open.
            const std::int32_t openFrom = hall.solidTop + 65;
            CarveSpans(sections, lx, lz, surelyHall, yMin, std::min(yMax, openFrom),
                       [&hall](std::int32_t y, BlockId) { return hall.At(y - 64); });
            for (std::int32_t s = 0; s < surelyHall.count; ++s) {
                const Span open = surelyHall.spans[static_cast<std::size_t>(s)];
                const std::int32_t bottom = std::max({open.start, openFrom, yMin});
                const std::int32_t top = std::min(open.end, yMax - 1);
                if (bottom <= top)
                    ClearColumnRun(sections, lx, lz, bottom, top);
            }
            for (std::int32_t s = 0; s < surelyHall.count; ++s)
                spans = SpansWithout(spans, surelyHall.spans[static_cast<std::size_t>(s)].start,
                                     surelyHall.spans[static_cast<std::size_t>(s)].end);
            CarveSpans(sections, lx, lz, spans, yMin, yMax, [&](std::int32_t y, BlockId S) {
                const std::int32_t h = y - 64;
                const float fy = static_cast<float>(h) + 0.5f;
                BlockNoise n{noise, fy};
                BlockId B = S;
                StumpRule(k, c, fy, B);
                const bool inHall = HallRule(k, c, y, fy, n, hall, B);
                HollowColumnRule(k, c, fy, B);
                GalleryRule(k, c, fy, B);
                ColdChamberRule(k, c, h, inHall, B);
                return B;
            });
        }
    }
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
