#pragma once

struct GameSession;

// The placed piece the crosshair rests on glows, pulsing, so the player sees what the use
// key will act on.

// Draws the aimed piece's highlight with the pulse's strength (0..1); nothing while no
// closed piece is aimed at, or when it went since it was.
void DrawTargetedPieceHighlight(GameSession& session, float strength);
