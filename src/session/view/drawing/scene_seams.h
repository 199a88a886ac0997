// The scene's light asks these of rooms that are not built yet (the Cosmic Storm's strength,
// the structures); each answers in its empty form until its room lands. Reads only what it takes.
#pragma once

#include "core/vector_math.h"

struct SessionUniques;

float CosmicStormSkyStrength(const SessionUniques& uniques);  // 0 without a storm
