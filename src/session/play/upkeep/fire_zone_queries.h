#pragma once

// The fire's protected places, answered from the World's own generator: its cities and
// their roads, its village pieces and its dungeon plans.

#include "world/fire_zones.h"

struct World;

// The three questions, each asked of the generator the World holds at the time (the
// opening may replace it once the world's old cells are known). `world` must outlive them.
FireZoneQueries SessionFireZoneQueries(const World& world);

// A piece that protects nothing: one without a village number, of no prefab or of one open
// to all that is no well and belongs neither to the villagers nor to the city guards.
bool IsPlainSettlementPiece(const StructurePlacement& piece);
