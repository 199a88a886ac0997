/*
 * Accepts the position of a level-up and does nothing with it.
 */
#include "session/play/combat/combat_seams.h"

void SpawnLevelRing(const Vector3& /*at*/) {}
