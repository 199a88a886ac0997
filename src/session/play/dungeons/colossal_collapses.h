// What a colossal boss's fight does to its structure while the boss lives: the Hollow Dune Sea's
// roof drops sand round the boss every 6 s, the Aurora lair's lake ice opens under the wolf
// every 4 s. The changed blocks go into the frame's dungeon changes, sent to the peers.
#pragma once

#include <span>

#include "core/vector_math.h"
#include "session/play/dungeons/dungeon_play.h"
#include "worldgen/dungeon_plan.h"

// A player stands in the cell: within 2 of its centre on x and on z, the cell's height above
// his feet − 2 and below his feet + 3.
bool CellTakenByPlayer(const Vector3i& cell, std::span<const Vector3> players);

// One frame of the collapses of the running encounter's structure round its living boss.
void RunColossalCollapses(DungeonPlay& play, const DungeonEncounter& encounter, const DungeonPlan& plan,
                          const Vector3& bossCentre, std::span<const Vector3> players);
