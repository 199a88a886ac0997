// The notice board's lines are built every frame it is open: a village board over a table
// of 300 species with gather sets and three held tasks, and a hunting board choosing from
// 60 uniques with three held contracts.
#include <benchmark/benchmark.h>

#include <string>

#include "session/frame/loop/combat_world_of.h"
#include "session/kill_fixture.h"
#include "session/play/board/board_tasks.h"

namespace {

constexpr int kSpecies = 300;
// Indices 0, 5, 10 and so on up to 295 become uniques, which gives 300 / 5 = 60.
constexpr int kUniqueEvery = 5;

// Both boards are measured on this same session; only the view's kind differs between them.
struct BoardBench : kill_testing::CombatSession {
    BoardBench()
    {
        std::string message;
        game::ItemDefinition log;
        log.id = "log";
        log.name = "troncos";
        // Registered first because the gather set below refers to the item by the id returned
        // here.
        const std::uint16_t logItem = items.Register(log, message);
        for (int i = 0; i < kSpecies; ++i) {
            game::CreatureSpecies species;
            // Has to come before the assignments, which then replace its defaults.
            game::InitCreatureSpecies(species);
            species.id = "species_" + std::to_string(i);
            species.name = "Criatura " + std::to_string(i);
            // Levels run from 1 to 90 and start over: index 89 gets 90, index 90 gets 1.
            species.stats.level = 1 + i % 90;
            species.spawnBiomes = 0xFFu;
            species.unique.valid = i % kUniqueEvery == 0;
            models.creatureDefinitions.push_back(species);
        }
        session.rules.files.goals.quests.gather.push_back({1, {logItem}, 5, 20});
        session.use.panels.board.cell = {4, kill_testing::kFloor + 1, 4};
        for (int i = 0; i < 3; ++i) {
            game::BoardQuest task;
            task.kind = game::QuestKind::kHunt;
            // Targets species 1, 2 and 3, none of them a unique, while the hunt contracts below
            // name the uniques 0, 5 and 10.
            task.target = "species_" + std::to_string(i + 1);
            task.name = "criaturas";
            task.count = 8;
            session.character.state.contracts.push_back({task, true});
            session.character.huntContracts.push_back({"species_" + std::to_string(i * kUniqueEvery), 20, 0, false});
        }
    }
};

void BuildBoard(benchmark::State& state, std::uint8_t kind)
{
    // The session is set up before the loop, so registering the species is not timed.
    BoardBench bench;
    BoardView& view = bench.session.use.panels.board;
    view.kind = kind;
    for (auto _ : state) {
        // Each iteration rebuilds the same view, so memory its lists already hold can be used
        // again.
        BuildBoardEntries({CombatWorldOf(bench.session), view});
        benchmark::DoNotOptimize(view.offers.data());
    }
}

void BM_BuildVillageBoardEntries(benchmark::State& state) { BuildBoard(state, kVillageBoardKind); }
// Kind 0 selects the hunting board here.
void BM_BuildHuntingBoardEntries(benchmark::State& state) { BuildBoard(state, 0); }

BENCHMARK(BM_BuildVillageBoardEntries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildHuntingBoardEntries)->Unit(benchmark::kMicrosecond);

}  // namespace
