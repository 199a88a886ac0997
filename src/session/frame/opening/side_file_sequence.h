// The side files of a world that was read, loaded into the built World in their order:
// regions and furniture, the kept cells of old generators, water, lava, menhirs, block
// facings, crops, boats and drops. A damaged file never stops the session: it adds its
// problem line and is not written over; a newer world is played but never saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {
struct CropBook;
struct FurnitureCatalog;
struct ItemRegistry;
}  // namespace game
struct SessionWorld;
struct World;
struct WorldMap;

inline constexpr char kWaterStateFileName[] = "agua.bin";
inline constexpr char kLavaStateFileName[] = "lava.bin";
inline constexpr char kBlockFacingsFileName[] = "orientaciones.bin";
inline constexpr char kWorldMapFileName[] = "map.bin";
// The markers of incursions the map no longer needs at a new session.
inline constexpr char kOldIncursionMarkerSuffix[] = " (incursión)";

// What the readers look item, furniture and crop names up in; a missing book reads as empty.
struct SideFileBooks {
    const game::ItemRegistry& items;
    const game::FurnitureCatalog* furniture = nullptr;
    const game::CropBook* farming = nullptr;
};

// Loads every side file of `world.folder` into `world.world`; nothing when the world was
// not read (a new world, a damaged world.json, a joined or unsaved session).
void LoadOpenedWorldFiles(const SideFileBooks& books, SessionWorld& world, std::vector<std::string>& problems);

// map.bin of a world that was read, logged with its columns and markers, without the
// markers of old incursions.
void LoadOpeningMap(const std::string& worldFolder, bool worldWasRead, WorldMap& map,
                    std::vector<std::string>& problems);
