// Burning ground: strips of fire or lava age and throw embers within their current width; a
// strip of more than 100 s is a lava floor that burns while its boss lives and is awake. Every
// half second each player takes the one strongest strip that reaches him, never their sum.
#include <algorithm>

#include "bosses/effects/effect_context.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/hazards_simulation.h"
#include "bosses/effects/player_hit_tests.h"
#include "bosses/geometry/hazard_points.h"
#include "bosses/state/boss_players.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using creatures::BurningGround;

// Shared by all strips: the timer it fills sits on the effect lists, not on the single strip.
constexpr float kBurnTickSeconds = 0.5f;
// Compared with the strip's total time, not with what remains, so a lava floor keeps its tie to
// the boss down to its last second. The test is strict: a strip of exactly 100 s is an ordinary
// one.
constexpr float kTiedToSourceSeconds = 100.0f;  // longer strips belong to their boss
constexpr float kOrphanFadeSeconds = 1.5f;
constexpr float kSmokeChance = 0.2f;

// The source is looked up by id on each call, so no pointer to a creature is kept between steps.
// An id that is no longer found counts the same as a removed or sleeping source.
bool SourceStillBurns(const creatures::CreatureWorld& creatures, std::int32_t sourceId)
{
    const creatures::Creature* source = creatures.FindCreatureById(sourceId);
    return source != nullptr && source->removed == 0 && source->awake != 0;
}

void ThrowEmbers(const EffectContext& context, BurningGround& strip, float dt)
{
    creatures::CreatureWorld& creatures = context.creatures;
    // The timer is drawn anew before the range test below, so a distant strip still waits its full
    // interval between tries.
    strip.flameTimer -= dt;
    if (strip.flameTimer > 0.0f || strip.cells.empty()) return;
    strip.flameTimer = strip.lava != 0 ? creatures.RandomRange(0.1f, 0.25f) : creatures.RandomRange(0.06f, 0.16f);
    const Vector3 at = RandomCellTop(creatures, strip.cells, 1.05f);
    if (!HazardNearLocalPlayer(creatures, at)) return;
    // The fade factor serves as the strip's current half width around its centre line. A pick
    // outside it is dropped and not repeated, so a narrowing strip also throws fewer embers.
    if (creatures::DistanceToSegmentXZ(at, strip.start, strip.end) > EffectFadeFactor(strip)) return;
    if (strip.lava != 0) {
        const BlockId colour = HazardChance(creatures, 0.5f) ? blocks::kStoneSlab : blocks::kMagma;
        EmitBurst(context, at, {0.0f, 1.2f, 0.0f}, kUnstatedBox, kUnstatedJitter, 0.1f, 0.6f, 2.0f, colour, 2);
    } else {
        const BlockId colour = HazardChance(creatures, 0.6f) ? blocks::kLimestoneBricksSlab : blocks::kRoofTilesSlab;
        EmitBurst(context, at, {0.0f, 2.2f, 0.0f}, kUnstatedBox, kUnstatedJitter, 0.12f, 0.5f, 0.0f, colour, 2);
    }
    if (HazardChance(creatures, kSmokeChance)) {
        EmitBurst(context, at + Vector3{0.0f, 1.0f, 0.0f}, {0.0f, 1.5f, 0.0f}, kUnstatedBox, kUnstatedJitter, 0.14f,
                  1.4f, 0.0f, blocks::kCobblestoneStairs, 1);
    }
}

}  // namespace

void UpdateBurningGround(const EffectContext& context, float dt)
{
    creatures::CreatureWorld& creatures = context.creatures;
    creatures::BossEffectLists& lists = creatures.bossEffects;
    lists.burnTickTimer -= dt;
    const bool burnTick = lists.burnTickTimer <= 0.0f;
    // The timer is set, not added to, so time past zero is dropped. With steps of 0.2 s it runs
    // 0.5, 0.3, 0.1, -0.1 and the next tick comes after 0.6 s.
    if (burnTick) lists.burnTickTimer = kBurnTickSeconds;

    auto& strips = lists.burningGround;
    std::size_t i = 0;
    while (i < strips.size()) {
        BurningGround& strip = strips[i];
        strip.remaining -= dt;
        if (strip.total > kTiedToSourceSeconds && !SourceStillBurns(creatures, strip.sourceId)) {
            // Taking the smaller value lets this run on every step without holding the strip
            // alive: 80 s left becomes 1.5 s and then counts down. A boss that wakes again does
            // not get the lost time back.
            strip.remaining = std::min(strip.remaining, kOrphanFadeSeconds);
        }
        if (strip.remaining <= 0.0f) {
            // The index stays, because another record may now be at this place; the reference to
            // the strip must not be used after this.
            RemoveCellRecordAt(lists, strips, i);
            continue;
        }
        ThrowEmbers(context, strip, dt);
        ++i;
    }

    // Damage comes after the loop, so strips that ran out in this step no longer burn. The hit
    // test gets no strip: one call per player covers the whole list, which is what keeps strips
    // from adding up.
    if (!burnTick || strips.empty() || creatures.joinedClient != 0) return;
    for (const BossPlayer& player : BossPlayers(creatures)) HitTestBurningGround(creatures, context.world, player.point);
}

}  // namespace game
