/*
 * Steers a ground creature at the player and turns its timers into blows or shots. ChasePlayer
 * first sets the heading and the side-step timer, then hands the step to the shooter or the
 * fighter branch, depending on whether the species has a ranged range. Both branches test
 * windUpTimer before anything else, so a wind-up once begun runs to its end before they choose
 * again. Movement leaves through creature.moving, targetYaw and the GroundIntent, while melee hits
 * go to the world's list of player hits.
 */
#include <array>
#include <cmath>
#include <cstdint>

#include "audio/sound_requests.h"
#include "core/vector_math.h"
#include "creatures/ai/creature_blows.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/ground_steps.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"

// A ground creature's chase of the player: melee wind-ups and blows, ranged wind-ups and
// shots, keeping the shooter's distance and the side-step when it is stuck.
namespace creatures {
namespace {

constexpr float kDodgeSeconds = 0.9f;
constexpr float kDodgeTurn = 1.4f;
constexpr float kStuckBeforeDodge = 0.5f;
constexpr float kEyeHeightShare = 0.8f;
constexpr float kMeleeSwingSeconds = 0.75f;
constexpr float kLungeSpeed = 4.0f;
constexpr float kRangedWindUpSeconds = 0.75f;
constexpr float kRangedSwingSeconds = 1.1f;
constexpr float kRangedReloadSeconds = 2.4f;
constexpr float kNearestBackAway = 2.6f;

// One sound with the settings handed to RequestSoundAt. The zero id of a default entry is what
// makes an empty table row silent.
struct CreatureSound {
    std::uint16_t id = 0;  // 0: no sound
    float volume = 0.0f;
    float pitch = 0.0f;
    float reference = 0.0f;
    float maximum = 0.0f;
};

// windUp plays when the wind-up starts; blow plays only if the blow then passes its reach and
// sight tests.
struct BlowSounds {
    CreatureSound windUp;
    CreatureSound blow;
};

// By creature kind (the CreatureKind order); kinds without sounds strike silently.
constexpr std::array<BlowSounds, 16> kBlowSounds{{
    {},                                                           // none
    {{33, 0.9f, 1.05f, 2.0f, 30.0f}, {17, 0.9f, 0.9f, 2.0f, 30.0f}},    // zombie
    {{36, 0.95f, 0.95f, 3.0f, 40.0f}, {37, 1.0f, 0.95f, 4.0f, 50.0f}},  // ogre
    {{39, 0.85f, 1.0f, 2.0f, 30.0f}, {}},                                // skeleton
    {{40, 0.85f, 1.1f, 2.0f, 30.0f}, {}},                                // beast
    {{41, 0.85f, 1.1f, 2.0f, 25.0f}, {}},                                // slime
    {},                                                                  // ghost
    {{46, 0.75f, 1.05f, 2.0f, 26.0f}, {43, 0.9f, 1.15f, 2.0f, 28.0f}},  // insect
    {{46, 0.75f, 1.05f, 2.0f, 26.0f}, {43, 0.9f, 1.15f, 2.0f, 28.0f}},  // flying insect
    {{43, 0.12f, 1.4f, 0.5f, 5.0f}, {}},                                 // ant
    {{68, 1.0f, 1.0f, 4.0f, 55.0f}, {68, 1.0f, 1.1f, 4.0f, 55.0f}},     // dragon
    {{69, 0.95f, 0.9f, 3.0f, 40.0f}, {69, 1.0f, 0.85f, 3.5f, 45.0f}},   // golem
    {{70, 0.9f, 1.1f, 2.0f, 30.0f}, {70, 0.9f, 1.2f, 2.0f, 30.0f}},     // snake
    {{66, 0.9f, 1.0f, 2.5f, 35.0f}, {}},                                 // horse
    {{64, 0.9f, 1.05f, 2.0f, 30.0f}, {}},                                // canine
    {{71, 0.85f, 1.0f, 2.0f, 25.0f}, {}},                                // livestock
}};

// A kind outside the table falls back to row 0, which is silent, instead of reading past the end.
const BlowSounds& SoundsOf(const game::CreatureSpecies& species)
{
    const auto kind = static_cast<std::size_t>(ClassifyCreatureKind(&species));
    return kBlowSounds[kind < kBlowSounds.size() ? kind : 0];
}

void Play(audio::SoundRequests* sounds, const CreatureSound& sound, const Vector3& at)
{
    if (sound.id != 0)
        audio::RequestSoundAt(sounds, sound.id, at, sound.volume, sound.pitch, sound.reference, sound.maximum,
                              Vector3{});
}

// A species 2 blocks high looks from 1.6 above its body position.
Vector3 EyePoint(const Creature& creature, const game::CreatureSpecies& species)
{
    return creature.body.position + Vector3{0.0f, kEyeHeightShare * species.height, 0.0f};
}

bool SeesTarget(const Creature& creature, const game::CreatureSpecies& species, const World& world,
                const Vector3& target)
{
    return HasLineOfSight(world, EyePoint(creature, species), target + Vector3{0.0f, 1.0f, 0.0f});
}

// Odd ids turn 1.4 radians (about 80 degrees) one way and even ids the other, so neighbours stuck
// together can part. The turn is added to targetYaw, so it relies on ChasePlayer having set the
// heading afresh in this step; otherwise the turns would pile up and the creature would spin.
void Dodge(Creature& creature, float dt)
{
    if (creature.dodgeTimer <= 0.0f) return;
    creature.dodgeTimer -= dt;
    const float side = (creature.id & 1) != 0 ? kDodgeTurn : -kDodgeTurn;
    creature.targetYaw = WrapYaw(creature.targetYaw + side);
}

// Distance picks the action. With a range of 16 it sprints beyond 22, walks beyond 16, backs away
// between 2.6 and 5.6, and otherwise stands and shoots. At 2.6 or nearer it no longer retreats.
// For ranges under about 7.4 the retreat band is empty.
void ChaseAsShooter(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                    const World& world, float dt, const Vector3& target, float d, GroundIntent& intent)
{
    const float range = species.rangedRange;
    if (creature.windUpTimer > 0.0f) {
        creature.moving = 0;
        creature.windUpTimer -= dt;
        if (creature.windUpTimer <= 0.0f) {
            // Sight is tested when the wind-up ends, so a player who has found cover is not shot
            // at. The reload is spent either way: 2.04 to 2.76 seconds for draws from 0 to 1,
            // which keeps groups from firing in step.
            if (SeesTarget(creature, species, world, target)) creatures.CreatureShoot(creature, species);
            creature.reloadTimer = (0.85f + 0.3f * creatures.RandomUnit()) * kRangedReloadSeconds;
        }
    } else if (d > range) {
        creature.moving = 1;
        intent.sprint = d > range + 6.0f;
    } else if (d < 0.35f * range && d > kNearestBackAway) {
        creature.targetYaw = WrapYaw(creature.targetYaw + kPi);
        creature.moving = 1;
    } else {
        creature.moving = 0;
        if (creature.reloadTimer <= 0.0f) StartWindUp(creature, kRangedWindUpSeconds, kRangedSwingSeconds);
    }
    // The side-step applies only while walking, so a standing shooter keeps facing its target.
    if (creature.moving != 0) Dodge(creature, dt);
}

void ChaseAsFighter(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                    const World& world, float dt, const Vector3& target, float d, GroundIntent& intent)
{
    Dodge(creature, dt);
    // Half the scaled width plus 1.1 blocks: a creature of width 1 and scale 1 reaches 1.6.
    const float reach = creature.scale * species.width * 0.5f + 1.1f;
    const float dy = target.y - creature.body.position.y;
    if (creature.windUpTimer > 0.0f) {
        // A wind-up always completes; the blow tests the reach and the sight again.
        creature.moving = 0;
        creature.windUpTimer -= dt;
        if (creature.windUpTimer > 0.0f) return;
        // Set before the tests, so a missed blow costs the same reload as one that lands.
        creature.reloadTimer = kBlowReloadSeconds;
        // The blow lands up to 0.4 beyond the reach that started it: with a reach of 1.6, a player
        // who has backed off to 1.9 is still hit, one at 2.1 is not.
        if (d <= reach + 0.4f && std::fabs(dy) < species.height * creature.scale + 1.5f &&
            SeesTarget(creature, species, world, target)) {
            const Vector3 point = creature.body.position + Vector3{0.0f, 0.5f * species.height, 0.0f};
            AddBlowOnPlayer(creatures, creature, species, point);
            // Sine goes to x and cosine to z, as yaw 0 faces +z. The push is added, so any
            // knock-back already there is kept.
            creature.pushVelocity.x += kLungeSpeed * std::sin(creature.targetYaw);
            creature.pushVelocity.z += kLungeSpeed * std::cos(creature.targetYaw);
            Play(creatures.sounds, SoundsOf(species).blow, creature.body.position);
        }
    } else if (d <= reach && creature.reloadTimer <= 0.0f) {
        StartWindUp(creature, BlowWindUpSeconds(creatures), kMeleeSwingSeconds);
        creature.moving = 0;
        Play(creatures.sounds, SoundsOf(species).windUp, creature.body.position);
    } else {
        // It stops at 0.8 of its reach, 1.28 for a reach of 1.6, so it waits out the reload well
        // inside striking distance instead of pressing into the player.
        creature.moving = d > 0.8f * reach ? 1 : 0;
        intent.sprint = d > 4.0f;
    }
}

}  // namespace

void ChasePlayer(CreatureWorld& creatures, Creature& creature, const game::CreatureSpecies& species,
                 const World& world, float dt, GroundIntent& intent)
{
    const Vector3 target = creatures.playerPos;
    const float d = DistanceXZ(creature.body.position, target);
    intent.hasGoal = true;
    // Almost on top of the target there is no meaningful direction, so the previous heading stays.
    if (d > 0.01f) creature.targetYaw = HeadingTo(creature.body.position, target);
    // Half a second stuck starts a side-step of 0.9 seconds; one still running is not restarted.
    if (creature.stuckTime > kStuckBeforeDodge && creature.dodgeTimer <= 0.0f) creature.dodgeTimer = kDodgeSeconds;
    if (species.rangedRange > 0.0f) {
        ChaseAsShooter(creatures, creature, species, world, dt, target, d, intent);
    } else {
        ChaseAsFighter(creatures, creature, species, world, dt, target, d, intent);
    }
}

}  // namespace creatures
