// The side files of a world that was read, in the order the opening loads them:
// regions and furniture; then, after the old-cell passes, crops and boats. A damaged file never stops the session:
// it adds one problem line and is not written over in this session.
#pragma once

#include <string>
#include <vector>

#include "saves/boats_file.h"
#include "saves/crops_file.h"
#include "saves/furniture_file.h"
#include "saves/region_file.h"
#include "session/state/opening/world_opening_state.h"

namespace game {
struct ItemRegistry;
}
struct World;

// What the side files hold besides the World's own blocks and crops.
struct WorldSideFiles {
    FurnitureStore furniture;
    std::vector<DormantEntry> dormantFurniture;
    std::vector<BoatRecord> boats;
};

struct SideFileLookups {
    const game::ItemRegistry& items;
    FurnitureFootprint footprint;
    CropIndexLookup cropIndex;
};

// A region problem line with this text means the world comes from a newer program.
inline constexpr char kNewerVersionMark[] = "de una versión más nueva";

// Regions (a newer one marks the whole world as newer), then furniture.json, whose pieces go
// to the World.
void LoadRegionsAndFurniture(const std::string& worldFolder, World& world, const SideFileLookups& lookups,
                             WorldSideFiles& files, RegionSaveState& regions, WorldOpeningState& opening,
                             std::vector<std::string>& problems);
// crops.json into the World, then boats.json; run after the old-cell passes and liquids.
void LoadCropsAndBoats(const std::string& worldFolder, World& world, const SideFileLookups& lookups,
                       WorldSideFiles& files, WorldOpeningState& opening, std::vector<std::string>& problems);
