// Building a quest board's offers each time a board is shown: six offers over
// gather sets of every zone, forty hunt candidates and a registry of 5,000 items.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "rules/quests.h"

namespace {

constexpr int kItems = 5000;
constexpr int kCandidates = 40;

struct Board {
    game::ItemRegistry registry;
    game::QuestRules rules;
    std::vector<game::HuntCandidate> candidates;
};

Board MakeBoard()
{
    Board board;
    for (int i = 0; i < kItems; ++i) {
        game::ItemDefinition item;
        item.id = "item_" + std::to_string(i);
        item.name = "Objeto " + std::to_string(i);
        std::string message;
        board.registry.Register(std::move(item), message);
    }
    board.rules.offers = 6;
    for (std::uint32_t zone = 1; zone <= 6; ++zone) {
        game::GatherSet set;
        set.zone = zone;
        for (std::uint16_t i = 0; i < 50; ++i) {
            set.items.push_back(static_cast<std::uint16_t>(zone * 500 + i));
        }
        board.rules.gather.push_back(std::move(set));
    }
    for (int i = 0; i < kCandidates; ++i) {
        board.candidates.push_back({"species_" + std::to_string(i), "Criatura " + std::to_string(i), i % 4 == 0});
    }
    return board;
}

void BM_MakeQuestOffers(benchmark::State& state)
{
    const Board board = MakeBoard();
    std::uint32_t day = 0;
    for (auto _ : state) {
        std::vector<game::BoardQuest> offers = game::MakeQuestOffers(
            board.rules, board.registry, board.candidates, 150, 4, {1200, 70, -3400}, day, 12);
        benchmark::DoNotOptimize(offers.data());
        day += 3;  // a new period each time, so nothing is reused
    }
}
BENCHMARK(BM_MakeQuestOffers)->Unit(benchmark::kMicrosecond);

}  // namespace
