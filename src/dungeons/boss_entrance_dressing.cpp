// The boss room as an arena and the entrance room the stair arrives in.
#include "dungeons/furnishing_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace furnishing {

namespace {

// Rounds down for negative values too, where a plain cast would go towards zero: -0.5 gives -1,
// not 0, so ring positions fall in the right cell on both sides of the origin.
std::int32_t FloorOf(float v) { return static_cast<std::int32_t>(std::floor(v)); }

}  // namespace

// The arena: paths from the doors, a throne opposite the way in, a pillar ring with lamps,
// terraces, a dome, floor rings, a ceiling light and banners on the terraces.
void Furnisher::DressBossRoom(bool flooded)
{
    DungeonRoom& r = *room;
    // The upper bounds are exclusive, so this is the true middle: 10 and 31 give 20.5, the centre
    // of cell 20. The distance below is measured to cell centres and is 0 there.
    const float fx = static_cast<float>(r.minX + r.maxX) * 0.5f;
    const float fz = static_cast<float>(r.minZ + r.maxZ) * 0.5f;
    const auto distance = [&](std::int32_t x, std::int32_t z) {
        const float dx = static_cast<float>(x) + 0.5f - fx;
        const float dz = static_cast<float>(z) + 0.5f - fz;
        return std::sqrt(dx * dx + dz * dz);
    };
    // The door paths have to be complete before anything else is built, because the lamps,
    // terraces and banners below ask IsDoorPath and keep off them.
    doorPaths.Clear();
    std::int32_t lamps = LightSlotsOf(r);

    int entranceSide = -1;
    for (std::size_t j = 0; j < plan.doors.size(); ++j) {
        const DungeonDoor& d = plan.doors[j];
        if (d.room != roomIndex) continue;
        // Doors after the first come in pairs, 1 with 2, 3 with 4 and so on; door 0 has no
        // partner. The list's size stands for "none" and fails the bounds check below.
        std::size_t partner = plan.doors.size();
        if (j % 2 == 1) partner = j + 1;
        if (j % 2 == 0 && j != 0) partner = j - 1;
        const bool partnerIsTreasure = partner < plan.doors.size() &&
                                       plan.doors[partner].room < plan.rooms.size() &&
                                       plan.rooms[plan.doors[partner].room].kind == kRoomTreasure;
        const int side = DoorSide(d);
        // The first door that does not lead to a treasure room counts as the way in.
        if (entranceSide < 0 && !partnerIsTreasure) entranceSide = side;
        // Walks inwards from the door's wall for at most 16 cells and stops once a cell near
        // enough to the centre has been added. Sides 0 and 1 are the low and high z walls, 2 and 3
        // the low and high x walls.
        for (std::int32_t k = 0; k <= 15; ++k) {
            Column c{d.x, r.minZ + k};
            if (side == 1) c = {d.x, r.maxZ - 1 - k};
            if (side == 2) c = {r.minX + k, d.z};
            if (side == 3) c = {r.maxX - 1 - k, d.z};
            AddAcrossDoor(d, c.x, c.z);
            if (distance(c.x, c.z) < kArenaPathStop) break;
        }
    }

    // Flipping the lowest bit gives the opposite wall, 0 with 1 and 2 with 3. The loop tries that
    // wall first and then the two walls beside it: an entrance on side 0 gives 1, 2, 3. The
    // entrance wall itself is not tried, and without a known entrance the order is the same.
    const int w = entranceSide < 0 ? 1 : (entranceSide ^ 1);
    for (const int s : {w, w < 2 ? 2 : 0, w < 2 ? 3 : 1}) {
        const std::int32_t mid = Span(s) / 2;
        bool fits = true;
        // The throne needs seven cells along the wall and four into the room, free from the floor
        // up to four high; one taken cell rejects the wall.
        for (std::int32_t k = mid - 3; k <= mid + 3 && fits; ++k) {
            for (std::int32_t d = 0; d <= 3 && fits; ++d) {
                const Column c = WallCell(s, k, d);
                fits = IsFreeColumnRange(c.x, c.z, r.minY, r.minY + 4);
            }
        }
        if (!fits) continue;
        const Column daisA = WallCell(s, mid - 3, 0);
        const Column daisB = WallCell(s, mid + 3, 3);
        // The platform is one block high, so the back, the crown above it and the seat build up
        // from there. The upper y is exclusive, while the x and z ends are part of the fill.
        FillCells(daisA.x, r.minY, daisA.z, daisB.x, r.minY + 1, daisB.z, kBoxAccent);
        const Column backA = WallCell(s, mid - 1, 0);
        const Column backB = WallCell(s, mid + 1, 0);
        FillCells(backA.x, r.minY + 1, backA.z, backB.x, r.minY + 4, backB.z, kBoxPillar);
        const Column crown = WallCell(s, mid, 0);
        FillCells(crown.x, r.minY + 4, crown.z, crown.x, r.minY + 5, crown.z, kBoxAccent);
        const Column seat = WallCell(s, mid, 1);
        TryPlacePiece(kCatalogue[kHighChair], seat.x, r.minY + 1, seat.z, kRotationBySide[static_cast<std::size_t>(s)]);
        break;
    }

    const PieceTemplate& lamp = kCatalogue[flooded ? kNauticalCopperLantern : kStoneFireBrazier];
    for (int k = 0; k < 8; ++k) {
        // The half step puts the pillars at 22.5, 67.5 degrees and so on, between the banners
        // further down, which hang at whole multiples of 45.
        const float a = (static_cast<float>(k) + 0.5f) * kQuarterPi;
        const std::int32_t x = FloorOf(fx + kArenaPillarRing * std::cos(a));
        const std::int32_t z = FloorOf(fz + kArenaPillarRing * std::sin(a));
        // A pillar that does not fit from floor to ceiling is left out together with its lamp.
        if (!IsFreeColumnRange(x, z, r.minY, r.maxY)) continue;
        FillColumn(x, r.minY, z, r.maxY, kBoxPillar);
        // The ceiling pass skips used columns, so the pillar is not filled a second time there.
        used.Insert(ColumnKey(x, z));
        const std::int32_t lx = FloorOf(fx + kArenaLampRing * std::cos(a));
        const std::int32_t lz = FloorOf(fz + kArenaLampRing * std::sin(a));
        // The placement is tried last, so the lamp budget shrinks just for a lamp that really
        // stands.
        if (lamps > 0 && !IsDoorPath(lx, lz) && !IsReserved(lx, r.minY, lz) &&
            TryPlacePiece(lamp, lx, r.minY, lz, 0)) {
            --lamps;
        }
    }

    // Gives 0 for nothing, 1 or 2 for the height of a terrace and 3 for solid wall up to the
    // ceiling. Even the one-block terrace asks for two clear blocks, and door paths stay open at
    // any distance.
    const auto tier = [&](std::int32_t x, std::int32_t z) {
        const float d = distance(x, z);
        if (d < kTerraceStart) return 0;
        const std::int32_t top = d >= kTerraceWall ? r.maxY : r.minY + 2;
        if (IsDoorPath(x, z) || !ColumnClear(x, z, r.minY, top)) return 0;
        if (d >= kTerraceWall) return 3;
        return d >= kTerraceSecond ? 2 : 1;
    };
    for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
        for (std::int32_t x = r.minX; x < r.maxX;) {
            const int t = tier(x, z);
            // Neighbouring cells of one tier in a row become a single box: tiers 3 3 3 1 1 0 give
            // a box of three, a box of two and a skipped cell.
            std::int32_t end = x;
            while (t != 0 && end + 1 < r.maxX && tier(end + 1, z) == t) ++end;
            if (t == 3) {
                FillCells(x, r.minY, z, end, r.maxY, z, kBoxWallMix);
                // Solid wall columns count as used, which keeps the dome out of them. Terraces are
                // not marked, so the dome still passes over them.
                for (std::int32_t u = x; u <= end; ++u) used.Insert(ColumnKey(u, z));
            } else if (t != 0) {
                FillCells(x, r.minY, z, end, r.minY + t, z, kBoxAccent);
            }
            x = end + 1;
        }
    }

    const std::int32_t h = r.maxY - r.minY;
    // The height follows a quarter ellipse from the full room height in the middle down to the
    // lowest height at the wall ring. Half way out the factor is 0.866, so with 6 blocks between
    // the two heights the rise is 5.19, cut to 5. Limiting q to 1 keeps the root from going
    // negative beyond the ring, and the last minimum leaves a room that is lower than the lowest
    // dome height without a dome.
    const auto domeHeight = [&](std::int32_t x, std::int32_t z) {
        const float q = std::min(1.0f, distance(x, z) / kTerraceWall);
        const float curve = std::sqrt(1.0f - q * q) * static_cast<float>(h - kDomeLowestHeight);
        const auto rise = static_cast<std::int32_t>(curve);
        return std::min(h, rise + kDomeLowestHeight);
    };
    for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
        for (std::int32_t x = r.minX; x < r.maxX;) {
            if (IsUsed(x, z)) {
                ++x;
                continue;
            }
            const std::int32_t v = domeHeight(x, z);
            std::int32_t end = x;
            while (end + 1 < r.maxX && !IsUsed(end + 1, z) && domeHeight(end + 1, z) == v) ++end;
            if (v < h) FillCells(x, r.minY + v, z, end, r.maxY, z, kBoxCeiling);
            x = end + 1;
        }
    }

    for (std::int32_t z = r.minZ; z < r.maxZ; ++z) {
        for (std::int32_t x = r.minX; x < r.maxX; ++x) {
            // The rings replace blocks of the floor layer under the room, so they do not raise it.
            // Cells about 2.9 to 4.1 and 7 to 8 from the centre belong to them.
            const float d = distance(x, z);
            if (std::abs(d - 3.5f) < 0.6f || std::abs(d - 7.5f) < 0.5f) {
                AppendBox({x, r.minY - 1, z, x + 1, r.minY, z + 1, 0}, kBoxAccent);
            }
        }
    }

    // The three by three plate sits in the ceiling layer and is made just when the pillar lamps
    // left at least four of the light budget.
    if (lamps >= 4) {
        const std::int32_t x = FloorOf(fx);
        const std::int32_t z = FloorOf(fz);
        AppendBox({x - 1, r.maxY, z - 1, x + 2, r.maxY + 1, z + 2, 0}, kBoxWallLight);
    }

    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * kQuarterPi;
        const float c = std::cos(a);
        const float sn = std::sin(a);
        const std::int32_t x = FloorOf(fx + kArenaBannerRing * c);
        const std::int32_t z = FloorOf(fz + kArenaBannerRing * sn);
        // In a small room the banner ring can reach past the walls, so positions outside are
        // dropped.
        if (x < r.minX || x >= r.maxX || z < r.minZ || z >= r.maxZ || IsDoorPath(x, z)) continue;
        int side = 0;
        // The banner takes the wall its direction from the centre points to most strongly; equal
        // parts go to the x walls.
        if (std::abs(c) >= std::abs(sn)) {
            side = c > 0.0f ? 3 : 2;
        } else {
            side = sn > 0.0f ? 1 : 0;
        }
        // The same distance limits as for the terraces lift the banner onto the step below it.
        const float d = distance(x, z);
        const std::int32_t above = d >= kTerraceSecond ? 2 : (d >= kTerraceStart ? 1 : 0);
        TryPlacePiece(banner, x, r.minY + above, z, kRotationBySide[static_cast<std::size_t>(side)]);
    }
    r.variant = 3;
}

// The room the stair arrives in: trim, a portal round the stair door, a vault, pillar lamps,
// the link stone on a platform with a runner to it, and lights down the last of the stair.
// Returns whether the link stone was placed.
bool Furnisher::DressEntranceRoom()
{
    const DungeonRoom& r = *room;
    // The plan must have at least one door, and the first one must be the stair's: the portal, the
    // pillars and the platform are placed from its x.
    const DungeonDoor& stairDoor = plan.doors.front();
    const std::int32_t u = stairDoor.x;
    const std::int32_t w = stairDoor.z;
    std::int32_t lamps = LightSlotsOf(r);

    if (!mine) TrimBand(r.minY);

    // Two posts and a lintel leave an opening three wide and four high round the door; the accent
    // block marks the lintel's middle.
    AppendBox({u - 2, r.minY, w, u - 1, r.minY + 4, w + 1, 0}, kBoxPilaster);
    AppendBox({u + 2, r.minY, w, u + 3, r.minY + 4, w + 1, 0}, kBoxPilaster);
    AppendBox({u - 2, r.minY + 4, w, u + 3, r.minY + 5, w + 1, 0}, kBoxPilaster);
    AppendBox({u, r.minY + 4, w, u + 1, r.minY + 5, w + 1, 0}, kBoxAccent);

    // Only a raised ceiling has room for the vault. The outermost columns hang two blocks down and
    // the next ones one; the rib across the middle runs one block below each of these steps.
    if (r.ceilingRaise > 0) {
        for (const std::int32_t x : {r.minX, r.maxX - 1}) {
            FillCells(x, r.maxY - 2, r.minZ, x, r.maxY, r.maxZ - 1, kBoxCeiling);
        }
        for (const std::int32_t x : {r.minX + 1, r.maxX - 2}) {
            FillCells(x, r.maxY - 1, r.minZ, x, r.maxY, r.maxZ - 1, kBoxCeiling);
        }
        const std::int32_t cm = (r.minZ + r.maxZ) / 2;
        for (const std::int32_t x : {r.minX, r.maxX - 1}) FillCells(x, r.maxY - 3, cm, x, r.maxY - 2, cm, kBoxPillar);
        for (const std::int32_t x : {r.minX + 1, r.maxX - 2}) {
            FillCells(x, r.maxY - 2, cm, x, r.maxY - 1, cm, kBoxPillar);
        }
        FillCells(r.minX + 2, r.maxY - 1, cm, r.maxX - 3, r.maxY, cm, kBoxPillar);
    }

    for (const std::int32_t offset : {-3, 3}) {
        const std::int32_t x = u + offset;
        // Takes the first free spot of three on each side of the door, so there is at most one
        // pillar per side.
        for (std::int32_t j = 1; j <= 3; ++j) {
            const std::int32_t z = r.minZ + j;
            if (x < r.minX || x >= r.maxX || IsAisle(x, z) || !ColumnClear(x, z, r.minY, r.minY + 4)) continue;
            FillColumn(x, r.minY, z, r.minY + 1, kBoxAccent);
            FillColumn(x, r.minY + 1, z, r.minY + 4, kBoxPillar);
            if (lamps > 0) {
                FillColumn(x, r.minY + 4, z, r.minY + 5, kBoxLamp);
                --lamps;
            }
            break;
        }
    }

    // The paths are rebuilt for this room, four cells inwards from each of its doors, before the
    // platform and the carpets are tried.
    doorPaths.Clear();
    for (const DungeonDoor& d : plan.doors) {
        if (d.room != roomIndex) continue;
        std::int32_t sx = 0;
        std::int32_t sz = 0;
        if (d.axis == kDoorInZWall) {
            sz = d.z < r.minZ ? 1 : -1;
        } else {
            sx = d.x < r.minX ? 1 : -1;
        }
        for (std::int32_t t = 0; t <= 3; ++t) AddAcrossDoor(d, d.x + t * sx, d.z + t * sz);
    }

    bool linkStonePlaced = false;
    const std::int32_t pz = r.minZ + 4;
    // The platform is two cells deep and needs one more cell behind it: with minZ = 0 it covers z
    // = 4 and 5, so maxZ must be at least 7.
    bool platform = pz + 2 < r.maxZ;
    for (std::int32_t x = u - 1; x <= u + 1 && platform; ++x) {
        for (std::int32_t z = pz; z <= pz + 1 && platform; ++z) platform = IsFreeColumnRange(x, z, r.minY, r.minY + 2);
    }
    if (platform) {
        FillCells(u - 1, r.minY, pz, u + 1, r.minY + 1, pz + 1, kBoxAccent);
        linkStonePlaced = TryPlacePiece(kCatalogue[kLinkStone], u, r.minY + 1, pz + 1, 0);
        // Carpets start at every second cell, here at minZ and minZ + 2, and end before the
        // platform. One that does not fit is simply left out.
        for (std::int32_t z = r.minZ; z + 1 < pz; z += 2) TryPlacePiece(kCatalogue[kRedRunnerCarpet], u, r.minY, z, 0);
    }

    // Every fourth step down the stair, from the second, gets a point in the stair's side wall.
    std::vector<Vector3i> points;
    const Vector3i doorCell{stairDoor.x, stairDoor.y, stairDoor.z};
    std::int32_t steps = 0;
    // Follows the walkway from its first cell to the door and counts a step where the next cell is
    // exactly one lower. Steps 2, 6, 10 and so on get a point.
    for (std::size_t i = 0; i + 1 < plan.cells.size() && !(plan.cells[i] == doorCell); ++i) {
        const Vector3i& c = plan.cells[i];
        if (plan.cells[i + 1].y != c.y - 1) continue;
        ++steps;
        if (steps % 4 == 2) points.push_back({c.x - 2, c.y + 2, c.z});
    }
    for (std::size_t q = 0; q < points.size(); ++q) {
        // The budget here is what the two pillar lamps left over.
        if (!SpreadsLightTo(q, points.size(), lamps)) continue;
        const Vector3i& p = points[q];
        AppendBox({p.x, p.y, p.z, p.x + 1, p.y + 1, p.z + 1, 0}, kBoxWallLight);
    }
    return linkStonePlaced;
}

}  // namespace furnishing
