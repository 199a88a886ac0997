/*
 * Builds the sorted key list that decides which cells keep their old layout. ChangedCellListsOf
 * scans the loaded world for changes, and RunOldCellPasses merges its cells into what
 * LoadOldVillages read, villages first and dungeons second. Each pass leaves a trace, villageCells
 * in the world info or the marker key in the list, by which a later opening knows it has run. The
 * world's furniture must be loaded before the scan.
 */
#include "session/frame/opening/old_cells_pass.h"

#include <algorithm>

#include "colossal/legacy_keys.h"
#include "core/log.h"
#include "session/frame/opening/old_villages_file.h"
#include "world/world.h"

namespace {

void AddListed(const std::vector<std::uint64_t>& listed, std::vector<std::uint64_t>& keys)
{
    keys.insert(keys.end(), listed.begin(), listed.end());
}

}  // namespace

std::vector<std::uint64_t> RunOldCellPasses(const std::string& worldFolder, bool saveWorld, WorldInfo& info,
                                            WorldOpeningState& opening, const ChangedCellLists& changed,
                                            std::vector<std::string>& problems)
{
    std::vector<std::uint64_t> keys;
    const OldVillagesState state = LoadOldVillages(worldFolder, keys, problems);
    opening.saveOldVillages = state != OldVillagesState::Stuck;
    const bool mayWrite = saveWorld && !opening.newerWorld && opening.saveOldVillages;
    // Each pass writes the whole list, so a world that needs both is written twice. A failed write
    // only adds a problem line; the keys in memory are still returned and used.
    const auto write = [&](const char* prefix) {
        std::string error;
        if (mayWrite && !SaveOldVillages(worldFolder, keys, error))
            problems.push_back(prefix + error);
    };

    // When the file gave no keys and villageCells is already set, this stays false: both passes
    // are skipped and the list returned is empty.
    bool listed = state == OldVillagesState::Loaded;
    if (listed) {
        LogPrintf("Aldeas: %u celdas siguen como en la 0.2.4.3 (aldeas_viejas.bin)", static_cast<unsigned>(keys.size()));
    } else if (info.villageCells == 0) {
        AddListed(changed.villageCells, keys);
        SortUniqueKeys(keys);
        info.villageCells = 1;
        listed = true;
        write("Aldeas: ");
        LogPrintf("Aldeas: mundo de antes de la 0.2.5: %zu celdas con algo cambiado siguen como estaban", keys.size());
    }

    // The binary search needs sorted keys: SortUniqueKeys has just ordered a new list, and the
    // file format requires it of a loaded one.
    if (listed && !std::binary_search(keys.begin(), keys.end(), kDungeonPassMarker)) {
        const std::size_t before = keys.size();
        AddListed(changed.dungeonCells, keys);
        // Taken before the marker is added and repeats are dropped, so the log counts dungeons
        // only: 4 keys growing to 7 gives 3.
        const std::size_t dungeons = keys.size() - before;
        keys.push_back(kDungeonPassMarker);
        SortUniqueKeys(keys);
        write("Mazmorras: ");
        LogPrintf("Mazmorras: mundo de antes: %zu con algo cambiado siguen como estaban; las demás, con la cripta "
                  "sellada",
                  dungeons);
    }
    return keys;
}

ChangedCellLists ChangedCellListsOf(World& world)
{
    // An older furniture file marks none of the generator's pieces.
    MarkGeneratedPieces(world.marks, world.generator.get());
    // The pieces villages place themselves are no player's change.
    std::vector<std::uint16_t> villageItems;
    // Without a lookup the list stays empty, and the filter below then matches no piece.
    if (world.marks.furnitureLookup)
        for (const char* name : {"bounty_board", "merchant_counter", "tavern_bar"})
            villageItems.push_back(world.marks.furnitureLookup(name));
    const PieceFilter villagePieces = [villageItems](const PlacedFurniture& piece) {
        return std::find(villageItems.begin(), villageItems.end(), piece.item) != villageItems.end();
    };
    ChangedCellLists lists;
    lists.villageCells = CollectChangedVillageCells(world, kChangedCellMarginBlocks, villagePieces);
    // A world without a generator gets no dungeon keys, but its village cells are still returned.
    if (WorldGenerator* generator = GeneratorOfWorld(world))
        lists.dungeonCells = CollectChangedDungeonKeys(world, *generator, {});
    return lists;
}
