#include "session/frame/opening/colossal_pass.h"

#include <algorithm>

#include "colossal/colossal_definitions.h"
#include "core/list_keys.h"
#include "core/log.h"
#include "session/frame/opening/old_villages_file.h"
#include "session/state/opening/session_world.h"
#include "world/world.h"
#include "worldgen/world_generator.h"

namespace {

constexpr int kWorldJsonRead = 1;
constexpr std::int32_t kSeenHalfSide = 512;
constexpr std::int32_t kMapColumnBlocks = 32;

KeyRectangle SquareAround(std::int32_t x, std::int32_t z)
{
    return {x - kSeenHalfSide, z - kSeenHalfSide, x + kSeenHalfSide, z + kSeenHalfSide};
}

std::int32_t Whole(float value) { return static_cast<std::int32_t>(value); }

bool Holds(const std::vector<std::uint64_t>& keys, std::uint64_t key)
{
    return std::binary_search(keys.begin(), keys.end(), key);
}

// The old-cell passes ran the dungeon pass on every list they loaded or made, so a list without
// its marker is one this pass starts: the world's dungeons are today's. Without the marker the
// file written here would make the next opening seal their crypts as a world from before them.
void MarkDungeonsCurrent(std::vector<std::uint64_t>& keys)
{
    if (std::find(keys.begin(), keys.end(), kDungeonPassMarker) == keys.end()) keys.push_back(kDungeonPassMarker);
}

}  // namespace

std::vector<KeyRectangle> SeenRectanglesOf(const SessionWorld& world)
{
    std::vector<KeyRectangle> seen;
    for (const auto& [key, column] : world.map.columns) {
        const std::int32_t x0 = ColumnKeyX(key) * kMapColumnBlocks;
        const std::int32_t z0 = ColumnKeyZ(key) * kMapColumnBlocks;
        seen.push_back({x0, z0, x0 + kMapColumnBlocks - 1, z0 + kMapColumnBlocks - 1});
    }
    if (world.savedPlayer) {
        seen.push_back(SquareAround(Whole(world.savedPlayer->x), Whole(world.savedPlayer->z)));
        if (world.savedPlayer->hasBed) seen.push_back(SquareAround(world.savedPlayer->bedX, world.savedPlayer->bedZ));
    }
    for (const TravelMenhir& menhir : world.menhirs) seen.push_back(SquareAround(menhir.x, menhir.z));
    for (const MapMarker& marker : world.map.markers) seen.push_back(SquareAround(marker.x, marker.z));
    return seen;
}

void RunColossalPasses(SessionWorld& world, std::vector<std::string>& problems)
{
    if (world.world == nullptr) return;
    WorldGenerator* generator = GeneratorOfWorld(*world.world);
    const std::vector<ColossalDefinition>* definitions = generator != nullptr ? generator->colossal.definitions : nullptr;
    const auto count = static_cast<std::int32_t>(definitions != nullptr ? definitions->size() : 0);
    const std::int32_t current = kColossalLevelBase + count;
    WorldInfo& info = world.info;
    if (world.opening.worldLoadResult != kWorldJsonRead || world.folder.empty()) {
        info.colossals = current;
        info.colossalTidy = 1;
        return;
    }
    // The list step 11 installed: the kept cells and the markers of the passes run so far.
    std::vector<std::uint64_t> keys = world.world->LegacyKeys();
    const bool mayWrite = world.mayBeSaved && !world.opening.newerWorld && world.opening.saveOldVillages;
    const auto write = [&](const char* prefix) {
        std::string error;
        if (mayWrite && !SaveOldVillages(world.folder, keys, error)) problems.push_back(prefix + error);
    };
    const std::vector<KeyRectangle> seen = SeenRectanglesOf(world);
    bool changed = false;

    const std::uint64_t marker = ColossalVersionMarker(current);
    if (info.colossals < current && !Holds(keys, marker)) {
        std::size_t regions = 0;
        for (std::int32_t index = 0; index < count && generator != nullptr; ++index) {
            if (!IsColossalDefinitionNewer(index, info.colossals)) continue;
            const std::vector<std::uint64_t> kept = CollectChangedColossalRegions(*world.world, *generator, seen, index);
            regions += kept.size();
            keys.insert(keys.end(), kept.begin(), kept.end());
        }
        info.colossals = current;
        // A world nobody has walked yet (the new-world form writes world.json before its first
        // opening) has nothing to keep: the level alone records it, with no marker and no line.
        if (regions > 0 || !seen.empty()) {
            keys.push_back(marker);
            MarkDungeonsCurrent(keys);
            SortUniqueKeys(keys);
            changed = true;
            write("Colosales: ");
            LogPrintf("Colosales: mundo de antes: %zu regiones con algo visto o cambiado en su planta se quedan sin "
                      "la suya (%zu columnas exploradas)",
                      regions, world.map.columns.size());
        }
    }

    if (info.colossalTidy == 0 && !Holds(keys, kColossalTidyMarker)) {
        std::size_t structures = 0;
        for (std::int32_t index = 0; index < count && generator != nullptr; ++index) {
            for (const std::uint64_t key : CollectChangedColossalRegions(*world.world, *generator, seen, index)) {
                keys.push_back(TagColossalRegionKey(key));
                ++structures;
            }
        }
        keys.push_back(kColossalTidyMarker);
        MarkDungeonsCurrent(keys);
        SortUniqueKeys(keys);
        info.colossalTidy = 1;
        changed = true;
        write("Colosales (limpieza): ");
        LogPrintf("Colosales: mundo de antes de la limpieza tras la talla: %zu colosales con algo visto o cambiado se "
                  "quedan como estaban",
                  structures);
    }

    if (!changed) return;
    world.oldCellKeys = keys;
    world.world->SetLegacyKeys(keys);
}
