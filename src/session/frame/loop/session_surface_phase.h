// After the steps and the kill rewards: what exploring and progress reward. The exploration
// checks twice a second of simulation time, the items picked up in the frame, the guide steps
// and achievements the counters complete, and the codex rows kept as the counters stand.
#pragma once

#include <string>

struct GameSession;

void RunSessionSurfacePhase(GameSession& session);

// A left click in the open codex: it selects a tab or wears an achievement's title; the title
// to wear, empty for none. Every click plays the interface click.
std::string ClickSessionCodex(GameSession& session, float mouseX, float mouseY);
