/*
 * Places a speaker with LocateSpeaker and measures the camera's distance to that point; only then
 * is it lifted by `rise` and projected, so `rise` never affects the range check.
 */
#include "session/view/chat/over_head_view.h"

#include "render/ui_batch.h"

bool ProjectSpeaker(const OverHeadView& view, std::int32_t key, float rise, float farthest, float& distance,
                    float& screenX, float& screenY)
{
    Vector3 point;
    if (!LocateSpeaker(view.speakers, key, point))
        return false;
    distance = (point - view.camera).Length();
    if (distance > farthest)
        return false;
    return ProjectToScreen(view.viewProjection, point + Vector3{0.0f, rise, 0.0f}, view.width, view.height, screenX,
                           screenY);
}
