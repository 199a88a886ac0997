/*
 * Fills a finished layout with furniture and trim boxes, using one Furnisher that carries the
 * reservations, aisles and random stream from room to room. Door surroundings are reserved first,
 * then the rooms are visited in plan order: fixed spots are reserved, an extended plan gets its
 * aisles and its dressing by room kind, and the common pieces come last. Stairwells and walkways
 * follow once the rooms are done. The random draws come from a stream seeded with the site key, so
 * adding, removing or reordering a draw changes the later choices of that stream.
 */
#include "dungeons/dungeon_furnishing.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "dungeons/furnishing_state.h"

namespace furnishing {

// Marks an L-shaped path from each door of the current room to its centre. `room` and `roomIndex`
// must already point at that room. In a room from 0 to 9 the centre is 4, so a door at x 6, z -1
// marks x 6 for z -1 to 3, then x 6 and 5 at z 4.
void Furnisher::MarkAisles()
{
    const DungeonRoom& r = *room;
    const std::int32_t cx = (r.minX + r.maxX) / 2;
    const std::int32_t cz = (r.minZ + r.maxZ) / 2;
    for (const DungeonDoor& door : plan.doors) {
        if (door.room != roomIndex) continue;
        if (door.axis == kDoorInZWall) {
            // A door below minZ sits in the low wall and walks up; one in the high wall walks
            // down. The loop ends on equality, so the step has to point towards the centre.
            const std::int32_t step = door.z < r.minZ ? 1 : -1;
            for (std::int32_t z = door.z; z != cz; z += step) MarkAisle(door.x, z);
            const std::int32_t stepX = door.x < cx ? 1 : -1;
            for (std::int32_t x = door.x; x != cx; x += stepX) MarkAisle(x, cz);
        } else {
            const std::int32_t step = door.x < r.minX ? 1 : -1;
            for (std::int32_t x = door.x; x != cx; x += step) MarkAisle(x, door.z);
            const std::int32_t stepZ = door.z < cz ? 1 : -1;
            for (std::int32_t z = door.z; z != cz; z += stepZ) MarkAisle(cx, z);
        }
    }
    // The loops above stop one cell short of the centre, and a room without doors runs none of
    // them, so the centre is marked here.
    MarkAisle(cx, cz);
}

// Sets cells aside for fixed features before any piece of this room is placed. It has to run ahead
// of the dressing calls, which would otherwise find those cells free.
void Furnisher::ReserveByKind(const DungeonRoom& r)
{
    const std::int32_t cx = (r.minX + r.maxX) / 2;
    const std::int32_t cz = (r.minZ + r.maxZ) / 2;
    if (r.kind == kRoomBoss && !plan.extended) {
        constexpr std::array<std::array<std::int32_t, 2>, 4> kPillars{{{-7, -7}, {6, -7}, {-7, 6}, {6, 6}}};
        for (const auto& p : kPillars) {
            // Four columns by four per pillar, over the full interior height: offset -7 covers cx
            // - 8 to cx - 5, and offset 6 covers cx + 5 to cx + 8.
            for (std::int32_t x = cx + p[0] - 1; x <= cx + p[0] + 2; ++x) {
                for (std::int32_t z = cz + p[1] - 1; z <= cz + p[1] + 2; ++z) {
                    for (std::int32_t y = r.minY; y < r.maxY; ++y) Reserve(x, y, z);
                }
            }
        }
    }
    if (r.kind == kRoomTreasure) {
        for (std::int32_t dx = -2; dx <= 2; dx += 2) Reserve(cx + dx, r.minY, cz + 2);
        if (mine) {
            // In a mine a 4 by 4 by 4 block around the centre is kept clear. It takes in the cell
            // at cx, cz - 1 where other styles get their altar.
            for (std::int32_t x = cx - 2; x <= cx + 1; ++x) {
                for (std::int32_t z = cz - 2; z <= cz + 1; ++z) {
                    for (std::int32_t y = r.minY; y <= r.minY + 3; ++y) Reserve(x, y, z);
                }
            }
        }
    }
}

// Places the pieces shared by extended and plain plans. Each attempt goes through TryPlacePiece,
// whose result decides whether a retry loop stops, so a crowded room simply ends up with fewer
// pieces.
void Furnisher::CommonDressing(const DungeonRoom& r, bool flooded, bool plain, bool linkStonePlaced)
{
    const std::int32_t xs = Xs();
    const std::int32_t zs = Zs();
    const std::int32_t cx = (r.minX + r.maxX) / 2;
    const std::int32_t cz = (r.minZ + r.maxZ) / 2;
    const bool extended = plan.extended != 0;

    for (int side = 0; side < 4; ++side) {
        for (std::int32_t a = 4; a < Span(side) - 2; a += 5) {
            // The draw happens before the conditions are looked at, so a flooded room uses up as
            // many numbers here as a dry one of the same size.
            const float f = main.Unit();
            if (f <= 0.6f && !flooded && (!extended || r.kind == kRoomTreasure)) {
                const WallSpot w = WallPosition(side, a);
                TryPlacePiece(kCatalogue[kWallTorch], w.x, r.minY + 2, w.z, w.facing);
            }
        }
    }

    const std::array<std::array<std::int32_t, 2>, 4> corners{
        {{r.minX, r.minZ}, {r.maxX - 1, r.minZ}, {r.minX, r.maxZ - 1}, {r.maxX - 1, r.maxZ - 1}}};
    // In a plain room of an extended plan the webs hang lower: with maxY 7 and a raise of 2 they
    // go to 7 - 1 - 2 = 4 instead of 6.
    const std::int32_t webY = extended && plain ? r.maxY - r.ceilingRaise / 2 - 2 : r.maxY - 1;
    for (const auto& c : corners) {
        const float f = main.Unit();
        if (!flooded && f < 0.65f) TryPlacePiece(kCatalogue[kCobweb], c[0], webY, c[1], 0);
    }

    // Rooms narrower than five blocks are never laid out; the draws below would divide by zero.
    if (xs < 5 || zs < 5) return;

    // Large rooms get more attempts: 9 by 9 gives 81 / 45 = 1, so 1 to 3 pieces, while 15 by 15
    // gives 5 to 7.
    const std::uint32_t clutter = main.Next() % 3u + static_cast<std::uint32_t>(xs * zs / 45);
    for (std::uint32_t n = 0; n < clutter; ++n) {
        const std::int32_t x = r.minX + 1 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(xs - 2));
        const std::int32_t z = r.minZ + 1 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(zs - 2));
        const auto rot = static_cast<std::uint8_t>(main.Next() & 3u);
        const float f = main.Unit();
        TryPlacePiece(kCatalogue[f < 0.55f ? kBonePile : kRubble], x, r.minY, z, rot);
    }

    if (r.kind == kRoomOrdinary || r.kind == kRoomBoss) {
        if (!(r.kind == kRoomBoss && extended)) {
            for (int side = 0; side < 4; ++side) {
                // Ordinary rooms get a banner on roughly three walls in ten. Boss rooms skip the
                // draw through the short circuit, so the two kinds advance the stream differently.
                if (r.kind == kRoomOrdinary && main.Unit() > 0.3f) continue;
                // Tries the middle of the wall first, then spots two and three blocks to either
                // side, and stops at the first that fits.
                for (const std::int32_t offset : {0, 2, -2, 3, -3}) {
                    const WallSpot w = WallPosition(side, Span(side) / 2 + offset);
                    if (TryPlacePiece(banner, w.x, r.minY + 1, w.z, w.facing)) break;
                }
            }
        }
        if (main.Unit() < 0.5f) {
            const auto side = static_cast<int>(main.Range(0, 3));
            const auto pos = static_cast<std::int32_t>(main.Range(1, static_cast<std::uint32_t>(Span(side) - 2)));
            const WallSpot w = WallPosition(side, pos);
            TryPlacePiece(kCatalogue[kWallChains], w.x, r.minY + 1, w.z, w.facing);
        }
        // A boss room wants two cages and an ordinary room one at most. The chance is drawn before
        // the height test, so a room too low for cages still uses that number.
        int cages = 2;
        if (r.kind == kRoomOrdinary) cages = main.Unit() < 0.35f ? 1 : 0;
        if (cages > 0 && r.maxY - r.minY >= 6) {
            for (int c = 0; c < cages; ++c) {
                for (int t = 0; t < 6; ++t) {
                    // z is drawn before x, and the order is part of the result for a given site.
                    // The size check above keeps the divisor zs - 4 at 1 or more.
                    const std::int32_t z =
                        r.minZ + 2 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(zs - 4));
                    const std::int32_t x =
                        r.minX + 2 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(xs - 4));
                    if (TryPlacePiece(kCatalogue[kHangingCage], x, r.maxY - 2, z, 0)) break;
                }
            }
        }
        if (r.kind == kRoomOrdinary && main.Unit() < 0.4f) {
            for (int t = 0; t < 6; ++t) {
                const std::int32_t z =
                    r.minZ + 1 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(zs - 2));
                const std::int32_t x =
                    r.minX + 1 + static_cast<std::int32_t>(main.Next() % static_cast<std::uint32_t>(xs - 2));
                if (TryPlacePiece(kCatalogue[kBrokenPillar], x, r.minY, z, 0)) break;
            }
        }
    }

    if (r.kind == kRoomTreasure) {
        if (!mine) TryPlacePiece(kCatalogue[kAltar], cx, r.minY, cz - 1, 0);
        TryPlacePiece(sarcophagus, r.minX + 1, r.minY, r.minZ + 1, 0);
        TryPlacePiece(sarcophagus, r.maxX - 2, r.minY, r.minZ + 1, 0);
    }

    // Fallback for an entrance room whose own dressing did not set the stone: the centre is tried
    // first, then its neighbours, then the diagonals two blocks out.
    if (r.kind == kRoomEntrance && !linkStonePlaced) {
        constexpr std::array<std::array<std::int32_t, 2>, 9> kSpots{
            {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 2}, {-2, 2}, {2, -2}, {-2, -2}}};
        for (const auto& s : kSpots) {
            if (TryPlacePiece(kCatalogue[kLinkStone], cx + s[0], r.minY, cz + s[1], 0)) break;
        }
    }
}

// Looks a piece up by exact name; an unknown name yields the first catalogue entry instead of
// failing, so a misspelt name shows up as the wrong piece.
const PieceTemplate& CatalogueEntry(const char* name)
{
    for (const PieceTemplate& t : kCatalogue) {
        if (std::string_view(t.name) == name) return t;
    }
    return kCatalogue[0];
}

// Counts the slots of both wall pairs. A 9 by 15 room gives 2 * (5 / 5 + 1) = 4 plus 2 * (11 / 5 +
// 1) = 6, so 10; sides of 3 or less add nothing.
std::int32_t LightSlotsOf(const DungeonRoom& r)
{
    std::int32_t slots = 0;
    for (const std::int32_t s : {r.maxX - r.minX, r.maxZ - r.minZ}) {
        if (s > 3) slots += 2 * ((s - 4) / 5 + 1);
    }
    return slots;
}

// Lays a one-block ring in the walls at height y. The two strips along x include the corners and
// the two along z stop short of them, so no cell is covered twice.
void Furnisher::TrimBand(std::int32_t y)
{
    const DungeonRoom& r = *room;
    AppendBox({r.minX - 1, y, r.minZ - 1, r.maxX + 1, y + 1, r.minZ, 0}, kBoxTrim);
    AppendBox({r.minX - 1, y, r.maxZ, r.maxX + 1, y + 1, r.maxZ + 1, 0}, kBoxTrim);
    AppendBox({r.minX - 1, y, r.minZ, r.minX, y + 1, r.maxZ, 0}, kBoxTrim);
    AppendBox({r.maxX, y, r.minZ, r.maxX + 1, y + 1, r.maxZ, 0}, kBoxTrim);
}

}  // namespace furnishing

using namespace furnishing;

const char* DungeonBannerName(std::string_view faction)
{
    if (faction == "undead" || faction == "cultists") return "war_banner";
    if (faction == "goblins" || faction == "kobolds" || faction == "lizardfolk") return "war_banner_esmeralda";
    return "war_banner_azur";
}

const char* DungeonSarcophagusName(BlockId wallBlock)
{
    if (wallBlock == kSandstoneBlock) return "sarcophagus_arenisca";
    if (wallBlock == kMarbleBlock) return "sarcophagus_marmol";
    return "sarcophagus";
}

const PieceTemplate* DungeonPieceCatalogue(std::size_t& count)
{
    count = kCatalogue.size();
    return kCatalogue.data();
}

void FurnishDungeonRooms(DungeonPlan& plan)
{
    if (plan.definition == nullptr) return;
    Furnisher f{plan, *plan.definition};
    f.mine = f.definition.style == kDungeonStyleMine;
    f.floodAll = f.definition.flood == kDungeonFloodAll;
    f.main.Seed((plan.siteKey * kMainStreamMix) ^ kMainStreamSalt);

    // Keeps a 5 by 5 area, five blocks high, free around every door before any room is dressed,
    // because a door's surroundings can reach into more than one room.
    for (const DungeonDoor& door : plan.doors) {
        for (std::int32_t x = door.x - 2; x <= door.x + 2; ++x) {
            for (std::int32_t z = door.z - 2; z <= door.z + 2; ++z) {
                for (std::int32_t y = door.y; y <= door.y + 4; ++y) f.Reserve(x, y, z);
            }
        }
    }
    f.banner = CatalogueEntry(DungeonBannerName(f.definition.faction));
    f.sarcophagus = CatalogueEntry(DungeonSarcophagusName(f.definition.theme.wall));
    // The light budget is totalled over all ordinary rooms before the first is dressed, so it does
    // not depend on how far the room loop has come.
    if (plan.extended) {
        for (const DungeonRoom& r : plan.rooms) {
            if (r.kind == kRoomOrdinary) f.budget += LightSlotsOf(r);
        }
    }

    for (std::size_t i = 0; i < plan.rooms.size(); ++i) {
        const DungeonRoom r = plan.rooms[i];
        f.room = &plan.rooms[i];
        f.roomIndex = i;
        const bool flooded =
            f.floodAll || (f.definition.flood == kDungeonFloodArena && r.kind == kRoomBoss);
        f.ReserveByKind(r);
        const bool plain = r.kind == kRoomOrdinary && !f.mine && !flooded;
        // Aisles and used cells belong to one room and start empty for each, while the door
        // reservations made above stay in force.
        f.aisles.Clear();
        f.used.Clear();
        if (plan.extended) f.MarkAisles();
        if (plan.extended && r.kind == kRoomOrdinary) f.DressOrdinaryRoom(plain);
        if (plan.extended && r.kind == kRoomBoss) f.DressBossRoom(flooded);
        bool linkStonePlaced = false;
        if (plan.extended && r.kind == kRoomEntrance && !plan.doors.empty()) linkStonePlaced = f.DressEntranceRoom();
        if (plan.extended && r.kind == kRoomOrdinary && !flooded) f.CornerFeature(plain);
        // Passes the live room, not the copy `r`, since the dressing calls above may have written
        // room fields such as the ceiling raise.
        f.CommonDressing(plan.rooms[i], flooded, plain, linkStonePlaced);
    }
    for (const DungeonStairwell& s : plan.stairwells) f.DressStairwell(s);
    if (plan.extended && !plan.cellMarks.empty()) f.DressWalkways();
}
