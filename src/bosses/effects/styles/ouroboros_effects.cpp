// The ring serpent's hazards: the strip of ground it will crash onto from the wall, the rocks it
// shakes loose beside itself as it circles its aim, and the rumble of its roll along the ring
// of its arena.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/attack_look_frame.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/sky_style_terms.h"
#include "bosses/geometry/arena_frame.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kWallClimb;
using boss_moves::kRockRain;
using boss_moves::kRingRoll;

// The crash strip: half its length along the facing and half its width across, at size 1.
constexpr float kCrashHalfLength = 13.7f;
constexpr float kCrashHalfWidth = 3.0f;
// Keeps the division by the step's duration sound when that duration is zero or very short.
constexpr float kCrashShortestStep = 0.1f;
constexpr float kCrashFirstShare = 0.3f;
// Lets the last row in when repeated additions of 1 leave the counter a hair above the edge.
constexpr float kCellSlack = 0.01f;

constexpr std::uint32_t kRocksWithoutEntry = 8;
constexpr std::uint32_t kFewestRocks = 1;
constexpr std::uint32_t kMostRocks = 12;
constexpr float kRockRainSecondsWithoutEntry = 6.0f;
constexpr float kShortestRockInterval = 0.2f;
constexpr float kRockRadiusWithoutEntry = 3.0f;
// No rock while the serpent is this close to its aim: it would have no side to drop them on.
constexpr float kNearestRockDistance = 1.0f;
// About 29 degrees, measured round the aim.
constexpr float kRockTurnRadians = 0.5f;
constexpr float kRockBeyond = 1.5f;
constexpr float kRockFallHeight = 22.0f;
constexpr std::int32_t kRockCeilingSearch = 30;
constexpr float kRockDelaySeconds = 1.0f;
constexpr float kRockLingerSeconds = 3.0f;
constexpr float kRockSize = 1.6f;

constexpr float kRollShake = 0.35f;
constexpr float kRollShakeRadius = 90.0f;
constexpr float kRollSoundSeconds = 0.45f;

// Rounds down for negative coordinates too: -0.5 belongs to cell -1, while a bare cast would give
// 0.
std::int32_t Floor(float value) { return static_cast<std::int32_t>(std::floor(value)); }

// Samples the strip one block apart along and across the facing. At size 1 and full length that is
// 28 by 7 points, and each marks the ground in its column.
void MarkCrashStrip(const CreatureEffects& effects)
{
    const Creature& boss = effects.creature;
    const Vector3& strike = StrikePoint(boss);
    const Vector3 forward = FacingDirection(boss.Yaw());
    const Vector3 side = SideDirection(boss.Yaw());
    const float halfLength = kCrashHalfLength * boss.scale;
    const float halfWidth = kCrashHalfWidth * boss.scale;
    // In step 2 the strip grows from the strike point both ways. At 0.2 of 2 seconds the share 0.1
    // is raised to 0.3, and at 1 second it is 0.5, or 6.85 blocks each way at size 1. In step 3 it
    // has its full length.
    const float extent =
        boss.attackStep == 2
            ? std::clamp(boss.attackElapsed / std::max(kCrashShortestStep, boss.attackDuration), kCrashFirstShare, 1.0f)
            : 1.0f;
    // A reference to the live list and not a copy, so the size test in the loop sees the cells
    // added on the way.
    const auto& cells = effects.context.creatures.bossEffects.warningCells;
    const std::int32_t fromY = Floor(strike.y) - 1;
    for (float a = -extent * halfLength; a <= extent * halfLength + kCellSlack; a += 1.0f) {
        for (float b = -halfWidth; b <= halfWidth + kCellSlack; b += 1.0f) {
            // The cap is shared with whatever else marks cells in this list. Rows are laid from
            // the rear end forward, so a full list cuts off the front of the strip.
            if (cells.size() >= creatures::kMaxWarningCells) return;
            const Vector3 q = strike + forward * a + side * b;
            MarkGroundCell(effects.context.world, effects.context.creatures, Floor(q.x), Floor(q.z), fromY);
        }
    }
}

struct RockRainTerms {
    std::uint32_t count = 0;
    Vector3 away;  // from the aim to the serpent, horizontal
    float distance = 0.0f;
    float turn = 0.0f;  // the side the rocks fall on, turned from the serpent's bearing
};

RockRainTerms MeasureRockRain(const Creature& boss, const BossAttack* entry)
{
    RockRainTerms terms;
    // The lower bound matters beyond the look: RainRocks divides by this count, and an entry with
    // zero gives one rock.
    terms.count = std::clamp(entry != nullptr ? entry->count : kRocksWithoutEntry, kFewestRocks, kMostRocks);
    const Vector3& strike = StrikePoint(boss);
    terms.away = {boss.position.x - strike.x, 0.0f, boss.position.z - strike.z};
    terms.distance = std::hypot(terms.away.x, terms.away.z);
    const Vector3 forward = FacingDirection(boss.Yaw());
    // Tells which way round the aim the serpent is heading, and the turn goes the other way. With
    // the serpent 10 blocks along +x from the aim and facing +z, the value is -10, the sign -1 and
    // the turn +0.5, so the rock falls on the -z side, behind its heading.
    const float sideSign = terms.away.z * forward.x - terms.away.x * forward.z >= 0.0f ? 1.0f : -1.0f;
    terms.turn = -kRockTurnRadians * sideSign;
    return terms;
}

void LogRock(const CreatureEffects& effects, std::uint32_t i, std::uint32_t count, const creatures::FallingHazard& rock)
{
    const float toHost = std::sqrt(HorizontalDistanceSqXZ(rock.landing, effects.context.creatures.playerPos));
    LogPrintf("SONDA jefe: %s: la roca %u/%u caerá en 1 s a %.1f bloques del anfitrión (pega a %.1f)",
              effects.species.id.c_str(), i + 1, count, static_cast<double>(toHost), static_cast<double>(rock.radius));
}

void DropRock(const CreatureEffects& effects, const BossAttack* entry, const RockRainTerms& terms, std::uint32_t i)
{
    const Creature& boss = effects.creature;
    const World& world = effects.context.world;
    // The angle is measured from +z toward +x, which is why sine goes with x and cosine with z
    // below. Swapping either would put the rock on another side.
    const float bearing = std::atan2(terms.away.x, terms.away.z) + terms.turn;
    // Rocks land 1.5 blocks farther from the aim than the serpent is, just outside its circle.
    const float out = terms.distance + kRockBeyond;
    const Vector3& strike = StrikePoint(boss);
    const Vector3 p{strike.x + out * std::sin(bearing), boss.position.y, strike.z + out * std::cos(bearing)};
    // Starts at the serpent's own height, which stands as the landing height if the floor search
    // writes nothing.
    float ground = boss.position.y;
    FloorTopFrom(world, p, Floor(boss.position.y), ground);
    RockDrop rock;
    rock.landing = {p.x, ground, p.z};
    rock.startHeight = RockStartHeight(world, p, ground, kRockCeilingSearch, kRockFallHeight, true);
    rock.delaySeconds = kRockDelaySeconds;
    rock.lingerSeconds = kRockLingerSeconds;
    rock.radius = entry != nullptr ? entry->radius : kRockRadiusWithoutEntry;
    // The entry's damage is a multiplier on the boss's own damage; without an entry it is 1.
    rock.damage = boss.stats.damage * (entry != nullptr ? entry->damage : 1.0f);
    rock.size = kRockSize;
    creatures::CreatureWorld& creatures = effects.context.creatures;
    AddRockDrop(creatures, boss, rock);
    // The last hazard in the list is taken to be the rock just added, so nothing may be added
    // between the two calls.
    if (creatures.joinedClient == 0 && IsBossProbeOn()) LogRock(effects, i, terms.count, creatures.bossEffects.hazards.back());
}

void RainRocks(const CreatureEffects& effects, const BossAttack* entry)
{
    const Creature& boss = effects.creature;
    // Measured anew in every pass, so a rock falls beside the place the serpent has reached at
    // that moment and the rain follows it round.
    const RockRainTerms terms = MeasureRockRain(boss, entry);
    if (terms.distance <= kNearestRockDistance) return;
    const float total = entry != nullptr ? entry->seconds : kRockRainSecondsWithoutEntry;
    // Eight rocks over 6 seconds fall 0.75 seconds apart. Twelve over 1.2 would be 0.1 apart, so
    // the floor of 0.2 applies and they take longer than the entry's time.
    const float interval = std::max(kShortestRockInterval, total / static_cast<float>(terms.count));
    const auto& hazards = effects.context.creatures.bossEffects.hazards;
    for (std::uint32_t i = 0; i < terms.count; ++i) {
        if (hazards.size() >= creatures::kMaxFallingHazards) return;
        const float moment = static_cast<float>(i) * interval;
        // Rock i is due at i times the interval, so rock 3 in the first example falls at 2.25
        // seconds. Rock 0 is due at zero, the very start of the step, and the new-step flag is
        // passed along with the times.
        if (DropFallsThisPass(effects.newStep, moment, boss.attackElapsed, effects.dt)) DropRock(effects, entry, terms, i);
    }
}

void RumbleAlongRing(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    // The shake is added in every pass of the roll, while the sound below has a beat of 0.45
    // seconds so that it does not pile up.
    AddShakeSource(effects.context.creatures, boss.position, kRollShake, kRollShakeRadius);
    if (Fires(boss.boss.emitTimer, effects.dt, kRollSoundSeconds))
        PlaySoundAt(effects.context, boss.position, audio::kSoundCartRoll, 1.0f, 0.35f, 150.0f);
}

void CrashAndRain(const CreatureEffects& effects)
{
    const Creature& boss = effects.creature;
    // Both the crash strip and the rocks are placed from the strike point, so neither is worked
    // out without one.
    if (!StrikePointSet(boss)) return;
    if (boss.attackId == kWallClimb && (boss.attackStep == 2 || boss.attackStep == 3)) MarkCrashStrip(effects);
    if (boss.attackId == kRockRain && boss.attackStep == 1)
        RainRocks(effects, FindBossAttack(effects.species.boss, kRockRain));
}

void RollOnRing(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    // Called in every pass, ahead of the roll test, and not only while the serpent is rolling.
    FindBossArena(boss, effects.species, effects.context.world);
    if (boss.attackId == kRingRoll && (boss.attackStep == 1 || boss.attackStep == 2)) RumbleAlongRing(effects);
}

}  // namespace

void OuroborosHazards(const CreatureEffects& effects)
{
    // Kept apart from the roll because it returns early without a strike point, and the rumble
    // does not need one.
    CrashAndRain(effects);
    RollOnRing(effects);
}

}  // namespace game
