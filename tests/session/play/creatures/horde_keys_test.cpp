/*
 * Checks the keys that throw plain hordes at the player: the status line, its English form, the
 * order of turns and the clearing. The fixture lists a boss horde between two plain ones, so a
 * turn number and a position in the horde list are not the same thing. Spawned units add up over
 * turns until ClearHordes empties them.
 */
#include "session/play/creatures/horde_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "models/assets/model_assets.h"
#include "session/frame/game_session.h"
#include "session/frame/input/panel_keys_seams.h"
#include "support/english_expectation.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kFloor = 70;

// A player on a stone floor of 3 × 3 columns looking along +z, with two plain hordes of one
// species and the boss horde of another.
struct HordeKeySession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;
    game::CombatRules combat;

    // Sets up the species first and then the world and the creature world, since the hordes live
    // inside the latter. The app only points at the models and the rules, which the fixture itself
    // owns.
    HordeKeySession()
    {
        models.creatureDefinitions.resize(2);
        for (game::CreatureSpecies& species : models.creatureDefinitions) game::InitCreatureSpecies(species);
        models.creatureDefinitions[0].id = "zombie";
        models.creatureDefinitions[1].id = "coloso";
        models.creatureDefinitions[1].boss.present = true;
        app.models = &models;
        app.combatRules = &combat;
        session.world.world = std::make_unique<World>();
        for (std::int32_t cx = -1; cx <= 1; ++cx)
            for (std::int32_t cz = -1; cz <= 1; ++cz)
                world_testing::AddColumn(*session.world.world, cx, cz, [](std::int32_t y) {
                    return y <= kFloor ? blocks::kStone : blocks::kAir;
                });
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        creatures::HordeSystem& hordes = session.world.creatureWorld->hordes;
        for (const char* id : {"muertos", "boss:coloso", "lobos"}) {
            creatures::HordeDefinition horde;
            horde.id = id;
            horde.name = std::string(id) + " nombre";
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the "boss:" prefix and gives such a horde species 1, the others species 0.
            horde.units.push_back({"zombie", std::string(id).rfind("boss:", 0) == 0 ? 1 : 0, 1.0f, 1});
            hordes.definitions.push_back(horde);
        }
        // Pairs of level and unit count. At level 1 a horde has 6 units, which is the +6 that the
        // status lines below expect.
        hordes.rules.countByLevel = {{1, 6.0f}, {500, 600.0f}};
        session.player.playerBody.position = {0.5f, kFloor + 1.0f, 0.5f};
        session.player.camera.yaw = 0.0f;
    }
    creatures::HordeSystem& Hordes() { return session.world.creatureWorld->hordes; }
};

TEST(HordeKeys, TheStatusLineNamesTheHordeItsLevelAndWhatStands)
{
    EXPECT_EQ(HordeThrownText("Muertos", 12, false, 6, 9), "Horda: Muertos, nivel 12, +6 (9 en pie)");
    // The flag adds the note about the larger size; the level named before it remains the player's
    // own 12.
    EXPECT_EQ(HordeThrownText("Muertos", 12, true, 80, 80),
              "Horda: Muertos, nivel 12 (tamaño de nivel 300), +80 (80 en pie)");
}

class HordeKeysInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(HordeKeysInEnglish, BothStatusLines)
{
    // The two calls differ in the flag, so the line with the size note and the one without it are
    // both checked in English.
    ExpectEnglish(HordeThrownText("Lobos", 3, false, 20, 20));
    ExpectEnglish(HordeThrownText("Lobos", 3, true, 309, 329));
}

TEST(HordeKeys, TheTurnsThrowThePlainHordesAheadAndShiftClearsThem)
{
    HordeKeySession rig;
    GameSession& session = rig.session;
    EXPECT_EQ(HordeEntryCount(session), 2);  // the boss's own horde is not a plain one

    const std::string first = SpawnHorde(session, 0, false);
    EXPECT_EQ(first, "Horda: muertos nombre, nivel 1, +6 (6 en pie)");
    // The units stand ahead of the player, along the view.
    for (const creatures::HordeUnit& unit : rig.Hordes().units) {
        // Units marked as gone may still be in the list, so they are passed over before the
        // position is checked.
        if (unit.gone != 0) continue;
        EXPECT_EQ(unit.speciesIndex, 0);
        // The player stands at z 0.5 and looks along +z, so each remaining unit must be more than
        // 9.5 blocks ahead.
        EXPECT_GT(unit.position.z, 10.0f);
    }
    // The second turn is the plain horde after the boss's.
    const std::string second = SpawnHorde(session, 1, false);
    // Six new units join the six from the first turn, hence 12 standing. The comparison asks only
    // that the text begins this way.
    EXPECT_EQ(second.rfind("Horda: lobos nombre, nivel 1, +6 (12 en pie)", 0), 0u) << second;

    ClearHordes(session);
    EXPECT_EQ(rig.Hordes().livingCount, 0);
    // The list itself must be emptied along with the count, or old units would remain behind a
    // count of 0.
    EXPECT_TRUE(rig.Hordes().units.empty());
}

TEST(HordeKeys, NothingWithoutACreatureWorld)
{
    HordeKeySession rig;
    rig.session.world.creatureWorld.reset();
    EXPECT_EQ(HordeEntryCount(rig.session), 0);
    EXPECT_EQ(SpawnHorde(rig.session, 0, true), "");
    // There is no result to compare: the call passes by returning without a creature world to
    // clear.
    ClearHordes(rig.session);
}

}  // namespace
