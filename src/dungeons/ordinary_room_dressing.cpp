// The ordinary rooms of extended plans: variant, ceiling, trim, pilasters, wall lights and a corner feature.
#include "dungeons/furnishing_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace furnishing {

// Sets the room's variant, then its ceiling, trim and wall lights. Aisles and reserved cells must
// be recorded beforehand, since the variants only avoid what those sets already hold. The lights
// come last because they skip columns the variant has filled.
void Furnisher::DressOrdinaryRoom(bool plain)
{
    DungeonRoom& r = *room;
    XorShift32 variantStream;
    variantStream.Seed((roomIndex + kVariantStreamSalt) ^ (plan.siteKey * kVariantStreamMix));
    r.furnishValue = mine ? 0 : 4;

    const std::int32_t xs = Xs();
    const std::int32_t zs = Zs();
    const std::int32_t h = r.maxY - r.minY;
    const bool longX = xs >= zs;
    const std::int32_t longSpan = std::max(xs, zs);
    const std::int32_t shortSpan = std::min(xs, zs);
    const auto alongAcross = [&](std::int32_t a, std::int32_t b) {
        return longX ? Column{r.minX + a, r.minZ + b} : Column{r.minX + b, r.minZ + a};
    };
    const float fx = static_cast<float>(r.minX + r.maxX) * 0.5f;
    const float fz = static_cast<float>(r.minZ + r.maxZ) * 0.5f;
    const float radius = static_cast<float>(longSpan) * 0.5f;
    // Gives the distance from the room's middle to a cell's middle as a share of half the long
    // span, so 1 is the edge of the inscribed circle. In a 12 by 12 room the corner cell gives
    // 7.78 / 6 = 1.30, and a cell at the middle of a wall 5.52 / 6 = 0.92.
    const auto ratio = [&](std::int32_t x, std::int32_t z) {
        const float dx = static_cast<float>(x) + 0.5f - fx;
        const float dz = static_cast<float>(z) + 0.5f - fz;
        return std::sqrt(dx * dx + dz * dz) / radius;
    };
    const auto markUsed = [&](std::int32_t x0, std::int32_t z0, std::int32_t x1, std::int32_t z1) {
        for (std::int32_t x = x0; x <= x1; ++x) {
            for (std::int32_t z = z0; z <= z1; ++z) used.Insert(ColumnKey(x, z));
        }
    };

    std::uint8_t variant = 0;
    // Of 100 rolls, 0 to 24 try a round room, 25 to 49 filled corners, 50 to 79 pillars, and 80 to
    // 99 leave the room as it is. A round or corner shape that does not fit becomes pillars
    // instead.
    if (plain && longSpan >= 12) {
        const std::uint32_t roll = variantStream.Next() % 100u;
        bool pillars = roll >= 50 && roll < 80;
        if (roll < 25) {
            // The circle suits only a nearly square room, and each cell outside it must be free
            // over the full height; otherwise the new wall would close an aisle or run through
            // something already placed.
            bool fits = std::abs(xs - zs) <= 1;
            for (std::int32_t z = r.minZ; z < r.maxZ && fits; ++z) {
                for (std::int32_t x = r.minX; x < r.maxX && fits; ++x) {
                    if (ratio(x, z) > 1.0f && !IsFreeColumn(x, z)) fits = false;
                }
            }
            if (fits) {
                variant = 3;
                for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
                    for (std::int32_t x = r.minX; x < r.maxX;) {
                        if (ratio(x, z) <= 1.0f) {
                            ++x;
                            continue;
                        }
                        // Joins neighbouring cells of a row into one box, keeping the plan's box
                        // list short. The first row of a 12 by 12 room becomes two boxes, cells 0
                        // to 3 and 8 to 11, with 4 to 7 left open.
                        std::int32_t end = x;
                        while (end + 1 < r.maxX && ratio(end + 1, z) > 1.0f) ++end;
                        FillCells(x, r.minY, z, end, r.maxY, z, kBoxWallMix);
                        markUsed(x, z, end, z);
                        x = end + 1;
                    }
                }
            } else {
                pillars = true;
            }
        } else if (roll < 50) {
            // True in the 3 by 3 block at each corner, where neither coordinate lies in the middle
            // stretch. Filling these blocks leaves a cross: a 12 by 12 room keeps arms 6 wide.
            const auto inCornerZone = [&](std::int32_t x, std::int32_t z) {
                return !(x >= r.minX + 3 && x < r.maxX - 3) && !(z >= r.minZ + 3 && z < r.maxZ - 3);
            };
            bool fits = true;
            for (std::int32_t x = r.minX; x < r.maxX && fits; ++x) {
                for (std::int32_t z = r.minZ; z < r.maxZ && fits; ++z) {
                    if (inCornerZone(x, z) && !IsFreeColumn(x, z)) fits = false;
                }
            }
            if (fits) {
                variant = 2;
                for (const std::int32_t x0 : {r.minX, r.maxX - 3}) {
                    for (const std::int32_t z0 : {r.minZ, r.maxZ - 3}) {
                        FillCells(x0, r.minY, z0, x0 + 2, r.maxY, z0 + 2, kBoxWallMix);
                    }
                }
                for (std::int32_t x = r.minX; x < r.maxX; ++x) {
                    for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
                        if (inCornerZone(x, z)) used.Insert(ColumnKey(x, z));
                    }
                }
            } else {
                pillars = true;
            }
        }
        if (pillars) {
            variant = 1;
            // Starts on the same inset as WallPhase, so pillars line up with the pilasters and
            // ceiling ribs of the long walls. For a span of 12 the candidates are 1, 5 and 9, and
            // 1 is dropped for being too close to the end wall.
            for (std::int32_t along = ((longSpan - 1) % 4) / 2; along < longSpan; along += 4) {
                if (along < 2 || along > longSpan - 3) continue;
                for (const std::int32_t across : {3, shortSpan - 4}) {
                    const Column c = alongAcross(along, across);
                    // A blocked pillar is left out on its own, without giving up the variant. In a
                    // room 7 wide both rows fall on position 3, and the second pass skips columns
                    // the first has just reserved.
                    if (!IsFreeColumn(c.x, c.z)) continue;
                    FillCells(c.x, r.minY, c.z, c.x, r.maxY, c.z, kBoxPillar);
                    used.Insert(ColumnKey(c.x, c.z));
                }
            }
        }
    }
    r.variant = variant;

    if (r.ceilingRaise > 0 && variant == 3) {
        // The class doubles as the ceiling's depth in blocks: two layers near the wall, one
        // further in, none in the middle. Cells beyond the circle give 0, as the variant has
        // already walled them up.
        const auto ringClass = [&](std::int32_t x, std::int32_t z) {
            const float q = ratio(x, z);
            if (q > 0.82f && q <= 1.0f) return 2;
            if (q > 0.6f && q <= 0.82f) return 1;
            return 0;
        };
        for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
            for (std::int32_t x = r.minX; x < r.maxX;) {
                const int c = ringClass(x, z);
                if (c == 0) {
                    ++x;
                    continue;
                }
                std::int32_t end = x;
                while (end + 1 < r.maxX && ringClass(end + 1, z) == c) ++end;
                FillCells(x, r.maxY - c, z, end, r.maxY, z, kBoxCeiling);
                x = end + 1;
            }
        }
    } else if (r.ceilingRaise > 0) {
        // The rows along the two long walls come down two blocks and their inner neighbours one,
        // so the ceiling steps up towards the middle.
        const std::array<std::int32_t, 4> rows = {0, shortSpan - 1, 1, shortSpan - 2};
        for (const std::int32_t b : rows) {
            const bool outer = b == 0 || b == shortSpan - 1;
            const Column a = alongAcross(0, b);
            const Column e = alongAcross(longSpan - 1, b);
            FillCells(a.x, outer ? r.maxY - 2 : r.maxY - 1, a.z, e.x, r.maxY, e.z, kBoxCeiling);
        }
        // Every fourth position gets a rib one block below each step, and the last box carries it
        // across the raised middle as a beam in the top layer.
        for (std::int32_t pos = ((longSpan - 1) % 4) / 2; pos < longSpan; pos += 4) {
            for (const std::int32_t b : rows) {
                const bool outer = b == 0 || b == shortSpan - 1;
                const Column c = alongAcross(pos, b);
                const std::int32_t y = outer ? r.maxY - 3 : r.maxY - 2;
                FillCells(c.x, y, c.z, c.x, y + 1, c.z, kBoxPillar);
            }
            const Column a = alongAcross(pos, 2);
            const Column e = alongAcross(pos, shortSpan - 3);
            FillCells(a.x, r.maxY - 1, a.z, e.x, r.maxY, e.z, kBoxPillar);
        }
    } else if (plain) {
        const std::int32_t y = r.maxY - 1;
        FillCells(r.minX, y, r.minZ, r.maxX - 1, y + 1, r.minZ, kBoxWallMix);
        FillCells(r.minX, y, r.maxZ - 1, r.maxX - 1, y + 1, r.maxZ - 1, kBoxWallMix);
        // The strips along z start and end one cell short, because the two strips along x already
        // cover the corners.
        FillCells(r.minX, y, r.minZ + 1, r.minX, y + 1, r.maxZ - 2, kBoxWallMix);
        FillCells(r.maxX - 1, y, r.minZ + 1, r.maxX - 1, y + 1, r.maxZ - 2, kBoxWallMix);
    }

    if (!mine) {
        std::vector<std::int32_t> trimRows = {r.minY};
        if (h >= 7) trimRows.push_back(r.minY + 4);
        for (const std::int32_t y : trimRows) TrimBand(y);
        for (int side = 0; side < 4; ++side) {
            for (std::int32_t k = 0; k < Span(side); ++k) {
                if (WallPhase(side, k) != 0) continue;
                // Pilasters stand in the wall, one cell outside the interior, and are not
                // reserved, so they take no floor space from furniture.
                const Column o = Outward(side, WallCell(side, k, 0));
                AppendBox({o.x, r.minY, o.z, o.x + 1, r.maxY, o.z + 1, 0}, kBoxPilaster);
            }
        }
        // The loop above covers just the cells facing the interior, so the four outer corners are
        // added here.
        for (const Column c : {Column{r.minX - 1, r.minZ - 1}, Column{r.minX - 1, r.maxZ}, Column{r.maxX, r.minZ - 1},
                               Column{r.maxX, r.maxZ}}) {
            AppendBox({c.x, r.minY, c.z, c.x + 1, r.maxY, c.z + 1, 0}, kBoxPilaster);
        }
    }

    // A spent budget gives zero or less here, and the loops below then place nothing.
    lights = std::min(budget, LightSlotsOf(r));
    // Puts lights three blocks above the floor layer, or lower in a low room so that one layer
    // stays above them: height 4 gives minY + 2.
    lightY = r.minY + std::min(3, h - 2);
    if (mine) {
        for (std::int32_t x = r.minX; x < r.maxX && lights > 0; ++x) {
            // Follows world coordinates rather than the room's corner, so lights of different
            // rooms share one grid; the mask also works for negative x, as -8 & 7 is 0.
            if ((x & 7) != 0) continue;
            if (!DoorNear(0, x - r.minX)) PlaceWallLight(x, r.minZ - 1);
            // Positions on side 1 count down from the high x corner, hence the reversed offset.
            // The share is tested again because the light opposite may have used the last one.
            if (lights > 0 && !DoorNear(1, r.maxX - 1 - x)) PlaceWallLight(x, r.maxZ);
        }
        return;
    }
    for (int side = 0; side < 4; ++side) {
        for (std::int32_t k = 0; k < Span(side) && lights > 0; ++k) {
            const Column inner = WallCell(side, k, 0);
            // Lights take every second phase 0 position: in a span of 13 those are offsets 0 and
            // 8, with 4 and 12 left out. Sides are served in order, so a short share runs out on
            // the later walls.
            if (WallPhase(side, k) != 0 || (WallOffset(side, k) / 4) % 2 != 0 || DoorNear(side, k) ||
                IsUsed(inner.x, inner.z)) {
                continue;
            }
            const Column o = Outward(side, inner);
            PlaceWallLight(o.x, o.z);
        }
    }
}

// Gives about a quarter of the rooms one feature, at the first place where it fits, or none if no
// place does. It must run after the room's walls, pillars and ceiling are recorded, as its tests
// see only those sets.
void Furnisher::CornerFeature(bool plain)
{
    const DungeonRoom& r = *room;
    XorShift32 corner;
    corner.Seed((roomIndex + kCornerStreamSalt) ^ (plan.siteKey * kCornerStreamMix));
    if (corner.Unit() >= 0.25f) return;
    const DungeonTheme& theme = definition.theme;
    const bool mossy =
        theme.accent == kMushroomBrownBlock || theme.accent == kBushLeavesBlock || theme.wall == kMossyStoneBlock;
    const std::uint32_t variant = mine ? 0u : corner.Next() % 3u;
    // Stops the free-space test below the ceiling boxes. In a plain room without a raised ceiling
    // the top layer is already reserved along the walls, so testing up to maxY would reject each
    // corner.
    const std::int32_t topY = r.maxY - std::max(r.ceilingRaise, plain ? 1 : 0);
    const std::uint32_t start = corner.Next() & 3u;
    const PieceTemplate& rubble = kCatalogue[kRubble];
    // Starts at a random corner and goes round all four. Bit 0 of which selects the x side and bit
    // 1 the z side; dX and dZ point from the corner into the room.
    for (std::uint32_t c = 0; c < 4; ++c) {
        const std::uint32_t which = (c + start) & 3u;
        const std::int32_t dX = (which & 1u) != 0 ? -1 : 1;
        const std::int32_t dZ = (which & 2u) != 0 ? -1 : 1;
        const std::int32_t X = (which & 1u) != 0 ? r.maxX - 1 : r.minX;
        const std::int32_t Z = (which & 2u) != 0 ? r.maxZ - 1 : r.minZ;
        // Drawn before the tests, so each corner tried uses up one roll whether or not it fits.
        const auto rot = static_cast<std::uint8_t>(corner.Next() & 3u);
        if (variant == 0) {
            if (!IsFreeFloor(X, Z, topY) || !IsFreeFloor(X + dX, Z, r.minY + 2) ||
                !IsFreeFloor(X, Z + dZ, r.minY + 2) || !IsFreeFloor(X + dX, Z + dZ, r.minY + 1)) {
                continue;
            }
            FillCells(X, r.minY, Z, X, r.minY + 1, Z, kBoxWallMix);
            if (mine) {
                FillCells(X + dX, r.minY, Z, X + dX, r.minY + 1, Z, kBoxWallMix);
            } else if (mossy) {
                FillCells(X, r.minY + 1, Z, X, r.maxY, Z, kBoxRoots);
            } else {
                // Together with the block at the floor this leaves a broken column. With minY 0,
                // maxY 8 and topY 7, the stump fills layer 0 and the hanging part layers 5 to 7.
                FillCells(X, topY - 2, Z, X, r.maxY, Z, kBoxWallMix);
            }
            TryPlacePiece(rubble, X, r.minY, Z + dZ, rot);
            TryPlacePiece(rubble, X + dX, r.minY, Z + dZ, rot);
            if (!mine) TryPlacePiece(rubble, X + dX, r.minY, Z, rot);
            return;
        }
        if (variant == 1) {
            bool fits = true;
            for (std::int32_t a = 0; a < 2 && fits; ++a) {
                for (std::int32_t b = 0; b < 2 && fits; ++b) {
                    fits = IsFreeFloor(X + dX + a * dX, Z + dZ + b * dZ, r.minY + 2);
                }
            }
            if (!fits) continue;
            // Lies in the floor layer, 2 by 2 and one cell away from both walls. FillCells sorts
            // its ends, so a negative dX or dZ works too.
            FillCells(X + dX, r.minY - 1, Z + dZ, X + 2 * dX, r.minY, Z + 2 * dZ, kBoxPuddle);
            for (std::int32_t a = 0; a < 2; ++a) {
                // The puddle's own box reserves just the layer below, so the cells above it are
                // reserved here to keep furniture from standing in it.
                for (std::int32_t b = 0; b < 2; ++b) Reserve(X + dX + a * dX, r.minY, Z + dZ + b * dZ);
            }
            return;
        }
        // For this variant the same number selects a wall instead of a corner, so a wall without a
        // fitting place passes the turn to the next.
        const int side = static_cast<int>(which);
        for (std::int32_t k = 1; k < Span(side) - 1; ++k) {
            // Phase 2 lies midway between two pilasters, so the opening cuts into neither them nor
            // the wall lights, which sit at phase 0.
            if (WallPhase(side, k) != 2) continue;
            const Column inner = WallCell(side, k, 0);
            const Column front = WallCell(side, k, 1);
            const Column wall = Outward(side, inner);
            if (!IsFreeFloor(inner.x, inner.z, r.minY + 4) || !IsFreeFloor(front.x, front.z, r.minY + 1) ||
                IsReserved(wall.x, r.minY + 1, wall.z) || IsReserved(wall.x, r.minY + 2, wall.z)) {
                continue;
            }
            // Opens two layers of the wall, minY + 1 and minY + 2, leaving a sill of one block at
            // the floor.
            FillCells(wall.x, r.minY + 1, wall.z, wall.x, r.minY + 3, wall.z, kBoxOpening);
            TryPlacePiece(kCatalogue[kBonePile], inner.x, r.minY, inner.z, rot);
            TryPlacePiece(rubble, front.x, r.minY, front.z, rot);
            return;
        }
    }
}

}  // namespace furnishing
