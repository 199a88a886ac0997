/*
 * Reads a world's side files into the World and the session's records. A failed read becomes a
 * problem line and a cleared save flag rather than a return value, so callers learn of it from
 * `opening` and `problems`. Both functions add to the same World, opening state and problem list.
 */
#include "session/state/opening/world_side_files.h"

#include "world/world.h"

void LoadRegionsAndFurniture(const std::string& worldFolder, World& world, const SideFileLookups& lookups,
                             WorldSideFiles& files, RegionSaveState& regions, WorldOpeningState& opening,
                             std::vector<std::string>& problems)
{
    // A list of its own, so the search below sees only region lines and not problems reported
    // earlier.
    std::vector<std::string> regionProblems;
    LoadRegions(worldFolder, world.blocks.editLists, regionProblems, regions);
    bool newer = false;
    // The version is recognised by text alone: a region message reworded without the mark would
    // leave `newerWorld` clear.
    for (const std::string& line : regionProblems)
        newer = newer || line.find(kNewerVersionMark) != std::string::npos;
    problems.insert(problems.end(), regionProblems.begin(), regionProblems.end());
    if (newer) {
        opening.newerWorld = true;
        problems.push_back("Mundo: es de una versión más nueva del juego; no se guardará nada en él, para no perder "
                           "lo que esta versión no conoce");
    }

    std::string error;
    if (LoadFurnitureFile(worldFolder, lookups.items, lookups.footprint, files.furniture, problems, error,
                          &files.dormantFurniture) == kSideFileFailed) {
        opening.saveFurniture = false;
        problems.push_back("Muebles: " + error + ". No se guardarán encima");
    }
    // The World holds the pieces from here on: it places, opens and removes them, and the
    // save writes them from it.
    for (const auto& [origin, piece] : files.furniture.pieces.pieces) {
        // A copy, because openness is kept apart: an origin listed in `openPieces` is placed with
        // 1, any other piece keeps its own value.
        PlacedFurniture placed = piece;
        placed.open = files.furniture.pieces.openPieces.count(origin) != 0 ? 1 : piece.open;
        world.marks.pieceStore.Place(placed);
    }
    // Emptied so that the World's store is the only one holding the pieces; the later changes
    // happen there.
    files.furniture.pieces = PieceStore{};
}

void LoadCropsAndBoats(const std::string& worldFolder, World& world, const SideFileLookups& lookups,
                       WorldSideFiles& files, WorldOpeningState& opening, std::vector<std::string>& problems)
{
    std::string error;
    // The records are read straight into the World, so crops need no hand-over like the
    // furniture's.
    if (LoadCropsFile(worldFolder, lookups.cropIndex, world.marks.cropRecords, problems, error) == kSideFileFailed) {
        opening.saveCrops = false;
        problems.push_back("Cultivos: " + error + ". No se guardarán encima");
    }

    // The reader's own line says why; the file is then never written in this session.
    if (LoadBoatsJson(worldFolder, lookups.items, files.boats, problems) == kSideFileFailed)
        opening.saveBoats = false;
}
