#include "session/view/hud/hud_seams.h"

#include "session/view/dance/dance_wheel_drawing.h"

// The structures of the session come with their own rooms.
void DrawSessionSurfacePanels(UiBatch& batch, float width, float height, const SurfacePanelSources& sources)
{
    DrawChatSurface(batch, sources.chat, sources.stickers);
    DrawDanceWheel(batch, sources.danceWheel, sources.stickers, width, height);
}
// The colossal room names the status line once «Colossal structures I: definitions, siting and the first shapes» lands,
// the dungeon room once «Dungeons at play and the early dungeon bosses» lands.
std::string StructureStatusText(const Vector3& /*feet*/) { return {}; }
