// What the combat rewards tell rooms that are not built yet, each in its plain form; the
// issue that builds the room fills the body.
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

struct SessionCharacter;

// The ring of particles round a level-up,
// once «Session surface: commands, chat, map, codex, goals and the skill tree» lands.
void SpawnLevelRing(const Vector3& at);
// Marks the open hunting contracts on the species done (keeping the lowest level seen);
// true when one was. None is open until «Villages and town life» lands.
bool CompleteHuntContracts(SessionCharacter& character, const std::string& speciesId, std::int32_t level);
