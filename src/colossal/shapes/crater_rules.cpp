// The crater's rules for one block, in the order they overwrite each other.
#include "colossal/shapes/crater_rules.h"

#include <algorithm>

#include "colossal/colossal_plan.h"
#include "core/random.h"

namespace crater {

namespace {

// Decides which block stands at each height of one column. PlaceCavernFeatures fills the shared
// carve state, MeasureColumn then records what a single column can meet, and CraterBlock reads
// both for every height asked. The rules write into one CraterVoxel and the last write wins, so
// the order of calls is the order of precedence. The column's position (u, v, r, iu, iv and world
// coordinates) must be set before it is measured, and the cones and rocks placed before that, as
// its near lists are built from them.
float Hash01(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) { return HashUnit(x, y, z, seed); }

}  // namespace

// With the noise at 0.5, the axis gives about 34 - 50 = -16 and the rim at r = 160 gives 34 + 30 =
// 64. The bowl's term falls to 0 at 160, so the ground has no step where it ends.
float CraterHeight(float u, float v)
{
    const float r = std::sqrt(u * u + v * v);
    const float rim = (r - 160.0f) / 24.0f;
    const float bowl = r < 160.0f ? 50.0f * (1.0f - (r / 160.0f) * (r / 160.0f)) : 0.0f;
    return 34.0f + 16.0f * (ColossalNoise3D(u, 0.0f, v, 26.0f, 5) - 0.5f) + 30.0f * std::exp(-rim * rim) - bowl;
}

void PlaceCavernFeatures(CraterCarve& k)
{
    for (std::size_t i = 0; i < k.coneU.size(); ++i) {
        // Ten cones 36 degrees apart. At 29 from the axis and 2.4 wide they end at 31.4, inside
        // the dais' 32 and the r < 33 test in MeasureColumn.
        const float a = 2.0f * kPi * static_cast<float>(i) / 10.0f;
        k.coneU[i] = 29.0f * std::cos(a);
        k.coneV[i] = 29.0f * std::sin(a);
    }
    for (std::size_t i = 0; i < k.rockU.size(); ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f + 0.4f;
        k.rockU[i] = 75.0f * std::cos(a);
        k.rockV[i] = 75.0f * std::sin(a);
        k.rockTop[i] = 10.0f * std::sin(1.7f * static_cast<float>(i)) - 322.0f;
    }
}

void MeasureColumn(const CraterCarve& k, CraterColumn& col, const std::int32_t* columnHeights, std::int32_t index)
{
    col.planeSquared = col.u * col.u + col.v * col.v;
    // Full weight up to r = 200, half at 210, none from 220, so T slides from the crater's ground
    // into the natural height H.
    col.w = std::clamp((kRimOuter - col.r) / 20.0f, 0.0f, 1.0f);
    if (columnHeights != nullptr) {
        col.heights = true;
        // A column height of 70 gives H = 7, the top face of the block at y 70, whose centre is c
        // = 6.5.
        col.H = static_cast<float>(columnHeights[index] - 63);
        col.T = col.H + (CraterHeight(col.u, col.v) - col.H) * col.w;
        // The hashes take only the cell's coordinates, so all columns of a cell work out the same
        // spire without sharing state.
        const std::int32_t cu = static_cast<std::int32_t>(std::floor(col.u / kSpireCell));
        const std::int32_t cv = static_cast<std::int32_t>(std::floor(col.v / kSpireCell));
        const float pu = (static_cast<float>(cu) + 0.2f + 0.6f * Hash01(cu, 0, cv, 21)) * kSpireCell;
        const float pv = (static_cast<float>(cv) + 0.2f + 0.6f * Hash01(cu, 0, cv, 22)) * kSpireCell;
        const float s = Hash01(cu, 0, cv, 23);
        const float reach = std::sqrt(pu * pu + pv * pv);
        // The limits keep spire centres outside the dome's 57 and inside the rim at 160. For s =
        // 0.5 the spire is 21 high with a radius of 2.5.
        if (s > 0.42f && reach > 62.0f && reach < 154.0f) {
            col.spire = true;
            // Taken at the spire's centre, not at this column, so the whole spire stands on one
            // level.
            col.spireBase = CraterHeight(pu, pv);
            col.spireHeight = 8.0f + 26.0f * s;
            col.spireRadius = 1.4f + 2.2f * s;
            col.spireDistance = std::sqrt((col.u - pu) * (col.u - pu) + (col.v - pv) * (col.v - pv));
            col.spireGlyph = Hash01(cu, 1, cv, 24) > 0.5f;
        }
    }
    // Each angle and list only where its rule can reach: the ramp between 41 and 49, the stair
    // within 4 of its axis, the stones in the shaft, the rocks near their ring of 75.
    if (col.r > 41.0f && col.r < 49.0f)
        col.rampTurn = Fraction(std::atan2(col.v, col.u) / (2.0f * kPi));
    col.stairReach = std::sqrt((col.u + 12.0f) * (col.u + 12.0f) + col.v * col.v);
    col.vaultReach = std::sqrt((col.u - 8.0f) * (col.u - 8.0f) + col.v * col.v);
    if (col.stairReach < 4.0f)
        col.stairTurn = (std::atan2(col.v, col.u + 12.0f) + kPi) / (2.0f * kPi);
    for (std::size_t i = 0; i < kStones.size() && col.r < 23.0f; ++i) {
        const float du = col.u - kStones[i].u;
        const float dv = col.v - kStones[i].v;
        const float e = std::sqrt(du * du + dv * dv);
        if (e < kStones[i].radius)
            col.stones.Add(i, e);
    }
    for (std::size_t i = 0; i < k.coneU.size() && col.r < 33.0f; ++i) {
        const float du = col.u - k.coneU[i];
        const float dv = col.v - k.coneV[i];
        const float e = std::sqrt(du * du + dv * dv);
        if (e < 2.4f)  // a cone is never wider than at its foot
            col.cones.Add(i, e);
    }
    // A rock reaches 9 from its centre on the ring of 75, so columns outside 66 to 84 can't meet
    // one; 9.5 leaves a margin.
    for (std::size_t i = 0; i < k.rockU.size() && std::fabs(col.r - 75.0f) < 9.5f; ++i) {
        const float du = col.u - k.rockU[i];
        const float dv = col.v - k.rockV[i];
        const float e = std::sqrt(du * du + dv * dv);
        if (e < 9.0f)
            col.rocks.Add(i, e);
    }
}

namespace {

void GroundRules(const CraterCarve& k, const CraterColumn& col, float c, CraterVoxel& p)
{
    if (!col.heights || col.w <= 0.0f)
        return;
    // Raised ground is built up from H to T: with H = 0 and T = 10, c = 8.5 gets the top layer and
    // c = 3.5 the filling. Lowered ground is cleared instead: with H = 10 and T = 0, c = 5.5
    // becomes air.
    if (c <= col.T && c > col.H - 1.0f) {
        if (c > col.T - 4.0f)
            p.Put(col.r <= 170.0f ? k.theme->trim : (c > col.T - 1.0f ? blocks::kGrass : blocks::kDirt));
        else
            p.Put(k.theme->work);
    } else if (c > col.T && c <= std::max(col.T, col.H) + 1.0f) {
        p.Put(blocks::kAir);
    }
    // Lowered ground keeps its natural blocks below T, so replaceable ones in the top four layers
    // are closed here to give the bowl a solid floor.
    if (c > col.T - 4.0f && c <= col.T && col.r <= 170.0f && IsReplaceableForCarving(p.block))
        p.Put(k.theme->trim);
}

void SpireRule(const CraterCarve& k, const CraterColumn& col, float c, CraterVoxel& p)
{
    if (!col.spire)
        return;
    // t runs from 0 at the base to 1 at the tip as the radius shrinks to nothing. Starting at
    // -0.15 roots the spire in sloping ground.
    const float t = (c - col.spireBase) / col.spireHeight;
    if (t >= -0.15f && t < 1.0f && (1.0f - t) * col.spireRadius > col.spireDistance)
        p.Put(col.spireGlyph ? k.theme->glyph : k.theme->grav);
}

}  // namespace

// The ramp drops 30 per turn and is 2 thick; q is the depth under its surface at the nearest turn.
// For rampTurn = 0.25 and c = -48.5, turn is 1, the surface lies at -47.5 and q = 1, so the ramp
// stands there. It relies on rampTurn, which is measured only for r between 41 and 49.
BlockId HollowRampBlock(const CraterCarve& k, const CraterColumn& col, float c)
{
    if (col.r <= 41.0f || !InRampHeights(c))
        return blocks::kAir;
    const float phi = col.rampTurn;
    const float turn = std::round((-10.0f - c) / 30.0f - phi);
    const float q = -10.0f - 30.0f * (turn + phi) - c;
    if (q >= 0.0f && q < 2.0f)
        return col.r < 42.5f ? k.theme->grav : k.theme->glyph;
    return blocks::kAir;
}

namespace {

// dd2 is the squared distance from the dome's centre.
void DomeRules(const CraterCarve& k, const CraterColumn& col, float c, float dd2, CraterNoises& noises, CraterVoxel& p)
{
    if (RootBelow(dd2, 49.0f))
        p.Put(HollowRampBlock(k, col, c));
    else if (RootBelow(dd2, 56.0f))
        p.Put(noises.Over(kDomeNoise, c, 5.0f, 31, 0.7f) ? k.theme->sun : k.theme->marbleDark);
    // The doorway widens outward with the noise's wobble; the hall's path runs through it.
    // The noise moves the edge by at most 2: it is read only near it.
    const float half = 5.0f + 0.16f * (col.u - 4.0f);
    const float side = std::fabs(col.v);
    if (col.u > 4.0f && c > -12.0f && side < half + 2.0f && RootBelow(dd2, 57.0f)) {
        if (side < half + 4.0f * (noises.At(kDoorNoise, c, 9.0f, 13) - 0.5f))
            p.Put(blocks::kAir);
    }
    // Lies directly under the doorway's lowest air and comes after the shell, which it cuts
    // through.
    if (std::fabs(col.v) < 7.0f && col.u > 46.0f && col.u < 70.0f && c > -14.0f && c <= -12.0f)
        p.Put(k.theme->path);
}

void ShaftRules(const CraterCarve& k, const CraterColumn& col, float c, CraterNoises& noises, CraterVoxel& p)
{
    if (col.r >= 23.0f || c <= -220.0f || c >= -77.0f)
        return;
    if (col.r < 20.0f && c > -212.0f)
        p.Put(blocks::kAir);
    else if (col.r >= 20.0f && c > -210.0f && c <= -79.0f)
        p.Put(noises.Over(kShaftNoise, c, 4.0f, 41, 0.74f) ? k.theme->glyph : k.theme->seal);
    // Stones follow the shaft's air, which would otherwise erase them. A stone of radius 6 is 8.8
    // deep at its centre and 1 at its edge.
    for (std::size_t n = 0; n < col.stones.count; ++n) {
        const std::size_t i = col.stones.index[n];
        const SteppingStone& s = kStones[i];
        const float e = col.stones.reach[n];
        if (e < s.radius && c > s.top - 1.3f * (s.radius - e) - 1.0f && c <= s.top)
            p.Put(ColossalNoise3D(col.u, c, col.v, 3.0f, 51 + static_cast<std::uint32_t>(i)) > 0.66f ? k.theme->sun
                                                                                                    : k.theme->marbleDark);
        if (e < 0.4f * s.radius && c > s.top && c <= s.top + 2.0f + static_cast<float>(i % 3))
            p.Put(k.theme->glyph);
    }
}

}  // namespace

// The underside slopes to the axis: about -335.8 at r = 31, but -391.6 at r = 0. The slab is one
// unbroken run of heights, which FindBareDais needs for its halving.
bool InDais(const CraterColumn& col, float c)
{
    return col.r < 32.0f && c <= -330.0f && c > -334.0f - 1.8f * (32.0f - col.r);
}

BlockId DaisBlock(const CraterCarve& k, const CraterColumn& col, float c, CraterNoises& noises)
{
    if (c > -331.0f)
        return col.r > 26.0f && col.r < 29.0f ? k.theme->glyph : k.theme->trim;
    return noises.Over(kDaisNoise, c, 4.0f, 71, 0.68f) ? k.theme->sun : k.theme->marbleDark;
}

// Must cover every column StairVaultRules can write to. The run finders take false as leave to
// treat the column as plain air or bare dais, so a wider stair, vault or corridor has to be
// widened here too.
bool StairOrVaultMayReach(const CraterColumn& col)
{
    return col.stairReach < 4.0f || col.vaultReach < 6.0f || (col.iv == 4 && (col.iu == 6 || col.iu == 10)) ||
           (col.iu >= -9 && col.iu <= 2 && col.iv >= -1 && col.iv <= 1);
}

namespace {

void StairVaultRules(const CraterCarve& k, const CraterColumn& col, std::int32_t h, float c, CraterVoxel& p)
{
    if (col.r >= 32.0f || h < -359 || c > -330.0f)
        return;
    // A solid core of 1.4 with one-block treads winding round it, 12 down per turn. For stairTurn
    // = 0.5 and c = -336.5 the fraction times 12 is 0.5, so a tread stands there.
    if (col.stairReach < 4.0f && h >= -358) {
        if (col.stairReach < 1.4f)
            p.Put(k.theme->marbleDark);
        else if (Fraction((-330.0f - c) / 12.0f - col.stairTurn) * 12.0f < 1.0f)
            p.Put(k.theme->path);
        else
            p.Put(blocks::kAir);
    }
    // The room is emptied before the relic and the chests are set, or its air would remove them.
    if (col.vaultReach < 6.0f && h >= -358 && h <= -349)
        p.Put(blocks::kAir);
    if (col.vaultReach < 2.0f && h >= -356 && h <= -351)
        p.Put(k.theme->relic);
    if (h == -358 && col.iv == 4 && (col.iu == 6 || col.iu == 10))
        p.Put(blocks::kChest);
    // The corridor overlaps the stair at one end and the vault at the other, joining the two. The
    // gate appears only when the plan has a key room; otherwise that spot is air.
    if (col.iu >= -9 && col.iu <= 2 && col.iv >= -1 && col.iv <= 1 && h >= -358 && h <= -355) {
        if (col.iu == -5 && k.plan->keyRoom >= 0)
            p.Put(blocks::kLockedGate);
        else if (col.iu == -1)
            p.Put(blocks::kIronBars);
        else
            p.Put(blocks::kAir);
    }
}

void CavernRules(const CraterCarve& k, const CraterColumn& col, std::int32_t y, std::int32_t h, float c,
                 CraterNoises& noises, CraterVoxel& p)
{
    const float e2 = CavernReachSquared(col.r, c);
    const bool open = RootBelow(e2, 1.0f);
    if (open) {
        p.Put(blocks::kAir);
    } else if (RootBelow(e2, 1.0f / 0.95f)) {
        // The roof shell reaches 1/0.95 of the open radius, about 147.4, just within kCavernReach.
        // CavernReached in the runs code tests the same limit, so the two must change together.
        p.Put(k.theme->roof);
        if (noises.Over(kCoralNoise, c, 22.0f, 61, 0.66f))
            p.Put(k.theme->coral);
        if (noises.Over(kCoralDarkNoise, c, 18.0f, 62, 0.7f))
            p.Put(k.theme->coralDark);
        if (Hash01(col.worldX, y, col.worldZ, 63) > 0.965f)
            p.Put(k.theme->gold);
    }
    // The roof just laid would plug the shaft where it meets the cavern; this reopens it within 20
    // of the axis.
    if (col.r < 20.0f && !open && c > -305.0f)
        p.Put(blocks::kAir);
    if (InDais(col, c))
        p.Put(DaisBlock(k, col, c, noises));
    for (std::size_t n = 0; n < col.cones.count; ++n) {
        const std::size_t i = col.cones.index[n];
        const float height = ConeHeight(i);
        // Cones are 10, 18 or 26 high. Halfway up, at c = -321 for the 18 one, the radius is 1.2.
        if (c > -330.0f && c < height - 330.0f && col.cones.reach[n] < 2.4f * (1.0f - (c + 330.0f) / height))
            p.Put(i % 2 == 1 ? k.theme->glyph : k.theme->grav);
    }
    for (std::size_t n = 0; n < col.rocks.count; ++n) {
        const float top = k.rockTop[col.rocks.index[n]];
        const float d = col.rocks.reach[n];
        if (d < 9.0f && c > top - 1.2f * (9.0f - d) - 1.0f && c <= top)
            p.Put(c > top - 1.0f ? k.theme->trim : k.theme->marbleDark);
    }
    // Comes last so that the stair, vault and corridor are cut out of the dais.
    StairVaultRules(k, col, h, c, p);
}

}  // namespace


BlockId CraterBlock(const CraterCarve& k, const CraterColumn& col, std::int32_t y, BlockId was, CraterNoises& noises)
{
    const std::int32_t h = y - 64;
    const float c = static_cast<float>(h) + 0.5f;
    CraterVoxel p;
    // Starting from the present block lets GroundRules test it, and returns it unchanged where no
    // rule writes.
    p.block = was;
    GroundRules(k, col, c, p);
    SpireRule(k, col, c, p);
    if (col.r < 57.0f && InDomeHeights(c)) {  // the dome's distance is never below the column's
        // The rise is stretched by 1.05, so the hollow of radius 49 reaches only about 46.7 up and
        // down from c = -30.
        const float dy = DomeRise(c);
        DomeRules(k, col, c, col.planeSquared + dy * dy, noises, p);
    }
    ShaftRules(k, col, c, noises, p);
    // Inside the cavern's band the fill never acts, even where no cavern rule writes. Elsewhere it
    // acts only on voxels no rule has set, so carved air stays open.
    if (col.r < kCavernReach && InCavernHeights(c))
        CavernRules(k, col, y, h, c, noises, p);
    else if (!p.set && FillsRock(col))
        return FillBlock(k, col, y, was);
    return p.block;
}

}  // namespace crater
