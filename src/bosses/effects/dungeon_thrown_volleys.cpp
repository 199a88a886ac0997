// The volleys a dungeon boss throws from its body at the strike point: dynamite sticks in a
// fan, cannon balls from the hull's ports, a mine cart down a track, poison orbs that bounce
// once and a glob of acid from above.
#include <algorithm>

#include "audio/sound_types.h"
#include "bosses/effects/dungeon_volleys.h"
#include "bosses/effects/effect_recipes.h"
#include "bosses/effects/hazards_common.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::FallingHazard;

using boss_moves::kBomb;
// Tested with `&`, so it acts as a flag inside `attackStep`: a step of 5 (4 + 1) throws the
// volley, a step of 1 a single stick.
constexpr std::uint8_t kMultiStickStep = 4;  // the step value the choice adds for the volley

// The terms are const, but the creature world is reached through a reference, so the lists behind
// them can still be filled.
creatures::BossEffectLists& Lists(const VolleyTerms& volley) { return volley.effects.context.creatures.bossEffects; }

// A volley's multi-stick throw is served by the first `bomb` entry of 2 or more sticks, the
// single one by the first below 2; either falls back to the first `bomb` entry.
const BossAttack* DynamiteEntry(const CreatureSpecies& species, bool multi)
{
    // Remembered during the scan so that a boss with only one kind of `bomb` entry still gets its
    // numbers. A lone entry of 3 sticks also serves the single throw; with no `bomb` entry the
    // answer is null and the defaults apply.
    const BossAttack* first = nullptr;
    for (const BossAttack& attack : species.boss.attacks) {
        if (attack.kind != kBomb) continue;
        if (first == nullptr) first = &attack;
        if ((attack.count >= 2) == multi) return &attack;
    }
    return first;
}

// Level and id are copied into the hazard, so it needs no link back to the creature record once it
// is in the list.
void StampSource(FallingHazard& hazard, const creatures::Creature& boss)
{
    hazard.sourceLevel = boss.stats.level;
    hazard.sourceId = boss.id;
}

std::uint16_t LeftHandModel(const CreatureSpecies& species)
{
    const ModelPart* hand = species.FindPart(BoneId::kHandL);
    return hand != nullptr ? hand->model : creatures::kNoHazardModel;
}

}  // namespace

// Takes only the effects from `aimed`. The volley is measured again with the entry picked by stick
// count, which need not be the entry the caller measured with.
void ThrowDynamite(const VolleyTerms& aimed)
{
    const CreatureEffects& effects = aimed.effects;
    const creatures::Creature& boss = effects.creature;
    const bool multi = (boss.attackStep & kMultiStickStep) != 0;
    const VolleyTerms volley = MeasureVolley(effects, DynamiteEntry(effects.species, multi));
    // A single throw is one stick whatever its entry says, since the fallback in DynamiteEntry may
    // have handed it one with a count of 3.
    const std::int32_t sticks = multi ? EntryCountOr(volley, 3, 2, 5) : 1;
    const float fan = EntryOr(volley, &BossAttack::angle, 50.0f);
    // Subtracting `right` puts the launch on the left-hand side, matching the hand model used
    // below. A boss 2 wide and 4 high throws from 2.6 up, 1 to the left and 0.6 ahead.
    const Vector3 launch = volley.position + Vector3{0.0f, 0.65f * volley.height, 0.0f} -
                           volley.right * (0.5f * volley.width) + volley.forward * (0.3f * volley.width);
    auto& hazards = Lists(volley).hazards;
    // The fan is laid out for the full `sticks`, so a volley cut short by the cap loses its last
    // sticks and the others keep their places.
    for (std::int32_t i = 0; i < sticks && hazards.size() < creatures::kMaxFallingHazards; ++i) {
        const Vector3 aim = creatures::FanPointAround(volley.position, volley.strike, fan, i, sticks, 1.0f);
        FallingHazard stick;
        stick.lit = 1;
        stick.start = launch;
        stick.landing = OnFloorOr(volley, aim);
        // Needs the landing settled first. A landing 10 blocks away gives 0.3 + 0.55 = 0.85.
        stick.flightTime = 0.03f * HorizontalDistance(launch, stick.landing) + 0.55f;
        // Each later stick burns 0.35 longer: with the default delay three sticks get 1.0, 1.35
        // and 1.7.
        stick.fuse = 0.35f * static_cast<float>(i) + EntryOr(volley, &BossAttack::delay, 1.0f);
        stick.radius = EntryOr(volley, &BossAttack::radius, 3.0f);
        stick.damage = VolleyDamage(volley, 1.3f);
        stick.size = effects.species.voxelSize * boss.scale;
        stick.model = LeftHandModel(effects.species);
        StampSource(stick, boss);
        hazards.push_back(stick);
    }
    // One swing for the whole volley, played even when the full list took no stick.
    PlaySoundAt(effects.context, launch, audio::kSoundMeleeSwing, 1.0f, 1.2f, 50.0f);
}

void FireCannons(const VolleyTerms& volley)
{
    const creatures::Creature& boss = volley.effects.creature;
    const std::int32_t balls = EntryCountOr(volley, 4, 1, 6);
    auto& hazards = Lists(volley).hazards;
    for (std::int32_t i = 0; i < balls && hazards.size() < creatures::kMaxFallingHazards; ++i) {
        FallingHazard ball;
        ball.lit = 1;
        ball.cannonball = 1;
        // Unlike the dynamite, the landing keeps the height the scatter gives it; no floor is
        // searched.
        ball.landing = creatures::ScatterPointThirds(volley.strike, static_cast<std::uint32_t>(boss.id), i);
        ball.start = HullCannonPoint(volley.effects.context.world, volley.position, boss.Yaw(), volley.height, i);
        // The stagger sits in the flight time here, as the fuse is the same for each ball. At 10
        // blocks ball 0 flies 1.0 and ball 3 flies 1.36.
        ball.flightTime = 0.03f * HorizontalDistance(ball.start, ball.landing) + 0.7f + 0.12f * static_cast<float>(i);
        ball.fuse = 0.05f;
        ball.radius = EntryOr(volley, &BossAttack::radius, 2.0f);
        ball.damage = VolleyDamage(volley, 1.2f);
        ball.size = 0.5f;
        StampSource(ball, boss);
        hazards.push_back(ball);
    }
}

void RollMineCart(const VolleyTerms& volley)
{
    const creatures::Creature& boss = volley.effects.creature;
    creatures::MineCart cart;
    // The first two terms equal the volley's reach and 0.8 more sets the cart beyond it: a boss 2
    // wide starts it 2.9 ahead of its centre.
    cart.start = volley.position + volley.forward * (volley.width * 0.5f + 1.1f + 0.8f);
    // The end takes the start's height, so the track is level and its horizontal length is its
    // whole length.
    cart.end = {volley.strike.x, cart.start.y, volley.strike.z};
    cart.position = cart.start;
    cart.trackLength = HorizontalDistance(cart.start, cart.end);
    // The entry's `speed` multiplies the species' own. A species speed of 2 gives 7 by default,
    // while 0.5 would give 1.75 and is raised to 3.
    cart.speed = std::max(3.0f, volley.effects.species.speed * EntryOr(volley, &BossAttack::speed, 3.5f));
    cart.lifetime = EntryOr(volley, &BossAttack::seconds, 6.0f);
    cart.radius = EntryOr(volley, &BossAttack::radius, 1.4f);
    cart.damage = VolleyDamage(volley, 1.3f);
    cart.sourceLevel = boss.stats.level;
    cart.sourceId = boss.id;
    // The oldest cart makes room, even one still rolling.
    auto& carts = Lists(volley).mineCarts;
    if (carts.size() >= creatures::kMaxMineCarts) carts.erase(carts.begin());
    carts.push_back(cart);
}

void LobOrbs(const VolleyTerms& volley)
{
    const CreatureEffects& effects = volley.effects;
    const creatures::Creature& boss = effects.creature;
    const std::int32_t orbs = EntryCountOr(volley, 3, 1, 5);
    const float fan = EntryOr(volley, &BossAttack::angle, 40.0f);
    const Vector3 start = OrbLaunchPoint(boss, effects.species);
    auto& globs = Lists(volley).globs;
    for (std::int32_t i = 0; i < orbs && globs.size() < creatures::kMaxLobbedGlobs; ++i) {
        creatures::LobbedGlob orb;
        orb.start = start;
        // Both landings use the same fan slot, with 0.6 for the first and 1.0 for the bounce. Each
        // is set on its own floor, so the two may differ in height.
        orb.target = OnFloorOr(volley, creatures::FanPointAround(volley.position, volley.strike, fan, i, orbs, 0.6f));
        orb.bounceTarget =
            OnFloorOr(volley, creatures::FanPointAround(volley.position, volley.strike, fan, i, orbs, 1.0f));
        orb.bounces = 1;
        // Measured to the first landing, not to the bounce target. At 10 blocks the first orb
        // flies 0.75 and the third 0.95.
        orb.flightTime = 0.03f * HorizontalDistance(start, orb.target) + 0.45f + 0.1f * static_cast<float>(i);
        orb.radius = EntryOr(volley, &BossAttack::radius, 2.0f);
        orb.damage = VolleyDamage(volley, 0.8f);
        orb.cloudTime = EntryOr(volley, &BossAttack::pool, 8.0f);
        orb.sourceLevel = boss.stats.level;
        orb.sourceId = boss.id;
        globs.push_back(orb);
    }
    PlaySoundAt(effects.context, start, audio::kSoundSpellCast, 1.0f, 0.7f, 50.0f);
}

void DripAcid(const VolleyTerms& volley)
{
    const CreatureEffects& effects = volley.effects;
    const creatures::Creature& boss = effects.creature;
    const Vector3 start = AttackOriginPoint(effects.species, volley.position, boss.Yaw(), boss.scale);
    auto& globs = Lists(volley).globs;
    // Throws one glob and reads no count from the entry. With a full list the glob is dropped, yet
    // the sound below still plays.
    if (globs.size() < creatures::kMaxLobbedGlobs) {
        creatures::LobbedGlob glob;
        glob.start = start;
        glob.target = volley.strike;
        glob.flightTime = 0.02f * HorizontalDistance(start, volley.strike) + 0.55f;
        glob.radius = EntryOr(volley, &BossAttack::radius, 2.0f);
        glob.damage = VolleyDamage(volley, 0.8f);
        glob.cloudTime = EntryOr(volley, &BossAttack::pool, 8.0f);
        glob.sourceLevel = boss.stats.level;
        glob.sourceId = boss.id;
        globs.push_back(glob);
    }
    PlaySoundAt(effects.context, start, audio::kSoundSlimeSquish, 1.0f, 0.8f, 60.0f);
}

}  // namespace game
