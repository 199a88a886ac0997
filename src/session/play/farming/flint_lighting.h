// Flint's use: a fire lit at the aimed cell outside the protected zones. Touches the
// farming world and the fire simulation.
#pragma once

struct BlockRayHit;
struct FarmingWorld;
struct FireSimulation;

// Flint lights the aimed land plant's cell, else the air cell before the aimed face,
// outside the fire's protected zones (settlements, structures) and dungeon walls; one in
// four strikes uses it up. Touches the farming world and reads the fire's zones.
void LightWithFlint(FarmingWorld& farm, FireSimulation& fire, const BlockRayHit& hit);
