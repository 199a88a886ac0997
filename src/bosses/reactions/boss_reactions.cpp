// A hurt boss answers a player's direct blow with the reaction its fight is built around: it
// drops its guard after a heavy blow, the harpoon stuns it, its bell note rebounds, its aura
// breaks, its orbs shatter, its bite lets go, its tentacles shrink or its shadows vanish. The
// reactions only change the boss's attack state; its next step plays them out.
#include "bosses/reactions/boss_reactions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bosses/ground/boss_ids.h"
#include "bosses/geometry/body_points.h"
#include "bosses/reactions/blow_source.h"
#include "bosses/state/attack_cycle.h"
#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {
namespace {

using namespace boss_kinds;
using namespace boss_moves;
using creatures::Creature;

constexpr float kShortestStunSeconds = 0.3f;
constexpr float kChestRise = 0.9f;  // the player's chest above the blow's source point
constexpr float kHarpoonFront = -0.3f;
constexpr float kBellFront = -0.35f;
constexpr float kTightBeatSeconds = 0.5f;
constexpr float kBeatSeconds = 2.0f / 3.0f;
constexpr std::int32_t kMostTempoBeats = 12;
constexpr float kTempoLongestSeconds = 6.2f;
constexpr float kAuraStunSeconds = 1.2f;       // without a sacrifice entry
constexpr std::uint32_t kMostOrbs = 3;
constexpr float kOrbRingRadius = 3.2f;          // without a red-core entry
constexpr float kOrbBreakReach = 2.6f;          // an orb this close to the chest breaks
constexpr float kOrbRangedShot = 6.0f;          // farther shots break an orb they pass
constexpr float kOrbPassWidth = 1.2f;
constexpr float kSpentCoreSeconds = 2.5f;       // without a red-core entry
constexpr float kBiteReachPerScale = 4.0f;
constexpr float kBiteFarShot = 16.0f;
constexpr float kBitePassWidth = 2.0f;
constexpr float kRebirthStunSeconds = 3.0f;     // without a rebirth entry
constexpr float kTentacleRadius = 12.0f;        // without a void-grasp entry
constexpr float kTentacleReach = 0.75f;
constexpr float kLetGoSeconds = 1.0f;
constexpr float kShadowsFallSeconds = 0.6f;

struct Reaction {
    creatures::CreatureWorld& creatures;
    Creature& boss;
    const CreatureSpecies& species;
    BlowSource source;
    float damage = 0.0f;
    std::size_t usable = 0;
    std::uint32_t phase = 0;
    bool probe = false;
};

const BossAttack& Entry(const Reaction& r, std::size_t index) { return BossAttackAt(r.species.boss.attacks, index); }

// The first (or last) usable entry of the move; -1 when none.
std::int32_t FirstEntry(const Reaction& r, std::uint8_t move)
{
    for (std::size_t i = 0; i < r.usable; ++i) {
        if (Entry(r, i).kind == move) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int32_t LastEntry(const Reaction& r, std::uint8_t move)
{
    for (std::size_t i = r.usable; i-- > 0;) {
        if (Entry(r, i).kind == move) return static_cast<std::int32_t>(i);
    }
    return -1;
}

const BossAttack* EntryOrNull(const Reaction& r, std::int32_t index)
{
    return index >= 0 ? &Entry(r, static_cast<std::size_t>(index)) : nullptr;
}

// The running attack's entry, when it is one of the move.
const BossAttack* RunningEntry(const Reaction& r, std::uint8_t move)
{
    if (r.boss.attackVariant < r.usable && Entry(r, r.boss.attackVariant).kind == move) {
        return &Entry(r, r.boss.attackVariant);
    }
    return EntryOrNull(r, FirstEntry(r, move));
}

float Cooldown(const Reaction& r, std::size_t index) { return r.boss.boss.attackCooldowns[index]; }

void StartCooldown(Reaction& r, std::size_t index) { r.boss.boss.attackCooldowns[index] = Entry(r, index).cooldown; }

// The replaced attack's entry starts its cool-down as if it had ended.
void StartRunningCooldown(Reaction& r)
{
    if (r.boss.attackId != 0 && r.boss.attackVariant < r.usable) StartCooldown(r, r.boss.attackVariant);
}

void ClearPose(Creature& boss)
{
    boss.attackAnimating = 0;
    boss.swingTime = 0.0f;
    boss.moving = 0;
}

// The stunned state: an attack of its own that holds the body still until it ends, with no
// cool-down.
void Stun(Creature& boss, float seconds)
{
    boss.attackId = kStunned;
    boss.attackVariant = kNoBossAttackEntry;
    boss.attackStep = 0;
    boss.attackElapsed = 0.0f;
    boss.boss.attackFlag = 0;
    boss.attackDuration = seconds;
}

Vector3 Chest(const Reaction& r) { return r.source.point + Vector3{0.0f, kChestRise, 0.0f}; }

// 1. One heavy blow of at least the entry's `escape` share of its health makes the boss drop
// its guard (the collapse attack).
void Disarm(Reaction& r)
{
    Creature& boss = r.boss;
    const float maxHealth = boss.stats.maxHealth;
    if (r.species.movementType != MovementType::kGround || boss.attackId == kCollapse || !(maxHealth > 0.0f)) return;
    for (std::size_t i = 0; i < r.usable; ++i) {
        const BossAttack& entry = Entry(r, i);
        if (entry.kind != kCollapse || r.phase < static_cast<std::uint32_t>(entry.from) || Cooldown(r, i) > 0.0f ||
            maxHealth * entry.escape > r.damage) {
            continue;
        }
        StartCooldown(r, i);
        boss.attackVariant = static_cast<std::uint8_t>(i);
        boss.attackId = kCollapse;
        boss.attackStep = 0;
        boss.attackElapsed = 0.0f;
        boss.attackDuration = std::max(entry.windup, kShortestBossStepSeconds);
        boss.boss.attackFlag = 0;
        boss.boss.attackValue = 0.0f;
        ClearPose(boss);
        if (r.probe) {
            LogPrintf("SONDA jefe: %s se desarma (un golpe de %.0f: el %.0f %% de su vida)", r.species.id.c_str(),
                      static_cast<double>(r.damage), static_cast<double>(r.damage / maxHealth * 100.0f));
        }
        return;
    }
}

// 2. The escila's harpoon: a frontal blow while its neck is open stuns it.
void Harpoon(Reaction& r)
{
    const Creature& boss = r.boss;
    if (boss.attackId == kStunned || boss.removed != 0) return;
    bool open = false;
    if (boss.attackId == kBreakout) {
        open = boss.attackStep >= 1;
    } else if (const BossAttack* breakout = EntryOrNull(r, FirstEntry(r, kBreakout));
               breakout != nullptr && r.phase >= static_cast<std::uint32_t>(breakout->from)) {
        open = true;
    }
    open = open || boss.attackId == kTailLash || InAttackSteps(boss, kLurk, 1, 2) || InAttackSteps(boss, kJaw, 1, 3);
    if (!open || !r.source.FromFront(kHarpoonFront)) return;
    for (std::size_t i = 0; i < r.usable; ++i) {
        if (Entry(r, i).kind != kHarpoon || Cooldown(r, i) > 0.0f) continue;
        StartCooldown(r, i);
        Stun(r.boss, std::max(Entry(r, i).stun, kShortestStunSeconds));
        if (r.probe) {
            LogPrintf("SONDA jefe: %s golpe en el arpón: aturdida %.1f s", r.species.id.c_str(),
                      static_cast<double>(Entry(r, i).stun));
        }
        return;
    }
}

// The number of beats of a tempo entry that fit its attack at the period.
std::int32_t TempoBeats(const BossAttack& tempo, float period)
{
    std::int32_t n = std::clamp(static_cast<std::int32_t>(tempo.count), 1, kMostTempoBeats);
    while (n > 1 && static_cast<float>(n - 1) * 2.0f * period + std::max(tempo.seconds, 0.4f) + 0.1f >
                        kTempoLongestSeconds) {
        --n;
    }
    return n;
}

// Whether the carillon's bell vibrates now, by the first counter-note entry's timing.
bool BellVibrates(const Reaction& r, const BossAttack& timing)
{
    const Creature& boss = r.boss;
    const float t = boss.attackElapsed;
    if (boss.attackId == kToll) return t <= timing.seconds;
    if (boss.attackId != kTempo) return false;
    const BossAttack* tempo = EntryOrNull(r, FirstEntry(r, kTempo));
    if (tempo == nullptr) return false;
    const float period = r.phase >= static_cast<std::uint32_t>(tempo->from) ? kTightBeatSeconds : kBeatSeconds;
    const float pair = 2.0f * period;
    return t < static_cast<float>(TempoBeats(*tempo, period)) * pair &&
           std::fmod(t, pair) <= std::min(period, timing.seconds);
}

// 3. The carillon's counter-note: struck from the front while the bell vibrates, the note
// comes back on it.
void CounterNote(Reaction& r)
{
    Creature& boss = r.boss;
    if (boss.attackId == kStunned || boss.attackStep != 1 || boss.removed != 0) return;
    const std::int32_t first = FirstEntry(r, kCounterNote);
    if (first < 0 || !BellVibrates(r, Entry(r, static_cast<std::size_t>(first)))) return;
    const char* id = r.species.id.c_str();
    if (!r.source.FromFront(kBellFront)) {
        if (r.probe) {
            LogPrintf("SONDA jefe: %s: le das mientras la campana vibra, pero por detrás (la espalda del campanario "
                      "la tapa)",
                      id);
        }
        return;
    }
    const auto counter = static_cast<std::size_t>(LastEntry(r, kCounterNote));
    if (Cooldown(r, counter) > 0.0f) {
        if (r.probe) {
            LogPrintf("SONDA jefe: %s: le das a la campana mientras vibra, pero aún no (la contranota se enfría %.1f s)",
                      id, static_cast<double>(Cooldown(r, counter)));
        }
        return;
    }
    const BossAttack& entry = Entry(r, counter);
    StartRunningCooldown(r);
    StartCooldown(r, counter);
    Stun(boss, std::max(entry.stun, kShortestStunSeconds));
    ClearPose(boss);
    if (r.probe) {
        LogPrintf("SONDA jefe: %s: ¡contranota! le das a la campana mientras vibra: la nota le vuelve, aturdido %.1f s "
                  "(x%.1f)",
                  id, static_cast<double>(entry.stun), static_cast<double>(entry.weak));
    }
}

// 4. The kharra's sacrifice aura breaks under any blow; true when it did.
bool BreakAura(Reaction& r)
{
    Creature& boss = r.boss;
    if (!(boss.boss.auraTime > 0.0f || boss.boss.auraOn != 0) || boss.attackId == kStunned) return false;
    StartRunningCooldown(r);
    boss.boss.auraTime = 0.0f;
    boss.boss.auraOn = 0;
    const BossAttack* sacrifice = EntryOrNull(r, FirstEntry(r, kSacrifice));
    const float seconds = std::max(sacrifice != nullptr ? sacrifice->stun : kAuraStunSeconds, kShortestStunSeconds);
    Stun(boss, seconds);
    ClearPose(boss);
    if (r.probe) {
        LogPrintf("SONDA jefe: %s: le das con el aura de su sacrificio: se le va y se tambalea %.1f s",
                  r.species.id.c_str(), static_cast<double>(seconds));
    }
    return true;
}

// 5. The kharra's Red Core: the orb nearest the player's chest (or one a ranged shot passes)
// breaks; the last one spends the core.
void BreakOrb(Reaction& r)
{
    Creature& boss = r.boss;
    if (!InAttackSteps(boss, kRedCore, 1, 3)) return;
    const BossAttack* core = RunningEntry(r, kRedCore);
    const std::uint32_t orbs = std::min<std::uint32_t>(4u - boss.attackStep, kMostOrbs);
    const float ring = (core != nullptr ? core->radius : kOrbRingRadius) * boss.scale;
    const float t = boss.attackElapsed;
    const Vector3 chest = Chest(r);
    const bool rangedShot = r.source.distance > kOrbRangedShot;
    float nearest = 1e9f;
    float broken = 1e9f;
    for (std::uint32_t i = 0; i < orbs && boss.removed == 0; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> / static_cast<float>(orbs) * static_cast<float>(i) + t * 2.4f +
                        boss.Yaw();
        const Vector3 orb{boss.position.x + std::sin(a) * ring,
                          boss.position.y + std::sin(t * 3.0f + static_cast<float>(i)) * 0.3f +
                              boss.scale * r.species.height * 0.55f,
                          boss.position.z + std::cos(a) * ring};
        const float u = (orb - chest).Length();
        nearest = std::min(nearest, u);
        const bool passed =
            rangedShot && creatures::DistanceToSegmentXZ(orb, r.source.point, boss.position) <= kOrbPassWidth;
        if (u <= kOrbBreakReach || passed) broken = std::min(broken, u);
    }
    const char* id = r.species.id.c_str();
    if (broken >= 1e9f) {
        if (r.probe) {
            LogPrintf("SONDA jefe: %s: le das canalizando, pero sin un orbe cerca (el más cerca, a %.1f bloques de tu "
                      "pecho; se rompen a 2,6)",
                      id, static_cast<double>(nearest));
        }
        return;
    }
    if (orbs <= 1) {
        const float rest = std::max(core != nullptr ? core->recover : kSpentCoreSeconds, kShortestStunSeconds);
        boss.attackStep = 4;
        boss.attackElapsed = 0.0f;
        boss.attackDuration = rest;
        if (r.probe) {
            LogPrintf("SONDA jefe: %s: rompes el último orbe: el rayo del Núcleo Rojo se apaga y se queda agotada %.1f s",
                      id, static_cast<double>(rest));
        }
        return;
    }
    ++boss.attackStep;
    boss.attackDuration = std::max(boss.attackDuration - boss.attackElapsed, kShortestStunSeconds);
    boss.attackElapsed = 0.0f;
    if (r.probe) {
        LogPrintf("SONDA jefe: %s: rompes un orbe del Núcleo Rojo (le quedan %u; a %.1f bloques de tu pecho)", id,
                  orbs - 1, static_cast<double>(broken));
    }
}

// 6. The ouroboros reborn: a blow on its bite (or a far shot past it) makes it let go of its tail.
void StrikeBite(Reaction& r)
{
    Creature& boss = r.boss;
    if (!InAttackSteps(boss, kRebirth, 0, 1)) return;
    const Vector3 bite = AttackOriginPoint(r.species, boss.position, boss.Yaw(), boss.scale);
    const float d = (bite - Chest(r)).Length();
    const bool farShot = r.source.distance > kBiteFarShot &&
                         creatures::DistanceToSegmentXZ(bite, r.source.point, boss.position) <= kBitePassWidth;
    const char* id = r.species.id.c_str();
    if (!(d <= std::max(boss.scale, 1.0f) * kBiteReachPerScale || farShot)) {
        if (r.probe) {
            LogPrintf("SONDA jefe: %s: le das renaciendo, pero no en la mordida (a %.1f bloques de ella; hay que darle "
                      "a 4)",
                      id, static_cast<double>(d));
        }
        return;
    }
    const BossAttack* rebirth = RunningEntry(r, kRebirth);
    const float seconds = std::max(rebirth != nullptr ? rebirth->stun : kRebirthStunSeconds, kShortestStunSeconds);
    StartRunningCooldown(r);
    Stun(boss, seconds);
    ClearPose(boss);
    if (r.probe) {
        LogPrintf("SONDA jefe: %s: le das en la mordida: suelta la cola y se queda aturdido %.1f s (a %.1f bloques de "
                  "la mordida%s)",
                  id, static_cast<double>(seconds), static_cast<double>(d), farShot ? ", desde lejos" : "");
    }
}

// 7. The behemoth's grip: a blow near enough to a tentacle ends it.
void StrikeTentacle(Reaction& r)
{
    Creature& boss = r.boss;
    if (!InAttackSteps(boss, kVoidGrasp, 1, 1)) return;
    const BossAttack* grasp = RunningEntry(r, kVoidGrasp);
    const float radius = grasp != nullptr ? grasp->radius : kTentacleRadius;
    if (r.source.distance > kTentacleReach * radius) return;
    boss.attackStep = 2;
    boss.attackElapsed = 0.0f;
    boss.attackDuration = kLetGoSeconds;
    if (r.probe) {
        LogPrintf("SONDA jefe: %s: le das a un tentáculo: suelta y los encoge (a %.1f bloques de él)",
                  r.species.id.c_str(), static_cast<double>(r.source.distance));
    }
}

// 8. The demiurgo's woven shadows vanish when its true body is struck.
void StrikeTrueBody(Reaction& r)
{
    Creature& boss = r.boss;
    if (!InAttackSteps(boss, kVoidWeave, 1, 6)) return;
    boss.attackStep = 7;
    boss.attackElapsed = 0.0f;
    boss.attackDuration = kShadowsFallSeconds;
    if (r.probe) LogPrintf("SONDA jefe: %s: le das al de verdad: sus sombras se deshacen", r.species.id.c_str());
}

}  // namespace

void BossReactToHit(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                    const Vector3& point, float damage)
{
    // The host decides a boss's fight; a joined client sees it in the creature snapshot.
    if (creatures.joinedClient != 0 || !(damage > 0.0f) || !species.boss.present) return;
    Reaction r{creatures,
               boss,
               species,
               BlowSourceOf(boss, point),
               damage,
               std::min(BossAttackCount(species.boss.attacks), kMaxBossAttacks),
               BossPhaseForHealth(species.boss, LifeShare(boss)),
               IsProbeVariableSet("VELK_SONDA_JEFE")};
    Disarm(r);
    switch (species.dungeon) {
    case kEscila: Harpoon(r); break;
    case kCarillon: CounterNote(r); break;
    case kKharra:
        if (!BreakAura(r)) BreakOrb(r);
        break;
    case kOuroboros: StrikeBite(r); break;
    case kBehemoth: StrikeTentacle(r); break;
    case kDemiurgo: StrikeTrueBody(r); break;
    default: break;
    }
}

}  // namespace game
