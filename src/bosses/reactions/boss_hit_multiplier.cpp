// How much of a player's blow a boss takes: its weak spots open at set moments of its fight
// (the entry's `weak`), some poses make it rebound (0), and every other blow counts once.
#include "bosses/reactions/boss_reactions.h"

#include <cmath>
#include <optional>

#include "bosses/ground/boss_ids.h"
#include "bosses/geometry/attack_windows.h"
#include "bosses/geometry/body_points.h"
#include "bosses/reactions/blow_source.h"
#include "bosses/state/boss_probes.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {
namespace {

using namespace boss_kinds;
using namespace boss_moves;
using creatures::Creature;

// How far round from the front a blow still reaches each weak spot (cosine thresholds).
constexpr float kHeartFront = -0.35f;  // hearts, cores and the bell
constexpr float kNeckFront = -0.3f;
constexpr float kSunFront = -0.2f;

constexpr float kRebound = 0.0f;
constexpr float kWhole = 1.0f;
constexpr float kSunReachPerScale = 6.0f;   // a blow this close to poseidon's chest sun counts
constexpr float kSunFarShot = 12.0f;        // and so does any blow from this far
constexpr float kTalismanFacing = 0.25f;    // the supervisor's talisman faces forward
constexpr float kBoilerFacing = 0.3f;       // the excavator's boiler door is not in front
constexpr float kBehindFacing = -0.4f;      // the excavator's ram is weak from behind
constexpr float kGiantHeartFacing = 0.25f;

struct Blow {
    const Creature& boss;
    const CreatureSpecies& species;
    BlowSource source;
    std::uint32_t phase = 0;
};

const BossAttack* EntryOf(const Blow& blow, std::uint8_t move) { return FindBossAttack(blow.species.boss, move); }

// The entry's weak factor, logged with the line of its spot.
float Weak(const BossAttack& entry, const Blow& blow, const char* line)
{
    if (IsBossProbeOn()) LogPrintf(line, blow.species.id.c_str(), static_cast<double>(entry.weak));
    return entry.weak;
}

// The styles whose own moments come first; nullopt lets the shared moments decide.
std::optional<float> StyleMoment(const Blow& blow)
{
    const Creature& boss = blow.boss;
    switch (blow.species.dungeon) {
    case kGolemOrigen: {
        if (blow.source.FromFront(kHeartFront)) {
            if (InAttackSteps(boss, kRemake, 2, 2)) {
                if (const BossAttack* remake = EntryOf(blow, kRemake)) {
                    return Weak(*remake, blow, "SONDA jefe: %s golpe al corazón a la vista (x%.1f)");
                }
            }
            const BossAttack* alpha = EntryOf(blow, kAlphaStone);
            if (alpha != nullptr && blow.phase >= static_cast<std::uint32_t>(alpha->from)) {
                return Weak(*alpha, blow, "SONDA jefe: %s golpe al corazón a la vista (x%.1f)");
            }
        }
        // The obsidian element: the time it has left and the element it shifted to.
        if (boss.boss.kindClock > 0.0f && boss.boss.kindCounter == 1) {
            if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s es de obsidiana: el golpe rebota", blow.species.id.c_str());
            return kRebound;
        }
        return std::nullopt;
    }
    case kVanDerMeer:
        if (InAttackSteps(boss, kMist, 1, 1)) return kRebound;
        return std::nullopt;
    case kEscila:
        if (NeckHarpoonOpen(boss, blow.species) && blow.source.FromFront(kNeckFront)) {
            if (const BossAttack* harpoon = EntryOf(blow, kHarpoon)) {
                return Weak(*harpoon, blow, "SONDA jefe: %s golpe al arpón del cuello (x%.1f)");
            }
        }
        return std::nullopt;
    case kVorgrath: {
        const bool bared = InAttackSteps(boss, kBrokenFlight, 3, 3) || InAttackSteps(boss, kCausticAsh, 2, 2);
        const BossAttack* core = bared ? EntryOf(blow, boss.attackId) : nullptr;
        if (core != nullptr && blow.source.FromFront(kHeartFront)) {
            return Weak(*core, blow, "SONDA jefe: %s golpe al núcleo al descubierto (x%.1f)");
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Poseidon's statue pose: its chest sun takes the blow from above or from afar; anything
// else rebounds, and the probe tells the player why.
float StatuePose(const Blow& blow)
{
    const Vector3 sun = WeakPointPosition(blow.boss, blow.species);
    const float b = (blow.source.point - sun).Length();
    const float e = blow.source.distance;
    const bool frontal = blow.source.FromFront(kSunFront);
    const BossAttack* pose = EntryOf(blow, kStatuePose);
    const bool far = e >= kSunFarShot;
    if (pose != nullptr && frontal && (b <= kSunReachPerScale * blow.boss.scale || far)) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s golpe al sol del pecho en su pose (x%.1f; a %.1f bloques del sol%s)",
                      blow.species.id.c_str(), static_cast<double>(pose->weak), static_cast<double>(b),
                      far ? ", desde lejos" : "");
        }
        return pose->weak;
    }
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s en pose de estatua: el golpe le rebota (a %.1f bloques del sol; %s)",
                  blow.species.id.c_str(), static_cast<double>(b),
                  frontal ? "abajo: hay que subir a su pecho o tirarle desde lejos" : "por detrás");
    }
    return kRebound;
}

// The golems' boiler and talisman: weak spots on one side only.
float GolemSpot(const Blow& blow)
{
    const Creature& boss = blow.boss;
    const float m = blow.source.FacingOr(1.0f);
    const bool supervisor = blow.species.dungeon == kGolemSupervisor;
    if (const BossAttack* overheat = EntryOf(blow, kOverheat); overheat != nullptr && InAttackSteps(boss, kOverheat, 1, 1)) {
        if (supervisor ? m > kTalismanFacing : m < kBoilerFacing) {
            if (IsBossProbeOn()) {
                LogPrintf("SONDA jefe: %s golpe %s (x%.1f)", blow.species.id.c_str(),
                          supervisor ? "al talismán" : "a la portezuela de la caldera",
                          static_cast<double>(overheat->weak));
            }
            return overheat->weak;
        }
    }
    if (!supervisor) {
        if (const BossAttack* ram = EntryOf(blow, kRam); ram != nullptr && m < kBehindFacing) return ram->weak;
    }
    return kWhole;
}

// The moments every style shares, in their order; each return ends the query.
float SharedMoment(const Blow& blow)
{
    const Creature& boss = blow.boss;
    const std::uint8_t style = blow.species.dungeon;
    if (style == kCarillon && (BellCounterWindow(boss, blow.species) || boss.attackId == kStunned)) {
        const BossAttack* counter = EntryOf(blow, kCounterNote);
        if (counter != nullptr && blow.source.FromFront(kHeartFront)) {
            return Weak(*counter, blow, "SONDA jefe: %s golpe a la campana (x%.1f)");
        }
    }
    if (style == kReyEnano && InAttackSteps(boss, kExcavate, 1, 2)) return kRebound;
    if (style == kMorrigan && InAttackSteps(boss, kFlock, 1, 1)) return kRebound;
    if (style == kPoseidon && InAttackSteps(boss, kStatuePose, 1, 1)) return StatuePose(blow);
    if (style == kMorkath && InAttackSteps(boss, kCloud, 1, 1)) return kRebound;
    if (style == kReyTriton && InAttackSteps(boss, kThrow, 2, 2)) {
        if (const BossAttack* thrown = EntryOf(blow, kThrow)) {
            return Weak(*thrown, blow, "SONDA jefe: %s golpe desarmado (x%.1f)");
        }
    }
    if (style == kGolemSupervisor || style == kExcavadora) return GolemSpot(blow);
    if (InAttackSteps(boss, kCollapse, 0, 1)) {
        const BossAttack* collapse = EntryOf(blow, kCollapse);
        if (collapse == nullptr) return kWhole;
        return Weak(*collapse, blow, "SONDA jefe: %s golpe a la calavera, desarmado (x%.1f)");
    }
    if (blow.species.giant != 0 && (InAttackSteps(boss, kSmash, 2, 2) || InAttackSteps(boss, kExhaust, 1, 1))) {
        const BossAttack* entry = EntryOf(blow, boss.attackId);
        if (entry != nullptr && blow.source.FacingOr(1.0f) >= kGiantHeartFacing) {
            return Weak(*entry, blow, "SONDA jefe: %s golpe al corazón (x%.1f)");
        }
    }
    return kWhole;
}

}  // namespace

float BossHitMultiplier(creatures::CreatureWorld& creatures, std::int32_t bossId, const Vector3& point)
{
    const Creature* boss = creatures.FindCreatureById(bossId);
    if (boss == nullptr || boss->removed != 0 || boss->awake == 0) return kWhole;
    const CreatureSpecies* species = creatures.SpeciesOf(*boss);
    if (species == nullptr) return kWhole;
    const Blow blow{*boss, *species, BlowSourceOf(*boss, point), BossPhaseForHealth(species->boss, LifeShare(*boss))};
    if (const std::optional<float> moment = StyleMoment(blow)) return *moment;
    return SharedMoment(blow);
}

}  // namespace game
