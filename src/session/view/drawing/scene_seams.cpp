/*
 * Turns the storm flag into full strength or none, nothing between.
 */
#include "session/view/drawing/scene_seams.h"

#include "session/state/uniques/session_uniques.h"

float CosmicStormSkyStrength(const SessionUniques& uniques) { return uniques.cosmicStorm ? 1.0f : 0.0f; }
