/*
 * Carves the temple and its lake into one 32 x 32 chunk column. CarveSantuario works out what is
 * common to the call, then for each block column inside the basin's ellipse fills a SantuarioCell
 * and lets CarveSpans ask SantuarioBlock for every height. That passes the block through the
 * ground, the temple stages and the basin details in a fixed order, each stage keeping or
 * replacing what the one before gave, so later stages cut openings through earlier walls. Blocks
 * depend only on the plan, the position, the surface height and the block already there, so
 * neighbouring chunk columns meet.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/santuario.h"
#include "colossal/shapes/santuario_fields.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
constexpr float kDesignShift = 40.0f;
constexpr float kBasinEdge = 148.0f;
constexpr float kBasinReach = 145.0f;

// The roof leans 18 degrees, the nave 15, the ink hall's slab -12.
const float kCos18 = std::cos(18.0f * kPi / 180.0f);
const float kSin18 = std::sin(18.0f * kPi / 180.0f);
const float kCos15 = std::cos(15.0f * kPi / 180.0f);
const float kSin15 = std::sin(15.0f * kPi / 180.0f);
const float kCosSlab = std::cos(-0.20943952f);
const float kSinSlab = std::sin(-0.20943952f);

// Design X and local z of each post.
constexpr std::array<std::array<float, 2>, 4> kDeadPosts = {{{-60.0f, 20.0f}, {60.0f, -30.0f}, {100.0f, 26.0f}, {-40.0f, -34.0f}}};

// One twisted pillar of the ink hall: the turns of its centre's offsets.
struct InkPillar {
    // A pillar's foot stands on a ring of radius 16 at angle theta and its centre drifts towards
    // theta + 1 as it rises, or the opposite way when negated.
    float twistCos, twistSin, ringCos, ringSin;
    bool negated;
};

// Worked out once per call and only read by the stages; the theme is borrowed from the plan's
// definition.
struct SantuarioCarve {
    const ColossalTheme* theme = nullptr;
    bool keyRoom = false;
    std::array<float, 4> postGround{};  // the lake floor's target level at each dead post
    std::array<InkPillar, 6> pillars{};
};

// One block column's values, made once so that the per-height rules stay cheap. The stages take it
// by mutable reference because reading the noise updates its cached cell.
struct SantuarioCell {
    float X = 0.0f;  // design coordinate: local x + 40
    float G = 0.0f;  // local z
    std::int32_t Xc = 0;  // the cell's X and local z
    std::int32_t lz = 0;
    std::int32_t d = 0;  // the old ground level
    std::int32_t g = 0;  // the new ground level
    // How far the lake has replaced the terrain: 1 in the middle, 0 at the outer rim.
    float w = 0.0f;
    float J = 0.0f;  // distance to the ink hall's centre
    bool islet = false;
    bool footprint = false;
    std::array<bool, 4> postNear{};  // a dead post or its brace can stand in the column
    ColumnNoise wall, grass;
};

// The bed lies near -8, give or take 1.5 by noise, out to e = 95, then rises 12 by e = 125. With N
// at 0.5 the target is -8 at 95, -2 at 110 and 4 at 125.
float LakeTarget(float X, float G, float e)
{
    const float N = ColossalNoise3D(X, 0.0f, G, 18.0f, 21);
    return (N - 0.5f) * 3.0f - 8.0f + 12.0f * std::clamp((e - 95.0f) / 30.0f, 0.0f, 1.0f);
}

// Within 3.5 blocks of design (-14, 6), where the planner puts the entrance.
bool InIslet(float X, float G) { return (X + 14.0f) * (X + 14.0f) + (G - 6.0f) * (G - 6.0f) < 12.25f; }

// With new ground g = -8 and old ground d = 6, levels -7..-1 become water, 0..22 air, and -8 and
// -9 verdin. Below that, old ground changes only where the block is replaceable and above level
// -14, which fills holes under the bed; where g lies over d, the gap is filled outright.
BlockId GroundBlock(const SantuarioCarve& k, SantuarioCell& c, std::int32_t v, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    if (v > c.g) {
        if (v < 0 && c.w > 0.0f)
            b = blocks::kWater;
        else if (v <= std::max(c.d, 2) + 16)
            b = blocks::kAir;
        // With g over -2 the grass stands at level 0 or higher, above the water, which fills only
        // levels under 0.
        if (v == c.g + 1 && c.g > -2 && !c.islet && c.grass.At(R) > 0.72f)
            b = blocks::kTallGrass;
    } else if (v > c.g - 2) {
        b = t.verdin;
    } else if ((v > c.d - 1 || v > -14) && (v > c.d || IsReplaceableForCarving(b))) {
        b = t.coralDark;
    }
    return b;
}

BlockId WallBlock(const SantuarioCarve& k, SantuarioCell& c, float R)
{
    return c.wall.At(R) > 0.6f ? k.theme->trim : k.theme->work;
}

// The tilted roof and nave rising out of the water, the shaft down and its landing.
BlockId UpperBlock(const SantuarioCarve& k, SantuarioCell& c, std::int32_t v, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float X = c.X;
    const float G = c.G;
    const float aG = std::fabs(G);
    // Courses follow the tilted axis, every third one trim. FloorMod keeps the pattern going below
    // zero: course -1 gives 2 and course -3 gives 0.
    const auto shell = [&](float along) {
        if (c.wall.At(R) < 0.25f)
            return t.verdin;
        return FloorMod(static_cast<std::int32_t>(std::floor(along)), 3) == 0 ? t.trim : t.work;
    };
    // Turns the column into the roof's own axes about X 0, level -6: u runs up the leaning axis, s
    // and aG measure away from it. The larger of the two gives a square pyramid, 17 to each side
    // at u = 0 and closed at u = 20; a second one 3 shorter hollows it.
    const float u = (R + 6.0f) * kCos18 - X * kSin18;
    const float s = std::fabs(X * kCos18 + (R + 6.0f) * kSin18);
    const float m = std::max(aG, s);
    const bool roofShell = u > 0.0f && u < 20.0f && m < 0.85f * (20.0f - u);
    if (roofShell)
        b = u < 17.0f && m < 0.85f * (17.0f - u) ? blocks::kAir : shell(u);

    // The nave's axes about X -20, level -17: a runs along it, nb from floor to ceiling. The inner
    // box is 2 smaller on every side, which leaves the shell. Coming after the roof, the nave
    // replaces it where they cross.
    const float a = (R + 17.0f) * kSin15 + (X + 20.0f) * kCos15;
    const float nb = (R + 17.0f) * kCos15 - (X + 20.0f) * kSin15;
    if (std::fabs(a) < 22.0f && std::fabs(nb) < 10.0f && aG < 14.0f) {
        if (std::fabs(a) < 20.0f && std::fabs(nb) < 8.0f && aG < 12.0f) {
            b = blocks::kAir;
            for (const float pa : {-14.0f, -4.0f, 6.0f, 16.0f})
                if (std::fabs(a - pa) < 1.3f && std::fabs(aG - 8.0f) < 1.3f)
                    b = std::fabs(nb) > 6.5f ? t.gold : t.work;
            if (std::fabs(a - 2.0f) < 3.0f && aG < 3.0f && nb < -6.5f)
                b = t.glyph;
        } else {
            b = shell(nb);
        }
    }
    // From u = 17 up the pyramid is solid, so without this hole its tip would close the way in.
    if (roofShell && s < 2.5f && aG < 2.5f && u > 12.0f)
        b = blocks::kAir;

    // Cut after roof and nave so that it pierces both. The ladder fills one cell from level -21 to
    // 13; level -22 is overwritten with a solid floor, ladder cell included.
    if (std::fabs(X + 4.5f) < 2.0f && aG < 2.0f && R > -22.0f && R < 14.0f) {
        b = c.Xc == -5 && c.lz == 0 ? blocks::kLadder : blocks::kAir;
        if (v == -22)
            b = t.work;
    }
    if (X > -3.0f && X < 15.0f && aG < 4.5f) {
        // The landing's floor slopes from -20.5 at X -2 to -25 at X 14. At X 6 it is -22.75: trim
        // at level -24 and air at -23..-19. The casing replaces only cells that are not air, so it
        // shuts out lake water without walling up the shaft or nave.
        const float f = -20.5f - 4.5f * std::clamp((X + 2.0f) / 16.0f, 0.0f, 1.0f);
        if (b != blocks::kAir && R > f - 2.0f && R < f + 7.0f)
            b = t.work;
        if (aG < 2.5f && R > f && R < f + 5.0f)
            b = blocks::kAir;
        if (aG < 2.5f && R > f - 1.0f && R <= f)
            b = t.trim;
    }
    return b;
}

// The stair that returns, its exit, the side hall and the passage on.
BlockId StairBlock(const SantuarioCarve& k, SantuarioCell& c, std::int32_t v, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float X = c.X;
    const float G = c.G;
    const float aG = std::fabs(G);
    // A box with walls 2 thick round a square newel; the steps wind between 2 and 7.5 from the
    // axis.
    if (X > 12.0f && X < 32.0f && aG < 10.0f && R > -42.0f && R < -20.0f) {
        if (X > 14.0f && X < 30.0f && aG < 8.0f && R > -40.0f && R < -22.0f) {
            b = blocks::kAir;
            const float axis = std::max(aG, std::fabs(X - 22.0f));
            if (axis < 2.0f) {
                b = t.trim;
            } else if (axis < 7.5f) {
                // A full turn drops the step tops from -25 to -37. SantuarioLoop repeats this
                // angle to find the last steps, so the centre, the seam and the direction must
                // match.
                const float a = std::fmod(std::atan2(G, X - 22.0f) * 180.0f / kPi + 180.0f, 360.0f);
                const float s = -25.0f - 12.0f * a / 360.0f;
                if (R > s - 1.5f && R < s)
                    b = a > 290.0f ? t.ember : (static_cast<std::int32_t>(std::floor(a / 22.5f)) % 2 == 0 ? t.trim : t.work);
            }
        } else {
            b = WallBlock(k, c, R);
        }
    }
    // The way out faces +X, where the angle is 180 and the step's top is -25 - 6 = -31, flush with
    // this floor at level -32. Going on down past it leads into the loop.
    if (X >= 29.0f && X < 33.0f && aG < 2.5f) {
        if (R > -31.0f && R < -26.0f)
            b = blocks::kAir;
        if (v == -32)
            b = t.trim;
    }
    // This box overlaps the stair's outer wall at X 30..32, so its wall branch leaves out the
    // doorway just cut; otherwise it would close it again.
    if (X > 30.0f && X < 50.0f && aG < 10.0f && R > -42.0f && R < -22.0f) {
        if (X > 32.0f && X < 48.0f && aG < 8.0f && R > -40.0f && R < -24.0f) {
            b = blocks::kAir;
            if ((std::fabs(X - 36.0f) < 1.5f || std::fabs(X - 42.0f) < 1.5f) && R > -37.0f && R < -27.0f && G > 4.5f)
                b = t.woodDark;
            if (std::fabs(X - 46.0f) < 1.5f && std::fabs(R + 32.0f) < 1.5f && G > 1.0f)
                b = G >= 2.2f ? t.skin : t.sun;
            if (std::fabs(X - 39.0f) < 4.0f && std::fabs(R + 32.0f) < 3.0f && G > 7.0f)
                b = t.cloth;
        } else if (!(aG < 2.5f && R > -31.0f && R < -26.0f && X < 33.0f)) {
            b = WallBlock(k, c, R);
        }
    }
    if (X > 44.0f && X < 51.0f && aG < 2.5f && R > -40.0f && R < -35.0f)
        b = blocks::kAir;
    return b;
}

// The corridor that repeats: four alike stretches, their ribs, sconces and glyphs.
BlockId CorridorBlock(const SantuarioCarve& k, SantuarioCell& c, std::int32_t v, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float X = c.X;
    const float G = c.G;
    const float aG = std::fabs(G);
    if (X > 48.0f && X < 92.0f && aG < 6.0f && R > -42.0f && R < -30.0f) {
        const bool inner = X > 50.0f && X < 90.0f && aG < 4.0f;
        if (inner && R > -40.0f && R < -32.0f) {
            b = blocks::kAir;
            // Ribs, idols and glyphs depend on X less the stretch's start, so places 10 apart look
            // alike: X 83.5 has i = 3 and start 80. SantuarioLoop's jump of 30 relies on this
            // length.
            const std::int32_t i = std::clamp(static_cast<std::int32_t>(std::floor((X - 50.0f) / 10.0f)), 0, 3);
            const float start = 50.0f + 10.0f * static_cast<float>(i);
            // The rib is solid at the sides and arched above: its underside is at -34 in the
            // middle and -34.6 at G = 2.
            if (std::fabs(X - start - 1.0f) < 1.0f && (aG >= 2.6f || R >= -34.0f - 0.15f * G * G))
                b = t.trim;
            const float idol = X - start - 6.0f;
            if (std::fabs(idol) < 1.0f && G > 2.4f && R < -35.0f) {
                b = t.skin;
                // The last stretch's idol looks the other way: the one thing that tells them apart.
                const float eye = i < 3 ? idol + 0.5f : idol - 0.5f;
                if (std::fabs(eye) < 0.6f && R > -37.0f && R < -36.0f)
                    b = i == 3 ? t.sun : t.trim;
            }
            if (std::fabs(idol) < 1.0f && G < -2.4f && R < -38.0f)
                b = t.glyph;
        } else {
            b = WallBlock(k, c, R);
        }
        // Level -41 lies just under the open space, so the wall branch has filled it; this turns
        // it into the floor.
        if (inner && v == -41)
            b = t.trim;
    }
    if (X > 88.0f && X < 91.0f && aG < 2.5f) {
        if (R > -40.0f && R < -35.0f)
            b = blocks::kAir;
        if (v == -41)
            b = t.gold;
    }
    return b;
}

// The round hall of ink with its pool, twisted pillars and tilted slab.
BlockId InkHallBlock(const SantuarioCarve& k, SantuarioCell& c, std::int32_t v, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float X = c.X;
    const float G = c.G;
    const float J = c.J;
    if (!(J < 24.0f && R > -58.0f && R < -24.0f))
        return b;
    if (J < 22.0f && R > -56.0f && R < -26.0f) {
        // The pool's top water block is level -49, whose centre is -48.5.
        b = R <= -48.0f ? blocks::kWater : blocks::kAir;
        // The drift grows with height from 0 at the hall's floor. At R = -36 it is 7, so pillar 0,
        // which is negated, has moved from (126, 0) to about (122.2, -5.9).
        const float r = 0.35f * (R + 56.0f);
        for (const InkPillar& pillar : k.pillars) {
            const float twist = pillar.negated ? -r : r;
            if (std::fabs(X - (twist * pillar.twistCos + 16.0f * pillar.ringCos + 110.0f)) < 1.6f &&
                std::fabs(G - (twist * pillar.twistSin + 16.0f * pillar.ringSin)) < 1.6f)
                b = t.work;
        }
        // Height across the tilted slab, measured from X 110, level -52; the upper unit is gold.
        const float q = (R + 52.0f) * kCosSlab - (X - 110.0f) * kSinSlab;
        if (std::fabs((R + 52.0f) * kSinSlab + (X - 110.0f) * kCosSlab) < 7.0f && std::fabs(G) < 6.0f && q > -4.0f &&
            q < 2.0f)
            b = q > 1.0f ? t.gold : t.work;
        // Rises to level -48, one block out of the water, to carry the menhir planned at world y
        // 17.
        if (X > 96.0f && X < 100.0f && G > -14.0f && G < -10.0f && R <= -47.0f)
            b = t.work;
    } else if (!(X < 110.0f && std::fabs(G) < 2.5f && R > -40.0f && R < -35.0f)) {
        // The shell between J 22 and 24 spares the corridor's mouth. X < 110 limits that to the
        // near side; TreasureBlock, which runs later, opens the far one.
        b = WallBlock(k, c, R);
    }
    if (v == -57 && J < 22.0f)
        b = t.trim;
    return b;
}

// The barred passage and the straight treasure hall behind it.
BlockId TreasureBlock(const SantuarioCarve& k, SantuarioCell& c, std::int32_t v, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    const float X = c.X;
    const float G = c.G;
    const bool passage = c.Xc >= 131 && c.Xc <= 137;
    // The open section is 3 cells wide and 4 high, levels -48..-45, with a marble casing one block
    // thick round it.
    const bool gate = passage && c.lz >= -1 && c.lz <= 1 && v >= -48 && v <= -45;
    if (passage && !gate && c.lz >= -2 && c.lz <= 2 && v >= -49 && v <= -44 && c.J >= 21.5f)
        b = t.marble;
    if (passage && c.lz >= -2 && c.lz <= 2 && v == -49)
        b = t.marble;
    if (X > 136.0f && X < 154.0f && std::fabs(G) < 8.0f && R > -50.0f && R < -37.0f) {
        if (X > 138.0f && X < 152.0f && std::fabs(G) < 6.0f && R > -48.0f && R < -39.0f) {
            b = blocks::kAir;
            if (std::fabs(X - 145.0f) < 1.5f && std::fabs(G) < 1.5f && R < -45.0f)
                b = t.gold;
            // Level -48 is the lowest open one, so the chests stand on the hall's floor.
            if (v == -48 && c.lz == 3 && (c.Xc == 140 || c.Xc == 142 || c.Xc == 148))
                b = blocks::kChest;
        } else {
            b = t.marble;
        }
    }
    // The gate cells last, so the hall's end wall does not close the way in.
    if (gate)
        b = GateCorridorBlock(c.Xc, 133, 136, k.keyRoom);
    return b;
}

// Runs last and in every basin column, since dead posts also stand outside the temple's footprint.
BlockId BasinBlock(const SantuarioCarve& k, SantuarioCell& c, std::int32_t v, float R, BlockId b)
{
    const ColossalTheme& t = *k.theme;
    if (c.islet && v < 1 && v > c.g - 4)
        b = v == 0 ? t.verdin : t.coralDark;
    for (std::size_t n = 0; n < kDeadPosts.size(); ++n) {
        if (!c.postNear[n])
            continue;
        const float px = kDeadPosts[n][0];
        const float pz = kDeadPosts[n][1];
        // Taken at the post's centre, so all columns of one post share a foot level however the
        // bed rolls.
        const float ground = k.postGround[n];
        const float dx = c.X - px;
        const float dz = std::fabs(c.G - pz);
        const bool post = std::fabs(dx) < 1.2f && dz < 1.2f && R > ground && R < ground + 14.0f;
        // A slanting beam crossing the post 10 above its foot and rising 1 for every 2 along X: at
        // dx = 4 its middle is 12 up.
        const bool brace = std::fabs(R - (ground + 10.0f) - dx / 2.0f) < 0.9f && dz < 0.9f && std::fabs(dx) < 6.0f &&
                           R > ground;
        if (post || brace)
            b = t.woodDark;
    }
    return b;
}

BlockId SantuarioBlock(const SantuarioCarve& k, SantuarioCell& c, std::int32_t y, BlockId b)
{
    const std::int32_t v = y - 64;
    // Shapes are tested at the block's centre, while exact floors and doors use the whole level v.
    const float R = static_cast<float>(v) + 0.5f;
    b = GroundBlock(k, c, v, R, b);
    if (c.footprint) {
        b = UpperBlock(k, c, v, R, b);
        b = StairBlock(k, c, v, R, b);
        b = CorridorBlock(k, c, v, R, b);
        b = InkHallBlock(k, c, v, R, b);
        b = TreasureBlock(k, c, v, R, b);
    }
    return BasinBlock(k, c, v, R, b);
}

}  // namespace

void CarveSantuario(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                    const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                    const std::int32_t* columnHeights)
{
    if (columnHeights == nullptr || ShapeFieldsOf<SantuarioFields>(plan) == nullptr ||
        !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    SantuarioCarve k;
    k.theme = &frame.definition->blocks;
    k.keyRoom = plan.keyRoom >= 0;
    for (std::size_t n = 0; n < kDeadPosts.size(); ++n) {
        const float P = kDeadPosts[n][0] - kDesignShift;
        const float G = kDeadPosts[n][1];
        // The same distance the columns use, with z weighted by 1.6. The post at (-60, 20) has P =
        // -100 and e about 105, so its foot is near -4.
        k.postGround[n] = LakeTarget(kDeadPosts[n][0], G, std::sqrt((1.6f * G) * (1.6f * G) + P * P));
    }
    for (std::size_t n = 0; n < k.pillars.size(); ++n) {
        const float theta = static_cast<float>(n) * kPi / 3.0f;
        k.pillars[n] = {std::cos(theta + 1.0f), std::sin(theta + 1.0f), std::cos(theta), std::sin(theta), n % 2 == 0};
    }

    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            const LocalColumn local = LocalColumnAt(frame, x0 + x, z0 + z);
            const float P = local.u;
            const float G = local.v;
            // A cheap box test before the square root; the ellipse it encloses reaches 145 along
            // local x and about 90 along z.
            if (std::max(std::fabs(P), std::fabs(G)) > kBasinEdge)
                continue;
            const float e = std::sqrt((1.6f * G) * (1.6f * G) + P * P);
            if (e > kBasinReach)
                continue;
            SantuarioCell c;
            c.X = P + kDesignShift;
            c.G = G;
            // Floor, not truncation: X -4.5 must give cell -5, or the ladder would shift.
            c.Xc = static_cast<std::int32_t>(std::floor(c.X));
            c.lz = static_cast<std::int32_t>(std::floor(G));
            c.d = columnHeights[z * kColumnEdge + x] - 64;
            c.w = 1.0f - std::clamp((e - 125.0f) / 20.0f, 0.0f, 1.0f);
            const float T = LakeTarget(c.X, G, e);
            c.islet = InIslet(c.X, G);
            // Blends from the terrain to the lake bed. With T = -8 and d = 6, full weight gives -9
            // and half weight -2; at weight 0 it is d itself, so the rim joins the untouched land.
            c.g = c.islet ? 0
                          : static_cast<std::int32_t>(
                                std::floor((T - 0.5f - static_cast<float>(c.d)) * c.w + static_cast<float>(c.d)));
            c.footprint = c.X > -45.0f && c.X < 156.0f && std::fabs(G) < 26.0f;
            c.J = std::sqrt((c.X - 110.0f) * (c.X - 110.0f) + G * G);
            for (std::size_t n = 0; n < kDeadPosts.size(); ++n)
                c.postNear[n] = std::fabs(c.X - kDeadPosts[n][0]) < 6.0f && std::fabs(G - kDeadPosts[n][1]) < 1.2f;
            c.wall = ColumnNoise(c.X, G, 7.0f, 9);
            c.grass = ColumnNoise(c.X, G, 2.2f, 31);

            SpanList spans;
            // Ends one above the highest level GroundBlock can clear, max(d, 2) + 16; the
            // footprint's own span covers the temple's depth, far below the bed.
            AddSpan(spans, 64 + std::min(c.g, c.d) - 3, 64 + std::max(c.d, 2) + 17);
            if (c.footprint)
                AddSpan(spans, 3, 81);
            // The two spans usually overlap, and a height visited twice would hand a finished
            // block back to the rule as if it were terrain.
            MergeSpans(spans);
            CarveSpans(sections, x, z, spans, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return SantuarioBlock(k, c, y, was); });
        }
    }
    // After all columns, so the carving above cannot overwrite the props.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}
