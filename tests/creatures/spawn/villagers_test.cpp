/*
 * Sets up a small stone world with hand-listed buildings and checks who SpawnVillagers puts in
 * them, where they stand and when they leave. Two tests call the rule functions directly; the
 * others share a fixture in which a test adds species and building definitions, places them as
 * sites and then runs passes. A pass gets its sites from the generator and leaves its results in
 * the creature list and villagerHomes, which tests read back by building key. Species and sites
 * must be in place before the pass meant to use them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "creatures/spawn/villager_rules.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "worldgen/structure_definitions.h"

namespace creatures {
namespace {

// Two slots of 32 rows: the first holds the top of the stone (y 32..63), the second the air above
// it (y 64..95), where people stand.
constexpr std::uint32_t kGroundSlots = (1u << (kSlotOfYZero + 1)) | (1u << (kSlotOfYZero + 2));  // y 32..95
constexpr std::uint64_t kVillageKey = 0x1230ull;                    // building 0 of a village
// The top bit sets a city apart from a village, so the key is negative when read as a signed
// number. Clearing the building number gives the settlement, here 0x8000000000004500.
constexpr std::uint64_t kCityKey = 0x8000000000004500ull | 0x07ull;  // building 7 of a city

// Loaded stone ground up to y 63 over x and z −64..95, with the settlement sites a test lists.
class SiteSource : public world_testing::FakeColumnSource {
public:
    std::vector<StructurePlacement> sites;
    // Ignores the position asked for and appends the whole list, so the caller has to judge how
    // near a player is. Clearing sites hides the buildings from later passes but leaves existing
    // creatures and homes alone.
    void FindVillagesNear(std::int32_t, std::int32_t, std::int32_t, std::vector<StructurePlacement>& out) override
    {
        out.insert(out.end(), sites.begin(), sites.end());
    }
};

struct VillageScene : ::testing::Test {
    World world;
    // Not owning: world.generator holds the object, and this pointer is good until that generator
    // is replaced.
    SiteSource* source = nullptr;
    std::vector<game::CreatureSpecies> species;
    CreatureWorld creatures;
    std::vector<StructureDefinition> definitions;

    VillageScene()
    {
        auto owned = std::make_unique<SiteSource>();
        source = owned.get();
        source->sample = [](std::int32_t, std::int32_t) {
            TerrainSample sample;
            sample.surfaceHeight = 63;
            sample.biome = 2;
            return sample;
        };
        world.generator = std::move(owned);
        // Five columns of 32 blocks each way, from −2 × 32 = −64 to 2 × 32 + 31 = 95. The farthest
        // building placed, at (60, 60), ends at x 68 and z 70, inside that.
        for (std::int32_t cx = -2; cx <= 2; ++cx)
            for (std::int32_t cz = -2; cz <= 2; ++cz)
                world_testing::AddColumn(
                    world, cx, cz,
                    [](std::int32_t y) { return y <= 63 ? blocks::kStone : blocks::kAir; },
                    kGroundSlots);
        // Placements and the references Building returns point into this vector. Room for eight
        // definitions keeps them where they are; a ninth in one test would move them and leave
        // those pointers dangling.
        definitions.reserve(8);
        // The vector's address is shared, not its elements, so species a test adds later are seen
        // too.
        creatures.species = &species;
    }

    // The returned reference lasts until the next call, which may move the list. Set extra fields
    // before adding another species.
    game::CreatureSpecies& Species(const char* id, const char* faction, game::FactionRole role)
    {
        species.emplace_back();
        game::CreatureSpecies& s = species.back();
        game::InitCreatureSpecies(s);
        s.id = id;
        s.factionId = faction;
        s.factionRole = role;
        s.width = 0.6f;
        s.height = 1.8f;
        return s;
    }

    // A building W 9 by D 11 with `spots` villager spots along its back row, each with its door.
    StructureDefinition& Building(const char* id, const char* faction, std::size_t spots)
    {
        definitions.emplace_back();
        StructureDefinition& d = definitions.back();
        d.id = id;
        d.faction = faction;
        d.sizeX = 9;
        d.sizeY = 6;
        d.sizeZ = 11;
        d.floorY = 1;
        // Spot i stands at x = i, so more than nine spots would leave the 9-wide footprint.
        for (std::size_t i = 0; i < spots; ++i) {
            d.markers.push_back({static_cast<std::int32_t>(i), 1, 8});
            // The inner cell is (4, 9) and the outer one (4, 10), in the last row at the +z front.
            d.doors.push_back({4, 9, 4, 10});
        }
        return d;
    }

    // The placement keeps the address of d, so pass the reference obtained from Building, not a
    // copy. The returned reference is good until sites next grows or is cleared.
    StructurePlacement& Place(const StructureDefinition& d, std::uint64_t key, std::uint8_t race = kNoStyle,
                              std::uint8_t facing = 0, std::int32_t x0 = 0, std::int32_t z0 = 0)
    {
        StructurePlacement p;
        p.definition = &d;
        p.x0 = x0;
        p.z0 = z0;
        // A quarter turn swaps the sides: the 9 by 11 model covers 11 by 9 for facings 1 and 3.
        p.width = (facing & 1u) != 0 ? d.sizeZ : d.sizeX;
        p.depth = (facing & 1u) != 0 ? d.sizeX : d.sizeZ;
        p.y = 64;
        p.rotation = facing;
        p.key = key;
        p.style = race;
        source->sites.push_back(p);
        return source->sites.back();
    }

    // The step is in seconds and ages the remembered homes, so a test skips minutes by passing one
    // large step.
    void Pass(const Vector3& player, float dt = 1.5f) { creatures.SpawnVillagers(world, species, player, dt); }

    // Keeps list order, which tests rely on when they expect the leader at index 0. Records marked
    // removed are not filtered out. The pointers lead into creatures.creatures, so fetch them
    // again after a pass that may change it.
    std::vector<const Creature*> PeopleOf(std::uint64_t key) const
    {
        std::vector<const Creature*> out;
        for (const Creature& c : creatures.creatures)
            if (c.villager != 0 && c.areaKey == key) out.push_back(&c);
        return out;
    }
    std::string IdOf(const Creature& c) const { return species[c.speciesIndex].id; }
};

TEST(VillagerRules, ModelCellsTurnWithTheBuildingsFacing)
{
    struct Case {
        std::uint8_t facing;
        std::int32_t x, z;
    };
    // With W 9 and D 11, cell (2, 3) goes to (11 − 1 − 3, 2) = (7, 2) for facing 1, to (9 − 1 − 2,
    // 11 − 1 − 3) = (6, 7) for facing 2 and to (3, 9 − 1 − 2) = (3, 6) for facing 3.
    for (const Case& c : {Case{0, 2, 3}, Case{1, 7, 2}, Case{2, 6, 7}, Case{3, 3, 6}}) {
        const FootprintOffset offset = TurnModelCell(c.facing, 2, 3, 9, 11);
        EXPECT_EQ(offset.x, c.x) << int(c.facing);
        EXPECT_EQ(offset.z, c.z) << int(c.facing);
    }
}

TEST(VillagerRules, SpotHeightSettlementKeySpecialistAndRace)
{
    // The base is 70 + 1 − 1 = 70. A spot on the floor row gains one block, unless the key is
    // negative as a city's is.
    EXPECT_EQ(VillagerSpotY(70, 1, 1, 5), 71);
    EXPECT_EQ(VillagerSpotY(70, 1, 1, -5), 70);
    EXPECT_EQ(VillagerSpotY(70, 1, 2, 5), 71);  // above the foundation row: no extra block
    EXPECT_EQ(SettlementKeyOf(0x1237), 0x1230u);
    EXPECT_EQ(SettlementKeyOf(static_cast<std::int64_t>(kCityKey)), 0x8000000000004500ull);

    struct Kind {
        const char* building;
        const char* suffix;
    };
    // The trade word's place in the id matters: human_smithy and the bare smithy give a smith,
    // human_smithy_old does not. A stall needs a race and a size around it to give a merchant. An
    // empty suffix means no specialist.
    for (const Kind& k : {Kind{"human_smithy", "_smith"}, Kind{"city_inn", ""}, Kind{"elf_tavern", "_innkeeper"},
                          Kind{"frogman_temple", "_healer"}, Kind{"orc_market_stall_small", "_merchant"},
                          Kind{"market_stall", ""}, Kind{"undead_stable", "_stablemaster"},
                          Kind{"smithy", "_smith"}, Kind{"human_smithy_old", ""}})
        EXPECT_EQ(SpecialistSuffix(k.building), k.suffix) << k.building;

    struct Race {
        const char* id;
        std::int32_t race;
    };
    // frog and frogman both give race 8, and a trade after the race does not disturb the match.
    // city_guard counts as race 0 as a whole id; one letter less gives −1, the value for no race.
    for (const Race& r : {Race{"villager_frogman", 8}, Race{"villager_frog_smith", 8}, Race{"guard_orc", 3},
                          Race{"city_guard", 0}, Race{"city_guar", -1}, Race{"villager_gnome", -1},
                          Race{"village_guide", -1}, Race{"villager_undead_healer", 9}})
        EXPECT_EQ(RaceOfInhabitant(r.id), r.race) << r.id;
    EXPECT_EQ(PlainVillagerRaceName(8), "frogman");
}

TEST_F(VillageScene, ABuildingWithEightSpotsHousesSixAndItsSmithFirst)
{
    Species("villager_human", "villagers", game::FactionRole::kVillager);
    Species("villager_human_smith", "villagers", game::FactionRole::kVillager);
    // A wrong choice on offer: style 0 has to select the human species.
    Species("villager_elf", "villagers", game::FactionRole::kVillager);
    const StructureDefinition& smithy = Building("human_smithy", "villagers", 8);
    Place(smithy, kVillageKey, 0);
    Pass({4.0f, 64.0f, 5.0f});

    const std::vector<const Creature*> people = PeopleOf(kVillageKey);
    // ASSERT ends the test on a mismatch, because the checks below index into the list.
    ASSERT_EQ(people.size(), 6u);
    EXPECT_EQ(IdOf(*people[0]), "villager_human_smith");
    for (std::size_t i = 1; i < people.size(); ++i) EXPECT_EQ(IdOf(*people[i]), "villager_human") << i;
    EXPECT_EQ(people[0]->leader, 1);
    EXPECT_EQ(people[1]->leader, 0);
    EXPECT_EQ(people[0]->groupId, people[5]->groupId);
    // Equal to the building's own key, since this is building 0.
    EXPECT_EQ(people[0]->cityKey, 0x1230u);
    ASSERT_EQ(creatures.villagerHomes.size(), 1u);
    // Whole-number halves of the footprint: 9 / 2 = 4 and 11 / 2 = 5, not 4.5 and 5.5.
    EXPECT_FLOAT_EQ(creatures.villagerHomes[0].centre.x, 4.0f);
    EXPECT_FLOAT_EQ(creatures.villagerHomes[0].centre.z, 5.0f);

    // Filled once: another pass adds nobody.
    Pass({4.0f, 64.0f, 5.0f});
    EXPECT_EQ(PeopleOf(kVillageKey).size(), 6u);
}

TEST_F(VillageScene, AFactionWithoutVillagersPutsItsLeaderFirstAndTheFirstWarriorInEmptyRoles)
{
    Species("bandit_leader", "bandits", game::FactionRole::kLeader);
    // Neither species has the kVillager role, so the leader takes the first place and this one
    // species repeats in the other five.
    Species("bandit_warrior", "bandits", game::FactionRole::kWarrior);
    const StructureDefinition& camp = Building("bandit_camp", "bandits", 6);
    Place(camp, kVillageKey);
    Pass({4.0f, 64.0f, 5.0f});

    const std::vector<const Creature*> people = PeopleOf(kVillageKey);
    ASSERT_EQ(people.size(), 6u);
    EXPECT_EQ(IdOf(*people[0]), "bandit_leader");
    for (std::size_t i = 1; i < people.size(); ++i) EXPECT_EQ(IdOf(*people[i]), "bandit_warrior") << i;
    EXPECT_EQ(people[0]->cityKey, 0u);  // not a settlement's people
}

TEST_F(VillageScene, VillagersStartIndoorsBeforeSixAndAtWorkFromSix)
{
    Species("villager_human", "villagers", game::FactionRole::kVillager);
    const StructureDefinition& house = Building("human_house_small", "villagers", 1);
    for (const float hour : {5.98f, 6.0f}) {
        // A house filled at the first hour would not be filled again at the second, so each round
        // starts with a new world. The species pointer goes with the old one and must be set
        // again.
        creatures = CreatureWorld();
        creatures.species = &species;
        creatures.hour = hour;
        source->sites.clear();
        Place(house, kVillageKey, 0);
        Pass({4.0f, 64.0f, 5.0f});
        const std::vector<const Creature*> people = PeopleOf(kVillageKey);
        ASSERT_EQ(people.size(), 1u) << hour;
        const Creature& villager = *people[0];
        // Spot (0, 1, 8) of a village building whose floor row stands at 64.
        EXPECT_FLOAT_EQ(villager.homePoint.x, 0.5f) << hour;
        // 64 + 1 − 1, plus the extra block of a village's floor-row spot. The half on x and z is
        // the middle of the cell.
        EXPECT_FLOAT_EQ(villager.homePoint.y, 65.0f) << hour;
        EXPECT_FLOAT_EQ(villager.homePoint.z, 8.5f) << hour;
        EXPECT_FLOAT_EQ(villager.doorOutside.z, 10.5f) << hour;
        // The work place lies 4 blocks beyond the front's middle (+z for facing 0), on the ground.
        EXPECT_NEAR(villager.workPoint.z, 5.5f + 5.5f + 4.0f, 1e-4f) << hour;
        EXPECT_FLOAT_EQ(villager.workPoint.y, 64.0f) << hour;
        // 6.0 itself already counts as working time: 5.98 gives the home at z 8.5, 6.0 the work
        // place at z 15.
        const Vector3 expected = hour < 6.0f ? villager.homePoint : villager.workPoint;
        EXPECT_FLOAT_EQ(villager.position.x, expected.x) << hour;
        EXPECT_FLOAT_EQ(villager.position.z, expected.z) << hour;
    }
}

TEST_F(VillageScene, AWellHasItsGuideInFrontFacingAway)
{
    // No faction, role or villager spot ties the guide to the well, so it cannot arrive as an
    // ordinary resident.
    game::CreatureSpecies& guide = Species("village_guide", "", game::FactionRole::kNone);
    guide.npcGuide = true;
    guide.npcInvulnerable = true;
    const StructureDefinition& well = Building("well", "", 0);
    Place(well, kVillageKey, 0, 1, 10, 10);  // facing 1: the front faces −x
    Place(well, kCityKey, kNoStyle, 1, -40, -40);  // a city's well has nobody
    Pass({10.0f, 64.0f, 10.0f});

    const std::vector<const Creature*> people = PeopleOf(kVillageKey);
    ASSERT_EQ(people.size(), 1u);
    const Creature& g = *people[0];
    // Footprint 11 by 9 at (10, 10): middle x 15.5, reach 11 / 2 + 1.5 along −x.
    EXPECT_NEAR(g.position.x, 10.0f + 5.5f - 7.0f, 1e-4f);
    EXPECT_NEAR(g.position.z, 10.0f + 4.5f, 1e-4f);
    EXPECT_FLOAT_EQ(g.position.y, 64.0f);
    // The yaw is atan2 of the x and z looked towards; (−1, 0) gives −π/2, away from the well.
    EXPECT_NEAR(g.Yaw(), std::atan2(-1.0f, 0.0f), 1e-5f);
    EXPECT_GE(g.stats.graceTimer, 1e9f);
    EXPECT_FLOAT_EQ(g.homePoint.x, g.position.x);
    EXPECT_TRUE(PeopleOf(kCityKey).empty());
    // Two wells but one record: the city's well leaves no home behind either.
    EXPECT_EQ(creatures.villagerHomes.size(), 1u);
}

TEST_F(VillageScene, ABuildingEveryoneLeftIsEmptiedUnlessADeathIsRemembered)
{
    Species("villager_human", "villagers", game::FactionRole::kVillager);
    const StructureDefinition& house = Building("human_house_large", "villagers", 3);
    Place(house, kVillageKey, 0);
    Place(house, kVillageKey + 1, 0, 0, 20, 0);
    Pass({4.0f, 64.0f, 5.0f});
    ASSERT_EQ(PeopleOf(kVillageKey).size(), 3u);
    ASSERT_EQ(PeopleOf(kVillageKey + 1).size(), 3u);

    // One of the second house's people dies; the next pass notes it.
    for (Creature& c : creatures.creatures)
        if (c.areaKey == kVillageKey + 1) {
            // The record stays in the list with its mark, which is why the survivors are counted
            // by removed == 0 further down.
            c.removed = 1;
            break;
        }
    Pass({4.0f, 64.0f, 5.0f});
    // With no sites reported, later passes have nothing to fill, so what is left shows the
    // emptying alone.
    source->sites.clear();

    // 100 s later every player is 121 blocks beyond both centres (x 4 and 24).
    const Vector3 away{24.0f + 121.0f + 20.0f, 64.0f, 5.0f};
    Pass(away, 100.0f);
    // Nobody died in the first house, so its people and its record go together. The second keeps
    // its record, because a forgotten house would be filled with three again on the next visit.
    EXPECT_TRUE(PeopleOf(kVillageKey).empty());
    const std::vector<const Creature*> survivors = PeopleOf(kVillageKey + 1);
    EXPECT_EQ(std::count_if(survivors.begin(), survivors.end(), [](const Creature* c) { return c->removed == 0; }), 2);
    ASSERT_EQ(creatures.villagerHomes.size(), 1u);
    EXPECT_EQ(creatures.villagerHomes[0].someDead, 1);
    Pass(away, 499.0f);  // age 599: still remembered
    EXPECT_EQ(creatures.villagerHomes.size(), 1u);
    Pass(away, 2.0f);  // age 601
    // 599 s keeps the record and 601 s drops it, and the two survivors go with it.
    EXPECT_TRUE(creatures.villagerHomes.empty());
    EXPECT_TRUE(PeopleOf(kVillageKey + 1).empty());
}

TEST_F(VillageScene, AHomeRestoredFromASaveMeasuresFromItsBuilding)
{
    Species("villager_human", "villagers", game::FactionRole::kVillager);
    const StructureDefinition& house = Building("human_house_small", "villagers", 2);
    Place(house, kVillageKey, 0, 0, 60, 60);
    // A saved area is a key and a time, with no position. The centre must come from the building
    // once a pass finds it among the sites: 60 + 9 / 2 = 64 and 60 + 11 / 2 = 65.
    creatures.RestoreSpawnAreas({{kVillageKey, 1.0f}});  // forgotten in a second
    // This step of 1.5 s is longer than the second left, yet the record stays with the player at
    // the building.
    Pass({64.0f, 64.0f, 65.0f});
    ASSERT_EQ(creatures.villagerHomes.size(), 1u);
    EXPECT_FLOAT_EQ(creatures.villagerHomes[0].centre.x, 64.0f);
    EXPECT_FLOAT_EQ(creatures.villagerHomes[0].centre.z, 65.0f);
    EXPECT_TRUE(PeopleOf(kVillageKey).empty());  // its people stay gone while it is remembered

    // Near the origin but 121 blocks from the building once its memory ran out: dropped, and
    // filled afresh when a player comes back.
    source->sites.clear();
    // Measured from the origin the player would be about 88 blocks away across the ground, against
    // 124 from the building's centre, so a home with a wrong centre would show up here.
    Pass({-60.0f, 64.0f, 65.0f}, 2.0f);
    EXPECT_TRUE(creatures.villagerHomes.empty());
    Place(house, kVillageKey, 0, 0, 60, 60);
    Pass({64.0f, 64.0f, 65.0f});
    EXPECT_EQ(PeopleOf(kVillageKey).size(), 2u);
}

TEST_F(VillageScene, CityGuardsPatrolUnscaledAndAreSentAfterAnOffender)
{
    Species("city_guard", "city_guards", game::FactionRole::kWarrior);
    Species("villager_human", "villagers", game::FactionRole::kVillager);
    const StructureDefinition& tower = Building("city_tower", "city_guards", 2);
    const StructureDefinition& house = Building("city_house_plains", "villagers", 1);
    Place(tower, kCityKey);
    Place(house, kCityKey + 1, kNoStyle, 0, 20, 0);
    // Its leader is a guard too, so the test would notice guards being picked without regard to
    // their city.
    Place(tower, 0x8000000000009900ull, kNoStyle, 0, -40, 0);  // another city's tower
    Pass({4.0f, 64.0f, 5.0f});

    const std::vector<const Creature*> guards = PeopleOf(kCityKey);
    ASSERT_EQ(guards.size(), 2u);
    for (const Creature* g : guards) {
        EXPECT_EQ(g->guard, 1);
        EXPECT_FLOAT_EQ(g->scale, 1.0f);
        EXPECT_FLOAT_EQ(g->homePoint.y, 64.0f);  // a city's spot gets no extra block
    }
    // The second guard's cool-down is still running, which leaves the leader as the one expected
    // to go.
    for (Creature& c : creatures.creatures)
        if (c.areaKey == kCityKey && c.leader == 0) c.coolDown = 2.0f;  // just called off

    const Vector3 offender{30.0f, 64.0f, 30.0f};
    // Takes the settlement key, without building number 7.
    creatures.SendGuardsTo(0x8000000000004500ull, offender);
    for (const Creature& c : creatures.creatures) {
        // False for the cooling guard, for the villager in building 8 of the same city and for the
        // other city's guards.
        const bool sent = c.areaKey == kCityKey && c.leader == 1;
        EXPECT_EQ(c.chaseTimer > 0.0f, sent) << IdOf(c) << " " << c.areaKey;
        if (sent) EXPECT_FLOAT_EQ(c.targetPoint.x, offender.x);
    }
}

}  // namespace
}  // namespace creatures
