// The sea maw's pulls: the cone its open mouth drinks the water (and the players) through while
// it gulps, and the tall whirl round its body while the maelstrom turns.
#include <cmath>

#include "bosses/effects/named_style_blocks.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kGulpSpit;
using boss_moves::kMaelstrom;

constexpr float kGulpRadiusWithoutEntry = 16.0f;
constexpr float kGulpPullWithoutEntry = 6.0f;
constexpr float kGulpAngleWithoutEntry = 60.0f;  // degrees, the cone's full opening
// With the pull of 6 this gives 2.1 during step 0, a warning tug before the full strength of step
// 1.
constexpr float kGulpDrawShare = 0.35f;          // of the pull while the mouth opens (step 0)
constexpr float kGulpBand = 10.0f;

// The maelstrom turns round the body's height (25.5 blocks at size 1), centred 0.4 of it up.
constexpr float kMaelstromBodyHeight = 25.5f;
// At size 1 the centre lies 10.2 blocks above the boss's position.
constexpr float kMaelstromCentreShare = 0.4f;
constexpr float kMaelstromRadiusWithoutEntry = 30.0f;
constexpr float kMaelstromPullWithoutEntry = 5.0f;
constexpr float kMaelstromSwirl = 1.1f;

// Sets what both pulls share. The owner's id ties the zone to the boss that made it.
creatures::TornadoZone OwnedZone(const Creature& boss, creatures::TornadoKind kind)
{
    creatures::TornadoZone zone;
    zone.kind = kind;
    zone.ownerId = boss.id;
    return zone;
}

// The cone opens from the attack origin along the boss's facing, and both are taken afresh on each
// call, so it turns and moves with the body.
creatures::TornadoZone GulpCone(const CreatureEffects& effects, const BossAttack* entry)
{
    const Creature& boss = effects.creature;
    creatures::TornadoZone zone = OwnedZone(boss, creatures::TornadoKind::kGulpCone);
    zone.centre = AttackOriginPoint(effects.species, boss.position, boss.Yaw(), boss.scale);
    zone.axis = FacingDirection(boss.Yaw());
    zone.radius = entry != nullptr ? entry->radius : kGulpRadiusWithoutEntry;
    const float pull = entry != nullptr ? entry->pull : kGulpPullWithoutEntry;
    zone.pull = pull * (boss.attackStep == 0 ? kGulpDrawShare : 1.0f);
    const float angle = entry != nullptr ? entry->angle : kGulpAngleWithoutEntry;
    // The cone is kept as the cosine of its half angle: an opening of 60 degrees gives cos 30,
    // about 0.87. A wider opening means a smaller value.
    zone.coneCos = std::cos(angle * 0.5f * kRadiansPerDegree);
    zone.bandLow = -kGulpBand;
    zone.bandHigh = kGulpBand;
    return zone;
}

// The centre and the height band grow with the boss's scale, but the radius and the pull come
// unscaled from the entry: at scale 2 the band is 51 blocks each way and the radius is unchanged.
creatures::TornadoZone MaelstromWhirl(const CreatureEffects& effects, const BossAttack* entry)
{
    const Creature& boss = effects.creature;
    const float height = kMaelstromBodyHeight * boss.scale;
    creatures::TornadoZone zone = OwnedZone(boss, creatures::TornadoKind::kMaelstrom);
    zone.centre = boss.position + Vector3{0.0f, height * kMaelstromCentreShare, 0.0f};
    zone.radius = entry != nullptr ? entry->radius : kMaelstromRadiusWithoutEntry;
    zone.pull = entry != nullptr ? entry->pull : kMaelstromPullWithoutEntry;
    zone.swirl = kMaelstromSwirl;
    zone.bandLow = -height;
    zone.bandHigh = height;
    return zone;
}

}  // namespace

// Adds the zone of the current attack on each call, while its pulling steps last.
void KarybdisHazards(const CreatureEffects& effects)
{
    const Creature& boss = effects.creature;
    auto& zones = effects.context.creatures.bossEffects.tornadoZones;
    // One test is enough: a boss has a single attack at a time, so at most one zone is added
    // below. When the list is full this boss pulls nobody on this pass.
    if (zones.size() >= creatures::kMaxTornadoZones) return;
    const BossAttack* entry = FindBossAttack(effects.species.boss, boss.attackId);
    // Step 0 is included so that the weaker draw begins while the mouth opens; the maelstrom pulls
    // only in its step 1.
    if (boss.attackId == kGulpSpit && boss.attackStep <= 1) zones.push_back(GulpCone(effects, entry));
    if (boss.attackId == kMaelstrom && boss.attackStep == 1) zones.push_back(MaelstromWhirl(effects, entry));
}

}  // namespace game
