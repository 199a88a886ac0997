#include "session/view/drawing/scene_seams.h"

#include "session/state/uniques/session_uniques.h"

float CosmicStormSkyStrength(const SessionUniques& uniques) { return uniques.cosmicStorm ? 1.0f : 0.0f; }
// The den's haze, the colossal roofs and the sanctuary's dark water answer once «Colossal structures II and their stages in play» lands.
float StructureInteriorFactorAt(const Vector3& /*point*/) { return 0.0f; }
bool IsUnderStructureRoof(const Vector3& /*point*/) { return false; }
bool IsInFloodedStructure(const Vector3& /*point*/) { return false; }
