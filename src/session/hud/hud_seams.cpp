#include "session/hud/hud_seams.h"

#include "session/game_session.h"

// The overlay, the maps, the codex, the skill tree, the forge, the goal counters, the
// structures and the weather of the session come with their own rooms.
void DrawMinimapContents(const GameSession& /*session*/, UiBatch& /*batch*/, float /*x*/, float /*y*/,
                         float /*size*/)
{
}
float DebugOverlayBottom(const GameSession& /*session*/) { return -1.0f; }
bool FullScreenPanelOpen(const GameSession& /*session*/) { return false; }
float WalkedMetres(const GameSession& /*session*/) { return 0.0f; }
std::string StructureStatusText(const GameSession& /*session*/) { return {}; }
GuidePanelView GuideGoals(const GameSession& /*session*/) { return {}; }
bool PlayerIsCold(const GameSession& /*session*/) { return false; }
bool InSandstorm(const GameSession& /*session*/) { return false; }
