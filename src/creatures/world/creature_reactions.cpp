/*
 * Carries out what follows a hit: a push, a cry and a roused group for a survivor, or a burst,
 * removal and death cry for a victim. ReactToHit is the way in; it hands negative ids to the horde
 * system and splits the rest by whether the hit killed. Health isn't changed here, and the damage
 * value serves only the boss reaction. The dead are flagged and stay in the list, so references to
 * them hold through the rest of the call.
 */
#include "creatures/world/creature_reactions.h"

#include <array>

#include "audio/sound_requests.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/world/boss_port.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "world/block_ids.h"

namespace creatures {
namespace {

using game::CreatureSpecies;
using game::Temper;

constexpr float kSummonDeathRise = 1.0f;  // a summoned creature's pieces fly from above its feet
constexpr float kKnockBackStrength = 3.0f;
constexpr float kKnockBackLift = 1.5f;    // free movers are thrown up as well
constexpr float kKnockBackMinLength = 0.01f;

// What a sound request needs for one kind of creature. The table rows fill the fields by position,
// so changing their order changes the meaning of each row.
struct Cry {
    std::uint16_t sound = 0;  // 0: no cry
    float volume = 0.0f;
    float pitch = 0.0f;
    float jitter = 0.0f;  // the pitch varies by up to this either way
    float referenceDistance = 0.0f;
    float maximumDistance = 0.0f;
};

// Both tables need one row per kind in the same order; a kind beyond this count falls back to row
// 0 in CryOf.
constexpr std::size_t kKindCount = 16;

// By creature kind (the CreatureKind order).
constexpr std::array<Cry, kKindCount> kDeathCries{{
    {},                                  // none
    {},                                  // zombie
    {37, 1.0f, 0.72f, 0.0f, 3.5f, 45.0f},  // ogre
    {},                                  // skeleton
    {},                                  // beast
    {},                                  // slime
    {},                                  // ghost
    {43, 0.7f, 0.85f, 0.0f, 2.0f, 22.0f},  // insect
    {43, 0.7f, 0.85f, 0.0f, 2.0f, 22.0f},  // flying insect
    {43, 0.1f, 1.45f, 0.0f, 0.5f, 4.5f},   // ant
    {68, 1.0f, 0.7f, 0.0f, 4.0f, 50.0f},   // dragon
    {69, 1.0f, 0.75f, 0.0f, 3.5f, 40.0f},  // golem
    {70, 0.85f, 0.8f, 0.0f, 2.0f, 25.0f},  // snake
    {},                                  // horse
    {},                                  // canine
    {},                                  // livestock
}};

// The pitch variation is used only for these cries. Die passes the pitch on unchanged, so a jitter
// in the death table would have no effect.
constexpr std::array<Cry, kKindCount> kHurtCries{{
    {},                                      // none
    {34, 0.95f, 0.95f, 0.08f, 2.0f, 32.0f},  // zombie
    {35, 0.9f, 0.78f, 0.0f, 3.0f, 40.0f},    // ogre
    {39, 0.85f, 1.15f, 0.0f, 2.0f, 28.0f},   // skeleton
    {40, 0.85f, 1.25f, 0.0f, 2.0f, 30.0f},   // beast
    {41, 0.9f, 1.25f, 0.0f, 2.0f, 25.0f},    // slime
    {42, 0.9f, 1.1f, 0.0f, 3.0f, 40.0f},     // ghost
    {43, 0.7f, 1.2f, 0.08f, 2.0f, 24.0f},    // insect
    {43, 0.7f, 1.2f, 0.08f, 2.0f, 24.0f},    // flying insect
    {43, 0.1f, 1.4f, 0.08f, 0.5f, 4.5f},     // ant
    {68, 0.95f, 1.1f, 0.05f, 4.0f, 50.0f},   // dragon
    {69, 0.9f, 1.1f, 0.06f, 3.0f, 40.0f},    // golem
    {70, 0.85f, 1.15f, 0.08f, 2.0f, 28.0f},  // snake
    {66, 0.9f, 1.15f, 0.06f, 2.5f, 32.0f},   // horse
    {64, 0.9f, 1.2f, 0.08f, 2.0f, 28.0f},    // canine
    {71, 0.85f, 1.15f, 0.08f, 2.0f, 25.0f},  // livestock
}};

// A kind outside the table gets row 0, which is silent in both tables.
const Cry& CryOf(const std::array<Cry, kKindCount>& table, const CreatureSpecies* species)
{
    const auto kind = static_cast<std::size_t>(ClassifyCreatureKind(species));
    return table[kind < kKindCount ? kind : 0];
}

// The block a horde unit bursts into: its species' entry, or bone where the index is out of range
// or the entry is 0. The test for a negative species must come before the cast, which would turn
// -1 into a huge index.
std::uint8_t HordeBurstBlock(const CreatureWorld& world, std::int32_t id)
{
    const std::int32_t species = world.hordes.UnitSpecies(id);
    if (species >= 0 && static_cast<std::size_t>(species) < world.speciesBurstBlock.size() &&
        world.speciesBurstBlock[static_cast<std::size_t>(species)] != 0) {
        return world.speciesBurstBlock[static_cast<std::size_t>(species)];
    }
    return static_cast<std::uint8_t>(blocks::kBone);
}

// Bursts the record and takes it out of the world; the tick erases it 2 s later.
void Slay(CreatureWorld& world, Creature& creature, const Vector3& burstFrom)
{
    creature.lastHitOrigin = burstFrom;
    world.EmitDeathBurst(creature);
    creature.removed = 1;
    creature.burstKill = 1;
    creature.awake = 0;
    // The time since death counts from here, so a value left from before would shorten the
    // record's stay.
    creature.deadTime = 0.0f;
}

// Takes the victim's summons with it, then the victim itself. Summons go through Slay and not Die,
// so they give no cry, and creatures they summoned in turn stay.
void Die(CreatureWorld& world, Creature& victim, const CreatureSpecies* species, const Vector3& point)
{
    // Only the host decides which summons go; a joined client hears of their deaths.
    if (world.joinedClient == 0) {
        for (Creature& other : world.creatures) {
            // The tag holds the summoner's id: when 12 dies, awake creatures tagged 12 go too. Tag
            // 0 means not summoned and must never match.
            if (other.removed == 0 && other.awake != 0 && other.summonTag != 0 && other.summonTag == victim.id) {
                Slay(world, other, other.position + Vector3{0.0f, kSummonDeathRise, 0.0f});
            }
        }
    }
    Slay(world, victim, point);
    const Cry& cry = CryOf(kDeathCries, species);
    if (cry.sound != 0) {
        audio::RequestSoundAt(world.sounds, cry.sound, victim.position, cry.volume, cry.pitch, cry.referenceDistance,
                              cry.maximumDistance, Vector3{});
    }
}

// Bosses and unique monsters stand their ground.
void KnockBack(Creature& creature, const CreatureSpecies* species, const Vector3& point)
{
    if (species != nullptr && (species->boss.present || species->unique.valid)) {
        return;
    }
    // Only the level direction counts. A hit from 2 blocks to the west gives direction 1 along x
    // and a push of 3; one from straight above gives hardly any push, though a free mover still
    // gets its lift of 1.5.
    Vector3 direction{creature.position.x - point.x, 0.0f, creature.position.z - point.z};
    const float length = direction.Length();
    if (length > kKnockBackMinLength) {
        direction = direction * (1.0f / length);
    }
    const Vector3 push = direction * kKnockBackStrength;
    if (creature.freeMover != 0) {
        creature.velocity = creature.velocity + Vector3{push.x, kKnockBackLift, push.z};
    } else {
        creature.pushVelocity = creature.pushVelocity + Vector3{push.x, 0.0f, push.z};
    }
}

void HurtCry(CreatureWorld& world, const Creature& creature, const CreatureSpecies& species)
{
    const Cry& cry = CryOf(kHurtCries, &species);
    if (cry.sound == 0) {
        return;
    }
    float pitch = cry.pitch;
    if (cry.jitter > 0.0f) {
        // Spreads the pitch evenly around its base: for 0.95 with jitter 0.08, a draw of 0 gives
        // 0.87, 0.5 gives 0.95 and 1 gives 1.03.
        pitch += world.RandomUnit() * 2.0f * cry.jitter - cry.jitter;
    }
    audio::RequestSoundAt(world.sounds, cry.sound, creature.position, cry.volume, pitch, cry.referenceDistance,
                          cry.maximumDistance, Vector3{});
}

}  // namespace

// An indirect hit skips the boss reaction and the push, but a survivor still cries out and its
// group is still roused.
void ReactToHit(CreatureWorld& world, std::int32_t id, const Vector3& point, float damage, bool killed, bool direct)
{
    if (id < 0) {
        // The horde system gets hits that don't kill as well; `killed` tells it which kind this
        // is.
        world.hordes.KillUnit(id, point, killed, world.particles, HordeBurstBlock(world, id), direct);
        return;
    }
    Creature* creature = world.FindCreatureById(id);
    if (creature == nullptr) {
        return;
    }
    const CreatureSpecies* species = world.SpeciesOf(*creature);
    // A killing blow ends here: no push, no hurt cry, and the group isn't rallied.
    if (killed) {
        Die(world, *creature, species, point);
        return;
    }
    if (direct) {
        // Boss reactions run only on the host, and only for a hit that did damage.
        if (species != nullptr && species->boss.present && world.joinedClient == 0 && damage > 0.0f &&
            world.bossPort != nullptr) {
            world.bossPort->ReactToBossHit(world, *creature, *species, point, damage);
            // The reactions may have changed the list; find the record again.
            creature = world.FindCreatureById(id);
            if (creature == nullptr) {
                return;
            }
        }
        KnockBack(*creature, species, point);
    }
    // A creature of unknown species can be pushed, but has neither a cry nor a temper to go by.
    if (species == nullptr) {
        return;
    }
    HurtCry(world, *creature, *species);
    // Passive species flee from the point of the hit, others give chase. The creature that was hit
    // is a member of the group, so it reacts with the rest if awake.
    world.RallyGroup(creature->groupId, point, species->temper == Temper::kPassive);
}

}  // namespace creatures
