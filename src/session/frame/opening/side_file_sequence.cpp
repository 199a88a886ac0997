/*
 * Fills an opened world from the files in its folder, in an order where later steps build on
 * earlier ones. LoadOpenedWorldFiles loads regions and furniture, runs the old-cell passes over
 * them and installs the resulting keys, then goes on to liquids, menhirs, facings, crops, boats
 * and drops. Problems are collected as text lines and do not stop the sequence. LoadOpeningMap is
 * called on its own and handles the map.
 */
#include "session/frame/opening/side_file_sequence.h"

#include <memory>
#include <mutex>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "core/file_read.h"
#include "core/log.h"
#include "saves/map_file.h"
#include "session/frame/opening/old_cells_pass.h"
#include "session/state/opening/session_world.h"
#include "session/frame/opening/world_opening.h"
#include "session/state/world_objects/menhir_list.h"
#include "world/liquid_state_files.h"

namespace {

constexpr int kWorldJsonRead = 1;
constexpr std::uint8_t kIncursionMarkerKind = 1;
constexpr char kNewerWorldText[] = "el mundo es de una versión más nueva del juego";

// The callbacks hold the catalogue and crop book pointers, not the books struct, so both objects
// must outlive the lookups. Without a catalogue no footprint function is set, while the crop
// lookup can still be called and answers -1.
SideFileLookups LookupsOf(const SideFileBooks& books)
{
    FurnitureFootprint footprint;
    if (books.furniture != nullptr) {
        const game::FurnitureCatalog* catalog = books.furniture;
        footprint = [catalog](std::uint16_t item, PlacedFurniture& piece) {
            return game::CopyFurnitureFootprint(*catalog, item, piece);
        };
    }
    const game::CropBook* farming = books.farming;
    CropIndexLookup cropIndex = [farming](std::string_view id) -> std::int32_t {
        return farming != nullptr ? game::CropIndexOf(*farming, id) : -1;
    };
    return SideFileLookups{books.items, std::move(footprint), std::move(cropIndex)};
}

// Water and lava flow state, then the block facings; a rejected liquid file adds its line.
void LoadLiquidsAndFacings(const std::string& folder, SessionWorld& world, std::vector<std::string>& problems)
{
    std::string message;
    if (!LoadWaterState(world.water, JoinPath(folder, kWaterStateFileName), message))
        problems.push_back(message);
    // Emptied so that a water message cannot turn up again in the lava line.
    message.clear();
    if (!LoadLavaState(world.lava, JoinPath(folder, kLavaStateFileName), message))
        problems.push_back(message);
    world.menhirsMayBeWritten = LoadWorldMenhirs(folder, world.menhirs, problems);
    world.world->LoadBlockStates(JoinPath(folder, kBlockFacingsFileName));
}

}  // namespace

void LoadOpenedWorldFiles(const SideFileBooks& books, SessionWorld& world, std::vector<std::string>& problems)
{
    // Nothing is loaded for a new world or one whose world.json was not read; the null check also
    // covers the dereferences below.
    if (world.opening.worldLoadResult != kWorldJsonRead || world.folder.empty() || world.world == nullptr)
        return;
    const std::string& folder = world.folder;
    const SideFileLookups lookups = LookupsOf(books);
    LoadRegionsAndFurniture(folder, *world.world, lookups, world.sideFiles, world.regions, world.opening, problems);
    // Belongs between the load and the old-cell passes, which look at newerWorld and mayBeSaved
    // before they write their list.
    if (world.opening.newerWorld)
        StopWorldSaves(world, kNewerWorldText);

    // The change scan is an argument, so it finishes before the passes start; it needs the
    // furniture loaded above.
    world.oldCellKeys = RunOldCellPasses(folder, world.mayBeSaved, world.info, world.opening,
                                         ChangedCellListsOf(*world.world), problems);
    // The world is given a copy, so oldCellKeys stays as the passes left it, marker keys included.
    std::vector<std::uint64_t> installed = world.oldCellKeys;
    world.world->SetLegacyKeys(installed);

    LoadLiquidsAndFacings(folder, world, problems);
    LoadCropsAndBoats(folder, *world.world, lookups, world.sideFiles, world.opening, problems);
    LoadDropsJson(folder, books.items, world.drops, problems);
}

void LoadOpeningMap(const std::string& worldFolder, bool worldWasRead, WorldMap& map,
                    std::vector<std::string>& problems)
{
    if (!worldWasRead || worldFolder.empty())
        return;
    std::string error;
    // A map that cannot be read adds its line, and the steps below still run on whatever the map
    // then holds.
    if (!LoadWorldMap(map, JoinPath(worldFolder, kWorldMapFileName), error))
        problems.push_back("map.bin: " + error + "; se empieza de nuevo");
    // Logged before the old markers go, so they are still counted: 12 markers with 2 old ones logs
    // 12 here and 2 below.
    LogPrintf("Mapa: %zu columnas y %zu marcas", map.columns.size(), map.markers.size());
    const std::uint32_t removed = RemoveMapMarkersNamed(map, kIncursionMarkerKind, kOldIncursionMarkerSuffix);
    if (removed > 0)
        LogPrintf("Mapa: %zu marcas de incursiones viejas quitadas", static_cast<std::size_t>(removed));
}
