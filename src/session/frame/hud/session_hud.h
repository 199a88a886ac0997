// The frame's HUD phases: each hands the HUD drawing (hud_drawing.h) its records, with the
// tool hints and the naming panel of their own rooms between. The level banner and the
// message list come last, after every panel.
#pragma once

struct GameSession;

void DrawSessionHud(GameSession& session);
// The companion's name plate, task and speech bubble, over the HUD and under the panels.
void DrawSessionCompanionOverlay(GameSession& session);
void DrawHudBannerAndMessages(GameSession& session);
