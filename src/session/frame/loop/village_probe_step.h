#pragma once

struct GameSession;

// The village probe at the end of the frame, after the frame cap (VELK_SONDA_ALDEA).
void RunVillageProbe(GameSession& session);
