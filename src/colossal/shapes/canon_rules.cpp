// The canon's rules for one block, in the order they overwrite each other: the canyon and its
// ground, the ledges, the landings and bridges, the anvil with its stair and vault, the causeway.
#include "colossal/shapes/canon_rules.h"

#include <cmath>

#include "colossal/shapes/canon.h"
#include "colossal/shapes/canon_ground.h"

namespace canon {

namespace {

// q is measured from the wall without its noise: negative stands out over the canyon, positive
// inside the rock. Where two ramps meet, the later one in kRamps overwrites the earlier.
BlockId LedgeRules(const CanonCarve& k, const CanonColumn& col, float c, BlockId b)
{
    for (std::size_t i = 0; i < col.rampCount; ++i) {
        const float r = col.ramps[i].r;
        const float q = col.ramps[i].q;
        if (q > -1.0f && q < 6.0f && c > r && c <= r + 9.0f)
            b = blocks::kAir;
        // The band is 1.5 thick so the sloping path has no gaps: r = 20 takes only c = 19.5, while
        // r = 20.6 takes 19.5 and 20.5.
        if (q > -3.0f && q < 6.0f && c > r - 1.5f && c <= r)
            b = k.theme->path;
        if (q > -3.0f && q <= -2.0f && c > r && c <= r + 1.0f && col.iu % 4 == 0)
            b = k.theme->marbleDark;
    }
    return b;
}

BlockId LandingRules(const CanonCarve& k, const CanonColumn& col, CanonVoxel& p, BlockId b)
{
    const std::int32_t h = p.h;
    const float c = p.c;
    for (std::size_t i = 0; i < col.landingCount; ++i) {
        const LandingHere& here = col.landings[i];
        const float lh = here.landing->h;
        const float du = here.du;
        if (col.absVc < here.reach) {
            if (here.landing->menhir) {
                // An ellipsoid section centred 4 under the landing, the same at any vc within
                // reach. The test only turns true as the noise grows, as HoldsWithNoise requires.
                const float reach = std::sqrt(du * du + Square(1.2f * (c - lh + 4.0f)));
                if (p.HoldsWithNoise([reach](float noise) { return reach < 6.0f + 1.5f * noise; }))
                    b = c > lh ? blocks::kAir : (c > lh - 1.0f ? k.theme->path : k.theme->marble);
            } else {
                const float side = std::fabs(du);
                if (side < 2.6f && c > lh - 1.0f && c <= lh)
                    b = col.iv % 3 == 0 ? k.theme->roof : k.theme->iron;
                if (std::fabs(side - 2.6f) < 0.6f && c > lh && c <= lh + 2.0f && (col.iv % 5 == 0 || c > lh + 1.0f))
                    b = k.theme->iron;
                // The rib under the deck is deepest at mid-canyon: 6 blocks at vc = 0, thinning to
                // nothing where |vc| nears reach.
                if (side < 1.2f && c > lh - 1.0f - 6.0f * (1.0f - Square(col.vc / here.reach)) && c <= lh - 1.0f)
                    b = k.theme->roof;
            }
        }
        // Outside the reach test, as pillars have their own distance. c > lh keeps h - lh from
        // going negative, so the bands count up from a roof block at the base.
        if (here.pillar < 1.9f && c > lh && c <= lh + 15.0f)
            b = (h - static_cast<std::int32_t>(lh)) % 3 == 0 ? k.theme->roof : k.theme->iron;
        if (here.pillar < 3.0f && c > lh + 15.0f && c <= lh + 18.0f)
            b = k.theme->grav;
    }
    return b;
}

BlockId VaultRules(const CanonCarve& k, const CanonColumn& col, std::int32_t h, float c, BlockId b)
{
    if (col.d2 < 8.0f && h >= kVaultFloorH && h <= -193) {
        b = blocks::kAir;
        // The radius grows from 1.6 at h = -196 to 4.3 at the vault's floor, where the second test
        // caps it at 4.
        if (col.d2 < 1.6f + 0.3f * std::clamp(-196.0f - c, 0.0f, 9.0f) && col.d2 < 4.0f && h < -194)
            b = k.theme->relic;  // the altar, wider at its foot
        if (col.glyphPillar < 1.2f && h >= -198 && h <= -195)
            b = k.theme->glyph;
        if (h == kVaultFloorH && col.iv == kCanonAnvilCellV + 6 && (col.iu == 100 || col.iu == 102 || col.iu == 104))
            b = blocks::kChest;
    }
    // Written after the stair and the vault, the corridor cuts into the edges of both, and all
    // three share kVaultFloorH as their lowest height.
    if (col.iu >= 83 && col.iu <= 94 && col.iv >= kCanonAnvilCellV - 1 && col.iv <= kCanonAnvilCellV + 1 &&
        h >= kVaultFloorH && h <= -203) {
        // The gate is locked only when the plan has a key room; a negative keyRoom leaves the cell
        // open.
        if (col.iu == 87)
            b = k.plan->keyRoom >= 0 ? blocks::kLockedGate : blocks::kAir;
        else if (col.iu == 91)
            b = blocks::kIronBars;
        else
            b = blocks::kAir;
    }
    return b;
}

// Order matters: the body is laid solid first, then the stair, vault and corridor are cut out of
// it.
BlockId AnvilRules(const CanonCarve& k, const CanonColumn& col, CanonVoxel& p, BlockId b)
{
    const std::int32_t h = p.h;
    const float c = p.c;
    const auto inAnvil = [&col, c](float noise) {
        // The radius without noise shrinks from 36 at the top to 31.68 at 80 below it; the noise
        // adds or takes at most 1.5.
        return col.d < 36.0f * (1.0f - 0.12f * std::clamp((kAnvilTopH - c) / 80.0f, 0.0f, 1.0f)) + 3.0f * (noise - 0.5f);
    };
    if (c > -252.0f && c <= kAnvilTopH && p.HoldsWithNoise(inAnvil)) {
        b = StrataBlock(k, p);
        if (c > kAnvilTopH - 1.5f)
            b = std::fabs(col.d - 18.0f) < 1.1f ? k.theme->grav : (col.d < 3.0f ? k.theme->iron : k.theme->path);
    }
    if (col.anvilPillar < 2.6f && c > kAnvilTopH && c <= -148.0f)
        b = (h + 170) % 3 == 0 ? k.theme->roof : k.theme->iron;
    if (col.anvilPillar < 3.6f && c > -148.0f && c <= -144.0f)
        b = k.theme->grav;
    if (col.d < 4.0f && h >= kVaultFloorH && c <= kAnvilTopH) {
        if (col.d < 1.4f) {
            b = k.theme->marbleDark;  // the newel
        } else {
            b = blocks::kAir;
            // With stairTurn 0.5 the treads fall at c = -177.5, -191.5 and -205.5, leaving 13
            // blocks of air between them.
            if (Fraction((kAnvilTopH - c) / 14.0f - col.stairTurn) * 14.0f < 1.0f)
                b = k.theme->path;  // one turn every 14 blocks
        }
    }
    return VaultRules(k, col, h, c, b);
}

}  // namespace

// One block under the column's rules (see CarveCanonColumn): the canyon, its floor and ground,
// then the ledges, landings, anvil and causeway over them.
BlockId CanonBlock(const CanonCarve& k, const CanonColumn& col, std::int32_t y, BlockId was, CanonNoises& noises)
{
    // One voxel serves the canyon, landing and anvil rules, so the wall noise is read at most once
    // per block. A rule that acts at new heights also needs a Cover window, or the unruled runs
    // bypass it.
    CanonVoxel p = WallVoxelAt(col, y, noises);
    const std::int32_t h = p.h;
    const float c = p.c;
    BlockId b = CanyonFloorAndGround(k, col, p, was);
    b = LedgeRules(k, col, c, b);
    if (col.landingCount > 0)
        b = LandingRules(k, col, p, b);
    if (col.d < 66.0f && c > -253.0f && c < -142.0f)
        b = AnvilRules(k, col, p, b);
    // This is the anvil's top layer (c = -170.5), so coming last lets the causeway replace the
    // anvil's and the ledge's blocks there.
    if (col.causeway && h == kCausewayH)
        b = col.iu % 3 == 0 ? k.theme->roof : k.theme->iron;
    return b;
}

}  // namespace canon
