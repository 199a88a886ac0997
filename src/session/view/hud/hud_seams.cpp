/*
 * Draws the chat surface first and the dance wheel second, so the wheel lies on top where they
 * meet.
 */
#include "session/view/hud/hud_seams.h"

#include "session/view/dance/dance_wheel_drawing.h"

void DrawSessionSurfacePanels(UiBatch& batch, float width, float height, const SurfacePanelSources& sources)
{
    DrawChatSurface(batch, sources.chat, sources.stickers);
    DrawDanceWheel(batch, sources.danceWheel, sources.stickers, width, height);
}
