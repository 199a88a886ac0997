// A world the build before colossal structures saved (tests/fixtures/mundo_antes: seed 1337,
// block edits at a raiz and a crater, two tables at a cielo, a bed slept in and the player
// saved at a columnata),
// opened by today's code: the regions its player saw or changed keep no structure, their
// ground is the ground that build made, an unseen region gets its structure, and the pass
// runs once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_siting.h"
#include "colossal/legacy_keys.h"
#include "content/furniture_catalog.h"
#include "content/furniture_items.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "core/list_keys.h"
#include "core/log.h"
#include "saves/world_map.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/set_up.h"
#include "session/frame/opening/colossal_pass.h"
#include "session/frame/opening/old_villages_file.h"
#include "session/frame/opening/terrain_fingerprint.h"
#include "set_up_rig.h"
#include "support/shipped_world_content.h"
#include "support/temp_folder.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;

constexpr char kOldWorldLine[] = "Colosales: mundo de antes: ";

// The game's own items and furniture, so the saved tables load as pieces.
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

// The set-up rig over a copy of the fixture, with the game's own content.
struct OldWorldRig : set_up_testing::SetUpRig {
    ShippedBooks books;

    OldWorldRig()
    {
        app.items = &books.items;
        app.furniture = &books.furniture;
        app.worldGeneration = &ShippedWorldContent();
        start.worldFolder = temp.File("Antes");
        start.playerName = "Jugador";
        fs::copy(testing_support::SourceFolder() / "tests" / "fixtures" / "mundo_antes", start.worldFolder,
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

std::int32_t DefinitionIndex(const char* id)
{
    const std::vector<ColossalDefinition>& all = ColossalDefinitions();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].id == id) return static_cast<std::int32_t>(i);
    return -1;
}

// The recent log lines holding `text`, from it on.
std::vector<std::string> LinesWith(const std::string& text)
{
    std::vector<std::string> lines;
    for (const std::string& line : GetRecentLogLines())
        if (line.find(text) != std::string::npos) lines.push_back(line.substr(line.find(text)));
    return lines;
}

std::vector<std::string> OldWorldLines() { return LinesWith(kOldWorldLine); }

struct Spot {
    const char* what;
    const char* definition;
    std::int32_t rx, rz, x, z;
};

// Where the old build's player left something; each lies in the box the tuned definitions plan.
const Spot kSpots[] = {
    {"block edits", "raiz", 0, -1, 3281, -918},
    {"two tables", "cielo", -1, -1, -2091, -1708},
    {"block edits", "crater", 0, -1, 3117, -2671},
    {"the bed and the saved position", "columnata", 0, 0, 483, 2582},
};

// Regions nobody came near: today's code plans there.
const Spot kUnseen[] = {
    {"unseen", "taller", -1, -1, -975, -3650},
    {"unseen", "anillo", 0, -1, 845, -5494},
};

// The map columns the old build explored round (x, z), compared sample by sample with what
// today's world shows there; gives how many columns were compared.
std::size_t CompareMapRound(World& world, const WorldMap& map, std::int32_t x, std::int32_t z, std::string& firstMiss)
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
            if (!world.HasColumn(cx * 32, cz * 32)) world.GenerateColumnNow(cx, cz, nullptr, true);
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

TEST(WorldBeforeColossals, SeenRegionsKeepTheirGroundAndUnseenOnesGetTheirStructure)
{
    // The spots lie in the first eight kinds' structures; later kinds only raise today's level.
    const auto kinds = static_cast<std::int32_t>(ColossalDefinitions().size());
    ASSERT_GE(kinds, 8);
    OldWorldRig rig;
    const std::size_t linesBefore = OldWorldLines().size();
    std::vector<std::uint64_t> keys;
    {
        GameSession session(rig.app, rig.start);
        session.character.playerName = "Jugador";
        ASSERT_TRUE(RunSetUpPhases(session));
        ASSERT_TRUE(session.world.savedPlayer.has_value());
        World& world = *session.world.world;
        WorldGenerator& generator = *GeneratorOfWorld(world);

        // The line names the kept regions and the explored columns.
        const std::vector<std::string> lines = OldWorldLines();
        ASSERT_EQ(lines.size(), linesBefore + 1);
        unsigned regions = 0;
        unsigned columns = 0;
        ASSERT_EQ(std::sscanf(lines.back().c_str(),
                              "Colosales: mundo de antes: %u regiones con algo visto o cambiado en su planta se "
                              "quedan sin la suya (%u columnas exploradas)",
                              &regions, &columns),
                  2)
            << lines.back();
        EXPECT_EQ(columns, session.world.map.columns.size());
        EXPECT_GT(columns, 0u);

        // aldeas_viejas.bin gains the kept regions and the marker of today's level.
        keys = rig.FileKeys();
        EXPECT_TRUE(std::binary_search(keys.begin(), keys.end(), ColossalVersionMarker(kColossalLevelBase + kinds)));
        EXPECT_TRUE(std::binary_search(keys.begin(), keys.end(), kDungeonPassMarker))
            << "the world's dungeons are today's: no later opening seals them";
        EXPECT_EQ(keys.size(), regions + 2u) << "the kept regions and the two markers, nothing else";
        EXPECT_EQ(session.world.info.colossals, kColossalLevelBase + kinds);
        for (const Spot& spot : kSpots) {
            const std::int32_t index = DefinitionIndex(spot.definition);
            ASSERT_GE(index, 0) << spot.definition;
            const auto priority = ColossalDefinitions()[static_cast<std::size_t>(index)].priority;
            EXPECT_TRUE(std::binary_search(keys.begin(), keys.end(), ColossalRegionLegacyKey(spot.rx, spot.rz, priority)))
                << spot.definition << " kept by " << spot.what;
            const auto forced = ColossalPlanForRegion(generator, spot.rx, spot.rz, index, true);
            ASSERT_NE(forced, nullptr) << spot.definition << " would stand there";
            EXPECT_TRUE(spot.x >= forced->minX && spot.x <= forced->maxX && spot.z >= forced->minZ &&
                        spot.z <= forced->maxZ)
                << spot.what << " lies in the " << spot.definition << "'s box";
            EXPECT_EQ(ColossalPlanForRegion(generator, spot.rx, spot.rz, index, false), nullptr) << spot.definition;

            std::string miss;
            EXPECT_GT(CompareMapRound(world, session.world.map, spot.x, spot.z, miss), 0u) << spot.what;
            EXPECT_EQ(miss, "") << spot.definition << ": the ground round " << spot.what << " changed";
        }
        for (const Spot& spot : kUnseen)
            EXPECT_NE(ColossalPlanForRegion(generator, spot.rx, spot.rz, DefinitionIndex(spot.definition), false),
                      nullptr)
                << spot.definition;

        // The old build's fingerprint of the 25 columns round the spawn.
        const std::string recorded =
            testing_support::ReadBytes(testing_support::SourceFolder() / "tests" / "fixtures" / "mundo_antes" /
                                       "huella_antes.txt");
        unsigned long long surface = 0;
        unsigned long long generated = 0;
        unsigned long long edits = 0;
        unsigned printColumns = 0;
        unsigned editCount = 0;
        ASSERT_EQ(std::sscanf(recorded.c_str(),
                              "Huella del terreno: %llx (%u columnas, origen %*f %*f)\nHuella del terreno generado: "
                              "%llx; cambios en la zona: %u (%llx)",
                              &surface, &printColumns, &generated, &editCount, &edits),
                  5)
            << recorded;
        const Vector3 spawn = world.GetSpawnPoint();
        const std::int32_t scx = static_cast<std::int32_t>(std::floor(spawn.x)) >> 5;
        const std::int32_t scz = static_cast<std::int32_t>(std::floor(spawn.z)) >> 5;
        for (std::int32_t cz = scz - kFingerprintRadiusColumns; cz <= scz + kFingerprintRadiusColumns; ++cz)
            for (std::int32_t cx = scx - kFingerprintRadiusColumns; cx <= scx + kFingerprintRadiusColumns; ++cx)
                if (!world.HasColumn(cx * 32, cz * 32)) world.GenerateColumnNow(cx, cz, nullptr, true);
        std::uint64_t stored = 0;
        const TerrainFingerprint print = MeasureTerrainFingerprint(world, stored);
        EXPECT_EQ(print.columns, printColumns);
        EXPECT_EQ(print.surface, surface);
        EXPECT_EQ(print.generated, generated);
        EXPECT_EQ(print.editCount, editCount);
        EXPECT_EQ(print.edits, edits);
    }

    // Opened again: the markers are there, so no pass runs and the file stays as it was.
    const std::size_t dungeonLinesBefore = LinesWith("Mazmorras: mundo de antes").size();
    GameSession again(rig.app, rig.start);
    again.character.playerName = "Jugador";
    ASSERT_TRUE(RunSetUpPhases(again));
    EXPECT_EQ(OldWorldLines().size(), linesBefore + 1);
    EXPECT_EQ(LinesWith("Mazmorras: mundo de antes").size(), dungeonLinesBefore);
    EXPECT_EQ(rig.FileKeys(), keys);
}

}  // namespace
