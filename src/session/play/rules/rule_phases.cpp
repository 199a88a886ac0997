/*
 * Prepares a session's character and rules in stages: the race and character state, then hordes,
 * uniques, bounties, incursions, challenge and death rules, then prices and staff levels, and last
 * the saved skills and a first combat record. The stages share SessionRuleState and depend on
 * their order. SetUpWorldRules replaces the whole of `rules.files`, so whatever else is loaded
 * into it must come later. BuildSessionItemBook reads the incursion groups and
 * RestoreSavedProgress the equipment sets, both of which LoadSessionRuleFiles provides.
 */
#include "session/play/rules/rule_phases.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "content/item_registry.h"
#include "content/loot_tables.h"
#include "core/file_read.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "creatures/hordes/horde_loading.h"
#include "net/server_config.h"
#include "models/assets/model_assets.h"
#include "models/races/race_forms.h"
#include "rules/combat_rules.h"
#include "rules/combat_stats.h"
#include "rules/equipment_stats.h"
#include "rules/goals.h"
#include "rules/race_traits.h"
#include "rules/skill_trees.h"
#include "rules/xp_rules.h"
#include "rules/session_price_book.h"
#include "session/play/progression/skill_points.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/play/progression/character_skills.h"
#include "session/play/rules/player_combat_stats.h"
#include "session/state/opening/game_start.h"
#include "session/state/rules/session_rule_state.h"

namespace {

constexpr std::string_view kDefaultRaceId = "human";
constexpr const char* kChallengeOverrideVariable = "VELK_DIFICULTAD";
constexpr const char* kDifficultyProbeVariable = "VELK_SONDA_DIFICULTAD";
constexpr std::string_view kDifficultyProbePrefix = "SONDA dificultad: ";

// An unknown folder reads as an empty string, so callers need one test for both a null pointer and
// an empty path.
const std::string& DataFolder(const AppContext& app)
{
    static const std::string kNone;
    return app.dataFolder != nullptr ? *app.dataFolder : kNone;
}

// A rule file under the data folder; every file is read only when the folder is known.
std::string RuleFile(const AppContext& app, const char* name)
{
    return JoinPath(DataFolder(app), name);
}

const game::ItemRegistry& Items(const AppContext& app)
{
    static const game::ItemRegistry kNoItems;
    return app.items != nullptr ? *app.items : kNoItems;
}

bool PersistProbeOn()
{
    // The variable is read at the first call and the answer kept, so changing it during the run
    // has no effect.
    static const bool on = IsProbeVariableSet("VELK_SONDA_PERSISTE");
    return on;
}

bool DifficultyProbeOn()
{
    static const bool on = IsProbeVariableSet(kDifficultyProbeVariable);
    return on;
}

}  // namespace

// The line is logged in any case; the probe variable only puts a prefix in front of it. The
// challenge and the death difficulty must be settled before this is called.
void LogWorldDifficulty(const SessionRuleState& rules, float regenDelaySeconds)
{
    const std::string line =
        game::WorldDifficultyLine(DifficultyProbeOn() ? kDifficultyProbePrefix : std::string_view(),
                                  rules.challenge.challenge, rules.challengeSource, rules.challenge.activeRow,
                                  regenDelaySeconds, rules.death.deathDifficulty);
    LogPrintf("%s", line.c_str());
}

void SetUpCharacterState(SessionCharacter& character, const AppContext& app, std::vector<std::string>& problems)
{
    std::vector<std::string> raceIds;
    std::int32_t defaultRace = 0;
    if (app.models != nullptr) {
        // The races as drawn: the base rows, before their female versions and forms.
        ModelAssets& assets = *app.models;
        assets.skinOnForm = character.hero.evoSkin;
        // The count is held within both ends: a negative one becomes 0, since cast to an unsigned
        // size it would be huge, and one beyond the table is cut to the number of rows.
        const std::size_t baseRaces =
            std::min(static_cast<std::size_t>(std::max(BaseRaceCount(assets), 0)), assets.raceDefinitions.size());
        for (std::size_t row = 0; row < baseRaces; ++row) {
            // The ids keep the order of the rows, so an index into this list is also a row of
            // `raceDefinitions`.
            raceIds.push_back(assets.raceDefinitions[row].id);
        }
        defaultRace = game::DefaultRaceIndex(assets);
    } else if (app.races != nullptr) {
        // Without models the ids come from the race table in its own order. The default is the
        // entry named "human", or index 0 when there is none.
        for (const game::RaceTraits& race : app.races->races) {
            if (race.id == kDefaultRaceId && defaultRace == 0) {
                // The list's size before the push is the index this race is about to get.
                defaultRace = static_cast<std::int32_t>(raceIds.size());
            }
            raceIds.push_back(race.id);
        }
    }
    const game::ItemRegistry& items = Items(app);
    static const game::XpRules kDefaultXpRules;
    const game::XpRules& xp = app.xpRules != nullptr ? *app.xpRules : kDefaultXpRules;
    // The race list and the default index must be complete by now, because the race index read
    // back below refers to this same list.
    character.state = game::BuildCharacterSessionState(character.hero, items, xp, raceIds, defaultRace,
                                                       character.load.saveCharacterAtExit, problems);
    // A hero new to this machine has no race yet: it plays, and is saved, as the session's race.
    const std::int32_t index = character.state.raceIndex;
    // Only an empty race is filled in; a stored one that is not in the list stays as it is. The
    // range test covers an empty list, where even index 0 has no entry.
    if (character.hero.race.empty() && index >= 0 && static_cast<std::size_t>(index) < raceIds.size())
        character.hero.race = raceIds[static_cast<std::size_t>(index)];
}

void SetUpWorldRules(SessionRuleState& rules, SessionWorld& world, const SessionCharacter& character,
                     const AppContext& app, const GameStart& /*start*/, bool joinedAsClient, bool worldWasRead)
{
    // An existing creature world is kept, and only its horde rules are loaded anew.
    if (world.creatureWorld == nullptr) {
        world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
    }
    static const std::vector<game::CreatureSpecies> kNoSpecies;
    creatures::HordeSystem& hordes = world.creatureWorld->hordes;
    creatures::LoadSessionHordes(hordes, DataFolder(app), app.models != nullptr ? Species(*app.models) : kNoSpecies,
                                 rules.problems);
    // The hordes keep a pointer into `rules`, so that record must outlive them and stay at its
    // address. The challenge behind it is settled only further down.
    hordes.challenge = &rules.challenge.published;
    const game::ItemRegistry& items = Items(app);
    // Clears the records of every rule file at once, including those that LoadSessionRuleFiles and
    // BuildSessionItemBook fill. Called after them, it would throw their work away.
    rules.files = game::SessionRules{};
    const bool folderKnown = !DataFolder(app).empty();
    rules.uniqueRules = game::UniqueRules{};
    rules.uniques = game::UniqueTable{};
    rules.bounties = game::BountyRules{};
    if (folderKnown) {
        game::LoadUniqueRules(game::UniqueRulesPath(DataFolder(app)), items, rules.uniqueRules, rules.problems);
        game::LoadBountyRules(RuleFile(app, game::kBountyRulesFile), items, rules.bounties, rules.problems);
        game::LoadIncursions(RuleFile(app, game::kIncursionRulesFile), rules.incursions, rules.problems);
    } else {
        rules.incursions = game::IncursionRules{};
    }
    // The species that never come in an incursion never come at random, nor are they offered
    // on a hunting board.
    rules.uniqueRules.neverRandom = rules.incursions.neverRandom;
    // Passes on the list just copied from the incursions. Both lines must stay in this order and
    // after the loads above, or the bounties would get an older list.
    rules.bounties.neverRandom = rules.uniqueRules.neverRandom;
    // The triggers are resolved from the drawn species, so without models no unique gets one here.
    if (app.models != nullptr) {
        game::ResolveUniqueTriggers(rules.uniques, Species(*app.models), items, rules.problems);
    }
    if (folderKnown) {
        game::LoadZoneLoot(RuleFile(app, "world/zone_loot.json"), items, rules.files.world.zoneLoot, rules.problems);
        game::LoadDeathRules(RuleFile(app, "player/difficulty.json"), items, rules.files.player.death, rules.problems);
        game::LoadChallengeRules(RuleFile(app, "world/challenge.json"), rules.files.world.challenge, rules.problems);
    }

    const ServerConfig* server = app.serverConfig;
    game::ChallengeSources sources;
    sources.joined = joinedAsClient;
    // The host's record carries no challenge yet (the join fills it): a joined client starts
    // at challenge 0 and takes the host's when it connects.
    sources.hostFlags = 0;
    sources.dedicatedServer = server != nullptr;
    sources.serverChallenge = server != nullptr ? server->challenge : std::string();
    // A joined client ignores the variable. `envSet` is kept apart from the text, so a variable
    // set to an empty text still counts as set.
    if (const char* forced = std::getenv(kChallengeOverrideVariable); forced != nullptr && !joinedAsClient) {
        sources.envSet = true;
        sources.envChallenge = forced;
    }
    sources.worldWasRead = worldWasRead;
    // The choice also names the source that won, which the difficulty line in the log reports.
    const game::ChallengeChoice choice = game::ChooseChallenge(sources, world.info.challenge, rules.problems);
    rules.challengeSource = choice.source;

    const game::ChallengeRules& table = rules.files.world.challenge;
    // Has to come before the death difficulty, which reads the active row, and before the
    // announcement and the log line, which report the settled challenge.
    game::ApplyWorldChallenge(rules.challenge, table, choice.challenge, joinedAsClient, world.info.creative,
                              world.info.cheats);
    // Brings together the hero's own difficulty, the world's minimum, the server's setting and the
    // active challenge row. Without a server its setting is an empty string and the flag before it
    // is false.
    rules.death = game::ChooseDeathDifficulty(character.hero.difficulty, world.info.minDifficulty,
                                              server != nullptr,
                                              server != nullptr ? server->difficulty : std::string(),
                                              rules.challenge.activeRow);
    rules.announcement =
        game::ChallengeAnnouncement(rules.death.deathDifficulty, rules.challenge.challenge, rules.death.forced);
    LogWorldDifficulty(rules, app.combatRules != nullptr ? app.combatRules->regenDelay : 0.0f);
    rules.fallen = character.hero.fallen;

    // Emptied first, so without a data folder the session has no dungeon or chest loot instead of
    // an earlier session's.
    rules.loot = game::LootTables{};
    if (folderKnown) {
        game::LoadDungeonLoot(rules.loot.dungeonTiers, RuleFile(app, "world/dungeon_loot.json"), items, rules.problems);
        game::LoadChestLoot(rules.loot.chest, RuleFile(app, "world/chest_loot.json"), items, rules.problems);
    }
    // The defeats are appended to a table that was emptied near the top of this function, so a
    // second call does not count them twice.
    for (const UniqueSlain& slain : world.info.uniquesSlain) {
        rules.uniques.defeats.push_back({slain.id, slain.regionX, slain.regionZ, slain.day});
    }
}

void BuildSessionItemBook(SessionRuleState& rules, SessionCharacter& character, const AppContext& app,
                          std::span<const game::LootSpecies> species,
                          std::span<const game::IncursionLevel> incursions)
{
    const game::ItemRegistry& items = Items(app);
    rules.files.economy.prices = game::PriceRules{};
    rules.files.economy.merchants = game::MerchantRules{};
    rules.files.economy.stall = game::StallRules{};
    const bool folderKnown = !DataFolder(app).empty();
    if (folderKnown) {
        game::LoadPriceRules(RuleFile(app, "economy/prices.json"), items, rules.files.economy.prices, rules.problems);
        game::LoadMerchantRules(RuleFile(app, "economy/merchants.json"), items, rules.files.economy.merchants,
                                rules.problems);
    }
    const game::MerchantRules& merchants = rules.files.economy.merchants;
    // Needs the merchant rules read just above and the character state built by
    // SetUpCharacterState. Without a data folder the contracts are fitted to the default merchant
    // rules.
    game::FitContractsToZones(character.state.contracts, merchants, character.hero.goals, character.state.visitedBiomes);
    if (app.items != nullptr && app.recipes != nullptr && app.fishing != nullptr && app.farming != nullptr) {
        // Each step feeds the next: the loot levels go into the price book, and the finished price
        // book into the staff levels. All of it needs the four content tables, so one absent table
        // skips the whole block.
        const std::vector<std::int32_t> lootLevels =
            game::LootItemLevels(app.items->Count(), species, incursions, rules.tuning.incursionGroups, merchants);
        game::BuildSessionPriceBook(rules.priceBook, *app.items, *app.recipes, *app.fishing, *app.farming,
                                    rules.files, lootLevels);
        rules.staffLevels = game::StaffLevels(*app.items, rules.priceBook, merchants);
        if (app.models != nullptr) {
            // The drawing of held staffs reads the assets' copy; the session keeps its own.
            std::vector<std::uint16_t> handed = rules.staffLevels;
            SetStaffLevels(*app.models, handed);
        }
    }
    // Read only after the price book is built, so the stall rules are still at their defaults when
    // the book receives `rules.files`.
    if (folderKnown) {
        game::LoadStallRules(RuleFile(app, "economy/stall.json"), rules.files.economy.stall, rules.problems);
    }
}

void RestoreSavedProgress(SessionCharacter& character, SessionRuleState& rules, const SessionWorld& world,
                          const AppContext& app, game::CombatStats& playerCombat)
{
    if (PersistProbeOn()) {
        for (const std::string& line :
             game::PersistedStateProbeLines(world.info.keptFoes, world.info.keptArenas, world.worldPlaySeconds)) {
            LogPrintf("%s", line.c_str());
        }
    }
    static const std::vector<game::SkillTree> kNoTrees;
    const std::vector<game::SkillTree>& trees = app.skillTrees != nullptr ? *app.skillTrees : kNoTrees;
    // Without experience rules every level is worth one point.
    const std::int32_t perPoint = app.xpRules != nullptr ? app.xpRules->levelsPerPoint : 1;
    // SkillPointTotal does not return a negative number, so the cast keeps its value.
    const auto points = static_cast<std::uint32_t>(SkillPointTotal(character.hero, perPoint));
    // The built-in figures go in before the file is read, so a session without a data folder still
    // has base stats to compute with.
    rules.files.player.stats = game::kPlayerBaseStats;
    if (!DataFolder(app).empty()) {
        game::LoadPlayerStats(RuleFile(app, "player/stats.json"), rules.files.player.stats, rules.problems);
    }
    character.skills = game::RestoreSkillAllocations(character.hero.skills, trees, points, rules.problems);

    // The set bonuses come from `equipmentSets`, so LoadSessionRuleFiles has to run before this;
    // with an empty list no set would count.
    const game::EquipmentTotals worn =
        game::ApplyEquipmentStats(character.hero.inventory, Items(app), &rules.files.equipmentSets, nullptr);
    static const game::CombatRules kDefaultCombatRules;
    const game::CombatRules& combatRules = app.combatRules != nullptr ? *app.combatRules : kDefaultCombatRules;
    // This first record uses the base stats and the worn equipment without race or skill factors,
    // which RefreshPlayer brings in. It starts at full health, so a refresh of it that keeps the
    // ratio keeps it full.
    playerCombat =
        game::ComputePlayerCombatStats(rules.files.player.stats, character.hero.level, worn.stats, combatRules);

    // Runs after the worn totals are taken, so whatever it puts back into the hero's record is not
    // counted in them.
    game::ReturnSetAsideStacks(character.hero, Items(app));
}
