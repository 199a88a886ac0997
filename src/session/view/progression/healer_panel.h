// The healer's dialog that offers to undo evolution steps for coins: what it shows, what
// it costs, and the line for a price above the coins held. The answer undoes the steps
// (UndoEvolutionSteps).
#pragma once

#include <cstdint>
#include <string>

#include "session/play/progression/progression_world.h"

struct SessionDialog;

// The healer's offer when the character has a step: the dialog opens; false otherwise.
// Talking to the village healer opens it (guide_talk.cpp).
bool OpenHealerDialog(const ProgressionWorld& world, SessionDialog& dialog);
// "No te llega: te faltan ..." for a price above the coins held.
// The healer's dialog shows it beside an offer the coins do not reach.
std::string HealerShortfallText(const ProgressionWorld& world, std::uint64_t cost);
