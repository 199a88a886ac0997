// The host's creature snapshot for one guest, and the guest's records following it.

#include "creatures/world/creature_sync.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "models/definitions/boss_queries.h"

namespace creatures {

namespace {

constexpr float kScaleFactor = 50.0f;
constexpr float kShownDeadSeconds = 1.5f;
constexpr std::int32_t kLowestLevel = 1;
constexpr std::int32_t kHighestLevel = 500;
constexpr std::uint8_t kLeaderRank = 4;
constexpr std::uint8_t kNotableRank = 2;
constexpr std::size_t kOwnAttackSlots = 12;
// With 12 own slots and 11 shared attacks this is 22. Both ends must hold the shared list in the
// same order, since only the place in it is sent.
constexpr std::uint32_t kLastSharedSlot = kOwnAttackSlots + kSharedBossAttacks.size() - 1;
constexpr float kJumpDistance = 16.0f;
constexpr float kStillSquared = 0.000001f;
constexpr float kShortestInterval = 0.03f;
constexpr float kLongestInterval = 0.25f;
constexpr float kStillAfterSeconds = 0.15f;
constexpr float kFastestFollow = 30.0f;
constexpr float kWindUpSeconds = 0.5f;
constexpr float kParriedSeconds = 1.5f;
constexpr float kUnseenSeconds = 2.0f;
constexpr float kWalkShownBelow = 0.2f;

// What a guest needs resent: a move beyond this, the rate of moves by distance, the still
// state after a move (later than the guest's 0.15 s, so that it ends the glide) and the
// longest silence, well inside the guest's 2 s.
constexpr float kMovedBlocks = 0.02f;
struct MoveRate {
    float withinBlocks;
    std::uint32_t everySends;
};
// The rows must stay in ascending distance, because the first one that reaches far enough is
// taken. The infinite last row catches everything beyond 80 blocks.
constexpr std::array<MoveRate, 4> kMoveRateByDistance{{
    {16.0f, 1},
    {40.0f, 2},
    {80.0f, 3},
    {std::numeric_limits<float>::infinity(), 4},
}};
constexpr std::uint32_t kStillStateAfterSends = 4;
constexpr std::uint32_t kLongestSilenceSends = 20;
// The flag bits the guest does not read: they flicker with every step and splash.
constexpr std::uint8_t kUnreadFlags = kStateGrounded | kStateSwimming;
constexpr std::size_t kFlagsAt = 8;
constexpr std::size_t kPositionAt = 9;
constexpr std::size_t kAnglesAt = 21;
constexpr std::size_t kAnglesEnd = 25;

void PutU16(CreatureStateEntry& out, std::size_t at, std::uint16_t value)
{
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(CreatureStateEntry& out, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}



// Host and guest both use this test to decide whether the word at byte 23 is an attack code or a
// pitch, so they must reach the same answer for a species.
bool IsBossWithAttacks(const game::CreatureSpecies* species)
{
    return species != nullptr && species->boss.present && !species->boss.attacks.empty();
}

std::size_t OwnSlotCount(const game::CreatureSpecies& species)
{
    // Own attacks past the twelfth are cut off, because slot 12 already belongs to the first
    // shared attack.
    return std::min(game::BossAttackCount(species.boss.attacks), kOwnAttackSlots);
}

// The boss's attack as its slot: the slot it names when that attack has the id, else the
// first own attack with the id, else the shared list's place; none (-1) when unknown.
std::int32_t AttackSlotOf(const Creature& creature, const game::CreatureSpecies& species)
{
    const std::size_t own = OwnSlotCount(species);
    const auto& attacks = species.boss.attacks;
    // The named slot goes first because several own attacks may have the same kind, and a search
    // by id alone would always report the first of them. The value for no variant, 255, fails the
    // bound and falls through to the search.
    if (creature.attackVariant < own && game::BossAttackAt(attacks, creature.attackVariant).kind == creature.attackId)
        return creature.attackVariant;
    for (std::size_t i = 0; i < own; ++i)
        if (game::BossAttackAt(attacks, i).kind == creature.attackId) return static_cast<std::int32_t>(i);
    // Id 11 is third in the shared list, so it becomes slot 12 + 2 = 14.
    const auto* shared = std::find(kSharedBossAttacks.begin(), kSharedBossAttacks.end(), creature.attackId);
    if (shared != kSharedBossAttacks.end())
        return static_cast<std::int32_t>(kOwnAttackSlots + static_cast<std::size_t>(shared - kSharedBossAttacks.begin()));
    return -1;
}

std::int16_t BossCodeOf(const Creature& creature, const game::CreatureSpecies& species)
{
    // Zero stands for no attack. An attack without a slot is sent the same way, so guests show the
    // boss as idle rather than in a wrong attack.
    if (creature.attackId == 0) return 0;
    const std::int32_t slot = AttackSlotOf(creature, species);
    if (slot < 0) return 0;
    return EncodeBossAttackCode(static_cast<std::uint32_t>(slot), creature.attackStep, creature.attackDuration);
}

std::uint8_t HealthByte(const game::CombatStats& stats)
{
    // Written as negated comparisons so that a NaN health or maximum also yields 0.
    if (!(stats.maxHealth > 0.0f) || !(stats.health > 0.0f)) return 0;
    // Rounding up keeps a barely living creature from looking dead: 1 health of 1000 is 0.255 and
    // becomes 1. The clamp also holds health above the maximum at 255.
    const float share = std::ceil(stats.health / stats.maxHealth * 255.0f);
    return static_cast<std::uint8_t>(std::clamp(share, 1.0f, 255.0f));
}

std::uint8_t StateFlags(const Creature& creature, bool withLeap)
{
    std::uint8_t flags = 0;
    if (creature.moving != 0) flags |= kStateMoving;
    if (creature.freeMover != 0 || creature.body.onGround != 0) flags |= kStateGrounded;
    if (creature.body.flying == 0 && creature.body.waterFraction >= creature.body.swimDepth) flags |= kStateSwimming;
    if (creature.removed != 0) flags |= kStateRemoved;
    if (creature.windUpTimer > 0.0f) flags |= kStateWindingUp;
    // Without leap records in the snapshot the bit stays clear, so a guest is not told of a leap
    // whose target it cannot read.
    if (withLeap && creature.leapState != 0 && creature.removed == 0) flags |= kStateLeaping;
    if (creature.stats.parriedTimer > 0.0f) flags |= kStateParried;
    return flags;
}

CreatureStateEntry EncodeEntry(const Creature& creature, const game::CreatureSpecies* species, bool withLeap)
{
    CreatureStateEntry entry{};
    PutU32(entry, 0, static_cast<std::uint32_t>(creature.id));
    PutU16(entry, 4, static_cast<std::uint16_t>(creature.speciesIndex));
    entry[6] = static_cast<std::uint8_t>(creature.variant);
    entry[7] = HealthByte(creature.stats);
    entry[8] = StateFlags(creature, withLeap);
    PutU32(entry, 9, std::bit_cast<std::uint32_t>(creature.position.x));
    PutU32(entry, 13, std::bit_cast<std::uint32_t>(creature.position.y));
    PutU32(entry, 17, std::bit_cast<std::uint32_t>(creature.position.z));
    PutU16(entry, 21, static_cast<std::uint16_t>(EncodeStateAngle(creature.Yaw())));
    const std::int16_t pitch =
        IsBossWithAttacks(species) ? BossCodeOf(creature, *species) : EncodeStateAngle(creature.Pitch());
    PutU16(entry, 23, static_cast<std::uint16_t>(pitch));
    // Scale 1.0 is stored as 50, and the largest scale that fits is 255 / 50 = 5.1.
    entry[25] = static_cast<std::uint8_t>(std::clamp(creature.scale * kScaleFactor, 1.0f, 255.0f));
    PutU16(entry, 26, static_cast<std::uint16_t>(std::clamp(creature.stats.level, kLowestLevel, kHighestLevel)));
    entry[28] = creature.stats.rank;
    return entry;
}

LeapRecord EncodeLeap(const Creature& creature, std::uint8_t flags)
{
    // Takes the flags already encoded instead of testing the creature again, so record and flag
    // agree. A creature that is not leaping gets a blank record, which keeps the leap list in step
    // with the entries.
    if ((flags & kStateLeaping) == 0) return LeapRecord{};
    return EncodeLeapRecord(creature.leapTarget - creature.position);
}

bool ShownToGuests(const Creature& creature)
{
    // A death stays in the snapshots for 1.5 seconds so that guests can hear of it and show it. A
    // creature that is no longer awake is sent only for a burst kill, within the same time.
    if (creature.awake != 0) return creature.removed == 0 || creature.deadTime <= kShownDeadSeconds;
    return creature.removed != 0 && creature.burstKill != 0 && creature.deadTime <= kShownDeadSeconds;
}

// Lower classes are taken first when more creatures are in reach than a snapshot holds. Bosses,
// leaping creatures and one-offs of rank 4 are 0, other one-offs and ranks from 2 up are 1, and
// the rest are 2.
std::uint8_t PriorityClass(const Creature& creature, const game::CreatureSpecies* species)
{
    const std::uint8_t rank = creature.stats.rank;
    if ((species != nullptr && species->boss.present) || creature.leapState != 0 ||
        (creature.oneOff != 0 && rank == kLeaderRank))
        return 0;
    if (creature.oneOff != 0 || rank >= kNotableRank) return 1;
    return 2;
}

float HorizontalSquared(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}



bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Everything but the place and the angles: health, the flags the guest reads, the scale,
// the level and the rank.
bool StateChanged(const CreatureStateEntry& now, const CreatureStateEntry& sent)
{
    // The exclusive or leaves the bits that differ. Going from 0x01 to 0x03 leaves 0x02, the
    // grounded bit, which the mask removes, so no resend follows.
    if (((now[kFlagsAt] ^ sent[kFlagsAt]) & ~kUnreadFlags) != 0) return true;
    return !std::equal(now.begin(), now.begin() + kFlagsAt, sent.begin()) ||
           !std::equal(now.begin() + kAnglesEnd, now.end(), sent.begin() + kAnglesEnd);
}

bool Moved(const CreatureStateEntry& now, const Vector3& position, const SentCreature& sent)
{
    // Measured from the position last sent, not from the previous step, so slow drift adds up
    // until it passes 0.02 blocks. The angle bytes are compared exactly, and a boss's attack code
    // lies among them, so a new attack step counts as a move too.
    const Vector3 shift = position - sent.position;
    return Dot(shift, shift) > kMovedBlocks * kMovedBlocks ||
           !std::equal(now.begin() + kAnglesAt, now.begin() + kAnglesEnd, sent.entry.begin() + kAnglesAt);
}

std::uint32_t MoveEverySends(const Vector3& position, const Vector3& guest)
{
    const float distance = std::sqrt(HorizontalSquared(position, guest));
    for (const MoveRate& rate : kMoveRateByDistance)
        if (distance <= rate.withinBlocks) return rate.everySends;
    // Reached only when the distance is NaN, which fails every comparison above.
    return kMoveRateByDistance.back().everySends;
}

// Whether the guest needs the entry in this send; the memory follows what is sent.
bool GuestNeeds(SentCreature& sent, bool known, const CreatureStateEntry& entry, const Vector3& position,
                std::uint32_t send, const Vector3& guest)
{
    // Counted in sends, not seconds. Unsigned subtraction stays right when the counter wraps.
    const std::uint32_t since = send - sent.sentAt;
    const bool moved = known && Moved(entry, position, sent);
    // New, leaping or changed creatures go out at once; mere movement waits for its distance rate.
    // At 50 blocks the rate is every third send, so a move one send after the last entry is held
    // back and tested again in the next.
    const bool needed = !known || (entry[kFlagsAt] & kStateLeaping) != 0 || StateChanged(entry, sent.entry) ||
                        (moved && since >= MoveEverySends(position, guest)) ||
                        (!sent.settled && since >= kStillStateAfterSends) || since >= kLongestSilenceSends;
    if (!needed) return false;
    // A move opens an unsettled period, which forces one more entry after four sends even if the
    // creature then stands still. That entry closes the period. A creature new to the guest starts
    // settled, since it has no glide to end.
    if (!known || moved) {
        sent.movedAt = send;
        sent.settled = !known;
    } else if (send - sent.movedAt >= kStillStateAfterSends) {
        sent.settled = true;
    }
    // Only a sent entry is remembered. Storing a withheld one would make the next comparison miss
    // what the guest never received.
    sent.entry = entry;
    sent.position = position;
    sent.sentAt = send;
    return true;
}

void SetStatsAndHealth(Creature& creature, const CreatureState& state, const game::CreatureSpecies& species,
                       const game::CombatRules& rules, const game::CurrentChallengeRules& challenge, bool always)
{
    // Scaling replaces the whole stats record, including running values such as the parry timer,
    // so for a known creature it is done only when level or rank changes.
    if (always || state.level != creature.stats.level || state.rank != creature.stats.rank)
        creature.stats = game::ScaledCreatureStats(species.stats, state.level, state.rank, rules,
                                                   species.boss.present, challenge);
    // Comes after the scaling because the share is taken of the new maximum: a byte of 51 with a
    // maximum of 200 gives 40 health.
    if (creature.stats.maxHealth > 0.0f)
        creature.stats.health = static_cast<float>(state.health) / 255.0f * creature.stats.maxHealth;
}

void TakeTimers(Creature& creature, const CreatureState& state)
{
    creature.moving = (state.flags & kStateMoving) != 0 ? 1 : 0;
    // Each entry with the flag sets the full half second again, and the first one without it ends
    // the wind-up.
    creature.windUpTimer = (state.flags & kStateWindingUp) != 0 ? kWindUpSeconds : 0.0f;
}

// A known record moves towards the entry: a long way at once, a short one at the speed
// the two stamps (or the age of the last entry) give, at most 30 blocks a second.
void FollowEntry(Creature& creature, const CreatureState& state, std::uint32_t stamp)
{
    // This distance is from where the creature is shown, while the step below is measured from the
    // last entry's position. A jump sets both positions and clears the follow velocity, so nothing
    // of the old glide carries on.
    if ((state.position - creature.position).Length() > kJumpDistance) {
        creature.position = state.position;
        creature.body.position = state.position;
        creature.snapshotPos = state.position;
        creature.snapshotVel = {};
        creature.snapshotAge = 0.0f;
    } else {
        const Vector3 delta = state.position - creature.snapshotPos;
        if (Dot(delta, delta) > kStillSquared) {
            float interval = creature.snapshotAge;
            // Stamps are in milliseconds and 0 means none. Their difference wraps correctly as
            // unsigned. Without two different stamps the age of the last entry is used.
            if (stamp != 0 && creature.snapshotStamp != 0 && stamp != creature.snapshotStamp)
                interval = static_cast<float>(stamp - creature.snapshotStamp) * 0.001f;
            // The lower limit also prevents a division by zero when two entries arrive in one
            // step. One block in 50 ms gives 20 blocks a second; two blocks would give 40 and are
            // slowed to 30.
            interval = std::clamp(interval, kShortestInterval, kLongestInterval);
            Vector3 velocity = delta * (1.0f / interval);
            const float speed = velocity.Length();
            if (speed > kFastestFollow) velocity = velocity * (kFastestFollow / speed);
            creature.snapshotVel = velocity;
            creature.snapshotInterval = interval;
            // The shown position is left alone here; only the follow velocity and its reference
            // point change.
            creature.snapshotPos = state.position;
            creature.snapshotAge = 0.0f;
        } else if (creature.snapshotAge > kStillAfterSeconds) {
            creature.snapshotVel = {};
        }
    }
    if (stamp != 0) creature.snapshotStamp = stamp;
}

void ApplyLeap(Creature& creature, const CreatureState& state, const LeapRecord* leap)
{
    if (leap != nullptr && (state.flags & kStateLeaping) != 0 && (state.flags & kStateRemoved) == 0) {
        // The clock restarts only when a leap begins, since entries keep arriving while it lasts.
        if (creature.leapState == 0) creature.leapTime = 0.0f;
        creature.leapState = 1;
        // The host measured the offset from the position in this same entry. Adding it to the
        // shown position, which may lag behind, would shift the landing point.
        creature.leapTarget = state.position + DecodeLeapRecord(*leap);
    } else {
        creature.leapState = 0;
    }
}

void ApplyBossAttack(Creature& creature, const CreatureState& state, const game::CreatureSpecies& species)
{
    const std::int16_t code = state.pitchWord;
    const BossAttackCode decoded = code > 0 ? DecodeBossAttackCode(code) : BossAttackCode{};
    std::uint8_t id = 0;
    std::uint8_t slot = kNoAttackVariant;
    if (code > 0 && (state.flags & kStateRemoved) == 0) {
        const std::size_t own = OwnSlotCount(species);
        if (decoded.slot < kOwnAttackSlots) {
            // A slot below 12 that this species does not fill leaves the id at 0, so it shows no
            // attack.
            if (decoded.slot < own) {
                id = game::BossAttackAt(species.boss.attacks, decoded.slot).kind;
                slot = static_cast<std::uint8_t>(decoded.slot);
            }
        } else if (decoded.slot <= kLastSharedSlot) {
            // Slot 14 is place 2 in the shared list, which is id 11. The variant stays at its none
            // value because a shared attack has no entry among the species' own.
            id = kSharedBossAttacks[decoded.slot - kOwnAttackSlots];
        }
    }
    // Must precede the assignments below, as it compares the old attack with the new one. Repeated
    // entries for the same step let the clock run on.
    if (id != creature.attackId || decoded.step != creature.attackStep) creature.attackElapsed = 0.0f;
    creature.attackId = id;
    creature.attackVariant = id != 0 ? slot : kNoAttackVariant;
    creature.attackStep = decoded.step;
    creature.attackDuration = code > 0 ? decoded.durationSeconds : 0.0f;
    // The caller has stored the attack code as if it were a pitch, so it is cleared here. This has
    // to run after the general fields are set.
    creature.view.pitch = 0.0f;
    creature.pose.headPitch = 0.0f;
}

}  // namespace


// Does the work that does not depend on the receiver, so one gathering can serve several calls of
// BuildCreatureSnapshot. The list holds indices into world.creatures, so that vector must not be
// reordered or shortened in between.
void GatherSnapshotSources(const CreatureWorld& world, SnapshotSources& sources, bool centreOnly)
{
    const std::vector<Creature>& creatures = world.creatures;
    sources.shown.clear();
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        const Creature& creature = creatures[i];
        if (!ShownToGuests(creature) || !Finite(creature.position)) continue;
        // Infinity is neutral in the later minimum, so with no remote players, or with centreOnly,
        // the distance to the centre decides alone.
        float remote = std::numeric_limits<float>::infinity();
        if (!centreOnly)
            for (const Vector3& player : world.remotePlayers)
                remote = std::min(remote, HorizontalSquared(creature.position, player));
        sources.shown.push_back({creature.position.x, creature.position.z, remote,
                                 PriorityClass(creature, world.SpeciesOf(creature)), static_cast<std::uint32_t>(i)});
    }
}

// Selects by squared horizontal distance, then by class and nearness, and encodes at most 120
// entries. GatherSnapshotSources must have filled the sources for the current creatures. Unless
// centreOnly is set, a creature near another remote player counts as near too, even if it is far
// from the centre.
void BuildCreatureSnapshot(const CreatureWorld& world, SnapshotSources& sources,
                           std::vector<CreatureStateEntry>& entries, const Vector3& centre, float radius,
                           bool centreOnly, std::vector<LeapRecord>* leaps)
{
    const std::vector<Creature>& creatures = world.creatures;
    entries.clear();
    if (leaps != nullptr) leaps->clear();
    const float reachSquared = radius * radius;
    std::vector<SnapshotCandidate>& candidates = sources.candidates;
    candidates.clear();
    for (const ShownCreature& shown : sources.shown) {
        const float dx = shown.x - centre.x;
        const float dz = shown.z - centre.z;
        float nearest = dx * dx + dz * dz;
        if (!centreOnly) nearest = std::min(nearest, shown.remoteSquared);
        // Written this way round so that a NaN distance is dropped as well.
        if (!(reachSquared >= nearest)) continue;
        candidates.push_back({shown.priority, nearest, shown.index});
    }
    const auto before = [](const SnapshotCandidate& a, const SnapshotCandidate& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.distanceSquared < b.distanceSquared;
    };
    const std::size_t taken = std::min(candidates.size(), kMostCreatureStates);
    // Only the part that will be sent needs ordering; the remaining candidates are left in no
    // particular order.
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(taken), candidates.end(),
                      before);
    entries.reserve(taken);
    if (leaps != nullptr) leaps->reserve(taken);
    for (std::size_t i = 0; i < taken; ++i) {
        const Creature& creature = creatures[candidates[i].index];
        entries.push_back(EncodeEntry(creature, world.SpeciesOf(creature), leaps != nullptr));
        if (leaps != nullptr) leaps->push_back(EncodeLeap(creature, entries.back()[8]));
    }
}

// Thins a finished snapshot for one guest by comparing it with what that guest was last sent. Each
// guest needs its own memory, and each call counts as one send, which is the unit of all the
// resend limits.
void KeepEntriesTheGuestNeeds(GuestViewMemory& memory, std::vector<CreatureStateEntry>& entries,
                              std::vector<LeapRecord>* leaps, const Vector3& guest)
{
    const std::uint32_t send = ++memory.sends;
    // Lists of different lengths cannot be matched by index, so the leap list is then left as it
    // is.
    const bool withLeaps = leaps != nullptr && leaps->size() == entries.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CreatureStateEntry& entry = entries[i];
        const std::optional<CreatureState> state = DecodeCreatureState(entry);
        if (state) {
            const auto [place, added] = memory.creatures.try_emplace(state->id);
            SentCreature& sent = place->second;
            // Marked even when the entry is then withheld. Otherwise the cleanup at the end would
            // forget a creature that is merely standing still.
            sent.seenAt = send;
            if (!GuestNeeds(sent, !added, entry, state->position, send, guest)) continue;
        }
        // The kept count never exceeds the read index, so compacting in place overwrites only
        // entries already examined. The leap record moves along to keep its index. An entry that
        // does not decode is passed on without being remembered.
        entries[kept] = entry;
        if (withLeaps) (*leaps)[kept] = (*leaps)[i];
        ++kept;
    }
    entries.resize(kept);
    if (withLeaps) leaps->resize(kept);
    // A creature missing from this snapshot is forgotten, so when it comes back it counts as new
    // and is sent at once.
    std::erase_if(memory.creatures, [send](const auto& known) { return known.second.seenAt != send; });
}

// Brings a guest's records in line with the received entries: known awake ones are followed,
// others are built afresh, and those long unheard of are put to sleep. The leap array, when given,
// must hold one record per entry.
void ApplyCreatureSnapshot(CreatureWorld& world, SnapshotScratch& scratch, const CreatureStateEntry* entries,
                           std::uint32_t count, const SpeciesList& speciesList, float dt, const LeapRecord* leaps,
                           std::uint32_t stamp)
{
    if (world.joinedClient == 0) return;
    // Keeps the list's address, so the list has to outlive the world's use of it.
    world.species = &speciesList;
    std::vector<Creature>& creatures = world.creatures;
    std::vector<EntityId>& snapshotIds = scratch.ids;
    std::unordered_map<EntityId, std::uint32_t>& snapshotIndex = scratch.index;
    snapshotIds.clear();
    snapshotIndex.clear();
    for (std::size_t i = 0; i < creatures.size(); ++i)
        snapshotIndex.emplace(creatures[i].id, static_cast<std::uint32_t>(i));
    std::size_t freeCursor = 0;
    const game::CombatRules& rules = world.Rules();
    const game::CurrentChallengeRules& challengeRules = world.Challenge();

    for (std::uint32_t e = 0; e < count; ++e) {
        const std::optional<CreatureState> decoded = DecodeCreatureState(entries[e]);
        if (!decoded) continue;
        const CreatureState& state = *decoded;
        // Collected for every readable entry, since the last pass decides from these ids which
        // creatures were heard of.
        snapshotIds.push_back(state.id);
        const game::CreatureSpecies* kind = game::GetCreatureSpecies(speciesList, state.speciesIndex);
        const auto found = snapshotIndex.find(state.id);
        Creature* record = found != snapshotIndex.end() ? &creatures[found->second] : nullptr;

        if (record != nullptr && record->awake != 0) {
            FollowEntry(*record, state, stamp);
            record->view.yaw = state.yaw;
            record->view.pitch = state.pitch;
            TakeTimers(*record, state);
            if ((state.flags & kStateParried) != 0) {
                // Started only from zero, so repeated entries do not prolong the parry.
                if (record->stats.parriedTimer == 0.0f) record->stats.parriedTimer = kParriedSeconds;
            } else {
                record->stats.parriedTimer = 0.0f;
            }
            record->scale = state.scale;
            record->drownTime = 0.0f;
            // Catches only the change from alive to removed, so further entries for the dead
            // creature neither repeat the burst nor reset its dead time. It must come before the
            // flag is copied below.
            if (record->removed == 0 && (state.flags & kStateRemoved) != 0) {
                record->removed = 1;
                record->deadTime = 0.0f;
                record->lastHitOrigin = world.playerPos;
                world.EmitDeathBurst(*record);
            }
            record->removed = (state.flags & kStateRemoved) != 0 ? 1 : 0;
            if (kind != nullptr) {
                SetStatsAndHealth(*record, state, *kind, rules, challengeRules, false);
                // A creature marked as moving but nearly still gets its species' speed along its
                // facing; at yaw 0 that is straight along z. A velocity of 0.2 or more is left
                // alone.
                if (record->moving != 0 && record->velocity.Length() < kWalkShownBelow)
                    record->velocity = Vector3{std::sin(state.yaw), 0.0f, std::cos(state.yaw)} * kind->speed;
            }
        } else {
            if (record == nullptr) {
                while (freeCursor < creatures.size() && creatures[freeCursor].awake != 0) ++freeCursor;
                // Sleeping records are reused before the vector grows. The cursor only moves
                // forward, because a record filled in this loop is awake and none falls asleep
                // before the loop ends.
                if (freeCursor < creatures.size()) {
                    record = &creatures[freeCursor];
                    const auto old = snapshotIndex.find(record->id);
                    // The former occupant's id must leave the index, or a later entry with that id
                    // would find this slot and overwrite the creature just placed in it. The index
                    // check spares another record that has the same id.
                    if (old != snapshotIndex.end() && old->second == freeCursor) snapshotIndex.erase(old);
                } else {
                    creatures.emplace_back();
                    record = &creatures.back();
                }
                // Computed after any growth of the vector. An index stays valid when later growth
                // moves the records, whereas a pointer would not.
                snapshotIndex[state.id] = static_cast<std::uint32_t>(record - creatures.data());
            }
            // Clears what the slot held before, so every field needed from the entry has to be set
            // after this line.
            InitCreatureDefaults(*record);
            record->id = state.id;
            record->speciesIndex = state.speciesIndex;
            record->variant = state.variant;
            record->position = state.position;
            record->prevPosition = state.position;
            record->body.position = state.position;
            record->snapshotPos = state.position;
            record->view.yaw = state.yaw;
            record->view.pitch = state.pitch;
            record->pose.bodyYaw = state.yaw;
            record->pose.headPitch = state.pitch;
            TakeTimers(*record, state);
            record->awake = 1;
            record->removed = (state.flags & kStateRemoved) != 0 ? 1 : 0;
            record->deadTime = 0.0f;
            record->scale = state.scale;
            const bool water = kind != nullptr && kind->movementType == game::MovementType::kWater;
            const bool air = kind != nullptr && kind->movementType == game::MovementType::kAir;
            record->waterMover = water ? 1 : 0;
            record->freeMover = water || air ? 1 : 0;
            record->drownTime = 0.0f;
            record->snapshotVel = {};
            record->snapshotAge = 0.0f;
            // Scaling is forced because the defaults just written could already match the entry's
            // level and rank, and the comparison would then skip it.
            if (kind != nullptr) SetStatsAndHealth(*record, state, *kind, rules, challengeRules, true);
        }
        // Indexed by the entry's own place, so skipped entries do not shift the leap records.
        ApplyLeap(*record, state, leaps != nullptr ? &leaps[e] : nullptr);
        if (IsBossWithAttacks(kind)) ApplyBossAttack(*record, state, *kind);
    }

    // The binary search below needs the ids in order.
    std::sort(snapshotIds.begin(), snapshotIds.end());
    for (Creature& creature : creatures) {
        if (creature.awake == 0 || std::binary_search(snapshotIds.begin(), snapshotIds.end(), creature.id)) continue;
        // On a guest this field counts the seconds without an entry, and each entry sets it back
        // to zero. With steps of 0.5 seconds the fifth one passes the limit of 2. The record is
        // put to sleep, not erased, and its slot can be taken by a later newcomer.
        creature.drownTime += dt;
        if (creature.drownTime > kUnseenSeconds) creature.awake = 0;
    }
}

}  // namespace creatures
