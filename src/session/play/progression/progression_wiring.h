#pragma once

#include "session/play/progression/progression_world.h"

// Takes the player's base movement, first totals and stats once the character and the rules
// are loaded.
void TakeFirstPlayerStats(const ProgressionWorld& world);
