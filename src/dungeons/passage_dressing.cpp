// The stairwells between levels and the walkways of extended plans.
#include "dungeons/furnishing_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "dungeons/cell_key_set.h"
#include "worldgen/feature_builders.h"

namespace furnishing {

// Builds the stairwell from distance rings around its centre. With radius 9 the pool reaches
// distance 3.5, the curb 4.5, the spiral steps run up to 6.5 and the rest of the disc is landing.
// The lantern and wall lights come last and draw on budget, which DressWalkways goes on spending.
void Furnisher::DressStairwell(const DungeonStairwell& s)
{
    const std::int32_t cx = s.centreX;
    const std::int32_t cz = s.centreZ;
    const std::int32_t r = s.radius;
    const float outer = static_cast<float>(r) - 2.5f;
    const float inner = static_cast<float>(r) - 4.5f;
    const float pool = static_cast<float>(r) - 5.5f;
    const float start = std::atan2(static_cast<float>(s.upper.z - cz), static_cast<float>(s.upper.x - cx)) +
                        kHalfPi;
    const auto inDisc = [&](std::int32_t dx, std::int32_t dz) {
        // For whole offsets this equals a distance below r + 0.5, without a square root. With r =
        // 8 the limit is 72, so (8, 2) with 68 is inside and (8, 3) with 73 is not.
        return std::abs(dx) <= r && std::abs(dz) <= r && dx * dx + dz * dz <= r * (r + 1);
    };
    const auto distance = [](std::int32_t dx, std::int32_t dz) {
        return std::sqrt(static_cast<float>(dx * dx + dz * dz));
    };
    // Sorts a column into the open centre (-1), the landing (0) or a step (1 to 13), and the
    // number doubles as the drop below highY. Angles beyond the thirteenth step return 0, which
    // joins that part of the ring to the landing.
    const auto sector = [&](std::int32_t dx, std::int32_t dz) -> std::int32_t {
        const float d = distance(dx, dz);
        if (d >= outer) return 0;
        if (d <= inner) return -1;
        float a = std::atan2(static_cast<float>(dz), static_cast<float>(dx)) - start;
        while (a < 0.0f) a += kTwoPi;
        while (a >= kTwoPi) a -= kTwoPi;
        const std::int32_t step = 1 + static_cast<std::int32_t>(a / kSpiralStepAngle);
        return step > 13 ? 0 : step;
    };

    // Columns of one disc row with the same block and heights become one box.
    struct Cell {
        bool set = false;
        std::uint8_t kind = 0;
        std::int32_t y0 = 0;
        std::int32_t y1 = 0;
        bool operator==(const Cell& o) const { return set == o.set && kind == o.kind && y0 == o.y0 && y1 == o.y1; }
    };
    // Lets a run grow along x while the next column gives an equal Cell. The column where a run
    // stops is asked for again as the start of the next, so cellAt must give the same answer each
    // time.
    const auto emitRows = [&](const auto& cellAt) {
        for (std::int32_t dz = -r; dz <= r; ++dz) {
            for (std::int32_t dx = -r; dx <= r;) {
                const Cell c = inDisc(dx, dz) ? cellAt(dx, dz) : Cell{};
                std::int32_t end = dx;
                while (end + 1 <= r && inDisc(end + 1, dz) && cellAt(end + 1, dz) == c) ++end;
                if (c.set) AppendBox({cx + dx, c.y0, cz + dz, cx + end + 1, c.y1, cz + dz + 1, 0}, c.kind);
                dx = end + 1;
            }
        }
    };

    emitRows([&](std::int32_t dx, std::int32_t dz) {
        const float d = distance(dx, dz);
        if (d <= pool) return Cell{true, floodAll ? kBoxCoral : kBoxPuddle, s.lowY - 1, s.lowY};
        if (d <= inner) return Cell{true, kBoxCurb, s.lowY, s.lowY + 1};
        return Cell{};
    });
    emitRows([&](std::int32_t dx, std::int32_t dz) {
        const std::int32_t sec = sector(dx, dz);
        if (sec < 0) return Cell{};
        const std::uint8_t kind = mine ? kBoxPillar : (sec >= 1 ? kBoxAccent : kBoxCeiling);
        // The top of a slab lies sec blocks under highY: the landing spans highY - 1 to highY,
        // step 3 spans highY - 4 to highY - 3.
        return Cell{true, kind, s.highY - sec - 1, s.highY - sec};
    });
    emitRows([&](std::int32_t dx, std::int32_t dz) {
        if (sector(dx, dz) != 0) return Cell{};
        constexpr std::array<std::array<std::int32_t, 2>, 4> kNeighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (const auto& n : kNeighbours) {
            const std::int32_t nx = dx + n[0];
            const std::int32_t nz = dz + n[1];
            // The cast turns the centre's -1 into a huge value, so one comparison finds both the
            // open drop and steps 3 and deeper. A landing column that touches just step 1 or 2
            // gets no railing, which keeps the way onto the stair open.
            if (inDisc(nx, nz) && static_cast<std::uint32_t>(sector(nx, nz)) > 2u) {
                return Cell{true, kBoxRailing, s.highY, s.highY + 1};
            }
        }
        return Cell{};
    });

    if (!mine) {
        for (const std::int32_t y : {s.lowY, s.highY}) {
            for (std::int32_t z = cz - r - 1; z <= cz + r + 1; ++z) {
                for (std::int32_t x = cx - r - 1; x <= cx + r + 1;) {
                    if (ClassifyStairwellColumn(s, x, z) != kRoundWall) {
                        ++x;
                        continue;
                    }
                    std::int32_t end = x;
                    while (end + 1 <= cx + r + 1 && ClassifyStairwellColumn(s, end + 1, z) == kRoundWall) ++end;
                    AppendBox({x, y, z, end + 1, y + 1, z + 1, 0}, kBoxTrim);
                    x = end + 1;
                }
            }
        }
    }

    for (int k = 0; k < 8; ++k) {
        // The half step puts the pilasters at 22.5 degrees, 67.5 and so on, off the axes where the
        // wall lights go. With r = 8 and k = 0 the offsets 8.31 and 3.44 round to column (cx + 8,
        // cz + 3).
        const float a = (static_cast<float>(k) + 0.5f) * kQuarterPi;
        const auto x = cx + static_cast<std::int32_t>(std::lround(static_cast<float>(r + 1) * std::cos(a)));
        const auto z = cz + static_cast<std::int32_t>(std::lround(static_cast<float>(r + 1) * std::sin(a)));
        AppendBox({x, s.lowY, z, x + 1, s.topY, z + 1, 0}, kBoxPilaster);
    }

    if (budget > 0) {
        const std::int32_t v = s.highY - 2;
        // The lantern goes straight into the plan, so its cell is tested and reserved here by
        // hand. If the cell is taken, the chain is left out too and budget stays as it was.
        if (!IsReserved(cx, v, cz)) {
            const PieceTemplate& t = kCatalogue[floodAll ? kNauticalCopperLantern : kHangingChainLantern];
            PlannedFurniture piece;
            piece.name = t.name;
            piece.x = cx;
            piece.y = v;
            piece.z = cz;
            piece.sizeX = t.sizeX;
            piece.sizeZ = t.sizeZ;
            piece.height = t.height;
            piece.lit = t.lit;
            AppendPlannedFurniture(plan.pieces, piece);
            Reserve(cx, v, cz);
            AppendBox({cx, v + 1, cz, cx + 1, s.topY, cz + 1, 0}, kBoxChain);
            --budget;
        }
    }
    // The lower pair comes first, so a short budget lights the foot of the stair before the top.
    for (const std::int32_t y : {s.lowY + 3, s.highY + 2}) {
        for (const std::int32_t dir : {-1, 1}) {
            if (budget <= 0) break;
            const std::int32_t x = s.alongZ == 1 ? cx + dir * (r + 1) : cx;
            const std::int32_t z = s.alongZ == 1 ? cz : cz + dir * (r + 1);
            AppendBox({x, y, z, x + 1, y + 1, z + 1, 0}, kBoxWallLight);
            --budget;
        }
    }
}

namespace {

// The % operator keeps the sign of its left side, so -3 % 5 is -3; adding 5 and reducing again
// gives 2, the same as for 7. The pattern thus runs on unbroken across coordinate zero.
std::int32_t PosMod5(std::int32_t v) { return ((v % 5) + 5) % 5; }

}  // namespace

// Lights along the corridors and the stair, shrines in wall niches and rubble by broken
// columns, after the stairwells have taken their share of the lights.
void Furnisher::DressWalkways()
{
    XorShift32 walkway;
    // Seeded from the site key, so equal plans draw equal numbers. Adding or skipping a draw below
    // shifts the niche and rubble choices after it.
    walkway.Seed((plan.siteKey * kWalkwayStreamMix) ^ kWalkwayStreamSalt);
    const std::int32_t spacing = mine ? 4 : 5;
    const bool requireStraight = !mine;
    const auto count = static_cast<std::int32_t>(plan.cells.size());
    const auto offset = [&](std::int32_t i, int axis, std::int32_t o) {
        const Vector3i& c = plan.cells[static_cast<std::size_t>(i)];
        if (axis == kCellAlongZ) return Column{c.x + o, c.z};
        if (axis == kCellAlongX) return Column{c.x, c.z + o};
        return Column{c.x, c.z};
    };
    const auto insideRoom = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        for (const DungeonRoom& r : plan.rooms) {
            if (x >= r.minX - 1 && x <= r.maxX && z >= r.minZ - 1 && z <= r.maxZ && y >= r.minY - 1 && y <= r.maxY) {
                return true;
            }
        }
        return false;
    };
    const auto positionKey = [&](std::int32_t i) {
        const Vector3i& c = plan.cells[static_cast<std::size_t>(i)];
        return CellKey(c.x, c.y, c.z);
    };

    std::vector<std::int32_t> candidates;
    FlatCellKeySet seen;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t coord = 0;
        // Keeps every second grid line: with spacing 5, coordinate 10 gives quotient 2 and stays,
        // 5 gives 1 and goes. The test is against 0 because an odd negative quotient leaves -1, as
        // with coordinate -5.
        if (!IsCorridorCellOnGrid(plan, i, spacing, requireStraight, coord) || FloorDiv(coord, spacing) % 2 != 0) {
            continue;
        }
        if (mine) {
            const std::int32_t y = plan.cells[static_cast<std::size_t>(i)].y;
            // In a mine a light needs list neighbours at the same height on both sides. The index
            // tests come first and keep i - 1 and i + 1 within the list.
            if (i == 0 || i + 1 >= count || plan.cells[static_cast<std::size_t>(i - 1)].y != y ||
                plan.cells[static_cast<std::size_t>(i + 1)].y != y) {
                continue;
            }
        }
        if (seen.Insert(positionKey(i))) candidates.push_back(i);
    }
    // Fixed before the loop, because budget falls with each light while the spread needs one
    // constant total.
    const std::int32_t lightsToSpread = std::max(0, budget);
    for (std::size_t q = 0; q < candidates.size(); ++q) {
        if (!SpreadsLightTo(q, candidates.size(), lightsToSpread)) continue;
        const std::int32_t i = candidates[q];
        const auto at = static_cast<std::size_t>(i);
        const std::int32_t side = mine && at < plan.cellMarks.size() ? plan.cellMarks[at] + 1 : 2;
        const Column c = offset(i, CorridorCellAxis(plan, i), side);
        const std::int32_t y = plan.cells[at].y + (mine ? 2 : 3);
        // A light that would land in a room is dropped without charging budget.
        if (insideRoom(c.x, y, c.z)) continue;
        AppendBox({c.x, y, c.z, c.x + 1, y + 1, c.z + 1, 0}, kBoxWallLight);
        --budget;
    }

    if (!mine) {
        seen.Clear();
        for (std::int32_t i = 0; i < count; ++i) {
            std::int32_t coord = 0;
            // Niches sit at coordinates with remainder 2, such as -3, 2 and 7. A repeated position
            // leaves before the draw, so it gets no second chance.
            if (!IsCorridorCellOnGrid(plan, i, 1, requireStraight, coord) || PosMod5(coord) != 2) continue;
            if (!seen.Insert(positionKey(i))) continue;
            if (walkway.Unit() > 0.5f) continue;
            const int axis = CorridorCellAxis(plan, i);
            // The side alternates with each block of five: coordinate 2 gives 0 and offset -3,
            // while 7 gives 1 and offset 3.
            const std::int32_t side = FloorDiv(coord, 5) & 1;
            const Column c = offset(i, axis, side == 1 ? 3 : -3);
            const std::int32_t y = plan.cells[static_cast<std::size_t>(i)].y + 1;
            if (IsReserved(c.x, y, c.z) || IsReserved(c.x, y + 1, c.z)) continue;
            if (floodAll) {
                FillColumn(c.x, y, c.z, y + 2, kBoxOpening);
                FillColumn(c.x, y, c.z, y + 1, kBoxCoral);
                continue;
            }
            std::uint8_t rotation = 0;
            if (axis == kCellAlongZ) {
                rotation = side == 1 ? 3 : 1;
            } else {
                rotation = side == 1 ? 2 : 0;
            }
            const float pick = walkway.Unit();
            std::size_t piece = kBonePile;
            // While budget lasts the split is 15 percent candlestick, 45 percent pedestal and 40
            // percent bone pile. With none left, the candlestick share falls to the pedestal.
            if (pick < 0.15f && budget > 0) {
                piece = kBrassTableCandlestick;
            } else if (pick < 0.6f) {
                piece = kCrystalSkullPedestal;
            }
            if (!TryPlacePieceFree(kCatalogue[piece], c.x, y, c.z, rotation)) continue;
            // Opened after the piece has found its place, so a failed placement leaves the wall
            // closed.
            FillColumn(c.x, y, c.z, y + 2, kBoxOpening);
            if (piece == kBrassTableCandlestick) --budget;
        }
    }

    if (floodAll) return;
    const DungeonTheme& theme = definition.theme;
    const bool mossy = !mine && (theme.accent == kMushroomBrownBlock || theme.accent == kBushLeavesBlock ||
                                 theme.wall == kMossyStoneBlock);
    const auto onGrid = [&](std::int32_t i, std::int32_t& coord) {
        return IsCorridorCellOnGrid(plan, i, 1, requireStraight, coord);
    };
    constexpr std::int32_t kRubbleRunCells = 12;
    for (std::int32_t j = 0; j < count;) {
        std::int32_t coord = 0;
        if (!onGrid(j, coord)) {
            ++j;
            continue;
        }
        const int axis = CorridorCellAxis(plan, j);
        // k becomes the last index of a run of list neighbours on one axis. The look-ahead
        // overwrites coord, so onGrid is asked again before coord is used below.
        std::int32_t k = j;
        while (k + 1 < count && onGrid(k + 1, coord) && CorridorCellAxis(plan, k + 1) == axis) ++k;
        const std::int32_t length = k - j + 1;
        if (length >= kRubbleRunCells && walkway.Unit() < 0.2f) {
            // The search for remainder 3 starts mid-run: from j = 10 and k = 25 the length is 16
            // and m starts at 18. The bound m + 1 < k keeps the cell needed for p3 inside the run.
            std::int32_t m = j + length / 2;
            while (m + 1 < k && onGrid(m, coord) && PosMod5(coord) != 3) ++m;
            if (m + 1 < k && onGrid(m, coord) && PosMod5(coord) == 3) {
                const std::int32_t sign = (walkway.Next() & 1u) != 0 ? 1 : -1;
                const std::int32_t y = plan.cells[static_cast<std::size_t>(m)].y;
                const Column p1 = offset(m, axis, 2 * sign);
                const Column p2 = offset(m, axis, sign);
                const Column p3 = offset(m + 1, axis, 2 * sign);
                // The column is two blocks tall and needs both cells free. Rubble that fails to
                // fit is left out while the column stays.
                if (!IsReserved(p1.x, y, p1.z) && !IsReserved(p1.x, y + 1, p1.z) && !IsReserved(p2.x, y, p2.z) &&
                    !IsReserved(p3.x, y, p3.z)) {
                    FillColumn(p1.x, y, p1.z, y + 2, kBoxWallMix);
                    if (mossy) FillColumn(p1.x, y + 2, p1.z, y + 4, kBoxRoots);
                    const auto rotation = static_cast<std::uint8_t>(walkway.Next() & 3u);
                    TryPlacePieceFree(kCatalogue[kRubble], p2.x, y, p2.z, rotation);
                    TryPlacePieceFree(kCatalogue[kRubble], p3.x, y, p3.z, rotation);
                }
            }
        }
        j = k + 1;
    }
}

}  // namespace furnishing
