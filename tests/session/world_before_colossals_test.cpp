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
#include "core/list_keys.h"
#include "core/log.h"
#include "saves/world_map.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/set_up.h"
#include "session/frame/opening/colossal_pass.h"
#include "session/frame/opening/old_villages_file.h"
#include "session/frame/opening/terrain_fingerprint.h"
#include "old_world_rig.h"
#include "support/shipped_world_content.h"
#include "world/world.h"

namespace {

using namespace old_world_testing;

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

TEST(WorldBeforeColossals, SeenRegionsKeepTheirGroundAndUnseenOnesGetTheirStructure)
{
    // The spots lie in the first eight kinds' structures; later kinds only raise today's level.
    const auto kinds = static_cast<std::int32_t>(ColossalDefinitions().size());
    ASSERT_GE(kinds, 8);
    OldWorldRig rig("mundo_antes");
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
        ASSERT_TRUE(ReadOldWorldLine(lines.back(), regions, columns)) << lines.back();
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
                if (!world.HasColumn(cx * 32, cz * 32)) world.GenerateColumnNow(cx, cz, ColumnMeshing::kNone);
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
