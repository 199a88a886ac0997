/*
 * Drives a whole game session to check how the frame and the fixed step tie creatures to the
 * player, the bare hand, the season, a guest and the saved record. The fixture builds the world
 * and the species; tests place creatures at exact points and then run a step or strike along an
 * aim. Where a test depends on the frame's state, HandFrameToCreatureWorld runs first and passes
 * it on to the creature world. The last test needs no full session and works on the bare session
 * records.
 */
#include "session/frame/creatures/creature_frame_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "models/assets/model_assets.h"
#include "session/frame/loop/frame_phases.h"
#include "session/play/saving/save_context.h"
#include "session/frame/saving/save_records.h"
#include "session/frame/game_session.h"
#include "session/frame/input/bare_hand_strike.h"
#include "session/frame/input/hand_frame.h"
#include "session/play/combat/player_damage.h"
#include "world/world_fixture.h"
#include "net/pvp_hits.h"
#include "net/server_config.h"
#include "support/lan_loopback.h"

namespace {

constexpr std::int32_t kFloor = 70;

// These values are positions in the species table, so the last one doubles as its size; a new
// species goes before it.
enum SpeciesSlot : std::uint32_t { kDeer, kBandit, kColossus, kSpeciesCount };

// A session standing on a stone floor with three species: a deer, a hostile bandit and a
// boss; the player looks straight ahead along +z.
struct CreatureSession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;

    CreatureSession()
    {
        models.creatureDefinitions.resize(kSpeciesCount);
        for (game::CreatureSpecies& species : models.creatureDefinitions) game::InitCreatureSpecies(species);
        game::CreatureSpecies& deer = models.creatureDefinitions[kDeer];
        deer.id = "deer";
        // Low against the player's damage of 50, so a single bare-hand blow kills the deer.
        deer.stats.health = 4.0f;
        game::CreatureSpecies& bandit = models.creatureDefinitions[kBandit];
        bandit.id = "bandido";
        bandit.temper = game::Temper::kHostile;
        game::CreatureSpecies& colossus = models.creatureDefinitions[kColossus];
        colossus.id = "coloso";
        colossus.name = "Coloso";
        colossus.boss.present = true;
        colossus.boss.title = "el de piedra";
        // Fills the hit table from the species, so it has to come after their fields are set.
        game::FillHitSpeciesTable(models.creatureDefinitions, models.creatureHits);
        app.models = &models;

        session.world.world = std::make_unique<World>();
        world_testing::AddColumn(*session.world.world, 0, 0, [](std::int32_t y) {
            return y <= kFloor ? blocks::kStone : blocks::kAir;
        });
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        session.player.playerBody.position = {10.5f, kFloor + 1.0f, 10.5f};
        // Derived from the body, so the body must be placed first or the camera would look from
        // the wrong spot.
        session.player.camera.position = EyePosition(session.player.playerBody);
        session.player.playerCombat.damage = 50.0f;
        session.player.playerCombat.health = 30.0f;
        // Health equals its maximum, which keeps the missing-health bonus out of the blow: 50
        // damage stays 50.
        session.player.playerCombat.maxHealth = 30.0f;
        session.timing.stepLength = 1.0 / 60.0;
        session.timing.frameDt = 0.5;
    }

    creatures::CreatureWorld& Creatures() { return *session.world.creatureWorld; }

    // Gives back the new creature's id; the tests take 0 to mean that nothing was spawned.
    std::int32_t Spawn(std::uint32_t species, const Vector3& at)
    {
        return Creatures().SpawnCreature(models.creatureDefinitions, *session.world.world, species, at, 0.0f, 1, 1.0f,
                                         false);
    }

    // Spawned, then stood exactly at the point (the spawn itself looks for a spot nearby).
    std::int32_t SpawnAt(std::uint32_t species, const Vector3& at)
    {
        const std::int32_t id = Spawn(species, at);
        creatures::Creature* creature = Creatures().FindCreatureById(id);
        // The current, previous and body positions are moved together. If one stayed behind, part
        // of the creature's state would still refer to the spot that the spawn picked.
        if (creature != nullptr) {
            creature->position = at;
            creature->prevPosition = at;
            creature->body.position = at;
        }
        return id;
    }

    // Runs one fixed step of the session, 1/60 of a second long, without the rest of the frame.
    void Step() { RunFixedStepBody(session); }
};

TEST(CreatureWorldFrame, EveryFixedStepMovesTheCreaturesAndEmptiesTheirHitsOnThePlayer)
{
    CreatureSession fixture;
    const std::int32_t bandit = fixture.SpawnAt(kBandit, {10.5f, kFloor + 1.0f, 15.5f});
    ASSERT_NE(bandit, 0);
    // 240 steps of 1/60 make 4 seconds. The hit list is checked after each step, not just at the
    // end, because a hit left over from one step could otherwise go unnoticed.
    for (int step = 0; step < 240; ++step) {
        fixture.Step();
        ASSERT_TRUE(fixture.Creatures().playerHits.empty()) << step;
    }
    const creatures::Creature* creature = fixture.Creatures().FindCreatureById(bandit);
    ASSERT_NE(creature, nullptr);
    EXPECT_GT(creature->chaseTimer, 0.0f) << "the hostile noticed the player";
    // The bandit started at z 15.5 with the player at 10.5, so it must have covered more than 1.5
    // of the 5 blocks between them.
    EXPECT_LT(creature->position.z, 14.0f) << "and came towards him";
}

TEST(CreatureWorldFrame, AHostileCreatureOverlappingThePlayerPushesHim)
{
    CreatureSession fixture;
    // Only 0.3 blocks to the player's +x side, so the two bodies overlap and the push must point
    // towards -x.
    ASSERT_NE(fixture.SpawnAt(kBandit, {10.8f, kFloor + 1.0f, 10.5f}), 0);
    fixture.Step();
    const Vector3& push = fixture.session.player.playerBody.push;
    EXPECT_LT(push.x, 0.0f) << "pushed away from the creature on his +x side";
}

TEST(CreatureWorldFrame, AMetBossIsAnnouncedByNameAndTitle)
{
    CreatureSession fixture;
    ASSERT_NE(fixture.SpawnAt(kColossus, {10.5f, kFloor + 1.0f, 20.5f}), 0);
    fixture.Step();
    const HudMessageList& messages = fixture.session.panels.hudMessages;
    ASSERT_FALSE(messages.entries.empty());
    // The text joins the species' name and its boss title with a comma.
    EXPECT_EQ(messages.entries.back().text, "¡Coloso, el de piedra!");
    fixture.Step();
    // The boss is still there in the second step, so a missing "already announced" mark would add
    // another entry here.
    EXPECT_EQ(messages.entries.size(), 1u) << "announced once";
}

TEST(CreatureWorldFrame, ABareHandStrikeKillsAWeakCreatureInReachButNotOneBehindStone)
{
    CreatureSession fixture;
    GameSession& session = fixture.session;
    const std::int32_t deer = fixture.SpawnAt(kDeer, {10.5f, kFloor + 1.0f, 12.5f});
    ASSERT_NE(deer, 0);
    const Vector3 eye = EyePosition(session.player.playerBody);
    HandAim aim = AimFromCamera(session.player.camera, eye);
    // The eye is higher than the deer's body, so the aim slopes down: over the 2 blocks to the
    // deer it falls 0.7. Dividing by the root of 1 + 0.35 squared keeps the direction at length 1.
    aim.direction = Vector3(0.0f, -0.35f, 1.0f) * (1.0f / std::sqrt(1.0f + 0.35f * 0.35f));

    // The stones fill z 11 to 12, between the player at 10.5 and the deer at 12.5, and stand two
    // high so that the sloping line cannot pass above them.
    world_testing::PutBlock(*session.world.world, 10, kFloor + 1, 11, blocks::kStone);
    world_testing::PutBlock(*session.world.world, 10, kFloor + 2, 11, blocks::kStone);
    EXPECT_FALSE(StrikeAimedTarget(session, aim)) << "the stone stands between";

    world_testing::PutBlock(*session.world.world, 10, kFloor + 1, 11, blocks::kAir);
    world_testing::PutBlock(*session.world.world, 10, kFloor + 2, 11, blocks::kAir);
    // Comes before the strike that kills, since the death that follows has to reach the session's
    // particles.
    HandFrameToCreatureWorld(CreatureRecordsOf(session));
    EXPECT_TRUE(StrikeAimedTarget(session, aim));
    EXPECT_FALSE(session.upkeep.particles.particles.empty()) << "the death bursts into the session's particles";
    EXPECT_TRUE(session.hand.struckThisFrame);
    EXPECT_EQ(fixture.Creatures().FindCreatureById(deer), nullptr) << "killed";
    // A killed creature is no longer found by its id, yet its record is still first in the list,
    // where the pending shatter can be read.
    const creatures::Creature& record = fixture.Creatures().creatures.front();
    EXPECT_EQ(record.shatterPending, 1) << "the boss hooks broke it into pieces";

    // Cleared by hand, as no new frame begins between the two strikes.
    session.hand.struckThisFrame = false;
    EXPECT_FALSE(StrikeAimedTarget(session, aim)) << "nothing left to strike";
}

TEST(CreatureWorldFrame, ABareHandStrikesThePlayerBeforeTheCreatureUnlessTheCreatureIsNearer)
{
    struct Case {
        const char* what;
        float anaAhead;  // blocks along +z from the player; 0: no other player
        bool deer;       // a deer 2 blocks ahead
        bool stone;      // a stone block one ahead
        float cooldown;
        // The expected result of the strike call. It is true even while the hand recovers: the
        // target counts as in reach although no blow lands.
        bool inReach;
        // Whether a hit record for the guest must be waiting in his channel afterwards.
        bool hitSent;
    };
    const Case cases[] = {
        {"a player alone", 3.0f, false, false, 0.0f, true, true},
        {"a player nearer than the deer", 1.2f, true, false, 0.0f, true, true},
        {"a deer nearer than the player", 3.0f, true, false, 0.0f, true, false},
        {"a player behind the stone", 3.0f, false, true, 0.0f, false, false},
        {"a player while the hand recovers", 3.0f, false, false, 0.2f, true, false},
        // Two players in one spot: the blow is not his, the hand goes on to what it aims at.
        {"a player whose body holds the eye", 0.1f, false, false, 0.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CreatureSession fixture;
        GameSession& session = fixture.session;
        // A host with its guest Ana in slot 1.
        GiveLanRole(session.lanSession, LanRole::kHost, LanClientState::kIdle);
        const Vector3 feet = session.player.playerBody.position;
        // The guest stands straight ahead of the host on the same floor, so the distance along z
        // alone decides whether he or the deer is nearer.
        SeatGuest(session.lanSession, 1, {0x0100007Fu, 4242}, feet + Vector3{0.0f, 0.0f, c.anaAhead});
        const std::int32_t deer = c.deer ? fixture.SpawnAt(kDeer, feet + Vector3{0.0f, 0.0f, 2.0f}) : 0;
        if (c.stone) {
            world_testing::PutBlock(*session.world.world, 10, kFloor + 1, 11, blocks::kStone);
            world_testing::PutBlock(*session.world.world, 10, kFloor + 2, 11, blocks::kStone);
        }
        session.hand.attackCooldown = c.cooldown;
        HandFrameToCreatureWorld(CreatureRecordsOf(session));
        HandAim aim = AimFromCamera(session.player.camera, EyePosition(session.player.playerBody));
        // The same downward slope as in the deer test: it falls 0.42 blocks on the way to a guest
        // 1.2 ahead and 1.05 to one 3 ahead.
        aim.direction = Vector3(0.0f, -0.35f, 1.0f) * (1.0f / std::sqrt(1.0f + 0.35f * 0.35f));

        EXPECT_EQ(StrikeAimedTarget(session, aim), c.inReach);
        // The host does not take the guest's health itself; the blow goes out as a record. Nothing
        // acknowledges it here, so it can still be read from the channel.
        const auto sent = UnackedPayloads(session.lanSession.slots[1].channel);
        ASSERT_EQ(sent.size(), c.hitSent ? 1u : 0u);
        if (c.hitSent) {
            const std::optional<PvpHitRecord> hit = PvpHitFromBytes(sent[0]);
            ASSERT_TRUE(hit.has_value());
            EXPECT_EQ(hit->targetSlot, 1);
            EXPECT_FLOAT_EQ(hit->damage, 50.0f) << "the hand's damage at full health by day";
            EXPECT_FLOAT_EQ(session.hand.mineCooldown, 0.45f);
        }
        if (c.deer) {
            // Two rows have a deer 2 blocks ahead. With the guest at 1.2 the hit goes to him and
            // the deer lives; with the guest at 3.0 no hit is sent and the deer dies.
            EXPECT_EQ(fixture.Creatures().FindCreatureById(deer) == nullptr, !c.hitSent && c.cooldown <= 0.0f)
                << "the deer falls only when no player stands before it";
        }
    }
}

TEST(CreatureWorldFrame, BareHandDamageGrowsWithMissingHealthAndAtNight)
{
    struct Case {
        float health;
        float maxHealth;
        bool night;
        float factor;
    };
    // The factor is 1 plus the bonus times the missing share of health: 15 of 30 gives 1 + 0.5 *
    // 0.5 = 1.25. Night multiplies that by 1.2, which makes 1.5. A maximum of 0 gives a plain 1
    // and no division by zero.
    const Case cases[] = {
        {30.0f, 30.0f, false, 1.0f}, {15.0f, 30.0f, false, 1.25f}, {0.0f, 30.0f, false, 1.5f},
        {30.0f, 0.0f, false, 1.0f},  {15.0f, 30.0f, true, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        PlayerAttackFactors factors;
        factors.health = c.health;
        factors.maxHealth = c.maxHealth;
        factors.raceLowHealthBonus = 0.5f;
        factors.raceNightBonus = 0.2f;
        factors.night = c.night;
        EXPECT_FLOAT_EQ(ConditionalDamageFactor(factors), c.factor);
    }
}

TEST(CreatureWorldFrame, TheFrameHandsTheSeasonAndTheNightToTheCreatures)
{
    CreatureSession fixture;
    GameSession& session = fixture.session;
    session.rules.tuning.climate.springBabyChance = 0.4f;
    session.rules.tuning.climate.summerNightSight = 1.5f;
    session.world.clock.day = 8;
    session.world.clock.hour = 23.0f;  // summer, night
    HandFrameToCreatureWorld(CreatureRecordsOf(session));
    // The spring chance is set to 0.4, but outside spring the creatures must get 0.
    EXPECT_FLOAT_EQ(fixture.Creatures().youngChance, 0.0f);
    EXPECT_FLOAT_EQ(fixture.Creatures().leashFactor, 1.5f);
    session.world.clock.day = 2;
    session.world.clock.hour = 12.0f;  // spring, day
    HandFrameToCreatureWorld(CreatureRecordsOf(session));
    // The second hand-over replaces both values: the young chance rises to 0.4 and the night's
    // leash factor goes back to 1, so neither is carried over from the earlier call.
    EXPECT_FLOAT_EQ(fixture.Creatures().youngChance, 0.4f);
    EXPECT_FLOAT_EQ(fixture.Creatures().leashFactor, 1.0f);
}

// Its parked body is no player: the bosses test and hunt the remote players only.
TEST(CreatureWorldFrame, OnTheDedicatedServerItsOwnBodyIsNoPlayerOfTheCreatures)
{
    CreatureSession fixture;
    GameSession& session = fixture.session;
    HandFrameToCreatureWorld(CreatureRecordsOf(session));
    EXPECT_EQ(fixture.Creatures().noLocalPlayer, 0);
    ServerConfig config;
    // A config that is set is what makes the session count as a dedicated server; nothing else
    // changes between the two checks.
    session.server.config = &config;
    HandFrameToCreatureWorld(CreatureRecordsOf(session));
    EXPECT_EQ(fixture.Creatures().noLocalPlayer, 1);
    // The config is a local declared after the fixture, so it is destroyed first. Clearing the
    // pointer keeps the session from holding a dead address during its own teardown.
    session.server.config = nullptr;
}

}  // namespace

namespace {

TEST(CreatureWorldFrame, RecentlyEmptiedBuildingsAreSavedWithTheWorldRecord)
{
    SessionWorld world;
    SessionPanels panels;
    SessionPlayer player;
    world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
    // Two areas are restored, one with 420 left and one already at 0; only the first may reach the
    // record.
    world.creatureWorld->RestoreSpawnAreas({{0x51u, 420.0f}, {0x52u, 0.0f}});
    // An older entry that the creature world does not know. It must vanish, which shows that the
    // list is replaced and not added to.
    world.info.restingCamps.push_back(RestingCamp{0x99u, 30.0f});
    SaveContext context(world, panels, player);
    BuildWorldRecord(context);
    ASSERT_EQ(world.info.restingCamps.size(), 1u) << "the record is the creature world's list, the spent one dropped";
    EXPECT_EQ(world.info.restingCamps[0].key, 0x51u);
    EXPECT_FLOAT_EQ(world.info.restingCamps[0].left, 420.0f);
}

}  // namespace
