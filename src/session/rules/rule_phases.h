#pragma once

#include <span>
#include <string>
#include <vector>

#include "session/rules/item_levels.h"

// The session's set-up phases that settle its rules: the character's session state, the
// world's rules with its challenge and death difficulty, and the item levels with the price
// book. RunGame calls each once, in its place among the set-up phases.

struct AppContext;
struct GameStart;
struct SessionCharacter;
struct SessionRuleState;
struct SessionWorld;

// After the character load: contracts, visited biomes, race, evolution names and branch
// weapons; a character whose race is missing is not saved at exit.
void SetUpCharacterState(SessionCharacter& character, const AppContext& app, std::vector<std::string>& problems);

// After the player is placed: the creature world (empty until the creatures come), the
// world rule files, the challenge and its source, the death difficulty, the announcement
// byte and the difficulty log line. `worldWasRead` is false for a world this session creates.
void SetUpWorldRules(SessionRuleState& rules, SessionWorld& world, const SessionCharacter& character,
                     const AppContext& app, const GameStart& start, bool joinedAsClient, bool worldWasRead);

// After the codex: item levels from the species' loot and the incursion rewards, the
// contracts fitted to the merchant zones, the price book and the staff levels. The species
// come from `game::LootSpeciesOf` over the species table.
void BuildSessionItemBook(SessionRuleState& rules, SessionCharacter& character, const AppContext& app,
                          std::span<const game::LootSpecies> species,
                          std::span<const game::IncursionLevel> incursions);

// The session's own rule files of the rule-file phase: the tuning files (sculpt, combat
// feel, climate, vehicle fit, fares, incursion group keys, meteors) and the travel values.
void LoadSessionRuleFiles(SessionRuleState& rules, const AppContext& app);

// Before the frame loop: the skill points per tree checked against the current trees (one
// point per `levelsPerPoint` of the higher of the level and the highest level reached), and
// the stacks that did not fit at the last save given back. With VELK_SONDA_PERSISTE the
// world's kept foes and arenas are logged first.
void RestoreSavedProgress(SessionCharacter& character, SessionRuleState& rules, const SessionWorld& world,
                          const AppContext& app);
