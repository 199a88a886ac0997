/*
 * Plans, carves and animates an underground forge: boiler hall, nave, gallery, lift shaft, domed
 * arena and treasure chamber, strung along local u. PlanForja samples the ground, fixes the base
 * height F and the entrance, and stores both in the plan. CarveForja reads them back, turns world
 * cells into local coordinates and passes each block through a chain of functions in which a later
 * one overrides an earlier one. ForjaHazards and ForjaEvents place no blocks; from the same
 * tables, the plan and a clock they work out what pushes or hurts at a point and which strikes and
 * vent bursts have just begun.
 */
#include "colossal/shapes/forja.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
// Hammers and vents share this cycle. Hazards and events both divide their clock by it, so damage
// and effects stay in step.
constexpr float kCycleSeconds = 2.4f;
constexpr float kBeltSpeed = 3.0f;
constexpr float kHammerShove = 9.0f;
constexpr float kHammerHarm = 0.22f;
constexpr float kVentHarm = 0.06f;

// Local v of each belt's middle. The nave hammers use the same three values as their z, so a moved
// belt needs its hammers and relics moved too.
constexpr std::array<float, 3> kBeltLines = {-11.0f, 0.0f, 11.0f};
constexpr std::array<std::array<float, 2>, 4> kBoilers = {{{-58.0f, -10.0f}, {-58.0f, 10.0f}, {-44.0f, -10.0f}, {-44.0f, 10.0f}}};
constexpr std::array<float, 4> kVents = {-60.0f, -51.0f, -42.0f, -38.0f};
constexpr std::array<std::array<float, 2>, 3> kNaveRelics = {{{-28.0f, 0.0f}, {-14.0f, -11.0f}, {8.0f, 11.0f}}};
// Local u, local v and height in blocks above the chamber floor at -46. A height of 3 fills levels
// -46 to -44.
constexpr std::array<std::array<float, 3>, 5> kMouldColumns = {
    {{112.0f, -4.0f, 3.0f}, {116.0f, -4.0f, 2.0f}, {112.0f, 4.0f, 2.0f}, {118.0f, 3.0f, 3.0f}, {120.0f, -3.0f, 1.0f}}};
// Local u of the chimneys, both at v = 0. CarveForja repeats these as + 49 and + 10 when it flags
// chimney cells, so the two places must change together.
constexpr std::array<float, 2> kChimneys = {-49.0f, -10.0f};

// One hammer, in local coordinates with heights measured from F. The arena's four stand 8.485 off
// its centre (78, 0) on both axes, which puts them 12 away from it.
struct Hammer {
    // The rod ends at top, and strike is the underside of the head when it lands. Phase is a
    // fraction of the cycle: the gallery's steps of -0.125 make each hammer land 0.3 seconds after
    // the one before. The half widths and head give the size of the head.
    float x, z, top, strike, phase, halfX, halfZ, head;
};

// The nave's nine, the gallery's eight in a travelling wave, and the arena's four round the anvil.
constexpr std::array<Hammer, 21> kHammers = {{
    {-22.0f, -11.0f, 16.0f, -4.0f, 0.0f, 2.5f, 2.5f, 5.0f},    {-8.0f, -11.0f, 16.0f, -4.0f, 0.4f, 2.5f, 2.5f, 5.0f},
    {6.0f, -11.0f, 16.0f, -4.0f, 0.7f, 2.5f, 2.5f, 5.0f},      {-16.0f, 0.0f, 16.0f, -4.0f, 0.2f, 2.5f, 2.5f, 5.0f},
    {-2.0f, 0.0f, 16.0f, -4.0f, 0.55f, 2.5f, 2.5f, 5.0f},      {12.0f, 0.0f, 16.0f, -4.0f, 0.85f, 2.5f, 2.5f, 5.0f},
    {-26.0f, 11.0f, 16.0f, -4.0f, 0.6f, 2.5f, 2.5f, 5.0f},     {-12.0f, 11.0f, 16.0f, -4.0f, 0.1f, 2.5f, 2.5f, 5.0f},
    {2.0f, 11.0f, 16.0f, -4.0f, 0.35f, 2.5f, 2.5f, 5.0f},      {22.0f, 0.0f, 10.0f, -6.0f, 0.0f, 1.6f, 3.5f, 4.0f},
    {26.0f, 0.0f, 10.0f, -6.0f, -0.125f, 1.6f, 3.5f, 4.0f},    {30.0f, 0.0f, 10.0f, -6.0f, -0.25f, 1.6f, 3.5f, 4.0f},
    {34.0f, 0.0f, 10.0f, -6.0f, -0.375f, 1.6f, 3.5f, 4.0f},    {38.0f, 0.0f, 10.0f, -6.0f, -0.5f, 1.6f, 3.5f, 4.0f},
    {42.0f, 0.0f, 10.0f, -6.0f, -0.625f, 1.6f, 3.5f, 4.0f},    {46.0f, 0.0f, 10.0f, -6.0f, -0.75f, 1.6f, 3.5f, 4.0f},
    {50.0f, 0.0f, 10.0f, -6.0f, -0.875f, 1.6f, 3.5f, 4.0f},    {86.485f, 8.485f, -22.0f, -46.0f, 0.0f, 2.5f, 2.5f, 5.0f},
    {69.515f, 8.485f, -22.0f, -46.0f, 0.25f, 2.5f, 2.5f, 5.0f}, {69.515f, -8.485f, -22.0f, -46.0f, 0.5f, 2.5f, 2.5f, 5.0f},
    {86.485f, -8.485f, -22.0f, -46.0f, 0.75f, 2.5f, 2.5f, 5.0f},
}};

// Gives null when the plan holds no forge fields. The carver, hazards, events and section slots
// test for that and then do nothing.
const ForjaFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<ForjaFields>(plan); }

std::int32_t Mod(std::int32_t n, std::int32_t m)
{
    // C++ division truncates toward zero, so -1 % 6 is -1. Adding m gives 5, which keeps the block
    // patterns regular across local zero. m must be positive.
    const std::int32_t r = n % m;
    return r < 0 ? r + m : r;
}

// A local offset (x, z) of the frame turned to world axes, without any cell centring.
Vector3 TurnOffset(std::uint8_t facing, float x, float z)
{
    // Only the low two bits count, as quarter turns. With facing 1, a belt push of (3, 0) becomes
    // (0, 3), along world +z.
    switch (facing & 3) {
    case 0: return {x, 0.0f, z};
    case 1: return {-z, 0.0f, x};
    case 2: return {-x, 0.0f, -z};
    default: return {z, 0.0f, -x};
    }
}

std::int32_t SurfaceAt(WorldGenerator& generator, const ColossalPlan& frame, std::int32_t lx, std::int32_t lz)
{
    const ColumnCell cell = frame.LocalToWorld(lx, lz);
    return generator.SampleColumn(cell.x, cell.z).height;
}

// What a cell of the forge knows before its levels are visited.
struct ForjaCell {
    float P = 0.0f;  // local centre
    float G = 0.0f;
    std::int32_t lx = 0;
    std::int32_t lz = 0;
    // The centre is at u = 78, v = 0.
    float J = 0.0f;   // distance to the arena's centre
    // Stays 0, and chimney stays false, when the carver is given no column heights.
    float d = 0.0f;   // the column's ground level above F
    bool chimney = false;
    // The hammers whose box covers the cell, in table order.
    std::array<std::uint8_t, 4> hammers{};
    std::int32_t hammerCount = 0;
};

struct ForjaCarve {
    // Borrowed from the plan's definition, so it is valid only while the plan's data lives.
    const ColossalTheme* theme = nullptr;
    std::int32_t F = 0;
    // Local u of the stair's head.
    float E = 0.0f;
    // Height of the stair's head above F.
    float S = 0.0f;
    bool keyRoom = false;
};

bool InBox(float P, float R, float G, float p0, float p1, float r0, float r1, float g)
{
    // The bounds are strict, so a point on a face is outside. The box is centred on v = 0, and g
    // is its half width.
    return P > p0 && P < p1 && R > r0 && R < r1 && std::fabs(G) < g;
}

// The four rooms and their walls, the partition, the floors, the boilers and the vents.
BlockId HallsBlock(const ForjaCarve& k, const ForjaCell& c, std::int32_t level, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float P = c.P;
    const float G = c.G;
    // Kept apart from the other rooms because the boilers and vents below are drawn only inside
    // it.
    const bool boiler = InBox(P, R, G, -64.0f, -34.0f, 0.0f, 18.0f, 18.0f);
    const bool room = boiler || InBox(P, R, G, -34.0f, 18.0f, -8.0f, 16.0f, 18.0f) ||
                      InBox(P, R, G, 18.0f, 50.0f, -6.0f, 10.0f, 4.0f) ||
                      InBox(P, R, G, 108.0f, 122.0f, -46.0f, -36.0f, 6.0f);
    // Each shell box is its room grown by 2 on every side. Neighbouring shells reach into each
    // other's rooms, so a cell counts as wall only if no room claims it: u = 17, height 5 lies in
    // the gallery's shell but stays open as part of the nave.
    const bool shell = InBox(P, R, G, -66.0f, -32.0f, -2.0f, 20.0f, 20.0f) ||
                       InBox(P, R, G, -36.0f, 20.0f, -10.0f, 18.0f, 20.0f) ||
                       InBox(P, R, G, 16.0f, 52.0f, -8.0f, 12.0f, 6.0f) ||
                       InBox(P, R, G, 106.0f, 124.0f, -48.0f, -34.0f, 8.0f);
    const bool partition = InBox(P, R, G, -35.5f, -32.5f, -10.0f, 20.0f, 20.0f);
    // The partition is tested ahead of the rooms because it stands inside both the boiler hall and
    // the nave. It is solid here; ForjaBlock cuts its doorway later.
    if (partition || (shell && !room))
        b = Mod(c.lx, 6) == 0 || Mod(level, 5) == 0 ? t.trim : t.work;
    else if (room)
        b = blocks::kAir;

    // Each floor is the level just under its room. The boiler hall's air starts at height 0, so
    // its floor is level -1.
    const bool boilerFloor = level == -1 && P > -64.0f && P < -34.0f && std::fabs(G) < 18.0f;
    const bool naveFloor = level == -9 && P > -34.0f && P < 18.0f && std::fabs(G) < 18.0f;
    const bool galleryFloor = level == -7 && P > 18.0f && P < 50.0f && std::fabs(G) < 4.0f;
    const bool mouldFloor = level == -47 && P > 108.0f && P < 122.0f && std::fabs(G) < 6.0f;
    if (boilerFloor || naveFloor || galleryFloor || mouldFloor)
        b = t.trim;

    if (!boiler)
        return b;
    for (const auto& [bx, bz] : kBoilers) {
        // Distance from a horizontal axis at height 6 that runs along v. The boiler is a cylinder
        // of radius 5 and length 12, so it spans heights 1 to 11.
        const float e = std::sqrt((P - bx) * (P - bx) + (R - 6.0f) * (R - 6.0f));
        if (e < 5.0f && std::fabs(G - bz) < 6.0f)
            b = Mod(c.lz, 4) == 0 ? t.gold : t.iron;
        // Picks the end that faces the middle aisle: for bz = -10 the glow is centred on v = -4,
        // for bz = 10 on v = 4.
        if (e < 2.2f && std::fabs(G - (bz - 6.0f * (bz < 0.0f ? -1.0f : 1.0f))) < 1.4f)
            b = t.ember;
        if (std::fabs(P - bx) < 1.6f && std::fabs(G - bz) < 1.6f && R > 10.0f)
            b = t.gold;
    }
    for (const float vx : kVents)
        if (std::fabs(P - vx) < 1.6f && std::fabs(G) < 1.6f && R < 1.5f)
            b = t.gold;
    return b;
}

// The nave's glowing floor, its three belts, their supports and rails, and its relics.
BlockId NaveBlock(const ForjaCarve& k, const ForjaCell& c, std::int32_t level, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float P = c.P;
    const float G = c.G;
    if (!(P > -35.0f && P < 19.0f && R > -9.0f && R < 17.0f && std::fabs(G) < 19.0f))
        return b;
    // The glow fills levels -9 and -8. The belt supports come later because they stand in its
    // upper level.
    if (P > -34.0f && P < 18.0f && std::fabs(G) < 18.0f && R <= -7.5f)
        b = t.ember;
    for (const float bz : kBeltLines) {
        const float W = std::fabs(G - bz);
        // Subtracting the distance from the belt's middle bends the stripes into a V. A stripe at
        // u = 4.5 beside the middle (W = 0.5) lies at u = 5.5 one block further out.
        if (W < 2.5f && level == -6)
            b = Mod(static_cast<std::int32_t>(std::floor(P - W)), 4) == 0 ? t.sun : t.marbleDark;
        // Supports fall at lx = -34, -26 and so on up to 14, filling levels -8 and -7 under the
        // belt.
        if (Mod(c.lx + 34, 8) == 0 && W < 2.5f && R > -8.0f && R <= -6.0f)
            b = t.iron;
        if (P > -34.0f && P < 18.0f && std::fabs(W - 2.5f) < 0.6f && level == -5)
            b = t.iron;
    }
    // Level -5 is the one right above the belts, so the relics lie on them.
    if (level == -5)
        for (const auto& [x, z] : kNaveRelics)
            if (std::fabs(P - x) < 1.2f && std::fabs(G - z) < 1.0f)
                b = t.relic;
    return b;
}

// The lift shaft with its ladder, the domed arena with the great anvil, and the shaft's landing.
BlockId DepthsBlock(const ForjaCarve& k, const ForjaCell& c, std::int32_t level, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float P = c.P;
    const float G = c.G;
    if (P > 46.0f && P < 58.0f && std::fabs(G) < 6.0f && R > -48.0f && R < 10.0f) {
        if (P > 48.0f && P < 56.0f && std::fabs(G) < 4.0f && R > -46.0f && R < 6.0f)
            b = c.lx == 55 && c.lz == 0 ? blocks::kLadder : blocks::kAir;
        else if (!(P > 18.0f && P < 50.0f && R > -6.0f && std::fabs(G) < 4.0f) && IsReplaceableForCarving(b))
            b = t.work;
    }
    const float J = c.J;
    if (J < 25.0f && R > -49.0f && R < -17.0f) {
        // The dome is a flattened curve with its top 26 above the arena floor at -46. Dividing by
        // 28 instead of the room's radius of 22 keeps the sides tall: the ceiling is at -20 in the
        // centre, about -23.5 at J = 14 and about -30 at the edge.
        const float q = std::clamp(1.0f - (J / 28.0f) * (J / 28.0f), 0.0f, 1.0f);
        if (J < 22.0f && R > -46.0f && R < 26.0f * std::sqrt(q) - 46.0f)
            b = blocks::kAir;
        else if (J < 24.0f && R > -48.0f && R < -18.0f)
            b = Mod(level, 6) == 0 ? t.gold : t.work;
        if (J < 22.0f && level == -47)
            b = std::fabs(J - 16.0f) < 1.2f ? t.ember : t.trim;
        // A block 12 long and 5 high. The second test leaves out the middle 6 below -43, so the
        // anvil stands on two feet.
        const bool anvil = std::fabs(P - 88.0f) < 6.0f && std::fabs(G) < 2.5f && R > -46.0f && R <= -41.0f &&
                           !(std::fabs(P - 88.0f) < 3.0f && R < -43.0f);
        const bool horn = std::fabs(P - 95.0f) < 2.0f && std::fabs(G) < 1.5f && R > -43.0f && R <= -41.0f;
        if (anvil || horn)
            b = t.iron;
    }
    // Opens the landing between shaft and arena. It comes after both because it cuts through the
    // shaft's wall and the arena's shell.
    if (P > 48.0f && P < 58.0f && std::fabs(G) < 3.0f && R > -46.0f && R < -40.0f)
        b = blocks::kAir;
    return b;
}

// Draws each hammer raised, at rest; its strike height is not used for blocks.
BlockId HammersBlock(const ForjaCarve& k, const ForjaCell& c, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    // Stops at hammerCount because the unused entries are 0, which would name the first hammer.
    for (std::int32_t n = 0; n < c.hammerCount; ++n) {
        const Hammer& h = kHammers[c.hammers[static_cast<std::size_t>(n)]];
        const float ax = std::fabs(c.P - h.x);
        const float az = std::fabs(c.G - h.z);
        // Underside of the resting head, leaving 2 blocks of rod above it. A nave hammer with top
        // 16 and head 5 gets its head from 9 to 14 and its rod from 14 to 16.
        const float a = h.top - h.head - 2.0f;
        if (ax < 1.2f && az < 1.2f && R > a + h.head && R < h.top)
            b = t.iron;
        if (ax < h.halfX && az < h.halfZ && R >= a && R < a + h.head)
            b = R >= a + h.head - 1.0f ? t.gold : t.marbleDark;
    }
    return b;
}

// The gated passage behind the arena and the master mould's chamber with its chests.
BlockId TreasureBlock(const ForjaCarve& k, const ForjaCell& c, std::int32_t level, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const bool passage = c.lx >= 98 && c.lx <= 107;
    // The opening is 3 wide and 4 high. The passage wall forms a collar one block thick round it,
    // and the J test keeps that collar out of the arena, whose edge is at u = 100.
    const bool gate = passage && c.lz >= -1 && c.lz <= 1 && level >= -46 && level <= -43;
    if (passage && !gate && c.lz >= -2 && c.lz <= 2 && level >= -47 && level <= -42 && c.J >= 22.0f)
        b = t.work;
    const float P = c.P;
    const float G = c.G;
    if (P > 108.0f && P < 122.0f && R > -46.0f && R < -36.0f && std::fabs(G) < 6.0f) {
        for (const auto& [x, z, height] : kMouldColumns)
            if (std::fabs(P - x) < 1.5f && std::fabs(G - z) < 1.0f && R <= height - 46.0f)
                b = t.relic;
        // A basin 6 by 4 and two levels high, with the glow in the middle of its upper level, -45.
        if (std::fabs(P - 115.0f) < 3.0f && std::fabs(G) < 2.0f && R <= -44.0f)
            b = R > -45.0f && std::fabs(P - 115.0f) < 2.0f && std::fabs(G) < 1.0f ? t.ember : t.iron;
        if (level == -46 && c.lz == 5 && (c.lx == 109 || c.lx == 111 || c.lx == 113))
            b = blocks::kChest;
    }
    // Runs last so the corridor wins over anything placed before it. 101 and 104 must match the
    // doors PlanForja adds.
    if (gate)
        b = GateCorridorBlock(c.lx, 101, 104, k.keyRoom);
    return b;
}

// The stair down from the ground with its portal, and the two chimneys up through it.
BlockId SurfaceBlock(const ForjaCarve& k, const ForjaCell& c, std::int32_t level, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float P = c.P;
    const float G = c.G;
    const float E = k.E;
    const float S = k.S;
    if (P > E - 2.0f && P < -63.0f && std::fabs(G) < 8.0f) {
        // Runs from 0 at the stair's head to 1 at the boiler hall. With E = -94 and S = 26, the
        // tread at u = -79 is at half way, height 13, with 8 blocks of air above it. The stair air
        // also cuts through the boiler hall's shell, which is why this step follows HallsBlock.
        const float u = std::clamp((P - E) / (-64.0f - E), 0.0f, 1.0f);
        const float h = S * (1.0f - u);
        if (std::fabs(G) < 4.0f && P > E - 1.0f) {
            if (R > h && R < h + 8.0f)
                b = blocks::kAir;
            else if (R > h - 1.0f && R <= h)
                b = t.trim;
        }
        // The portal frame is 12 high with an opening 8 wide whose top is 7 above the stair's
        // head.
        if (std::fabs(P - E) < 1.5f && std::fabs(G) < 7.0f && R > S - 1.0f && R < S + 11.0f &&
            !(std::fabs(G) < 4.0f && R < S + 7.0f))
            b = Mod(level, 3) == 0 ? t.gold : t.work;
        if (std::fabs(P - E) < 2.0f && R > S + 10.0f && R < S + 12.0f)
            b = t.gold;
    }
    if (!c.chimney)
        return b;
    for (const float cx : kChimneys) {
        const float f = std::sqrt((P - cx) * (P - cx) + G * G);
        // Each chimney starts one block below its hall's ceiling (18 or 16), so the flue breaks
        // through the shell into the room. It ends 14 above the ground of its own column.
        if (f < 2.8f && R > (cx < -30.0f ? 17.0f : 15.0f) && R < c.d + 14.0f)
            b = f < 1.6f ? blocks::kAir : t.brick;
    }
    return b;
}

BlockId ForjaBlock(const ForjaCarve& k, const ForjaCell& c, std::int32_t y, BlockId b)
{
    // Level 0 is the block at F, and R is the middle of that block's height.
    const std::int32_t level = y - k.F;
    const float R = static_cast<float>(level) + 0.5f;
    b = HallsBlock(k, c, level, R, b);
    b = NaveBlock(k, c, level, R, b);
    // Trim strips at both ends of the belts, laid after NaveBlock so they replace the belt ends.
    if (level == -6 && std::fabs(c.G) < 14.0f &&
        ((c.P > -37.0f && c.P < -32.0f) || (c.P > 16.0f && c.P < 21.0f)))
        b = k.theme->trim;
    // The doorway through the partition, from the top of the belts up to 6. It must follow
    // HallsBlock, which would fill it again.
    if (c.P > -35.0f && c.P < -33.0f && std::fabs(c.G) < 3.0f && R > -5.0f && R < 6.0f)
        b = blocks::kAir;
    b = DepthsBlock(k, c, level, R, b);
    b = HammersBlock(k, c, R, b);
    b = TreasureBlock(k, c, level, R, b);
    return SurfaceBlock(k, c, level, R, b);
}

}  // namespace

std::shared_ptr<const DungeonPlan> PlanForja(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;

    // The forge lies 25 below the lowest ground over its length, so no hall breaks the surface.
    std::int32_t lowest = 2147483647;
    // Takes 16 steps along u on three lines, 48 samples in all. The highest shell ends 20 above F,
    // which leaves 5 blocks of cover at the lowest sample.
    for (std::int32_t lx = -66; lx <= 114; lx += 12)
        for (const std::int32_t lz : {-18, 0, 18})
            lowest = std::min(lowest, SurfaceAt(generator, frame, lx, lz));
    const std::int32_t F = lowest - 25;
    frame.baseY = F;

    // The stair drops one level per block plus five, at least 20 long; three rounds let it
    // settle where the ground it starts from is.
    std::int32_t E = -84;
    // Each round samples the ground at the E found by the round before. If that ground is 25 above
    // F, the length is 30 and E becomes -94; if it is 15 or less, the minimum of 20 applies.
    for (int round = 0; round < 3; ++round)
        E = -64 - std::max(SurfaceAt(generator, frame, E, 0) - F + 5, 20);
    ForjaFields& fields = frame.shapeFields.emplace<ForjaFields>();
    fields.entranceLocalX = E;
    // Sampled again at the final E, so the portal stands on its real ground even if the rounds
    // have not settled.
    fields.entranceY = SurfaceAt(generator, frame, E, 0) + 1;

    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t bottom = -448 + 32 * i;
        // Picks the 32-high sections that overlap F - 50 to F + 30. With F = 40 these start at
        // -32, 0, 32 and 64.
        if (bottom + 32 > F - 50 && bottom < F + 30)
            frame.sectionReach[static_cast<std::size_t>(i)] = 130;
    }

    const ColumnCell entrance = frame.LocalToWorld(E - 4, 6);
    plan.entranceX = entrance.x;
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = generator.SampleColumn(entrance.x, entrance.z).height;
    const std::int32_t r = definition.footprintRadius;
    plan.minX = siteX - r;
    plan.maxX = siteX + r;
    plan.minZ = siteZ - r;
    plan.maxZ = siteZ + r;
    plan.minY = F - 52;
    plan.maxY = std::max(plan.entranceY, lowest + 1) + 40;

    // Room levels are above F; the rooms take structure heights.
    const std::int32_t base = F - 64;
    plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, -64, -18, -34, 18, base, base + 18);
    AddColossalRoom(frame, plan, kRoomBoss, 56, -22, 101, 23, base - 46, base - 20);
    const std::int32_t mould = AddColossalRoom(frame, plan, kRoomTreasure, 108, -6, 122, 7, base - 46, base - 36);

    // F - 46 is the bottom of the gate opening in TreasureBlock, whose corridor uses the same 101
    // and 104.
    AddGateAndBarsDoors(frame, plan, 101, 104, F - 46, mould);

    AddColossalMenhir(frame, plan, E - 4, 6, plan.entranceY + 1);
    AddColossalMenhir(frame, plan, -60, 12, F);
    AddColossalMenhir(frame, plan, 64, -14, F - 46);

    plan.isColossal = 1;
    const DungeonRoom& vault = plan.rooms[static_cast<std::size_t>(mould)];
    plan.vaultBox = {vault.minX, vault.minY, vault.minZ, vault.maxX, vault.maxY, vault.maxZ};
    return draft.plan;
}

void CarveForja(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    const ForjaFields* fields = FieldsOf(plan);
    if (fields == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    ForjaCarve k;
    k.theme = &frame.definition->blocks;
    k.F = frame.baseY;
    k.E = static_cast<float>(fields->entranceLocalX);
    k.S = static_cast<float>(fields->entranceY - frame.baseY);
    k.keyRoom = plan.keyRoom >= 0;
    const std::int32_t F = k.F;
    const std::int32_t S = fields->entranceY - F;
    const float edge = static_cast<float>(frame.definition->footprintRadius - 2);

    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            const LocalPoint local =
                frame.WorldToLocal(static_cast<float>(x0 + x) + 0.5f, static_cast<float>(z0 + z) + 0.5f);
            ForjaCell c;
            c.P = local.u;
            c.G = local.v;
            // Skips columns the forge cannot touch. The limits must enclose every shell: the
            // treasure chamber's ends at u = 124 and the arena's at 24 from its centre. Anything
            // built further out would be cut off here.
            if (std::max(std::fabs(c.P), std::fabs(c.G)) > edge || c.P < k.E - 4.0f || c.P > 126.0f ||
                std::fabs(c.G) > 26.0f)
                continue;
            c.lx = static_cast<std::int32_t>(std::floor(c.P));
            c.lz = static_cast<std::int32_t>(std::floor(c.G));
            c.J = std::sqrt((c.P - 78.0f) * (c.P - 78.0f) + c.G * c.G);
            // The cap of 4 matches the size of c.hammers and keeps the index inside it.
            for (std::size_t n = 0; n < kHammers.size() && c.hammerCount < 4; ++n)
                if (std::fabs(c.P - kHammers[n].x) <= kHammers[n].halfX + 0.5f &&
                    std::fabs(c.G - kHammers[n].z) <= kHammers[n].halfZ + 0.5f)
                    c.hammers[static_cast<std::size_t>(c.hammerCount++)] = static_cast<std::uint8_t>(n);
            std::int32_t ground = 0;
            if (columnHeights != nullptr) {
                // Heights are stored row by row along x, and are turned into levels above F here.
                ground = columnHeights[z * kColumnEdge + x] - F;
                c.d = static_cast<float>(ground);
                c.chimney = std::fabs(c.G) < 3.0f && (std::fabs(c.P + 49.0f) < 3.0f || std::fabs(c.P + 10.0f) < 3.0f);
            }
            SpanList spans;
            // Covers all the rooms and shells, which reach from -48 to 20. The stair and the
            // chimneys need spans of their own because they go up to the surface.
            AddSpan(spans, F - 50, F + 21);
            if (columnHeights != nullptr && c.P < -62.0f)
                AddSpan(spans, F + std::min(0, S) - 3, F + std::max(ground, S) + 14);
            if (c.chimney)
                AddSpan(spans, F + 13, F + ground + 17);
            // A chimney span starts at F + 13, inside the main span that ends at F + 21, so
            // overlaps are joined before carving.
            MergeSpans(spans);
            CarveSpans(sections, x, z, spans, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return ForjaBlock(k, c, y, was); });
        }
    }
    // Stamped after the whole column is carved, so the carving above cannot overwrite the props.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

// Returns true for any point within the hazard bounds, harmed or not. Damage is the largest single
// source, not a sum.
bool ForjaHazards(const DungeonPlan& plan, const Vector3& point, float forjaClock, ForgeHazardState& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return false;
    const ColossalPlan& frame = *plan.colossal;
    const LocalPoint local = frame.WorldToLocal(point.x, point.z);
    const float P = local.u;
    const float G = local.v;
    const float m = point.y - static_cast<float>(frame.baseY);
    if (P < -66.0f || P > 102.0f || std::fabs(G) > 24.0f || m < -48.0f || m > 20.0f)
        return false;
    out.inside = 1;
    for (const float bz : kBeltLines) {
        // The belt's top is at -5, so this catches a point resting on it or slightly above.
        if (P > -35.0f && P < 19.0f && std::fabs(G - bz) < 2.5f && m >= -5.1f && m < -3.7f) {
            out.push = 1;
            out.pushVector = TurnOffset(frame.facing, kBeltSpeed, 0.0f);
        }
    }
    for (const Hammer& h : kHammers) {
        // Only the struck position counts. A gallery hammer (strike -6, head 4) reaches from -6.5
        // to -1.
        if (std::fabs(P - h.x) >= h.halfX + 0.3f || std::fabs(G - h.z) >= h.halfZ + 0.3f || m < h.strike - 0.5f ||
            m > h.strike + h.head + 1.0f)
            continue;
        const float v = Fraction(forjaClock / kCycleSeconds + h.phase);
        // The head drops during the first 0.12 of the cycle, stays down until 0.25 and is back up
        // at 0.85. The 0.9 limit below makes it harmful from 0.108 to 0.31, about half a second.
        const float down = v < 0.12f ? v / 0.12f : v < 0.25f ? 1.0f : std::max(0.0f, 1.0f - (v - 0.25f) / 0.6f);
        if (down >= 0.9f) {
            out.damage = std::max(out.damage, kHammerHarm);
            // Shoves sideways along v, away from the hammer's middle; exactly on the middle it
            // goes to +v. If several hammers hit, the last in the table sets the direction.
            out.knockback = TurnOffset(frame.facing, 0.0f, (G < h.z ? -1.0f : 1.0f) * kHammerShove);
        }
    }
    for (std::size_t i = 0; i < kVents.size(); ++i) {
        if (std::fabs(P - kVents[i]) >= 2.4f || std::fabs(G) >= 2.4f || m <= 0.0f || m >= 14.0f)
            continue;
        // Time in quarter cycles, shifted by one for each vent, so they blow in the order 0, 3, 2,
        // 1. Each blows for 1.4 quarters, 0.84 seconds, and overlaps the next by 0.24.
        const float u = Fraction(forjaClock / kCycleSeconds) * 4.0f + static_cast<float>(i);
        if (u - 4.0f * std::floor(u / 4.0f) < 1.4f)
            out.damage = std::max(out.damage, kVentHarm);
    }
    return true;
}

void ForjaEvents(const DungeonPlan& plan, float previousClock, float clock, std::vector<ForgeEvent>& out)
{
    // Time must move forward; equal or reversed clocks give no events.
    if (FieldsOf(plan) == nullptr || !(previousClock < clock))
        return;
    const ColossalPlan& frame = *plan.colossal;
    // Both clocks are counted in cycles. An event is due when a whole number lies between the
    // shifted values, and a long gap still gives one event per hammer or vent. Kind 1 is a hammer,
    // 0 a vent.
    const float c = previousClock / kCycleSeconds;
    const float d = clock / kCycleSeconds;
    const auto at = [&frame](float x, float y, float z) {
        const Vector3 turned = TurnOffset(frame.facing, x, z);
        return Vector3(static_cast<float>(frame.originX) + turned.x, y, static_cast<float>(frame.originZ) + turned.z);
    };
    const float F = static_cast<float>(frame.baseY);
    // A hammer strikes when its cycle passes 0.12: the moment its head lands.
    for (const Hammer& h : kHammers)
        if (std::floor(h.phase + d - 0.12f) != std::floor(h.phase + c - 0.12f))
            out.push_back({at(h.x, F + h.strike, h.z), 1});
    const float c0 = std::floor(c);
    for (std::size_t i = 0; i < kVents.size(); ++i) {
        // The same quarter count as in ForjaHazards, so a burst begins as its damage does. For
        // vent 1, going from cycle 0.70 to 0.76 moves the count from 3.8 to 4.04 and passes 4.
        const float g = static_cast<float>(i) + (c - c0) * 4.0f;
        if (std::floor(((d - c) * 4.0f + g) / 4.0f) != std::floor(g / 4.0f))
            out.push_back({at(kVents[i], F + 1.5f, 0.0f), 0});
    }
}

void ForjaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    const float h = static_cast<float>(plan.colossal->baseY - 64);
    // The pairs are the boiler hall, nave, arena and treasure chamber. The gallery needs none, as
    // its heights fall within the nave's.
    SectionSlotsOfHeights({{{h - 2.0f, h + 20.0f}, {h - 10.0f, h + 16.0f}, {h - 48.0f, h - 20.0f}, {h - 48.0f, h - 36.0f}}},
                          out);
}
