#pragma once

#include <string>

struct GameSession;

// Taming with the use key: the tame candidate fed its food bite by bite until it becomes
// the pet, and the hint of how the nearest mount species around is tamed.

// One press of the use key (`usePressed`) near the tame candidate feeds it one bite.
void RunPetFeeding(GameSession& session, bool usePressed);

// Without a pet: how the nearest mount species around is tamed, or how taming goes.
std::string TamingHint(GameSession& session);
