// The frame-start test probes, each switched on by its environment variable; they touch the
// player's vitals, the probes' own record and the log.
#pragma once

struct SessionCharacter;
struct SessionPlayer;
struct UpkeepProbes;

namespace game {
struct ItemRegistry;
}  // namespace game

struct ProbeSwitches {
    bool immortal = false;  // VELK_SONDA_INMORTAL
    bool upgrade = false;   // VELK_SONDA_MEJORA
};

// The variables, read once for the run.
const ProbeSwitches& ReadProbeSwitches();

// What the probes read and change.
struct ProbedSession {
    SessionPlayer& player;
    const SessionCharacter& character;  // the hero's inventory
    const game::ItemRegistry* items = nullptr;
    UpkeepProbes& probes;
};
// Immortal: a player about to die is revived at once, with a log line at most every 5 s of
// `realTime`. Upgrade: 10 s after the first frame, once and with the player alive, the item
// in the first inventory slot is logged.
void RunTestProbes(const ProbedSession& session, double realTime, const ProbeSwitches& switches);
