// The player's return from the death screen in the frame: where he comes back, with what,
// and the loading wait around that place. Touches the player, the bed record and the world.
#pragma once

struct GameSession;

// The player back from the death screen: at the bed or travel piece chosen to come back
// to (forgotten, with a message, when it is gone), else on the safe surface at the world's
// spawn; with full health, refilled stamina and mana, fresh air and the respawn grace.
// False when the player left the loading wait: the session then ends.
bool RespawnLocalPlayer(GameSession& session);

inline constexpr const char* kBedGoneText = "Tu cama ya no está: reapareces en el punto de inicio";
inline constexpr const char* kRespawnStepName = "Reapareciendo";
