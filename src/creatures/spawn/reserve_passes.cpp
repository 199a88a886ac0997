// Keeping every player's reserve on the host: sleeping groups are woken where they slept or
// moved near their owner on a token budget with a back-off (the refill pass), an idle far
// group is brought near a player who has too few creatures around (the bring-near pass),
// and fallen groups return after their wait.
#include <algorithm>
#include <cmath>

#include "creatures/ai/point_patterns.h"
#include "creatures/spawn/population_rules.h"
#include "creatures/world/creature_world.h"
#include "creatures/world/tick_probes.h"
#include "creatures/world/tick_steps.h"
#include "world/world.h"

namespace creatures {

namespace {

// Ceiling of the tokens an owner can save up; one token pays for one placement attempt, so a long
// quiet spell allows a burst of at most twelve.
constexpr float kMaxTokens = 12.0f;
constexpr float kAnchorMoveSq = 64.0f * 64.0f;
// Tested between runs, so the last run of a step may carry the total past this number.
constexpr std::size_t kRefillRecordsPerStep = 192;
constexpr float kWakeInPlaceSq = 18225.0f;  // 135 blocks
constexpr float kShortBackOff = 3.0f;
constexpr float kLongBackOff = 45.0f;
// Failures below this count wait the short back-off: the first and second failure in a row wait 3
// seconds, the third and later ones 45.
constexpr std::uint8_t kShortBackOffTries = 3;
// Starting value for a minimum; it lies above the dead time that ReviveFallen writes, so a revived
// record still lowers it.
constexpr float kNoDeath = 1e9f;
constexpr float kBringNearPeriod = 1.5f;
constexpr std::uint32_t kBringNearGroups = 3;
// Sample point 0 is left out of the bring-near choice; points 1 to 20 fill a candidate array of
// exactly 20 entries.
constexpr std::uint32_t kBringNearFirstPoint = 1;
constexpr std::uint32_t kBringNearLastPoint = 20;
constexpr int kBringNearTries = 3;
constexpr float kGroupSpread = 1.2f;
constexpr float kRevivedDeadTime = 1000000.0f;
constexpr float kKeepAwakeSq = 64.0f * 64.0f;
constexpr float kCalmSeconds = 10.0f;
constexpr float kOldFallenFloor = 25.0f;

// What a run of records holds, as the passes look at it.
struct RunLook {
    bool anyLiving = false;
    bool anyAwake = false;  // a living record is awake
    std::size_t firstLiving = 0;
    float smallestDeadTime = kNoDeath;
};

// Sums up the run [from, to). The smallest dead time belongs to the member that fell last, and
// firstLiving means something only when anyLiving is set.
RunLook LookAtRun(const std::vector<Creature>& list, std::size_t from, std::size_t to)
{
    RunLook look;
    for (std::size_t i = from; i < to; ++i) {
        const Creature& record = list[i];
        if (record.removed != 0) {
            look.smallestDeadTime = std::min(look.smallestDeadTime, record.deadTime);
            continue;
        }
        if (!look.anyLiving) look.firstLiving = i;
        look.anyLiving = true;
        if (record.awake != 0) look.anyAwake = true;
    }
    return look;
}

// Stricter than IsCounted: fauna records count as creatures around the player, but the refill and
// bring-near passes do not place them.
bool IsRefilled(const Creature& record)
{
    return IsReserveKind(record) && record.faunaSlot == 0 && record.mountedShooter == 0;
}

// A record the report and the bring-near pass count among the player's creatures.
bool IsCounted(const Creature& record) { return IsReserveKind(record) && record.mountedShooter == 0; }

// With the old reserve: the record that calls its group, the leader or, while the leader is
// dead, the group's first living record.
bool LeadsGroup(const std::vector<Creature>& list, std::uint32_t index)
{
    const Creature& record = list[index];
    if (record.leader != 0) return true;
    if (record.villager != 0) return false;
    // Scans the whole list so that one record per group answers. With a dead leader at 10 and
    // living members at 11 and 12, record 11 gets true, and 12 gets false because 11 comes before
    // it.
    for (std::uint32_t i = 0; i < list.size(); ++i) {
        const Creature& other = list[i];
        if (other.groupId != record.groupId || other.removed != 0) continue;
        if (other.leader != 0) return false;
        if (i < index) return false;
    }
    return true;
}

// With the old reserve: the group of the record placed near its owner, counted and woken.
void PlaceOldReserveGroup(CreatureWorld& cw, std::uint32_t index, const World& world)
{
    // The ids are copied out before the placement, so no reference into the creature list is held
    // across that call.
    const std::int32_t groupId = cw.creatures[index].groupId;
    const std::uint8_t owner = cw.creatures[index].ownerSlot;
    const std::uint32_t speciesIndex = cw.creatures[index].speciesIndex;
    const bool placed = cw.PlaceGroupForOwner(groupId, owner, *cw.species, world, cw.playerPos);
    if (owner == 0) cw.CountReserveAttempt(groupId, speciesIndex, placed);
    if (placed) WakeGroup(cw.creatures, groupId);
}

}  // namespace

// Successes and failures add up to the attempts, while triedGroups holds a group once however
// often it is tried.
void CreatureWorld::CountReserveAttempt(std::int32_t groupId, std::uint32_t speciesIndex, bool success)
{
    ++report.reserveAttempts;
    InsertGroupId(report.triedGroups, groupId);
    if (success) {
        ++report.reserveSuccesses;
        return;
    }
    ++report.reserveFailures;
    auto& failed = report.failedGroups;
    // The list is kept sorted by group id. The search finds either the group's entry or the place
    // where a new one keeps that order, so a group has one entry whose count grows.
    auto at = std::lower_bound(failed.begin(), failed.end(), groupId,
                               [](const FailedGroup& entry, std::int32_t id) { return entry.groupId < id; });
    if (at == failed.end() || at->groupId != groupId) at = failed.insert(at, FailedGroup{groupId, 0, 0});
    at->speciesIndex = speciesIndex;
    ++at->count;
}

// Uses a sorted vector as a set: adding 5 to {2, 5, 9} changes nothing, and 7 goes in before 9.
// The vector must already be sorted.
void InsertGroupId(std::vector<std::int32_t>& set, std::int32_t groupId)
{
    const auto at = std::lower_bound(set.begin(), set.end(), groupId);
    if (at == set.end() || *at != groupId) set.insert(at, groupId);
}

// Walks part of the list per step, resuming at refillCursor. A sleeping or fully fallen group
// passes the cheap tests first, is woken where it slept if possible, and otherwise spends a token
// on a placement near its owner. The clock must advance through this method, because the back-off
// times are measured against it.
void CreatureWorld::RefillReserve(const SpeciesList& speciesList, const World& world, const Vector3& hostPos,
                                  bool underground, float dt)
{
    species = &speciesList;
    reserveClock += dt;
    const auto earn = [&](std::uint8_t slot) {
        float& tokens = refillTokens[slot];
        // Income follows elapsed time, not the number of steps: with 3 groups per probe, a step of
        // 0.05 s earns 0.05 * 2 * 3 = 0.3 tokens.
        tokens = std::min(kMaxTokens, tokens + dt * 2.0f * static_cast<float>(GroupsPerProbe(slot)));
    };
    earn(0);
    for (const PlayerTrack& track : remoteTracks) earn(track.slot);

    const std::size_t n = creatures.size();
    if (n == 0) return;
    // The list may have become shorter since the last step.
    if (refillCursor >= n) refillCursor = 0;
    // Failures earned at the old place say little about the new surroundings, so once the host is
    // over 64 blocks from the anchor its groups may try again at once. Other owners keep their
    // back-off.
    if (HorizontalDistanceSq(hostPos, refillAnchor) > kAnchorMoveSq) {
        refillAnchor = hostPos;
        for (Creature& record : creatures) {
            if (record.ownerSlot != 0) continue;
            record.nextTryTime = 0.0f;
            record.failures = 0;
        }
    }

    std::size_t passed = 0;
    // At most one lap of the list per step, so a small population is not examined twice.
    while (passed < n && passed < kRefillRecordsPerStep) {
        const std::size_t c = static_cast<std::size_t>(refillCursor);
        const std::size_t e = RunEnd(creatures, c);
        // The cursor moves on before the tests below, so a run skipped by any continue cannot hold
        // up the groups behind it.
        refillCursor = e == n ? 0 : e;
        passed += e - c;
        // If the list changed, the cursor may point into the middle of a run; that remainder is
        // passed over and the group is met whole on the next lap.
        if (!StartsRun(creatures, c)) continue;
        const Creature& head = creatures[c];
        if (!IsRefilled(head)) continue;
        const game::CreatureSpecies* kind = SpeciesOf(head);
        if (kind == nullptr) continue;
        const RunLook look = LookAtRun(creatures, c, e);
        if (look.anyAwake) continue;
        const std::uint8_t owner = head.ownerSlot;
        // Applies when the whole group is gone, and the latest death decides: with dead times 40
        // and 12 and a wait of 30 the group still waits. A group with a living member skips the
        // wait.
        if (!look.anyLiving && !(look.smallestDeadTime > FallenGroupWait(owner))) continue;

        bool ownerUnderground = underground;
        Vector3 ownerPos = hostPos;
        if (owner != 0) {
            const PlayerTrack* track = FindTrack(owner);
            // A guest without a valid track has no known position, so its groups wait without
            // spending a token.
            if (track == nullptr || track->valid == 0) continue;
            ownerPos = track->position;
            ownerUnderground = IsUnderground(world, ownerPos);
        }
        // Below ground the species must be a cave dweller and the hour is ignored; above ground
        // the hour alone decides, for cave dwellers too.
        if (ownerUnderground ? !IsCaveDweller(*kind) : !IsInHours(*kind, hour)) continue;

        const std::int32_t groupId = head.groupId;
        if (look.anyLiving) {
            const Creature& first = creatures[look.firstLiving];
            // Waking in place needs no token, habitat or back-off, so it is tried before those
            // tests. The first living member stands for the group: it must have been put to sleep
            // where it stood, be near enough, be on the owner's side of the ground, and have its
            // world column present.
            if (first.asleepInPlace != 0 && HorizontalDistanceSq(first.position, ownerPos) <= kWakeInPlaceSq &&
                (first.inCave != 0) == ownerUnderground &&
                world.HasColumn(FloorToInt(first.position.x), FloorToInt(first.position.z))) {
                for (std::size_t i = c; i < e; ++i) creatures[i].asleepInPlace = 0;
                WakeGroup(creatures, groupId);
                if (owner == 0) ++report.wokenInPlace;
                continue;
            }
        }

        // Back-off time and failure count of a group are kept on the first record of its run.
        if (creatures[c].nextTryTime > reserveClock) continue;
        // A lack of habitat costs neither a token nor a failure, so the group can be placed as
        // soon as the owner reaches suitable land.
        if (!HasHabitatNear(*kind, owner, ownerUnderground)) {
            if (owner == 0) InsertGroupId(report.noHabitatGroups, groupId);
            continue;
        }
        if (refillTokens[owner] < 1.0f) continue;
        // Paid before the outcome is known, so failed searches are rationed as well.
        refillTokens[owner] -= 1.0f;
        const std::uint32_t speciesIndex = creatures[c].speciesIndex;
        const bool placed = PlaceGroupForOwner(groupId, owner, speciesList, world, hostPos);
        // Fetched again by index after the placement, since a reference taken earlier would dangle
        // if the list had grown.
        Creature& run = creatures[c];
        if (placed) {
            WakeGroup(creatures, groupId);
            run.failures = 0;
        } else {
            // Capped at 255 because the count is stored in eight bits; wrapping to 0 would bring
            // back the short back-off.
            run.failures = static_cast<std::uint8_t>(std::min(255, run.failures + 1));
            run.nextTryTime = reserveClock + (run.failures < kShortBackOffTries ? kShortBackOff : kLongBackOff);
        }
        if (owner == 0) CountReserveAttempt(groupId, speciesIndex, placed);
    }
}

// Serves the host's own groups and moves at most one per period. It relocates awake groups that
// stand idle out of range, and leaves sleeping ones to RefillReserve.
void CreatureWorld::BringReserveNear(const SpeciesList& speciesList, const World& world, const Vector3& hostPos,
                                     bool underground, float dt)
{
    species = &speciesList;
    bringNearTimer -= dt;
    if (bringNearTimer > 0.0f) return;
    // Set before the underground test and the count, so a pass that ends early also waits the full
    // period.
    bringNearTimer = kBringNearPeriod;
    if (underground) return;

    std::uint32_t active = 0;
    for (const Creature& record : creatures) {
        if (record.removed != 0 || record.awake == 0 || record.ownerSlot != 0 || !IsCounted(record)) continue;
        const game::CreatureSpecies* kind = SpeciesOf(record);
        if (kind == nullptr) continue;
        const float radius = ActivityRadius(*kind, drawDistanceFactor);
        // The radius belongs to the creature's species and is measured to the nearest player, so a
        // host's creature that is active beside a guest counts too.
        if (NearestPlayerDistanceSq(record.position, hostPos) <= radius * radius) ++active;
    }
    if (active >= BringNearTarget(drawDistanceFactor)) return;

    const std::size_t n = creatures.size();
    if (n == 0) return;
    if (bringNearCursor >= n) bringNearCursor = 0;
    const float viewLength = std::sqrt(lookDir.x * lookDir.x + lookDir.z * lookDir.z);

    std::uint32_t examined = 0;
    std::size_t passed = 0;
    // Runs dropped by the filters use up the lap but not the three examinations, which are kept
    // for groups that could really move.
    while (examined < kBringNearGroups && passed < n) {
        const std::size_t c = static_cast<std::size_t>(bringNearCursor);
        const std::size_t e = RunEnd(creatures, c);
        bringNearCursor = e == n ? 0 : e;
        passed += e - c;
        if (!StartsRun(creatures, c)) continue;
        const Creature& head = creatures[c];
        if (head.ownerSlot != 0 || !IsRefilled(head) || head.inCave != 0) continue;
        const game::CreatureSpecies* kind = SpeciesOf(head);
        if (kind == nullptr || kind->boss.present || !IsInHours(*kind, hour)) continue;
        const float radius = ActivityRadius(*kind, drawDistanceFactor);
        bool anyLiving = false;
        // One living member that sleeps, chases, flees, or stands within range of a player rules
        // out the whole group, as does a followIndex at or past the list's size. Moving it would
        // tear a creature out of something it is doing.
        bool idleFar = true;
        for (std::size_t i = c; i < e && idleFar; ++i) {
            const Creature& record = creatures[i];
            if (record.removed != 0) continue;
            anyLiving = true;
            idleFar = record.awake != 0 && record.chaseTimer <= 0.0f && record.fleeTimer <= 0.0f &&
                      record.followIndex < static_cast<std::int32_t>(n) &&
                      NearestPlayerDistanceSq(record.position, hostPos) > radius * radius;
        }
        if (!anyLiving || !idleFar) continue;
        ++examined;

        std::array<std::uint32_t, kBringNearLastPoint> candidates{};
        std::uint32_t k = 0;
        for (std::uint32_t j = kBringNearFirstPoint; j <= kBringNearLastPoint; ++j) {
            if (HabitatPointMatches(*kind, localSample.points[j])) candidates[k++] = j;
        }
        if (k == 0) continue;
        // The ring lies inside the activity radius, so the moved group counts as active: radius 68
        // gives 40 to 66 blocks, radius 32 gives 19.2 to 30.
        const float dMin = std::min(40.0f, 0.6f * radius);
        const float dMax = std::min(100.0f, radius - 2.0f);
        const float drawReach = kind->drawDistance * drawDistanceFactor;
        for (int attempt = 0; attempt < kBringNearTries; ++attempt) {
            // The remainder keeps the index valid should rounding bring the product up to k.
            const std::uint32_t pick = static_cast<std::uint32_t>(RandomUnit() * static_cast<float>(k)) % k;
            const HabitatPoint& point = localSample.points[candidates[pick]];
            Vector3 spot;
            if (!FindHabitatSpot(world, *kind, {point.x, hostPos.y, point.z}, 4.0f, 24.0f, spot)) continue;
            const float dx = spot.x - hostPos.x;
            const float dz = spot.z - hostPos.z;
            const float d = std::sqrt(dx * dx + dz * dz);
            if (d < dMin || d > dMax) continue;
            // Compares the cosine between view and spot with -0.2, so "behind" starts at about 101
            // degrees from the view direction. When looking almost straight up or down the
            // horizontal view is too short to judge, and nothing counts as behind.
            const bool behind =
                viewLength > 0.1f && (dx * lookDir.x + dz * lookDir.z) / (std::max(d, 0.1f) * viewLength) < -0.2f;
            // The group must not appear in plain sight. With a drawing reach of 60 and a radius of
            // 68, a spot in front has to lie between 61 and 66 blocks away.
            if (!behind && !(d > drawReach + 1.0f)) continue;
            for (std::size_t i = c; i < e; ++i) {
                Creature& record = creatures[i];
                if (record.removed != 0) continue;
                const game::CreatureSpecies* own = SpeciesOf(record);
                // Each member uses its own species and its own scatter, up to 0.6 blocks per axis
                // around the shared spot. The home point moves along, so it doesn't keep pointing
                // at the old place.
                PlaceCreature(record, own != nullptr ? *own : *kind, world, ScatterAround(*this, spot, kGroupSpread));
                record.homePoint = record.position;
                record.asleepInPlace = 0;
            }
            ++report.broughtNear;
            return;
        }
    }
}

// Decides for one record whether it sleeps, follows the host into a cave or, with the old reserve,
// calls its group. The pulls counter belongs to the caller and limits group placements across
// records.
void CreatureWorld::DecideReserve(std::uint32_t index, const game::CreatureSpecies& speciesRecord, const World& world,
                                  bool refreshed, bool underground, std::uint32_t& pulls)
{
    const bool oldReserve = IsOldReserveOn();
    Creature& record = creatures[index];
    const bool caveNow = IsCaveDweller(speciesRecord) && underground;
    if (record.oneOff == 0 && record.inCave == 0 && !caveNow && !IsInHours(speciesRecord, hour)) {
        if (oldReserve) {
            record.awake = 0;
            return;
        }
        if (record.awake == 0) return;
        // Creatures outside a village stay up past their hours while chasing, fleeing or within 64
        // blocks of a player, so they don't vanish in view or mid-fight. Villagers get no such
        // delay.
        const bool keptBusy = record.villager == 0 &&
                              (record.chaseTimer > 0.0f || record.fleeTimer > 0.0f ||
                               NearestPlayerDistanceSq(record.position, playerPos) < kKeepAwakeSq);
        if (!keptBusy) {
            record.awake = 0;
            // This mark lets RefillReserve wake the group where it stands when its hours return.
            record.asleepInPlace = 1;
            return;
        }
    }

    if (refreshed && underground && record.ownerSlot == 0 && record.awake != 0 && record.leader != 0 && caveNow &&
        record.inCave == 0 && IsReserveKind(record) && record.faunaSlot == 0) {
        // The leader acts for the group, and not while it is chasing or was hit within the last
        // ten seconds.
        if (pulls < GroupsPerProbe(0) && record.chaseTimer <= 0.0f && record.stats.sinceHit > kCalmSeconds) {
            ++pulls;
            const std::int32_t groupId = record.groupId;
            PlaceGroupInCave(groupId, *species, speciesRecord, world, playerPos);
        }
    }

    // Looked up afresh, because the cave placement above may have changed the list.
    Creature& now = creatures[index];
    if (now.awake != 0 || now.oneOff != 0 || !oldReserve) return;
    const bool mayCome = !underground || IsCaveDweller(speciesRecord);
    // LeadsGroup comes last because it may scan the whole list.
    if (!refreshed || !mayCome || pulls >= GroupsPerProbe(now.ownerSlot) || !LeadsGroup(creatures, index)) return;
    ++pulls;
    PlaceOldReserveGroup(*this, index, world);
}

void CreatureWorld::RespawnFallenGroup(std::uint32_t index, const game::CreatureSpecies& speciesRecord,
                                       const World& world, bool underground, std::uint32_t& pulls)
{
    const Creature& record = creatures[index];
    if (record.faunaSlot != 0 || !IsReserveKind(record) || record.leader == 0) return;
    // The dead time must exceed both limits: with a wait of 10 the floor of 25 decides, with a
    // wait of 60 the wait does.
    if (!(record.deadTime > kOldFallenFloor) || !(record.deadTime > FallenGroupWait(record.ownerSlot))) return;
    const std::int32_t groupId = record.groupId;
    const bool anyLiving = std::any_of(creatures.begin(), creatures.end(), [&](const Creature& other) {
        return other.groupId == groupId && other.removed == 0;
    });
    // One survivor holds the group back, since placing it would also move the living member.
    if (anyLiving) return;
    const bool mayCome = (IsCaveDweller(speciesRecord) && underground) || IsInHours(speciesRecord, hour);
    if (!mayCome || pulls >= GroupsPerProbe(record.ownerSlot)) return;
    ++pulls;
    PlaceOldReserveGroup(*this, index, world);
}

// Places nothing itself: it raises the dead time so that the respawn passes find the wait over.
// Records already at that value are skipped, so a second call straight after returns 0. The host's
// fauna placeholders, which start at 1000 seconds, are raised and counted as well.
std::uint32_t CreatureWorld::ReviveFallen()
{
    std::uint32_t changed = 0;
    for (Creature& record : creatures) {
        if (record.removed == 0 || record.oneOff != 0 || record.ownerSlot != 0) continue;
        if (!(record.deadTime < kRevivedDeadTime)) continue;
        record.deadTime = kRevivedDeadTime;
        ++changed;
    }
    return changed;
}

}  // namespace creatures
