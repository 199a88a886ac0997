// The pet's keys in the frame's before section, in this order: release, mount (with the
// rider seated on the saddle when there is room), then a use press feeding a tame candidate.
#pragma once

struct GameSession;

void RunPetKeys(GameSession& session);
