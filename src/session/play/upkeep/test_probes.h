// The frame-start test probes, each switched on by its environment variable; they touch the
// player's vitals, the first inventory slot and the pointer's stack, the probes' own record
// and the log.
#pragma once

struct CommandWorld;
struct ProgressionWorld;
struct UpkeepProbes;

struct ProbeSwitches {
    bool immortal = false;         // VELK_SONDA_INMORTAL
    bool upgrade = false;          // VELK_SONDA_MEJORA
    bool upgradeLookOnly = false;  // VELK_SONDA_MEJORA=ver: the slot is only logged
};

// The variables, read once for the run.
const ProbeSwitches& ReadProbeSwitches();

// What the probes read and change.
struct ProbedSession {
    const ProgressionWorld& progression;  // the player, the hero's inventory, the items, the pointer
    const CommandWorld& chat;             // where a high upgrade is told
    UpkeepProbes& probes;
};
// Immortal: a player about to die is revived at once, with a log line at most every 5 s of
// `realTime`. Upgrade: 10 s after the first frame, once and with the player alive, the item
// in the first inventory slot is logged, then upgraded in runs unless the slot is empty or
// only a look was asked for.
void RunTestProbes(const ProbedSession& session, double realTime, const ProbeSwitches& switches);
