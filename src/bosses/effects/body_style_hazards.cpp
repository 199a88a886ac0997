// The hazards of the bosses that fly, crawl, breathe fire as dragons or throw ice as giants:
// the boss state their scripts keep becomes lightning waiting to fall, gust cones, spit
// globs, burning strips and ice blocks. Chosen by the species' movement and style fields,
// on host and client alike; only the hazard tests hurt anyone.
#include <algorithm>
#include <cmath>

#include "audio/sound_types.h"
#include "bosses/effects/effect_builders.h"
#include "bosses/effects/effect_ground.h"
#include "bosses/effects/effect_lists.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/effects/later_attack_effects.h"
#include "bosses/effects/strike_launch.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/pose_measures.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using creatures::Creature;

// The value of the species' flight field that selects the dragon attacks. The looks in
// body_style_looks.cpp test for the same value, so the two must change together.
constexpr std::uint8_t kDragonFlight = 2;

using boss_moves::kGale;
using boss_moves::kLightning;
using boss_moves::kTempest;
using boss_moves::kSpit;
using boss_moves::kBoulder;
using boss_moves::kFireBreath;
using boss_moves::kStrafe;
using boss_moves::kLand;
using boss_moves::kGeysers;
using boss_moves::kCauldron;

// Between two strips of a sweeping breath, radians.
constexpr float kBreathStripTurn = 0.12f;
// A strafe lays a strip once it has gone this far, and leaves a gap over a jump this long.
constexpr float kStrafeStripLengthSq = 2.5f * 2.5f;
// Squared, like the strip length, so both compare with a squared distance and need no root.
constexpr float kStrafeGapLengthSq = 20.0f * 20.0f;
// A cauldron's lava lasts this long: tied to its boss, it ends with it.
constexpr float kCauldronSeconds = 3600.0f;
constexpr float kCauldronRampSeconds = 18.0f;

// The boss as the blocks measure it.
struct BodyTerms {
    const CreatureEffects& effects;
    // Not const, because the fire breath and the strafe write the last heading or point they used
    // into the boss's state.
    Creature& boss;
    Vector3 position;
    Vector3 forward;
    float scale = 1.0f;
    float width = 0.0f;   // species width, unscaled
    float height = 0.0f;  // species height, unscaled
    float damage = 0.0f;  // the boss's damage stat
};

// Position, facing and damage are copied once, so all the hazards of a pass start from the same
// measurements. The values must stay in the order in which BodyTerms declares its members.
BodyTerms MeasureBody(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    return BodyTerms{effects,
                     boss,
                     boss.position,
                     FacingDirection(boss.Yaw()),
                     boss.scale,
                     effects.species.width,
                     effects.species.height,
                     boss.stats.damage};
}

// Null when the species lacks this attack. Callers either leave or use fallback numbers, so test
// the result before reading it.
const BossAttack* Entry(const BodyTerms& body, std::uint8_t kind)
{
    return FindBossAttack(body.effects.species.boss, kind);
}

// These lists belong to the whole creature world, not to one boss. Their limits are therefore
// shared, and each launch checks the size before adding.
creatures::BossEffectLists& Lists(const BodyTerms& body) { return body.effects.context.creatures.bossEffects; }

// Only x and z of the point are used, so callers may pass points at the height of a flying body.
Vector3 Ground(const BodyTerms& body, const Vector3& point)
{
    return GroundPointBelow(body.effects.context.world, body.boss, point.x, point.z);
}

// Adds the boss's level and id to the strip. Passing the same point as from and to gives a round
// patch, as the geysers and the cauldron do.
void AddStrip(const BodyTerms& body, const Vector3& from, const Vector3& to, float width, float seconds, float damage,
              bool lava, float ramp)
{
    BuildBurningStrip(body.effects.context.creatures, body.effects.context.world, from, to, width, seconds, damage,
                      body.boss.stats.level, body.boss.id, lava, ramp);
}

// --- flying bosses: a strike at every moved strike point, a gust in the gale's blow -------------

void LaunchLightning(const BodyTerms& body)
{
    const BossAttack* lightning = Entry(body, kLightning);
    const BossAttack* tempest = Entry(body, kTempest);
    if (lightning == nullptr && tempest == nullptr) {
        ForgetLaunchWithoutStrikePoint(body.boss);
        return;
    }
    // This comes before the limit is tested, so when the list is full the strike is dropped.
    if (!TakeStrikeLaunch(body.boss)) return;
    // Any attack other than plain lightning uses the tempest's entry if there is one. Chosen can
    // still be null: a species with only a tempest whose running attack is lightning gets the
    // fallbacks of 1.2 s and 1.5 times the damage.
    const BossAttack* chosen = body.boss.attackId != kLightning && tempest != nullptr ? tempest : lightning;
    auto& strikes = Lists(body).lightning;
    if (strikes.size() >= creatures::kMaxPendingLightning) return;
    creatures::PendingLightning strike;
    strike.position = StrikePoint(body.boss);
    strike.delayLeft = chosen != nullptr ? chosen->delay : 1.2f;
    // Both delays start equal, so the share still to wait can be read later from delayLeft against
    // delayTotal.
    strike.delayTotal = strike.delayLeft;
    // A tempest's strikes are as wide as the plain lightning's.
    strike.radius = lightning != nullptr ? lightning->radius : 2.0f;
    // The entry's damage multiplies the boss's stat: a stat of 20 with the fallback of 1.5 gives
    // 30.
    strike.damage = body.damage * (chosen != nullptr ? chosen->damage : 1.5f);
    strike.sourceLevel = body.boss.stats.level;
    strike.sourceId = body.boss.id;
    strikes.push_back(strike);
}

// There is no test for a new step, so each pass of step 2 adds a cone from the current position
// and facing, and the gust turns with the boss.
void BlowGale(const BodyTerms& body)
{
    const BossAttack* gale = Entry(body, kGale);
    if (gale == nullptr || body.boss.attackId != kGale || body.boss.attackStep != 2) return;
    auto& cones = Lists(body).gales;
    if (cones.size() >= creatures::kMaxGaleCones) return;
    creatures::GaleCone cone;
    cone.origin = body.position + Vector3{0.0f, body.height * body.scale * 0.4f, 0.0f};
    cone.direction = body.forward;
    // The radius counts from the edge of the body, not its centre: a width of 4 at scale 1.5 adds
    // 3 blocks, so a radius of 10 makes a cone 13 blocks long.
    cone.length = body.width * body.scale * 0.5f + gale->radius;
    // The entry gives the full opening in degrees, and the cone keeps the cosine of half of it: 60
    // degrees become cos 30, about 0.87.
    cone.halfAngleCos = std::cos(gale->angle * 0.5f * kRadiansPerDegree);
    cone.strength = gale->push;
    cones.push_back(cone);
}

// --- crawling bosses: a glob of poison spat at every moved strike point ---------------------

void Spit(const BodyTerms& body)
{
    // Depends on the strike point alone and not on the running attack, so a glob can fly even
    // without a spit entry; the fallbacks below cover that.
    if (!TakeStrikeLaunch(body.boss)) return;
    const CreatureSpecies& species = body.effects.species;
    const BossAttack* spit = Entry(body, kSpit);
    const Vector3 mouth = AttackOriginPoint(species, body.position, body.boss.Yaw(), body.scale);
    // The glob starts 80 % of the way from the feet to the mouth and is then raised by 1.6 body
    // heights: a height of 1.5 at scale 2 lifts it 4.8 blocks.
    const Vector3 origin =
        body.position + (mouth - body.position) * 0.8f + Vector3{0.0f, body.height * body.scale * 1.6f, 0.0f};
    const Vector3& target = StrikePoint(body.boss);
    auto& globs = Lists(body).globs;
    if (globs.size() < creatures::kMaxLobbedGlobs) {
        creatures::LobbedGlob glob;
        glob.start = origin;
        glob.target = target;
        // Far targets take longer: 20 blocks give 0.7 + 0.5 = 1.2 s in the air.
        glob.flightTime = 0.7f + 0.025f * HorizontalDistance(origin, target);
        glob.radius = spit != nullptr ? spit->radius : 2.0f;
        glob.damage = body.damage * (spit != nullptr ? spit->damage : 0.8f);
        glob.cloudTime = spit != nullptr ? spit->pool : 8.0f;
        glob.sourceLevel = body.boss.stats.level;
        glob.sourceId = body.boss.id;
        globs.push_back(glob);
    }
    // Outside the limit test, so the spit is heard even when the list is full and no glob was
    // added.
    PlaySoundAt(body.effects.context, origin, audio::kSoundSlimeSquish, 1.0f, 0.7f, 50.0f);
}

// --- dragons: fire and lava laid by the running attack --------------------------------------

struct DragonTerms {
    const BodyTerms& body;
    // A reference, not a pointer: DragonAttack leaves before building these terms when the species
    // has no entry, so the attacks below need no null test.
    const BossAttack& entry;
    float mouthReach = 0.0f;  // horizontal distance from the position to the mouth
};

// The floor of 0.05 s prevents a division by zero, and the clamp holds a step that overruns at 1.
// With 0.3 s elapsed of 1.2 s the result is 0.25.
float StepProgressOf(const Creature& boss)
{
    return std::clamp(boss.attackElapsed / std::max(0.05f, boss.attackDuration), 0.0f, 1.0f);
}

// The same convention as the facing: angle 0 points along +z and a quarter turn along +x.
Vector3 HeadingDirection(float angle) { return {std::sin(angle), 0.0f, std::cos(angle)}; }

void FireBreath(const DragonTerms& dragon)
{
    const BodyTerms& body = dragon.body;
    Creature& boss = body.boss;
    // Looks at the two low bits only, so steps 2, 6 and 10 all blow fire.
    if ((boss.attackStep & 3) != 2) return;
    const float half = dragon.entry.angle * 0.5f * kRadiansPerDegree;
    // Sweeps from one edge of the fan to the other during the step: an angle of 60 degrees runs
    // from -30 through straight ahead at half time to +30, relative to the current yaw.
    const float heading = boss.Yaw() - half + 2.0f * half * StepProgressOf(boss);
    // Remembers a heading one radian back, well over the strip turn, so the first pass lays its
    // strip at once.
    if (body.effects.newStep) boss.boss.breathAngle = heading - 1.0f;
    // One pass lays at most one strip, so a long pass leaves a wider gap instead of filling it. A
    // 60 degree sweep, 1.05 radians, gives at most nine strips while the yaw holds still.
    if (std::fabs(heading - boss.boss.breathAngle) < kBreathStripTurn) return;
    boss.boss.breathAngle = heading;
    const Vector3 d = HeadingDirection(heading);
    // The strip begins halfway to the mouth, under the head, and the entry's radius counts from
    // the mouth. It carries 15 % of the attack's damage.
    AddStrip(body, Ground(body, body.position + d * (0.5f * dragon.mouthReach)),
             Ground(body, body.position + d * (dragon.mouthReach + dragon.entry.radius)), 1.5f, dragon.entry.burn,
             body.damage * dragon.entry.damage * 0.15f, false, 0.0f);
}

void Strafe(const DragonTerms& dragon)
{
    const BodyTerms& body = dragon.body;
    creatures::BossState& state = body.boss.boss;
    if (body.boss.attackStep != 2) return;
    const Vector3 point = Ground(body, body.position + body.forward * (0.8f * dragon.mouthReach));
    // Starting at the current point makes the distance zero on the first pass, so a strafe never
    // joins its fire to the place where an earlier one ended.
    if (body.effects.newStep) state.strafePoint = point;
    const float travelledSq = HorizontalDistanceSqXZ(state.strafePoint, point);
    if (travelledSq < kStrafeStripLengthSq) return;
    // After 3 blocks the square is 9, over 6.25, and a strip is laid. After 25 blocks it is 625,
    // over 400, and only the remembered point moves on.
    if (travelledSq < kStrafeGapLengthSq) {
        AddStrip(body, state.strafePoint, point, 2.2f, dragon.entry.burn, body.damage * dragon.entry.damage * 0.15f,
                 false, 0.0f);
    }
    // The next strip starts exactly where this one ended, which keeps the line of fire unbroken.
    state.strafePoint = point;
}

void Land(const DragonTerms& dragon)
{
    const BodyTerms& body = dragon.body;
    // Without the new step test the eight cracks and the shake would be added again on each pass
    // of the step.
    if (!body.effects.newStep || body.boss.attackStep != 2) return;
    const float reach = body.width * body.scale * 0.5f + dragon.entry.radius;
    // The seed comes from the id rather than a random draw, so the same id gives the same cracks
    // wherever they are computed: id 100 gives 3.
    const auto seed = static_cast<float>(static_cast<std::uint32_t>(body.boss.id) % 97u);
    for (std::int32_t i = 0; i < 8; ++i) {
        const auto fi = static_cast<float>(i);
        // The cracks lie 45 degrees apart, and each is turned by at most 0.3 radians, about 17
        // degrees. That is under half the spacing, so neighbours can't cross over.
        const Vector3 d = HeadingDirection(fi * kPi / 4.0f + 0.3f * std::sin(seed + fi));
        AddStrip(body, Ground(body, body.position + d * 1.5f), Ground(body, body.position + d * reach), 0.7f,
                 dragon.entry.burn, body.damage * dragon.entry.damage * 0.2f, true, 0.0f);
    }
    AddShakeSource(body.effects.context.creatures, body.position, 1.6f, 34.0f);
}

void Geysers(const DragonTerms& dragon)
{
    const BodyTerms& body = dragon.body;
    const Creature& boss = body.boss;
    // Runs twice, on the first pass of step 0 for the warning and of step 1 for the eruption. Both
    // derive the vents from the current position and yaw, so they match as long as the boss holds
    // still between them.
    if (!body.effects.newStep || boss.attackStep > 1) return;
    // A count of 0 still opens one vent, and a large one stops at 12.
    const auto n = static_cast<std::int32_t>(std::clamp<std::uint32_t>(dragon.entry.count, 1u, 12u));
    for (std::int32_t i = 0; i < n; ++i) {
        const Vector3 vent = Ground(body, creatures::RingPoint(body.position, boss.Yaw(), dragon.entry.radius, i, n));
        // The warning outlasts its step by 0.3 s, overlapping the start of the eruption: a step of
        // 1.5 s gives a disc of 1.8 s.
        if (boss.attackStep == 0) {
            // The warning disc grows until the eruption and hurts nobody.
            AddStrip(body, vent, vent, 2.0f, boss.attackDuration + 0.3f, 0.0f, true, boss.attackDuration);
        } else {
            AddStrip(body, vent, vent, 2.4f, dragon.entry.burn, body.damage * dragon.entry.damage * 0.15f, false,
                     0.0f);
        }
    }
}

void Cauldron(const DragonTerms& dragon)
{
    const BodyTerms& body = dragon.body;
    if (!body.effects.newStep || body.boss.attackStep != 2) return;
    const Vector3 centre = Ground(body, body.position);
    // One round patch under the boss with the entry's radius as its width. It carries the attack's
    // full damage, where the other dragon fires take 15 or 20 %.
    AddStrip(body, centre, centre, dragon.entry.radius, kCauldronSeconds, body.damage * dragon.entry.damage, true,
             kCauldronRampSeconds);
    AddShakeSource(body.effects.context.creatures, body.position, 2.0f, 40.0f);
}

void DragonAttack(const BodyTerms& body)
{
    const std::uint8_t id = body.boss.attackId;
    // Id 0 means that no attack is running.
    if (id == 0) return;
    const BossAttack* entry = Entry(body, id);
    if (entry == nullptr) return;
    const CreatureSpecies& species = body.effects.species;
    const Vector3 mouth = AttackOriginPoint(species, body.position, body.boss.Yaw(), body.scale);
    const DragonTerms dragon{body, *entry, HorizontalDistance(body.position, mouth)};
    switch (id) {
    case kFireBreath: FireBreath(dragon); break;
    case kStrafe: Strafe(dragon); break;
    case kLand: Land(dragon); break;
    case kGeysers: Geysers(dragon); break;
    case kCauldron: Cauldron(dragon); break;
    default: break;
    }
}

// --- giants: a block of ice thrown at every moved strike point -------------------------------

void ThrowIce(const BodyTerms& body)
{
    if (!TakeStrikeLaunch(body.boss)) return;
    const BossAttack* boulder = Entry(body, kBoulder);
    const Vector3 start = BoulderLiftPoint(body.effects.species, body.position, body.boss.Yaw(), body.scale, 1.0f);
    const Vector3& landing = StrikePoint(body.boss);
    auto& blocks = Lists(body).iceBlocks;
    if (blocks.size() < creatures::kMaxFallingIceBlocks) {
        creatures::FallingIceBlock block;
        block.start = start;
        block.landing = landing;
        // A throw of 20 blocks takes 0.9 + 0.6 = 1.5 s.
        block.flightTime = 0.9f + 0.03f * HorizontalDistance(start, landing);
        // The scale counts as at least 0.6, so the smallest block measures 0.96; at scale 2 it is
        // 3.2.
        block.size = std::max(0.6f, body.scale) * 1.6f;
        block.radius = boulder != nullptr ? boulder->radius : 3.0f;
        block.damage = body.damage * (boulder != nullptr ? boulder->damage : 1.2f);
        block.sourceLevel = body.boss.stats.level;
        block.sourceId = body.boss.id;
        blocks.push_back(block);
    }
    PlaySoundAt(body.effects.context, start, audio::kSoundMeleeSwing, 1.0f, 0.3f, 60.0f);
}

}  // namespace

// Must run on each pass, since a step's first pass is seen only then. The tests are independent,
// so a species that matches several gets the hazards of each.
void LaunchBodyStyleHazards(const CreatureEffects& effects)
{
    const CreatureSpecies& species = effects.species;
    const BodyTerms body = MeasureBody(effects);
    if (species.movementType == MovementType::kAir) {
        LaunchLightning(body);
        BlowGale(body);
    }
    if (species.crawl != 0) Spit(body);
    if (species.flight == kDragonFlight) DragonAttack(body);
    if (species.giant != 0) ThrowIce(body);
}

}  // namespace game
