/*
 * Plans a whirlpool dungeon, carves its blocks from formulas, and answers which place a point lies
 * in and how the water pulls there. PlanMaelstrom fixes rooms, doors, menhirs and bounds;
 * CarveMaelstrom measures block columns into MaelstromColumn records, then sends their heights
 * through a chain of block functions, each receiving the block chosen so far. Planner, carver and
 * queries share Wrecks(), so they agree on where the ships lie. Positions use the plan's local u,
 * v axes round the centre, and structure height h is world y minus 64. The plan must hold
 * MaelstromFields, or carving, room names and section slots do nothing.
 */
#include "colossal/shapes/maelstrom.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/measured_columns.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
constexpr float kFootprint = 236.0f;
// A world height: 65 is structure height 1, the plank height FindPier gives the landing.
constexpr std::int32_t kEntranceY = 65;
// Also a world height: -164 is structure height -228, the lowest open height of the hold's
// corridor.
constexpr std::int32_t kDoorY = -164;
// Gate and bars must stay inside the corridor run, u 13 to 51. The planner puts doors at these
// values and HoldBlock hands the same ones to GateCorridorBlock.
constexpr std::int32_t kGateU = 24;
constexpr std::int32_t kBarsU = 28;
constexpr float kStackRing = 190.0f;

// A wreck on the ramp: where along the two turns it lies, its deck height and its centre.
struct Wreck {
    float angle = 0.0f;
    float deck = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    float ca = 0.0f;  // cos and sin of the angle: the ship lies across the radius
    float sa = 0.0f;
};

// Places wreck j (0 to 2) by its turns along the ramp, with the height formula FindRamp uses, so
// the deck meets the planks. For j = 1, t = 1 gives deck -100 and radius 100 * 0.45 + 60 = 105,
// two blocks inside the funnel wall. The added pi starts the count on the negative u axis, where
// the pier comes in.
Wreck WreckOf(std::int32_t j)
{
    constexpr std::array<float, 3> kTurns = {0.22f, 1.0f, 1.6f};
    const float t = kTurns[static_cast<std::size_t>(j)];
    Wreck w;
    w.angle = kTwoPi * t + kPi;
    w.deck = std::max(-4.0f - 96.0f * t, -200.0f);
    const float radius = (w.deck + 200.0f) * 0.45f + 60.0f;
    w.ca = std::cos(w.angle);
    w.sa = std::sin(w.angle);
    w.u = radius * w.ca;
    w.v = radius * w.sa;
    return w;
}

// Built once on first use and constant afterwards; the language makes that first initialisation
// thread-safe.
const std::array<Wreck, 3>& Wrecks()
{
    static const std::array<Wreck, 3> kWrecks = {WreckOf(0), WreckOf(1), WreckOf(2)};
    return kWrecks;
}

float Smoothstep(float x) { return x * x * (3.0f - 2.0f * x); }

// Folds high bits into low ones round a multiplication, so that the remainder by 3 in FindRamp
// does not simply follow the plank number.
std::uint32_t Finish(std::uint32_t h)
{
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

void AddMaelstromDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t holdRoom)
{
    AddColossalDoor(frame, plan, u, 0, kDoorY, holdRoom);
}

// Sections over the funnel reach its radius at their top plus 12; the hold's at least 72.
void FillSectionReach(ColossalPlan& frame)
{
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t bottom = -512 + 32 * i;
        const std::int32_t top = bottom + 32;
        float reach = 0.0f;
        if (top > -202 && bottom < 2)
            reach = (static_cast<float>(std::clamp(top, -200, 0)) + 200.0f) * 0.45f + 74.0f;
        if (top > -234 && bottom < -198)
            reach = std::max(reach, 72.0f);
        // Rounded up so the stored whole number is never less than the reach. Slot 9 covers -224
        // to -192: the funnel gives 8 * 0.45 + 74 = 77.6, which beats the hold's 72, and 78 is
        // stored.
        frame.sectionReach[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::ceil(reach));
    }
}

// The room over the four corners of wreck j's hull box.
std::int32_t AddWreckRoom(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t j)
{
    const Wreck& w = Wrecks()[static_cast<std::size_t>(j)];
    const float ca = std::cos(w.angle);
    const float sa = std::sin(w.angle);
    float uLow = 1e9f, uHigh = -1e9f, vLow = 1e9f, vHigh = -1e9f;
    for (const float q : {-20.0f, 20.0f})
        for (const float s : {-8.0f, 8.0f}) {
            // q runs along the ship, tangent to the funnel, and s across it, along the radius.
            // FindWrecks applies the inverse of this turn, so the two must change together.
            const float u = w.u - q * sa + s * ca;
            const float v = w.v + q * ca + s * sa;
            uLow = std::min(uLow, u);
            uHigh = std::max(uHigh, u);
            vLow = std::min(vLow, v);
            vHigh = std::max(vHigh, v);
        }
    const auto cell = [](float f) { return static_cast<std::int32_t>(std::floor(f)); };
    // WreckBlock lays the deck planks at floor(deck - 0.5), and the room begins one above. Deck
    // -100 has planks at -101 and a room from -100.
    const std::int32_t low = cell(w.deck - 0.5f) + 1;
    return AddColossalRoom(frame, plan, j == 1 ? kRoomEntrance : kRoomOrdinary, cell(uLow), cell(vLow),
                           cell(uHigh) + 1, cell(vHigh) + 1, low, low + 14);
}

// What a block column knows before its heights are visited.
struct MaelstromColumn {
    float u = 0.0f;
    float v = 0.0f;
    float r = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t wx = 0;
    std::int32_t wz = 0;
    // In structure height, and fractional: a block counts as ground when its centre is at or below
    // S.
    float S = 0.0f;  // the sea floor
    // Ramp turns the column carries: their plank heights, inner edges and plank shade.
    std::array<std::int32_t, 3> plank{};
    std::array<bool, 3> innerEdge{};
    std::array<bool, 3> darkPlank{};
    std::int32_t turns = 0;
    std::array<std::uint8_t, 3> turnIndex{};
    // Wrecks near the column, with the column's place along (a) and across (b) each.
    std::array<std::uint8_t, 3> wrecks{};
    std::array<float, 3> along{};
    std::array<float, 3> across{};
    std::int32_t wreckCount = 0;
    bool pier = false;
    std::int32_t P = 0;
    bool holdZone = false;
    bool stack = false;
    float stackDistance = 0.0f;
    float stackTop = 0.0f;
    bool inside = false;  // within the footprint: carved at all
    SpanList spans;
};

// Borrowed pointers for the length of one CarveMaelstrom call; nothing here is owned.
struct MaelstromCarve {
    const WorldGenerator* generator = nullptr;
    const ColossalTheme* theme = nullptr;
    bool keyRoom = false;
};

// Finds the ramp turn crossing this column. phi is the part of a turn gone since the negative u
// axis, and each turn drops 96. At phi = 0 the first turn has hr = -4 and plank height floor(-4.5)
// = -5, the height of the pier's last planks.
void FindRamp(MaelstromColumn& c, float theta)
{
    constexpr std::array<std::uint32_t, 3> kTurnSalts = {0x05379C59u, 0xDD21A418u, 0xB51BECDBu};
    const float phi = Fraction((theta - kPi) / kTwoPi);
    // The plank pattern follows the angle only: 900 planks a turn.
    const auto step = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(900.0f * phi)));
    for (std::int32_t i = 0; i < 3; ++i) {
        const float q = static_cast<float>(i) + phi;
        // The ramp reaches the floor at -200 when q is 196 / 96, about 2.04, so the third turn is
        // just a short run-out there.
        if (q > 2.05f)
            continue;
        const float hr = std::max(-4.0f - 96.0f * q, -200.0f);
        const float rf = MaelstromFunnelRadius(hr);
        // The planked band is 8.5 wide, mostly inside the open funnel. Successive turns lie about
        // 43 apart in radius, so a column matches at most one.
        if (!(c.r > rf - 7.0f && c.r < rf + 1.5f))
            continue;
        const auto n = static_cast<std::size_t>(c.turns++);
        c.turnIndex[n] = static_cast<std::uint8_t>(i);
        c.plank[n] = static_cast<std::int32_t>(std::floor(hr - 0.5f));
        c.innerEdge[n] = c.r < rf - 5.8f;
        c.darkPlank[n] = Finish(step * 0x8DA6B343u ^ kTurnSalts[static_cast<std::size_t>(i)]) % 3u == 0u;
    }
}

void FindWrecks(MaelstromColumn& c)
{
    for (std::int32_t j = 0; j < 3; ++j) {
        const Wreck& w = Wrecks()[static_cast<std::size_t>(j)];
        const float ca = w.ca;
        const float sa = w.sa;
        // a is the offset along the hull and b the offset across it. The limits of 27 and 10 leave
        // room round the hull, which ends at 20 and 7.
        const float a = (c.v - w.v) * ca - (c.u - w.u) * sa;
        const float b = (c.u - w.u) * ca + (c.v - w.v) * sa;
        if (std::fabs(a) < 27.0f && std::fabs(b) < 10.0f) {
            const auto n = static_cast<std::size_t>(c.wreckCount++);
            c.wrecks[n] = static_cast<std::uint8_t>(j);
            c.along[n] = a;
            c.across[n] = b;
        }
    }
}

// Sets the pier's plank height P. The landing, iu -223 to -200, is 15 cells wide and the walkway
// 5, both at height 1. From iu -159 to -155 the walkway drops one height per cell, 0 down to -4,
// then runs level at -5 to meet the ramp.
void FindPier(MaelstromColumn& c)
{
    if (c.iu < -223 || c.iu > -150)
        return;
    const std::int32_t av = std::abs(c.iv);
    if (c.iu <= -200 && av <= 7) {
        c.pier = true;
        c.P = 1;
    } else if (av <= 2) {
        c.pier = true;
        c.P = c.iu <= -160 ? 1 : c.iu <= -155 ? -159 - c.iu : -5;
    }
}

void FindStack(MaelstromColumn& c)
{
    // No stack centre can be nearer than the column's distance from the ring, so a column 12 or
    // more off it cannot pass the limit of 10 below.
    if (std::fabs(c.r - kStackRing) >= 12.0f)
        return;
    float best = 10.0f;
    for (std::int32_t k = 0; k < 9; ++k) {
        // Nine places 40 degrees apart, turned by 0.15. The test below drops k = 4, whose cosine
        // is about -0.98, and keeps k = 5 at about -0.88, leaving eight stacks.
        const float alpha = kTwoPi * static_cast<float>(k) / 9.0f + 0.15f;
        // The stack facing the pier is left out so the way in stays clear.
        if (std::fabs(std::cos(alpha) + 1.0f) < 0.08f)
            continue;
        const float du = c.u - kStackRing * std::cos(alpha);
        const float dv = c.v - kStackRing * std::sin(alpha);
        const float d = std::sqrt(du * du + dv * dv);
        if (d < best) {
            best = d;
            c.stack = true;
            c.stackDistance = d;
            // Varies the tops without random numbers: k = 0, 1, 2, 3 give 14, 19, 24 and 16.5.
            c.stackTop = 14.0f + 2.5f * static_cast<float>((7 * k) % 5);
        }
    }
}

// The sea, the funnel of air and the open air above the water.
BlockId SeaBlock(const MaelstromCarve& k, const MaelstromColumn& c, std::int32_t y, float fy, BlockId b)
{
    // Ground is two heights of sand over ten of rock. The rock replaces only what may be carved,
    // and anything deeper keeps its block.
    if (fy <= c.S) {
        if (fy > c.S - 2.0f)
            return k.theme->sand;
        if (fy > c.S - 12.0f && IsReplaceableForCarving(b))
            return DeepRockBlock(*k.generator, c.wx, y, c.wz);
        return b;
    }
    if (fy < 0.0f)
        return c.r >= MaelstromFunnelRadius(fy) ? blocks::kWater : blocks::kAir;
    // Clears whatever stood in the first 27 heights above the sea, so the stacks and pier are
    // built into empty air.
    return fy < 27.0f ? blocks::kAir : b;
}

// The eye's six spires (centre u, v and top) and five ribs (u at the floor, lean, v).
struct EyeTables {
    std::array<std::array<float, 3>, 6> spires{};
    std::array<std::array<float, 3>, 5> ribs{};
};

const EyeTables& Eye()
{
    static const EyeTables kEye = [] {
        EyeTables e;
        // Spires stand 60 degrees apart, 40 from the axis. The remainder by 4 varies their tops: s
        // = 0 ends at -182 and s = 1 at -166, below the -164 where EyeBlock stops looking.
        for (std::size_t s = 0; s < e.spires.size(); ++s) {
            const float angle = static_cast<float>(s) * kPi / 3.0f + 0.5f;
            e.spires[s] = {40.0f * std::cos(angle), 40.0f * std::sin(angle),
                           18.0f + 16.0f * static_cast<float>((3 * s) % 4) / 3.0f - 200.0f};
        }
        for (std::size_t i = 0; i < e.ribs.size(); ++i) {
            const float bi = 1.3f * static_cast<float>(i) + 0.2f;
            e.ribs[i] = {22.0f * std::cos(bi), 0.3f * std::sin(static_cast<float>(i)), 26.0f * std::sin(bi)};
        }
        return e;
    }();
    return kEye;
}

// The eye's floor, its coral bed, six spires and five leaning ribs.
BlockId EyeBlock(const MaelstromCarve& k, const MaelstromColumn& c, std::int32_t h, float fy, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    // Opens the two heights above the floor out to radius 68, a few blocks past the funnel wall,
    // which is only about 62 there.
    if (c.r < 68.0f && fy > -200.0f && fy < -198.0f)
        b = blocks::kAir;
    if (c.r < 62.0f && h == -201 && ColossalNoise3D(c.u, fy, c.v, 4.0f, 51) > 0.72f)
        b = t.coral;
    if (!(c.r < 52.0f && fy > -201.0f && fy < -164.0f))
        return b;
    const EyeTables& eye = Eye();
    for (std::size_t s = 0; s < eye.spires.size(); ++s) {
        const float du = c.u - eye.spires[s][0];
        const float dv = c.v - eye.spires[s][1];
        // Spires narrow by a tenth of a block per height, from 6 at the floor to 2.6 at -166. The
        // squared test below, with 1 to spare, rejects most distant columns before the square root
        // decides.
        const float reach = 6.0f - 0.1f * (fy + 200.0f);
        if (fy < eye.spires[s][2] && du * du + dv * dv < reach * reach + 1.0f && std::sqrt(du * du + dv * dv) < reach)
            b = ColossalNoise3D(c.u, fy, c.v, 3.0f, 41u + static_cast<std::uint32_t>(s)) > 0.6f ? t.coral : t.work;
    }
    if (fy > -200.0f && fy <= -186.0f)
        for (const auto& rib : eye.ribs) {
            const float du = c.u - (rib[0] + rib[1] * (fy + 200.0f));
            const float dv = c.v - rib[2];
            if (std::sqrt(du * du + dv * dv) < 0.75f)
                b = t.woodDark;
        }
    return b;
}

BlockId StackBlock(const MaelstromCarve& k, const MaelstromColumn& c, float fy, BlockId b)
{
    if (!c.stack || !(fy > c.S - 1.0f && fy < c.stackTop))
        return b;
    // Radius 9 at the foot, narrowing over the upper part but never under 0.35 of that. A stack
    // with top 24 is full width up to height 4 and about 3.15 wide in radius at its tip.
    if (c.stackDistance < 9.0f * std::clamp((c.stackTop + 4.0f - fy) / 24.0f, 0.35f, 1.0f))
        return fy > c.stackTop - 2.0f ? k.theme->coral : k.theme->work;
    return b;
}

BlockId RampBlock(const MaelstromCarve& k, const MaelstromColumn& c, std::int32_t h, BlockId b)
{
    for (std::int32_t n = 0; n < c.turns; ++n) {
        const std::int32_t T = c.plank[static_cast<std::size_t>(n)];
        if (h == T)
            b = c.darkPlank[static_cast<std::size_t>(n)] ? k.theme->woodDark : k.theme->wood;
        else if (h == T + 1 && c.innerEdge[static_cast<std::size_t>(n)])
            b = blocks::kFence;
        else if (h > T && h <= T + 3 && b == blocks::kWater)
            b = blocks::kAir;
    }
    return b;
}

BlockId WreckBlock(const MaelstromCarve& k, const MaelstromColumn& c, std::int32_t h, float fy, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    // Each hull is filled solid, then hollowed by a slightly smaller shape, then given its deck;
    // another order would fill the hollow or erase the deck. The keel follows 3q, so the hull is 7
    // deep amidships and 4 at the ends.
    for (std::int32_t n = 0; n < c.wreckCount; ++n) {
        const std::int32_t j = c.wrecks[static_cast<std::size_t>(n)];
        const float a = c.along[static_cast<std::size_t>(n)];
        const float bb = c.across[static_cast<std::size_t>(n)];
        const float hj = Wrecks()[static_cast<std::size_t>(j)].deck;
        const float q = (a / 20.0f) * (a / 20.0f);
        // Columns up to 27 along the ship are visited, where 1 - q is negative; the clamp keeps
        // the square root from giving NaN.
        const float w = 7.0f * std::sqrt(std::clamp(1.0f - q, 0.0f, 1.0f));
        const float fa = std::fabs(a);
        const float fb = std::fabs(bb);
        if (fa < 20.0f && fb < w && fy > hj - 7.0f + 3.0f * q && fy <= hj)
            b = t.woodDark;
        if (fa < 18.7f && fb < w - 1.3f && fy > hj - 6.0f + 3.0f * q && fy <= hj)
            b = blocks::kAir;
        if (fa < 19.0f && fb < w - 1.0f && h == static_cast<std::int32_t>(std::floor(hj - 0.5f)))
            b = t.wood;
        // The first two wrecks get a mast 18 high at a = 4 and a sail that noise tears holes in;
        // the third gets an iron column 10 high instead.
        if (j < 2) {
            if (std::sqrt((a - 4.0f) * (a - 4.0f) + (bb + 2.0f) * (bb + 2.0f)) < 0.75f && fy > hj && fy <= hj + 18.0f)
                b = t.woodDark;
            if (std::fabs(a - 4.0f) < 6.0f && std::fabs(bb + 2.0f) < 0.75f && fy > hj + 8.0f && fy <= hj + 16.0f &&
                ColossalNoise3D(c.u, fy, c.v, 9.0f, 13) > 0.35f)
                b = t.cloth;
        } else if (std::sqrt(bb * bb + (a + 6.0f) * (a + 6.0f)) < 1.8f && fy > hj && fy <= hj + 10.0f) {
            b = t.iron;
        }
    }
    return b;
}

BlockId PierBlock(const MaelstromCarve& k, const MaelstromColumn& c, std::int32_t h, float fy, BlockId b)
{
    if (!c.pier)
        return b;
    // Four cleared heights are enough to open the sunken part of the walkway to the sky: at P = -5
    // they are -4 to -1, the last height of water. The posts stand every ten cells, from iu -220
    // to -160, down to the sea floor.
    if (h == c.P)
        b = k.theme->wood;
    else if (h > c.P && h <= c.P + 4)
        b = blocks::kAir;
    else if (h < c.P && fy > c.S && c.iu < -159 && c.iu % 10 == 0 &&
             (c.iv == -7 || c.iv == -2 || c.iv == 2 || c.iv == 7))
        b = k.theme->woodDark;
    const std::int32_t av = std::abs(c.iv);
    // Must follow the clearing above, which sets this same height to air.
    if (h == c.P + 1 && ((c.iu < -199 && (av == 7 || c.iu == -223)) || (c.iu >= -199 && av == 2)))
        b = blocks::kFence;
    return b;
}

// The sealed hold under the eye, its barred corridor and the spiral shaft up to the eye.
BlockId HoldBlock(const MaelstromCarve& k, const MaelstromColumn& c, std::int32_t h, float fy, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    // Stretching height by 1.6 flattens the sphere: the hold is 16 in radius but 10 up and down
    // from its centre at -222. The wall takes e up to 18.5.
    const float lift = 1.6f * (fy + 222.0f);
    const float e = std::sqrt(lift * lift + c.r * c.r);
    const bool hold = e < 16.0f;
    const bool corridorRun = c.iu >= 13 && c.iu <= 51;
    const bool interior = corridorRun && std::abs(c.iv) <= 1 && h >= -228 && h <= -225;
    const bool shell = corridorRun && std::abs(c.iv) <= 2 && h >= -229 && h <= -224;
    const float su = c.u - 54.0f;
    const float d = std::sqrt(su * su + c.v * c.v);
    // Runs up to -201, the top block of the eye's floor, so the shaft opens into the eye.
    const bool shaft = d < 4.0f && h >= -228 && h <= -201;
    if (!hold && e < 18.5f && IsReplaceableForCarving(b))
        b = t.work;
    if (shell && !interior && !hold)
        b = t.work;
    // Leaves out the interior so that the corridor still passes through the shaft's wall.
    if (d >= 4.0f && d < 5.5f && h >= -229 && h <= -202 && !interior && !hold)
        b = t.work;
    if (hold) {
        b = blocks::kAir;
        if (h < -228)
            b = t.sand;
        else if (h == -228) {
            if (c.r < 6.0f)
                b = t.gold;
            else if (c.iv == 7 && (c.iu == -2 || c.iu == 0 || c.iu == 2))
                b = blocks::kChest;
        }
    }
    // Tested after the hold and before the shaft, so the corridor wins where it overlaps either,
    // and both ends stay open.
    if (interior)
        b = GateCorridorBlock(c.iu, kGateU, kBarsU, k.keyRoom);
    else if (shaft) {
        b = blocks::kAir;
        if (h <= -202) {
            if (d < 1.5f)
                b = t.work;
            else if (Fraction((-200.0f - fy) / 18.0f - (std::atan2(c.v, su) + kPi) / kTwoPi) * 18.0f < 1.0f)
                b = t.path;
        }
    }
    return b;
}

// Later steps overwrite earlier ones, so the order is part of the shape: sea and ground first,
// then ramp, then the wrecks lying on it, then the pier. The hold comes last because it is cut
// beneath the eye. fy is the height of the block's centre.
BlockId MaelstromBlock(const MaelstromCarve& k, const MaelstromColumn& c, std::int32_t y, BlockId b)
{
    const std::int32_t h = y - 64;
    const float fy = static_cast<float>(h) + 0.5f;
    b = SeaBlock(k, c, y, fy, b);
    b = EyeBlock(k, c, h, fy, b);
    b = StackBlock(k, c, fy, b);
    b = RampBlock(k, c, h, b);
    b = WreckBlock(k, c, h, fy, b);
    b = PierBlock(k, c, h, fy, b);
    if (c.holdZone)
        b = HoldBlock(k, c, h, fy, b);
    return b;
}

}  // namespace

// The water wall, the ramp and the current share this slope; changing it moves them together, but
// WreckOf and FillSectionReach repeat the 0.45 and must be changed by hand.
float MaelstromFunnelRadius(float h) { return (h + 200.0f) * 0.45f + 62.0f; }

std::shared_ptr<const DungeonPlan> PlanMaelstrom(WorldGenerator& generator, const ColossalDefinition& definition,
                                                 std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                                 std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    // Marks the plan as a maelstrom: ShapeFieldsOf finds these fields later, and its null result
    // is how the other functions turn other shapes away.
    frame.shapeFields.emplace<MaelstromFields>().entranceY = kEntranceY;
    FillSectionReach(frame);

    const ColumnCell entrance = frame.LocalToWorld(-214, 0);
    plan.entranceX = entrance.x;
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = kEntranceY;
    const auto reach = static_cast<std::int32_t>(kFootprint);
    plan.minX = siteX - reach;
    plan.maxX = siteX + reach;
    plan.minZ = siteZ - reach;
    plan.maxZ = siteZ + reach;
    plan.minY = -172;
    plan.maxY = 94;

    AddWreckRoom(frame, plan, 0);
    AddWreckRoom(frame, plan, 1);
    // The third wreck's room is the key room; CarveMaelstrom tests this index for being zero or
    // more.
    plan.keyRoom = AddWreckRoom(frame, plan, 2);
    AddColossalRoom(frame, plan, kRoomBoss, -62, -62, 63, 63, -200, -160);
    // Kept because both doors below need the hold's room index, so the room must be added before
    // them.
    const std::int32_t hold = AddColossalRoom(frame, plan, kRoomTreasure, -16, -16, 17, 17, -228, -214);

    AddMaelstromDoor(frame, plan, kGateU, hold);
    AddMaelstromDoor(frame, plan, kBarsU, hold);
    plan.bossDoors.push_back(0);

    AddColossalMenhir(frame, plan, -214, 0, plan.entranceY + 1);
    // 102 blocks out at the angle 3 pi on the middle wreck's ledge: the single-precision sine of
    // that angle is a hair below zero, so the cell is v = -1.
    AddColossalMenhir(frame, plan, -102, -1, -36);
    // World height -136 is structure height -200, the first open height over the eye's floor.
    AddColossalMenhir(frame, plan, -20, 30, -136);

    plan.isColossal = 1;
    const ColumnCell a = frame.LocalToWorld(-18, -18);
    const ColumnCell b = frame.LocalToWorld(60, 19);
    // Facing can turn the frame, so either corner may hold the smaller world x or z; hence the min
    // and max. Heights are world ones, -167 to -135 being structure heights -231 to -199.
    plan.vaultBox = {std::min(a.x, b.x), -167, std::min(a.z, b.z), std::max(a.x, b.x), -135, std::max(a.z, b.z)};
    return draft.plan;
}

namespace {

// The column's values that hold at every height, and its spans.
void MeasureColumn(const ColossalPlan& frame, std::int32_t wx, std::int32_t wz, const std::int32_t* surface,
                   MaelstromColumn& c)
{
    // The reset is required: FindRamp and FindWrecks append through counters, and a reused record
    // with old counts would write past its arrays of three. It also leaves inside false for
    // columns that return early.
    c = MaelstromColumn{};
    c.wx = wx;
    c.wz = wz;
    const LocalColumn local = LocalColumnAt(frame, wx, wz);
    c.u = local.u;
    c.v = local.v;
    c.r = local.r;
    if (c.r > kFootprint - 2.0f)
        return;
    c.inside = true;
    const float theta = std::atan2(c.v, c.u);
    c.iu = static_cast<std::int32_t>(std::floor(c.u));
    c.iv = static_cast<std::int32_t>(std::floor(c.v));
    // Flat at -200 out to radius 72, then rising 1.05 per block up to -58, reached near radius
    // 207. The noise on the next line fades in between 62 and 102, so the eye's floor stays level.
    const float base = c.r < 72.0f ? -200.0f : std::min(1.05f * (c.r - 72.0f) - 200.0f, -58.0f);
    c.S = base + 8.0f * (ColossalNoise3D(c.u, 0.0f, c.v, 24.0f, 9) - 0.5f) * std::clamp((c.r - 62.0f) / 40.0f, 0.0f, 1.0f);
    // The rim blends into the sea bed round it.
    if (surface != nullptr) {
        // The blend starts at radius 204 and is complete at 232, just before carving stops at 234.
        // Taking 63 from the surface height gives the top face of that block: surface 30 becomes
        // -33. Without surface heights the bed is left unblended.
        const float m = Smoothstep(std::clamp((c.r - (kFootprint - 32.0f)) / 28.0f, 0.0f, 1.0f));
        c.S = static_cast<float>(*surface - 63) * m + (1.0f - m) * c.S;
    }
    FindRamp(c, theta);
    FindWrecks(c);
    FindPier(c);
    // Covers the hold's wall, out to 18.5, and the shaft's, out to 59.5; HoldBlock runs in no
    // other column.
    c.holdZone = c.iu >= -19 && c.iu <= 60 && c.iv >= -19 && c.iv <= 19;
    FindStack(c);
    // Spans are world heights. Under the eye S is about -200, so this one starts near -150 and
    // misses most of the hold, which is why hold columns add a second, deeper span. The two
    // overlap and are merged.
    AddSpan(c.spans, static_cast<std::int32_t>(std::floor(c.S - 13.0f)) + 63, 92);
    if (c.holdZone)
        AddSpan(c.spans, -169, -134);
    MergeSpans(c.spans);
}

}  // namespace

void CarveMaelstrom(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                    const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                    const std::int32_t* columnHeights)
{
    if (ShapeFieldsOf<MaelstromFields>(plan) == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    MaelstromCarve k;
    k.generator = &generator;
    k.theme = &frame.definition->blocks;
    k.keyRoom = plan.keyRoom >= 0;
    CarveMeasuredColumns<MaelstromColumn>(
        generator, plan, cx, cz, sections, yMin, yMax, columnHeights,
        [&frame](std::int32_t wx, std::int32_t wz, const std::int32_t* surface, MaelstromColumn& record) {
            MeasureColumn(frame, wx, wz, surface, record);
        },
        [&k](MaelstromColumn& record, std::int32_t y, BlockId was) { return MaelstromBlock(k, record, y, was); });
    // Runs after the columns are carved, since carving rewrites the same heights.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

// Tests run from the most particular place to the most general. The wrecks must come before the
// ramp, because they lie below -6 as well and would otherwise take its name. Another shape's plan
// gives an empty string.
const char* MaelstromRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (ShapeFieldsOf<MaelstromFields>(plan) == nullptr)
        return "";
    const LocalPoint local = plan.colossal->WorldToLocal(x, z);
    const float u = local.u;
    const float v = local.v;
    const float rho = std::sqrt(u * u + v * v);
    const float h = y - 64.0f;
    if (h < -200.5f)
        return "La Bodega del Remolino";
    if (h < -186.0f && rho < 70.0f)
        return "El Ojo";
    constexpr std::array<const char*, 3> kWreckNames = {"La Carabela", "El Galeón", "El Vapor"};
    for (std::size_t i = 0; i < 3; ++i) {
        const Wreck& w = Wrecks()[i];
        const float ca = std::cos(w.angle);
        const float sa = std::sin(w.angle);
        const float p = u - w.u;
        const float q = v - w.v;
        // The box is a little larger than the hull, 22 by 10 to each side, and 12 above and below
        // the deck.
        if (std::fabs(q * ca - p * sa) < 22.0f && std::fabs(q * sa + p * ca) < 10.0f && std::fabs(h - w.deck) < 12.0f)
            return kWreckNames[i];
    }
    if (h < -6.0f)
        return "La Rampa de los Naufragios";
    return rho > 165.0f ? "Los Escollos" : "El Borde";
}

void MaelstromSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    // Cleared before the shape test, so another shape's plan leaves no old slots behind.
    out = {};
    if (ShapeFieldsOf<MaelstromFields>(plan) == nullptr)
        return;
    SectionSlotsOfHeights({{{-60.0f, 26.0f}, {-200.0f, 0.0f}, {-202.0f, -160.0f}, {-230.0f, -200.0f}}}, out);
}

bool MaelstromCurrent(const DungeonPlan& plan, const Vector3& point, CurrentVector& out)
{
    out = {};
    if (plan.colossal == nullptr || plan.colossal->definition == nullptr ||
        plan.colossal->definition->shape != kShapeMaelstrom)
        return false;
    const ColossalPlan& frame = *plan.colossal;
    const float h = point.y - 64.0f;
    const LocalPoint local = frame.WorldToLocal(point.x, point.z);
    const float rho = std::sqrt(local.u * local.u + local.v * local.v);
    if (h >= -0.5f || h <= -199.0f || rho > 170.0f)
        return false;
    const float r = MaelstromFunnelRadius(h);
    // From half a block inside the wall to 14 behind it. At h = -100 the wall is at 107, so the
    // current acts from 106.5 to 121.
    if (rho < r - 0.5f || rho > r + 14.0f)
        return false;
    const float nu = rho > 0.01f ? local.u / rho : 1.0f;
    const float nv = rho > 0.01f ? local.v / rho : 0.0f;
    // Five round the axis the way the angle grows, two and a half in towards it, four down.
    float cu = -5.0f * nv - 2.5f * nu;
    float cv = 5.0f * nu - 2.5f * nv;
    // Turns the local vector into world axes by one quarter turn per facing step. On the positive
    // u axis, facing 0 gives (-2.5, -4, 5) and facing 1 gives (-5, -4, -2.5).
    for (std::uint8_t turn = 0; turn < (frame.facing & 3); ++turn) {
        const float was = cu;
        cu = -cv;
        cv = was;
    }
    out = {cu, -4.0f, cv};
    return true;
}
