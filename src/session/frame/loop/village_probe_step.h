// The frame's call of the village probe, which logs the wells near the player and their people.
#pragma once

struct GameSession;

// The village probe at the end of the frame, after the frame cap (VELK_SONDA_ALDEA).
void RunVillageProbe(GameSession& session);
