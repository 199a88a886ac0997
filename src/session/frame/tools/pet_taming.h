#pragma once

struct GameSession;

// Taming with the use key: the tame candidate fed its food bite by bite until it becomes
// the pet (the hint of how a mount is tamed is taming_hint.h's).

// One press of the use key (`usePressed`) near the tame candidate feeds it one bite.
void RunPetFeeding(GameSession& session, bool usePressed);
