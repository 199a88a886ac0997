// The host's snapshot of the units near a player, and the joined client's side: the units
// made or moved from the host's records, and followed between them.

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/vector_math.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/hordes/horde_sync.h"
#include "creatures/hordes/horde_system.h"
#include "creatures/hordes/horde_unit_body.h"
#include "models/definitions/creature_species.h"
#include "world/world.h"

namespace creatures {

namespace {

// A squared speed: 0.2 blocks per second, compared without a square root.
constexpr float kMovingSpeedSq = 0.04f;
constexpr std::int32_t kLowestLevel = 1;
constexpr std::int32_t kHighestLevel = 500;
constexpr std::uint8_t kRanks = 5;
constexpr float kScaleUnits = 50.0f;
constexpr float kLeastSnapshotAge = 0.02f;
constexpr float kShownActionSeconds = 0.15f;
constexpr float kShownParrySeconds = 1.5f;
constexpr float kSnapshotsStopAfter = 0.6f;
constexpr float kDiesNearPlayerSq = 2304.0f;  // 48 blocks, horizontally
constexpr float kJumpBeyondSq = 64.0f;         // 8 blocks
constexpr float kFollowRate = 12.0f;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

HordeUnitSnapshot SnapshotOf(const HordeUnit& unit)
{
    HordeUnitSnapshot record;
    record.id = unit.id;
    record.species = static_cast<std::uint16_t>(unit.speciesIndex);
    record.level = static_cast<std::uint16_t>(std::clamp(unit.stats.level, kLowestLevel, kHighestLevel));
    record.variant = static_cast<std::uint8_t>(unit.variant);
    // Vertical speed is left out, so a unit that only falls is not flagged as moving.
    if (unit.velocity.x * unit.velocity.x + unit.velocity.z * unit.velocity.z > kMovingSpeedSq)
        record.flags |= kHordeSnapMoving;
    if (unit.windUp > 0.0f) record.flags |= kHordeSnapWindingUp;
    if (unit.swingTimer > 0.0f) record.flags |= kHordeSnapSwinging;
    if (unit.stats.parriedTimer > 0.0f) record.flags |= kHordeSnapParried;
    record.health = HordeHealthByte(unit.stats.health, unit.stats.maxHealth);
    record.yaw = HordeYawByte(unit.yaw);
    record.scale = HordeScaleByte(unit.scale);
    record.rank = unit.stats.rank;
    record.position = unit.position;
    return record;
}

// A unit made anew from the host's record, as spawning makes one of the species.
void MakeUnitFrom(HordeUnit& unit, const HordeUnitSnapshot& record, const game::CreatureSpecies& kind,
                  const game::CombatRules& combat, const game::CurrentChallengeRules& challenge)
{
    // The slot may hold another unit's state, so nothing of it is kept.
    unit = HordeUnit{};
    unit.id = record.id;
    unit.speciesIndex = record.species;
    const std::int32_t level = std::clamp<std::int32_t>(record.level, kLowestLevel, kHighestLevel);
    // A rank outside the known range becomes 0 instead of reaching the stat scaling.
    const std::uint8_t rank = record.rank < kRanks ? record.rank : 0;
    // Stats do not travel in the record: they are rebuilt from the species and the rules held
    // here, and TakeRecordState then sets the health as a share of this maximum.
    unit.stats = game::ScaledCreatureStats(kind.stats, level, rank, combat, kind.boss.present, challenge);
    // Undoes HordeScaleByte: a byte of 75 gives 1.5.
    SizeUnit(unit, kind, static_cast<float>(record.scale) / kScaleUnits);
    unit.range = RangedReach(kind);
    const std::uint32_t variants = VariantCount(kind);
    // The modulo keeps the byte inside the variants the species has here: 7 with 3 variants gives
    // 1.
    unit.variant = variants > 0 ? static_cast<std::int32_t>(record.variant % variants) : 0;
    unit.position = record.position;
    // Both positions start equal, so CullFarUnits has no distance to close until a later record
    // moves the target.
    unit.snapshotPos = record.position;
    unit.gone = 0;
}

// What every record brings to its unit: where the host last saw it, its facing, health and
// the actions a guest should see.
void TakeRecordState(HordeUnit& unit, const HordeUnitSnapshot& record)
{
    // Overwrites the previous spot and its age, so ApplySnapshot must work out the velocity from
    // them before calling this.
    unit.snapshotPos = record.position;
    unit.snapshotAge = 0.0f;
    // A byte of 64 is a quarter turn, π/2.
    unit.yaw = static_cast<float>(record.yaw) * kTwoPi / 256.0f;
    // Needs maxHealth set first, which MakeUnitFrom does for a new unit. A byte of 51 with a
    // maximum of 200 gives 40.
    unit.stats.health = static_cast<float>(record.health) / 255.0f * unit.stats.maxHealth;
    // Each flagged record tops the timer up to 0.15 s without shortening a longer one, so the
    // action shows until shortly after the flag stops.
    if ((record.flags & kHordeSnapWindingUp) != 0) unit.windUp = std::max(unit.windUp, kShownActionSeconds);
    if ((record.flags & kHordeSnapSwinging) != 0) unit.swingTimer = std::max(unit.swingTimer, kShownActionSeconds);
    // The parry timer starts only from zero, so repeated flagged records do not restart it, and
    // the first record without the flag ends it.
    if ((record.flags & kHordeSnapParried) == 0)
        unit.stats.parriedTimer = 0.0f;
    else if (unit.stats.parriedTimer == 0.0f)
        unit.stats.parriedTimer = kShownParrySeconds;
}

}  // namespace

void HordeSystem::CollectUnitsNear(const Vector3& point, float radius, std::int32_t most,
                                   std::vector<HordeUnitSnapshot>& out) const
{
    // Cleared before the early return, so the caller never sees an earlier result.
    out.clear();
    if (livingCount == 0 || most <= 0) return;
    std::vector<std::pair<float, std::uint32_t>> near;
    for (std::uint32_t slot = 0; slot < units.size(); ++slot) {
        const HordeUnit& unit = units[slot];
        if (unit.gone != 0) continue;
        const float dx = unit.position.x - point.x;
        const float dz = unit.position.z - point.z;
        // Height is ignored: a unit far above or below the point still counts as near.
        const float distanceSq = dx * dx + dz * dz;
        if (distanceSq <= radius * radius) near.emplace_back(distanceSq, slot);
    }
    const auto kept = static_cast<std::size_t>(most);
    if (near.size() > kept) {
        // Moves the nearest `kept` units to the front without a full sort, so the output is in no
        // particular order. Equal distances are settled by the lower slot.
        std::nth_element(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(kept), near.end());
        near.resize(kept);
    }
    out.reserve(near.size());
    for (const auto& [distanceSq, slot] : near) out.push_back(SnapshotOf(units[slot]));
}

void HordeSystem::ApplySnapshot(const HordeUnitSnapshot* records, std::size_t count,
                                const std::vector<game::CreatureSpecies>& speciesTable,
                                const game::CombatRules* rulesOfCombat)
{
    combatRules = rulesOfCombat;
    // Only the address is kept, and KillUnit reads it later, so the table must outlive this call.
    species = &speciesTable;
    for (std::size_t i = 0; i < count; ++i) {
        const HordeUnitSnapshot& record = records[i];
        const std::uint32_t slot = HordeSlotOf(record.id);
        // Valid ids are negative, and the slot limit bounds how far a record can make the list
        // grow. A record that fails is skipped while the rest still apply.
        if (record.id >= 0 || slot >= static_cast<std::uint32_t>(std::max(rules.maxUnits, 0)) ||
            record.species >= speciesTable.size() || !Finite(record.position))
            continue;
        if (units.size() <= slot) units.resize(slot + 1);
        HordeUnit& unit = units[slot];
        if (unit.gone != 0 || unit.id != record.id) {
            // A new unit, or the host reused the slot: the unit is made anew in place.
            const bool wasGone = unit.gone != 0;
            // This clears `gone`, hence the copy taken before it: replacing a living unit leaves
            // livingCount as it was.
            MakeUnitFrom(unit, record, speciesTable[record.species], Rules(), Challenge());
            if (wasGone) ++livingCount;
        } else if (unit.snapshotAge > kLeastSnapshotAge) {
            // The same unit: it walks toward the new spot at the speed the two records show.
            const bool moving = (record.flags & kHordeSnapMoving) != 0;
            // Moving 1 block in 0.25 s gives 4 blocks per second. Records 0.02 s apart or less
            // keep the old velocity, since dividing by so short a time would give wild speeds or
            // divide by zero.
            unit.velocity = moving ? Vector3{(record.position.x - unit.snapshotPos.x) / unit.snapshotAge, 0.0f,
                                             (record.position.z - unit.snapshotPos.z) / unit.snapshotAge}
                                   : Vector3{};
        }
        TakeRecordState(unit, record);
    }
}

void HordeSystem::CullFarUnits(float dt, World& world, const Vector3& playerPos, std::vector<HordeGroupMember>& gone)
{
    gone.clear();
    for (HordeUnit& unit : units) {
        if (unit.gone != 0) continue;
        // TakeRecordState sets this back to 0, so it measures the time since the unit's last
        // record.
        unit.snapshotAge += dt;
        if (unit.snapshotAge > kSnapshotsStopAfter) {
            // The host stopped sending it: near the player it dies where it was, far off it just goes.
            const float dx = unit.position.x - playerPos.x;
            const float dz = unit.position.z - playerPos.z;
            if (dx * dx + dz * dz < kDiesNearPlayerSq) {
                // The unit is only listed here and still counts as living, so later calls list it
                // again until it is marked gone or a new record arrives.
                gone.push_back({unit.id, unit.position});
            } else {
                unit.gone = 1;
                LoseLivingUnit();
            }
            continue;
        }
        // A gap over 8 blocks is jumped at once. Otherwise a share of the gap is closed: at 60
        // steps per second, 12 / 60 = 0.2 of what remains. The cap of 1 keeps a long step from
        // overshooting.
        const Vector3 toward = unit.snapshotPos - unit.position;
        if (toward.x * toward.x + toward.y * toward.y + toward.z * toward.z > kJumpBeyondSq)
            unit.position = unit.snapshotPos;
        else
            unit.position = unit.position + toward * std::min(kFollowRate * dt, 1.0f);
        if (unit.windUp > 0.0f) unit.windUp -= dt;
        if (unit.swingTimer > 0.0f) unit.swingTimer -= dt;
        SampleUnitLight(unit, world, dt);
    }
}

}  // namespace creatures
