// The people of the villages and cities: each building within reach of a player is filled
// once with the inhabitants of its faction, race and kind, a guide waits by every village
// well, and a building everyone has left is emptied again unless a death keeps it in memory.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/vector_math.h"
#include "creatures/ai/creature_kinds.h"
#include "creatures/ai/facing.h"
#include "creatures/spawn/villager_rules.h"
#include "creatures/world/creature_world.h"
#include "world/column_source.h"
#include "world/world.h"
#include "worldgen/structure_definitions.h"

namespace creatures {

namespace {

constexpr float kPassSeconds = 1.5f;
// Wider than the 72 blocks of the site search, so that a player wandering at the search's edge
// does not keep emptying and refilling a building.
constexpr float kEmptyBeyondSquared = 120.0f * 120.0f;
constexpr float kRememberedDeathSeconds = 600.0f;
constexpr float kDeadVillagerSeconds = 4.0f;
constexpr std::int32_t kSiteRadius = 72;
constexpr std::size_t kMaxInhabitants = 6;
constexpr float kGuideStandOff = 1.5f;
constexpr float kWorkStandOff = 4.0f;
constexpr float kWorkSpread = 5.0f;
constexpr float kWorkHourFrom = 6.0f;
constexpr float kWorkHourTo = 20.0f;
constexpr float kIdleSpreadSeconds = 3.0f;
constexpr float kNeverHurtSeconds = 1000000000.0f;
constexpr std::size_t kRoleBuckets = 7;
constexpr char kWellId[] = "well";
constexpr char kCityGuards[] = "city_guards";
constexpr char kVillagers[] = "villagers";

// Rounds down for negative coordinates too: -0.5 is block -1, where a plain cast would give 0.
std::int32_t FloorToBlock(float v) { return static_cast<std::int32_t>(std::floor(v)); }

std::int64_t SignedKey(const StructurePlacement& building) { return static_cast<std::int64_t>(building.key); }

// The footprint's centre with integer halves, at the building's base.
Vector3 BuildingCentre(const StructurePlacement& building)
{
    return {static_cast<float>(building.x0 + building.width / 2), static_cast<float>(building.y),
            static_cast<float>(building.z0 + building.depth / 2)};
}

// A point `reach` beyond the footprint's middle along the front, moved sideways by `lateral`.
Vector3 InFrontOf(const StructurePlacement& building, float reachBeyond, float lateral)
{
    // One component of the front is zero, so the reach follows one axis and the lateral shift the
    // other. A 5 by 7 building at (10, 20) with front (0, 1) and 4 beyond gives x 12.5 plus the
    // shift and z 23.5 + 7.5 = 31, which is 4 past its edge at 27. The height is left at 0 for the
    // caller to fill.
    const FootprintOffset front = BuildingFront(building.rotation);
    const float reach = static_cast<float>(front.x != 0 ? building.width : building.depth) * 0.5f + reachBeyond;
    return {static_cast<float>(building.width) * 0.5f + static_cast<float>(building.x0) +
                static_cast<float>(front.x) * reach + lateral * static_cast<float>(front.z),
            0.0f,
            static_cast<float>(building.depth) * 0.5f + static_cast<float>(building.z0) +
                static_cast<float>(front.z) * reach + lateral * static_cast<float>(front.x)};
}

// Where a creature stands at a point: on the loaded column, else on the generated ground.
float StandingHeight(const World& world, float x, float z)
{
    const std::int32_t bx = FloorToBlock(x);
    const std::int32_t bz = FloorToBlock(z);
    // The generated height needs 1 added to stand on the ground, while the loaded column's value
    // is used as it comes.
    if (world.HasColumn(bx, bz)) return static_cast<float>(world.GetSurfaceY(bx, bz));
    TerrainSample sample;
    return static_cast<float>(world.SampleColumn(bx, bz, sample).surfaceHeight + 1);
}

bool CentreLoaded(const World& world, const StructurePlacement& building)
{
    return world.HasColumn(building.x0 + building.width / 2, building.z0 + building.depth / 2);
}

// A model cell of the building turned onto the world, at the cell's middle and height y.
Vector3 WorldCell(const StructurePlacement& building, std::int32_t sx, std::int32_t sz, float y)
{
    // The definition is read without a test: PeopleVillageSites has already passed over buildings
    // that have none.
    const StructureDefinition& definition = *building.definition;
    const FootprintOffset offset = TurnModelCell(building.rotation, sx, sz, definition.sizeX, definition.sizeZ);
    return {static_cast<float>(building.x0 + offset.x) + 0.5f, y, static_cast<float>(building.z0 + offset.z) + 0.5f};
}

// The species lists one building chooses its inhabitants from.
struct Candidates {
    // Indices into the species list, one bucket per faction role. Unlike the lists below, the
    // buckets take in unique species as well.
    std::array<std::vector<std::uint32_t>, kRoleBuckets> byRole;
    std::int64_t fallback = -1;
    std::vector<std::uint32_t> ofRace;        // list A: the building's race
    std::vector<std::uint32_t> specialists;   // list B: of the race, with the kind's suffix
    std::vector<std::uint32_t> plainOfRace;   // list C: the race's plain villager
    std::vector<std::uint32_t> plain;         // list P: villagers of the faction
};

// One pass over the species of the building's faction fills the lists, and one species can stand
// in several. A style of 10 or more names no race and leaves the three race lists empty.
Candidates GatherCandidates(const SpeciesList& speciesList, const StructurePlacement& building)
{
    const StructureDefinition& definition = *building.definition;
    Candidates out;
    const bool raced = building.style < kVillageRaceCount;
    const std::string exactId = raced ? "villager_" + std::string(PlainVillagerRaceName(building.style)) : "";
    const std::string_view suffix = SpecialistSuffix(definition.id);
    for (std::uint32_t index = 0; index < speciesList.size(); ++index) {
        const game::CreatureSpecies& species = speciesList[index];
        if (species.factionId != definition.faction) continue;
        const auto role = static_cast<std::size_t>(species.factionRole);
        if (role < kRoleBuckets) out.byRole[role].push_back(index);
        // Comes after the buckets: a unique species can fill a role or be the fallback, yet never
        // enters the race or plain lists.
        if (species.npcUnique) continue;
        if (raced && species.factionRole != game::FactionRole::kLeader &&
            RaceOfInhabitant(species.id) == static_cast<std::int32_t>(building.style)) {
            out.ofRace.push_back(index);
            // The empty test matters, since any string ends with an empty suffix and the whole
            // race would become specialists.
            if (!suffix.empty() && std::string_view(species.id).ends_with(suffix)) out.specialists.push_back(index);
            if (species.id == exactId) out.plainOfRace.push_back(index);
        }
        if (species.factionRole == game::FactionRole::kVillager) out.plain.push_back(index);
    }
    // The fallback is the first species of the lowest role that has one, and stays -1 when the
    // buckets are all empty.
    for (const std::vector<std::uint32_t>& bucket : out.byRole) {
        if (!bucket.empty()) {
            out.fallback = bucket.front();
            break;
        }
    }
    return out;
}

// Gives the body its species' size and pace, unscaled.
void FitBody(Creature& creature, const game::CreatureSpecies& species)
{
    creature.body.width = species.width;
    creature.body.height = species.height;
    creature.body.walkSpeed = species.speed;
    creature.body.swimSpeed = species.speed * 0.5f;
    creature.body.floatDepth = species.floatDepth;
}

}  // namespace

std::int64_t CreatureWorld::PickFrom(const std::vector<std::uint32_t>& list)
{
    // Drawn before the empty test, so a call uses up one random number whatever the list holds.
    // Moving it below would shift the later draws of the generator.
    const float u = RandomUnit();
    if (list.empty()) return -1;
    const auto count = list.size();
    // The modulus keeps the index in range should the product round up to the count. A draw of 0.5
    // over 3 entries gives index 1.
    return list[static_cast<std::size_t>(std::floor(u * static_cast<float>(count))) % count];
}

void CreatureWorld::SpawnVillagers(const World& world, const SpeciesList& speciesList, const Vector3& hostPos,
                                   float dt)
{
    // Ages grow on each call, ahead of the timer's gate, because they measure seconds and not
    // passes.
    for (VillagerHome& home : villagerHomes) {
        if (home.wipedOut != 0 || home.someDead != 0) home.age += dt;
    }
    villagerTimer -= dt;
    if (villagerTimer > 0.0f) return;
    villagerTimer = kPassSeconds;
    // Homes are settled before sites are peopled, so a building emptied here can be filled again
    // in the same pass if a search finds it.
    KeepVillagerHomes(hostPos);
    // One list serves the searches around the host and the remote players; a building found twice
    // is caught by its key in PeopleVillageSites.
    villageSites.clear();
    world.FindVillagesNear(FloorToBlock(hostPos.x), FloorToBlock(hostPos.z), kSiteRadius, villageSites);
    for (const Vector3& remote : remotePlayers) {
        world.FindVillagesNear(FloorToBlock(remote.x), FloorToBlock(remote.z), kSiteRadius, villageSites);
    }
    PeopleVillageSites(world, speciesList);
}

// Recounts the dead of the homes not yet wiped out, then drops the homes that are far from the
// players and hold no recent death, together with their creatures. A dropped key is unknown again,
// which is what lets PeopleVillageSites refill the building.
void CreatureWorld::KeepVillagerHomes(const Vector3& hostPos)
{
    for (std::size_t i = 0; i < villagerHomes.size();) {
        VillagerHome& home = villagerHomes[i];
        if (home.wipedOut == 0) {
            std::uint32_t found = 0;
            std::uint32_t dead = 0;
            for (const Creature& creature : creatures) {
                if (creature.villager == 0 || creature.areaKey != home.key) continue;
                ++found;
                if (creature.removed != 0) ++dead;
            }
            // A home without creatures in the list does not count as wiped out, hence found > 0.
            // With 4 villagers, the first death sets someDead and starts the age; later ones leave
            // it running until no one is left alive, which sets wipedOut and restarts it.
            if (found > 0 && dead == found) {
                home.wipedOut = 1;
                home.age = 0.0f;
            } else if (dead > 0 && home.someDead == 0) {
                home.someDead = 1;
                home.age = 0.0f;
            }
        }
        // For 600 seconds a death keeps the home however far the players are; after that, distance
        // alone decides.
        const bool remembered = (home.wipedOut != 0 || home.someDead != 0) && home.age <= kRememberedDeathSeconds;
        if (NearestPlayerDistanceSq(home.centre, hostPos) > kEmptyBeyondSquared && !remembered) {
            const std::uint64_t key = home.key;
            std::erase_if(creatures, [key](const Creature& c) { return c.villager != 0 && c.areaKey == key; });
            // The last home fills the gap and i stays put, so the moved one is looked at next.
            villagerHomes[i] = villagerHomes.back();
            villagerHomes.pop_back();
            continue;
        }
        ++i;
    }
    // Runs after the loop, so that the dead are counted into their homes before their records go.
    std::erase_if(creatures, [](const Creature& c) {
        return c.villager != 0 && c.removed != 0 && c.deadTime > kDeadVillagerSeconds;
    });
}

void CreatureWorld::PeopleVillageSites(const World& world, const SpeciesList& speciesList)
{
    for (const StructurePlacement& building : villageSites) {
        if (building.definition == nullptr) continue;
        const StructureDefinition& definition = *building.definition;
        const auto known = std::find_if(villagerHomes.begin(), villagerHomes.end(),
                                        [&](const VillagerHome& home) { return home.key == building.key; });
        if (known != villagerHomes.end()) {
            // A home restored from a save knows only its key: it measures from its building
            // from now on, so that it is emptied and filled again like any other.
            known->centre = BuildingCentre(building);
            continue;
        }
        // A negative key is a city's, so a city well gets no guide, though it can still be peopled
        // through a faction and markers.
        const bool well = definition.id == kWellId && SignedKey(building) >= 0;
        const bool peopled = !definition.faction.empty() && !definition.markers.empty();
        // Nothing is recorded while the building's centre is not loaded, so a later pass tries it
        // again.
        if (!(well || peopled) || !CentreLoaded(world, building)) continue;
        VillagerHome home;
        home.key = building.key;
        home.centre = BuildingCentre(building);
        // Recorded before filling: a building that ends up with nobody is not tried again while
        // its home is kept.
        villagerHomes.push_back(home);
        if (well) {
            SpawnWellGuide(building, speciesList, world);
        } else {
            SpawnBuildingVillagers(building, speciesList, world);
        }
    }
}

void CreatureWorld::SpawnWellGuide(const StructurePlacement& building, const SpeciesList& speciesList,
                                   const World& world)
{
    const auto guide = std::find_if(speciesList.begin(), speciesList.end(),
                                    [](const game::CreatureSpecies& s) { return s.npcGuide; });
    // Without a guide species the well stays empty, but its home is already recorded.
    if (guide == speciesList.end()) return;
    const game::CreatureSpecies& species = *guide;
    Vector3 spot = InFrontOf(building, kGuideStandOff, 0.0f);
    spot.y = StandingHeight(world, spot.x, spot.z);
    const FootprintOffset front = BuildingFront(building.rotation);

    Creature creature;
    InitCreatureDefaults(creature);
    creature.speciesIndex = static_cast<std::uint32_t>(guide - speciesList.begin());
    creature.groupId = nextGroupId++;
    creature.variant = 0;
    creature.awake = 1;
    creature.leader = 1;
    creature.villager = 1;
    creature.areaKey = building.key;
    InitCreature(creature, species);
    FitBody(creature, species);
    creature.view.pitch = 0.0f;
    // Yaw 0 looks along +z: front (0, 1) gives 0 and (-1, 0) gives minus a quarter turn.
    creature.view.yaw = std::atan2(static_cast<float>(front.x), static_cast<float>(front.z));
    creature.targetYaw = creature.view.yaw;
    PlaceCreature(creature, species, world, spot);
    // Taken from the position PlaceCreature left, not from the spot asked for. Work and door
    // points share it, so the guide has no separate place of work.
    creature.homePoint = creature.position;
    creature.workPoint = creature.position;
    creature.doorInside = creature.position;
    creature.doorOutside = creature.position;
    RollLevelAndRank(creature, species, world);
    // Set after the roll, so that the guide keeps its species' size whatever scale the roll left.
    creature.scale = 1.0f;
    creature.body.width = species.width;
    creature.body.height = species.height;
    if (species.npcInvulnerable) creature.stats.graceTimer = kNeverHurtSeconds;
    creatures.push_back(creature);
}

// Fills one marker after another with a species from the candidates, places the creature indoors,
// and by day moves plain villagers out to their work point. The inhabitants share one group id and
// the building's key, by which KeepVillagerHomes later counts and removes them.
void CreatureWorld::SpawnBuildingVillagers(const StructurePlacement& building, const SpeciesList& speciesList,
                                           const World& world)
{
    const StructureDefinition& definition = *building.definition;
    const Candidates candidates = GatherCandidates(speciesList, building);
    if (candidates.fallback < 0 && candidates.plain.empty()) return;
    const std::size_t slots = std::min(definition.markers.size(), kMaxInhabitants);
    // A leader heads the group only with three slots or more and no plain villager in the faction.
    // Six slots then take the leader and roles 1, 3, 2, 4, 1; otherwise they take 1, 3, 2, 4, 1,
    // 3.
    const bool leaderFirst = slots >= 3 && candidates.plain.empty();
    const std::int32_t groupId = nextGroupId++;
    const bool settled = definition.faction == kVillagers || definition.faction == kCityGuards;

    for (std::size_t i = 0; i < slots; ++i) {
        const std::size_t role = leaderFirst ? (i == 0 ? static_cast<std::size_t>(game::FactionRole::kLeader)
                                                       : kVillagerSlotRoles[(i - 1) % kVillagerSlotRoles.size()])
                                             : kVillagerSlotRoles[i % kVillagerSlotRoles.size()];
        // Later choices override earlier ones: role, then fallback, then plain villager, then
        // race. The overridden picks still draw, so a slot uses one to three random numbers here,
        // and skipping a pick that looks wasted would change the inhabitants that follow.
        std::int64_t chosen = PickFrom(candidates.byRole[role]);
        if (chosen < 0) chosen = candidates.fallback;
        if (!candidates.plain.empty()) chosen = PickFrom(candidates.plain);
        if (!candidates.ofRace.empty()) {
            // Only the first slot can take the specialist; the others get the race's plain
            // villager, or anyone of the race when it has none.
            const bool specialist = i == 0 && !candidates.specialists.empty();
            chosen = PickFrom(specialist                            ? candidates.specialists
                              : !candidates.plainOfRace.empty() ? candidates.plainOfRace
                                                                  : candidates.ofRace);
        }
        if (chosen < 0 || static_cast<std::size_t>(chosen) >= speciesList.size()) continue;
        const game::CreatureSpecies& species = speciesList[static_cast<std::size_t>(chosen)];

        const StructureMarker& cell = definition.markers[i];
        const Vector3 spot =
            WorldCell(building, cell.x, cell.z,
                      static_cast<float>(VillagerSpotY(building.y, definition.floorY, cell.y, SignedKey(building))));

        Creature creature;
        InitCreatureDefaults(creature);
        creature.speciesIndex = static_cast<std::uint32_t>(chosen);
        creature.groupId = groupId;
        creature.variant = static_cast<std::int32_t>(PickVariant(species, RandomUnit()));
        creature.leader = i == 0 ? 1 : 0;
        creature.villager = 1;
        creature.areaKey = building.key;
        // Shared by the buildings of one settlement, unlike areaKey, which names this building
        // alone.
        if (settled) creature.cityKey = SettlementKeyOf(SignedKey(building));
        creature.awake = 1;
        InitCreature(creature, species);
        FitBody(creature, species);
        creature.view.pitch = 0.0f;
        creature.view.yaw = RandomUnit() * kTwoPi;
        creature.targetYaw = creature.view.yaw;
        creature.idleTimer = RandomUnit() * kIdleSpreadSeconds;
        PlaceCreature(creature, species, world, spot);
        // Taken at the indoor spot, before the daytime move below.
        creature.homePoint = creature.position;

        if (species.factionRole == game::FactionRole::kVillager) {
            // Shifts the work point by up to 2.5 blocks to either side of the front's middle.
            const float lateral = RandomUnit() * kWorkSpread - kWorkSpread * 0.5f;
            Vector3 work = InFrontOf(building, kWorkStandOff, lateral);
            work.y = StandingHeight(world, work.x, work.z);
            creature.workPoint = work;
            // Doors pair with slots by index; an inhabitant beyond the last door uses its own
            // position for both sides.
            if (i < definition.doors.size()) {
                const StructureDoor& door = definition.doors[i];
                // Both door points take the height of the indoor position, so they must be set
                // before the creature is moved to work.
                creature.doorInside = WorldCell(building, door.innerX, door.innerZ, creature.position.y);
                creature.doorOutside = WorldCell(building, door.outerX, door.outerZ, creature.position.y);
            } else {
                creature.doorInside = creature.position;
                creature.doorOutside = creature.position;
            }
            // From 6 up to but not including 20 the villager starts at work. Its home point is
            // saved around the second PlaceCreature, so that it stays indoors whatever that call
            // writes.
            if (hour >= kWorkHourFrom && hour < kWorkHourTo) {
                const Vector3 home = creature.homePoint;
                PlaceCreature(creature, species, world, work);
                creature.homePoint = home;
            }
        }
        RollLevelAndRank(creature, species, world);
        // Guards go back to scale 1 and their species' size after the roll, as the well's guide
        // does; other inhabitants keep what the roll gave them.
        if (species.factionId == kCityGuards) {
            creature.guard = 1;
            creature.scale = 1.0f;
            creature.body.width = species.width;
            creature.body.height = species.height;
        }
        creatures.push_back(creature);
    }
}

}  // namespace creatures
