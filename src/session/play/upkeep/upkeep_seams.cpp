/*
 * Gives the liquid-contact call an empty body, so calling it has no effect.
 */
#include "session/play/upkeep/upkeep_seams.h"

void PlayLiquidContact(const Vector3i& /*cell*/, BlockId /*block*/) {}
