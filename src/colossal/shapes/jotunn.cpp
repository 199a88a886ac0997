/*
 * Plans an ice-covered stronghold and carves it as a chain of halls along local P, from the gate
 * near -72, down a stair into the echo hall, through the throne hall and on to the treasure
 * chamber at 153. For each block column the carver works out a JotunnCell once, with SetGlacier
 * and, inside the footprint, SetHalls; JotunnBlock then passes each height through the glacier,
 * vestibule, echo hall, throne and treasure steps in that order, and each may overwrite the last.
 * Levels hang on the ground height at the site: m just above it, the echo hall 30 lower and the
 * throne hall 34 lower. The planner writes the same places as world or structure heights, so a
 * moved floor or door has to move in both.
 */
#include "colossal/shapes/jotunn.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;

constexpr std::array<float, 2> kTowerRows = {-18.0f, 18.0f};
constexpr std::array<float, 2> kVestibulePillarsX = {-56.0f, -46.0f};
constexpr std::array<float, 2> kVestibulePillarsZ = {-7.0f, 7.0f};
constexpr std::array<float, 4> kHallPillarsX = {6.0f, 18.0f, 30.0f, 42.0f};
constexpr std::array<float, 2> kHallPillarsZ = {-9.0f, 9.0f};

const JotunnFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<JotunnFields>(plan); }

// The low 16 bits of a mixed key as a value in 0..1, for the throne hall's icicles and crystals.
float UnitHash(std::uint32_t x)
{
    x = (x ^ (x >> 13)) * 0x5BD1E995u;
    return static_cast<float>((x ^ (x >> 15)) & 0xFFFFu) / 65535.0f;
}

// The levels every cell measures from: m the first level above the site's ground, F1 the hall
// of echoes' floor, A the throne hall's floor.
struct JotunnCarve {
    const ColossalTheme* theme = nullptr;
    std::int32_t m = 0;
    std::int32_t F1 = 0;
    std::int32_t A = 0;
    bool keyRoom = false;
};

// What a cell knows before its levels are visited.
struct JotunnCell {
    float P = 0.0f;  // local centre
    float G = 0.0f;
    float aG = 0.0f;
    std::int32_t lx = 0;
    std::int32_t lz = 0;
    std::int32_t d = 0;    // the old ground's level
    float w = 0.0f;        // the glacier's weight
    std::int32_t t = 0;    // the glacier's top level
    bool footprint = false;
    bool nearTower = false;  // within 7 of a gate tower's axis
    float f = 0.0f;        // the giants' step floor
    float g = 0.0f;        // the men's stair floor
    float corridor = 0.0f; // the throne corridor's floor
    float J = 0.0f;        // distance to the throne hall's centre
    float dome = 0.0f;     // the throne hall's dome top
    // These defaults lie beyond any level, so a cell without an icicle or crystal fails both tests
    // in ThroneHallBlock without a flag.
    float icicleFrom = 1e9f;
    float crystalTop = -1e9f;
    bool darkHallFloor = false;
    bool darkThroneFloor = false;
    // Set only near the throne hall and in the chamber's outline respectively; the block steps
    // read each under the same bounds.
    ColumnNoise hallNoise;
    ColumnNoise chamberNoise;
};

// Most hall linings replace only such blocks, so firm rock stays as the wall. It is asked of the
// block as the earlier steps left it, so glacier ice already counts.
bool Soft(BlockId b) { return IsReplaceableForCarving(b); }

// The ice over the site with its snow crust and the two gate towers with their orbs.
BlockId GlacierBlock(const JotunnCarve& k, const JotunnCell& c, std::int32_t v, float R, BlockId b)
{
    const ColossalTheme& th = *k.theme;
    if (c.w > 0.0f) {
        // floor(R / 6) of R = v + 0.5 is v's floor division by 6.
        if (v > c.d && v <= c.t)
            b = FloorMod((v - FloorMod(v, 6)) / 6, 3) == 0 ? th.trim : th.work;
        // The two top layers become snow only where the glacier really adds height. Clearing the
        // air above stops at half weight, so the thin outer rim leaves what grows there alone.
        if (c.t > c.d && (v == c.t - 1 || v == c.t))
            b = th.snow;
        else if (v > c.t && v <= c.t + 14 && c.w > 0.5f)
            b = blocks::kAir;
    }
    // Must cover whatever the tower shapes below can reach; a column outside it gets no tower
    // block.
    if (!c.nearTower)
        return b;
    const float m = static_cast<float>(k.m);
    for (const float z0 : kTowerRows) {
        const float ax = std::fabs(c.P + 72.0f);
        const float az = std::fabs(c.G - z0);
        if (ax > 7.0f || az > 7.0f)
            continue;
        const bool coreColumn = ax < 4.0f && az < 4.0f;
        const bool core = coreColumn && R > m - 1.0f && R < m + 10.0f;
        const float dr = R - m - 13.0f;
        const float orbDistance = std::sqrt((c.P + 71.0f) * (c.P + 71.0f) + az * az + dr * dr);
        const bool orb = orbDistance < 3.2f;
        // Shifts the door post three blocks towards the gate's middle line: the rows at -18 and 18
        // get posts at -15 and 15.
        const float jambZ = z0 < 0.0f ? z0 + 3.0f : z0 - 3.0f;
        const bool jamb = std::fabs(c.P + 66.5f) < 1.5f && std::fabs(c.G - jambZ) < 1.5f && R > m - 1.0f && R < m + 8.0f;
        // An orb block is capped by the orb's own limit even where it touches the core, hence the
        // order in the choice.
        if (core || orb || jamb)
            b = (orb ? R > m + 15.0f : R > m + 9.0f) ? th.snow : th.trim;
        if (orb && az < 0.8f && std::fabs(R - m - 13.5f) < 0.6f && c.P > -69.0f)
            b = th.iceGlow;
        // A footing from the old ground up to m - 1, so a tower does not float where the land
        // falls away from the site's height.
        if (coreColumn && R < m + 0.5f && v > c.d)
            b = th.trim;
    }
    return b;
}

// The vestibule behind the gate with its pillars, and the giants' stair beside the men's.
BlockId VestibuleBlock(const JotunnCarve& k, const JotunnCell& c, std::int32_t v, float R, BlockId b)
{
    const ColossalTheme& th = *k.theme;
    const float P = c.P;
    const float aG = c.aG;
    const float m = static_cast<float>(k.m);
    // The glacier is thin here, with a weight of only about 0.16 at P -60 on the middle line, so
    // the lining has to make walls and roof that the ice does not provide.
    if (P > -72.0f && P < -40.0f && aG < 12.0f && R > m - 3.0f && R < m + 25.0f) {
        const float q = c.G / 9.0f;
        // The entrance arch is 22 high in the middle (14 + 8) and 14 at its sides. It overlaps the
        // hall from P -66 to -65 so that no wall is left between them; the clamp keeps the root
        // valid in columns outside the arch.
        const bool vault = P < -65.0f && aG < 9.0f && R > m && R < m + 14.0f + 8.0f * std::sqrt(std::max(0.0f, 1.0f - q * q));
        const bool hall = P >= -66.0f && aG < 10.0f && R > m && R < m + 22.0f;
        if (vault || hall)
            b = blocks::kAir;
        else if (P >= -66.0f && Soft(b))
            b = th.work;
        if (v == k.m - 1 && aG < 10.0f)
            b = th.work;
        if (hall)
            for (const float px : kVestibulePillarsX)
                for (const float pz : kVestibulePillarsZ)
                    if (std::fabs(P - px) < 1.5f && std::fabs(c.G - pz) < 1.5f)
                        b = FloorMod(v, 5) == 0 ? th.iceGlow : th.trim;
    }
    // Two ways down side by side: the wide one takes five levels at a time, the narrow one beyond
    // |G| 8 falls one level per block.
    if (P >= -41.0f && P < -3.0f && aG < 13.0f && R > m - 33.0f && R < m + 25.0f) {
        const bool steps = aG < 8.0f && R > c.f && R < c.f + 26.0f;
        const bool stair = aG >= 8.0f && aG < 11.0f && R > c.g && R < c.g + 4.0f;
        if (steps || stair)
            b = blocks::kAir;
        else if (Soft(b))
            b = th.work;
        // Comparing floats for equality works because f is a whole number for every P; g carries a
        // fraction, so the next test floors it first.
        if (aG < 8.0f && static_cast<float>(v) == c.f - 1.0f)
            b = th.trim;
        if (aG >= 8.0f && aG < 11.0f && static_cast<float>(v) == std::floor(c.g) - 1.0f)
            b = th.trim;
    }
    return b;
}

// The hall of echoes with its pillars and patterned floor, and the corridor down to the throne.
BlockId EchoHallBlock(const JotunnCarve& k, const JotunnCell& c, std::int32_t v, float R, BlockId b)
{
    const ColossalTheme& th = *k.theme;
    const float P = c.P;
    const float aG = c.aG;
    const float F1 = static_cast<float>(k.F1);
    if (P > -6.0f && P < 58.0f && aG < 17.0f && R > F1 - 2.0f && R < F1 + 26.0f) {
        const bool hall = P > -4.5f && P < 56.0f && aG < 15.0f && R > F1 && R < F1 + 24.0f;
        // The landing is only exempted from the lining. The stair step before this one has already
        // opened it, and walling it here would shut the stair off from the hall.
        const bool landing = P <= -4.5f && aG < 11.0f && R > F1 && R < F1 + 24.0f;
        if (hall) {
            b = blocks::kAir;
            // Round pillars of radius 2 with a glowing layer every six levels, at F1 + 3, 9, 15
            // and 21.
            for (const float px : kHallPillarsX)
                for (const float pz : kHallPillarsZ)
                    if ((P - px) * (P - px) + (c.G - pz) * (c.G - pz) < 4.0f)
                        b = FloorMod(v - k.F1, 6) == 3 ? th.iceGlow : th.trim;
        } else if (!landing && Soft(b)) {
            b = th.work;
        }
    }
    if (v == k.F1 - 1 && P > -4.5f && P < 56.0f && aG < 15.0f)
        b = c.darkHallFloor ? th.iceDark : th.work;
    // Follows the hall's lining so that its opening cuts through the hall's end wall between P 56
    // and 58.
    if (P >= 55.0f && P < 75.0f && aG < 6.0f && R > static_cast<float>(k.A) - 2.0f && R < F1 + 12.0f) {
        if (aG < 4.0f && R > c.corridor && R < F1 + 10.0f)
            b = blocks::kAir;
        else if (Soft(b))
            b = th.work;
        if (aG < 4.0f && static_cast<float>(v) == c.corridor - 1.0f)
            b = th.work;
    }
    return b;
}

// The domed throne hall: its shell, icicles and crystals, the throne and the patterned floor.
BlockId ThroneHallBlock(const JotunnCarve& k, JotunnCell& c, std::int32_t v, float R, BlockId b)
{
    // The same limit as the early return in SetHalls, which leaves the dome, the floor pattern and
    // the noise unset beyond it. Change both together.
    if (c.J >= 33.0f)
        return b;
    const ColossalTheme& th = *k.theme;
    const float P = c.P;
    const float aG = c.aG;
    const float A = static_cast<float>(k.A);
    const bool cavity = c.J < 30.0f && R > A && R < c.dome;
    // The shell is forced out to 32 blocks and patches only replaceable blocks in the last one.
    // The middle condition spares the corridor's opening, |G| below 4 and under F1 + 10, which the
    // shell would otherwise wall up.
    if (!cavity && R > A - 2.0f && R < A + 37.0f &&
        (P >= 75.0f || aG >= 4.0f || R >= static_cast<float>(k.F1) + 10.0f) && (Soft(b) || c.J < 32.0f))
        b = c.hallNoise.At(R) > 0.72f ? th.glyph : th.work;
    if (cavity) {
        b = blocks::kAir;
        if (R > c.icicleFrom || R < c.crystalTop)
            b = th.iceGlow;
        // The throne is drawn only inside the cavity, so the dome limits it. At the back's far
        // corner (P 125, G 7) the dome stands about 21.9 above A, just clear of the back's height
        // of 20.
        const bool seat = P > 116.0f && P < 124.0f && aG < 7.0f && R < A + 6.0f;
        const bool back = P > 121.0f && P < 125.0f && aG < 7.0f && R < A + 20.0f;
        const bool arms = P > 116.0f && P < 124.0f && aG > 5.0f && aG < 7.0f && R < A + 9.0f;
        if (seat || back || arms)
            b = th.trim;
        if (back && aG < 1.5f && std::fabs(R - A - 15.0f) < 1.5f)
            b = th.iceGlow;
    }
    // Lies one level under the cavity, where the shell has written, so it has to come after it.
    if (v == k.A - 1 && c.J < 30.0f)
        b = c.darkThroneFloor ? th.iceDark : th.ice;
    return b;
}

// The gated passage behind the throne and the treasure chamber with its orb, barrels and chests.
BlockId TreasureBlock(const JotunnCarve& k, JotunnCell& c, std::int32_t v, float R, BlockId b)
{
    const ColossalTheme& th = *k.theme;
    const bool passage = c.lx >= 129 && c.lx <= 136;
    const bool gate = passage && c.lz >= -1 && c.lz <= 1 && v >= k.A && v < k.A + 4;
    // Casing round the passage, left out within 30 blocks of the throne hall's centre so that it
    // does not jut into the room.
    if (passage && !gate && c.lz >= -2 && c.lz <= 2 && v >= k.A - 1 && v <= k.A + 4 && c.J >= 30.0f)
        b = th.trim;
    const float P = c.P;
    const float aG = c.aG;
    const float A = static_cast<float>(k.A);
    if (P > 135.0f && P < 155.0f && aG < 9.0f && R > A - 2.0f && R < A + 11.0f) {
        const bool inside = P > 137.0f && P < 153.0f && aG < 7.0f && R > A && R < A + 9.0f;
        if (!inside) {
            // Unlike the halls above, the chamber's shell replaces every block, whatever was
            // there.
            b = c.chamberNoise.At(R) > 0.7f ? th.iceGlow : th.trim;
        } else {
            b = blocks::kAir;
            if (v == k.A && c.lz == -5 && (c.lx == 139 || c.lx == 141 || c.lx == 150))
                b = blocks::kBarrel;
            const float dr = R - A - 4.0f;
            const float orb = std::sqrt(dr * dr + (P - 145.0f) * (P - 145.0f) + c.G * c.G);
            if (orb < 1.7f)
                b = orb < 0.9f ? th.iceGlow : th.relic;
            // Drawn after the orb, but they do not compete: the pedestal fills levels A and A + 1,
            // and the orb's lowest blocks are at A + 2.
            if (std::fabs(P - 145.0f) < 1.0f && aG < 1.0f && R < A + 2.5f)
                b = th.trim;
            if (v == k.A && c.lz == 5 && (c.lx == 143 || c.lx == 145 || c.lx == 147))
                b = blocks::kChest;
        }
    }
    // Last, because the throne hall's shell and the chamber's wall both lie across the passage.
    // The same 131 and 134 place the doors in PlanJotunn.
    if (gate)
        b = GateCorridorBlock(c.lx, 131, 134, k.keyRoom);
    return b;
}

// Runs the steps for one block. Their order matters: the halls are cut out of the ice, and later
// rooms open the walls of earlier ones.
BlockId JotunnBlock(const JotunnCarve& k, JotunnCell& c, std::int32_t y, BlockId b)
{
    const std::int32_t v = y - 64;
    const float R = static_cast<float>(v) + 0.5f;
    b = GlacierBlock(k, c, v, R, b);
    // Every hall below lies within levels m - 37 .. m + 25.
    if (!c.footprint || v < k.m - 37 || v > k.m + 25)
        return b;
    b = VestibuleBlock(k, c, v, R, b);
    b = EchoHallBlock(k, c, v, R, b);
    b = ThroneHallBlock(k, c, v, R, b);
    return TreasureBlock(k, c, v, R, b);
}

// The glacier's weight and top over the old ground level d: full within 70 blocks of local
// (40, 0), blending down to the old ground at 110, none in the entrance cut.
void SetGlacier(const JotunnCarve& k, JotunnCell& c)
{
    if (c.P < -66.0f && c.aG < 34.0f) {
        c.w = 0.0f;
    } else {
        const float e = std::sqrt((c.P - 40.0f) * (c.P - 40.0f) + c.G * c.G);
        const float s = std::clamp((e - 70.0f) / 40.0f, 0.0f, 1.0f);
        // A smooth step from 1 to 0: at 90 blocks s is 0.5 and the weight 1 - 2 * 0.25 = 0.5.
        c.w = 1.0f - (3.0f - 2.0f * s) * s * s;
    }
    const float d = static_cast<float>(c.d);
    // The top aims for m + 29. With m 10, old ground 4 and weight 0.5 it is (39 - 4) * 0.5 + 4 =
    // 21.5, so 21. Ground already above the target would be pulled down; the maximum keeps it at
    // its own level.
    c.t = std::max(c.d, static_cast<std::int32_t>(std::floor((static_cast<float>(k.m + 29) - d) * c.w + d)));
}

// The floors and the throne hall's per-column shapes, worked out once per cell.
void SetHalls(const JotunnCarve& k, JotunnCell& c)
{
    const float m = static_cast<float>(k.m);
    const float F1 = static_cast<float>(k.F1);
    const float P = c.P;
    if (P < -40.0f)
        c.f = m;
    else if (P < -4.0f)
        c.f = m - 5.0f * std::min(std::floor((P + 40.0f) / 6.0f), 5.0f);
    else
        c.f = F1;
    // Falls evenly and reaches F1 (m - 30) at P -10.
    c.g = m - std::clamp(P + 40.0f, 0.0f, 30.0f);
    // Whole levels again: F1 - 1 at P 70.5, F1 - 3 at 72.5, and from P 73 on F1 - 4, which is A.
    c.corridor = P < 70.0f ? F1 : F1 - std::min(std::floor(P - 70.0f) + 1.0f, 4.0f);
    c.darkHallFloor = std::fabs(std::sin(0.21f * P + 0.37f * c.G)) < 0.08f;

    c.J = std::sqrt((P - 100.0f) * (P - 100.0f) + c.G * c.G);
    if (c.J >= 33.0f)
        return;
    const float A = static_cast<float>(k.A);
    // A sphere of radius 34 cut off by the wall at 30: 34 above the floor in the middle, and
    // sqrt(1156 - 900) = 16 at the wall.
    c.dome = A + 34.0f * std::sqrt(std::clamp(1.0f - (c.J / 34.0f) * (c.J / 34.0f), 0.0f, 1.0f));
    const float turn = std::atan2(c.G, P - 100.0f);
    c.darkThroneFloor = std::fabs(std::sin(5.0f * turn + 0.08f * c.J)) < 0.07f || std::fabs(c.J - 14.0f) < 0.6f;
    const std::int32_t i = static_cast<std::int32_t>(std::floor(P / 4.0f));
    const std::int32_t j = static_cast<std::int32_t>(std::floor(c.G / 4.0f));
    // The cell numbers may be negative; going through a signed integer first makes them wrap to
    // unsigned in a defined way.
    const std::uint32_t k1 = (static_cast<std::uint32_t>(i) * 0x8DA6B343u) ^ (static_cast<std::uint32_t>(j) * 0xCB1AB31Fu);
    // Roughly three cells in ten of the 4 by 4 grid carry an icicle, at the cell's middle,
    // starting 2 to 6 below the dome. The two constants draw separate rolls from one key, so
    // length does not depend on presence.
    if (UnitHash(k1 ^ 0x7F4C7D79u) > 0.7f && std::fabs(P - 4.0f * static_cast<float>(i) - 2.0f) < 0.6f &&
        std::fabs(c.G - 4.0f * static_cast<float>(j) - 2.0f) < 0.6f)
        c.icicleFrom = c.dome - 2.0f - 4.0f * UnitHash(k1 ^ 0xA75A4538u);
    const float a = turn * kDegreesPerRadianRounded;
    const float sector = std::floor(a / 30.0f);
    // Crystals stand on a ring 26 blocks out, at the middle of each 30 degree sector, twelve in
    // all. At that distance 2.6 degrees is about 1.2 blocks, matching the radial tolerance.
    if (std::fabs(c.J - 26.0f) < 1.2f && std::fabs((a - 30.0f * sector) - 15.0f) < 2.6f) {
        // Sectors run below zero on the negative side of the angle, and a negative float may not
        // be converted straight to an unsigned type.
        const std::uint32_t key = static_cast<std::uint32_t>(static_cast<std::int32_t>(sector)) * 0x8DA6B343u;
        c.crystalTop = A + 5.0f + 4.0f * UnitHash(key ^ 0xCF600DFBu);
    }
    c.hallNoise = ColumnNoise(P, c.G, 5.0f, 61u);
}

}  // namespace

std::shared_ptr<const DungeonPlan> PlanJotunn(WorldGenerator& generator, const ColossalDefinition& definition,
                                             std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                             std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    const std::int32_t H0 = generator.SampleColumn(siteX, siteZ).height;
    frame.baseY = H0;

    const ColumnCell entrance = frame.LocalToWorld(-74, 6);
    plan.entranceX = entrance.x;
    // The entrance lies three blocks along world z from the first menhir's cell, not on it.
    plan.entranceZ = entrance.z + 3;
    // Sampled at the menhir and not taken from the site, since the glacier leaves the ground in
    // the entrance cut as it was.
    plan.entranceY = generator.SampleColumn(entrance.x, entrance.z).height;
    frame.shapeFields.emplace<JotunnFields>().entranceY = plan.entranceY;

    SetColossalFootprint(plan, definition, siteX, siteZ);
    // The lowest level the halls write, m - 36, is world height H0 - 35, so this leaves some room
    // beneath.
    plan.minY = H0 - 39;
    plan.maxY = H0 + 37;

    // Room heights are structure heights: the world height less 64.
    const std::int32_t h = H0 - 64;
    // h - 29 is the carver's F1 and h - 33 its A: for a ground of 70, h is 6 and m is 7, so both
    // sides get -23 and -27.
    plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, -4, -15, 56, 16, h - 29, h - 5);
    AddColossalRoom(frame, plan, kRoomBoss, 70, -30, 131, 31, h - 33, h + 1);
    const std::int32_t vault = AddColossalRoom(frame, plan, kRoomTreasure, 137, -7, 153, 8, h - 33, h - 24);

    // Doors and menhirs take world heights, so the throne level A appears here as H0 - 33 and F1
    // below as H0 - 29.
    AddGateAndBarsDoors(frame, plan, 131, 134, H0 - 33, vault);

    AddColossalMenhir(frame, plan, -74, 6, plan.entranceY + 1);
    AddColossalMenhir(frame, plan, 0, -12, H0 - 29);
    AddColossalMenhir(frame, plan, 82, -16, H0 - 33);

    plan.isColossal = 1;
    plan.vaultBox = VaultBoxOfRoom(plan.rooms[static_cast<std::size_t>(vault)]);
    return draft.plan;
}

void CarveJotunn(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                 const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                 const std::int32_t* columnHeights)
{
    // The glacier is built up from the old ground, so without surface heights nothing is carved.
    // The record test also guards `plan.colossal` below.
    if (columnHeights == nullptr || FieldsOf(plan) == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    JotunnCarve k;
    k.theme = &frame.definition->blocks;
    k.m = frame.baseY - 63;
    k.F1 = k.m - 30;
    k.A = k.m - 34;
    k.keyRoom = plan.keyRoom >= 0;
    // Columns in the outermost two blocks of the footprint are left alone.
    const float edge = static_cast<float>(frame.definition->footprintRadius - 2);

    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            const LocalPoint local =
                frame.WorldToLocal(static_cast<float>(x0 + x) + 0.5f, static_cast<float>(z0 + z) + 0.5f);
            JotunnCell c;
            c.P = local.u;
            c.G = local.v;
            c.aG = std::fabs(c.G);
            if (std::max(std::fabs(c.P), c.aG) > edge)
                continue;
            c.lx = static_cast<std::int32_t>(std::floor(c.P));
            c.lz = static_cast<std::int32_t>(std::floor(c.G));
            c.d = columnHeights[z * kColumnEdge + x] - 64;
            SetGlacier(k, c);
            // The outline holding the halls; only inside it are SetHalls run and the hall steps
            // applied.
            c.footprint = c.P > -78.0f && c.P < 157.0f && c.aG < 36.0f;
            const bool tower = std::fabs(c.P + 72.0f) < 8.0f && std::fabs(c.aG - 18.0f) < 7.0f;
            c.nearTower = std::fabs(c.P + 72.0f) <= 7.0f && std::fabs(c.aG - 18.0f) <= 7.0f;

            SpanList spans;
            // Reaches just past the 14 cleared levels above the top that GlacierBlock writes. A
            // height outside the spans is never offered to JotunnBlock.
            if (c.w > 0.0f)
                AddSpan(spans, c.d - 2 + 64, c.t + 15 + 64);
            if (c.footprint)
                AddSpan(spans, k.m - 39 + 64, k.m + 27 + 64);
            // Tower columns need their own span: the entrance cut gives them no glacier, and a few
            // lie beyond the footprint's edge at P -78.
            if (tower)
                AddSpan(spans, c.d - 2 + 64, k.m + 19 + 64);
            if (spans.count == 0)
                continue;
            MergeSpans(spans);
            if (c.footprint) {
                SetHalls(k, c);
                // The same bounds as the chamber in TreasureBlock, which reads this noise for its
                // shell.
                if (c.P > 135.0f && c.P < 155.0f && c.aG < 9.0f)
                    c.chamberNoise = ColumnNoise(c.P, c.G, 4.0f, 62u);
            }
            CarveSpans(sections, x, z, spans, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return JotunnBlock(k, c, y, was); });
        }
    }
    // After all columns, so that carving cannot overwrite the props.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

void JotunnSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    // Section bounds are world heights round the site's ground; the slots take structure heights.
    const float h = static_cast<float>(plan.colossal->baseY - 64);
    // Tied to the carver's levels, with h equal to m - 1: the lower bounds h - 31 and h - 35 lie
    // two below F1 and A.
    SectionSlotsOfHeights({{{h - 1.0f, h + 31.0f}, {h - 31.0f, h + 23.0f}, {h - 35.0f, h + 1.0f}, {h - 35.0f, h - 24.0f}}},
                          out);
}
