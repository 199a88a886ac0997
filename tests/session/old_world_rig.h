// A world an earlier build saved, copied from tests/fixtures and opened by today's set-up, with
// the game's own items and furniture so its saved pieces load; and what its tests compare.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "content/furniture_catalog.h"
#include "content/furniture_items.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "core/list_keys.h"
#include "core/log.h"
#include "saves/world_map.h"
#include "session/frame/opening/old_villages_file.h"
#include "set_up_rig.h"
#include "support/shipped_world_content.h"
#include "support/temp_folder.h"
#include "world/world.h"

namespace old_world_testing {

namespace fs = std::filesystem;

struct ShippedBooks {
    game::ItemRegistry items;
    game::RecipeBook recipes;
    game::FurnitureCatalog furniture;
    ShippedBooks()
    {
        const std::string data = (testing_support::SourceFolder() / "mods").string();
        std::vector<std::string> problems;
        game::LoadItemDefinitions(items, data + "/items", problems);
        game::LoadRecipes(recipes, data + "/recipes", items, problems);
        game::LoadFurniture(furniture, data + "/furniture", problems);
        game::RegisterFurnitureItems(furniture, items, recipes, problems);
    }
};

// The set-up rig over a copy of the fixture folder `fixture`, with the game's own content.
struct OldWorldRig : set_up_testing::SetUpRig {
    ShippedBooks books;

    explicit OldWorldRig(const char* fixture)
    {
        app.items = &books.items;
        app.furniture = &books.furniture;
        app.worldGeneration = &ShippedWorldContent();
        start.worldFolder = temp.File("Antes");
        start.playerName = "Jugador";
        fs::copy(testing_support::SourceFolder() / "tests" / "fixtures" / fixture, start.worldFolder,
                 fs::copy_options::recursive);
    }
    std::vector<std::uint64_t> FileKeys() const
    {
        const std::string bytes = testing_support::ReadBytes(fs::path(start.worldFolder) / kOldVillagesFileName);
        std::vector<std::uint64_t> keys;
        ParseOldVillageKeys(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), keys);
        return keys;
    }
};

inline std::int32_t DefinitionIndex(const char* id)
{
    const std::vector<ColossalDefinition>& all = ColossalDefinitions();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].id == id) return static_cast<std::int32_t>(i);
    return -1;
}

// The recent log lines holding `text`, from it on.
inline std::vector<std::string> LinesWith(const std::string& text)
{
    std::vector<std::string> lines;
    for (const std::string& line : GetRecentLogLines())
        if (line.find(text) != std::string::npos) lines.push_back(line.substr(line.find(text)));
    return lines;
}

inline constexpr char kOldWorldLine[] = "Colosales: mundo de antes: ";

inline std::vector<std::string> OldWorldLines() { return LinesWith(kOldWorldLine); }

// The numbers of the opening's line: kept regions and explored columns; false when it does not read.
inline bool ReadOldWorldLine(const std::string& line, unsigned& regions, unsigned& columns)
{
    return std::sscanf(line.c_str(),
                       "Colosales: mundo de antes: %u regiones con algo visto o cambiado en su planta se quedan sin "
                       "la suya (%u columnas exploradas)",
                       &regions, &columns) == 2;
}

// The map columns the old build explored round (x, z), compared sample by sample with what
// today's world shows there; gives how many columns were compared.
inline std::size_t CompareMapRound(World& world, const WorldMap& map, std::int32_t x, std::int32_t z,
                                   std::string& firstMiss)
{
    std::size_t compared = 0;
    const std::int32_t cx0 = static_cast<std::int32_t>(std::floor(x / 32.0));
    const std::int32_t cz0 = static_cast<std::int32_t>(std::floor(z / 32.0));
    for (std::int32_t cz = cz0 - 1; cz <= cz0 + 1; ++cz) {
        for (std::int32_t cx = cx0 - 1; cx <= cx0 + 1; ++cx) {
            const auto found = map.columns.find(MapColumnKey(cx, cz));
            if (found == map.columns.end()) continue;
            // Water that flowed and leaves that fell after the column was mapped are edits
            // the map never saw: only untouched columns show the generated ground alone.
            const auto edited = world.SavedEdits().find(ColumnKey(cx, cz));
            if (edited != world.SavedEdits().end() && !edited->second.empty()) continue;
            if (!world.HasColumn(cx * 32, cz * 32)) world.GenerateColumnNow(cx, cz, ColumnMeshing::kNone);
            ++compared;
            for (std::int32_t sz = 0; sz < kMapSamplesPerSide; ++sz) {
                for (std::int32_t sx = 0; sx < kMapSamplesPerSide; ++sx) {
                    const MapSample& old = found->second[static_cast<std::size_t>(sz * kMapSamplesPerSide + sx)];
                    const std::int32_t bx = cx * 32 + 2 * sx;
                    const std::int32_t bz = cz * 32 + 2 * sz;
                    const MapSample now = SampleMapSurface(world, bx, bz);
                    if (!(now == old) && firstMiss.empty()) {
                        char text[160];
                        std::snprintf(text, sizeof text, "(%d, %d): then block %u at %u, now block %u at %u", bx, bz,
                                      old.block, old.height, now.block, now.height);
                        firstMiss = text;
                    }
                }
            }
        }
    }
    return compared;
}

}  // namespace old_world_testing
