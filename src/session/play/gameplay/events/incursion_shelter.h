// Whether the player stands where no incursion comes for him: inside a dungeon the world
// generator laid out, or inside a colossal structure.
#pragma once

#include <memory>
#include <span>

#include "core/vector_math.h"

struct DungeonPlan;
struct World;

using StructurePlans = std::span<const std::shared_ptr<const DungeonPlan>>;

// The point lies within the carved bounds of a dungeon among the plans (a plan without a
// colossal part).
bool InsideDungeonPlans(StructurePlans plans, const Vector3& point);

// The point lies within the bounds of a colossal structure among the plans. The generator
// lists no colossal plan before «Colossal structures I: definitions, siting and the first
// shapes», so until then this holds nowhere.
bool InsideColossalPlans(StructurePlans plans, const Vector3& point);

// The structures the generator planned around the point's column hold it.
bool InsideDungeonOrColossal(const World& world, const Vector3& point);
