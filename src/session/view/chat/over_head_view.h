// How the frame looks at the players whose bubbles and stickers float over their heads.
#pragma once

#include "core/vector_math.h"
#include "session/view/chat/speaker_places.h"

struct OverHeadView {
    Matrix4 viewProjection;  // absolute, as the frame's camera makes it
    Vector3 camera;
    float width = 0.0f;   // the interface, in interface pixels
    float height = 0.0f;
    SpeakerPlaces speakers;
};

// The speaker's point seen from the camera, with its distance; false when it cannot be
// placed, is farther than `farthest`, or the point `rise` above it is behind the camera.
bool ProjectSpeaker(const OverHeadView& view, std::int32_t key, float rise, float farthest, float& distance,
                    float& screenX, float& screenY);
