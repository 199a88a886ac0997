/*
 * Plays the sounds, sparks and push of a ceremony in three stages: the start, the rise and the
 * burst. The rise is meant to be called repeatedly, each call renewing a short grace and perhaps
 * adding a spark. The burst is scaled by a strength, which CeremonyStrength derives from the
 * evolution stage, and pushes back creatures that are not passive.
 */
#include "session/play/progression/ceremony_effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "rules/combat_stats.h"
#include "session/play/tools/session_sounds.h"
#include "world/block_ids.h"
#include "world/particle_system.h"

namespace {

constexpr float kRiseGraceSeconds = 0.2f;
constexpr float kRiseSparkChance = 0.6f;
constexpr float kRiseSparkNearest = 1.2f;  // blocks from the player, plus up to 1.5 more
constexpr float kRiseSparkSpread = 1.5f;
constexpr float kRiseSparkLift = 0.1f;
constexpr float kRiseSparkSize = 0.45f;

constexpr float kBurstGraceSeconds = 0.6f;
constexpr float kBurstExplosionPower = 1.5f;  // times the strength, as the other sizes below
constexpr float kGoldBurstAmount = 30.0f;
constexpr float kGoldBurstSize = 1.1f;
constexpr float kStoneBurstAmount = 16.0f;
constexpr float kStoneBurstLift = 0.2f;
constexpr float kPushRadius = 6.0f;
constexpr float kPushStrength = 9.0f;

// Grace is only ever raised: with 0.6 s left, a rise asking for 0.2 s leaves the 0.6.
void KeepGrace(game::CombatStats& stats, float seconds) { stats.graceTimer = std::max(stats.graceTimer, seconds); }

// Rounds to the nearest whole particle: 16 per strength at 0.8 is 12.8, so 13.
int Amount(float perStrength, float strength) { return static_cast<int>(std::lround(perStrength * strength)); }

}  // namespace

// Stage 1 gives 0.8, stage 2 gives 1.0 and stage 3 gives 1.2.
float CeremonyStrength(std::int32_t evolutionStage) { return 0.6f + 0.2f * static_cast<float>(evolutionStage); }

void PlayCeremonyStart(const CeremonyEffectRecords& records)
{
    PlaySoundAtPlayer(records.sounds, records.feet, audio::kSoundSpellCharge, 1.0f, 0.75f);
}

void PlayCeremonyRise(const CeremonyEffectRecords& records)
{
    // Grace comes before the chance below, so a call without a spark still renews it.
    KeepGrace(records.playerCombat, kRiseGraceSeconds);
    ParticleSystem& particles = records.particles;
    if (particles.Rand(0.0f, 1.0f) >= kRiseSparkChance) return;
    const float angle = particles.Rand(0.0f, kTwoPi);
    // The spark lands on a ring from 1.2 to 2.7 blocks around the player, never right at his feet.
    const float distance = kRiseSparkNearest + particles.Rand(0.0f, 1.0f) * kRiseSparkSpread;
    const Vector3 at{records.feet.x + distance * std::cos(angle), records.feet.y + kRiseSparkLift,
                     records.feet.z + distance * std::sin(angle)};
    particles.EmitBurst(at, blocks::kGoldOre, 1, kRiseSparkSize);
}

void PlayCeremonyBurst(const CeremonyEffectRecords& records, float strength)
{
    KeepGrace(records.playerCombat, kBurstGraceSeconds);
    PlaySoundAtPlayer(records.sounds, records.feet, audio::kSoundLevelUp, 1.0f, 0.9f);
    PlaySoundAtPlayer(records.sounds, records.feet, audio::kSoundSpellCast, 0.8f, 0.6f);
    audio::RequestExplosion(records.sounds, records.feet, kBurstExplosionPower * strength);
    const Vector3& feet = records.feet;
    records.particles.EmitBurst(feet + Vector3{0.0f, 1.0f, 0.0f}, blocks::kGoldOre, Amount(kGoldBurstAmount, strength),
                                kGoldBurstSize);
    records.particles.EmitBurst(feet + Vector3{0.0f, kStoneBurstLift, 0.0f}, blocks::kStone,
                                Amount(kStoneBurstAmount, strength), 1.0f);
    // Without creature records the sounds and particles have still played; only the push is left
    // out.
    if (records.creatures == nullptr) return;
    creatures::CreatureWorld& world = *records.creatures;
    std::vector<creatures::EntityId> near;
    // The ids are gathered into a separate list first, so no creature is pushed while the search
    // is running.
    world.CollectEntitiesInRadius(feet, kPushRadius * strength, near);
    for (const creatures::EntityId id : near)
        if (IsNonPassiveCreature(world, id)) world.KnockBack(id, feet, kPushStrength * strength);
}

// Anything that cannot be resolved to a species answers false, so the burst pushes only creatures
// known to be other than passive.
bool IsNonPassiveCreature(const creatures::CreatureWorld& world, std::int32_t id)
{
    if (world.species == nullptr) return false;
    const std::int32_t index = world.GetSpeciesIndex(id);
    if (index < 0) return false;
    const game::CreatureSpecies* species = game::GetCreatureSpecies(*world.species, static_cast<std::uint32_t>(index));
    return species != nullptr && species->temper != game::Temper::kPassive;
}
