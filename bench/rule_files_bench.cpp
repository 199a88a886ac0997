// Loading every rule file of the game's own data folder through its loader: the content
// group's rarity, combat, experience, races and skills, then the session's files in their
// loading order. The items, recipes and furniture they name are loaded once beforehand. The
// folder is the source tree's "mods", found through VELK_SOURCE_DIR (run from the source
// tree when it is not set).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/content_loading.h"
#include "app/loading_progress.h"
#include "content/content_ids.h"
#include "core/file_read.h"
#include "rules/combat_rules.h"
#include "rules/difficulty.h"
#include "rules/equipment_sets.h"
#include "rules/guide_steps.h"
#include "rules/market_stall.h"
#include "rules/merchant_rules.h"
#include "rules/mining_rules.h"
#include "rules/price_rules.h"
#include "rules/quests.h"
#include "rules/race_traits.h"
#include "rules/rarity_rules.h"
#include "rules/skill_trees.h"
#include "rules/stats_loot.h"
#include "rules/thermals.h"
#include "rules/vitals.h"
#include "rules/xp_rules.h"

namespace {

// Times the reading of the rule files into a fresh set of records, again and again over one data
// folder. The folder path is "mods" under the environment variable's value, or under the current
// directory when the variable is unset or empty. The item registry is filled from that folder
// before the timed loop, because several loaders take it as input. Each pass collects its problem
// lines in a list of its own, and the last pass supplies the counters.
std::string DataFolder()
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return JoinPath(source != nullptr && source[0] != '\0' ? source : ".", "mods");
}

// One pass's results, one field per loader call. It is built anew for each pass, so the lists of
// one pass do not pile up on those of the one before.
struct RuleRecords {
    game::RarityRules rarity;
    game::CombatRules combat;
    game::XpRules xp;
    game::RaceTable races;
    std::vector<game::SkillTree> skills;
    game::ZoneLoot zoneLoot;
    game::DeathRules death;
    game::ChallengeRules challenge;
    game::ThermalRules thermals;
    game::MiningRules mining;
    std::vector<game::EquipmentSet> sets;
    game::GuideSteps guide;
    std::vector<game::Achievement> achievements;
    game::QuestRules quests;
    game::VitalsRules vitals;
    game::PriceRules prices;
    game::MerchantRules merchants;
    game::StallRules stall;
    // Starts from the built-in stats rather than from an empty value; LoadPlayerStats is handed
    // this as its target.
    game::BaseStats playerStats = game::kPlayerBaseStats;
};

// Runs the loaders one after another into r. No result is checked between calls, so a file that
// reports a problem does not keep the later ones from being read; the problem lines of all files
// share one list. The item registry is only read here and must be filled before the call.
void LoadRuleFiles(const std::string& data, const game::ItemRegistry& items, RuleRecords& r,
                   std::vector<std::string>& problems)
{
    game::LoadRarityRules(JoinPath(data, "equipment/rarity.json"), r.rarity, problems);
    game::LoadCombatRules(JoinPath(data, "combat/rules.json"), r.combat, problems);
    game::LoadXpRules(JoinPath(data, "progression/xp.json"), r.xp, problems);
    game::LoadRaces(r.races, JoinPath(data, "races"), problems);
    game::LoadSkillTrees(r.skills, JoinPath(data, "skills"), problems);
    game::LoadZoneLoot(JoinPath(data, "world/zone_loot.json"), items, r.zoneLoot, problems);
    game::LoadDeathRules(JoinPath(data, "player/difficulty.json"), items, r.death, problems);
    game::LoadChallengeRules(JoinPath(data, "world/challenge.json"), r.challenge, problems);
    // This loader gets a function for looking up blocks by name, where its neighbours get the item
    // registry.
    game::LoadThermals(JoinPath(data, "player/thermals.json"), FindBlockByName, r.thermals, problems);
    game::LoadMiningRules(JoinPath(data, "world/mining.json"), r.mining, problems);
    game::LoadEquipmentSets(JoinPath(data, "equipment/sets.json"), r.sets, problems);
    game::LoadGuideSteps(JoinPath(data, "guide/guide.json"), r.guide, problems);
    game::LoadAchievements(JoinPath(data, "guide/achievements.json"), r.achievements, problems);
    game::LoadQuestRules(JoinPath(data, "guide/quests.json"), items, r.quests, problems);
    game::LoadVitalsRules(JoinPath(data, "player/vitals.json"), r.vitals, problems);
    game::LoadPriceRules(JoinPath(data, "economy/prices.json"), items, r.prices, problems);
    game::LoadMerchantRules(JoinPath(data, "economy/merchants.json"), items, r.merchants, problems);
    game::LoadStallRules(JoinPath(data, "economy/stall.json"), r.stall, problems);
    game::LoadPlayerStats(JoinPath(data, "player/stats.json"), r.playerStats, problems);
}

void BM_LoadAuthoredRuleFiles(benchmark::State& state)
{
    const std::string data = DataFolder();
    ContentRecords content;
    StartupProgress progress;
    std::vector<std::string> contentProblems;
    // Stays outside the timed loop. Its problem lines go to a separate list, so the "problems"
    // counter speaks only of the rule files.
    LoadGameData(content, data, progress, contentProblems);
    std::size_t problems = 0;
    std::size_t races = 0;
    for (auto _ : state) {
        RuleRecords records;
        std::vector<std::string> lines;
        LoadRuleFiles(data, content.items, records, lines);
        // Copied out because the records and lines end with the pass; the counters are set after
        // the loop from the last pass.
        problems = lines.size();
        races = records.races.races.size();
        // Keeps the compiler from treating the loaded records as unused.
        benchmark::DoNotOptimize(records.mining.grade.data());
    }
    state.counters["races"] = static_cast<double>(races);
    state.counters["problems"] = static_cast<double>(problems);
    // A wrong folder would otherwise give a plausible but meaningless time, so a run without items
    // is reported as an error.
    if (content.items.Count() == 0)
        state.SkipWithError("no items loaded: set VELK_SOURCE_DIR to the source tree");
}
BENCHMARK(BM_LoadAuthoredRuleFiles)->Unit(benchmark::kMillisecond);

}  // namespace
