#include "session/view/hud/hud_seams.h"

// The structures of the session come with their own rooms.
// The chat, bubbles, stickers and wheel are drawn here once «Session surface: commands, chat, map, codex, goals and the skill tree» lands.
void DrawSessionSurfacePanels(UiBatch& /*batch*/) {}
// The colossal room names the status line once «Colossal structures I: definitions, siting and the first shapes» lands,
// the dungeon room once «Dungeons at play and the early dungeon bosses» lands.
std::string StructureStatusText(const Vector3& /*feet*/) { return {}; }
