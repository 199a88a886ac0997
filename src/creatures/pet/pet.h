// The player's one active pet: follows, catches up, is put back behind the player, bites
// what the player fights, is knocked out and comes round, grows with its level and can be
// ridden when its species is a mount.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "models/definitions/creature_species.h"
#include "models/definitions/pet_rules.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"
#include "rules/combat_rules.h"
#include "rules/combat_stats.h"
#include "rules/hit_targets.h"
#include "rules/xp_rules.h"
#include "world/body_movement.h"

struct World;
namespace audio {
struct SoundRequests;
}  // namespace audio

namespace creatures {

// The pet as the character file keeps it.
struct PetSave {
    std::string speciesId;
    std::string name;
    std::int32_t level = 1;
    std::uint64_t xp = 0;
    float health = -1.0f;  // negative: full
    std::int32_t variant = 0;
};

inline constexpr float kPetFarAway = 1.0e9f;

struct Pet {
    bool active = false;
    std::string speciesId;
    std::string name;
    std::int32_t level = 1;
    std::uint64_t xp = 0;
    float savedHealth = -1.0f;  // the health as saved, refreshed every step; -1 full
    std::int32_t variant = 0;
    std::int32_t speciesIndex = -1;
    game::CombatStats stats;
    PhysicsBody body;
    Camera heading;  // its yaw is the walking direction
    float facing = 0.0f;
    float attackCooldown = 0.0f;
    float growthPer50 = 0.05f;
    float mountScale = 1.0f;
    float ownerHalf = 0.0f;
    float recoverTimer = 0.0f;
    float stuckTimer = 0.0f;
    float idleSoundTimer = 0.0f;
    bool knockedOut = false;
    bool riding = false;
    bool noTeleport = false;
    float awayTimer = 0.0f;
    float bestAwayDistance = kPetFarAway;
    bool attackedThisStep = false;
    Vector3 velocity;
    ModelPose pose;
    PoseState poseState;
    bool mountAirborne = false;
    bool mountInWater = false;
    float lastPlayerVerticalSpeed = 0.0f;
    Vector3 lastPlayerVelocity;
    float hopTimer = -1.0f;
    std::uint32_t soundRandom = 0x6C8E9CF5u;  // draws of the idle sound's delay
};

// Receives the target id, the damage, the attacker's level and the point the bite comes from.
using PetBite = std::function<void(std::int32_t target, float damage, std::int32_t level, const Vector3& from)>;

// What one step is told about the player and the fight.
struct PetStepInput {
    Vector3 playerPosition;
    Vector3 playerVelocity;
    float playerYaw = 0.0f;
    std::int32_t targetId = -1;  // the entity the player fights, -1 none
    bool canRecover = false;     // a knocked-out pet may come round
    audio::SoundRequests* sounds = nullptr;  // its bites and calls; none: silent
};

void ResetPet(Pet& pet);

// False, with the record unchanged, when the species is unknown or cannot be tamed.
bool SpawnPetFromSave(Pet& pet, const PetSave& save, const std::vector<game::CreatureSpecies>& species,
                      const game::CombatRules& rules, const Vector3& position, float facing);

// Stats at the pet's level and its body grown to them; keeps the health share unless filled.
void RefreshPetStats(Pet& pet, const std::vector<game::CreatureSpecies>& species, const game::CombatRules& rules,
                     bool fillHealth);

// 1 + (level / 50) * growthPer50, with whole-number division: growth comes every 50 levels.
float PetGrowthFactor(const Pet& pet);
// The growth, times the rider's mount scale while ridden: the drawing scale and the seat factor.
float PetGrowthScale(const Pet& pet);

const game::TameDefinition* PetTameDefinition(const Pet& pet, const std::vector<game::CreatureSpecies>& species);
const game::CreatureSpecies* PetSpecies(const Pet& pet, const std::vector<game::CreatureSpecies>& species);

// The levels gained; nothing for no pet, a knocked-out pet or no experience.
std::int32_t AddPetXp(Pet& pet, std::uint64_t amount, const game::XpRules& xpRules,
                      const std::vector<game::CreatureSpecies>& species, const game::CombatRules& rules);

// The reach the session allows for mounting: max(followDistance + 1.5, 3) + half the body width.
float PetMountReach(const Pet& pet, const std::vector<game::CreatureSpecies>& species, const game::PetRules& rules);

// Mounts when the pet is a conscious mount within reach horizontally and 3 blocks in height.
bool TryMountPet(Pet& pet, const std::vector<game::CreatureSpecies>& species, const Vector3& rider, float reach,
                 audio::SoundRequests* sounds);

// Dismounts; the saddle sound plays only when the pet was ridden.
void PlayPendingSaddleSound(Pet& pet, audio::SoundRequests* sounds);

// Two blocks behind the player, or on the player when that spot is blocked.
void TeleportPetBehindPlayer(Pet& pet, const Vector3& playerPosition, float playerYaw, const World& world);

// One fixed step of the pet's behaviour.
void UpdatePets(Pet& pet, float dt, const World& world, const std::vector<game::CreatureSpecies>& species,
                const game::CombatRules& combatRules, const game::PetRules& petRules,
                game::HitTargets& creatureWorld, const PetStepInput& input, const PetBite& bite);

}  // namespace creatures
