/*
 * Plans the templo and carves it block by block from rules in a local frame (u, v), with structure
 * height h = y - 64. PlanTemplo records rooms, doors, menhirs and the entrance; CarveTemplo reads
 * that plan, turns each world column into a TemploColumn and passes its blocks through the rule
 * functions in a fixed order, where a later rule may overwrite an earlier one. TemploStageBlock
 * depends on nothing but its arguments, so a block gets the same answer whenever it is asked for.
 * In the stage mask, bits 0 to 2 belong to the wings and bit 3 to the well.
 */
#include "colossal/shapes/templo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
constexpr float kPlatformTop = 60.0f;
constexpr float kDoorHeight = 20.0f;
constexpr std::uint32_t kWellBit = 8;
// World heights of the stage cells: the stair's plug (structure height -11) to the gates' top (33).
constexpr std::int32_t kStageLowestY = 53;
// The gates end below c = 34, so their top block is h = 33 and y = 33 + 64 = 97. Both limits must
// follow any change to the heights tested in TemploStageBlock.
constexpr std::int32_t kStageHighestY = 97;

constexpr std::array<float, 6> kNavePillarsU = {-66.0f, -57.0f, -48.0f, -39.0f, -30.0f, -21.0f};
constexpr std::array<std::array<float, 2>, 4> kNavePedestals = {{{-69.0f, -8.0f}, {-69.0f, 8.0f}, {-21.0f, -8.0f}, {-21.0f, 8.0f}}};
constexpr std::array<float, 4> kWingPillarsA = {26.0f, 36.0f, 46.0f, 56.0f};
// The wings in mask-bit order: towards -v ("norte"), +v ("sur") and +u ("este").
constexpr std::array<std::array<float, 2>, 3> kWings = {{{0.0f, -1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}}};
constexpr std::array<std::array<std::int32_t, 2>, 3> kCryptRelics = {{{33, -4}, {34, 5}, {42, -5}}};

// Null means the plan has no templo record; the carver and the section query both stop on that.
const TemploFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<TemploFields>(plan); }

// The sun orbs round the hall and the chains that hang the great one, worked out once.
struct HallOrnaments {
    std::array<std::array<float, 3>, 8> orbs{};   // (u, c, v)
    std::array<std::array<float, 2>, 4> chains{};  // (cos, sin) of each chain's angle
};

// The function-local static is built on the first call, and C++ makes that initialisation
// thread-safe. Later calls read the same constant table.
const HallOrnaments& Ornaments()
{
    static const HallOrnaments made = [] {
        HallOrnaments o;
        for (std::size_t k = 0; k < o.orbs.size(); ++k) {
            const float angle = static_cast<float>(k) * kPi / 4.0f;
            // The orbs sit 45 degrees apart on a circle of radius 14, at heights that wander
            // between 25 and 29. Orb 2, for example, is at u = 0, v = 14 and c = 27 + 2 * sin(2),
            // about 28.8.
            o.orbs[k] = {14.0f * std::cos(angle), 27.0f + 2.0f * std::sin(static_cast<float>(k)), 14.0f * std::sin(angle)};
        }
        for (std::size_t k = 0; k < o.chains.size(); ++k) {
            const float angle = static_cast<float>(k) * kPi / 2.0f + kPi / 4.0f;
            o.chains[k] = {std::cos(angle), std::sin(angle)};
        }
        return o;
    }();
    return made;
}

// What one block column of the temple knows before its heights are visited.
struct TemploColumn {
    float u = 0.0f;
    float v = 0.0f;
    float rho = 0.0f;
    float H = 0.0f;  // the natural ground, structure height of its top block's top
    // 0 leaves the ground alone, 1 is the full platform, and values between form the sloping
    // skirt.
    float t = 0.0f;  // platform blend
    float P = 0.0f;  // platform top
    bool ramp = false;
    float Rt = 0.0f;  // ramp top
    float D = 0.0f;   // dome height
    bool nave = false;   // the nave's shell can reach the column
    bool front = false;  // the doorway, façade or horns can
    bool hall = false;
    std::uint32_t nearOrbs = 0;  // the small orbs whose sphere the column crosses
    bool staged = false;         // a stage block can fall in the column
    bool undercroft = false;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    float rs = 0.0f;      // distance from the spiral stair's axis
    float rc = 0.0f;      // distance from the crypt's axis
    // Angle round the stair's axis as a share of a full turn, 0 to 1; it is 0.5 on the +u side.
    float stairPhase = 0.0f;
    std::array<float, 3> along{};   // a of each wing
    std::array<float, 3> across{};  // l of each wing
    std::array<bool, 3> inWing{};
    ColumnNoise wallNoise;
};

struct TemploCarve {
    const ColossalDefinition* definition = nullptr;
    const ColossalTheme* theme = nullptr;
    std::uint32_t mask = 0;
    bool keyRoom = false;
};

// One block of the column: the rules in order, each able to replace what the last left.
struct TemploBlock {
    const TemploCarve& k;
    TemploColumn& col;
    std::int32_t h;
    float c;
    BlockId b;
    // Set once a rule has hollowed this block. The hall and wing shells test it so that their
    // walls do not close a space an earlier rule opened.
    bool interior = false;
    bool noiseKnown = false;
    float q = 0.0f;

    BlockId WallMix()
    {
        // The noise is worked out at the first wall block that needs it and kept, since several
        // shells can ask at the same height and many blocks need none.
        if (!noiseKnown) {
            q = col.wallNoise.At(c);
            noiseKnown = true;
        }
        return q > 0.62f ? k.theme->marbleDark : k.theme->brick;
    }
    void Hollow()
    {
        b = blocks::kAir;
        interior = true;
    }
};

void PlatformAndRamp(TemploBlock& k, const TemploColumn& col)
{
    const ColossalTheme& t = *k.k.theme;
    const float c = k.c;
    if (col.t > 0.0f) {
        // Bands three blocks high alternate: c from 0.5 to 2.5 gives 0 and trim, 3.5 to 5.5 gives
        // 1 and work. FloorMod keeps the pattern going below height 0. Starting at H - 1 also
        // replaces the natural top block.
        if (c > col.H - 1.0f && c <= col.P)
            k.b = FloorMod(static_cast<std::int32_t>(std::floor(c / 3.0f)), 2) == 0 ? t.trim : t.work;
        else if (c > col.P && c <= kPlatformTop + 2.0f)
            k.b = blocks::kAir;
    }
    if (col.ramp) {
        // Where the ground is lower than the ramp this fills up to it. Where the ground is higher,
        // Rt lies below H and nothing is filled; the air rule below then cuts the way down
        // instead.
        if (c > col.H - 1.0f && c <= col.Rt)
            k.b = t.brick;
        if (col.u < -78.0f && c > col.Rt && c < col.Rt + 8.0f)
            k.b = blocks::kAir;
    }
}

void Nave(TemploBlock& k, const TemploColumn& col)
{
    const ColossalTheme& t = *k.k.theme;
    const float c = k.c;
    if (!col.nave || c <= 18.0f || c >= 40.0f)
        return;
    const float u = col.u;
    const float v = col.v;
    const float av = std::fabs(v);
    bool hollow = false;
    if (u > -72.0f && u < -18.0f && av < 10.0f && c > 20.0f && c < 38.0f) {
        k.Hollow();
        hollow = true;
    } else if (u > -74.0f && u < -16.0f && av < 12.0f && c > 18.0f && c < 40.0f && c <= col.P) {
        // The bound c <= P keeps the shell within the platform, so no wall stands free above the
        // skirt. The hollow branch has no such bound.
        k.b = k.WallMix();
    }
    if (u > -72.0f && u < -18.0f && av < 10.0f && k.h == 19)
        k.b = t.marbleDark;
    if (!hollow)
        return;
    for (const float uc : kNavePillarsU) {
        // The ember face is the strip about one block towards -u from the pillar's centre, the
        // side that looks to the doorway; the rest of the pillar is iron.
        for (const float vc : {-6.0f, 6.0f})
            if (std::fabs(u - uc) < 1.2f && std::fabs(v - vc) < 1.2f)
                k.b = std::fabs(v - vc) < 0.6f && std::fabs(u - uc + 1.0f) < 0.6f ? t.ember : t.iron;
        if (k.h == 20)
            for (const float vc : {-3.5f, 3.5f})
                if (std::fabs(u - uc - 4.0f) < 0.8f && std::fabs(v - vc) < 2.0f)
                    k.b = t.woodDark;
    }
    // Three iron blocks, c = 20.5 to 22.5, carry one glyph block at 23.5.
    for (const auto& [uc, vc] : kNavePedestals)
        if (std::fabs(u - uc) < 1.0f && std::fabs(v - vc) < 1.0f && c < 24.0f)
            k.b = c < 23.0f ? t.iron : t.glyph;
}

void FacadeAndHorns(TemploBlock& k, const TemploColumn& col)
{
    const float c = k.c;
    if (!col.front || c <= 19.0f || c >= 51.0f)
        return;
    const ColossalTheme& t = *k.k.theme;
    const float u = col.u;
    const float av = std::fabs(col.v);
    if (u > -78.0f) {
        // This runs after Nave because the doorway must cut through the nave's end wall between u
        // = -74 and -72. The façade test below leaves out the same opening, so it is not filled
        // again.
        if (u < -71.0f && av < 4.0f && c > 20.0f && c < 29.0f)
            k.b = blocks::kAir;
        // The iron line is a V that rises 0.6 per block away from the middle: at av = 10 it lies
        // at c = 35.
        if (u < -75.0f && av < 18.0f && c > 19.0f && c < 42.0f && !(av < 4.0f && c < 29.0f))
            k.b = std::fabs(c - (0.6f * av + 29.0f)) < 0.8f ? t.iron : t.brick;
    }
    if (u > -86.0f && u < -75.0f && av < 16.0f && c > 20.0f && c < 51.0f) {
        const float e = c - 20.0f;
        const float m = e / 30.0f;
        const float r = 0.6f + 2.6f * (1.0f - e / 34.0f);
        // Each horn bows outwards to u = -82 at half height and comes back to -79 at the top,
        // while its v centre moves from 12 to 5 blocks off the axis. Its half-width r shrinks from
        // about 3.2 to 0.9 on the way.
        const float u0 = -79.0f - 3.0f * std::sin(kPi * m);
        for (const float vc : {-12.0f, 12.0f}) {
            const float s = vc < 0.0f ? -1.0f : 1.0f;
            if (std::fabs(u - u0) < r && std::fabs(col.v - (vc - 7.0f * m * m * s)) < r)
                k.b = e < 26.0f ? t.iron : t.roof;
        }
    }
}

void Hall(TemploBlock& k, const TemploColumn& col)
{
    const ColossalTheme& t = *k.k.theme;
    const float u = col.u;
    const float v = col.v;
    const float rho = col.rho;
    const float c = k.c;
    if (c <= -12.0f || c >= 50.0f)
        return;
    const std::int32_t h = k.h;
    // Two spaces share one axis: the domed hall above c = 20, out to rho 18, and the narrower pit
    // below it, out to rho 12. D is 48 at the centre and about 32 at rho = 18, so the dome meets
    // an upright wall.
    if ((rho < 18.0f && c > 20.0f && c < col.D) || (rho < 12.0f && c > -10.0f && c <= 20.0f))
        k.Hollow();
    else if (((rho < 20.0f && c > 18.0f && c < 50.0f) || (rho < 14.0f && c > -12.0f && c < 21.0f)) && !k.interior &&
             c <= col.P)
        k.b = k.WallMix();
    if (rho >= 12.0f && rho < 18.0f && h == 19)
        k.b = t.marbleDark;
    if (std::fabs(rho - 12.0f) < 0.7f && h == 20)
        k.b = t.iron;
    // The central pillar is put back after the pit was hollowed, which would otherwise have
    // removed it. Its gold top is level with the hall floor at h = 19.
    if (rho < 4.5f && c > -10.0f && c <= 20.0f)
        k.b = h == 19 ? t.gold : t.brick;
    // Four iron arms cross the pit from the pillar to the hall floor. They slightly overlap both
    // ends, 3.5 against 4.5 and 12.5 against 12, so no gap is left.
    if (h == 19) {
        const float au = std::fabs(u);
        const float av = std::fabs(v);
        if ((au > 3.5f && au < 12.5f && av < 1.2f) || (av > 3.5f && av < 12.5f && au < 1.2f))
            k.b = t.iron;
    }
    if ((c - 34.0f) * (c - 34.0f) + u * u + v * v < 10.24f)
        k.b = t.sun;
    const HallOrnaments& o = Ornaments();
    const float g = (c - 36.0f) / 10.0f;
    if (g >= 0.0f && g <= 1.0f) {
        // The chains spread as they rise from c = 36 to 46: at c = 41, g is 0.5 and the chain is 7
        // blocks from the axis.
        const float r = 9.0f * g + 2.5f;
        for (const auto& [cosine, sine] : o.chains)
            if (std::fabs(u - r * cosine) < 0.6f && std::fabs(v - r * sine) < 0.6f)
                k.b = t.chain;
    }
    if (col.nearOrbs != 0)
        for (std::size_t n = 0; n < o.orbs.size(); ++n) {
            const auto& [ou, oc, ov] = o.orbs[n];
            // The column's bit is tested first, so the sphere test of radius 1.4 runs just for
            // orbs whose circle the column crosses.
            if ((col.nearOrbs & (1u << n)) != 0 && (u - ou) * (u - ou) + (c - oc) * (c - oc) + (v - ov) * (v - ov) < 1.96f)
                k.b = t.sun;
        }
}

void Wings(TemploBlock& k, const TemploColumn& col)
{
    const ColossalTheme& t = *k.k.theme;
    const float c = k.c;
    if (c <= 18.0f || c >= 36.0f)
        return;
    const std::int32_t h = k.h;
    for (std::size_t i = 0; i < kWings.size(); ++i) {
        if (!col.inWing[i])
            continue;
        const float a = col.along[i];
        const float l = col.across[i];
        const float al = std::fabs(l);
        bool hollow = false;
        if (a > 17.0f && a < 66.0f && al < 9.0f && c > 20.0f && c < 34.0f) {
            k.Hollow();
            // Asking for rho >= 20 keeps wing walls out of the hall, while the hollow branch
            // starts at a = 17 and so breaks through the hall's wall to make the opening.
            hollow = true;
        } else if (a > 16.0f && a < 68.0f && al < 11.0f && c > 18.0f && c < 36.0f && col.rho >= 20.0f && !k.interior &&
                   c <= col.P) {
            k.b = k.WallMix();
        }
        if (a > 17.0f && a < 66.0f && al < 9.0f && h == 19)
            k.b = t.marbleDark;
        if (hollow)
            for (const float ac : kWingPillarsA)
                for (const float lc : {-6.0f, 6.0f})
                    if (std::fabs(a - ac) < 1.1f && std::fabs(l - lc) < 1.1f)
                        k.b = t.iron;
        const float ring = std::sqrt((l - 6.0f) * (l - 6.0f) + (c - 25.0f) * (c - 25.0f));
        if (ring > 1.8f && ring < 3.2f && std::fabs(a - 54.5f) < 0.6f)
            k.b = t.gold;
        // The ember bed replaces the floor laid just above at h = 19 and stands to h = 21; the
        // layer at h = 18 is lined beneath it. It starts where the gate of TemploStageBlock
        // stands, at a = 56.
        if (a > 56.0f && a < 66.0f && al < 9.0f) {
            if (c > 19.0f && c <= 22.0f)
                k.b = t.ember;
            else if (h == 18)
                k.b = t.marbleDark;
        }
        for (const float lc : {-7.0f, 7.0f})
            if (std::fabs(a - 21.0f) < 1.0f && std::fabs(l - lc) < 1.0f && c > 20.0f && c < 24.0f)
                k.b = c < 23.0f ? t.iron : t.glyph;
    }
}

void Undercroft(TemploBlock& k, const TemploColumn& col)
{
    const ColossalTheme& t = *k.k.theme;
    const std::int32_t h = k.h;
    const float c = k.c;
    // The last height let through is h = -11, where c is -10.5. Everything above belongs to the
    // hall's pit.
    if (!col.undercroft || h < -30 || c > -10.0f)
        return;
    const std::int32_t iu = col.iu;
    const std::int32_t iv = col.iv;
    const bool corridorAir = iu >= 11 && iu <= 30 && iv >= -1 && iv <= 1 && h >= -28 && h <= -25;
    const bool corridorShell = iu >= 11 && iu <= 30 && iv >= -2 && iv <= 2 && h >= -29 && h <= -24;
    const bool cryptAir = col.rc < 8.0f && h >= -28 && h <= -19;
    // Corridor air is left out of both shells, so the corridor stays open where it passes through
    // the stair's wall and the crypt's wall.
    if (corridorShell && !corridorAir)
        k.b = t.brick;
    else if ((col.rc < 10.0f && h >= -29 && h <= -17 && !cryptAir) ||
             (col.rs >= 3.5f && col.rs < 5.0f && h >= -29 && h <= -12 && !corridorAir))
        k.b = t.brick;
    if (cryptAir) {
        k.b = blocks::kAir;
        // The furnishings stand in the lowest air layer, directly on the brick floor at h = -29,
        // and must come after the line that clears the crypt.
        if (h == -28) {
            if (std::fabs(col.u - 38.0f) < 2.0f && std::fabs(col.v) < 1.5f)
                k.b = t.gold;
            for (const auto& [ru, rv] : kCryptRelics)
                if (iu == ru && iv == rv)
                    k.b = t.relic;
            if (iv == 5 && (iu == 36 || iu == 38 || iu == 40))
                k.b = blocks::kChest;
        }
    }
    if (corridorAir)
        k.b = GateCorridorBlock(iu, 19, 23, k.k.keyRoom);
    if (col.rs < 3.5f && h >= -28 && h <= -12 && !corridorAir) {
        if (col.rs < 1.0f) {
            k.b = t.marbleDark;
        } else {
            // One turn takes 12 blocks of height and each step is one block thick. At phase 0.25 a
            // step needs -11 - c between 3 and 4, which gives c = -14.5, and again one turn lower
            // at c = -26.5. The steps therefore go down as the phase grows.
            k.b = Fraction((-11.0f - c) / 12.0f - col.stairPhase) * 12.0f < 1.0f ? t.path : blocks::kAir;
        }
    }
}

BlockId TemploBlockAt(const TemploCarve& k, TemploColumn& col, std::int32_t y, BlockId was)
{
    // Taking c at the middle of the block keeps it off whole-number limits: h = 19 gives c = 19.5,
    // which passes c <= 20 and fails c > 20.
    TemploBlock block{k, col, y - 64, static_cast<float>(y - 64) + 0.5f, was};
    PlatformAndRamp(block, col);
    Nave(block, col);
    FacadeAndHorns(block, col);
    if (col.hall)
        Hall(block, col);
    Wings(block, col);
    Undercroft(block, col);
    BlockId staged = blocks::kAir;
    // Stage blocks follow the fixed rules because they replace parts of them, such as the wing
    // floors where the channels run.
    if (col.staged && TemploStageBlock(*k.definition, k.mask, col.u, col.v, block.c, block.h, staged))
        block.b = staged;
    // Sand covers the single top block of the skirt, and just where the skirt is lower than the
    // doorway.
    if (col.t > 0.0f && col.t < 1.0f && block.c > col.P - 1.0f && block.c <= col.P && col.P < kDoorHeight)
        block.b = k.theme->sand;
    return block.b;
}

// Everything of a column that does not change with height.
bool MakeColumn(const ColossalPlan& frame, float edge, std::int32_t wx, std::int32_t wz, std::int32_t surface,
                TemploColumn& col)
{
    const LocalPoint local = frame.WorldToLocal(static_cast<float>(wx) + 0.5f, static_cast<float>(wz) + 0.5f);
    const float u = local.u;
    const float v = local.v;
    const float M = std::max(std::fabs(u), std::fabs(v));
    if (M > edge)
        return false;
    col.u = u;
    col.v = v;
    col.rho = std::sqrt(u * u + v * v);
    col.H = static_cast<float>(surface - 63);
    // With noise at 0.5 the blend is 1 up to M = 74 and 0 from M = 80. Other noise values shift
    // that edge by eight blocks per unit, which makes the skirt ragged.
    col.t = std::clamp(((ColossalNoise3D(u, 0.0f, v, 16.0f, 13) - 0.5f) * 8.0f + 80.0f - M) / 6.0f, 0.0f, 1.0f);
    // P never falls below H. With H = 10 and t = 0.5 it is 10 + 50 * 0.5 = 35; ground above 60
    // keeps its own height.
    col.P = col.H + (std::max(col.H, kPlatformTop) - col.H) * col.t;
    col.ramp = u > -94.0f && u < -71.0f && std::fabs(v) < 7.0f;
    col.Rt = col.H + (kDoorHeight - col.H) * std::clamp((u + 94.0f) / 22.0f, 0.0f, 1.0f);
    col.D = 20.0f + 28.0f * std::sqrt(std::clamp(1.0f - (col.rho / 20.0f) * (col.rho / 20.0f), 0.0f, 1.0f));
    col.nave = u > -74.0f && u < -16.0f && std::fabs(v) < 12.0f;
    col.front = u > -86.0f && u < -71.0f && std::fabs(v) < 18.0f;
    col.hall = col.rho < 21.0f;
    const HallOrnaments& o = Ornaments();
    for (std::size_t n = 0; n < o.orbs.size(); ++n)
        if ((u - o.orbs[n][0]) * (u - o.orbs[n][0]) + (v - o.orbs[n][2]) * (v - o.orbs[n][2]) < 1.96f)
            col.nearOrbs |= 1u << n;
    col.undercroft = col.rho < 50.0f && std::fabs(v) < 20.0f;
    col.iu = static_cast<std::int32_t>(std::floor(u));
    col.iv = static_cast<std::int32_t>(std::floor(v));
    col.rs = std::sqrt((u - 8.5f) * (u - 8.5f) + v * v);
    col.rc = std::sqrt((u - 38.0f) * (u - 38.0f) + v * v);
    col.stairPhase = (std::atan2(v, u - 8.5f) + kPi) / (2.0f * kPi);
    for (std::size_t i = 0; i < kWings.size(); ++i) {
        const auto [du, dv] = kWings[i];
        col.along[i] = du * u + dv * v;
        // The across axis is the along axis turned a quarter, so l is u in the first wing, -u in
        // the second and v in the third. TemploStageBlock uses the same formula, and the two must
        // agree.
        col.across[i] = du * v - dv * u;
        col.inWing[i] = col.along[i] >= 15.0f && col.along[i] <= 69.0f && std::fabs(col.across[i]) <= 12.0f;
        col.staged = col.staged || (col.along[i] >= 10.0f && col.along[i] <= 67.0f && std::fabs(col.across[i]) <= 10.0f);
    }
    // These bounds must contain each region TemploStageBlock can answer for: the wings, the pool
    // ring and the stair's plug. A column left out here would never receive its stage blocks.
    col.staged = col.staged || (col.rho >= 4.5f && col.rho < 12.0f) || col.rs < 3.5f;
    col.wallNoise = ColumnNoise(u, v, 6.0f, 4);
    return true;
}

}  // namespace

std::shared_ptr<const DungeonPlan> PlanTemplo(WorldGenerator& generator, const ColossalDefinition& definition,
                                              std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                              std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    // Only the three sections round the temple's floors are wanted from afar.
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t o = -512 + 32 * i;
        // With sections of 32 blocks from -512 this picks i = 15, 16 and 17, which start at -32, 0
        // and 32.
        if (o + 32 > -32 && o < 50)
            frame.sectionReach[static_cast<std::size_t>(i)] = 60;
    }
    TemploFields& fields = frame.shapeFields.emplace<TemploFields>();

    const ColumnCell entrance = frame.LocalToWorld(-96, 10);
    plan.entranceX = entrance.x;
    // The entrance point is three blocks along world z from the cell where the first menhir
    // stands, whatever the facing, but its height is sampled at the menhir's cell.
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = generator.SampleColumn(entrance.x, entrance.z).height;
    fields.entranceY = plan.entranceY;

    SetColossalFootprint(plan, definition, siteX, siteZ);
    plan.minY = 30;
    plan.maxY = 158;

    // The wing rooms follow the order of kWings. Their bounds trace the hollows, with the upper
    // limits one past the last cell.
    AddColossalRoom(frame, plan, kRoomOrdinary, -9, -66, 10, -18, 20, 34);
    AddColossalRoom(frame, plan, kRoomOrdinary, -9, 19, 10, 67, 20, 34);
    AddColossalRoom(frame, plan, kRoomOrdinary, 19, -9, 67, 10, 20, 34);
    // The nave is the key room; the carver later tests this index for being at least 0 to tell
    // GateCorridorBlock whether there is one.
    plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, -71, -10, -18, 11, 20, 38);
    AddColossalRoom(frame, plan, kRoomBoss, -18, -18, 19, 19, 20, 48);
    const std::int32_t crypt = AddColossalRoom(frame, plan, kRoomTreasure, 30, -8, 47, 9, -28, -18);

    AddGateAndBarsDoors(frame, plan, 19, 23, 36, crypt);

    AddColossalMenhir(frame, plan, -96, 10, plan.entranceY + 1);
    // World height 84 is h = 20, the first block above the nave floor.
    AddColossalMenhir(frame, plan, -22, -7, 84);

    plan.isColossal = 1;
    // World heights 33 to 53 are structure heights -31 to -11, from below the crypt's floor up to
    // the stair's plug.
    plan.vaultBox = VaultBoxOfCells(frame, 4, -10, 48, 10, 33, 53);
    return draft.plan;
}

void CarveTemplo(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                 const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    // ClampCarveRange takes yMin and yMax and may end the work, so it has to run before the spans
    // use them.
    if (FieldsOf(plan) == nullptr || columnHeights == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    TemploCarve k;
    k.definition = frame.definition;
    k.theme = &frame.definition->blocks;
    k.mask = static_cast<std::uint32_t>(FindColossalStage(generator.colossalStages.get(), plan.siteKey));
    k.keyRoom = plan.keyRoom >= 0;
    const float edge = static_cast<float>(frame.definition->footprintRadius - 2);
    const std::int32_t x0 = kColumnEdge * cx;
    const std::int32_t z0 = kColumnEdge * cz;
    for (std::int32_t z = 0; z < kColumnEdge; ++z) {
        for (std::int32_t x = 0; x < kColumnEdge; ++x) {
            TemploColumn col;
            if (!MakeColumn(frame, edge, x0 + x, z0 + z, columnHeights[z * kColumnEdge + x], col))
                continue;
            SpanList spans;
            // For H = 10 and P = 60 the span runs from 70 to 127, which takes in the air cleared
            // up to c = 62.
            AddSpan(spans, static_cast<std::int32_t>(std::floor(std::min(col.P, col.H) - 3.0f)) + 63,
                    static_cast<std::int32_t>(std::ceil(std::max(56.0f, col.P) + 2.0f)) + 65);
            // The undercroft's heights usually lie below the first span and may overlap it, hence
            // the merge before carving.
            if (col.undercroft)
                AddSpan(spans, 31, 87);
            MergeSpans(spans);
            CarveSpans(sections, x, z, spans, yMin, yMax,
                       [&](std::int32_t y, BlockId was) { return TemploBlockAt(k, col, y, was); });
            if (!col.staged)
                continue;
            // Where the ground stands above the temple's floors the spans miss stage cells the
            // rewriter reaches after a change: they take their stage block here too, so a column
            // carved before a change looks as one carved after it.
            SpanList stageOnly;
            AddSpan(stageOnly, kStageLowestY, kStageHighestY);
            // Heights already carved are taken out, as they got their stage block in the first
            // pass. What is left keeps its old block wherever TemploStageBlock returns false.
            for (std::int32_t n = 0; n < spans.count; ++n)
                stageOnly = SpansWithout(stageOnly, spans.spans[static_cast<std::size_t>(n)].start,
                                         spans.spans[static_cast<std::size_t>(n)].end);
            CarveSpans(sections, x, z, stageOnly, yMin, yMax, [&](std::int32_t y, BlockId was) {
                BlockId staged = was;
                const std::int32_t h = y - 64;
                return TemploStageBlock(*k.definition, k.mask, col.u, col.v, static_cast<float>(h) + 0.5f, h, staged)
                           ? staged
                           : was;
            });
        }
    }
    // Props come after all columns so that the carving above cannot overwrite them.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

// Returns true and sets out when the cell belongs to the stage; otherwise out is left untouched.
// An air result still counts as true, because air must replace what stood there.
bool TemploStageBlock(const ColossalDefinition& definition, std::uint32_t mask, float u, float v, float c,
                      std::int32_t h, BlockId& out)
{
    const ColossalTheme& t = definition.blocks;
    const bool drained = (mask & kWellBit) != 0;
    // The pool fills the ring between pillar and pit wall from h = -10 to -5.
    if (const float rho = std::sqrt(u * u + v * v); rho >= 4.5f && rho < 12.0f && c > -10.0f && c <= -4.0f) {
        out = drained ? blocks::kAir : t.ember;
        return true;
    }
    // The plug closes the top of the spiral stair, right under the pool, and the same bit clears
    // both. 12.25 is the stair's radius of 3.5 squared.
    if (h == -11 && (u - 8.5f) * (u - 8.5f) + v * v < 12.25f) {
        out = drained ? blocks::kAir : t.iron;
        return true;
    }
    for (std::size_t i = 0; i < kWings.size(); ++i) {
        const auto [du, dv] = kWings[i];
        const float a = du * u + dv * v;
        const float l = du * v - dv * u;
        const float al = std::fabs(l);
        if (a < 10.0f || a > 67.0f || al > 10.0f)
            continue;
        const bool closed = (mask & (1u << i)) != 0;
        // The channel is tested before the fall, so between a = 11.5 and 12 it decides heights 18
        // and 19. A set bit empties it and changes the bed under it from roof to verdin.
        if (al < 1.6f && a > 11.5f && a < 56.0f && (h == 19 || h == 18)) {
            if (h == 19)
                out = closed ? blocks::kAir : t.ember;
            else
                out = closed ? t.verdin : t.roof;
            return true;
        }
        // The fall runs from the channel's end down to c = -4, where the pool's surface begins.
        if (al < 1.6f && a > 10.4f && a < 12.0f && c > -4.0f && c <= 19.6f) {
            out = closed ? blocks::kAir : t.ember;
            return true;
        }
        if (std::fabs(a - 56.0f) < 0.9f && al < 9.0f && c > 20.0f && c < 34.0f) {
            const std::int32_t fl = static_cast<std::int32_t>(std::floor(l));
            if (closed)
                out = FloorMod(fl, 3) == 0 ? t.roof : t.iron;
            else
                out = FloorMod(fl, 2) == 0 && c > 30.0f ? t.chain : blocks::kAir;
            return true;
        }
    }
    return false;
}

void TemploSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    // The pairs are structure heights and may overlap: 18 to 34 lies within 0 to 51.
    SectionSlotsOfHeights({{{0.0f, 51.0f}, {18.0f, 34.0f}, {-10.0f, 48.0f}, {-30.0f, -10.0f}}}, out);
}
