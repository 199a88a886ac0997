// The compatibility passes of a world made before villages and dungeons were
// laid out anew: the cells players changed keep their old layout, recorded in
// aldeas_viejas.bin so each pass runs once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "saves/world_info.h"
#include "session/state/opening/world_opening_state.h"

struct World;

// Village cells are 160 × 160 blocks; a cell's key holds its x index in the low
// and its z index in the high 32 bits, as the column keys do.
inline constexpr std::int32_t kVillageCellBlocks = 160;
inline constexpr std::int32_t kChangedCellMarginBlocks = 24;

// The cells with something players changed.
struct ChangedCellLists {
    std::vector<std::uint64_t> villageCells;
    std::vector<std::uint64_t> dungeonCells;
};

// The village cells (within 24 blocks of a change; the pieces villages place themselves do
// not count) and dungeon keys of `world` with something players changed. The loaded pieces
// that stand where the generator places them are marked as its own first.
ChangedCellLists ChangedCellListsOf(World& world);

// Loads or builds the kept-cell list of a world that was read: a valid file is
// taken as it is; an unhandled world lists its changed village cells and is
// marked handled; a list lacking the dungeon marker gets the changed dungeons
// and the marker. A rebuilt list is written when the world is saved, never over
// a newer world or an unreadable file that could not be moved aside.
std::vector<std::uint64_t> RunOldCellPasses(const std::string& worldFolder, bool saveWorld, WorldInfo& info,
                                            WorldOpeningState& opening, const ChangedCellLists& changed,
                                            std::vector<std::string>& problems);
