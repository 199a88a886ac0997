// The scene's light asks these of rooms that are not built yet (the weather, the structures,
// the cave dust); each answers in its empty form until its room lands. Reads only what it takes.
#pragma once

#include "core/vector_math.h"

struct DaylightState;
struct SceneLighting;
struct SessionUniques;

float CosmicStormSkyStrength(const SessionUniques& uniques);  // 0 without a storm
// Tints the sky and light by the weather once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void ApplyWeatherToScene(DaylightState& daylight, SceneLighting& lighting);

// The structure questions answer "outside" until «Colossal structures II and their stages in play» lands.
float StructureInteriorFactorAt(const Vector3& point);  // 0 outside
bool IsUnderStructureRoof(const Vector3& point);
bool IsInFloodedStructure(const Vector3& point);
// Stirs the cave dust once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void EmitCaveDust(int motes, const Vector3& boxCorner, const Vector3& boxSize);
