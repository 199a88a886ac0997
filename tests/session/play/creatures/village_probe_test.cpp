/*
 * Checks the probe that describes the nearest village in one line of text: its well, its pieces
 * and the kinds of settlers living there. A fake generator supplies the pieces and the scene adds
 * creatures tied to a well by key. The report stays empty until someone lives in the village, and
 * again once that well has been named. A separate test covers the timer that decides when the
 * probe looks.
 */
#include "session/play/creatures/village_probe.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "creatures/world/creature_world.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "worldgen/structure_definitions.h"

namespace {

// Gives back all its sites whatever area is asked for, so choosing the nearest village is left to
// the probe. It appends and leaves earlier results in the list.
class SiteSource : public world_testing::FakeColumnSource {
public:
    std::vector<StructurePlacement> sites;
    void FindVillagesNear(std::int32_t, std::int32_t, std::int32_t, std::vector<StructurePlacement>& out) override
    {
        out.insert(out.end(), sites.begin(), sites.end());
    }
};

struct ProbeScene {
    World world;
    // Only a view: the world owns the generator. The pointer is taken before ownership moves, so
    // that tests can still add sites.
    SiteSource* source = nullptr;
    std::vector<StructureDefinition> definitions;
    std::vector<game::CreatureSpecies> species;
    creatures::CreatureWorld creatures;
    VillageProbe probe;

    ProbeScene()
    {
        auto owned = std::make_unique<SiteSource>();
        source = owned.get();
        world.generator = std::move(owned);
        // Sized once and not grown later, because the placements keep pointers to these elements.
        definitions.resize(3);
        definitions[0].id = "well";
        definitions[1].id = "elf_house_small";
        definitions[2].id = "elf_smithy";
        species.resize(3);
        for (game::CreatureSpecies& s : species) game::InitCreatureSpecies(s);
        species[0].id = "villager_elf";
        species[0].factionId = "villagers";
        species[1].id = "villager_elf_smith";
        species[1].factionId = "villagers";
        species[2].id = "bandits_warrior";
        species[2].factionId = "bandits";
        // Points at the scene's own member, so a copied or moved scene would still refer to the
        // old table.
        creatures.species = &species;
    }

    // Adds a 5 by 5 piece at the given corner. The key ties pieces together: 0x120 to 0x122 form
    // one village, 0x340 and 0x341 another.
    void Piece(std::size_t definition, std::uint64_t key, std::int32_t x0, std::int32_t z0)
    {
        StructurePlacement p;
        p.definition = &definitions[definition];
        p.key = key;
        p.x0 = x0;
        p.z0 = z0;
        p.width = 5;
        p.depth = 5;
        source->sites.push_back(p);
    }

    // The city key equals the key of the well the settler belongs to. A dead one stays in the list
    // with its removed mark set.
    void Settler(std::uint32_t speciesIndex, std::uint64_t cityKey, bool dead = false)
    {
        creatures::Creature c;
        creatures::InitCreatureDefaults(c);
        c.speciesIndex = speciesIndex;
        c.villager = 1;
        c.cityKey = cityKey;
        c.removed = dead ? 1 : 0;
        creatures.creatures.push_back(c);
    }
};

TEST(VillageProbe, NamesTheNearestVillageWellItsPiecesAndItsPeopleOnce)
{
    ProbeScene scene;
    scene.Piece(0, 0x8000000000001100ull, 0, 0);  // a city's well, nearest: never named
    scene.Piece(0, 0x120ull, 30, 40);             // the village's well
    scene.Piece(1, 0x121ull, 40, 40);
    scene.Piece(2, 0x122ull, 30, 50);
    scene.Piece(1, 0x122ull, 30, 50);             // listed twice by two players' searches
    scene.Piece(0, 0x340ull, 90, 90);             // a farther village
    scene.Piece(1, 0x341ull, 90, 80);
    // From here the middle of the city's well is about 24.7 blocks away and that of the village's
    // well about 25.7, so distance alone would pick the city.
    const Vector3 feet{20.0f, 64.0f, 20.0f};

    // Nobody lives there yet: nothing is said and the well is not remembered.
    EXPECT_EQ(VillageProbeReport(scene.probe, scene.world, scene.creatures, feet), "");
    scene.Settler(1, 0x120);
    scene.Settler(0, 0x120);
    scene.Settler(1, 0x120);
    scene.Settler(0, 0x340);          // the other village's
    scene.Settler(2, 0x120);          // not a settler
    scene.Settler(0, 0x120, true);    // dead
    // Key 0x122 is listed twice and counts once, with its first definition, the smithy. The
    // village has three living settlers but two species, so the line says 2 and names each once,
    // in the order met.
    EXPECT_EQ(VillageProbeReport(scene.probe, scene.world, scene.creatures, feet),
              "SONDA aldea: pozo en 30, 40: 3 piezas: well elf_house_small elf_smithy · 2 vecinos: "
              "villager_elf_smith villager_elf");
    // Empty for another reason than the first call: this well has now been reported and is not
    // repeated.
    EXPECT_EQ(VillageProbeReport(scene.probe, scene.world, scene.creatures, feet), "");
}

TEST(VillageProbe, LooksOnlyWhenOnAndEveryFiveSeconds)
{
    ProbeScene scene;
    scene.probe.on = true;
    StepVillageProbe(scene.probe, 10.0, scene.world, &scene.creatures, {});
    // A look at time 10 sets the next one to 10 + 5 = 15, so the call at 14 changes nothing.
    EXPECT_DOUBLE_EQ(scene.probe.nextAt, 15.0);
    StepVillageProbe(scene.probe, 14.0, scene.world, &scene.creatures, {});
    EXPECT_DOUBLE_EQ(scene.probe.nextAt, 15.0);
    StepVillageProbe(scene.probe, 1.0, scene.world, &scene.creatures, {});  // a new session's clock
    // The time has gone back from 14 to 1. Waiting for 15 would silence the probe for a long
    // while, so it looks at once and plans 1 + 5 = 6.
    EXPECT_DOUBLE_EQ(scene.probe.nextAt, 6.0);
    scene.probe.on = false;
    StepVillageProbe(scene.probe, 100.0, scene.world, &scene.creatures, {});
    // Time 100 is long past 6, but a probe that is off does not look and leaves its timer alone.
    EXPECT_DOUBLE_EQ(scene.probe.nextAt, 6.0);
}

}  // namespace
