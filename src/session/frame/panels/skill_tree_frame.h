// The skills screen (N) while it is open: the frame hands it the character's tree, ranks,
// points and evolution each frame, applies its clicks (an evolution step, or ranks raised,
// lowered or reset, after which the player's values are worked out again) and draws it.
#pragma once

struct GameSession;

// The clicks of this frame, with the panel keys; nothing while the screen is closed.
void RunSkillTreeClicks(GameSession& session);
// With the HUD panels.
void DrawSessionSkillTree(GameSession& session);
