#pragma once

#include <vector>

struct GameSession;
namespace creatures {
struct GlowLight;
}  // namespace creatures

// The session's side of the character effects: what they emit into, when their frame
// begins, and where their glows and sparkles are drawn.

// Before the characters are drawn: the seams on the session's model assets, the block
// particles, spell effects and liquid effects they emit into, the viewer and the budgets.
void BeginSessionCharacterFx(GameSession& session);
// After the characters are drawn: the frame's rarity glows.
void CollectSessionCharacterGlows(GameSession& session);
// After the world's effects: the sparkles of rare gear.
void DrawSessionCharacterSparkles(GameSession& session);
// The rarity glows as entries of the frame's light list, which is drawn as soft glows.
void AppendCharacterGlowLights(const GameSession& session, std::vector<creatures::GlowLight>& lights);
