#pragma once

class UiBatch;
struct GameSession;

// The name of the block in front of the player, looked up again every 0.1 s and shown in a
// box under the crosshair while the settings ask for it and no panel hides it.

void RefreshAimedBlockName(GameSession& session);

// The name box under the crosshair at (cx, cy); true when it was drawn.
bool DrawAimedBlockName(const GameSession& session, UiBatch& batch, float cx, float cy);
