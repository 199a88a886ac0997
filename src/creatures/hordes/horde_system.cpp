/*
 * Keeps the unit list by id and by group, and supplies the random draws and fallback rules that
 * spawning uses. Lookups by id go through FindUnit, which takes the slot from the id and then
 * compares the whole id, so a reused slot does not answer to its former unit. A unit that goes is
 * not erased: its `gone` mark is set and LoseLivingUnit is called with it, which keeps the other
 * slots in place and livingCount in step.
 */
#include "creatures/hordes/horde_system.h"

#include <cmath>

#include "creatures/hordes/horde_terrain.h"
#include "rules/combat_rules.h"
#include "rules/difficulty.h"
#include "world/particle_system.h"

namespace creatures {

namespace {

// Rules() and Challenge() return references to these when no pointer is set, so they must last as
// long as the program.
const game::CombatRules kBuiltInCombatRules{};
const game::CurrentChallengeRules kNoChallenge{};

constexpr float kDrawDivisor = 16777216.0f;
constexpr int kDeathBurstAmount = 5;
constexpr float kDeathBurstSize = 1.0f;
constexpr float kDeathBurstHeights[] = {0.25f, 0.5f, 0.75f};
constexpr float kKnockBackSpeed = 3.0f;
constexpr float kKnockBackLeastLength = 0.01f;

}  // namespace

HordeUnit::HordeUnit()
{
    InitMovementTuning(animState);
    ResetModelPose(partStates);
}

HordeSystem::HordeSystem() { InitHordeRules(rules); }

std::uint32_t HordeCellOf(float x, float z)
{
    // Keeps the low 8 bits, so cells repeat every 256 blocks and negative blocks wrap too: block
    // -1 gives 255. Block x = 300, z = 2 gives (2 << 8) | 44 = 556.
    const auto cellX = static_cast<std::uint32_t>(BlockOf(x)) & 0xFFu;
    const auto cellZ = static_cast<std::uint32_t>(BlockOf(z)) & 0xFFu;
    return (cellZ << 8) | cellX;
}

float HordeSystem::Draw()
{
    // An xorshift step. A seed of 0 would give 0 forever, so it must start nonzero; the step then
    // never reaches 0.
    std::uint32_t x = seed;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    seed = x;
    // The upper 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return static_cast<float>(x >> 8) / kDrawDivisor;
}

const game::CombatRules& HordeSystem::Rules() const
{
    return combatRules != nullptr ? *combatRules : kBuiltInCombatRules;
}

const game::CurrentChallengeRules& HordeSystem::Challenge() const
{
    return challenge != nullptr ? *challenge : kNoChallenge;
}

std::int32_t HordeSystem::UnitLevelCurve(const std::vector<HordeCountPoint>& curve, const HordeDefinition& definition,
                                         std::int32_t level)
{
    if (curve.empty()) return 0;
    float units = curve.back().units;
    // Past either end of the curve the nearest point's units hold. Points are expected in rising
    // level order.
    if (level < curve.back().level) {
        units = curve.front().units;
        for (std::size_t i = 1; i < curve.size(); ++i) {
            if (curve[i].level < level) continue;
            const HordeCountPoint& before = curve[i - 1];
            if (before.level < level) {
                // Interpolates between the two points around the level: with 4 units at level 1
                // and 12 at level 5, level 3 gives a share of 0.5 and 8 units.
                const float share = static_cast<float>(level - before.level) /
                                    static_cast<float>(curve[i].level - before.level);
                units = before.units + (curve[i].units - before.units) * share;
            }
            break;
        }
    }
    const float scaled = units * definition.countScale;
    if (scaled < 1.0f) return 1;
    // Adding 0.5 before truncating rounds to nearest: 2.5 becomes 3.
    return static_cast<std::int32_t>(scaled + 0.5f);
}

std::int32_t HordeSystem::FindHorde(std::string_view id) const
{
    for (std::size_t i = 0; i < definitions.size(); ++i)
        if (definitions[i].id == id) return static_cast<std::int32_t>(i);
    return -1;
}

void HordeSystem::LoseLivingUnit()
{
    if (livingCount > 0) --livingCount;
}

HordeUnit* HordeSystem::FindUnit(std::int32_t id)
{
    return const_cast<HordeUnit*>(static_cast<const HordeSystem&>(*this).FindUnit(id));
}

const HordeUnit* HordeSystem::FindUnit(std::int32_t id) const
{
    if (id >= 0) return nullptr;
    const std::uint32_t slot = HordeSlotOf(id);
    if (slot >= units.size()) return nullptr;
    const HordeUnit& unit = units[slot];
    // The slot may be empty or hold a newer unit, so both the mark and the full id must agree.
    if (unit.gone != 0 || unit.id != id) return nullptr;
    return &unit;
}

void HordeSystem::MarkGroupGone(std::int32_t groupId)
{
    // 0 means no group, so without this every ungrouped unit would be removed.
    if (groupId == 0) return;
    for (HordeUnit& unit : units) {
        if (unit.gone != 0 || unit.groupId != groupId) continue;
        unit.gone = 1;
        LoseLivingUnit();
    }
}

std::int32_t HordeSystem::CountGroupAlive(std::int32_t groupId) const
{
    // Group 0 is not singled out here: it counts the living units without a group, whereas
    // ListGroupUnits returns an empty list for it.
    std::int32_t count = 0;
    for (const HordeUnit& unit : units)
        if (unit.gone == 0 && unit.groupId == groupId) ++count;
    return count;
}

const std::vector<HordeGroupMember>& HordeSystem::ListGroupUnits(std::int32_t groupId)
{
    groupList_.clear();
    if (groupId == 0) return groupList_;
    // Ids and positions are copied out, so a caller can mark units gone while walking the list.
    for (const HordeUnit& unit : units)
        if (unit.gone == 0 && unit.groupId == groupId) groupList_.push_back({unit.id, unit.position});
    return groupList_;
}

void HordeSystem::MarkUnitGone(std::int32_t id)
{
    HordeUnit* unit = FindUnit(id);
    if (unit == nullptr) return;
    unit->gone = 1;
    LoseLivingUnit();
}

game::CombatStats* HordeSystem::UnitStats(std::int32_t id)
{
    HordeUnit* unit = FindUnit(id);
    // Points into the unit list, so it is good only until the list grows or is cleared.
    return unit != nullptr ? &unit->stats : nullptr;
}

bool HordeSystem::UnitCenter(std::int32_t id, Vector3& centre) const
{
    const HordeUnit* unit = FindUnit(id);
    if (unit == nullptr) return false;
    centre = unit->position + Vector3{0.0f, unit->reachHeight * 0.5f, 0.0f};
    return true;
}

std::int32_t HordeSystem::UnitSpecies(std::int32_t id) const
{
    const HordeUnit* unit = FindUnit(id);
    return unit != nullptr ? unit->speciesIndex : -1;
}

void HordeSystem::KillUnit(std::int32_t id, const Vector3& attacker, bool killed, ParticleSystem* particles,
                           std::uint8_t burstBlock, bool knockBack)
{
    HordeUnit* unit = FindUnit(id);
    if (unit == nullptr) return;
    // Runs for hurt and death alike, before the unit is marked gone, and needs a species table
    // stored earlier.
    if (species != nullptr) PickCreatureVoice(sounds, unit->speciesIndex, *unit, *species, killed);
    if (killed) {
        if (particles != nullptr) {
            // Spreads the bursts up the body: a height of 2 puts them 0.5, 1 and 1.5 above the
            // feet.
            for (const float share : kDeathBurstHeights) {
                const Vector3 at{unit->position.x, unit->position.y + unit->height * share, unit->position.z};
                particles->EmitBurst(at, static_cast<BlockId>(burstBlock), kDeathBurstAmount, kDeathBurstSize);
            }
        }
        unit->gone = 1;
        LoseLivingUnit();
        return;
    }
    if (!knockBack) return;
    float dx = unit->position.x - attacker.x;
    float dz = unit->position.z - attacker.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    // With the attacker almost on the same spot the offset is left unscaled, which avoids a
    // division by zero and gives hardly any push.
    if (length > kKnockBackLeastLength) {
        dx /= length;
        dz /= length;
    }
    // Added to any push still in effect, so quick hits build up. An attacker 3 blocks off in x and
    // 4 in z adds 1.8 and 2.4.
    unit->knockback.x += kKnockBackSpeed * dx;
    unit->knockback.z += kKnockBackSpeed * dz;
}

void HordeSystem::Clear()
{
    units.clear();
    livingCount = 0;
    drawnCount = 0;
    floorValid = 0;
}

}  // namespace creatures
