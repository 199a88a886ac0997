/*
 * Plays whole frames of the use key against placed furniture and villagers, and calls the sleep
 * rules directly where time has to be counted. A frame looks along the crosshair, sets useVerb as
 * the hint and, on a press, lets the first thing that answers mark the press as taken. Lying down
 * sets state in session.use that RunSleepThroughNight then advances with its own dt, so those
 * tests lie down first and count seconds afterwards. Panels opened by one frame hold back the hint
 * of the next ones.
 */
#include "session/frame/use/use_chain.h"

#include <gtest/gtest.h>

#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "session/frame/use/guide_talk.h"
#include "session/play/rules/sleep_window.h"
#include "session/frame/use/seats_and_beds.h"
#include "session/frame/use/sleep_night.h"
#include "session/use_fixture.h"

namespace {

using use_testing::kGroundY;
using use_testing::UseSession;

constexpr std::int32_t kBedX = 12;
constexpr std::int32_t kBedZ = 10;

struct BedSession : UseSession {
    // Runs after the UseSession base is built and before the constructor body, so the piece is
    // registered by the time it is placed.
    std::uint16_t bed = AddPiece("bed", game::FurnitureUse::kBed, 1, 2, 1);

    BedSession()
    {
        EXPECT_TRUE(PlacePiece(bed, kBedX, kGroundY + 1, kBedZ));
        LookAtCell(kBedX, kGroundY + 1, kBedZ);
    }

    // Presses use once, at the given hour, on the bed the constructor aimed at. Whether the player
    // ends up in bed depends on the hour, so callers check inBed.
    void LieDownAt(float hour)
    {
        session.world.clock.hour = hour;
        Frame(true);
    }
};

TEST(SleepWindow, WrapsPastMidnightAndOpensForStormsAndNegativeBounds)
{
    constexpr SleepWeather kDry{};
    // Mode 4 counts as a storm on its own, with both automatic flags off.
    constexpr SleepWeather kThunder{4, false, false};
    struct Case {
        float from, wake, hour;
        SleepWeather weather;
        bool sleepInStorm, allowed;
    };
    // The window includes its start and leaves out its end: with 8 to 12, hour 8 is allowed and 12
    // is not. When the start is later than the end it wraps, so 20 to 4 allows 23 and 2 but not 5.
    // A start of -1 lets the player sleep even at noon, and a storm opens a shut window only if
    // sleepInStorm is set.
    const Case cases[] = {
        {20, 4, 23, kDry, true, true},     {20, 4, 2, kDry, true, true},        {20, 4, 5, kDry, true, false},
        {18, 6, 12, kThunder, true, true}, {18, 6, 12, kThunder, false, false}, {-1, 6, 12, kDry, true, true},
        {8, 12, 8, kDry, true, true},      {8, 12, 12, kDry, true, false},
        // Every storm mode and an automatic storm count as bad weather; snow and a wet spell do not.
        {18, 6, 12, {7, false, false}, true, true}, {18, 6, 12, {3, true, true}, true, false},
        {18, 6, 12, {0, true, true}, true, true},   {18, 6, 12, {0, true, false}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.wake << " at " << c.hour << " mode "
                                        << int(c.weather.mode));
        game::SleepRules rules;
        rules.sleepFrom = c.from;
        rules.wakeAt = c.wake;
        rules.sleepInStorm = c.sleepInStorm;
        EXPECT_EQ(CanSleepNow(rules, c.hour, c.weather), c.allowed);
    }
}

TEST(Beds, EveryoneInBedPassesTheNightAfterTheFadeAndHalfASecondMore)
{
    BedSession fixture;
    GameSession& session = fixture.session;
    UseWorld use = UseWorldOf(session);
    fixture.LieDownAt(22.0f);
    ASSERT_TRUE(session.use.inBed);
    EXPECT_TRUE(fixture.Said("Te acuestas. Reaparecerás en esta cama"));
    // The first number is the players in all and the second those in bed, as {2, 1} gives "1 de 2"
    // further down.
    const SleepCount both{2, 2};
    const float dt = 0.25f;
    // The frame that lay down counted as the first quarter of the 2 s fade.
    for (int frame = 0; frame < 7; ++frame) RunSleepThroughNight(use, both, dt);
    // One frame of 0.25 s while lying down and seven here add up to 2 s, which is the whole fade.
    EXPECT_FLOAT_EQ(session.use.sleepFade, 1.0f);
    // Nine frames keep the screen black for 2.25 s and nothing happens yet; the tenth reaches 2.5
    // s and passes the night.
    for (int frame = 0; frame < 9; ++frame) RunSleepThroughNight(use, both, dt);
    EXPECT_FLOAT_EQ(session.world.clock.Hour(), 22.0f) << "2.25 s of darkness";
    RunSleepThroughNight(use, both, dt);
    EXPECT_NEAR(session.world.clock.Hour(), 6.0f, 1e-4f);
    // Going from 22 to 6 crosses midnight, so the day has to move on together with the hour.
    EXPECT_EQ(session.world.clock.Day(), 1u);
    EXPECT_EQ(session.use.sleepCountText, "2 de 2 en la cama");
    EXPECT_FALSE(session.use.inBed);
    EXPECT_FALSE(session.use.seatedOnFurniture);
    EXPECT_TRUE(fixture.Said("Te despiertas descansado. Reaparecerás en esta cama"));
}

TEST(Beds, WakingFadesTheBlackOutOverEightTenthsWhateverTheSleepFade)
{
    BedSession fixture;
    GameSession& session = fixture.session;
    UseWorld use = UseWorldOf(session);
    // A fade of 10 s would take only 0.04 off in a 0.4 s frame. The expected drop of 0.5 is 0.4 /
    // 0.8, so waking does not use this rule.
    session.rules.sleep.sleepFadeSeconds = 10.0f;
    session.use.sleepFade = 1.0f;
    RunSleepThroughNight(use, SleepCount{1, 0}, 0.4f);
    EXPECT_NEAR(session.use.sleepFade, 0.5f, 1e-5f);
    RunSleepThroughNight(use, SleepCount{1, 0}, 0.4f);
    EXPECT_FLOAT_EQ(session.use.sleepFade, 0.0f);
}

TEST(Beds, OneOfTwoInBedDoesNotPassTheNight)
{
    BedSession fixture;
    GameSession& session = fixture.session;
    UseWorld use = UseWorldOf(session);
    fixture.LieDownAt(22.0f);
    // That is 25 s, far more than the 4.5 s that fade and darkness need when everyone is in bed,
    // so only the missing player can be holding the night back.
    for (int frame = 0; frame < 100; ++frame) RunSleepThroughNight(use, SleepCount{2, 1}, 0.25f);
    EXPECT_EQ(session.use.sleepCountText, "1 de 2 en la cama");
    EXPECT_FLOAT_EQ(session.world.clock.Hour(), 22.0f);
    // The timer does not build up while someone is still awake, so the wait starts from zero once
    // the last player lies down.
    EXPECT_FLOAT_EQ(session.use.sleepTimer, 0.0f);
    EXPECT_TRUE(session.use.inBed);
}

TEST(Beds, AtNoonSetTheRespawnPointAndRefuse)
{
    BedSession fixture;
    GameSession& session = fixture.session;
    fixture.LieDownAt(12.0f);
    EXPECT_FALSE(session.use.inBed);
    EXPECT_TRUE(session.use.hasRespawnPoint);
    // The respawn point is the bed's own cell, and it is set even though sleeping is refused.
    EXPECT_EQ(session.use.respawnPoint.x, kBedX);
    EXPECT_EQ(session.use.respawnPoint.y, kGroundY + 1);
    // A refusal uses up the press as well, so nothing further down the chain acts on it.
    EXPECT_TRUE(session.hand.input.useTaken);
    EXPECT_TRUE(fixture.Said("Sólo se duerme al oscurecer (o con un temporal); reaparecerás en esta cama"));
}

TEST(Beds, GettingUpWithTheUseKeyDoesNotAlsoUseTheTargetThatFrame)
{
    BedSession fixture;
    GameSession& session = fixture.session;
    fixture.LieDownAt(22.0f);
    ASSERT_TRUE(session.use.inBed);
    // Still aimed at the bed: the press that gets up must not lie down again.
    fixture.LookAtCell(kBedX, kGroundY + 1, kBedZ);
    fixture.Frame(true);
    EXPECT_FALSE(session.use.seatedOnFurniture);
    EXPECT_FALSE(session.use.inBed);
    // The press was spent on getting up, which is why the bed under the crosshair did not get it.
    EXPECT_TRUE(session.hand.input.useTaken);
}

TEST(Beds, APieceGoneUnderTheSleeperReleasesWithoutMovingTheBody)
{
    BedSession fixture;
    GameSession& session = fixture.session;
    fixture.LieDownAt(22.0f);
    // A spot far from the bed: if letting go put the player beside the piece, as getting up might,
    // x would no longer be 1.
    const Vector3 body{1.0f, 2.0f, 3.0f};
    session.player.playerBody.position = body;
    // The cell is cleared directly in the world, so the session is not told; the next frame has to
    // find out by itself, with no key pressed.
    fixture.world().SetBlock(kBedX, kGroundY + 1, kBedZ, blocks::kAir);
    fixture.Frame();
    EXPECT_FALSE(session.use.seatedOnFurniture);
    EXPECT_FLOAT_EQ(session.player.playerBody.position.x, body.x);
}

TEST(UseTarget, OwnCounterAndEmptyHandedAltarAnswerWithTheirHints)
{
    struct Case {
        game::FurnitureUse use;
        const char* hint;
    };
    const Case cases[] = {
        {game::FurnitureUse::kMerchant,
         "Este mostrador lo has puesto tú: no es un mercader. Los mercaderes están en las aldeas y ciudades"},
        {game::FurnitureUse::kAltar, "El altar pide una ofrenda en la mano"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        UseSession fixture;
        const std::uint16_t piece = fixture.AddPiece("piece", c.use);
        // Placed without the final 1 that the village counter gets in the next test, so this
        // counter counts as the player's own.
        ASSERT_TRUE(fixture.PlacePiece(piece, 12, kGroundY + 1, 10));
        fixture.LookAtCell(12, kGroundY + 1, 10);
        fixture.Frame(true);
        EXPECT_TRUE(fixture.Said(c.hint));
        EXPECT_TRUE(fixture.session.hand.input.useTaken);
        // The hint is the whole answer: a press that is taken need not open a panel.
        EXPECT_FALSE(fixture.session.use.panels.shopOpen);
        EXPECT_FALSE(fixture.session.use.panels.inventoryOpen);
    }
}

TEST(UseTarget, AVillageCounterOpensItsShopAndASeatSeatsThePlayer)
{
    UseSession fixture;
    const std::uint16_t counter = fixture.AddPiece("merchant_counter_food", game::FurnitureUse::kMerchant);
    // The final 1 marks the counter as a village piece, which is what lets it open a shop.
    ASSERT_TRUE(fixture.PlacePiece(counter, 12, kGroundY + 1, 10, 1));
    fixture.LookAtCell(12, kGroundY + 1, 10);
    fixture.Frame(true);
    EXPECT_TRUE(fixture.session.use.panels.shopOpen);
    EXPECT_TRUE(fixture.session.use.panels.inventoryOpen);
    EXPECT_EQ(fixture.session.use.panels.shopKind, "food");

    const std::uint16_t chair = fixture.AddPiece("chair", game::FurnitureUse::kSeat);
    ASSERT_TRUE(fixture.PlacePiece(chair, 9, kGroundY + 1, 10));
    fixture.LookAtCell(9, kGroundY + 1, 10);
    // Aiming changes nothing until a frame runs, so the hint is still the counter's.
    EXPECT_EQ(fixture.session.use.useVerb, "comerciar");
    fixture.Frame(false);
    EXPECT_EQ(fixture.session.use.useVerb, "") << "the open shop holds the input";
    // Closes the shop and the inventory by hand; while they are open the chair would get neither a
    // hint nor a press.
    fixture.session.use.panels = UsePanels{};
    fixture.Frame(false);
    EXPECT_EQ(fixture.session.use.useVerb, "sentarse");
    fixture.Frame(true);
    EXPECT_TRUE(fixture.session.use.seatedOnFurniture);
    EXPECT_FALSE(fixture.session.use.inBed);
    EXPECT_FLOAT_EQ(fixture.session.use.seatHeight, 0.5f);
}

TEST(UseTarget, ADoorOpensAndWillNotCloseOnThePlayer)
{
    UseSession fixture;
    const std::uint16_t door = fixture.AddPiece("door", game::FurnitureUse::kDoor, 1, 1, 2);
    ASSERT_TRUE(fixture.PlacePiece(door, 12, kGroundY + 1, 10));
    fixture.LookAtCell(12, kGroundY + 1, 10);
    fixture.Frame(true);
    // An open door leaves air in its cell, so a body can pass, yet the next frame still finds the
    // door there and offers to close it.
    EXPECT_EQ(fixture.At(12, kGroundY + 1, 10), blocks::kAir) << "open";
    fixture.Frame(false);
    EXPECT_EQ(fixture.session.use.useVerb, "cerrar");
    // Puts the body in the middle of the door's own cell, where closing would shut the player
    // inside the block.
    fixture.session.player.playerBody.position = {12.5f, kGroundY + 1.0f, 10.5f};
    fixture.LookAt({12.5f, kGroundY + 1.2f, 10.9f});
    fixture.Frame(true);
    EXPECT_TRUE(fixture.Said("Apártate de la puerta para cerrarla"));
    // Still air after the press, so the refusal left the door open.
    EXPECT_EQ(fixture.At(12, kGroundY + 1, 10), blocks::kAir);
}

// The village guide near the player and a village counter three blocks ahead of him.
struct GuideByTheCounter : UseSession {
    static constexpr std::int32_t kCounterZ = 13;
    ModelAssets models;
    // The constructor body places this piece, so it has to be registered here, before that body
    // runs.
    std::uint16_t counter = AddPiece("merchant_counter_food", game::FurnitureUse::kMerchant);
    std::int32_t guide = 0;

    explicit GuideByTheCounter(const Vector3& guideFeet)
    {
        EXPECT_TRUE(PlacePiece(counter, 10, kGroundY + 1, kCounterZ, 1));
        models.creatureDefinitions.resize(1);
        game::CreatureSpecies& species = models.creatureDefinitions[0];
        game::InitCreatureSpecies(species);
        species.id = "village_guide";
        species.npcGuide = true;
        species.height = 1.8f;
        app.models = &models;
        screens::GuideTopic topic;
        topic.id = "pasos";
        topic.title = "Tema";
        topic.pages.push_back({"texto", {}, false, {}});
        // The main book needs at least one topic, or no villager would talk and the cases where
        // the guide answers would fail.
        session.rules.guideBooks[screens::kMainGuideBook].topics.push_back(topic);
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        guide = session.world.creatureWorld->SpawnCreature(models.creatureDefinitions, world(), 0, guideFeet, 0.0f, 1,
                                                           1.0f, false);
        creatures::Creature* creature = session.world.creatureWorld->FindCreatureById(guide);
        // Spawning may not leave the guide exactly at guideFeet, and the cases depend on tenths of
        // a block, so every copy of the position is set again.
        creature->position = guideFeet;
        creature->prevPosition = guideFeet;
        creature->body.position = guideFeet;
    }

    void LookAtGuide()
    {
        Vector3 centre;
        session.world.creatureWorld->GetEntityCentre(guide, centre);
        LookAt(centre);
    }
};

// The use key serves the first usable thing along the crosshair's ray, villager or piece,
// and the hint names that one, wherever the guide stands within talking reach.
TEST(UseTarget, TheUseKeyServesWhatTheCrosshairMeetsFirst)
{
    struct Case {
        const char* name;
        Vector3 guideFeet;
        bool aimAtGuide;
        bool talks;
    };
    const float feetY = kGroundY + 1.0f;
    // The counter fills z 13 to 14 straight ahead. A guide at z 14.2 is on the ray but behind it,
    // so the counter answers; at z 12.0 he comes first and talks. Two blocks aside he is near
    // enough to talk but off the ray, so only aiming at him makes him answer.
    const Case cases[] = {
        {"guide two blocks aside, counter aimed at", {12.5f, feetY, 10.5f}, false, false},
        {"guide two blocks aside, guide aimed at", {12.5f, feetY, 10.5f}, true, true},
        {"guide behind the counter on the ray", {10.5f, feetY, 14.2f}, false, false},
        {"guide between the player and the counter", {10.5f, feetY, 12.0f}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuideByTheCounter fixture(c.guideFeet);
        if (c.aimAtGuide)
            fixture.LookAtGuide();
        else
            fixture.LookAtCell(10, kGroundY + 1, GuideByTheCounter::kCounterZ);
        // The hint is read in a frame without a press, then the press is made with the same aim:
        // what was promised and what happens have to agree.
        fixture.Frame(false);
        EXPECT_EQ(fixture.session.use.useVerb, c.talks ? "hablar con VelkLord" : "comerciar");
        fixture.Frame(true);
        EXPECT_EQ(IsConversationOpen(fixture.session.guide), c.talks);
        EXPECT_EQ(fixture.session.guide.windowNpc, c.talks ? fixture.guide : 0);
        // Either the conversation or the shop opens, never both from one press.
        EXPECT_EQ(fixture.session.use.panels.shopOpen, !c.talks);
        EXPECT_TRUE(fixture.session.hand.input.useTaken);
    }
}

}  // namespace
