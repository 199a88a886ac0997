// The rooms' device resources (fish, critters, weather, vehicles, effects, drops, clouds,
// particles, distant terrain), released before the world's meshes: at the session's end and
// when the graphics switch makes a new device.
#pragma once

struct GameSession;

void ReleaseRoomDeviceResources(GameSession& session);
