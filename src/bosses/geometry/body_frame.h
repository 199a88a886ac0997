// The one frame every boss point is placed in, and the shared terms the boss geometry reads:
// forward along the facing, side to the boss's right, up; model points in voxels scaled by
// the species' voxel size and the creature's size; the body's radius and height; the life
// share and phase; how far the running attack step has got; where the attack is aimed.
#pragma once

#include <cstdint>
#include <string_view>

#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {

// (sin yaw, 0, cos yaw).
Vector3 FacingDirection(float yaw);
// (cos yaw, 0, -sin yaw): a quarter turn clockwise from the facing.
Vector3 SideDirection(float yaw);
// The world point of a local offset (x to the side, y up, z forward, world blocks).
Vector3 LocalOffsetPoint(const Vector3& position, float yaw, const Vector3& offset);
// The world point of a model point (voxels) of this creature as it stands now.
Vector3 BossModelPoint(const creatures::Creature& creature, const CreatureSpecies& species, const Vector3& voxels);

// Half the body's width at the size scale, and its height, in world blocks.
float BodyRadius(const CreatureSpecies& species, float scale);
float BodyHeight(const CreatureSpecies& species, float scale);

// Health over maximum health; 1 when the maximum is not above 0.
float BossLifeShare(const creatures::Creature& creature);
// The number of phases whose threshold lies above the life share, counted from the first.
std::uint32_t BossPhaseIndex(const creatures::Creature& creature, const CreatureSpecies& species);

// Share of the running step already played, 0..1; 1 for a step of 0.05 s or less.
float StepProgress(const creatures::Creature& creature);
// The same against a step never shorter than 0.05 s (the held attacks time their pieces so).
float StepShare(const creatures::Creature& creature);

// InAttackSteps (boss_ids.h) tells whether the running attack is one, in one of its steps.

// The point the running attack aims at, valid while its marker is shown.
bool StrikePointSet(const creatures::Creature& creature);
const Vector3& StrikePoint(const creatures::Creature& creature);

// The part on the bone, or on the named extra slot; null without one.
const ModelPart* BonePart(const CreatureSpecies& species, BoneId bone);
const ModelPart* SlotPart(const CreatureSpecies& species, ExtraSlot slot);

// Whether the species fights with the named boss animation set ("kharra", "escila" …).
bool HasBossStyle(const CreatureSpecies& species, std::string_view style);

// The horizontal distance between two points.
float HorizontalDistance(const Vector3& a, const Vector3& b);

}  // namespace game
