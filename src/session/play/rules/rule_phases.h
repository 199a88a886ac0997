#pragma once

#include <span>
#include <string>
#include <vector>

#include "session/state/rules/item_levels.h"
#include "session/play/rules/rule_files.h"

// The session's set-up phases that settle its rules: the character's session state, the
// world's rules with its challenge and death difficulty, and the item levels with the price
// book. RunGame calls each once, in its place among the set-up phases.

namespace game {
struct CombatStats;
}
struct AppContext;
struct GameStart;
struct SessionCharacter;
struct SessionRuleState;
struct SessionWorld;

// The world difficulty log line: the challenge in force, where it came from and the death
// difficulty; `regenDelaySeconds` is the combat rules' delay.
void LogWorldDifficulty(const SessionRuleState& rules, float regenDelaySeconds);

// After the character load: contracts, visited biomes, race, evolution names and branch
// weapons; a character whose race is missing is not saved at exit.
void SetUpCharacterState(SessionCharacter& character, const AppContext& app, std::vector<std::string>& problems);

// After the player is placed: the creature world with its horde rules and definitions
// (one "boss:" horde per boss species), zone loot, death rules and challenge rules, the
// challenge and its source, the death difficulty, the announcement byte, the difficulty
// log line, then the dungeon and chest loot tables. `worldWasRead` is false for a world this session creates.
void SetUpWorldRules(SessionRuleState& rules, SessionWorld& world, const SessionCharacter& character,
                     const AppContext& app, const GameStart& start, bool joinedAsClient, bool worldWasRead);

// After the codex: the price and merchant rules (each from its defaults), the contracts
// fitted to the merchant zones, item levels from the species' loot and the incursion
// rewards, the price book, the staff levels (handed to the model assets when there are
// any), then the stall rules. The species come from `game::LootSpeciesOf`.
void BuildSessionItemBook(SessionRuleState& rules, SessionCharacter& character, const AppContext& app,
                          std::span<const game::LootSpecies> species,
                          std::span<const game::IncursionLevel> incursions);

// Before the frame loop: the base player stats (player/stats.json), the skill points per
// tree checked against the current trees (one point per `levelsPerPoint` of the higher of
// the level and the highest level reached), the player's combat stats from the base stats
// and the worn equipment, and the stacks that did not fit at the last save given back.
// With VELK_SONDA_PERSISTE the world's kept foes and arenas are logged first.
void RestoreSavedProgress(SessionCharacter& character, SessionRuleState& rules, const SessionWorld& world,
                          const AppContext& app, game::CombatStats& playerCombat);
