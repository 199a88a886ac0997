// The developer's boss key: one entry per boss species (the "boss:" hordes, not the plain
// ones); a walking boss comes as its horde ahead of the player, a flying one as one creature
// at the player, and a swimmer far from water is refused by name.
#include "session/play/creatures/boss_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "models/assets/model_assets.h"
#include "session/frame/game_session.h"
#include "world/world_fixture.h"

namespace {

// Height of the highest stone block; a body standing on it has its feet at 71.
constexpr std::int32_t kFloor = 70;

// A session with four species and one horde for each, in the same order: 0 plain, 1 walking, 2
// flying, 3 swimming. The tests rely on these indices. The app and start members come before the
// session because its initializer uses them.
struct BossKeySession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;
    game::CombatRules combat;

    BossKeySession()
    {
        struct Kind {
            const char* id;
            const char* name;
            bool boss;
            game::MovementType movement;
        };
        for (const Kind& kind : {Kind{"zombie", "Zombi", false, game::MovementType::kGround},
                                 Kind{"coloso", "Coloso", true, game::MovementType::kGround},
                                 Kind{"cuervo", "Cuervo", true, game::MovementType::kAir},
                                 Kind{"kraken", "Kraken", true, game::MovementType::kWater}}) {
            // The reference is good only until the next emplace_back may move the vector's
            // elements, so each species is finished within its own turn of the loop.
            game::CreatureSpecies& species = models.creatureDefinitions.emplace_back();
            game::InitCreatureSpecies(species);
            species.id = kind.id;
            species.name = kind.name;
            species.boss.present = kind.boss;
            // Set on each species, but it is the flying boss whose test reads the scale back.
            species.boss.scale = 2.0f;
            species.movementType = kind.movement;
        }
        app.models = &models;
        app.combatRules = &combat;
        session.world.world = std::make_unique<World>();
        for (std::int32_t cx = -2; cx <= 2; ++cx)
            for (std::int32_t cz = -2; cz <= 2; ++cz)
                world_testing::AddColumn(*session.world.world, cx, cz, [](std::int32_t y) {
                    return y <= kFloor ? blocks::kStone : blocks::kAir;
                });
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        creatures::HordeSystem& hordes = session.world.creatureWorld->hordes;
        // With the player at z 0.5 this puts a horde at about z 12.5, well past the bound of 6
        // that the walking test checks.
        hordes.rules.spawnDistance = 12.0f;
        // The plain horde first, then the bosses' own, as the content loads them.
        for (const auto& [id, species] : {std::pair{"muertos", 0}, std::pair{"boss:coloso", 1},
                                          std::pair{"boss:cuervo", 2}, std::pair{"boss:kraken", 3}}) {
            creatures::HordeDefinition& horde = hordes.definitions.emplace_back();
            horde.id = id;
            horde.name = id;
            // The unit names its species by id and by index; both come from the same table row so
            // that they agree.
            horde.units.push_back({models.creatureDefinitions[static_cast<std::size_t>(species)].id, species, 1.0f, 1});
        }
        // The feet rest on top of the floor, and yaw 0 below looks along +z, which is why the
        // tests read "ahead" as a larger z.
        session.player.playerBody.position = {0.5f, kFloor + 1.0f, 0.5f};
        session.player.camera.yaw = 0.0f;
    }
    creatures::CreatureWorld& Creatures() { return *session.world.creatureWorld; }
    // Turns count boss entries alone: turn 0 is the horde at index 1, turn 1 the flyer and turn 2
    // the swimmer.
    std::string Spawn(std::int32_t turn)
    {
        return SpawnSessionBoss({session.world, session.app, session.player.playerBody.position,
                                 session.player.camera.yaw},
                                turn);
    }
};

TEST(BossKeys, EveryBossSpeciesIsOneEntryAndPlainHordesAreNone)
{
    BossKeySession rig;
    EXPECT_EQ(BossEntryCount(rig.session.world), 3);
    // With no creature world there are no entries, and a spawn gives back an empty text. A
    // successful spawn gives the same text, so the other tests also look at what now stands in the
    // world.
    rig.session.world.creatureWorld.reset();
    EXPECT_EQ(BossEntryCount(rig.session.world), 0);
    EXPECT_EQ(rig.Spawn(0), "");
}

TEST(BossKeys, AWalkingBossComesAsItsHordeAhead)
{
    BossKeySession rig;
    EXPECT_EQ(rig.Spawn(0), "");
    ASSERT_EQ(rig.Creatures().hordes.livingCount, 1);
    const creatures::HordeUnit& unit = rig.Creatures().hordes.units.front();
    EXPECT_EQ(unit.speciesIndex, 1);
    EXPECT_GT(unit.position.z, 6.0f);
    // The walking boss lives among the horde units and must not appear in the creature list as
    // well.
    EXPECT_TRUE(rig.Creatures().creatures.empty());
}

TEST(BossKeys, AFlyingBossComesAsOneCreatureAtThePlayer)
{
    BossKeySession rig;
    EXPECT_EQ(rig.Spawn(1), "");
    ASSERT_EQ(rig.Creatures().creatures.size(), 1u);
    const creatures::Creature& boss = rig.Creatures().creatures.front();
    EXPECT_EQ(boss.speciesIndex, 2u);
    EXPECT_FLOAT_EQ(boss.scale, 2.0f);
    // Only the horizontal distance is bounded, since a flyer may appear at another height than the
    // player.
    EXPECT_LT(std::hypot(boss.position.x - 0.5f, boss.position.z - 0.5f), 4.0f);
    EXPECT_EQ(rig.Creatures().hordes.livingCount, 0);
}

TEST(BossKeys, ASwimmerWithoutWaterAndABossWithoutRoomAreRefused)
{
    BossKeySession rig;
    // The world holds nothing but stone and air, so the search for water must fail, and the
    // refusal carries the species' display name, not its id.
    EXPECT_EQ(rig.Spawn(2), "No hay agua cerca para Kraken");
    EXPECT_TRUE(rig.Creatures().creatures.empty());

    // Walled in by stone up to the sky, a walking boss finds no room ahead.
    BossKeySession walled;
    // Covers the same 5 by 5 columns that the constructor laid, so no open air is left around the
    // player.
    for (std::int32_t cx = -2; cx <= 2; ++cx)
        for (std::int32_t cz = -2; cz <= 2; ++cz)
            world_testing::AddColumn(*walled.session.world.world, cx, cz,
                                     [](std::int32_t, std::int32_t, std::int32_t) { return blocks::kStone; });
    EXPECT_EQ(walled.Spawn(0), "No hay sitio delante para el jefe");
    // A refusal must leave nothing half done: no unit may be counted as living.
    EXPECT_EQ(walled.Creatures().hordes.livingCount, 0);
}

}  // namespace
