// Basalt columns rumble over their warning time, rise and throw the players standing on them
// upward, crack a little later and stand until they are removed.
#include "audio/sound_types.h"
#include "bosses/effects/effect_context.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/hazards_simulation.h"
#include "bosses/effects/player_hit_tests.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using creatures::BasaltColumn;

constexpr float kNobodyNear = 1.0e9f;
constexpr float kReachBeyondRadius = 0.4f;  // the column throws a little wider than it is
constexpr float kCrackAfterRise = 0.25f;

// The rise: the burst, the rumble and, on a host, the throw of whoever stands on it.
void Rise(const EffectContext& context, const BasaltColumn& column, bool near)
{
    creatures::CreatureWorld& creatures = context.creatures;
    if (near) {
        const Vector3 box{0.5f * column.radius, 0.2f, 0.5f * column.radius};
        EmitBurst(context, column.position, {0.0f, 5.0f, 0.0f}, box, kUnstatedJitter, 0.16f, 0.9f, 14.0f,
                  blocks::kBasalt, 18);
        EmitBurst(context, column.position, {0.0f, 3.0f, 0.0f}, box, kUnstatedJitter, 0.08f, 0.6f, 0.0f,
                  blocks::kPlanksStairs, 12);
        PlaySoundAt(context, column.position, audio::kSoundBlockBreak, 1.0f, 0.45f, 60.0f);
        PlaySoundAt(context, column.position, audio::kSoundOgreSmash, 0.8f, 0.7f, 50.0f);
    }
    AddShakeSource(creatures, column.position, 0.5f, 10.0f);
    // A lava floor's platforms carry no damage: they lift nobody.
    if (creatures.joinedClient != 0 || column.damage <= 0.0f) return;
    float nearest = kNobodyNear;
    bool launched = false;
    for (const BossPlayer& player : BossPlayers(creatures)) {
        HitTestBasaltColumn(creatures, column, nearest, launched, player.point);
    }
    if (!IsBossProbeOn()) return;
    if (launched) {
        LogPrintf("SONDA jefe: una columna de basalto lanza a un jugador hacia arriba");
    } else {
        LogPrintf("SONDA jefe: una columna de basalto no pilla a nadie (el jugador más cerca, a %.1f bloques; alcanza "
                  "%.1f)",
                  nearest, column.radius + kReachBeyondRadius);
    }
}

// Returns false when the column is gone.
bool StepColumn(const EffectContext& context, std::size_t index, float dt)
{
    creatures::CreatureWorld& creatures = context.creatures;
    auto& columns = creatures.bossEffects.basaltColumns;
    BasaltColumn& column = columns[index];
    const float previous = column.elapsed;
    column.elapsed += dt;
    if (column.elapsed >= column.warningTime + column.standingTime) {
        RemoveRecordAt(columns, index);
        return false;
    }
    const bool near = HazardNearLocalPlayer(creatures, column.position);
    if (column.elapsed < column.warningTime) {
        if (near && !column.cells.empty() && HazardChance(creatures, 10.0f * dt)) {
            EmitBurst(context, RandomCellTop(creatures, column.cells, 1.0f), {0.0f, 1.5f, 0.0f}, kUnstatedBox,
                      kUnstatedJitter, 0.08f, 0.6f, 0.0f, blocks::kPlanksStairs, 1);
        }
        return true;
    }
    if (previous < column.warningTime) Rise(context, column, near);
    const float crack = column.warningTime + kCrackAfterRise + column.riseTime;
    if (near && previous < crack && crack <= column.elapsed) {
        PlaySoundAt(context, column.position, audio::kSoundBlockBreak, 0.6f, 0.35f, 40.0f);
    }
    return true;
}

}  // namespace

void UpdateBasaltColumns(const EffectContext& context, float dt)
{
    std::size_t i = 0;
    while (i < context.creatures.bossEffects.basaltColumns.size()) {
        if (StepColumn(context, i, dt)) ++i;
    }
}

}  // namespace game
