// Progression and equipment: a skill-tree file at the 1 MB cap whose nodes chain
// one into the next (the worst case of the requirement checks), the equipment
// totals recomputed when gear changes, and one item's tooltip lines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "core/json_value.h"
#include "rules/equipment_stats.h"
#include "rules/item_tooltips.h"
#include "rules/rarity_rules.h"
#include "rules/skill_trees.h"

namespace {

// 1024 x 1024 bytes; the text built below stops just short of it.
constexpr std::size_t kRuleFileCap = 1048576;

// Nodes "n0", "n1", ... each requiring the next, as many as fit under the cap.
std::string ChainedTreeText(std::size_t& nodes)
{
    std::string text = R"({"race": "elf", "branches": [{"id": "w", "nodes": [)";
    nodes = 0;
    for (;;) {
        // Each node names one that comes later in the text: n0 requires n1, which has not been
        // read yet when n0 is. With five-digit numbers such a node takes 60 bytes, so the chain
        // runs to more than ten thousand nodes.
        const std::string node = (nodes == 0 ? "" : ",") + std::string(R"({"id":"n)") + std::to_string(nodes) +
                                 R"(","requires":["n)" + std::to_string(nodes + 1) + R"("],"effects":{"xp":0.01}})";
        // The 64 bytes kept back are for the closing node and brackets added after the loop, which
        // take 42 with a five-digit number. Lengthening that ending means raising this reserve, or
        // the text could pass the cap.
        if (text.size() + node.size() + 64 > kRuleFileCap) {
            break;
        }
        text += node;
        ++nodes;
    }
    // The last node requires nothing, which ends the chain; without it the node before would
    // require an id that is nowhere in the file.
    text += R"(,{"id":"n)" + std::to_string(nodes) + R"(","effects":{"xp":0.01}}]}]})";
    ++nodes;
    return text;
}

// The text is built once, outside the timing. Each iteration then parses the JSON and the tree
// into fresh objects, so their construction and destruction are timed too.
void BM_SkillTreeChainAtTheCap(benchmark::State& state)
{
    std::size_t nodes = 0;
    const std::string text = ChainedTreeText(nodes);
    for (auto _ : state) {
        data::JsonValue root;
        data::JsonError error;
        data::ParseJson(text, root, error);
        game::SkillTree tree;
        std::vector<std::string> problems;
        if (!game::ParseSkillTree(root, tree, "habilidades bench.json", problems)) {
            state.SkipWithError("the chained tree was rejected");
            // SkipWithError does not leave a range-based loop by itself, so the break is needed.
            break;
        }
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SkillTreeChainAtTheCap)->Unit(benchmark::kMillisecond);

game::ItemDefinition Piece(std::string id, game::EquipSlot kind)
{
    game::ItemDefinition item;
    item.id = std::move(id);
    item.category = game::ItemCategory::kEquipment;
    item.slot = kind;
    // The pieces share one set id, so a hero wearing them all has a full set of steel.
    item.setId = "steel";
    item.equipStats[game::StatId::kArmor] = 4.0f;
    item.equipStats[game::StatId::kHealth] = 10.0f;
    item.equipStats[game::StatId::kMoveSpeed] = 0.05f;
    item.equipStats[game::StatId::kResistFire] = 0.1f;
    game::EffectSpec burn;
    burn.type = game::EffectType::kBurn;
    burn.chance = 0.5f;
    burn.value = 3.0f;
    burn.seconds = 2.0f;
    item.effects.push_back(burn);
    return item;
}

struct GearedHero {
    game::ItemRegistry registry;
    game::RarityRules rules;
    std::vector<game::EquipmentSet> sets;
    game::Inventory inventory;
};

// Built at the first call and then shared by both benchmarks below, which only read it; a change
// made through this reference would carry over into the other's figures.
GearedHero& Hero()
{
    static GearedHero hero = [] {
        GearedHero made;
        // The worn stacks have rarity 2, so the list needs at least three entries, and only that
        // last one gets a bonus.
        made.rules.rarities.resize(3);
        made.rules.rarities[2].bonus = 0.5f;
        for (std::uint32_t stat : {0u, 1u, 9u, 16u, 5u}) {
            game::AffixProperty affix;
            affix.id = "affix" + std::to_string(stat);
            affix.stat = stat;
            affix.min = 0.1f;
            affix.max = 2.0f;
            made.rules.affixes.push_back(affix);
        }
        for (std::size_t position = 0; position < game::kEquipmentPositions; ++position) {
            std::string message;
            made.registry.Register(Piece("piece" + std::to_string(position), game::kPositionKinds[position]), message);
            game::ItemStack& stack = made.inventory.equipment[position];
            // The loop position doubles as the item number, which relies on the empty registry
            // numbering its items from 0 in the order they are registered. Registering anything
            // before this loop would shift the numbers and put the wrong piece in each slot.
            stack.item = static_cast<std::uint16_t>(position);
            stack.count = 1;
            stack.level = static_cast<std::uint8_t>(position);
            stack.rarity = 2;
            stack.affixes = {1, 2, 3, 4, 5};
            stack.affixRolls = {10, 60, 120, 180, 250};
        }
        made.registry.rarity = &made.rules;
        for (int i = 0; i < 20; ++i) {
            game::EquipmentSet set;
            // The set the pieces belong to is the last of twenty, so a search by id from the front
            // passes nineteen others first.
            set.id = i == 19 ? "steel" : "set" + std::to_string(i);
            set.bonus[game::StatId::kHealth] = 20.0f;
            made.sets.push_back(set);
        }
        return made;
    }();
    return hero;
}

void BM_EquipmentTotalsAllWorn(benchmark::State& state)
{
    const GearedHero& hero = Hero();
    for (auto _ : state) {
        game::EquipmentTotals totals = game::ApplyEquipmentStats(hero.inventory, hero.registry, &hero.sets, nullptr);
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(totals);
    }
}
BENCHMARK(BM_EquipmentTotalsAllWorn);

void BM_TooltipOfARarePiece(benchmark::State& state)
{
    const GearedHero& hero = Hero();
    const game::ItemStack& stack = hero.inventory.equipment[game::kWornChest];
    // Dereferenced without a check: it holds because Hero registers a piece for each equipment
    // position, the chest among them.
    const game::ItemDefinition& item = *hero.registry.Get(stack.item);
    for (auto _ : state) {
        // One iteration makes both lists of lines, so the time is that of the two calls together.
        // This call needs no namespace prefix because its arguments are of types from game, where
        // the compiler looks as well.
        game::TooltipLines lines = DescribeItemStats(item, 12, &hero.sets, &hero.rules, &stack);
        game::TooltipLines affixes = game::AffixTooltipLines(hero.rules, item, stack);
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(affixes);
    }
}
BENCHMARK(BM_TooltipOfARarePiece);

}  // namespace
