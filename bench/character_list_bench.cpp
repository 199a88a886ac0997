// The heroes screen waits on the character list: every file read in full, its
// signature checked, its repairs made. Fifty well-played heroes, each with a
// full inventory, equipment, skills, quests, a long journal and a ranking record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "saves/character_files.h"
#include "saves/hero_test_items.h"

namespace {

constexpr int kHeroCount = 50;

// Emptied on the way in, because files left by an interrupted run would be listed too and break
// the hero count. The destructor clears it again, also on the early returns of the benchmark.
struct ScratchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "velk_character_list_bench";

    ScratchFolder() { std::filesystem::remove_all(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

// The index goes into the name, which also picks the file, so every hero needs a different one or
// a later save would land on an earlier hero's file. Levels run from 40 to 89 for the fifty
// heroes.
Character PlayedHero(int index)
{
    Character hero;
    hero.name = "Heroe " + std::to_string(index);
    hero.race = "elfo";
    hero.appearance = {1, 2, 3, 4, 5, 6};
    hero.level = 40 + index;
    hero.xp = 1234567;
    hero.biomes = {"bosque", "desierto", "nieve", "pantano", "cumbres"};
    hero.skills = {{"guerrero", {{"golpe", 3}, {"escudo", 2}, {"furia", 1}}}, {"mago", {{"fuego", 2}}}};
    for (std::uint32_t slot = 0; slot < game::kInventorySlots; ++slot) {
        game::ItemStack& stack = hero.inventory.slots[slot];
        // Slots 0, 7, 14 and so on hold a single ring and the rest full stacks of 64 stones, so no
        // slot is empty. Only the rings carry rarity and affixes, with two of the five affix
        // places filled.
        stack.item = slot % 7 == 0 ? hero_test::kRing : hero_test::kStone;
        stack.count = stack.item == hero_test::kRing ? 1 : 64;
        if (stack.item == hero_test::kRing) {
            stack.rarity = 2;
            stack.affixes = {1, 2, 0, 0, 0};
            stack.affixRolls = {100, 200, 0, 0, 0};
        }
    }
    hero.inventory.equipment[0].item = hero_test::kHelmet;
    hero.inventory.equipment[0].count = 1;
    hero.inventory.equipment[3].item = hero_test::kBoots;
    hero.inventory.equipment[3].count = 1;
    hero.inventory.equipment[3].level = 7;
    // 200 different keys, so the journal really holds 200 entries, with values from 0 to 597.
    for (int i = 0; i < 200; ++i)
        hero.goals.journal["kill:creature_" + std::to_string(i)] = static_cast<std::uint64_t>(i * 3);
    for (int i = 0; i < 10; ++i) {
        CharacterQuest quest;
        quest.kind = "hunt";
        quest.target = "wolf_" + std::to_string(i);
        hero.quests.push_back(quest);
    }
    for (int i = 0; i < 30; ++i)
        hero.ranking.milestones.emplace_back("level" + std::to_string(i * 100), i * 60.0);
    hero.ranking.worlds = {{"w1", "novice", false, 3600.0}, {"w2", "darkvelk", true, 7200.0}};
    return hero;
}

void BM_ListCharacters(benchmark::State& state)
{
    game::RarityRules rules = hero_test::MakeRarityRules();
    game::ItemRegistry registry;
    hero_test::FillRegistry(registry);
    // The registry keeps only a pointer, so rules has to live as long as the registry is used;
    // here both last until the benchmark returns. Saving and listing share this one registry.
    registry.rarity = &rules;
    const ScratchFolder scratch;
    const std::string folder = (scratch.path / "characters").string();
    std::size_t bytes = 0;
    for (int i = 0; i < kHeroCount; ++i) {
        std::string error;
        const Character hero = PlayedHero(i);
        // Saving happens before the timed loop. A failure ends the benchmark at once, since a
        // shorter list would give a time that means nothing.
        if (!SaveCharacterFile(folder, hero, registry, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Taken from the file on disk, so the throughput below is in bytes as stored.
        bytes += std::filesystem::file_size(CharacterFilePath(folder, hero.name));
    }
    for (auto _ : state) {
        const std::vector<CharacterSummary> list = ListCharacters(folder, registry);
        // The size is compared first, so front() is never called on an empty list. The load result
        // is checked for the first hero only; the others are just counted.
        if (list.size() != kHeroCount || list.front().loadResult != 1) {
            state.SkipWithError("the list lost a hero");
            return;
        }
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["bytes_per_hero"] = static_cast<double>(bytes) / kHeroCount;
    // bytes is the total of all fifty files, and one iteration reads them all.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ListCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
