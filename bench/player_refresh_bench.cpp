// The player refresh that runs on every equipment change: the totals rebuilt from a full
// set of shipped gear and a held weapon (zone rule, sets, food and affinities), then the
// stats, vitals and movement from the human race and its skill tree with ranks spent.
// The folder is the source tree's "mods", found through VELK_SOURCE_DIR.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/file_read.h"
#include "rules/equipment_stats.h"
#include "rules/race_traits.h"
#include "rules/skill_trees.h"
#include "session/state/app_context.h"
#include "session/frame/game_session.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/frame/run_game.h"
#include "session/frame/step/room_worlds.h"

namespace {

struct ShippedPlayer {
    std::string dataFolder;
    game::ItemRegistry items;
    game::RaceTable races;
    std::vector<game::SkillTree> trees;
    AppContext app;
    GameStart start;

    ShippedPlayer()
    {
        const char* source = std::getenv("VELK_SOURCE_DIR");
        dataFolder = JoinPath(source != nullptr && source[0] != '\0' ? source : ".", "mods");
        std::vector<std::string> problems;
        game::LoadItemDefinitions(items, JoinPath(dataFolder, "items"), problems);
        game::LoadRaces(races, JoinPath(dataFolder, "races"), problems);
        game::LoadSkillTrees(trees, JoinPath(dataFolder, "skills"), problems);
        app.dataFolder = &dataFolder;
        app.items = &items;
        app.races = &races;
        app.skillTrees = &trees;
    }

    // The last shipped piece of each worn position and a weapon in hand.
    void Dress(GameSession& session) const
    {
        game::Inventory& inventory = session.character.hero.inventory;
        for (std::size_t id = 0; id < items.Count(); ++id) {
            const game::ItemDefinition* item = items.Get(static_cast<std::uint16_t>(id));
            for (std::uint32_t position = 0; position < game::kEquipmentPositions; ++position) {
                if (item->slot == game::kPositionKinds[position])
                    inventory.equipment[position] = {static_cast<std::uint16_t>(id), 1, 10};
            }
            if (item->weaponKind != game::WeaponKind::kNone) inventory.slots[0] = {static_cast<std::uint16_t>(id), 1, 10};
        }
        session.character.hero.race = "human";
        session.character.hero.level = 150;
        session.character.state.evolutionNames[0] = "guardian";
        if (const game::SkillTree* tree = game::FindSkillTree(trees, "human")) {
            std::vector<std::int32_t>& ranks = session.character.skills.byTree["human"];
            ranks.assign(tree->nodes.size(), 1);
        }
    }
};

void BM_RefreshPlayerWithRecomputeEquipment(benchmark::State& state)
{
    ShippedPlayer content;
    GameSession session(content.app, content.start);
    content.Dress(session);
    for (auto _ : state) {
        RecomputeEquipment(ProgressionOf(session));
        benchmark::DoNotOptimize(session.player.playerCombat.maxHealth);
    }
    state.counters["armor"] = session.player.playerCombat.armor;
}
BENCHMARK(BM_RefreshPlayerWithRecomputeEquipment)->Unit(benchmark::kMicrosecond);

}  // namespace
