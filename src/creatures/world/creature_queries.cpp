/*
 * Reads and changes creature records for callers that hold only an id, a city key, a group number
 * or a point. Most lookups go through FindLiving, so a removed record counts as missing;
 * FindCorpse and LeftAlive look at removed records on purpose. Commands work mainly by setting
 * timers, points and flags on the record. The ray and radius queries test boxes built from body
 * sizes, creatures first and horde units after them. City commands first gather the groups
 * concerned and then act on whole groups, except for the alarm, which goes by city key.
 */
#include <algorithm>
#include <cmath>

#include "creatures/world/creature_reactions.h"
#include "creatures/world/creature_world.h"

// The questions and commands the rest of the game sends by id. Each scans the record list
// from its start and takes the first living record with the id; the questions that reach
// horde units too hand a negative id to the horde system.
namespace creatures {

namespace {

// A ray component smaller than this counts as parallel to that axis, which avoids dividing by
// nearly zero.
constexpr float kRayParallelEpsilon = 1e-6f;
constexpr float kRallyFleeSeconds = 5.0f;
constexpr float kRallyChaseSeconds = 12.0f;
constexpr float kRallyPursuitSeconds = 8.0f;
constexpr float kAlarmOffCoolDownSeconds = 3.0f;
constexpr float kStallHourFrom = 6.0f;
constexpr float kStallHourTo = 20.0f;
constexpr float kErrandSeconds = 25.0f;
constexpr float kDoorwaySlack = 0.3f;
constexpr float kLookSeconds = 0.4f;
constexpr float kAimRise = 1.6f;
constexpr float kAimStandOff = 1.5f;
constexpr float kKnockBackLift = 0.3f;
constexpr float kKnockBackMinLength = 0.01f;
constexpr float kSpawnAreaMemorySeconds = 600.0f;

bool IsLiving(const Creature& creature, EntityId id)
{
    return creature.id == id && creature.removed == 0;
}

// A species has two widths, and the larger is used so that the box covers both. FittedHeight does
// the same for height.
float FittedWidth(const game::CreatureSpecies& species)
{
    return std::max(species.boundsWidth, species.width);
}

float FittedHeight(const game::CreatureSpecies& species)
{
    return std::max(species.boundsHeight, species.height);
}

// An axis-aligned box in world coordinates, given by its lowest and highest corners.
struct BodyBox {
    Vector3 low;
    Vector3 high;
};

// The unit's position is the middle of its base, so the box reaches half a width to each side and
// the full height upwards.
BodyBox UnitBox(const HordeUnit& unit)
{
    const float half = 0.5f * unit.width;
    const Vector3& p = unit.position;
    return {{p.x - half, p.y, p.z - half}, {p.x + half, p.y + unit.height, p.z + half}};
}

// Whether the box comes within the radius of the point (inclusive).
bool BoxWithinRadius(const BodyBox& box, const Vector3& point, float radiusSquared)
{
    // Clamping the point to the box gives the box's closest point. For a box from x = 1 to 2 and a
    // point at x = 4 that is 2, an offset of 2; a point inside the box gives offset 0.
    const Vector3 closest{std::clamp(point.x, box.low.x, box.high.x),
                          box.low.y > point.y ? box.low.y : std::min(box.high.y, point.y),
                          std::clamp(point.z, box.low.z, box.high.z)};
    const Vector3 offset = closest - point;
    return Dot(offset, offset) <= radiusSquared;
}

// Built like UnitBox, but from the species' fitted size times the creature's own scale.
BodyBox CreatureBox(const Creature& creature, const game::CreatureSpecies& species)
{
    const float half = 0.5f * FittedWidth(species) * creature.scale;
    const float height = FittedHeight(species) * creature.scale;
    const Vector3& p = creature.position;
    return {{p.x - half, p.y, p.z - half}, {p.x + half, p.y + height, p.z + half}};
}

// The entry distance of the ray into the box within [0, far], or false when it misses.
bool RayEntersBox(const Vector3& origin, const Vector3& direction, const BodyBox& box, float far, float& entry)
{
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {box.low.x, box.low.y, box.low.z};
    const float hi[3] = {box.high.x, box.high.y, box.high.z};
    // Starting at 0 makes an origin inside the box enter at 0, and a box wholly behind the origin
    // miss, since its exit is negative.
    float near = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A parallel ray never crosses this pair of faces: it either misses outright or the axis
        // sets no limit.
        if (std::fabs(d[axis]) < kRayParallelEpsilon) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        // A negative direction component meets the high face first, so the two crossings are put
        // in order.
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        // `near` keeps the latest entry and `far` the earliest exit over the axes. Inside x from 2
        // to 5 and inside z from 6 to 8 gives near 6 and far 5, so the ray misses.
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) {
            return false;
        }
    }
    entry = near;
    return true;
}

// Height is ignored and the root left out; callers compare with squared values or take the root
// themselves.
float HorizontalDistanceSquared(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

bool IsAirMover(const Creature& creature)
{
    return creature.freeMover != 0 && creature.waterMover == 0;
}

}  // namespace

// The pointer leads into the record list, so it must be looked up again after anything that may
// change the list. Negative ids belong to horde units and end the search at once.
const Creature* CreatureWorld::FindLiving(EntityId id) const
{
    if (id < 0) {
        return nullptr;
    }
    for (const Creature& creature : creatures) {
        if (IsLiving(creature, id)) {
            return &creature;
        }
    }
    return nullptr;
}

// The cast only takes off the const that FindLiving adds; the records belong to this non-const
// object.
Creature* CreatureWorld::FindCreatureById(EntityId id)
{
    return const_cast<Creature*>(FindLiving(id));
}

const Creature* CreatureWorld::FindCreatureById(EntityId id) const
{
    return FindLiving(id);
}

// Hands out the record's own stats, not a copy, so the caller's writes take effect on the creature
// at once.
game::CombatStats* CreatureWorld::GetCombatStats(EntityId id)
{
    if (id < 0) return hordes.UnitStats(id);
    Creature* creature = FindCreatureById(id);
    return creature != nullptr ? &creature->stats : nullptr;
}

bool CreatureWorld::GetEntityCentre(EntityId id, Vector3& centre) const
{
    if (id < 0) return hordes.UnitCenter(id, centre);
    const Creature* creature = FindLiving(id);
    if (creature == nullptr || species == nullptr) {
        return false;
    }
    const game::CreatureSpecies* kind = SpeciesOf(*creature);
    // Half the scaled height above the feet: fitted height 2 at scale 1.5 gives a rise of 1.5. A
    // record whose species can't be found gets a rise of 0.5 instead.
    const float rise = kind != nullptr ? 0.5f * FittedHeight(*kind) * creature->scale : 0.5f;
    centre = creature->position + Vector3{0.0f, rise, 0.0f};
    return true;
}

// -1 means that no living creature has the id.
std::int32_t CreatureWorld::GetSpeciesIndex(EntityId id) const
{
    if (id < 0) return hordes.UnitSpecies(id);
    const Creature* creature = FindLiving(id);
    return creature != nullptr ? static_cast<std::int32_t>(creature->speciesIndex) : -1;
}

bool CreatureWorld::IsOneOff(EntityId id) const
{
    const Creature* creature = FindLiving(id);
    return creature != nullptr && creature->oneOff != 0;
}

// Horde units are exempt by group, through the list of groups without loot, where group 0 never
// counts. Creatures carry a flag of their own, set by MarkCreatureNoReward.
bool CreatureWorld::GivesNoReward(EntityId id) const
{
    if (id < 0) {
        const HordeUnit* unit = hordes.FindUnit(id);
        return unit != nullptr && unit->groupId != 0 &&
               std::find(hordes.noLootGroups.begin(), hordes.noLootGroups.end(), unit->groupId) !=
                   hordes.noLootGroups.end();
    }
    const Creature* creature = FindLiving(id);
    return creature != nullptr && creature->noReward != 0;
}

// Without a boss port no hit is dodged, and BossHitMultiplier answers with the neutral factor 1.
bool CreatureWorld::BossDodgeFrontalHit(EntityId id, const Vector3& point)
{
    return bossPort != nullptr && bossPort->DodgeFrontalHit(*this, id, point);
}

float CreatureWorld::BossHitMultiplier(EntityId id, const Vector3& point)
{
    return bossPort != nullptr ? bossPort->HitMultiplier(*this, id, point) : 1.0f;
}

void CreatureWorld::ReactToHit(EntityId id, const Vector3& point, float damage, bool killed, bool direct)
{
    // Inside the class the bare name means this method, so the free function has to be named with
    // its namespace.
    creatures::ReactToHit(*this, id, point, damage, killed, direct);
}

// 0 stands both for a missing creature and for one without a city; the city commands below ignore
// that key.
std::uint64_t CreatureWorld::GetCreatureCity(EntityId id) const
{
    const Creature* creature = FindLiving(id);
    return creature != nullptr ? creature->cityKey : 0;
}

bool CreatureWorld::IsOnErrand(EntityId id) const
{
    const Creature* creature = FindLiving(id);
    return creature != nullptr && creature->onErrand != 0;
}

bool CreatureWorld::HasReachedErrand(EntityId id) const
{
    const Creature* creature = FindLiving(id);
    return creature != nullptr && creature->errandReached != 0;
}

bool CreatureWorld::GetPersistPosition(EntityId id, Vector3& point) const
{
    const Creature* creature = FindLiving(id);
    if (creature == nullptr || creature->hasReturnPoint == 0) {
        return false;
    }
    point = creature->returnPoint;
    return true;
}

// Finds a creature that died: removed, with no health left. This works only while the record is
// still in the list. The point lies half a block above the feet.
bool CreatureWorld::FindCorpse(EntityId id, Vector3& point) const
{
    for (const Creature& creature : creatures) {
        if (creature.id == id && creature.removed != 0 && creature.stats.health <= 0.0f) {
            point = creature.position + Vector3{0.0f, 0.5f, 0.0f};
            return true;
        }
    }
    return false;
}

// The counterpart of FindCorpse: removed with health left, as after TakeCreatureSnapshot takes a
// healthy creature. The first record with the id decides, and an id no longer in the list gives
// false.
bool CreatureWorld::LeftAlive(EntityId id) const
{
    for (const Creature& creature : creatures) {
        if (creature.id == id) {
            return creature.removed != 0 && creature.stats.health > 0.0f;
        }
    }
    return false;
}

bool CreatureWorld::CanTakeCreature(EntityId id) const
{
    const Creature* creature = FindLiving(id);
    if (creature == nullptr || creature->awake == 0 || creature->oneOff != 0) {
        return false;
    }
    // A joined client may take only creatures of rank 0; elsewhere rank is no bar.
    return joinedClient == 0 || creature->stats.rank == 0;
}

// Finds the first box along the ray. The distance counts in multiples of `direction`, so it is a
// length only when that is a unit vector. `id` and `distance` are written only on a hit.
bool CreatureWorld::RayPickEntity(const Vector3& origin, const Vector3& direction, float maxLength, EntityId& id,
                                  float& distance) const
{
    bool found = false;
    float best = maxLength;
    for (const Creature& creature : creatures) {
        if (creature.removed != 0 || creature.awake == 0) {
            continue;
        }
        const game::CreatureSpecies* kind = SpeciesOf(creature);
        if (kind == nullptr) {
            continue;
        }
        float entry = 0.0f;
        // The best hit so far is the limit for the next box: after a hit at 6, a box entered at 8
        // is rejected. At equal distance the later box replaces the earlier one.
        if (RayEntersBox(origin, direction, CreatureBox(creature, *kind), best, entry)) {
            best = entry;
            id = creature.id;
            found = true;
        }
    }
    if (hordes.livingCount > 0) {
        // A unit hit nearer than the best creature wins over it.
        for (const HordeUnit& unit : hordes.units) {
            float entry = 0.0f;
            if (unit.gone == 0 && RayEntersBox(origin, direction, UnitBox(unit), best, entry)) {
                best = entry;
                id = unit.id;
                found = true;
            }
        }
    }
    if (found) {
        distance = best;
    }
    return found;
}

// Adds to `ids` without clearing it, so a caller can gather several areas in one list. A body
// counts when its box touches the radius, even if its position lies outside.
void CreatureWorld::CollectEntitiesInRadius(const Vector3& point, float radius, std::vector<EntityId>& ids) const
{
    const float radiusSquared = radius * radius;
    for (const Creature& creature : creatures) {
        if (creature.removed != 0 || creature.awake == 0) {
            continue;
        }
        const game::CreatureSpecies* kind = SpeciesOf(creature);
        if (kind == nullptr) {
            continue;
        }
        if (BoxWithinRadius(CreatureBox(creature, *kind), point, radiusSquared)) {
            ids.push_back(creature.id);
        }
    }
    if (hordes.livingCount > 0) {
        for (const HordeUnit& unit : hordes.units)
            if (unit.gone == 0 && BoxWithinRadius(UnitBox(unit), point, radiusSquared)) ids.push_back(unit.id);
    }
}

void CreatureWorld::MarkCreatureNoReward(EntityId id)
{
    if (Creature* creature = FindCreatureById(id)) {
        creature->noReward = 1;
    }
}

// Rebuilds the stats from the species' base values and keeps only the level. Whatever else the old
// stats held, such as lost health, is replaced.
void CreatureWorld::SetRank(EntityId id, std::uint8_t rank)
{
    Creature* creature = FindCreatureById(id);
    if (creature == nullptr) {
        return;
    }
    const game::CreatureSpecies* kind = SpeciesOf(*creature);
    if (kind == nullptr) {
        return;
    }
    creature->stats = game::ScaledCreatureStats(kind->stats, creature->stats.level, rank, Rules(),
                                                kind->boss.present, Challenge());
}

void CreatureWorld::AlertCreature(EntityId id, const Vector3& point, float seconds)
{
    Creature* creature = FindCreatureById(id);
    if (creature == nullptr) {
        return;
    }
    // A longer chase isn't cut short: with 20 s left, a call for 12 s keeps 20. Clearing the flee
    // timer below turns a fleeing creature round, and a sleeping one is woken.
    creature->chaseTimer = std::max(creature->chaseTimer, seconds);
    creature->targetPoint = point;
    creature->fleeTimer = 0.0f;
    creature->awake = 1;
}

// Points the awake members of a group at a place, either to flee from it or to chase. Sleeping
// members are passed over.
void CreatureWorld::RallyGroup(std::int32_t groupId, const Vector3& point, bool fleeOnly)
{
    for (Creature& creature : creatures) {
        if (creature.removed != 0 || creature.awake == 0 || creature.groupId != groupId) {
            continue;
        }
        creature.targetPoint = point;
        if (fleeOnly) {
            creature.fleeTimer = kRallyFleeSeconds;
        } else if (creature.coolDown <= 0.0f) {
            // Only members whose cool-down has run out take up the chase; the others just get the
            // new target point. Fleeing has no such condition.
            creature.chaseTimer = kRallyChaseSeconds;
            creature.pursuitTimer = kRallyPursuitSeconds;
        }
    }
}

void CreatureWorld::ScatterResidents(std::uint64_t cityKey, const Vector3& point)
{
    if (cityKey == 0) {
        return;
    }
    // Groups are gathered first because the flight covers whole groups, not just the residents
    // that match.
    std::vector<std::int32_t> groups;
    for (const Creature& creature : creatures) {
        if (creature.removed == 0 && creature.awake != 0 && creature.cityKey == cityKey && creature.guard == 0 &&
            std::find(groups.begin(), groups.end(), creature.groupId) == groups.end()) {
            groups.push_back(creature.groupId);
        }
    }
    // Goes by group alone, so a guard who shares a group with a resident flees too.
    for (Creature& creature : creatures) {
        if (creature.removed == 0 && creature.awake != 0 &&
            std::find(groups.begin(), groups.end(), creature.groupId) != groups.end()) {
            creature.targetPoint = point;
            creature.fleeTimer = kRallyFleeSeconds;
        }
    }
}

// Gathers the groups with an awake guard of the city, each one once, and rallies them to chase.
// Other members of those groups go along, and guards still cooling down only get the target point.
void CreatureWorld::SendGuardsTo(std::uint64_t cityKey, const Vector3& point)
{
    if (cityKey == 0) {
        return;
    }
    std::vector<std::int32_t> groups;
    for (const Creature& creature : creatures) {
        if (creature.removed == 0 && creature.awake != 0 && creature.cityKey == cityKey && creature.guard != 0 &&
            std::find(groups.begin(), groups.end(), creature.groupId) == groups.end()) {
            groups.push_back(creature.groupId);
        }
    }
    for (const std::int32_t groupId : groups) {
        RallyGroup(groupId, point, false);
    }
}

void CreatureWorld::SetCityAlarm(std::uint64_t cityKey, bool on)
{
    if (cityKey == 0) {
        return;
    }
    // A city is listed at most once, so switching the alarm on twice changes nothing, and
    // switching off an unlisted city leaves its guards alone.
    const auto listed = std::find(alarmedCities.begin(), alarmedCities.end(), cityKey);
    if (on) {
        if (listed == alarmedCities.end()) {
            alarmedCities.push_back(cityKey);
        }
        return;
    }
    if (listed == alarmedCities.end()) {
        return;
    }
    alarmedCities.erase(listed);
    for (Creature& creature : creatures) {
        if (creature.removed == 0 && creature.guard != 0 && creature.cityKey == cityKey) {
            // Ends the chase at once. During the cool-down RallyGroup won't start a new one, so
            // the guards stay calm for 3 s even if they are sent for. Sleeping guards are reset as
            // well.
            creature.chaseTimer = 0.0f;
            creature.coolDown = kAlarmOffCoolDownSeconds;
        }
    }
}

// Sends the nearest free villager within the radius on an errand to the point and returns its id,
// or 0 if nobody comes.
EntityId CreatureWorld::CallStallCustomer(const Vector3& point, float radius)
{
    // The first hour is included and the last is not: 6.0 passes, 20.0 doesn't.
    if (hour < kStallHourFrom || hour >= kStallHourTo) {
        return 0;
    }
    Creature* chosen = nullptr;
    float bestSquared = radius * radius;
    for (Creature& creature : creatures) {
        if (creature.removed != 0 || creature.awake == 0 || creature.villager == 0 || creature.freeMover != 0 ||
            creature.onErrand != 0 || creature.fearTimer > 0.0f) {
            continue;
        }
        const game::CreatureSpecies* kind = SpeciesOf(creature);
        if (kind == nullptr || kind->factionRole != game::FactionRole::kVillager) {
            continue;
        }
        const float outSquared = HorizontalDistanceSquared(creature.homePoint, creature.body.position);
        const float doorSquared = HorizontalDistanceSquared(creature.homePoint, creature.doorOutside);
        // Passes over villagers nearer to their home point than the door is, that is, still
        // indoors. The slack is taken from a squared distance: with the door 4 blocks out, 16 -
        // 0.3 = 15.7, so about 3.96 blocks is far enough.
        if (outSquared < doorSquared - kDoorwaySlack) {
            continue;
        }
        const float squared = HorizontalDistanceSquared(point, creature.body.position);
        // Strictly nearer, so a villager exactly at the radius isn't called, and of two equally
        // near the first in the list is kept.
        if (squared < bestSquared) {
            bestSquared = squared;
            chosen = &creature;
        }
    }
    if (chosen == nullptr) {
        return 0;
    }
    // The flag also keeps a later call from choosing the same villager while the errand lasts.
    chosen->onErrand = 1;
    chosen->errandTimer = kErrandSeconds;
    chosen->errandPoint = point;
    return chosen->id;
}

// Makes an awake creature look at the point for a moment. One that is chasing is left alone, so
// the look can't break off a pursuit.
void CreatureWorld::TurnCreatureTowards(EntityId id, const Vector3& point)
{
    Creature* creature = FindCreatureById(id);
    if (creature == nullptr || creature->awake == 0 || creature->chaseTimer > 0.0f) {
        return;
    }
    creature->lookTimer = kLookSeconds;
    creature->lookPoint = point;
    creature->fleeTimer = 0.0f;
    creature->chaseTimer = 0.0f;
    creature->windUpTimer = 0.0f;
    if (!IsAirMover(*creature)) {
        return;
    }
    // Air movers also fly over: the point becomes their home, and they give up their perch.
    creature->homePoint = point;
    creature->flightState = 0;
    creature->perched = 0;
    const float h = std::sqrt(HorizontalDistanceSquared(point, creature->position));
    if (h > kAimStandOff) {
        // Aims 1.5 blocks short of the point and 1.6 above it. From 6 blocks away at equal height
        // the factor is 1.5 / 6 = 0.25, so the aim lies 4.5 blocks on. Nearer than the stand-off
        // it keeps its place, which also rules out dividing by zero.
        creature->aimPoint = point + Vector3{0.0f, kAimRise, 0.0f} - (point - creature->position) * (kAimStandOff / h);
    } else {
        creature->aimPoint = creature->position;
    }
}

// Copies the creature into `out` and takes it from the world. When the creature can't be taken,
// neither is changed.
bool CreatureWorld::TakeCreatureSnapshot(EntityId id, CreatureSnapshot& out)
{
    if (!CanTakeCreature(id)) {
        return false;
    }
    // Can't be null here: CanTakeCreature has just found the same living record.
    Creature& creature = *FindCreatureById(id);
    out.speciesIndex = creature.speciesIndex;
    out.variant = static_cast<std::uint32_t>(creature.variant);
    out.level = creature.stats.level;
    out.stats = creature.stats;
    // Free movers are read from the record's position and pose, walkers from their body and view.
    const bool free = creature.freeMover != 0;
    out.position = free ? creature.position : creature.body.position;
    out.facing = free ? creature.pose.bodyYaw : creature.view.yaw;
    out.scale = creature.scale;
    creature.deadTime = 0.0f;
    creature.lookTimer = 0.0f;
    // Removed without a burst and with its health kept, so a creature that had health left shows
    // up in LeftAlive and not in FindCorpse.
    creature.removed = 1;
    creature.awake = 0;
    return true;
}

// Pushes a unit or creature away from a point on the level. Bosses, unique monsters and creatures
// of unknown species aren't moved.
void CreatureWorld::KnockBack(EntityId id, const Vector3& from, float strength)
{
    if (strength <= 0.0f) {
        return;
    }
    if (HordeUnit* unit = hordes.FindUnit(id)) {
        Vector3 push{unit->position.x - from.x, 0.0f, unit->position.z - from.z};
        // Almost on top of the point there is no clear direction; the tiny vector is then used as
        // it is, and the push nearly vanishes.
        if (push.Length() > kKnockBackMinLength) push = push.Normalized();
        unit->velocity = unit->velocity + push * strength;
        return;
    }
    Creature* creature = FindCreatureById(id);
    if (creature == nullptr) {
        return;
    }
    const game::CreatureSpecies* kind = SpeciesOf(*creature);
    if (kind == nullptr || kind->boss.present || kind->unique.valid) {
        return;
    }
    Vector3 push{creature->position.x - from.x, 0.0f, creature->position.z - from.z};
    if (push.Length() > kKnockBackMinLength) {
        push = push.Normalized();
    }
    push = push * strength;
    if (creature->freeMover != 0) {
        // Free movers take the push in their own velocity, with a lift of 0.3 times the strength:
        // 4 gives 1.2 upwards. Walkers get it in a separate push velocity, without lift.
        creature->velocity = creature->velocity + push + Vector3{0.0f, kKnockBackLift * strength, 0.0f};
    } else {
        creature->pushVelocity = creature->pushVelocity + push;
    }
}

void CreatureWorld::SetPersistent(EntityId id, bool value)
{
    if (Creature* creature = FindCreatureById(id)) {
        creature->persistent = value ? 1 : 0;
    }
}

// Turns ages into remaining time: a home with deaths that is 150 s old is listed with 450 s left.
// Homes without losses, or 600 s old and more, are left out.
void CreatureWorld::ListRecentSpawnAreas(std::vector<SpawnAreaEntry>& out) const
{
    out.clear();
    for (const VillagerHome& home : villagerHomes) {
        if ((home.wipedOut != 0 || home.someDead != 0) && home.age < kSpawnAreaMemorySeconds) {
            out.push_back({home.key, kSpawnAreaMemorySeconds - home.age});
        }
    }
}

void CreatureWorld::RestoreSpawnAreas(const std::vector<SpawnAreaEntry>& list)
{
    for (const SpawnAreaEntry& entry : list) {
        const bool known = std::any_of(villagerHomes.begin(), villagerHomes.end(),
                                       [&](const VillagerHome& home) { return home.key == entry.key; });
        // A home already in the list keeps its own state, and a key repeated in the input is
        // entered once. The negated comparison also turns away NaN.
        if (known || !(entry.secondsLeft > 0.0f)) {
            continue;
        }
        VillagerHome home;
        home.key = entry.key;
        // An entry carries only key and time, not which of the two flags was set, so the home
        // comes back as wiped out.
        home.wipedOut = 1;
        home.someDead = 0;
        // The reverse of the listing: 450 s left becomes age 150. The cap keeps the age from going
        // below 0 when more than 600 s are given.
        home.age = kSpawnAreaMemorySeconds - std::min(entry.secondsLeft, kSpawnAreaMemorySeconds);
        villagerHomes.push_back(home);
    }
}

}  // namespace creatures
