// The golem of origin's attacks: both fists dropped on a point ahead with rings of shock waves
// running out of the impact, the remake from slabs torn out of the floor that heals it and
// bares its heart, the shift to its next element, and the Alpha Stone's golden ring that it
// walks behind.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "bosses/breaking/boss_breakers.h"
#include "bosses/breaking/boss_room.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/ground/late_ground_scripts.h"
#include "bosses/ground/late_ground_terms.h"
#include "bosses/ground/recovery_step.h"
#include "bosses/ground/shock_waves.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/facing.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kOriginFists;
using boss_moves::kRemake;
using boss_moves::kElementShift;
using boss_moves::kAlphaStone;

constexpr std::uint8_t kFistEffect = 61;
constexpr std::uint8_t kGoldenRingEffect = 62;
constexpr std::uint32_t kGoldenRingWave = 3;
constexpr std::uint32_t kWaveSlots = 4;

// Origin fists.
constexpr float kFistsTurnRate = 1.2f;
constexpr float kFistsTurnShare = 0.75f;
constexpr float kFistsAheadVoxels = 12.0f;
constexpr float kFistsReachVoxels = 6.0f;
constexpr float kFistsBelow = 2.0f;
constexpr float kShortestWaveGap = 0.3f;
constexpr float kShortestWaveTravel = 0.3f;
constexpr float kWavesTail = 0.3f;

// Remake.
constexpr float kSlabsSeconds = 1.0f;
constexpr float kSlabGap = 0.1f;
constexpr float kHealShare = 0.1f;
constexpr float kShortestHeart = 0.5f;
constexpr float kLongestHeart = 6.0f;

// Element shift and the Alpha Stone.
constexpr float kElementSeconds = 0.5f;
constexpr float kStoneTurnRate = 1.0f;
constexpr float kRingStartVoxels = 4.0f;
constexpr float kRingTail = 0.25f;
constexpr float kWalkTurnRate = 1.5f;

const char* SpeciesName(const BossStep& step) { return step.species.id.c_str(); }

// The golem's distances are in model voxels.
float VoxelUnit(const BossStep& step) { return step.boss.scale * step.species.voxelSize; }

std::uint32_t FistWaveCount(const BossAttack& entry) { return std::clamp(entry.count, 1u, 3u); }
float FistWaveGap(const BossAttack& entry) { return std::max(kShortestWaveGap, entry.delay); }
std::uint32_t SlabCount(const BossAttack& entry) { return std::clamp(entry.count, 1u, 8u); }

// The 3 × 3 floor blocks one below the ground under the point, the point's column in the middle.
std::array<Vector3i, 9> SlabCells(const Vector3& point, float ground)
{
    const std::int32_t x = creatures::FloorToInt(point.x);
    const std::int32_t z = creatures::FloorToInt(point.z);
    const std::int32_t y = creatures::FloorToInt(ground) - 1;
    std::array<Vector3i, 9> cells{};
    std::size_t at = 0;
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
        for (std::int32_t dz = -1; dz <= 1; ++dz) cells[at++] = {x + dx, y, z + dz};
    }
    return cells;
}

// A tenth of the golem's maximum health back, never above the maximum; the health it remembers
// is the new one. The health gained.
float HealRemake(Creature& boss)
{
    const float before = boss.stats.health;
    boss.stats.health = std::min(boss.stats.maxHealth, before + kHealShare * boss.stats.maxHealth);
    boss.boss.healthMark = boss.stats.health;
    return boss.stats.health - before;
}

// Obsidian (1), ruby (2), sapphire (3), then obsidian again; a golem that never shifted starts
// with obsidian.
std::uint8_t NextGolemElement(std::uint8_t element) { return static_cast<std::uint8_t>(element % 3u + 1u); }

const char* GolemElementName(std::uint8_t element)
{
    switch (element) {
    case 1:
        return "obsidiana (los golpes rebotan)";
    case 2:
        return "rubí (puños de fuego)";
    default:
        return "zafiro (el suelo helado)";
    }
}

// --- origin fists --------------------------------------------------------------------------------

// The players the fists crushed (the hit mask) are finished in every wave record, so no fist
// wave of the same attack tests them again.
void SkipCrushedPlayers(Creature& boss)
{
    for (creatures::WaveMask& marks : boss.boss.waveMasks) marks.finished |= boss.boss.hitMask;
}

// The fists fall where a walk 12 voxels ahead stops, on the ground there.
void AimFists(const BossStep& step)
{
    Creature& boss = step.boss;
    const Vector3 ahead = boss.position + BossFacing(step) * (kFistsAheadVoxels * VoxelUnit(step));
    const Vector3 reached = creatures::TraceWalkXZ(step.world, boss.position, ahead);
    SetAttackMarker(boss, {reached.x, GroundHeightOr(step, reached.x, boss.position.y, reached.z, boss.position.y),
                           reached.z});
}

ScriptEnd FistsRaise(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnWhileShare(step, terms.target, kFistsTurnRate, kFistsTurnShare);
    AimFists(step);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;

    const BossAttack& entry = *terms.entry;
    const Vector3 strike = boss.leapTarget;
    creatures::RadialClearance24(step.world, strike, entry.radius, boss.boss.clearanceRing);
    for (std::uint32_t slot = 0; slot < kWaveSlots; ++slot) ClearWaveMarks(boss, slot);
    boss.boss.hitMask = 0;
    const float reach = kFistsReachVoxels * VoxelUnit(step);
    float nearest = kNoMissYet;
    bool crushed = false;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        const float d = creatures::DistanceXZ(player.point, strike);
        nearest = std::min(nearest, d);
        if (d > reach || player.point.y < strike.y - kFistsBelow || player.point.y > strike.y + reach) continue;
        // Crushed under the fists: none of this attack's waves tests the player again.
        boss.boss.hitMask |= BossPlayerBit(player.index);
        SkipCrushedPlayers(boss);
        BossHitPlayer(step, player.point, strike + Vector3{0.0f, 1.0f, 0.0f}, HitDamage(step, terms), kFistEffect,
                      entry.stun);
        crushed = true;
    }
    const std::uint32_t waves = FistWaveCount(entry);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s deja caer los puños %s (el jugador más cerca, a %.1f bloques de donde caen; aplastan "
                  "a %.1f); salen %u ondas hasta %.0f",
                  SpeciesName(step), crushed ? "y aplastan a un jugador" : "sin aplastar a nadie", nearest, reach,
                  waves, entry.radius);
    }
    NextBossStep(step, static_cast<float>(waves - 1) * FistWaveGap(entry) +
                           std::max(kShortestWaveTravel, entry.seconds) + kWavesTail);
    return ScriptEnd::kHandled;
}

ScriptEnd FistWaves(const BossStep& step, const ScriptTerms& terms)
{
    const BossAttack& entry = *terms.entry;
    const Vector3 strike = step.boss.leapTarget;
    const float start = kFistsReachVoxels * VoxelUnit(step);
    const std::uint32_t waves = FistWaveCount(entry);
    for (std::uint32_t i = 0; i < waves; ++i) {
        RunNamedWave(step, entry, i, static_cast<float>(i) * FistWaveGap(entry), strike, start, kFistEffect,
                     entry.stun, "la onda de los puños");
        // A wave clears its marks when it sets out; the crushed stay finished for it all the same.
        SkipCrushedPlayers(step.boss);
    }
    return StepTimeUp(step.boss) ? StartRecoveryStep(step, terms) : ScriptEnd::kHandled;
}

// --- remake --------------------------------------------------------------------------------------

ScriptEnd RemakeTremble(const BossStep& step, const ScriptTerms& /*terms*/)
{
    Creature& boss = step.boss;
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    boss.boss.attackCount = 0;
    boss.boss.attackTally = 0.0f;
    FindBossRoom(boss, step.species, step.world);
    NextBossStep(step, kSlabsSeconds);
    return ScriptEnd::kHandled;
}

// Slab k: the 3 × 3 floor blocks under its point, handed to the room breaker when the boss may
// break its room. A column without ground in reach breaks nothing.
void TearSlab(const BossStep& step, const BossAttack& entry, std::int32_t k)
{
    Creature& boss = step.boss;
    const Vector3 point = creatures::ScatterPointOctant(boss.leapTarget, boss.id, entry.radius, k);
    float ground = 0.0f;
    if (!FindGroundBelow(step, point.x, boss.leapTarget.y, point.z, ground) || !step.definition.breakRoom) return;
    const std::array<Vector3i, 9> cells = SlabCells(point, ground);
    const std::uint32_t broken = BreakBossBlocks(step.creatures, boss, step.species, step.world, cells,
                                                 static_cast<std::uint32_t>(cells.size()), cells[0].y);
    boss.boss.attackTally += static_cast<float>(broken);
}

ScriptEnd RemakeSlabs(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const std::uint32_t n = SlabCount(entry);
    while (boss.boss.attackCount < n && boss.attackElapsed >= kSlabGap * static_cast<float>(boss.boss.attackCount)) {
        TearSlab(step, entry, boss.boss.attackCount);
        ++boss.boss.attackCount;
    }
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const float gained = HealRemake(boss);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s se rehace con %u losas (%.0f bloques arrancados): +%.0f de vida; el corazón a la "
                  "vista %.0f s (x%.1f)",
                  SpeciesName(step), n, boss.boss.attackTally, gained, entry.seconds, entry.weak);
    }
    NextBossStep(step, std::clamp(entry.seconds, kShortestHeart, kLongestHeart));
    return ScriptEnd::kHandled;
}

// The heart stays bare while this step runs: the blow weighing reads the running step.
ScriptEnd HeartExposed(const BossStep& step, const ScriptTerms& terms)
{
    return StepTimeUp(step.boss) ? StartRecoveryStep(step, terms) : ScriptEnd::kHandled;
}

// --- element shift -------------------------------------------------------------------------------

ScriptEnd ShiftWindUp(const BossStep& step, const ScriptTerms& terms)
{
    if (!StepTimeUp(step.boss)) return ScriptEnd::kHandled;
    const std::uint8_t element = NextGolemElement(step.boss.boss.kindCounter);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s cambia de elemento: %s %.0f s", SpeciesName(step), GolemElementName(element),
                  terms.entry->seconds);
    }
    // The element's step (1-3) tells the effects pass which one to lay; it ends the attack.
    SetBossStep(step, element, kElementSeconds);
    return ScriptEnd::kHandled;
}

// --- alpha stone ---------------------------------------------------------------------------------

ScriptEnd StonePulse(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    TurnBossToward(step, terms.target, kStoneTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    const BossAttack& entry = *terms.entry;
    SetAttackMarker(boss, {boss.position.x,
                           GroundHeightOr(step, boss.position.x, boss.position.y, boss.position.z, boss.position.y),
                           boss.position.z});
    creatures::RadialClearance24(step.world, boss.leapTarget, entry.radius, boss.boss.clearanceRing);
    ClearWaveMarks(boss, kGoldenRingWave);
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: late la Piedra Alfa: un anillo dorado hasta %.0f bloques en %.1f s (salta; un "
                  "jugador a %.1f)",
                  SpeciesName(step), entry.radius, entry.seconds, terms.dist);
    }
    NextBossStep(step, std::max(kShortestWaveTravel, entry.seconds) + kRingTail);
    return ScriptEnd::kHandled;
}

// The ring runs from where the stone pulsed while the golem walks after its target; next to it
// the golem stands.
ScriptEnd GoldenRing(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    RunNamedWave(step, *terms.entry, kGoldenRingWave, 0.0f, boss.leapTarget, kRingStartVoxels * VoxelUnit(step),
                 kGoldenRingEffect, 0.0f, "el anillo dorado");
    TurnBossToward(step, terms.target, kWalkTurnRate);
    const float speed = terms.dist > terms.reach ? WalkSpeed(step) * BossSpeedMultiplier(boss) * BossSlowFactor(boss) : 0.0f;
    boss.moving = speed > 0.0f ? 1 : 0;
    DriveBossBody(step, speed, boss.moving != 0 ? 1.0f : 0.0f, false, boss.Yaw());
    return ScriptEnd::kEndWhenTimeUp;
}

// --- the family ----------------------------------------------------------------------------------

constexpr std::array kFistsSteps{AttackStepSpec{FistsRaise}, AttackStepSpec{FistWaves}};
constexpr std::array kRemakeSteps{AttackStepSpec{RemakeTremble}, AttackStepSpec{RemakeSlabs},
                                  AttackStepSpec{HeartExposed}};
constexpr std::array kShiftSteps{AttackStepSpec{ShiftWindUp}};
constexpr std::array kStoneSteps{AttackStepSpec{StonePulse}, AttackStepSpec{GoldenRing, false}};

constexpr std::array kGolemOrigenAttacks{
    SteppedAttack{kOriginFists, kFistsSteps},
    SteppedAttack{kRemake, kRemakeSteps},
    SteppedAttack{kElementShift, kShiftSteps},
    SteppedAttack{kAlphaStone, kStoneSteps},
};

}  // namespace

ScriptEnd GolemOrigenScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kGolemOrigenAttacks);
}

}  // namespace game
