/*
 * Turns a creature's attack state into what is seen of it: pose inputs, model set, glow, hiding
 * and extra copies. FillBossAttackInputs writes the attack, its timing and one variant number into
 * the pose parameters. ChooseBossLook gathers the same state into LookFacts and runs rules from
 * general to kind-specific, where a later rule overrides an earlier one. PlaceBossCopies handles a
 * single attack of one kind. The creature is read and not changed, so timing comes from its clocks
 * and the context's. Rules that need the boss port are skipped when the context has none.
 */
#include "creatures/drawing/boss_attack_look.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/boss_port.h"
#include "models/definitions/boss_queries.h"
#include "models/pose/motion_math.h"

namespace creatures {

namespace {

constexpr float kNearSquared = 144.0f;  // 12 blocks, horizontally
constexpr std::uint8_t kFlightDragon = 2;
// This is an attack id like the others, but the strike looks leave it out.
constexpr std::uint8_t kStunned = 6;
constexpr std::uint8_t kLeapAttack = 4;
constexpr std::uint32_t kGiantGlow = 0x8FD8FF;
constexpr std::uint32_t kDragonGlow = 0xFF7A2A;

// What every rule reads of one creature in one pass.
struct LookFacts {
    // These are references, so the facts must not outlive the call that builds them.
    const Creature& creature;
    const game::CreatureSpecies& species;
    const BossLookContext& context;
    std::uint8_t attack = 0;
    std::uint8_t step = 0;
    float elapsed = 0.0f;
    // Share of the current step that has passed, 0 to 1.
    float p = 1.0f;
    float health = 1.0f;
    float poseClock = 0.0f;
    float bossClock = 0.0f;
    bool attacking = false;
    bool roused = false;
    bool near = false;
};

// A step of 0.05 s or less counts as finished, which also keeps the division away from zero; 0.6 s
// into 1.2 s gives 0.5.
float Progress(float elapsed, float duration)
{
    return duration > 0.05f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

// A creature without a maximum health counts as unhurt.
float HealthShare(const Creature& creature)
{
    return creature.stats.maxHealth > 0.0f ? creature.stats.health / creature.stats.maxHealth : 1.0f;
}

// The attack must be listed for the boss, and the phase its health share gives must have reached
// the attack's first phase.
bool Available(const game::CreatureSpecies& species, float health, std::uint8_t attack)
{
    const game::BossAttack* entry = game::FindBossAttack(species.boss, attack);
    return entry != nullptr &&
           static_cast<std::int64_t>(game::BossPhaseForHealth(species.boss, health)) >= entry->from;
}

// A chasing creature is near at any distance; otherwise only the horizontal distance counts, so a
// player far above still qualifies.
bool IsNear(const Creature& creature, const Vector3& player)
{
    const float dx = player.x - creature.position.x;
    const float dz = player.z - creature.position.z;
    return creature.chaseTimer > 0.0f || dx * dx + dz * dz < kNearSquared;
}

float HorizontalLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Positive pitch looks down. The horizontal part is held at 0.1 or more, so a target 5 blocks
// straight below gives about 1.55 rad.
float PitchToward(const Vector3& d) { return std::atan2(-d.y, std::max(0.1f, HorizontalLength(d))); }

// The lower bound matters because callers divide world distances by this to get model voxels.
float PerVoxel(const Creature& creature, const game::CreatureSpecies& species)
{
    return std::max(0.01f, creature.scale * species.voxelSize);
}

// Negative clocks count as 0, so the result stays at or above 0 and below the period.
float PositiveFmod(float value, float period) { return std::fmod(std::max(value, 0.0f), period); }

// The giant's frost glow through its crushing attack: full, fading, then out.
float GiantGlowAmount(std::uint8_t step, float p)
{
    // The steps join without a jump: 0.45 through step 0, down to 0.315 at the end of step 1, then
    // from 0.315 to 0. Callers ask for steps 0 to 2 only.
    const float g = step == 0 ? 1.0f : (step == 1 ? 1.0f - 0.3f * p : 0.7f * (1.0f - p));
    return 0.45f * g;
}

void SetGlow(BossLook& look, float amount, std::uint32_t colour)
{
    look.glow = amount;
    look.glowColour = colour;
    look.glowOn = true;
}

// The per-creature flicker of the ghost captain: about one slot in eight of 1/9 s lights up,
// a pattern of its own per creature id.
bool IdFlicker(EntityId id, float poseClock)
{
    // The slot stays the same for 1/9 s. With the id it fully decides the answer, so the flicker
    // needs no stored state and repeats for equal inputs.
    const std::uint32_t slot = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(9.0f * poseClock)));
    const std::uint32_t mixed = (static_cast<std::uint32_t>(id) * 40503u) ^ (slot * 0x9E3779B1u);
    return (mixed >> 11) % 100u < 12u;
}

// Heart block n of the kind rules, none (0) when the kind keeps the model set.
std::int32_t KindBlock(const LookFacts& f, BossLook& look)
{
    const std::uint8_t a = f.attack;
    const std::uint8_t s = f.step;
    const float t = f.poseClock;
    const float ec = f.context.effectClock;
    const bool calm = !f.roused && !f.attacking;
    const bool striking = f.attacking && a != kStunned;
    // Within a kind the first matching return wins, so the order of the tests is their priority.
    // Any glow goes into the look passed in, even when the block returned is 0.
    switch (f.species.dungeon) {
    case 1: return a == 3 || a == 44 || (a == 45 && s == 2) ? 1 : 0;
    // Two sines of different speed add up to an uneven flicker, whatever the attack.
    case 2: return std::sin(13.0f * t) + 0.6f * std::sin(31.0f * t + 1.3f) > 0.3f ? 1 : 0;
    case 3:
        if (a == 53 && (s == 0 || s == 2))
            return static_cast<std::int64_t>(std::floor(9.0f * t)) % 2 == 0 ? 1 : 0;
        return IdFlicker(f.creature.id, t) ? 1 : 0;
    case 4: {
        // Two independent signs share one block number: 3 for the attack being available, 2 for
        // the harpoon, 4 for both. The harpoon sign pulses, so together they alternate between 4
        // and 3.
        const bool open = Available(f.species, f.health, 57);
        const bool harpoon = f.context.port != nullptr &&
                             f.context.port->NeckHarpoonOpen(f.creature, f.species) && std::sin(10.0f * t) > -0.2f;
        if (open && harpoon) return 4;
        if (open) return 3;
        if (harpoon) return 2;
        return f.near || f.attacking ? 1 : 0;
    }
    case 5:
        // The second half of step 0 blinks ahead of the steady light of step 1.
        if (a == 61 && (s == 1 || (s == 0 && f.p > 0.5f && std::sin(14.0f * t) > 0.0f)))
            return 2;
        return f.near || f.attacking ? 1 : 0;
    case 6:
        if (!f.roused) return 1;
        // The block climbs 2, 3, 4 through step 0, changing at 35% and 70%, holds 4 in step 1 and
        // drops to 3 in step 2.
        if (a == 61) {
            if (s == 1) return 4;
            if (s == 2) return 3;
            return f.p < 0.35f ? 2 : (f.p < 0.7f ? 3 : 4);
        }
        if (a == 64) return 3;
        return a == 62 && s == 0 ? 2 : 0;
    case 7:
        return (a == 66 && (s == 1 || (s == 0 && (f.p > 0.4f || std::sin(16.0f * t) > 0.0f)))) || (a == 68 && s <= 1)
                   ? 1
                   : 0;
    case 8: return a == 44 || a == 69 || a == 72 || (a == 71 && s == 2) || (a == 70 && s == 1) ? 1 : 0;
    case 9:
        // The glow climbs from 0.15 to 0.5 during step 0 and so meets the steady 0.5 of step 1.
        if (a == 74 && s <= 1)
            SetGlow(look, s == 1 ? 0.5f : 0.15f + 0.35f * f.p, 0xFFD86A);
        return (a == 28 && s >= 2) || (a == 73 && s == 0 && (f.p > 0.3f || std::sin(14.0f * t) > 0.0f)) ||
                       (a == 74 && s <= 1) || ((a == 75 || a == 76) && s == 0)
                   ? 1
                   : 0;
    case 10: return (a >= 78 && a <= 81 && s == 0) || a == 44 || (a == 81 && s == 1) ? 1 : 0;
    case 11:
        return ((a == 82 || a == 84 || a == 85) && (s == 1 || s == 2)) || (a == 83 && (s == 2 || s == 3)) ? 1 : 0;
    case 12:
        if (a == 28 && s <= 2)
            SetGlow(look, GiantGlowAmount(s, f.p), kGiantGlow);
        return 0;  // its fury block follows the variant input, below
    case 13: {
        // For attack 92 the half seconds of step 2 are numbered from 0, and numbers 1, 4, 7 and so
        // on light for their first quarter second: 0.5 to 0.75 s, then 2.0 to 2.25 s.
        const bool molten =
            (a == 91 && ((s == 0 && (f.p > 0.35f || std::sin(12.0f * t) > 0.0f)) || s == 1 || (s == 2 && f.elapsed < 0.4f))) ||
            (a == 95 && s <= 1) ||
            (a == 92 && s == 2 && static_cast<std::int64_t>(std::floor(2.0f * f.elapsed)) % 3 == 1 &&
             std::fmod(f.elapsed, 0.5f) < 0.25f);
        if (molten) {
            SetGlow(look, 0.18f, 0xFF7A2A);
            return 2;
        }
        if (calm) return 3;
        return std::sin(5.0f * t) > 0.2f ? 1 : 0;
    }
    case 14: return (a == 96 && s <= 2) || (a == 97 && s <= 1) || a == 98 || (a == 99 && s != 1) ? 1 : 0;
    case 15:
        if (a == 28 && s == 0) return 2;
        if (a == 103 || (a == 101 && s == 3) || (a == 28 && s >= 2)) return 1;
        if (BlinkFactor(t) > 0.5f) return 1;
        // Lit for the last 0.8 s of each 4.2 s.
        return PositiveFmod(t, 4.2f) > 3.4f ? 2 : 0;
    case 16:
        if ((a == 104 || a == 106) && s <= 1) return 1;
        // The high threshold leaves a short light of about 0.9 s in every 5.2 s.
        return std::sin(1.2f * t) > 0.85f ? 2 : 0;
    case 17:
        // The counter window is tested first, so its steady light replaces the short beat below
        // while it is open.
        if (f.context.port != nullptr && f.context.port->BellCounterWindow(f.creature, f.species)) {
            SetGlow(look, 0.12f, 0xFFD27A);
            return 1;
        }
        return (f.attacking || f.roused) && PositiveFmod(f.bossClock, 1.0f) < 0.18f ? 2 : 0;
    case 18:
        // The glow is set apart from the block, so it joins whichever block is returned.
        if (SacrificeShown(f.creature.boss))
            SetGlow(look, 0.14f, 0xFF2A3A);
        if (striking) return 1;
        return f.roused || a == kStunned ? 2 : 0;
    case 19:
        if (a == 117 && s == 1) return std::fmod(ec, 0.6f) < 0.3f ? 2 : 0;
        if (striking) return 1;
        return calm ? 3 : 0;
    case 20:
    case 23:
        if (striking) return 1;
        return calm ? 2 : 0;
    case 21:
        if (a == 125 && s <= 1) return std::fmod(ec, 0.5f) < 0.25f ? 1 : 0;
        return calm ? 2 : 0;
    case 22:
        if (calm) return 1;
        if (a == 129) {
            SetGlow(look, 0.16f + 0.08f * std::sin(6.0f * ec), 0x8AE62A);
            return 2;
        }
        return 0;
    case 24:
        if (a == 137 && s <= 1) {
            SetGlow(look, 0.3f, 0xE6F0FF);
            return 1;
        }
        return (a == 136 && s <= 1) || (a == 138 && s <= 2) || (a == 139 && s <= 2) ? 2 : 0;
    case 25: {
        if (calm) return 2;
        // Two beats in each second of the boss clock, 0 to 0.12 and 0.28 to 0.38, with the glow on
        // the same beats.
        const float x = PositiveFmod(f.bossClock, 1.0f);
        if (x < 0.12f || (x >= 0.28f && x < 0.38f)) {
            SetGlow(look, 0.12f, 0xFF7A2A);
            return 1;
        }
        return 0;
    }
    case 26:
        if (calm) return 3;
        if (f.creature.boss.kind26 != 0) return 1;
        return (a == 144 && s == 0) || (a == 147 && s <= 1) ? 2 : 0;
    case 27: return (a == 149 || a == 150 || a == 151) && s <= 1 ? 1 : 0;
    case 28:
        if (calm) return 1;
        return a == 156 ? 2 : 0;
    case 29:
        // While the stage timer runs, the stage number itself is the block, 1 to 3; this outranks
        // the block for attack 160.
        if (f.creature.boss.stageTimer > 0.0f && f.creature.boss.stage >= 1 && f.creature.boss.stage <= 3)
            return f.creature.boss.stage;
        return Available(f.species, f.health, 160) ? 4 : 0;
    case 30:
        if (a == 28 && s == 0) return 3;
        return (a == 163 && s <= 6) || (a == 164 && s <= 2) ? 2 : 0;
    default: return 0;
    }
}

bool HiddenNow(const LookFacts& f)
{
    const std::uint8_t a = f.attack;
    const std::uint8_t s = f.step;
    switch (f.species.dungeon) {
    case 3: return a == 53 && s == 1;
    case 4: return a == 54 && s == 4;
    case 8: return a == 71 && s == 1;
    // Flickers through the last 45% of step 0, then stays hidden for all of step 1.
    case 14: return a == 99 && (s == 1 || (s == 0 && f.p > 0.55f && std::sin(40.0f * f.poseClock) > 0.0f));
    case 20: return a == 121 && (s == 1 || s == 2);  // the dwarf king sinks out of sight while he burrows
    case 24: return a == 137 && s == 1 && f.elapsed < 0.12f;
    default: return false;
    }
}

}  // namespace

void FillBossAttackInputs(const Creature& creature, const game::CreatureSpecies& species,
                          const BossLookContext& context, PoseParams& params)
{
    params.attackId = creature.attackId;
    params.attackStep = creature.attackStep;
    params.attackTime = creature.attackElapsed;
    params.attackLength = creature.attackDuration;
    const std::vector<game::BossAttack>& attacks = species.boss.attacks;
    // With no attack running, a leap or a wind-up is passed on as an attack so that it can still
    // be posed. The leap is tried first and needs an entry of its own, which supplies its length.
    if (creature.attackId == 0 && !attacks.empty()) {
        const game::BossAttack* leap = game::FindBossAttack(species.boss, kLeapAttack);
        if (creature.leapState != 0 && leap != nullptr) {
            params.attackId = kLeapAttack;
            params.attackTime = creature.leapTime;
            params.attackLength = leap->seconds;
        } else if (creature.windUpTimer > 0.0f &&
                   (game::FindBossAttack(species.boss, 1) != nullptr || game::FindBossAttack(species.boss, 2) != nullptr)) {
            // The time and length are fixed, so they do not follow the wind-up timer. Id 1 is used
            // even if the species lists only attack 2.
            params.attackId = 1;
            params.attackTime = 1.0f;
            params.attackLength = 0.45f;
        }
    }
    params.alert = IsNear(creature, context.player) ? 1 : 0;

    const float health = HealthShare(creature);
    // Taken from the creature, not from params, so a leap or wind-up passed on above does not
    // count as an attack in the variant rules.
    const std::uint8_t attack = creature.attackId;
    const std::uint8_t step = creature.attackStep;
    const bool leaping = creature.leapState != 0;
    // The default turns to 1 once attack 5 is available, but not while it runs. Availability of
    // 12, 18 or 26 sets 1 regardless, and the switch below may replace either result.
    float variant = Available(species, health, 5) && attack != 5 ? 1.0f : 0.0f;
    if (Available(species, health, 12) || Available(species, health, 18) || Available(species, health, 26))
        variant = 1.0f;
    switch (species.dungeon) {
    case 12: variant = Available(species, health, 89) && !(attack == 89 && step == 0) ? 1.0f : 0.0f; break;
    // Two values share one number: 2 is added when attack 110 is available, and the rest is the
    // clock within 2 s. A clock of 5.5 gives 1.5, or 3.5 with the attack available.
    case 17: variant = (Available(species, health, 110) ? 2.0f : 0.0f) + PositiveFmod(creature.boss.clock, 2.0f); break;
    case 19:
        // The leap distance is given in model voxels: 6 blocks at 0.1 blocks per voxel make 60.
        variant = leaping ? HorizontalLength(creature.leapTarget - creature.position) / PerVoxel(creature, species) : 0.0f;
        break;
    case 21:
        if (leaping && attack == 124 && context.port != nullptr)
            params.lookPitch = PitchToward(creature.leapTarget - context.port->ThirdPartPoint(creature, species));
        break;
    case 22: {
        variant = 0.0f;
        if (attack == 148 && (step == 1 || step == 2) && context.port != nullptr &&
            OutsideArenaAllowedAngle(creature, *context.port))
            variant = 1.0f;
        break;
    }
    case 23: {
        variant = 0.0f;
        const bool dive = leaping && attack == 132 && step >= 1;
        const bool rear = attack == 133 && step >= 2;
        if ((dive || rear) && context.port != nullptr) {
            const Vector3 d = creature.leapTarget - context.port->HeadTopPoint(creature, species);
            const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            // A dive passes its reach in voxels, which is never negative, so -1 can stand for the
            // rear case.
            variant = dive ? length / PerVoxel(creature, species) : -1.0f;
            params.lookPitch = PitchToward(d);
            // This replaces the yaw already in params; a yaw written after this call would undo
            // the aim.
            params.facingYaw = std::atan2(d.x, d.z);
        }
        break;
    }
    case 25: variant = PositiveFmod(creature.boss.clock, 1.0f); break;
    case 26: variant = creature.boss.kind26 != 0 ? 1.0f : 0.0f; break;
    case 28: variant = attack == 154 && step >= 1 && step <= 4 ? static_cast<float>(step) : 0.0f; break;
    case 29: variant = Available(species, health, 160) ? 1.0f : 0.0f; break;
    default: break;
    }
    params.bossPhase = variant;
}

bool OutsideArenaAllowedAngle(const Creature& creature, const BossPort& port)
{
    if (creature.boss.arenaState != 1)
        return false;
    float distance = 0.0f;
    const float angle = port.ArenaLocalPolar(creature, creature.position, distance);
    // The limit is an angle to either side: a value of 5 on a span of 10 allows 30 degrees. The
    // clamp keeps asin within its domain, and a value at or above the span allows 90 degrees.
    const float allowed =
        std::asin(std::clamp(creature.boss.arenaValue / std::max(1.0f, creature.boss.arenaSpan), 0.0f, 1.0f));
    return std::fabs(WrapAngle(angle)) > allowed;
}

BossLook ChooseBossLook(const Creature& creature, const game::CreatureSpecies& species, float variantInput,
                        const BossLookContext& context)
{
    LookFacts f{creature, species, context};
    f.attack = creature.attackId;
    f.step = creature.attackStep;
    f.elapsed = creature.attackElapsed;
    f.p = Progress(creature.attackElapsed, creature.attackDuration);
    f.health = HealthShare(creature);
    f.poseClock = creature.pose.clock;
    f.bossClock = creature.boss.clock;
    f.attacking = creature.attackId != 0;
    f.roused = creature.boss.roused != 0;
    f.near = IsNear(creature, context.player);

    BossLook look;
    const std::int32_t count = static_cast<std::int32_t>(species.modelSets.size());
    const std::int32_t hv = species.heartVariant;
    // Heart sets repeat the basic variants in groups of hv, so a variant outside the first group
    // falls back to 0.
    const std::int32_t base = creature.variant < hv ? creature.variant : 0;
    // Variant 1 with hv = 3 and block 2 gives set 7. A set the species does not have is ignored,
    // and the earlier choice stands.
    const auto heart = [&](std::int32_t n) {
        const std::int32_t set = base + hv * n;
        if (hv > 0 && set < count)
            look.modelSet = set;
    };

    look.modelSet = creature.variant;
    if (variantInput > 0.5f && species.furyVariant > 0) {
        look.modelSet = species.furyVariant < count ? species.furyVariant : creature.variant;
    }
    // Flying species take the attack set for attacks 17 and 18 only; the others take it for any
    // attack but 6 and 11.
    if (species.attackVariant > 0 && species.attackVariant < count && f.attack != 0 && f.attack != kStunned &&
        f.attack != 11 && (species.movementType != game::MovementType::kAir || f.attack == 17 || f.attack == 18))
        look.modelSet = species.attackVariant;
    if (species.giant != 0 && context.port != nullptr) {
        const float weight = context.port->GiantPoseWeight(creature);
        if (weight > 0.0f && hv >= 0 && hv < count) {
            // The phase runs 0 to 1, faster in attack 34, and lights in two windows that widen
            // with the weight. At weight 1 they are below 0.25 and between 0.3 and 0.53.
            const float x = std::fmod((f.attack == 34 ? 1.6f : 1.1f) * f.poseClock, 1.0f);
            if (weight * 0.15f + 0.1f > x || (x > 0.3f && weight * 0.15f + 0.38f > x))
                look.modelSet = base + hv < count ? base + hv : hv;
        }
        if (f.attack == 28 && f.step <= 2)
            SetGlow(look, GiantGlowAmount(f.step, f.p), kGiantGlow);
    }
    if (species.flight == kFlightDragon && hv > 0 && context.port != nullptr) {
        // These sets follow one another from hv, one per value, unlike the heart groups: 1 means
        // hv and 3 means hv + 2.
        const std::int32_t n = context.port->BossPoseFlags(creature, species);
        if (n != 0 && hv + n - 1 < count)
            look.modelSet = hv + n - 1;
        if (n == 3)
            SetGlow(look, 0.2f + 0.08f * std::sin(5.0f * f.poseClock), kDragonGlow);
    }

    look.hidden = HiddenNow(f);
    if (hv > 0 && species.dungeon != 0) {
        // The kind rules write to a look of their own, so a giant or dragon glow set above
        // survives unless the kind really sets one.
        BossLook glow;
        const std::int32_t block = KindBlock(f, glow);
        if (block > 0)
            heart(block);
        if (species.dungeon == 12 && variantInput > 0.5f)
            heart(1);
        if (glow.glowOn)
            SetGlow(look, glow.glow, glow.glowColour);
    }
    return look;
}

// On false the copies are left unwritten, so the caller must check the result before reading them.
bool PlaceBossCopies(const Creature& creature, const game::CreatureSpecies& species, BossCopies& copies)
{
    const std::int32_t count = static_cast<std::int32_t>(species.modelSets.size());
    const std::int32_t hv = species.heartVariant;
    const std::int32_t base = creature.variant < hv ? creature.variant : 0;
    if (species.dungeon != 30 || creature.attackId != 163 || creature.attackStep > 6 || creature.leapState == 0 ||
        hv <= 0 || base + hv >= count)
        return false;
    const game::BossAttack* entry = game::FindBossAttack(species.boss, 163);
    const float radius = std::clamp(entry != nullptr ? entry->radius : 6.0f, 3.0f, 10.0f);
    const Vector3& target = creature.leapTarget;
    const Vector3& at = creature.position;
    // The bearing from the target to the boss. The copies stand 90, 180 and 270 degrees on from
    // it, leaving the first quarter to the boss.
    const float a0 = std::atan2(at.x - target.x, at.z - target.z);
    const std::uint8_t step = creature.attackStep;
    const float q = step == 0 ? Progress(creature.attackElapsed, creature.attackDuration) : 1.0f;
    // Steps 1 to 6 send copies 1, 2, 3, 1, 2, 3; in step 0 none dashes, as the loop starts at 1.
    const std::int32_t dasher = step == 0 ? 0 : (step - 1) % 3 + 1;
    for (std::int32_t m = 1; m <= 3; ++m) {
        const float a = a0 + static_cast<float>(m) * kPi * 0.5f;
        const Vector3 home{target.x + std::sin(a) * radius, target.y, target.z + std::cos(a) * radius};
        Vector3 point = step == 0 ? at + (home - at) * q : home;
        if (m == dasher) {
            // The dash fills the last 0.3 s of the step: with a length of 1 s it starts at 0.7 s
            // and is halfway at 0.85 s.
            const float dash =
                std::clamp((creature.attackElapsed - (creature.attackDuration - 0.3f)) / 0.3f, 0.0f, 1.0f);
            point = home + (target - home) * dash;
        }
        // The height is set after both moves, so the copies stay level with the boss even if the
        // target lies higher or lower.
        point.y = at.y;
        copies.points[m - 1] = point;
        copies.yaws[m - 1] = std::atan2(target.x - point.x, target.z - point.z);
    }
    return true;
}

}  // namespace creatures
