/*
 * Carries the pet from spawn through each step of its life. UpdatePets takes one of three paths
 * per step: a ridden pet copies the player's body, a knocked-out one waits to come round, and a
 * free one picks a goal, may be teleported, then moves, bites and calls. Timers in the Pet record
 * (away, stuck, hop, cooldown) carry the behaviour from step to step, so their order within a step
 * matters. Species data is looked up again by index through PetSpecies, and stats and body size
 * are rebuilt from it by RefreshPetStats at spawn and on a level gain.
 */
#include "creatures/pet/pet.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/vector_math.h"
#include "creatures/pet/pet_sounds.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace creatures {
namespace {

constexpr float kBehindDistance = 2.0f;
constexpr float kBehindLift = 0.5f;
constexpr float kMountHeightDifference = 3.0f;
constexpr float kFarHeightDifference = 3.0f;
constexpr float kTeleportHeightDifference = 12.0f;
// Counts only time in which the pet has not come closer by at least kCloserStep.
constexpr float kAwaySeconds = 6.0f;
constexpr float kCloserStep = 0.5f;
constexpr float kBiteReachBeyondBody = 1.3f;
constexpr float kRunWhileEngagingBeyond = 4.0f;
constexpr float kFacingBeyond = 0.05f;
constexpr float kRunSpeedAtLeast = 6.0f;
constexpr float kHopDelaySeconds = 0.12f;
constexpr float kHopDistance = 8.0f;
// A share of the jump speed, not of the height: under constant gravity height goes with the
// square, so 0.84 gives about 0.71 of a full jump.
constexpr float kHopJumpShare = 0.84f;
constexpr float kStuckSeconds = 0.25f;
constexpr float kStuckProgressShare = 0.2f;
constexpr float kJumpedBelowSpeed = 0.5f;
constexpr float kJumpedFromSpeed = 5.0f;
constexpr float kRiderAirborneSpeed = 2.0f;
// The square of 0.6 blocks per second, so the speed is compared without a square root.
constexpr float kRiderTurnSpeedSquared = 0.36f;
constexpr int kUnstickLifts = 3;
constexpr float kIdleSecondsBase = 7.0f;
// The remainder runs from 0 to 8, so the delay is 7 to 15 whole seconds.
constexpr std::uint32_t kIdleSecondsSpread = 9;

// Leaves height out; callers that care about it test it on its own with a different limit.
float HorizontalDistance(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Rounds down, not toward zero: -0.3 lies in block -1, where a plain cast would give 0.
std::int32_t FloorToInt(float v) { return static_cast<std::int32_t>(std::floor(v)); }

// A xorshift generator: a zero state would stay zero for good, while a nonzero one never reaches
// zero, so the seed must not be 0.
std::uint32_t NextRandom(std::uint32_t& state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

bool IsWaterForRider(BlockId id) { return id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass; }

// The rider's movement is the pet's movement here: position and velocity are copied and MoveBody
// is not run, so fields that MoveBody keeps up are not refreshed during a ride.
void StepRidden(Pet& pet, float dt, const World& world, const game::CombatRules& combatRules,
                const PetStepInput& input)
{
    const Vector3& p = input.playerPosition;
    const Vector3& v = input.playerVelocity;
    pet.body.position = p;
    pet.body.velocity = v;
    pet.velocity = v;
    const std::int32_t bx = FloorToInt(p.x);
    const std::int32_t bz = FloorToInt(p.z);
    // Looks just under the feet: standing at y 64.0 samples block 63. A vertical speed of 2 or
    // more, up or down, counts as airborne even with ground below.
    pet.mountAirborne = IsPassableBlock(world.GetBlock(bx, FloorToInt(p.y - 0.1f), bz)) ||
                        std::fabs(v.y) >= kRiderAirborneSpeed;
    pet.mountInWater = IsWaterForRider(world.GetBlock(bx, FloorToInt(p.y + 0.4f), bz));
    // Drops a hop still counting down, which would otherwise go off after the dismount.
    pet.hopTimer = -1.0f;
    // Nearly at rest the old facing stays; atan2 of a zero velocity would swing the mount round to
    // yaw 0.
    if (v.x * v.x + v.z * v.z > kRiderTurnSpeedSquared)
        pet.facing = std::atan2(v.x, v.z);
    pet.heading.yaw = pet.facing;
    game::TickStatusTimers(pet.stats, dt, combatRules);
    pet.savedHealth = pet.stats.health;
}

// Raises a pet caught inside blocks up to three blocks; still caught, it goes behind the player.
void Unstick(Pet& pet, const World& world, const PetStepInput& input)
{
    for (int i = 0; i < kUnstickLifts && TestBodyCollision(pet.body, pet.body.position, world); ++i)
        pet.body.position.y += 1.0f;
    // The loop may have ended by its count, so the last lifted position still has to be tested.
    if (TestBodyCollision(pet.body, pet.body.position, world))
        TeleportPetBehindPlayer(pet, input.playerPosition, input.playerYaw, world);
}

// With the best distance put back to kPetFarAway, the first step of the next separation always
// counts as progress and starts the timer from zero.
void ForgetAway(Pet& pet)
{
    pet.awayTimer = 0.0f;
    pet.bestAwayDistance = kPetFarAway;
}

}  // namespace

// Puts ownerHalf, mountScale, noTeleport and the sound seed back to their defaults too, so values
// set from outside must be set again after a spawn.
void ResetPet(Pet& pet) { pet = Pet{}; }

// The pointer leads into the caller's list and holds only until that list is resized. An index of
// -1 or past the end gives null.
const game::CreatureSpecies* PetSpecies(const Pet& pet, const std::vector<game::CreatureSpecies>& species)
{
    if (pet.speciesIndex < 0 || static_cast<std::size_t>(pet.speciesIndex) >= species.size())
        return nullptr;
    return &species[static_cast<std::size_t>(pet.speciesIndex)];
}

bool SpawnPetFromSave(Pet& pet, const PetSave& save, const std::vector<game::CreatureSpecies>& species,
                      const game::CombatRules& rules, const Vector3& position, float facing)
{
    const std::int32_t index = game::FindCreatureSpecies(species, save.speciesId);
    if (index < 0 || static_cast<std::size_t>(index) >= species.size())
        return false;
    if (!species[static_cast<std::size_t>(index)].tame.present)
        return false;
    ResetPet(pet);
    pet.active = true;
    pet.speciesId = save.speciesId;
    pet.name = save.name;
    pet.level = std::max(save.level, 1);
    pet.xp = save.xp;
    pet.variant = save.variant;
    pet.speciesIndex = index;
    pet.body.position = position;
    pet.facing = facing;
    pet.heading.yaw = facing;
    pet.heading.pitch = 0.0f;
    // Fills to full first, because the maximum for this level must be known before the saved
    // health can be capped.
    RefreshPetStats(pet, species, rules, true);
    // With a maximum of 300, a saved 500 becomes 300, a negative value leaves the pet full, and 0
    // brings it back knocked out.
    if (save.health >= 0.0f)
        pet.stats.health = std::min(save.health, pet.stats.maxHealth);
    pet.savedHealth = pet.stats.health;
    pet.knockedOut = pet.stats.health <= 0.0f;
    return true;
}

void RefreshPetStats(Pet& pet, const std::vector<game::CreatureSpecies>& species, const game::CombatRules& rules,
                     bool fillHealth)
{
    const game::CreatureSpecies* s = PetSpecies(pet, species);
    if (s == nullptr)
        return;
    // Taken before the stats are replaced below. A pet at 60 of 120 whose new maximum is 130 ends
    // at 65; a record with no maximum yet counts as full.
    const float share =
        fillHealth || pet.stats.maxHealth <= 0.0f ? 1.0f : pet.stats.health / pet.stats.maxHealth;
    pet.stats = game::CreatureStatsForLevel(s->stats, pet.level, 0, rules);
    pet.stats.health = share * pet.stats.maxHealth;
    const float growth = PetGrowthFactor(pet);
    // Sized from the species, not from the present body, so repeated refreshes do not pile growth
    // on growth.
    pet.body.width = growth * s->width;
    pet.body.height = growth * s->height;
    pet.body.walkSpeed = s->speed;
}

// With growthPer50 at 0.05, level 49 gives 1.0 and level 120 gives 1 + 2 * 0.05 = 1.1.
float PetGrowthFactor(const Pet& pet)
{
    return 1.0f + static_cast<float>(pet.level / 50) * pet.growthPer50;
}

float PetGrowthScale(const Pet& pet)
{
    const float growth = PetGrowthFactor(pet);
    return pet.riding ? growth * pet.mountScale : growth;
}

const game::TameDefinition* PetTameDefinition(const Pet& pet, const std::vector<game::CreatureSpecies>& species)
{
    if (!pet.active)
        return nullptr;
    const game::CreatureSpecies* s = PetSpecies(pet, species);
    return s != nullptr ? &s->tame : nullptr;
}

// Level and experience go through a LevelProgress copy and back. Stats are rebuilt only on a
// gained level, with the health share kept, so levelling does not heal the pet.
std::int32_t AddPetXp(Pet& pet, std::uint64_t amount, const game::XpRules& xpRules,
                      const std::vector<game::CreatureSpecies>& species, const game::CombatRules& rules)
{
    if (!pet.active || pet.knockedOut || amount == 0)
        return 0;
    game::LevelProgress progress{pet.level, pet.xp};
    const std::int32_t gained = game::AddXp(progress, amount, xpRules);
    pet.level = progress.level;
    pet.xp = progress.xp;
    if (gained >= 1)
        RefreshPetStats(pet, species, rules, false);
    return gained;
}

float PetMountReach(const Pet& pet, const std::vector<game::CreatureSpecies>& species, const game::PetRules& rules)
{
    const game::CreatureSpecies* s = PetSpecies(pet, species);
    // The species' own width, without growth. With a follow distance of 2 and a width of 1.4 the
    // reach is 3.5 + 0.7 = 4.2; an unknown species adds nothing.
    const float halfWidth = s != nullptr ? s->width * 0.5f : 0.0f;
    return std::max(rules.followDistance + 1.5f, 3.0f) + halfWidth;
}

bool TryMountPet(Pet& pet, const std::vector<game::CreatureSpecies>& species, const Vector3& rider, float reach,
                 audio::SoundRequests* sounds)
{
    const game::TameDefinition* tame = PetTameDefinition(pet, species);
    if (tame == nullptr || !tame->mount || pet.knockedOut)
        return false;
    if (HorizontalDistance(rider, pet.body.position) > reach ||
        std::fabs(rider.y - pet.body.position.y) > kMountHeightDifference)
        return false;
    pet.riding = true;
    audio::RequestSound(sounds, audio::kSoundMountSaddle, 0.85f, 1.0f);
    return true;
}

void PlayPendingSaddleSound(Pet& pet, audio::SoundRequests* sounds)
{
    // Reads riding before it is cleared below, which makes a second call silent.
    if (pet.riding)
        audio::RequestSound(sounds, audio::kSoundMountSaddle, 0.75f, 0.9f);
    pet.riding = false;
}

void TeleportPetBehindPlayer(Pet& pet, const Vector3& playerPosition, float playerYaw, const World& world)
{
    // Forward is (sin yaw, cos yaw), so adding half a turn points backwards: a player at (10, 64,
    // 10) with yaw 0 gets the pet at (10, 64.5, 8).
    const float a = playerYaw + kPi;
    const Vector3 behind{playerPosition.x + kBehindDistance * std::sin(a), playerPosition.y + kBehindLift,
                         playerPosition.z + kBehindDistance * std::cos(a)};
    pet.body.position = TestBodyCollision(pet.body, behind, world) ? playerPosition : behind;
    // Without this a pet that was falling would bring its speed to the new place.
    pet.body.velocity = Vector3{};
    ForgetAway(pet);
}

void UpdatePets(Pet& pet, float dt, const World& world, const std::vector<game::CreatureSpecies>& species,
                const game::CombatRules& combatRules, const game::PetRules& petRules,
                game::HitTargets& creatureWorld, const PetStepInput& input, const PetBite& bite)
{
    // The negated test also turns away a NaN dt. A positive dt is needed because the velocity at
    // the end is divided by it.
    if (!pet.active || !(dt > 0.0f))
        return;
    const game::CreatureSpecies* s = PetSpecies(pet, species);
    // An index that no longer fits the list ends the pet altogether, since nothing below works
    // without its species.
    if (s == nullptr) {
        ResetPet(pet);
        return;
    }
    // Cleared ahead of the early returns, so a bite shows for one step even if the pet is mounted
    // or knocked out next.
    pet.attackedThisStep = false;
    // Copied into the pet so PetGrowthFactor can work without the rules at hand.
    pet.growthPer50 = petRules.growthPer50;

    const Vector3& player = input.playerPosition;
    // A jump is read from the change in speed: at most 0.5 last step and at least 5 now. It must
    // be worked out before the remembered speed is overwritten, and it is tracked during a ride
    // too, so that the value is current after a dismount.
    const bool playerJumped =
        pet.lastPlayerVerticalSpeed <= kJumpedBelowSpeed && input.playerVelocity.y >= kJumpedFromSpeed;
    pet.lastPlayerVerticalSpeed = input.playerVelocity.y;
    pet.lastPlayerVelocity = input.playerVelocity;

    if (pet.riding) {
        StepRidden(pet, dt, world, combatRules, input);
        return;
    }

    game::TickStatusTimers(pet.stats, dt, combatRules);
    Unstick(pet, world, input);
    // Taken after Unstick, so a lift out of blocks does not show up as speed.
    const Vector3 oldPosition = pet.body.position;

    if (pet.knockedOut) {
        // The wait must be unbroken: one step without canRecover starts it again from zero.
        pet.recoverTimer = input.canRecover ? pet.recoverTimer + dt : 0.0f;
        if (pet.recoverTimer >= petRules.recoverSeconds) {
            pet.knockedOut = false;
            pet.recoverTimer = 0.0f;
            pet.stats.health = petRules.recoverHealth * pet.stats.maxHealth;
        }
        // Moves with no walking or jumping input, and the velocity given to the pose is zero
        // whatever the body does.
        MoveBody(pet.body, dt, 0.0f, 0.0f, false, false, pet.heading, world);
        pet.velocity = Vector3{};
        pet.savedHealth = pet.stats.health;
        return;
    }

    // The goal: the player, or the player's living target while it stays near the player.
    Vector3 goal = player;
    bool engaging = false;
    if (input.targetId != -1) {
        const game::CombatStats* target = creatureWorld.GetCombatStats(input.targetId);
        Vector3 centre;
        // The chase limit is measured from the player, not from the pet, so the pet gives up a
        // target that has moved away from its owner. A dead or vanished target falls back to
        // following.
        if (target != nullptr && target->health > 0.0f && creatureWorld.GetEntityCentre(input.targetId, centre) &&
            HorizontalDistance(centre, player) <= petRules.chaseDistance) {
            goal = centre;
            engaging = true;
        }
    }

    // A reference, so it follows a teleport later in the step, while d and dy keep the distances
    // measured here.
    const Vector3& at = pet.body.position;
    const float d = HorizontalDistance(at, goal);
    const float dy = std::fabs(player.y - at.y);
    const float growth = PetGrowthFactor(pet);
    float keep = petRules.followDistance;
    // Keeps a wide pet from crowding its owner: width 1.6, growth 1 and ownerHalf 0.3 give 0.8 +
    // 0.3 + 1 = 2.1, used only if it exceeds the follow distance.
    if (pet.ownerHalf > 0.0f)
        keep = std::max(keep, growth * s->width * 0.5f + pet.ownerHalf + 1.0f);

    bool walk = false;
    bool run = false;
    // Takes the timer as an argument so that the near case can pass 0. The noTeleport flag
    // overrules each of the three reasons.
    const auto teleportDue = [&](float awayTimer) {
        return (d > petRules.teleportDistance || dy > kTeleportHeightDifference || awayTimer > kAwaySeconds) &&
               !pet.noTeleport;
    };
    if (engaging) {
        ForgetAway(pet);
        const float reach = growth * s->width * 0.5f + kBiteReachBeyondBody;
        if (d > reach) {
            walk = true;
            run = d > kRunWhileEngagingBeyond;
        } else if (pet.attackCooldown <= 0.0f && bite) {
            // The bite starts at half the body's height. The callback was tested before this,
            // because calling an empty std::function throws.
            const Vector3 from{at.x, at.y + pet.body.height * 0.5f, at.z};
            bite(input.targetId, pet.stats.damage, pet.stats.level, from);
            pet.attackCooldown = petRules.attackInterval;
            pet.attackedThisStep = true;
            // From here on the name bite means the sound and hides the callback, which therefore
            // has to be called first.
            const PetSound bite = PetBiteSound(pet.speciesId);
            audio::RequestSoundAt(input.sounds, bite.id, at, bite.volume, bite.pitch, bite.reference, bite.maximum,
                                  Vector3{});
        }
    } else if (d > keep + 1.0f || dy > kFarHeightDifference) {
        // After a best of 10, reaching 9.6 does not count but 9.4 does. The best stays at 10
        // meanwhile, so slow gains add up until they pass half a block.
        if (d < pet.bestAwayDistance - kCloserStep) {
            pet.bestAwayDistance = d;
            pet.awayTimer = 0.0f;
        } else {
            pet.awayTimer += dt;
        }
        if (teleportDue(pet.awayTimer)) {
            TeleportPetBehindPlayer(pet, player, input.playerYaw, world);
        } else {
            // A pet far off only in height stands still here; its timer runs on until the teleport
            // brings it over.
            walk = d > keep;
            run = d > petRules.runDistance;
        }
    } else {
        ForgetAway(pet);
        // Here dy is at most 3 and the timer is 0, so only d beyond teleportDistance can still be
        // the reason.
        if (teleportDue(0.0f)) {
            TeleportPetBehindPlayer(pet, player, input.playerYaw, world);
        } else {
            walk = d > keep;
            run = walk && d > petRules.runDistance;
        }
    }

    // Almost on top of the goal the direction would flip with tiny movements, so the old facing
    // stays.
    if (d > kFacingBeyond) {
        pet.facing = std::atan2(goal.x - pet.body.position.x, goal.z - pet.body.position.z);
        pet.heading.yaw = pet.facing;
    }
    // Set anew each step, so running leaves no lasting change: a species speed of 4 runs at 6, one
    // of 7 stays at 7.
    pet.body.walkSpeed = run ? std::max(s->speed, kRunSpeedAtLeast) : s->speed;

    bool hop = false;
    if (playerJumped && !engaging && s->movementType == game::MovementType::kGround && d <= kHopDistance &&
        pet.hopTimer < 0.0f)
        pet.hopTimer = kHopDelaySeconds;
    // The countdown starts in the step that sets it: with dt 0.05, 0.12 goes to 0.07, 0.02, then
    // -0.03, and the hop comes in the third step. If the pet is in the air or fighting at that
    // moment, the hop is dropped, not put off.
    if (pet.hopTimer >= 0.0f) {
        pet.hopTimer -= dt;
        if (pet.hopTimer < 0.0f) {
            pet.hopTimer = -1.0f;
            hop = !engaging && pet.body.onGround != 0;
        }
    }

    const Vector3 beforeMove = pet.body.position;
    const float jumpSpeed = pet.body.jumpSpeed;
    bool jump = false;
    // Getting over an obstacle goes before the hop and uses the full jump speed.
    if (walk && pet.stuckTimer > kStuckSeconds && pet.body.onGround != 0) {
        jump = true;
    } else if (hop) {
        jump = true;
        pet.body.jumpSpeed = jumpSpeed * kHopJumpShare;
    }
    MoveBody(pet.body, dt, walk ? 1.0f : 0.0f, 0.0f, jump, run, pet.heading, world);
    // Undoes the lower hop speed, which would otherwise shrink further with each hop.
    pet.body.jumpSpeed = jumpSpeed;

    if (walk) {
        const float moved = HorizontalDistance(beforeMove, pet.body.position);
        // Blocked means covering under a fifth of the expected way: at speed 4 and dt 0.05 that is
        // less than 0.04 blocks. The jump test above sees this timer only in the next step.
        pet.stuckTimer = moved < dt * pet.body.walkSpeed * kStuckProgressShare ? pet.stuckTimer + dt : 0.0f;
    } else {
        pet.stuckTimer = 0.0f;
    }

    const Vector3& now = pet.body.position;
    // Worked out from the distance really covered, so a pet pushing against a wall is posed as
    // standing.
    pet.velocity = Vector3{(now.x - oldPosition.x) / dt, (now.y - oldPosition.y) / dt, (now.z - oldPosition.z) / dt};
    if (pet.attackCooldown > 0.0f)
        pet.attackCooldown -= dt;

    // The timer starts at 0, so a new pet calls in its first free step. It is redrawn for species
    // without an idle call as well.
    pet.idleSoundTimer -= dt;
    if (pet.idleSoundTimer <= 0.0f) {
        pet.idleSoundTimer = kIdleSecondsBase + static_cast<float>(NextRandom(pet.soundRandom) % kIdleSecondsSpread);
        const PetSound idle = PetIdleSound(pet.speciesId);
        audio::RequestSoundAt(input.sounds, idle.id, now, idle.volume, idle.pitch, idle.reference, idle.maximum,
                              Vector3{});
    }
    pet.savedHealth = pet.stats.health;
}

}  // namespace creatures
