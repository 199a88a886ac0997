#include "session/hud/hud_seams.h"

#include "session/game_session.h"

// The map overlay, the structures and the weather of the session come with their own rooms.
void DrawMinimapContents(const GameSession& /*session*/, UiBatch& /*batch*/, float /*x*/, float /*y*/,
                         float /*size*/)
{
}
void DrawSessionSurfacePanels(GameSession& /*session*/) {}
std::string StructureStatusText(const GameSession& /*session*/) { return {}; }
GuidePanelView GuideGoals(const GameSession& /*session*/) { return {}; }
bool PlayerIsCold(const GameSession& /*session*/) { return false; }
bool InSandstorm(const GameSession& /*session*/) { return false; }
