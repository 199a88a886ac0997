// The pet's keys in the frame: release, mount and the feeding of a tame candidate. Touches
// the pet, the rider's body and the taming records.
#pragma once

struct GameSession;

// The pet's keys in the frame's before section, in this order: release, mount (with the
// rider seated on the saddle when there is room), then a use press feeding a tame candidate.
void RunPetKeys(GameSession& session);
