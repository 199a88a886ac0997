/*
 * Decides which block stands at one height of a measured column. FosaBlock starts from the block
 * already there and passes a Cell through the ground, the pit and then each part the column's
 * flags name; a later rule overrides an earlier one, so their order is part of the design. Rules
 * either place a block or mark the cell for water or air, and FinishedBlock settles the marks at
 * the end. The remaining functions answer narrower questions for whole runs of heights with the
 * same helpers, and have to give what FosaBlock would.
 */
#include "colossal/shapes/fosa_rules.h"

#include "core/random.h"

namespace fosa {
namespace {

// The block being worked out, with its two marks: fill with water (W), fill with air (A).
struct Cell {
    BlockId b = blocks::kAir;
    bool W = false;
    bool A = false;
    // Clears both marks so that the block shows. Assigning `b` alone leaves them standing, and a
    // marked cell ends as air or water whatever `b` holds.
    void Set(BlockId id)
    {
        b = id;
        W = false;
        A = false;
    }
};

// The per-block values shared by the rules; the second noise and the host rock only when asked.
struct BlockAt {
    FosaColumn* column = nullptr;
    std::int32_t y = 0;
    std::int32_t h = 0;
    float c = 0.0f;
    // The second noise is only ever compared with a threshold: its bounds settle most blocks.
    bool NBOver(float threshold) const { return column->nB.Over(c, threshold); }
    BlockId Rock() const { return DeepRockOfNoise(column->rockNoise, y); }
};


// Which side of the pit's wall of radius Rw a column dP from the axis lies: the water, the
// lining 2.5 thick, or the rock beyond.
WallSide SideOfPitWall(float dP, float Rw)
{
    // With a radius of 40, a column at 39 is inside, one at 41 in the lining, and one at 42.5
    // already beyond.
    if (dP < Rw)
        return WallSide::kInside;
    return dP < Rw + 2.5f ? WallSide::kLining : WallSide::kBeyond;
}

// The side of the wall of base radius `base` at structure height c. The radius grows with the
// noise, so the noise's bounds in its cell settle the side of most blocks without the noise
// itself; well inside the noise's reach (it moves the wall 5 either way) not even the bounds.
WallSide SideOfRaggedPitWall(FosaColumn& col, float c, float base)
{
    if (col.dP < base - 5.0f)
        return SideOfPitWall(col.dP, base);
    const ColumnNoise::Bounds n = col.nA.Around(c);
    const WallSide low = SideOfPitWall(col.dP, PitWallRadius(base, n.low));
    // Equal answers at both bounds hold for every radius between them. With base 40 and bounds 0.4
    // and 0.6 the radii are 39 and 41: a column at 38 is settled as inside, one at 40 is not and
    // needs the exact noise.
    if (low == SideOfPitWall(col.dP, PitWallRadius(base, n.high)))
        return low;
    return SideOfPitWall(col.dP, PitWallRadius(base, col.nA.At(c)));
}

// The sea floor's ground: the water over it, then sand, grass and the host rock.
void Ground(const ColossalTheme& t, const FosaColumn& col, const BlockAt& at, Cell& s)
{
    // With G at -50 sand reaches down to -53, past the grass limit of -52, so no grass shows under
    // the sea. With G at 5 there is no sand limit and grass fills 3 to 5. Water is marked at any
    // height over G, even above the sea; WaterAt decides what that becomes.
    const float c = at.c;
    if (c > col.G)
        s.W = true;
    else if (c > col.sandBelow)
        s.b = t.sand;
    else if (c > col.grassBelow)
        s.b = blocks::kGrass;
    else if (IsReplaceableForCarving(s.b))
        s.b = at.Rock();
}

// The pit's lining below the sea floor: coral and trim near the sea, glyphs in the deep, the
// host rock between.
void PitLining(const ColossalTheme& t, const FosaColumn& col, BlockAt& at, Cell& s)
{
    const float c = at.c;
    // Cells at or over the sea floor, or already marked as water, are not lining.
    if (s.W || !(c < col.G))
        return;
    // Noise of 0.7 gives coral and 0.8 gives trim; 0.62 or less falls through to the host rock.
    // Between the two depth limits the noise is not consulted.
    if (c > kRockLiningTopH && at.NBOver(0.62f))
        s.b = at.NBOver(0.78f) ? t.trim : t.coral;
    else if (c < kRockLiningBottomH && at.NBOver(0.78f))
        s.b = t.glyph;
    else if (IsReplaceableForCarving(s.b))
        s.b = at.Rock();
}

void GroundAndPit(const FosaCarve& k, FosaColumn& col, BlockAt& at, Cell& s)
{
    const float c = at.c;
    Ground(*k.theme, col, at, s);
    // The noise moves the wall 5 either way: well inside it is water, beyond it and its lining nothing.
    if (c <= -360.0f)
        return;
    // ClampCarveRange keeps every height the carver visits within the table.
    const float base = k.tables->wallBase[static_cast<std::size_t>(at.y - kCarveLowestY)];
    // The 7.5 is the noise's 5 plus the lining's 2.5, so leaving here cannot skip a lining block.
    if (col.dP >= base + 7.5f)
        return;
    const WallSide side = SideOfRaggedPitWall(col, c, base);
    // Water over the floor was already marked by Ground, so this opens only the pit below it, and
    // stops at 0 so that the pit raises no water above the sea.
    if (side == WallSide::kInside && c <= col.G + 1.0f && c < 0.0f)
        s.W = true;
    else if (side == WallSide::kLining)
        PitLining(*k.theme, col, at, s);
}

// How far out in the eye's ellipsoid structure height c of a column dE from its axis lies:
// below 1 in its water, up to 1.12 in its shell.
float EyeReach(float c, float dE) { return Pow4((c + 385.0f) / 55.0f) + Pow4(dE / 110.0f); }

// How far from the centre of the bubble's floor.
float BubbleDistance(float c, float dE) { return Distance(c + 430.0f, dE); }

void Eye(const FosaCarve& k, FosaColumn& col, BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const float dE = col.dE;
    if (!(c > -438.0f && c < -322.0f))
        return;
    // Fourth powers give a boxier shape than an ellipsoid, centred at -385, 55 high each way and
    // 110 wide. At c -350 and dE 100 the sum is 0.164 + 0.683 = 0.847, which is water.
    const float e = EyeReach(c, dE);
    // A cell the pit has already flooded gets no shell, which leaves the eye's roof open where the
    // pit comes down through it.
    if (e >= 1.0f && e < 1.12f && c > -430.0f && !s.W) {
        if (at.NBOver(0.7f))
            s.b = t.glyph;
        else if (IsReplaceableForCarving(s.b))
            s.b = at.Rock();
    } else if (e < 1.0f && c > -430.0f) {
        s.W = true;
    }
    const float dB = BubbleDistance(c, dE);
    // The air mark outranks the water set just before, so W need not be cleared here. The seal
    // around the bubble uses Set, because a leftover W would turn it back into water.
    if (dB < 66.0f && c > -430.0f)
        s.A = true;
    else if (dB >= 66.0f && dB < 67.2f && c > -430.0f)
        s.Set(t.seal);
    if (c > -432.0f && c <= -430.0f && dE < 64.0f) {
        // Two rings, at 24 and 44 from the centre, and straight lines that start outside the inner
        // ring.
        bool glyph = std::fabs(dE - 24.0f) < 1.0f || std::fabs(dE - 44.0f) < 1.0f;
        for (std::size_t n = 0; n < k.tables->floorSpokes.size() && !glyph && dE > 24.0f; ++n) {
            const auto& [cosine, sine] = k.tables->floorSpokes[n];
            // The cross product with the line's direction is the distance to a line through the
            // centre, so each glyph line is 2 wide.
            glyph = std::fabs(cosine * col.v - sine * (col.u - 40.0f)) < 1.0f;
        }
        s.Set(glyph ? t.glyph : t.marble);
    }
    // The pool has to follow the floor, whose Set would otherwise close it with marble.
    if (col.dPool < 16.0f && c > -436.0f && c <= -430.0f) {
        s.W = true;
        s.A = false;
    }
    if (c > -432.0f && c <= -410.0f)
        for (std::size_t i = 0; i < col.dPillar.size(); ++i) {
            const float top = k.tables->pillars[i][2];
            // Pillars taper upward: the radius is about 3.5 at c -430.5 and about 1.5 at -412.5.
            // The top 2 blocks are ember.
            if (c <= top && col.dPillar[i] < 3.4f - (c + 430.0f) / 9.0f)
                s.Set(c > top - 2.0f ? t.ember : t.work);
        }
    const std::int32_t h = at.h;
    // A flooded duct leaves the pool beneath the two floor layers and rises at u 108 to 111 to
    // height -431, just under the passage PearlChamber carves from -430.
    if (col.iv >= -1 && col.iv <= 1 &&
        ((col.iu >= 25 && col.iu <= 111 && h >= -435 && h <= -433) ||
         (col.iu >= 108 && col.iu <= 111 && h >= -435 && h <= -431))) {
        s.W = true;
        s.A = false;
    }
}

void PearlChamber(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const std::int32_t h = at.h;
    const std::int32_t iu = col.iu;
    const std::int32_t iv = col.iv;
    if (!(c > -434.0f && c < -408.0f))
        return;
    const bool narrow = iv >= -1 && iv <= 1;
    // Four boxes make one flooded way: level to u 169, down to -434, under the hall's edge, and up
    // again at u 180 to 182. It surfaces in the hall's floor at -431, while the hall's air starts
    // at -430, so the water stays below the air.
    const bool passage = narrow && ((iu >= 108 && iu <= 169 && h >= -430 && h <= -427) ||
                                    (iu >= 166 && iu <= 169 && h >= -434 && h <= -431) ||
                                    (iu >= 170 && iu <= 182 && h >= -434 && h <= -432) ||
                                    (iu >= 180 && iu <= 182 && h >= -434 && h <= -431));
    const bool shell = iu >= 108 && iu <= 169 && iv >= -2 && iv <= 2 && h >= -431 && h <= -426;
    const float dK = col.dK;
    // The factor 1.2 flattens the hall: its inside reaches 15 sideways but only 12.5 up or down
    // from -424.
    const float q = Distance(1.2f * (c + 424.0f), dK);
    // The tube's wall is one block thick around the level stretch. Where the eye has already
    // marked water no wall is laid.
    if (shell && !passage && !s.W)
        s.b = t.work;
    if (q >= 15.0f && q < 17.0f && IsReplaceableForCarving(s.b))
        s.b = t.work;
    if (q < 15.0f) {
        // The hall drains first whatever earlier rules flooded, then fills with marble up to -430
        // and air above.
        s.W = false;
        bool air = c > -430.0f;
        if (!air)
            s.b = t.marble;
        const float dais = Distance(2.2f * (c + 426.0f), dK);
        // Only the lower half of this flattened shell is kept, between -430 and -426, so it forms
        // a bowl.
        if (dais > 7.6f && dais < 9.0f && c > -430.0f && c < -426.0f) {
            s.b = t.marble;
            air = false;
        }
        // The 0.6 slope tips the upper shell: its middle plane rises 6 heights for every 10 blocks
        // of u.
        const float tilt = 2.2f * ((c + 423.0f) - 0.6f * (col.u - 190.0f));
        const float du = col.u - 193.0f;
        const float open = std::sqrt(tilt * tilt + du * du + col.v * col.v);
        if (open > 7.6f && open < 9.0f && c > -425.0f) {
            s.b = t.coral;
            air = false;
        }
        // Tested after both shells, so the relic ball replaces whatever they put within 3.2 of its
        // centre.
        if (Distance(dK, c + 425.0f) < 3.2f) {
            s.b = t.relic;
            air = false;
        }
        s.A = air;
        if (h == -430 && iv == 9 && (iu == 188 || iu == 190 || iu == 192)) {
            s.b = blocks::kChest;
            // Without clearing the air mark the chests would be lost, as air wins over any block.
            s.A = false;
        }
    }
    // This has to run after the hall, because it cuts the rising leg back through the marble
    // floor.
    if (passage) {
        s.W = true;
        s.A = false;
        // Gate and bars clear W to show instead of water. Without a key room the gate's place is
        // flooded like the rest of the passage.
        if (iu == kGateU && k.keyRoom) {
            s.b = blocks::kLockedGate;
            s.W = false;
        } else if (iu == kBarsU) {
            s.b = blocks::kIronBars;
            s.W = false;
        }
    }
}

void Lighthouse(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const std::int32_t h = at.h;
    const float dL = col.dL;
    const float u = col.u;
    const float v = col.v;
    const float around = col.around;
    if (dL < 7.0f && c > -52.0f && c <= 46.0f) {
        // Adding 200 keeps the band number positive, so the parity test works below sea level too.
        // At c 12.5 the band is 21 and marble, at 20.5 it is 22 and coral.
        const auto band = static_cast<std::int32_t>(std::floor((c + 200.0f) / 10.0f));
        s.Set(band % 2 == 0 && c > 8.0f ? t.coral : t.marble);
        // The angle term runs through 8 cycles in a full turn, so glyphs fill 60 percent of each
        // eighth of the wall.
        if (c > 38.0f && c <= 44.0f && dL > 5.5f && Fraction(4.0f * around / kPi) < 0.6f)
            s.Set(t.glyph);
    }
    if (c > 46.0f && c <= 54.0f && dL < 7.5f - 0.9f * (c - 46.0f))
        s.Set(t.coral);
    if (dL < 4.5f && c > -50.0f && c <= 44.0f) {
        s.A = true;
        // A spiral stair, one block thick, that drops 14 heights per turn. Where the angle term is
        // 0 there is a step at c 43.5, and half a turn on the step is at 36.5. It runs between the
        // central column and the wall.
        if (dL >= 2.2f && c > -44.0f &&
            Fraction((44.0f - c) / 14.0f - (around + kPi) / kTwoPi) * 14.0f < 1.0f) {
            s.b = t.path;
            s.A = false;
        }
        if (dL < 2.2f && c > -44.0f && c <= 40.0f) {
            s.b = t.marble;
            s.A = false;
        }
    }
    // The doorway faces the jetty and opens at heights 1 to 3, level with the space cleared over
    // the deck at 0.
    if (u < -150.0f && dL >= 4.0f && dL < 7.5f && std::fabs(v) < 1.5f && c > 1.0f && c <= 4.0f) {
        s.A = true;
        s.W = false;
    }
    if (u >= -168.0f && u < -156.0f && std::fabs(v) < 5.0f) {
        // The deck is at height 0 with three clear blocks over it; posts stand below on every
        // sixth column and stop at the sea floor.
        if (h == 0)
            s.Set(t.wood);
        else if (h >= 1 && h <= 3)
            s.Set(blocks::kAir);
        else if (h < 0 && c > col.G && col.iu % 6 == 0 && (col.iv == -4 || col.iv == 4))
            s.Set(t.woodDark);
    }
    if (std::fabs(v) < 1.6f && ((u > -148.5f && u < -124.0f && c > -56.0f && c <= -52.0f) ||
                               (u > -148.5f && u < -146.0f && c > -56.0f && c <= -50.0f))) {
        // The tunnel's well ends at -50, exactly where the tower's hollow begins, so water fills
        // it without entering the air.
        s.W = true;
        s.A = false;
    }
}

void Ship(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const float du = col.u - 20.0f;
    if (!(c > -56.0f && c <= -4.0f))
        return;
    const float hull = (c + 46.0f) / 9.0f;
    // The half width falls to 0 at bow and stern, so the 0.1 floor avoids a division by zero here,
    // and a negative width for the smaller inner hull.
    const float across = du / std::max(0.1f, col.hw);
    if (hull * hull + across * across < 1.0f && c <= -37.0f)
        s.Set(t.woodDark);
    const float inner = du / std::max(0.1f, col.hw - 2.2f);
    const float deep = (c + 46.0f) / 6.8f;
    if (inner * inner + deep * deep < 1.0f && c <= -39.0f) {
        // Air fills the hold above -47, planks lie at height -48 and water fills what is beneath.
        if (c > -47.0f) {
            s.A = true;
            s.W = false;
        } else if (at.h == -48) {
            s.Set(t.wood);
        } else {
            s.W = true;
            s.A = false;
        }
    }
    // A hole through the planks and the keel joins the hold to the sea. It leaves air cells alone,
    // so the water stops under the hold.
    if (std::fabs(col.v) < 3.0f && std::fabs(du) < 3.0f && c <= -47.0f && !s.A)
        s.W = true;
    // The mast leans along v as it rises, from about v 24 at its foot to about 35 at c -4.5.
    if (c > -37.0f && Distance(col.v - 24.0f - 0.35f * (c + 37.0f), du) < 1.6f)
        s.Set(t.woodDark);
}

void AnchorChain(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const float du = col.u - 20.0f;
    const float v = col.v;
    if (!(c > -356.0f && c < -54.0f))
        return;
    // Links hang every 9 heights and reach 8.45 from their centres, so one link either side of k0
    // covers all that can touch c. At c -100, k0 is 4, and the links at -94 and -103 both reach.
    const auto k0 = static_cast<std::int32_t>(std::floor((-58.0f - c) / 9.0f));
    for (std::int32_t n = k0 - 1; n <= k0 + 1 && col.links; ++n) {
        const float zk = -58.0f - 9.0f * static_cast<float>(n);
        if (n < 0 || zk <= -330.0f)
            continue;
        const bool even = n % 2 == 0;
        // Even links lie across u and odd ones across v, so neighbours interlock.
        const float p = even ? du : v;
        const float thick = even ? v : du;
        if (std::fabs(Distance((c - zk) / 6.5f, p / 3.6f) - 1.0f) < 0.3f && std::fabs(thick) < 1.3f)
            s.Set(t.iron);
    }
    if (col.anchor && c <= -330.0f) {
        const bool shank = std::fabs(v) < 1.8f && c > -352.0f;
        const bool stock = std::fabs(c + 334.0f) < 1.5f && std::fabs(du) < 1.5f && std::fabs(v) < 12.0f;
        // The shank and stock come first; below -340 the lower half of a ring of radius 13.5 forms
        // the arms.
        if (shank || stock)
            s.Set(t.iron);
        else if (std::fabs(Distance(c + 340.0f, v) - 13.5f) < 1.6f && c < -340.0f)
            s.Set(t.iron);
    }
    if (!col.pod && !col.strut)
        return;
    const float dR = Distance(col.u - 31.0f, v);
    for (const float Hk : kPods) {
        // Below Hk a pod is a cylinder and above it a dome. Nothing closes it at Hk - 6, so it
        // opens to the water beneath like a bell.
        const float d = c < Hk ? dR : Distance(dR, c - Hk);
        if (c > Hk - 6.0f && d < 6.2f) {
            if (d > 4.8f)
                s.b = t.trim;
            else
                s.A = true;
            s.W = false;
            if (std::fabs(col.u - 31.0f) < 1.0f && std::fabs(v) < 1.0f && std::fabs(c - Hk - 3.5f) < 1.0f) {
                s.b = t.glyph;
                s.A = false;
            }
        } else if (std::fabs(c - Hk - 6.5f) < 1.0f && col.u > 20.0f && col.u < 31.0f && std::fabs(v) < 1.0f) {
            s.Set(t.iron);
        }
    }
}

void Village(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, Cell& s)
{
    const ColossalTheme& t = *k.theme;
    const float c = at.c;
    const float u = col.u;
    const float v = col.v;
    for (std::size_t terrace = 0; terrace < kTerraces.size(); ++terrace) {
        const float Rk = kTerraces[terrace];
        if (!(c > Rk - 7.0f && c <= Rk + 18.0f))
            continue;
        const float Q = PitWallBase(Rk);
        // Each terrace is a flooded niche in the west half with a slab 3 thick. At -130 the base
        // radius is 41.44, so it spans distances 39.44 to 63.44 and overhangs the pit by 2.
        if (u < -70.0f && col.dW > Q - 2.0f && col.dW < Q + 22.0f) {
            if (c > Rk)
                s.W = true;
            else if (c > Rk - 3.0f)
                s.Set(TerraceSlabBlock(k, col, Rk));
        }
        const float Hc = Rk + 10.0f;
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t house = 3 * terrace + j;
            if ((col.nearHouses & (1u << house)) == 0)
                continue;
            const float cu = k.tables->houses[house][0];
            const float cv = k.tables->houses[house][1];
            const float au = col.dHouse[house][0];
            const float av = col.dHouse[house][1];
            if (au < 4.6f && av < 4.6f && c > Rk && c <= Hc)
                s.Set(t.marble);
            if (c > Hc && std::sqrt((u - cu) * (u - cu) + (v - cv) * (v - cv) + (c - Hc) * (c - Hc)) < 5.2f)
                s.Set(t.coral);
            // The hollow is cut after the walls and dome, whose Set would otherwise clear the air
            // mark.
            if (au < 3.3f && av < 3.3f && c > Rk && c <= Rk + 9.0f) {
                s.A = true;
                s.W = false;
            }
            // A house is entered from below: a duct under the slab runs from the pit, and a shaft
            // rises from it through the slab. The water stops at Rk, where the house's air begins.
            if (u > cu + 0.5f && ((u < cu + 3.0f && av < 1.3f && c > Rk - 6.0f && c <= Rk) ||
                                  (u < -70.0f && av < 1.3f && c > Rk - 6.0f && c <= Rk - 3.0f))) {
                s.W = true;
                s.A = false;
            }
            if (au < 1.0f && av < 1.0f && std::fabs(c - Rk - 8.0f) < 1.0f) {
                s.b = t.glyph;
                s.A = false;
            }
        }
    }
}

BlockAt BlockAtHeight(FosaColumn& col, std::int32_t y)
{
    BlockAt at;
    at.column = &col;
    at.y = y;
    at.h = y - 64;
    // Rules compare block centres, so world -366 is h -430 and c -429.5, the first block above a
    // floor that ends at c -430.
    at.c = static_cast<float>(at.h) + 0.5f;
    return at;
}

// The block the marks leave: air, the block worked out, or the water.
BlockId FinishedBlock(const FosaCarve& k, const FosaColumn& col, const BlockAt& at, const Cell& s)
{
    // Air is tested before water, so a cell with both marks ends as air.
    if (s.A)
        return blocks::kAir;
    if (!s.W)
        return s.b;
    return WaterAt(k, col, at.y, at.c);
}

}  // namespace

BlockId FosaBlock(const FosaCarve& k, FosaColumn& col, std::int32_t y, BlockId was)
{
    BlockAt at = BlockAtHeight(col, y);
    Cell s;
    // A cell that no rule claims goes back as the block it was.
    s.b = was;
    GroundAndPit(k, col, at, s);
    if (col.eye)
        Eye(k, col, at, s);
    if (col.chamber)
        PearlChamber(k, col, at, s);
    // The whirlpool only removes water already marked, so it follows the pit; the lighthouse, ship
    // and chain come later and can still build inside its bowl.
    if (col.whirlpool && at.c > col.F && at.c <= 0.5f && s.W) {
        s.b = blocks::kAir;
        s.W = false;
    }
    if (col.lighthouse)
        Lighthouse(k, col, at, s);
    if (col.ship)
        Ship(k, col, at, s);
    if (col.chain)
        AnchorChain(k, col, at, s);
    // These limits enclose all three terraces: the lowest starts at -227 and the highest ends at
    // -112.
    if (col.village && at.c > -228.0f && at.c < -110.0f)
        Village(k, col, at, s);
    return FinishedBlock(k, col, at, s);
}

BlockId PitLiningBlock(const FosaCarve& k, FosaColumn& col, std::int32_t y, BlockId was)
{
    BlockAt at = BlockAtHeight(col, y);
    Cell s;
    s.b = was;
    // Ground has to run first, since its water mark keeps the lining from being laid over the sea
    // floor. The caller must already know that y lies in the lining, as nothing here checks the
    // radius.
    Ground(*k.theme, col, at, s);
    PitLining(*k.theme, col, at, s);
    return FinishedBlock(k, col, at, s);
}

BlockId TerraceSlabBlock(const FosaCarve& k, const FosaColumn& col, float Rk)
{
    // The trim is a band 2 wide centred on the wall's base radius. On the terrace at -130 that is
    // 41.44, so a column at 41 gets trim and one at 43 marble.
    return std::fabs(col.dW - PitWallBase(Rk)) < 1.0f ? k.theme->trim : k.theme->marble;
}

PitWallInCell PitWallRadiiInCell(const FosaTables& tables, FosaColumn& col, std::int32_t bottom, std::int32_t top)
{
    // The bounds are asked for at `bottom` alone, so `top` has to lie in the same noise cell. The
    // base radius grows with height and with noise, so bottom with low and top with high enclose
    // every radius between.
    const ColumnNoise::Bounds n = col.nA.Around(static_cast<float>(bottom - 64) + 0.5f);
    return {PitWallRadius(tables.wallBase[static_cast<std::size_t>(bottom - kCarveLowestY)], n.low),
            PitWallRadius(tables.wallBase[static_cast<std::size_t>(top - kCarveLowestY)], n.high)};
}

bool InsidePitWall(const FosaTables& tables, FosaColumn& col, std::int32_t y)
{
    const float base = tables.wallBase[static_cast<std::size_t>(y - kCarveLowestY)];
    // Takes the exact noise, so one call settles one height; the lining counts as outside.
    return col.dP < PitWallRadius(base, col.nA.At(static_cast<float>(y - 64) + 0.5f));
}

BlockId PitWallCrossingBlock(const FosaCarve& k, FosaColumn& col, std::int32_t y, BlockId was)
{
    const float c = static_cast<float>(y - 64) + 0.5f;
    // Looks at the wall and the ground only, so it fits heights that no other part reaches.
    switch (SideOfRaggedPitWall(col, c, k.tables->wallBase[static_cast<std::size_t>(y - kCarveLowestY)])) {
    case WallSide::kInside:
        // Below the sea floor the water fills the pit up to the sea.
        return c < 0.0f ? WaterBlock(k, col, y) : GroundBlock(k, col, y, was);
    case WallSide::kLining:
        return PitLiningBlock(k, col, y, was);
    case WallSide::kBeyond:
        break;
    }
    return GroundBlock(k, col, y, was);
}

FosaRun EyeInsideRun(const FosaColumn& col, std::int32_t y)
{
    const float c = static_cast<float>(y - 64) + 0.5f;
    // Other heights, and columns outside the eye, go back to the full rules.
    if (!col.eye || !(c > -430.0f && c < -322.0f))
        return FosaRun::kDetailed;
    const float dB = BubbleDistance(c, col.dE);
    if (dB < 66.0f)
        return FosaRun::kAir;
    // Plain water needs to be both outside the seal, 67.2 from the bubble's centre, and within the
    // eye's shell; the seal and the shell stay detailed. Pillars, passage and anchor are not
    // looked at, so the answer holds only at heights where none of them stands.
    return dB >= 67.2f && EyeReach(c, col.dE) < 1.0f ? FosaRun::kDeepWater : FosaRun::kDetailed;
}

}  // namespace fosa
