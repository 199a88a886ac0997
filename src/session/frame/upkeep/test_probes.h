#pragma once

struct GameSession;

// The frame-start test probes, each switched on by its environment variable.
struct ProbeSwitches {
    bool immortal = false;  // VELK_SONDA_INMORTAL
    bool upgrade = false;   // VELK_SONDA_MEJORA
};

// The variables, read once for the run.
const ProbeSwitches& ReadProbeSwitches();

// Immortal: a player about to die is revived at once, with a log line at most every 5 s.
// Upgrade: 10 s after the first frame, once and with the player alive, the item in the
// first inventory slot is logged.
void RunTestProbes(GameSession& session, const ProbeSwitches& switches);
