// A real templo plan and the generator inputs that carve it (over a flat surface) with its
// stage blocks, for tests that hold a World and so cannot include the carving frame.
#pragma once

#include <memory>

#include "worldgen/dungeon_plan.h"
#include "worldgen/world_column_source.h"

const std::shared_ptr<const DungeonPlan>& StagedTemploPlan();
// With `highGround` the surface stands at world height 96, over the wings' floors and gates.
GeneratorInputs StagedTemploInputs(bool highGround);
