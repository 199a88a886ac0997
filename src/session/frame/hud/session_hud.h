#pragma once

struct GameSession;

// The session's HUD from its records, in the frame's drawing order: the info-item scan,
// the status column, notices, problems, pick-ups and first steps, the info panel, the
// hotbar block and the crosshair, and the bottom-right status notice. The level banner and
// the message list come last, after every panel.

void DrawSessionHud(GameSession& session);
void DrawHudBannerAndMessages(GameSession& session);
