// The shipped species as a session's population at the seed-1337 spawn: the reserve made at
// the start, then 70 s of creature steps by day and by night with the reserve and fauna
// probes on, the way the session runs them without a screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_folder.h"
#include "models/model_library.h"
#include "support/joined_lines.h"
#include "support/shipped_item_registry.h"
#include "support/environment_value.h"
#include "support/temp_folder.h"
#include "world/world.h"
#include "world/world_coords.h"
#include "worldgen/world_column_source.h"

namespace creatures {
namespace {

constexpr std::int32_t kSeed = 1337;
constexpr std::int32_t kSteps = 4200;  // 70 s
constexpr float kStep = 1.0f / 60.0f;
// In blocks, and wider than the 128 within which awake creatures are expected, so the ground they
// stand on is generated beforehand.
constexpr std::int32_t kLoadedReach = 160;

std::string DataPath(const std::string& rel) { return (testing_support::SourceFolder() / "mods" / rel).string(); }

// What one run leaves behind once its world is gone: text for the report checks, a dump that two
// runs can compare as plain strings, and the figures for the distance check.
struct PopulationRun {
    std::vector<std::string> lines;  // the probe lines of the run
    std::string dump;                 // every record's species, group, state and position
    float farthestAwake = 0.0f;       // of the host's awake reserve records, from the player
    std::size_t awake = 0;
};

// Builds its own world and creature world on each call, so runs share the species and the
// process's log but no population.
PopulationRun RunPopulation(const SpeciesList& species, float hour)
{
    World world(kSeed, 0, WorldBindings{MakeWorldColumnSourceFactory(), {}, nullptr, 0});
    // The unchecked cast holds because the world was built just above with the factory for this
    // very column source.
    WorldGenerator& generator = static_cast<WorldColumnSource&>(*world.generator).Generator();
    const Vector3 spawn = world.GetSpawnPoint();
    const std::int32_t sx = static_cast<std::int32_t>(std::floor(spawn.x));
    const std::int32_t sz = static_cast<std::int32_t>(std::floor(spawn.z));
    // Generates the columns of a square around the spawn, both edges included, before any creature
    // is placed or stepped.
    for (std::int32_t cx = ColumnOf(sx - kLoadedReach); cx <= ColumnOf(sx + kLoadedReach); ++cx) {
        for (std::int32_t cz = ColumnOf(sz - kLoadedReach); cz <= ColumnOf(sz + kLoadedReach); ++cz) {
            world.GenerateColumnNow(cx, cz, ColumnMeshing::kQueued);
            world.GenerateColumnNow(cx, cz, ColumnMeshing::kQueued);
        }
    }
    // Stands one above the surface height of the spawn's column instead of using the spawn point's
    // own y.
    const Vector3 player{spawn.x, static_cast<float>(world.GetSurfaceY(sx, sz) + 1), spawn.z};

    CreatureWorld cw;
    // Captures the generator by reference. The world that owns it is declared before the creature
    // world and so is destroyed after it.
    cw.caveStratumAt = [&generator](std::int32_t x, std::int32_t y, std::int32_t z) {
        return static_cast<std::int32_t>(generator.UndergroundZoneAt(x, y, z));
    };
    cw.hour = hour;
    // Noted before the reset, so that the lines it logs are kept while those of an earlier run in
    // the same process are left out.
    const std::size_t logStart = GetRecentLogLines().size();
    cw.ResetPopulation(species, world, player);
    for (std::int32_t i = 0; i < kSteps; ++i) cw.Tick(kStep, world, species, player, hour);

    PopulationRun run;
    const std::vector<std::string> log = GetRecentLogLines();
    for (std::size_t i = logStart; i < log.size(); ++i) {
        // Cuts off whatever the log puts ahead of the probe's text, so the checks can compare from
        // the first character.
        const std::size_t at = log[i].find("SONDA ");
        if (at != std::string::npos) run.lines.push_back(log[i].substr(at));
    }
    std::ostringstream dump;
    for (const Creature& record : cw.creatures) {
        // Written before the filter below, so the comparison of two runs covers sleeping and
        // removed records as well.
        dump << record.speciesIndex << ' ' << record.groupId << ' ' << int(record.awake) << int(record.removed) << ' '
             << record.position.x << ' ' << record.position.y << ' ' << record.position.z << '\n';
        if (record.ownerSlot != 0 || record.faunaSlot != 0 || record.removed != 0 || record.awake == 0) continue;
        ++run.awake;
        // Measured across the ground, so a creature deep below the player counts as near.
        run.farthestAwake = std::max(run.farthestAwake, std::hypot(record.position.x - player.x,
                                                                   record.position.z - player.z));
    }
    run.dump = dump.str();
    return run;
}

// The number written just before the words, or -1.
long NumberBefore(const std::string& line, const std::string& words)
{
    const std::size_t at = line.find(words);
    if (at == std::string::npos || at < 2) return -1;
    // Starts on the character just before the words and walks back over the digits. In "12
    // intentos" with the words " intentos" it starts at the 2, stops at the 1 and reads 12.
    std::size_t start = at - 1;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(line[start - 1]))) --start;
    return std::strtol(line.c_str() + start, nullptr, 10);
}

// Searching backwards from position 0 can match nowhere but at the start, so the rest of the text
// is not scanned.
bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

TEST(HeadlessPopulation, DayAndNightReservesWakeNearThePlayerAndReport)
{
    // The probes are read once per process: this test sets them before any creature step, so
    // it runs in a process of its own (as CTest runs every test).
    const testing_support::EnvironmentValue reserveProbe("VELK_SONDA_RESERVA", "1");
    const testing_support::EnvironmentValue faunaProbe("VELK_SONDA_FAUNA", "1");
    ModelLibrary library;
    library.modelsFolder = DataPath("models");
    SpeciesList species;
    std::vector<std::string> problems;
    game::LoadCreatureFolder(species, DataPath("mobs"), library, problems, &ShippedItemRegistry());
    // Stops here when the shipped creature files report problems, as a run on a partly loaded list
    // would say little about the population.
    ASSERT_TRUE(problems.empty()) << testing_support::JoinedLines(problems);

    for (const float hour : {10.0f, 22.0f}) {
        SCOPED_TRACE(hour);
        const PopulationRun run = RunPopulation(species, hour);
        const std::string all = testing_support::JoinedLines(run.lines);
        ASSERT_GE(run.lines.size(), 3u) << all;
        const std::string& table = run.lines[0];
        EXPECT_TRUE(StartsWith(table, "SONDA fauna: tabla al cargar: la reserva, ")) << table;
        const std::string tail = "16 comodines de hasta 4 por reserva; a la par desde 55 criaturas posibles";
        // The smaller of the two lengths keeps the subtraction from wrapping below zero. A table
        // line shorter than the tail then fails the comparison instead of making substr throw.
        EXPECT_EQ(table.substr(table.size() - std::min(table.size(), tail.size())), tail);
        EXPECT_TRUE(StartsWith(run.lines[1], "SONDA fauna: criaturas posibles por bioma base: "));
        EXPECT_TRUE(StartsWith(run.lines[2], "SONDA fauna: por bioma de zona (sólo las suyas; donde sale suma "
                                             "además las de su bioma base): "));
        std::size_t furtherFauna = 0;
        const std::string* reserve = nullptr;
        const std::string* near = nullptr;
        for (std::size_t i = 3; i < run.lines.size(); ++i) {
            if (StartsWith(run.lines[i], "SONDA fauna: ")) ++furtherFauna;
            // Tested before the general reserve prefix, which this line matches too. Both pointers
            // end up on the last line of their sort.
            if (StartsWith(run.lines[i], "SONDA reserva: cerca del jugador")) {
                near = &run.lines[i];
            } else if (StartsWith(run.lines[i], "SONDA reserva: ")) {
                reserve = &run.lines[i];
            }
        }
        EXPECT_GE(furtherFauna, 6u) << all;
        ASSERT_NE(reserve, nullptr) << all;
        ASSERT_NE(near, nullptr) << all;
        // NumberBefore gives -1 when the words are absent, so a line without them fails here as
        // well.
        EXPECT_GT(NumberBefore(*reserve, " activas despiertas"), 0) << *reserve;
        EXPECT_LE(NumberBefore(*reserve, " aciertos"), NumberBefore(*reserve, " intentos")) << *reserve;
        EXPECT_GT(NumberBefore(*near, " a menos de 128"), 0) << *near;
        EXPECT_GT(run.awake, 0u);
        EXPECT_LE(run.farthestAwake, 128.0f);
        // Repeats the whole day run from a new world. Equal dumps mean that the same seed, hour
        // and steps lead to the same population.
        if (hour == 10.0f) {
            EXPECT_EQ(RunPopulation(species, hour).dump, run.dump) << "the same run twice";
        }
    }
}

}  // namespace
}  // namespace creatures
