// The habitat around each player and the tracks of the guests who play far from the host.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/spawn/population_rules.h"
#include "creatures/world/creature_world.h"
#include "creatures/world/tick_steps.h"
#include "world/column_source.h"
#include "world/world.h"

namespace creatures {

namespace {

constexpr float kTrackPeriodSeconds = 3.0f;
constexpr float kTrackMoveSq = 24.0f * 24.0f;
// Lower bound for the divisor when a speed is worked out from the distance moved.
constexpr float kMinTrackSeconds = 0.25f;
// Two distances keep a track from flickering: it starts beyond 160 blocks from the host and stops
// under 96. At 120 blocks a running track goes on and a stopped one stays off.
constexpr float kTrackOffSq = 96.0f * 96.0f;
constexpr float kTrackOnSq = 160.0f * 160.0f;
constexpr std::int32_t kLoadedProbe = 100;
constexpr std::uint32_t kRefreshAttempts = 8;
// Guest positions come from peers: beyond this a float no longer holds whole blocks.
constexpr float kPositionLimit = 16777216.0f;
constexpr std::int32_t kDangerZoneLevel = 45;
constexpr float kFallenWait = 45.0f;
constexpr float kDangerFallenWait = 25.0f;

struct Ring {
    std::size_t count;
    float radius;
    float offset;  // angle of point k: (k + offset) × 2π / count
};
// These 8 + 12 + 16 points and the centre make 37 per sample. The half-step offset starts the
// middle ring at 15 degrees instead of 0.
constexpr Ring kRings[] = {{8, 45.0f, 0.0f}, {12, 80.0f, 0.5f}, {16, 115.0f, 0.0f}};

// What putting a dropped track's reserve to sleep does to its awake records.
enum class SleepRule : std::uint8_t { kNone, kUnlessChasing, kAll };

// The finite test is needed as well as the limit, because these coordinates are later turned into
// whole block numbers.
bool IsUsablePeerPosition(const Vector3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.z) && std::fabs(p.x) <= kPositionLimit &&
           std::fabs(p.z) <= kPositionLimit;
}

// Probes five columns, the position itself and one 100 blocks away in each direction, as a sign
// that the surroundings are loaded.
bool AreaLoaded(const World& world, const Vector3& p)
{
    const std::int32_t x = FloorToInt(p.x);
    const std::int32_t z = FloorToInt(p.z);
    return world.HasColumn(x, z) && world.HasColumn(x + kLoadedProbe, z) && world.HasColumn(x - kLoadedProbe, z) &&
           world.HasColumn(x, z + kLoadedProbe) && world.HasColumn(x, z - kLoadedProbe);
}

}  // namespace

void InitPlayerTrackBlock(HabitatSample& sample) { sample = HabitatSample{}; }

// Point 0 must be the centre: the placement and habitat tests treat it as the player's own column,
// and the tracking step measures movement from it.
void FillHabitatSample(const World& world, float cx, float cz, HabitatSample& sample)
{
    sample.points[0].x = cx;
    sample.points[0].z = cz;
    // Runs on across the rings, so the points array needs one place for the centre plus the sum of
    // the ring counts.
    std::size_t next = 1;
    for (const Ring& ring : kRings) {
        for (std::size_t k = 0; k < ring.count; ++k) {
            const float angle = (static_cast<float>(k) + ring.offset) * 2.0f * kPi / static_cast<float>(ring.count);
            sample.points[next].x = cx + ring.radius * std::sin(angle);
            sample.points[next].z = cz + ring.radius * std::cos(angle);
            ++next;
        }
    }
    for (HabitatPoint& point : sample.points) {
        TerrainSample column;
        world.SampleColumn(FloorToInt(point.x), FloorToInt(point.z), column);
        point.baseBiome = column.baseBiome;
        point.zoneBiome = column.biome;
        point.temperature = column.temperature;
        point.humidity = column.humidity;
    }
}

void CreatureWorld::SampleHabitat(const World& world, const Vector3& centre)
{
    FillHabitatSample(world, centre.x, centre.z, localSample);
}

// SampleHabitat writes to localSample, so the host's sample is set aside and put back around the
// call.
void CreatureWorld::SampleHabitatFor(PlayerTrack& track, const World& world)
{
    const HabitatSample kept = localSample;
    SampleHabitat(world, track.position);
    track.sample = localSample;
    localSample = kept;
}

// The pointer goes into the remoteTracks vector and is good only until a track is added or
// removed.
PlayerTrack* CreatureWorld::FindTrack(std::uint8_t slot)
{
    for (PlayerTrack& track : remoteTracks) {
        if (track.slot == slot) return &track;
    }
    return nullptr;
}

const PlayerTrack* CreatureWorld::FindTrack(std::uint8_t slot) const
{
    for (const PlayerTrack& track : remoteTracks) {
        if (track.slot == slot) return &track;
    }
    return nullptr;
}

// Tells whether a group of the species could find a matching place around its owner. A guest
// without a valid track has none.
bool CreatureWorld::HasHabitatNear(const game::CreatureSpecies& speciesRecord, std::uint8_t ownerSlot,
                                   bool underground) const
{
    // Underground the habitat points don't matter, only whether the species lives in caves.
    if (underground) return IsCaveDweller(speciesRecord);
    const HabitatSample* sample = &localSample;
    if (ownerSlot != 0) {
        const PlayerTrack* track = FindTrack(ownerSlot);
        if (track == nullptr || track->valid == 0) return false;
        sample = &track->sample;
    }
    // The centre is the player's own column: a group is never put there by choice.
    return std::any_of(sample->points.begin() + 1, sample->points.end(),
                       [&](const HabitatPoint& point) { return HabitatPointMatches(speciesRecord, point); });
}

std::uint32_t CreatureWorld::GroupsPerProbe(std::uint8_t ownerSlot) const
{
    float speed = playerSpeed;
    if (ownerSlot != 0) {
        const PlayerTrack* track = FindTrack(ownerSlot);
        speed = track != nullptr ? track->speed : 0.0f;
    }
    // Two groups up to speed 4, then one more for each 2 of speed, up to six from speed 12. Speed
    // 7 gives 1.5, rounded down to 1, so 3.
    return static_cast<std::uint32_t>(std::floor(std::clamp(speed - 4.0f, 0.0f, 8.0f) * 0.5f)) + 2u;
}

// The wait is shorter in zones of level 45 and up; a guest with no track gets the longer wait.
float CreatureWorld::FallenGroupWait(std::uint8_t ownerSlot) const
{
    if (ownerSlot == 0) return zoneLevel >= kDangerZoneLevel ? kDangerFallenWait : kFallenWait;
    const PlayerTrack* track = FindTrack(ownerSlot);
    if (track == nullptr) return kFallenWait;
    return track->zoneLevel >= kDangerZoneLevel ? kDangerFallenWait : kFallenWait;
}

// Falls back to the host's position while the guest has no valid track.
Vector3 CreatureWorld::OwnerPosition(std::uint8_t ownerSlot, const Vector3& hostPos) const
{
    if (ownerSlot == 0) return hostPos;
    const PlayerTrack* track = FindTrack(ownerSlot);
    return track != nullptr && track->valid != 0 ? track->position : hostPos;
}

namespace {

// Places the group of every qualifying leader of the slot near the guest and wakes it.
// `asleepOnly` limits it to sleeping, living leaders; `limit` bounds the attempts.
void PlaceGuestGroups(CreatureWorld& cw, const SpeciesList& speciesList, const World& world, const Vector3& hostPos,
                      std::uint8_t slot, bool asleepOnly, std::uint32_t limit)
{
    std::uint32_t attempts = 0;
    for (std::size_t i = 0; i < cw.creatures.size() && attempts < limit; ++i) {
        const Creature& record = cw.creatures[i];
        if (record.ownerSlot != slot || record.leader == 0 || !IsReserveKind(record) || record.faunaSlot != 0) {
            continue;
        }
        if (asleepOnly && (record.awake != 0 || record.removed != 0)) continue;
        const game::CreatureSpecies* kind = cw.SpeciesOf(record);
        // Leaders out of their hours are passed over before the count, so they don't use up the
        // limit.
        if (kind == nullptr || !IsInHours(*kind, cw.hour)) continue;
        // Counts tries, not successes: a failed search costs as much as one that works.
        ++attempts;
        // Copied first, because the placement remakes the very record that `record` refers to.
        const std::int32_t groupId = record.groupId;
        if (cw.PlaceGroupForOwner(groupId, slot, speciesList, world, hostPos)) WakeGroup(cw.creatures, groupId);
    }
}

}  // namespace

// Runs one tracking step on the host: take in the guests' positions, start or stop each track by
// its distance from the host, then refresh the habitat of running tracks and bring sleeping groups
// near their guest. The order inside the loop matters, because pending sleeps must be carried out
// before any group is placed or woken.
void CreatureWorld::TrackRemotePlayers(const std::vector<GuestPosition>& guests, const SpeciesList& speciesList,
                                       const World& world, const Vector3& hostPos, float dt)
{
    if (joinedClient != 0) return;
    species = &speciesList;
    // Cleared for all and set again below for each guest reported, so a track still at 0 has lost
    // its guest or is held.
    for (PlayerTrack& track : remoteTracks) track.present = 0;
    // A guest whose reported position is unusable is left out of this step, track untouched.
    std::vector<std::uint8_t>& held = heldTrackSlots;
    held.clear();
    for (const GuestPosition& guest : guests) {
        // Slot 0 stands for the host, who has no track here.
        if (guest.slot == 0) continue;
        if (!IsUsablePeerPosition(guest.position)) {
            held.push_back(guest.slot);
            continue;
        }
        PlayerTrack* track = FindTrack(guest.slot);
        if (track == nullptr) {
            // Adding may move the whole vector, so the pointer is taken anew for each guest.
            remoteTracks.emplace_back();
            track = &remoteTracks.back();
            InitPlayerTrackBlock(track->sample);
            track->slot = guest.slot;
        }
        track->present = 1;
        track->position = guest.position;
    }

    // The reserves of the tracks dropped this step are put to sleep in one pass over the
    // records, made before anything else reads them: a record belongs to one slot only, so
    // the pass does what one pass per track did.
    std::array<SleepRule, 256> sleepOf{};
    bool sleepPending = false;
    // Carries out the sleep rules noted so far and clears them, so a second call can't put to
    // sleep groups woken since the first.
    const auto putReservesToSleep = [&] {
        if (!sleepPending) return;
        for (Creature& record : creatures) {
            const SleepRule rule = sleepOf[record.ownerSlot];
            if (rule == SleepRule::kNone || record.awake == 0 || !IsReserveKind(record)) continue;
            // When the guest is still present, creatures in a chase stay awake; when the guest is
            // gone, all of the reserve sleeps.
            if (rule == SleepRule::kAll || record.chaseTimer <= 0.0f) record.awake = 0;
        }
        sleepOf.fill(SleepRule::kNone);
        sleepPending = false;
    };
    for (std::size_t t = 0; t < remoteTracks.size(); ++t) {
        PlayerTrack& track = remoteTracks[t];
        // A held track is skipped whole: its reserve isn't put to sleep and its timers stand still
        // until a usable position arrives.
        if (track.present == 0 && std::find(held.begin(), held.end(), track.slot) != held.end()) continue;
        const float distSq = HorizontalDistanceSq(track.position, hostPos);
        const bool present = track.present != 0;
        // Entered by any track that is not running or must stop. A stopped track comes here each
        // step, so its sleep rule is noted again each time.
        if (!(track.valid != 0 && present && distSq >= kTrackOffSq)) {
            track.valid = 0;
            sleepOf[track.slot] = present ? SleepRule::kUnlessChasing : SleepRule::kAll;
            sleepPending = true;
            if (!present || distSq < kTrackOffSq) continue;
            // Between the two distances, or where the land around the guest isn't loaded, the
            // track stays off and is tried again next step.
            if (distSq <= kTrackOnSq || !AreaLoaded(world, track.position)) continue;
            // This slot's own sleep rule is pending too. Left until the end, it would put to sleep
            // the groups that are about to be woken.
            putReservesToSleep();
            track.valid = 1;
            SampleHabitatFor(track, world);
            track.refreshTimer = kTrackPeriodSeconds;
            track.age = 0.0f;
            track.speed = 0.0f;
            track.zoneLevel = world.ZoneLevelAtPosition(track.position, false);
            track.freshSample = 1;
            const std::uint8_t slot = track.slot;
            // The reserve is filled once per track. When the track starts again later, its
            // existing groups are all placed anew, awake or not and without a limit on tries.
            if (track.reserveBuilt == 0) {
                track.reserveBuilt = 1;
                const Vector3 at = track.position;
                FillReserve(speciesList, world, at, slot);
            } else {
                PlaceGuestGroups(*this, speciesList, world, hostPos, slot, false, ~0u);
            }
        }
        // The refresh rule, as for the host's own track.
        PlayerTrack& live = remoteTracks[t];
        live.refreshTimer -= dt;
        live.age += dt;
        // The centre of the last sample is where the guest stood then, so the distance from it is
        // the movement since.
        const HabitatPoint& centre = live.sample.points[0];
        const float movedSq = HorizontalDistanceSq({centre.x, 0.0f, centre.z}, live.position);
        // Refreshes after 3 seconds, or sooner once the guest has moved more than 24 blocks.
        if (live.refreshTimer > 0.0f && movedSq <= kTrackMoveSq) continue;
        putReservesToSleep();
        // Must be worked out before age is reset: 30 blocks in 2 seconds give 15. The lower bound
        // stops a refresh right after the last one from giving a huge speed.
        live.speed = std::sqrt(movedSq) / std::max(live.age, kMinTrackSeconds);
        live.age = 0.0f;
        live.zoneLevel = world.ZoneLevelAtPosition(live.position, false);
        live.refreshTimer = kTrackPeriodSeconds;
        // Comes before the groups are placed, since their search uses the track's stored sample.
        SampleHabitatFor(live, world);
        live.freshSample = 1;
        // Groups already awake are left where they are; at most 8 sleeping ones are tried in each
        // refresh.
        PlaceGuestGroups(*this, speciesList, world, hostPos, live.slot, true, kRefreshAttempts);
    }
    // Carries out what was noted by tracks after the last call inside the loop.
    putReservesToSleep();
}

}  // namespace creatures
