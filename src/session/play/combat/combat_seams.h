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
