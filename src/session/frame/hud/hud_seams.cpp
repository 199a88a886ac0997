#include "session/frame/hud/hud_seams.h"

#include "session/frame/game_session.h"

// The structures and the weather of the session come with their own rooms.
// The chat, bubbles, stickers and wheel are drawn here once «Session surface: commands, chat, map, codex, goals and the skill tree» lands.
void DrawSessionSurfacePanels(GameSession& /*session*/) {}
// The colossal room names the status line once «Colossal structures I: definitions, siting and the first shapes» lands,
// the dungeon room once «Dungeons at play and the early dungeon bosses» lands.
std::string StructureStatusText(const GameSession& /*session*/) { return {}; }
// The guide's pending steps come once «Session surface: commands, chat, map, codex, goals and the skill tree» lands.
GuidePanelView GuideGoals(const GameSession& /*session*/) { return {}; }
// The weather answers both once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
bool PlayerIsCold(const GameSession& /*session*/) { return false; }
bool InSandstorm(const GameSession& /*session*/) { return false; }
