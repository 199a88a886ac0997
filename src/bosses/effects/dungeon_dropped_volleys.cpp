// The volleys that come down on a dungeon boss's strike point or rise from the ground under
// it: ice chunks round the end of a stampede, sparks from the anvil, rocks from the ceiling,
// and basalt columns (over a lava floor, safe platforms that hurt nobody).
#include <algorithm>
#include <cmath>

#include "bosses/effects/dungeon_volleys.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using creatures::FallingHazard;

using boss_moves::kColumns;
using boss_moves::kLava;
constexpr std::uint8_t kAnvilBlowsStep = 2;

constexpr std::int32_t kHighCeiling = 19;  // blocks above the floor a chunk or spark may hang from
constexpr std::int32_t kLowCeiling = 11;   // the same for cave-in rocks
// Sight lines start this far above the strike point, so that the floor itself does not block them.
constexpr float kSightLift = 1.2f;
// Greatest height difference, up or down, between a column's floor and the strike point.
constexpr float kColumnHeightBand = 2.5f;

creatures::BossEffectLists& Lists(const VolleyTerms& volley) { return volley.effects.context.creatures.bossEffects; }
const World& BlockWorld(const VolleyTerms& volley) { return volley.effects.context.world; }
// Seeds the scatter with the boss's id, so the point functions take the strike point, this seed
// and the index and draw nothing from the creature world's random source here.
std::uint32_t BossSeed(const VolleyTerms& volley) { return static_cast<std::uint32_t>(volley.effects.creature.id); }

// Chunks, sparks and rocks share one list and one cap, so the volleys ask again before each piece
// and stop part-way when it fills.
bool FallingListFull(const VolleyTerms& volley)
{
    return Lists(volley).hazards.size() >= creatures::kMaxFallingHazards;
}

// Fills in where the piece starts and lands and who sent it. Flight time, ground time, radius,
// damage, size and the ice or spark mark are left to the caller. The landing height is the floor
// passed in, not the point's own y.
FallingHazard DroppedOn(const VolleyTerms& volley, const Vector3& point, float floor, std::int32_t ceiling,
                        float fallback)
{
    const creatures::Creature& boss = volley.effects.creature;
    FallingHazard hazard;
    hazard.landing = {point.x, floor, point.z};
    hazard.start = DropStart(BlockWorld(volley), hazard.landing, floor, ceiling, fallback);
    hazard.sourceLevel = boss.stats.level;
    hazard.sourceId = boss.id;
    return hazard;
}

Vector3 Raised(const Vector3& point, float lift) { return point + Vector3{0.0f, lift, 0.0f}; }

}  // namespace

// Collects the ground cells whose centres lie within the radius. With the base at the middle of a
// cell and radius 1.5, the scan covers 5 by 5 cells and the test keeps the inner 3 by 3: a corner
// is 1.41 away, the next cell 2.
creatures::GroundCells ColumnCells(const World& world, const Vector3& base, float radius)
{
    creatures::GroundCells cells;
    const auto reach = static_cast<std::int32_t>(std::ceil(radius));
    const auto cx = static_cast<std::int32_t>(std::floor(base.x));
    const auto cz = static_cast<std::int32_t>(std::floor(base.z));
    const auto baseHeight = static_cast<std::int32_t>(std::floor(base.y));
    const std::int32_t baseBlock = baseHeight - 1;
    const float radiusSq = radius * radius;
    // Both loops test the cap, so the list stops exactly at it; a wide radius then loses the cells
    // with the highest x and z.
    for (std::int32_t x = cx - reach; x <= cx + reach && cells.size() < creatures::kMaxEffectCells; ++x) {
        for (std::int32_t z = cz - reach; z <= cz + reach && cells.size() < creatures::kMaxEffectCells; ++z) {
            const Vector3 middle{static_cast<float>(x) + 0.5f, base.y, static_cast<float>(z) + 0.5f};
            if (HorizontalDistanceSqXZ(middle, base) > radiusSq) continue;
            std::int32_t ground = 0;
            if (!effects::FindGroundBelow(world, x, baseHeight, z, ground)) continue;
            // Ground more than one block above or below the base block is left out. With base
            // height 64 the base block is 63, so ground at 61 is dropped and the column does not
            // reach down into a pit.
            if (std::abs(ground - baseBlock) < 2) cells.push_back({x, ground, z});
        }
    }
    return cells;
}

void DropIceChunks(const VolleyTerms& volley)
{
    const std::int32_t chunks = EntryCountOr(volley, 7, 1, 10);
    for (std::int32_t i = 0; i < chunks && !FallingListFull(volley); ++i) {
        const Vector3 point = creatures::ScatterPointThirds(volley.strike, BossSeed(volley), i);
        float floor = 0.0f;
        // A point without ground is passed over and not replaced, so fewer chunks than asked for
        // may fall; the index still moves on, which leaves a gap in the timing.
        if (!FloorUnder(volley, point, floor)) continue;
        FallingHazard chunk = DroppedOn(volley, point, floor, kHighCeiling, 10.0f);
        chunk.ice = 1;
        // Each chunk lands 0.15 seconds after the one before: on the fallbacks the first takes
        // 1.25 seconds and the seventh 2.15.
        chunk.flightTime = EntryOr(volley, &BossAttack::delay, 0.8f) + 0.45f + 0.15f * static_cast<float>(i);
        chunk.groundTime = 2.5f;
        chunk.radius = EntryOr(volley, &BossAttack::radius, 1.5f);
        // One chunk does 0.4 of the volley's damage: with the fallback of 1.5, that is 0.6 of the
        // boss's damage.
        chunk.damage = VolleyDamage(volley, 1.5f) * 0.4f;
        chunk.size = 0.9f;
        Lists(volley).hazards.push_back(chunk);
    }
}

void RainAnvilSparks(const VolleyTerms& volley)
{
    // A launch during any other step of the anvil attack drops nothing.
    if (volley.effects.creature.attackStep != kAnvilBlowsStep) return;
    const std::int32_t sparks = EntryCountOr(volley, 4, 1, 8);
    const Vector3 eye = Raised(volley.strike, kSightLift);
    for (std::int32_t i = 0; i < sparks && !FallingListFull(volley); ++i) {
        const Vector3 point = creatures::ScatterPointThirds(volley.strike, BossSeed(volley), i);
        float floor = 0.0f;
        if (!FloorUnder(volley, point, floor)) continue;
        // Leaves out points that cannot be seen from just above the strike point, so sparks do not
        // come down behind a wall or in the next room. The target is 2.2 above the floor, which
        // lets the line clear low blocks.
        if (!creatures::HasLineOfSight(BlockWorld(volley), eye, {point.x, floor + 2.2f, point.z})) continue;
        FallingHazard spark = DroppedOn(volley, point, floor, kHighCeiling, 9.0f);
        spark.spark = 1;
        spark.flightTime = 0.9f + 0.12f * static_cast<float>(i);
        spark.groundTime = 0.25f;
        spark.radius = EntryOr(volley, &BossAttack::radius, 1.2f);
        spark.damage = VolleyDamage(volley, 0.3f);
        spark.size = 0.35f;
        Lists(volley).hazards.push_back(spark);
    }
}

// Serves two attacks. Plain columns hurt and throw on their way up; over lava they are platforms
// with zero damage, a wider top and a life tied to the lava's. Points are skipped, not replaced,
// when they have no floor, lie too far above or below, or are out of sight.
void RaiseBasaltColumns(const VolleyTerms& volley, bool lava)
{
    const CreatureEffects& effects = volley.effects;
    const creatures::Creature& boss = effects.creature;
    const BossAttack* columnsEntry = FindBossAttack(effects.species.boss, kColumns);
    const BossAttack* lavaEntry = FindBossAttack(effects.species.boss, kLava);
    const std::int32_t count = EntryCountOr(volley, 5, 1, 8);
    // The width comes from the columns entry even in a lava volley, where volley.entry is the
    // lava's own, so platforms are always 0.6 wider than that boss's columns: 2.1 against 1.5 on
    // the fallback.
    const float radius = (columnsEntry != nullptr ? columnsEntry->radius : 1.5f) + (lava ? 0.6f : 0.0f);
    // Wind-up plus running time of the lava attack. The platforms stand 3 seconds longer than
    // this, 13 in all on the fallback.
    const float lavaSeconds = lavaEntry != nullptr ? lavaEntry->windup + lavaEntry->seconds : 10.0f;
    const Vector3 eye = Raised(volley.strike, kSightLift);
    auto& columns = Lists(volley).basaltColumns;
    for (std::int32_t i = 0; i < count && columns.size() < creatures::kMaxBasaltColumns; ++i) {
        const Vector3 point = creatures::ScatterPointWide(volley.strike, BossSeed(volley), i, lava);
        float floor = 0.0f;
        // The order matters: FloorUnder has to succeed before floor holds a height worth
        // comparing.
        if (!FloorUnder(volley, point, floor) || std::fabs(floor - volley.strike.y) > kColumnHeightBand) continue;
        if (!creatures::HasLineOfSight(BlockWorld(volley), eye, Raised(point, kSightLift))) continue;
        const auto fi = static_cast<float>(i);
        creatures::BasaltColumn column;
        column.position = {point.x, floor, point.z};
        if (lava) {
            column.warningTime = 0.3f + 0.12f * fi;
            column.riseTime = 0.5f;
            column.standingTime = lavaSeconds + 3.0f;
            column.launch = 1.2f;
            column.damage = 0.0f;  // a platform over the lava: it throws nobody
        } else {
            // The columns come up one after another: on the fallback delay the warnings last 0.6,
            // 1.05, 1.5, 1.95 and 2.4 seconds.
            column.warningTime = EntryOr(volley, &BossAttack::delay, 0.6f) + 0.45f * fi;
            column.riseTime = 1.5f;
            // The entry's pool field sets how long a column stands, and its height field below
            // sets the launch.
            column.standingTime = EntryOr(volley, &BossAttack::pool, 20.0f);
            column.launch = EntryOr(volley, &BossAttack::height, 3.0f);
            column.damage = VolleyDamage(volley, 1.2f);
        }
        column.radius = radius;
        column.sourceLevel = boss.stats.level;
        column.sourceId = boss.id;
        // Needs the position set above, since the cells are picked around the column's own floor
        // and not around the strike point.
        column.cells = ColumnCells(BlockWorld(volley), column.position, radius);
        columns.push_back(std::move(column));
    }
}

void DropCaveInRocks(const VolleyTerms& volley)
{
    const creatures::Creature& boss = volley.effects.creature;
    // This style drops its rocks in a line from the boss towards the strike point; the others
    // scatter them round the point.
    const bool row = HasBossStyle(volley.effects.species, "golem_supervisor");
    const std::int32_t rocks = EntryCountOr(volley, 4, 1, 8);
    // The rocks land after the attack's wind-down.
    const float base = std::max(0.3f, boss.attackDuration - boss.attackElapsed) + 0.3f;
    for (std::int32_t i = 0; i < rocks && !FallingListFull(volley); ++i) {
        const Vector3 point = row ? creatures::LinePointTowards(volley.position, volley.reach, volley.strike, i, rocks)
                                  : creatures::ScatterPointThirds(volley.strike, BossSeed(volley), i);
        float floor = 0.0f;
        if (!FloorUnder(volley, point, floor)) continue;
        FallingHazard rock = DroppedOn(volley, point, floor, kLowCeiling, 9.0f);
        // The base is what is left of the current step, at least 0.3, plus 0.3. With one second
        // left it is 1.3, so the fourth rock lands at 2.2 in a row and at 1.66 when scattered. The
        // longer gap makes a row advance visibly along its line.
        rock.flightTime = base + (row ? 0.3f : 0.12f) * static_cast<float>(i);
        rock.groundTime = EntryOr(volley, &BossAttack::seconds, 4.0f);
        rock.radius = EntryOr(volley, &BossAttack::radius, 1.5f);
        rock.damage = VolleyDamage(volley, 1.5f);
        rock.size = 1.1f;
        Lists(volley).hazards.push_back(rock);
    }
}

}  // namespace game
