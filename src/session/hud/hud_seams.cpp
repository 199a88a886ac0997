#include "session/hud/hud_seams.h"

#include "session/game_session.h"

// The structures and the weather of the session come with their own rooms.
void DrawSessionSurfacePanels(GameSession& /*session*/) {}
std::string StructureStatusText(const GameSession& /*session*/) { return {}; }
GuidePanelView GuideGoals(const GameSession& /*session*/) { return {}; }
bool PlayerIsCold(const GameSession& /*session*/) { return false; }
bool InSandstorm(const GameSession& /*session*/) { return false; }
