/*
 * Plans one ciudad and then carves it into the terrain column by column. PlanCiudad fixes the
 * frame, the entrance, the rooms, doors and menhirs, and CarveCiudad needs the fields it stored.
 * For each block column, MakeColumn works out everything that does not depend on height, and
 * CiudadBlockAt runs four passes upward through the spans that can change. Heights inside are
 * structure heights, world y minus 64, and a block belongs to a layer when its centre does.
 * Planner and carver share CiudadSurfaceHeight, so the entrance meets the road that is carved
 * later.
 */
#include "colossal/shapes/ciudad.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/random.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
constexpr std::int32_t kStreetPeriod = 24;
constexpr float kWallRadius = 151.0f;
constexpr float kGlassBand = 175.0f;
constexpr float kOpenSky = 205.0f;

struct Cell {
    float u, v;
};
// Each centre lies on multiples of 24 both ways, so a refuge stands over a street crossing.
constexpr std::array<Cell, 6> kRefuges = {{{0, 144}, {-48, 120}, {-48, 96}, {24, 96}, {72, 72}, {72, 24}}};
constexpr std::array<Cell, 4> kHalls = {{{-24, 144}, {-12, 96}, {48, 96}, {72, 48}}};
// Index into kHalls; the planner records that hall's room as the plan's key room.
constexpr std::size_t kKeyHall = 2;

const CiudadFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<CiudadFields>(plan); }

float Hash01(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed)
{
    return static_cast<float>(HashCoordinates(x, y, z, seed) & 0xFFFFu) / 65535.0f;
}

// The coordinate hash with its seed term replaced by a fixed salt.
float SaltedHash01(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t salt)
{
    // The casts make negative coordinates wrap as unsigned values, so the products are well
    // defined on both sides of the origin.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      static_cast<std::uint32_t>(z) * 0xCB1AB31Fu ^ salt;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

// The angular distance, times r, from the nearest of the four diagonals.
float DiagonalArc(float u, float v, float r)
{
    const float a = std::atan2(v, u);
    float best = 1e30f;
    for (std::int32_t k = 0; k < 4; ++k) {
        float d = a - (static_cast<float>(k) * kPi / 2.0f + kPi / 4.0f) + kPi;
        // Wraps d into one turn, so d - pi is the shortest signed angle. For a point at -170
        // degrees and the diagonal at 135, d goes from -125 to 235, which leaves 55 degrees rather
        // than 305.
        d -= 2.0f * kPi * std::floor(d / (2.0f * kPi));
        best = std::min(best, std::fabs(d - kPi) * r);
    }
    return best;
}

// Everything of one block column that does not change with height.
struct CiudadColumn {
    float u = 0.0f;
    float v = 0.0f;
    float r = 0.0f;
    std::int32_t fu = 0;
    std::int32_t fv = 0;
    // Top face of the natural surface block as a structure height, hence 63 and not 64.
    float c = 0.0f;
    // Height of the reshaped ground; blocks whose centre is at or below it are ground.
    float S = 0.0f;
    bool city = false;
    // Distance in blocks from the nearest street centre line along u; gv is the same along v but
    // keeps its sign.
    float gu = 0.0f;
    float gv = 0.0f;
    bool street = false;
    float bu = 0.0f;
    float bv = 0.0f;
    float h1 = 0.0f;
    bool building = false;
    bool tower = false;
    BlockId material = blocks::kAir;
    float H = 0.0f;
    float T = 0.0f;
    bool crack = false;
    float WT = 0.0f;
    const Cell* refuge = nullptr;
    // Distance from the spiral stair's axis at u = -14; wv is the distance from the vault's axis
    // at u = 6.
    float ws = 0.0f;
    float wv = 0.0f;
    // How many blocks of air are cleared above the higher of the old and new ground.
    float A = 0.0f;
    float skinNoise = 0.0f;
    bool vaultVein = false;
    bool plazaDiagonal = false;
    float stairPhase = 0.0f;
    bool readsGlassNoise = false;
    ColumnNoise glassNoise;
    ColumnNoise roofNoise;
    ColumnNoise rubbleNoise;
};

// What stays the same for all columns of one CarveCiudad call.
struct CiudadCarve {
    const ColossalTheme* theme = nullptr;
    bool keyRoom = false;
};

void MakeColumn(float u, float v, float r, std::int32_t surface, const ColossalTheme& t, CiudadColumn& col)
{
    col.u = u;
    col.v = v;
    col.r = r;
    col.fu = static_cast<std::int32_t>(std::floor(u));
    col.fv = static_cast<std::int32_t>(std::floor(v));
    col.c = static_cast<float>(surface - 63);
    col.S = CiudadSurfaceHeight(u, v, col.c);
    col.city = r < 149.0f;
    const float half = static_cast<float>(kStreetPeriod / 2);
    // The shift by 12 centres streets on multiples of 24. At fu = 0 this gives 0.5 and at fu = 3
    // it gives 3.5, so a street covers fu -3 to 2, six blocks.
    col.gu = std::fabs(static_cast<float>(FloorMod(col.fu + 12, kStreetPeriod)) + 0.5f - half);
    col.gv = static_cast<float>(FloorMod(col.fv + 12, kStreetPeriod)) + 0.5f - half;
    col.street = col.gu < 3.0f || std::fabs(col.gv) < 3.0f;
    const auto cu = static_cast<std::int32_t>(std::floor(u / 24.0f));
    const auto cv = static_cast<std::int32_t>(std::floor(v / 24.0f));
    col.bu = 24.0f * static_cast<float>(cu) + 12.0f;
    col.bv = 24.0f * static_cast<float>(cv) + 12.0f;
    col.h1 = Hash01(cu, 0, cv, 33);
    const float h2 = SaltedHash01(cu, 0, cv, 0xDB4812D3u);
    // The plaza test uses the centre of the whole 24-block plot, so a plot is kept or dropped as
    // one: the centre (60, 36) is about 70 out and stays empty, while (60, 60) is about 85 out and
    // is built.
    col.building = col.city && col.gu >= 4.0f && std::fabs(col.gv) >= 4.0f &&
                   std::sqrt(col.bu * col.bu + col.bv * col.bv) > 74.0f && r < 145.0f;
    col.tower = col.h1 > 0.86f;
    col.material = h2 < 0.4f ? t.coral : (h2 < 0.7f ? t.verdin : t.seal);
    if (col.building) {
        col.H = std::trunc(5.0f * ColossalNoise3D(u, 0.0f, v, 3.0f, 51)) + std::trunc(22.0f * col.h1) + 28.0f;
        // h2 also picked the material, so colour and height go together: coral towers reach 65 to
        // 82, while seal ones start at 96 and end at 110.
        col.T = std::floor(45.0f * h2) + 65.0f;
        col.roofNoise = ColumnNoise(u, v, 2.0f, 61);
        col.rubbleNoise = ColumnNoise(u, v, 2.0f, 71);
    }
    col.crack = col.city && col.street && std::fabs(ColossalNoise3D(u, 0.0f, v, 6.0f, 41) - 0.5f) < 0.02f;
    col.WT = std::fabs(r - kWallRadius) < 3.0f
                 ? col.S + 14.0f * (0.8f * ColossalNoise3D(u, 0.0f, v, 14.0f, 81) + 0.4f)
                 : col.S;
    for (const Cell& refuge : kRefuges)
        if (std::fabs(u - refuge.u) < 8.0f && std::fabs(v - refuge.v) < 8.0f) {
            col.refuge = &refuge;
            break;
        }
    col.ws = std::sqrt((u + 14.0f) * (u + 14.0f) + v * v);
    col.wv = std::sqrt((u - 6.0f) * (u - 6.0f) + v * v);
    col.A = r <= kOpenSky ? 32.0f : 1.0f;
    if (r <= kOpenSky)
        col.skinNoise = ColossalNoise3D(u, 0.0f, v, 5.0f, 7);
    if (r < 26.0f && col.wv < 8.0f)
        col.vaultVein = std::fabs(ColossalNoise3D(u, 0.0f, v, 4.0f, 91) - 0.5f) < 0.08f;
    col.plazaDiagonal = r >= 24.0f && r < 60.0f && DiagonalArc(u, v, r) < 3.0f;
    col.stairPhase = (std::atan2(v, u + 14.0f) + kPi) / (2.0f * kPi);
    col.readsGlassNoise = std::fabs(r - kGlassBand) < 10.0f || std::fabs(r - kWallRadius) < 3.0f;
    if (col.readsGlassNoise)
        col.glassNoise = ColumnNoise(u, v, 9.0f, 13);
}

void GroundAndSkin(const ColossalTheme& t, const CiudadColumn& col, float Y, float w3, BlockId& b)
{
    const float S = col.S;
    // Where the new ground is higher than the old one, the gap is filled; otherwise this range is
    // empty and the next branch cuts the hill away.
    if (Y <= S && Y > col.c - 1.0f)
        b = t.work;
    else if (Y > S && Y <= std::max(S, col.c) + col.A)
        b = blocks::kAir;
    const bool glass = std::fabs(col.r - kGlassBand) < 10.0f && w3 > 0.66f;
    // Runs after the fill so the skin also covers new ground. The air test leaves hollows that
    // already reach the surface open.
    if (Y > S - 2.0f && Y <= S && b != blocks::kAir) {
        if (col.r <= kOpenSky) {
            b = col.skinNoise > 0.78f ? t.coralDark : t.sand;
            if (glass)
                b = t.seal;
        } else {
            b = Y > S - 1.0f ? blocks::kGrass : blocks::kDirt;
        }
    }
    if (glass && Y > S - 3.0f && Y <= S - 2.0f && !IsReplaceableForCarving(b))
        b = t.seal;
    if (Y > S - 1.0f && Y <= S &&
        ((col.city && col.street) || (std::fabs(col.u) < 4.0f && col.v > 149.0f && col.v < 214.0f)))
        b = col.crack ? t.ember : t.path;
}

void Buildings(const ColossalTheme& t, CiudadColumn& col, std::int32_t X, float Y, BlockId& b)
{
    if (!col.building)
        return;
    const float S = col.S;
    const auto fX = static_cast<float>(X);
    if (!col.tower) {
        if (Y > S && fX <= col.H) {
            // Only the one-block outer walls and the two top layers are written. The rooms are
            // hollow because GroundAndSkin has already cleared the air above the ground.
            if (col.gu < 5.2f || std::fabs(col.gv) < 5.2f || fX >= col.H - 1.0f) {
                b = col.material;
                // Windows are two blocks high in every five and two wide in every six; the height
                // limit keeps them out of the roof.
                if (FloorMod(X - 20, 5) < 2 && FloorMod(col.fu + col.fv, 6) < 2 && fX < col.H - 2.0f)
                    b = blocks::kAir;
            }
            if (fX > col.H - 4.0f && col.roofNoise.At(3.0f * Y) > 0.8f)
                b = t.ember;
        }
        return;
    }
    const float du = col.u - col.bu;
    const float dv = col.v - col.bv;
    if (Y > S && Y <= col.T) {
        const float radius = 5.5f - 2.5f * (Y - 20.0f) / std::max(1.0f, col.T - 20.0f);
        // A tower has h1 above 0.86, so h1 - 0.93 lies within about 0.07 of zero and the tower can
        // lean either way along u, by about 3 blocks at height 110.
        const float lean = 8.0f * 0.06f * (col.h1 - 0.93f) * (Y - 20.0f);
        const float e = std::sqrt((du - lean) * (du - lean) + dv * dv);
        if (e < radius) {
            b = e < radius - 1.3f && Y < col.T - 2.0f ? blocks::kAir : col.material;
            // Fills the whole disc, hollow core included, so it makes a floor every 12 blocks.
            if (FloorMod(X - 20, 12) == 0)
                b = t.ember;
        }
    }
    // Rubble goes only into air, so it heaps up inside the tower's foot as well as around it
    // without replacing the shell.
    if (Y > S && Y <= S + 3.0f && b == blocks::kAir && std::sqrt(du * du + dv * dv) < 7.0f &&
        col.rubbleNoise.At(2.0f * Y) > 0.55f)
        b = col.material;
}

void WallGateAndRefuge(const ColossalTheme& t, const CiudadColumn& col, float Y, float w3, BlockId& b)
{
    const float S = col.S;
    const float u = col.u;
    const float v = col.v;
    if (std::fabs(col.r - kWallRadius) < 3.0f && Y > S && Y <= col.WT)
        b = w3 > 0.6f ? t.seal : t.work;
    if (v > 0.0f && std::fabs(v - kWallRadius) < 4.5f) {
        const float au = std::fabs(u);
        // Cuts the passage through the wall raised above; the lintel and the two pillars are
        // written afterwards, so they survive the cut.
        if (au < 9.0f && std::fabs(v - kWallRadius) < 4.0f && Y > S && Y <= S + 16.0f)
            b = blocks::kAir;
        if (au < 12.0f && Y > S + 16.0f && Y <= S + 22.0f)
            b = t.path;
        if (std::fabs(au - 10.5f) < 1.6f && Y > S && Y <= S + 16.0f)
            b = t.path;
    }
    if (col.refuge == nullptr)
        return;
    const float du = u - col.refuge->u;
    const float dv = v - col.refuge->v;
    // Clears up to 120 because towers next to the crossing can reach 110 and cut into the refuge's
    // square. From r = 147 outward it stops at 32, so the refuge at (0, 144) does not remove the
    // gate's lintel, which starts near 36.
    if (Y > 20.0f && Y <= (col.r < 147.0f ? 120.0f : 32.0f))
        b = blocks::kAir;
    if (Y > 29.0f && Y <= 31.0f)
        b = t.path;
    else if (Y > 31.0f && Y <= 32.0f)
        b = t.work;
    if (std::fabs(std::fabs(du) - 6.0f) < 1.5f && std::fabs(std::fabs(dv) - 6.0f) < 1.5f && Y > 20.0f && Y <= 29.0f)
        b = Y > 24.0f && Y <= 26.0f ? t.glyph : t.path;
    if (std::fabs(du) < 2.0f && std::fabs(dv) < 2.0f && Y > 32.0f && Y <= 33.0f)
        b = t.glyph;
    if (Y > 19.0f && Y <= 20.0f)
        b = t.path;
}

void PlazaAndVault(const CiudadCarve& k, const CiudadColumn& col, std::int32_t X, float Y, BlockId& b)
{
    const ColossalTheme& t = *k.theme;
    const float r = col.r;
    if (r < 60.0f && Y > col.S - 2.0f && Y <= col.S) {
        if (r >= 24.0f) {
            b = FloorMod(static_cast<std::int32_t>(std::floor(0.5f * r)), 2) == 0 ? t.work : t.path;
            if (col.plazaDiagonal)
                b = t.work;
        } else {
            b = std::fabs(r - 14.0f) < 1.3f || r < 3.0f ? t.gold : t.seal;
        }
    }
    if (r >= 26.0f || X < -15 || Y > 4.0f)
        return;
    // Lays a solid mass under the plaza first; the vault, stair and corridor are then hollowed out
    // of it, so this has to stay ahead of them.
    if (Y <= 2.0f)
        b = t.work;
    if (col.wv < 8.0f) {
        if (X == -13 && col.vaultVein)
            b = t.gold;
        if (X >= -12 && X <= -3) {
            b = blocks::kAir;
            // A cone: three blocks high near the axis, one block high at its edge.
            if (col.wv < 3.0f && Y < -8.0f - col.wv)
                b = t.relic;
            if (X == -12 && col.fv == 5 && (col.fu == 3 || col.fu == 9))
                b = blocks::kChest;
        }
    }
    // One step per block of descent, a full turn every 12 blocks around a solid post. At
    // stairPhase 0.5 the step is at Y = -2.5, since (4 + 2.5) / 12 - 0.5 is about 0.04, or 0.5
    // after scaling by 12.
    if (col.ws < 4.0f && X >= -12) {
        if (col.ws < 1.4f)
            b = t.work;
        else
            b = Fraction((4.0f - Y) / 12.0f - col.stairPhase) * 12.0f < 1.0f ? t.path : blocks::kAir;
    }
    // Written last because it overlaps both the stairwell and the vault and joins them. The -8 and
    // -4 must match those given to AddGateAndBarsDoors in PlanCiudad.
    if (col.fu >= -11 && col.fu <= -2 && col.fv >= -1 && col.fv <= 1 && X >= -12 && X <= -9)
        b = GateCorridorBlock(col.fu, -8, -4, k.keyRoom);
}

BlockId CiudadBlockAt(const CiudadCarve& k, CiudadColumn& col, std::int32_t y, BlockId was)
{
    const std::int32_t X = y - 64;
    const float Y = static_cast<float>(X) + 0.5f;
    // The glass and the wall are the only readers of w3: elsewhere it is not worked out.
    const float w3 = col.readsGlassNoise ? col.glassNoise.At(Y) : 0.0f;
    BlockId b = was;
    // Each pass may overwrite the ones before it, so their order decides which shape wins where
    // they overlap.
    GroundAndSkin(*k.theme, col, Y, w3, b);
    Buildings(*k.theme, col, X, Y, b);
    WallGateAndRefuge(*k.theme, col, Y, w3, b);
    PlazaAndVault(k, col, X, Y, b);
    return b;
}

}  // namespace

bool OnCiudadDiagonalStreet(float u, float v, float r)
{
    return r >= 24.0f && DiagonalArc(u, v, r) < 3.0f;
}

float CiudadSurfaceHeight(float u, float v, float c)
{
    const float r = std::sqrt(u * u + v * v);
    // 0 on the city floor, near height 20, rising to 1 at r = 179 on the rim, near height 60.
    const float rim = std::clamp((r - 153.0f) / 26.0f, 0.0f, 1.0f);
    const float n = ColossalNoise3D(u, 0.0f, v, 26.0f, 3);
    float o = (16.0f * (n - 0.5f) + 60.0f - 0.6f * std::max(0.0f, r - 200.0f)) * rim +
              (2.0f * (n - 0.5f) + 20.0f) * (1.0f - rim);
    if (r < 60.0f) {
        const float p = std::clamp((r - 24.0f) / 36.0f, 0.0f, 1.0f);
        // The plaza sinks to height 4 in two-block tiers, while the diagonals drop one block at a
        // time and so serve as stairs between the tiers.
        o = OnCiudadDiagonalStreet(u, v, r) ? 4.0f + std::floor(16.0f * p) : 4.0f + 2.0f * std::floor(8.0f * p);
    }
    // Blends in the road, a ramp from 20 at r = 150 to the natural height at r = 220. It has full
    // weight up to 6 blocks from the axis and none at 10.
    if (v > 0.0f && r > 140.0f && std::fabs(u) < 10.0f)
        o += ((c - 20.0f) * std::clamp((r - 150.0f) / 70.0f, 0.0f, 1.0f) + 20.0f - o) *
             std::clamp(0.25f * (10.0f - std::fabs(u)), 0.0f, 1.0f);
    // From r = 200 to 220 the shape fades into the natural ground, so no step shows at the edge.
    // Within 200 the result does not depend on c, apart from the road.
    return (o - c) * std::clamp((220.0f - r) / 20.0f, 0.0f, 1.0f) + c;
}

std::shared_ptr<const DungeonPlan> PlanCiudad(WorldGenerator& generator, const ColossalDefinition& definition,
                                              std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                              std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    CiudadFields& fields = frame.shapeFields.emplace<CiudadFields>();

    // The entrance stands on the road as the carver reshapes it, not on the natural ground.
    const ColumnCell entrance = frame.LocalToWorld(6, 157);
    plan.entranceX = entrance.x;
    plan.entranceZ = entrance.z + 3;
    const std::int32_t s = generator.SampleColumn(entrance.x, entrance.z).height;
    // Subtracting 0.5 finds the highest block whose centre is still under the surface: 23.7 gives
    // floor(23.2) = 23, world y 87. The menhir therefore goes one above it.
    plan.entranceY =
        static_cast<std::int32_t>(std::floor(CiudadSurfaceHeight(6.5f, 157.5f, static_cast<float>(s - 63)) - 0.5f)) + 64;
    fields.entranceY = plan.entranceY;

    SetColossalFootprint(plan, definition, siteX, siteZ);
    plan.minY = 46;
    plan.maxY = 180;

    AddColossalRoom(frame, plan, kRoomEntrance, -12, 147, 13, 165, 18, 40);
    for (const Cell& refuge : kRefuges) {
        const auto pu = static_cast<std::int32_t>(refuge.u);
        const auto pv = static_cast<std::int32_t>(refuge.v);
        AddColossalRoom(frame, plan, kRoomEntrance, pu - 8, pv - 8, pu + 8, pv + 8, 20, 32);
    }
    for (std::size_t i = 0; i < kHalls.size(); ++i) {
        const auto pu = static_cast<std::int32_t>(kHalls[i].u);
        const auto pv = static_cast<std::int32_t>(kHalls[i].v);
        const std::int32_t room = AddColossalRoom(frame, plan, kRoomOrdinary, pu - 12, pv - 12, pu + 12, pv + 12, 20, 44);
        if (i == kKeyHall)
            plan.keyRoom = room;
    }
    AddColossalRoom(frame, plan, kRoomBoss, -60, -60, 61, 61, 4, 64);
    const std::int32_t vault = AddColossalRoom(frame, plan, kRoomTreasure, -2, -8, 15, 9, -12, -2);

    AddGateAndBarsDoors(frame, plan, -8, -4, 52, vault);

    AddColossalMenhir(frame, plan, 6, 157, plan.entranceY + 1);
    // Stands under the refuge at (-48, 96), whose floor is the layer at world y 83 whatever the
    // ground noise gives.
    AddColossalMenhir(frame, plan, -45, 96, 84);
    AddColossalMenhir(frame, plan, -30, 0, 70);  // on the plaza's lowest ring: 2 * floor(1.44) + 4 + 64

    plan.isColossal = 1;
    plan.vaultBox = VaultBoxOfCells(frame, -19, -9, 16, 10, 49, 64);
    return draft.plan;
}

void CarveCiudad(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                 const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    if (FieldsOf(plan) == nullptr || columnHeights == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    const ColossalPlan& frame = *plan.colossal;
    CiudadCarve k;
    k.theme = &frame.definition->blocks;
    k.keyRoom = plan.keyRoom >= 0;
    const float edge = static_cast<float>(frame.definition->footprintRadius - 2);
    ForEachBlockColumnWithin(frame, cx, cz, edge, [&](std::int32_t x, std::int32_t z, const LocalColumn& local) {
        CiudadColumn col;
        MakeColumn(local.u, local.v, local.r, columnHeights[z * kColumnEdge + x], *k.theme, col);
        // The upper bound has to cover whatever CiudadBlockAt can write in this column, because
        // blocks outside the spans are never offered to it.
        float top = std::max(col.c, col.S) + col.A + 1.0f;
        if (col.building)
            top = std::max(top, (col.tower ? col.T : col.H) + 2.0f);
        // 5 rather than the wall's 3, because the gate's outer corners reach about r = 156.
        if (std::fabs(col.r - kWallRadius) < 5.0f)
            top = std::max(top, col.S + 24.0f);
        if (col.refuge != nullptr)
            top = std::max(top, 121.0f);
        SpanList spans;
        AddSpan(spans, static_cast<std::int32_t>(std::floor(std::min(col.S, col.c) - 4.0f)) + 63,
                static_cast<std::int32_t>(std::ceil(top)) + 65);
        // The plaza surface is at height 4, so the span above starts too high to reach the vault,
        // whose mass goes down to world y 49.
        if (col.r < 26.0f)
            AddSpan(spans, 47, 70);
        MergeSpans(spans);
        CarveSpans(sections, x, z, spans, yMin, yMax,
                   [&](std::int32_t y, BlockId was) { return CiudadBlockAt(k, col, y, was); });
    });
    // Comes after the carving, which would otherwise clear props standing above the ground.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

void CiudadSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    // Structure heights, not world ones. The ranges overlap; 112 clears the tallest tower at 110,
    // and -15 to 4 is the range PlazaAndVault works in.
    SectionSlotsOfHeights({{{16.0f, 70.0f}, {20.0f, 112.0f}, {2.0f, 60.0f}, {-15.0f, 4.0f}}}, out);
}
