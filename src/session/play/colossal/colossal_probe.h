// The session's colossal probe (VELK_SONDA_COLOSAL): every fifth structure pass it logs the
// nearest colossal structure with its mouth, arena and carved layers, why the player's region
// lacks the other kinds, and the room the player stands in.
#pragma once

#include "session/play/colossal/structure_pass.h"

// Counts the pass and, on every fifth while the probe is on, writes its lines.
void RunColossalProbe(StructurePassWorld& pass);
