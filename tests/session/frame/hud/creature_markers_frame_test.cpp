// The frame's markers as the session feeds them: the boss bar follows the tracked boss the
// player has not walked away from, and the target bar the last creature hit while its time runs.
#include "session/frame/hud/creature_markers_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "session/label_view_fixture.h"
#include "models/assets/model_assets.h"
#include "session/frame/game_session.h"
#include "support/recorded_ui.h"

namespace {

using testing_support::FindText;

// A session with one boss and one hare in its creature world. The session is built from app and
// start, so both are declared before it.
struct MarkerSession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;
    creatures::EntityId bossId = 0;
    creatures::EntityId hareId = 0;

    // The boss species is filled in completely before the hare is added, because the second
    // emplace_back may move the elements and invalidate the first reference.
    MarkerSession()
    {
        game::CreatureSpecies& boss = models.creatureDefinitions.emplace_back();
        game::InitCreatureSpecies(boss);
        boss.id = "boss_roc";
        boss.name = "Roc";
        boss.temper = game::Temper::kHostile;
        boss.boss.present = true;
        boss.boss.title = "Madre del Trueno";
        boss.boss.phases.resize(2);
        // Two thresholds divide the fight into three phases. At 400 of 400 health neither 0.6 nor
        // 0.3 has been crossed, so the bar reads "Fase 1 de 3".
        boss.boss.phases[0].below = 0.6f;
        boss.boss.phases[1].below = 0.3f;
        game::CreatureSpecies& hare = models.creatureDefinitions.emplace_back();
        game::InitCreatureSpecies(hare);
        hare.id = "liebre";
        hare.name = "Liebre";
        app.models = &models;
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        creatures::CreatureWorld& world = *session.world.creatureWorld;
        world.species = &models.creatureDefinitions;
        // The species indices 0 and 1 follow the order in which the species were added above.
        bossId = Add(0, {0.0f, 0.0f, 20.0f}, 400.0f);
        hareId = Add(1, {0.0f, -1.3f, 10.0f}, 8.0f);
        session.creatures.encounters.entries.push_back({bossId, 0, 0});
    }

    // Health and level are set after InitCreature, so the values given here stand over whatever it
    // derives from the species. The id is read from the stored copy.
    creatures::EntityId Add(std::uint32_t speciesIndex, const Vector3& at, float health)
    {
        creatures::CreatureWorld& world = *session.world.creatureWorld;
        creatures::Creature creature;
        creatures::InitCreatureDefaults(creature);
        creature.speciesIndex = speciesIndex;
        world.InitCreature(creature, models.creatureDefinitions[speciesIndex]);
        creature.position = at;
        creature.awake = 1;
        creature.stats.level = 10;
        creature.stats.maxHealth = health;
        creature.stats.health = health;
        world.creatures.push_back(creature);
        return world.creatures.back().id;
    }

    // Each call draws into a fresh batch, so text left from an earlier draw cannot satisfy a later
    // check.
    UiBatch Draw()
    {
        UiBatch batch = label_testing::TextBatch();
        DrawMarkersAfterTitles(session, batch, label_testing::AlongZ());
        return batch;
    }
};

TEST(CreatureMarkersFrame, TheBossBarShowsTheEngagedBossUntilThePlayerWalksAway)
{
    MarkerSession rig;
    EXPECT_TRUE(FindText(rig.Draw(), "Nv 10  ·  Fase 1 de 3  ·  400 / 400").has_value());
    EXPECT_TRUE(FindText(rig.Draw(), "Roc, Madre del Trueno").has_value());
    rig.session.creatures.encounters.entries.front().away = 1;
    EXPECT_FALSE(FindText(rig.Draw(), "Roc, Madre del Trueno").has_value());
    // The boss is back in the fight before its health drops to zero, so only its death can explain
    // the missing bar.
    rig.session.creatures.encounters.entries.front().away = 0;
    rig.session.world.creatureWorld->creatures.front().stats.health = 0.0f;
    EXPECT_FALSE(FindText(rig.Draw(), "Roc, Madre del Trueno").has_value()) << "a dead boss has no bar";
}

TEST(CreatureMarkersFrame, TheTargetBarShowsTheLastCreatureHitWhileItsTimeRuns)
{
    MarkerSession rig;
    // With no tracked encounter the boss bar stays away, and the names found below come from the
    // target bar.
    rig.session.creatures.encounters.entries.clear();
    SessionCombat& combat = rig.session.combat;
    combat.shownTarget = rig.hareId;
    EXPECT_FALSE(FindText(rig.Draw(), "Liebre").has_value()) << "no time left";
    combat.targetBarSeconds = 2.0f;
    EXPECT_TRUE(FindText(rig.Draw(), "Liebre").has_value()) << "a passive creature: its name alone";
    EXPECT_FLOAT_EQ(combat.targetBarSeconds, 2.0f) << "the combat rules age it once a frame, not the drawing";
    // The boss is hostile, so its level follows its name; the hare above, with no temper set,
    // showed the name alone.
    combat.shownTarget = rig.bossId;
    EXPECT_TRUE(FindText(rig.Draw(), "Roc  Nv 10").has_value());
}

}  // namespace
