// What the scene's light asks of the uniques' room: how strong the Cosmic Storm's sky is.
#pragma once

#include "core/vector_math.h"

struct SessionUniques;

float CosmicStormSkyStrength(const SessionUniques& uniques);  // 0 without a storm
