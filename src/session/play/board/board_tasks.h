// The notice board's rules: the lines of the open board (a village board's tasks, a
// hunting board's contracts on unique monsters, and the player's accepted ones) and what
// its accept, claim and abandon buttons do. The lines are rebuilt every frame the board is
// open and right before a click is carried out, so an action always meets fresh offers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/quests.h"
#include "session/play/combat/combat_context.h"
#include "session/state/use/board_records.h"

struct SessionCharacter;
namespace game {
struct PriceRules;
}  // namespace game

// What the board reads and changes: the whole fight view (the species, rules, clock, world,
// hero, drops and messages a payment touches) and the open board's lines.
struct BoardWorld {
    CombatWorld fight;
    BoardView& view;
};

void BuildBoardEntries(const BoardWorld& board);

// Carries out one action of the panel on the board's current lines.
void HandleBoardTask(const BoardWorld& board, const screens::BoardAction& action);

// "<coins> · <experience> EXP".
std::string FormatTaskReward(const game::PriceRules& prices, const game::BoardQuest& offer);

bool HasContractFor(const std::vector<HuntContract>& contracts, std::string_view species);

// Every open contract on the species becomes done; how many did.
std::uint32_t MarkContractsFulfilled(std::vector<HuntContract>& contracts, std::string_view species);

// A unique of the species fell at `level`: its open contracts keep the lowest level seen and
// are done. True when one was.
bool CompleteHuntContracts(SessionCharacter& character, const std::string& species, std::int32_t level);
