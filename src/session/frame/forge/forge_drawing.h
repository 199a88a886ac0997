#pragma once

struct GameSession;

// The forge's material list beside the view (the session's panels draw it), with the HUD.
void DrawSculptForgePanel(GameSession& session);
