// One simulation step of a swimming boss on the host: its cool-downs, the life probe, the
// reach of the players, a stun, then the script of its style.
#include <algorithm>
#include <cmath>

#include "bosses/boss_ai_steps.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/sea/sea_boss_scripts.h"
#include "bosses/sea/sea_boss_steps.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;
using creatures::CreatureWorld;

constexpr float kPlayerReachSq = 14400.001f;  // 120 blocks, horizontally
constexpr float kReachMargin = 1.1f;
constexpr float kLeastMouthForward = 0.5f;
constexpr float kLeastPace = 0.2f;

// Only real players count: the dedicated server's parked body is nobody.
bool PlayerWithinReach(const CreatureWorld& creatures, const Vector3& point)
{
    for (const BossPlayer& player : BossPlayers(creatures)) {
        const float dx = player.point.x - point.x;
        const float dz = player.point.z - point.z;
        if (dx * dx + dz * dz <= kPlayerReachSq) return true;
    }
    return false;
}

// The combat stats keep one speed factor: above 1 it hastens the boss, below 1 it slows it.
float Pace(const Creature& boss)
{
    const float factor = boss.stats.speedFactor;
    return std::max(kLeastPace, std::max(1.0f, factor)) * std::clamp(factor, kLeastPace, 1.0f);
}

void MeasureFrame(SeaBossFrame& frame)
{
    const Creature& boss = frame.boss;
    const CreatureSpecies& species = frame.species;
    frame.fighting = boss.chaseTimer > 0.0f;
    frame.bodyHeight = species.height * boss.scale;
    frame.reach = BodyRadius(species, boss.scale) + kReachMargin;
    frame.pace = Pace(boss);
    const Vector3 mouth = AttackOriginPoint(species, Vector3{}, 0.0f, boss.scale);
    frame.mouthForward = std::max(kLeastMouthForward, mouth.z);
    frame.mouthHeight = mouth.y;
    const float yaw = boss.Yaw();
    frame.facing = Vector3{std::sin(yaw), 0.0f, std::cos(yaw)};
    frame.yawToTarget = std::atan2(frame.target.x - boss.position.x, frame.target.z - boss.position.z);
}

// The running attack's clock moves on before its script reads it.
void AdvanceAttack(SeaBossFrame& frame)
{
    Creature& boss = frame.boss;
    if (boss.attackId == 0) return;
    boss.attackElapsed += frame.dt;
    frame.entry = SeaAttackEntry(frame, boss.attackVariant);
    frame.stepEnds = boss.attackElapsed >= std::max(boss.attackDuration, kShortestBossStepSeconds);
}

bool RunStyleScript(SeaBossFrame& frame)
{
    switch (frame.species.dungeon) {
    case boss_kinds::kGorgona: return RunGorgonScript(frame);
    case boss_kinds::kReyTriton: return RunSeaKingScript(frame);
    case boss_kinds::kLeviatan: return RunLeviathanScript(frame);
    case boss_kinds::kKarybdis: return RunWhirlpoolQueenScript(frame);
    case boss_kinds::kKraken: return RunKrakenScript(frame);
    default: return RunHoleLurkerScript(frame);
    }
}

}  // namespace

bool RunWaterBossAi(CreatureWorld& creatures, Creature& boss, const CreatureSpecies& species, const World& world,
                    float dt, const Vector3& nearestPlayer)
{
    const BossDefinition& definition = species.boss;
    const auto count = static_cast<std::uint8_t>(std::min(BossAttackCount(definition.attacks), kMaxBossAttacks));
    for (float& cooldown : boss.boss.attackCooldowns) cooldown = std::max(0.0f, cooldown - dt);
    // Once per boss: two bosses met in turn each start at the probe's share of their life.
    ApplyBossLifeOverride(boss, BossLifeOverride());
    const float life = boss.stats.maxHealth > 0.0f ? boss.stats.health / boss.stats.maxHealth : 1.0f;
    const auto phase = static_cast<std::uint8_t>(BossPhaseForHealth(definition, life));
    SeaBossFrame frame{creatures, boss, species, world, dt, nearestPlayer, count, life, phase,
                       false, 0.0f, 0.0f, 1.0f, kLeastMouthForward, 0.0f, Vector3{}, 0.0f,
                       BossStep{creatures, boss, species, definition, count, phase, life, world, dt,
                                creatures.sounds},
                       nullptr, false};
    if (boss.removed != 0) return false;
    if (!PlayerWithinReach(creatures, boss.position)) {
        if (boss.attackId != 0) EndSeaBossAttack(frame);
        return false;
    }
    if (boss.stats.stunTimer > 0.0f) {
        boss.velocity = Vector3{};
        return true;
    }
    MeasureFrame(frame);
    AdvanceAttack(frame);
    return RunStyleScript(frame);
}

}  // namespace game
