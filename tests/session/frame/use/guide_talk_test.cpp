/*
 * Drives TalkToVillagers as the use chain would, one call a frame with or without a press, against
 * a real creature world and small hand-made books. A press on a villager in reach opens the
 * conversation and stores the villager's id in windowNpc; later calls without a press keep
 * watching distance and hits and close it when needed. Closing hands the read topics back to the
 * hero and may leave a message on the HUD. StandAhead has to run first in tests that need a
 * villager, since it also aims the camera.
 */
#include "session/frame/use/guide_talk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "models/assets/model_assets.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "world/body_movement.h"
#include "world/world_fixture.h"

// Talking to the guide inside a session: who is in reach, the conversation kept open
// while the player stays near and unhurt, and what is left when it closes.

namespace {

constexpr std::int32_t kFloor = 70;

// The values are indices into models.creatureDefinitions, so the resize and the ids set in
// GuideSession have to follow this order.
enum SpeciesSlot : std::uint32_t { kGuide, kInnkeeper, kDeer, kSpeciesCount };

screens::GuideBook BookWithTopic(const std::string& id)
{
    screens::GuideBook book;
    screens::GuideTopic topic;
    topic.id = id;
    topic.title = "Tema";
    topic.pages.push_back({"texto", {}, false, {}});
    book.topics.push_back(topic);
    // With a single farewell in the book, the text expected on the HUD does not depend on which
    // one is picked.
    book.farewells = {"¡Buen camino!"};
    return book;
}

struct GuideSession {
    AppContext app;
    GameStart start;
    // GameSession is built from app and start, so both are declared, and therefore constructed,
    // before it.
    GameSession session{app, start};
    ModelAssets models;

    GuideSession()
    {
        models.creatureDefinitions.resize(kSpeciesCount);
        for (game::CreatureSpecies& species : models.creatureDefinitions) {
            game::InitCreatureSpecies(species);
            // StandAhead counts on this height: half of it, 0.9, is how far the centre lies above
            // the creature's feet.
            species.height = 1.8f;
        }
        models.creatureDefinitions[kGuide].id = "village_guide";
        models.creatureDefinitions[kGuide].npcGuide = true;
        models.creatureDefinitions[kInnkeeper].id = "villager_elf_innkeeper";
        models.creatureDefinitions[kDeer].id = "deer";
        app.models = &models;
        session.rules.guideBooks[screens::kMainGuideBook] = BookWithTopic("pasos");
        session.rules.guideBooks[screens::kInnkeeperBook] = BookWithTopic("posada");
        session.world.world = std::make_unique<World>();
        world_testing::AddColumn(*session.world.world, 0, 0, [](std::int32_t y) {
            return y <= kFloor ? blocks::kStone : blocks::kAir;
        });
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        session.player.playerBody.position = {8.5f, kFloor + 1.0f, 4.5f};
        session.player.camera.position = EyePosition(session.player.playerBody);
    }

    creatures::CreatureWorld& Creatures() { return *session.world.creatureWorld; }

    // A creature whose centre lies `distance` ahead of the player's feet along +z, at
    // their height, and the camera looking at it.
    std::int32_t StandAhead(std::uint32_t species, float distance)
    {
        const Vector3 feet = session.player.playerBody.position;
        const std::int32_t id = Creatures().SpawnCreature(models.creatureDefinitions, *session.world.world, species,
                                                          feet, 0.0f, 1, 1.0f, false);
        creatures::Creature* creature = Creatures().FindCreatureById(id);
        // Lowering the feet by 0.9 puts the centre level with the player's feet, so the distance
        // between the two is exactly `distance`, with no vertical part.
        const Vector3 at{feet.x, feet.y - 0.9f, feet.z + distance};
        // The position is held in three places; all are overwritten so that none still has the
        // spot where the creature spawned, on top of the player.
        creature->position = at;
        creature->prevPosition = at;
        creature->body.position = at;
        Vector3 centre;
        Creatures().GetEntityCentre(id, centre);
        const Vector3 to = centre - session.player.camera.position;
        // Yaw 0 looks along +z and a positive pitch looks down, hence the minus sign: the eye is
        // above the centre, so to.y is negative and the pitch comes out positive.
        session.player.camera.yaw = std::atan2(to.x, to.z);
        session.player.camera.pitch = std::atan2(-to.y, std::sqrt(to.x * to.x + to.z * to.z));
        return id;
    }

    bool Talk(bool press) { return TalkToVillagers(session, press); }
    std::vector<std::string> Hud() const
    {
        std::vector<std::string> texts;
        for (const HudMessage& message : session.panels.hudMessages.entries) texts.push_back(message.text);
        return texts;
    }
};

TEST(GuideTalk, TheGuideTalksOnlyWithinFourBlocksOfTheFeet)
{
    const struct {
        float distance;
        bool opens;
    } cases[] = {{3.9f, true}, {4.1f, false}};
    for (const auto& c : cases) {
        GuideSession rig;
        const std::int32_t guide = rig.StandAhead(kGuide, c.distance);
        // A frame without a press already sets lookingAtGuide when the guide is in reach, but must
        // not open anything.
        EXPECT_FALSE(rig.Talk(false)) << "no press, no talk";
        EXPECT_EQ(rig.session.guide.lookingAtGuide, c.opens);
        EXPECT_EQ(rig.Talk(true), c.opens) << c.distance;
        EXPECT_EQ(IsConversationOpen(rig.session.guide), c.opens);
        // 0 means that no villager is being talked to.
        EXPECT_EQ(rig.session.guide.windowNpc, c.opens ? guide : 0);
        EXPECT_EQ(rig.session.character.hero.guideGreeted, c.opens);
    }
}

TEST(GuideTalk, AnInnkeeperTalksFromItsBookAndADeerTakesNoPress)
{
    GuideSession rig;
    // Unlike the guide, this species gets nothing but an id here; npcGuide is set for kGuide
    // alone.
    const std::int32_t innkeeper = rig.StandAhead(kInnkeeper, 2.0f);
    EXPECT_TRUE(rig.Talk(true));
    EXPECT_EQ(rig.session.guide.windowNpc, innkeeper);
    // Addresses are compared: the panel points at the session's own book instead of a copy, so
    // that entry has to stay in place while the conversation is open.
    EXPECT_EQ(rig.session.guide.panel.book, &rig.session.rules.guideBooks[screens::kInnkeeperBook]);

    GuideSession other;
    other.StandAhead(kDeer, 2.0f);
    EXPECT_FALSE(other.Talk(true)) << "the press passes on down the chain";
}

TEST(GuideTalk, TheConversationClosesWhenThePlayerWalksOffOrIsHurt)
{
    const struct {
        const char* reason;
        float walk;  // blocks back along -z
        float sinceHit;
        // The guide starts 2 blocks away. Walking back 4.1 leaves 6.1 and closes; walking back 1.9
        // leaves 3.9 and stays open, even with a hit 0.3 s ago. A hit 0.1 s ago closes it without
        // a step, and 1e9 stands for no recent hit.
        std::vector<std::string> hud;
    } cases[] = {
        {"far", 6.1f - 2.0f, 1e9f, {}},
        {"hurt", 0.0f, 0.1f, {"VelkLord: ¡Cuidado!"}},
        {"stays", 3.9f - 2.0f, 0.3f, {}},
    };
    for (const auto& c : cases) {
        GuideSession rig;
        rig.StandAhead(kGuide, 2.0f);
        ASSERT_TRUE(rig.Talk(true));
        // Set by hand, as if the page had been read, to see whether closing carries it over to the
        // hero; an open conversation has not handed it over yet.
        rig.session.guide.panel.readTopics = {"pasos"};
        rig.session.player.playerBody.position.z -= c.walk;
        rig.session.player.playerCombat.sinceHit = c.sinceHit;
        // The move and the hit do nothing by themselves; this next frame notices them and closes.
        rig.Talk(false);
        const bool stays = std::string(c.reason) == "stays";
        EXPECT_EQ(IsConversationOpen(rig.session.guide), stays) << c.reason;
        EXPECT_EQ(rig.session.guide.windowNpc != 0, stays) << c.reason;
        EXPECT_EQ(rig.Hud(), c.hud) << c.reason;
        EXPECT_EQ(rig.session.character.hero.guideRead, stays ? std::vector<std::string>{}
                                                              : std::vector<std::string>{"pasos"})
            << "the read topics go back to the character";
    }
}

TEST(GuideTalk, EscEndsTheConversationWithTheGuidesFarewell)
{
    GuideSession rig;
    rig.StandAhead(kGuide, 2.0f);
    ASSERT_TRUE(rig.Talk(true));
    // Closing takes only the guide's state. The id and the farewell are checked after one more
    // frame of TalkToVillagers, which is what finishes the conversation.
    EXPECT_TRUE(CloseGuideConversation(rig.session.guide));
    EXPECT_FALSE(CloseGuideConversation(rig.session.guide)) << "nothing left to close";
    rig.Talk(false);
    EXPECT_EQ(rig.session.guide.windowNpc, 0);
    EXPECT_EQ(rig.Hud(), std::vector<std::string>{"VelkLord: ¡Buen camino!"});
}

TEST(GuideTalk, WithoutTopicsInTheMainBookNobodyTalks)
{
    GuideSession rig;
    // The innkeeper's own book still has its topic, so an empty main book silences all villagers
    // and not just the guide.
    rig.session.rules.guideBooks[screens::kMainGuideBook].topics.clear();
    rig.StandAhead(kInnkeeper, 2.0f);
    EXPECT_FALSE(rig.Talk(true));
}

TEST(GuideTalk, APagePlaceholderNamesTheBoundKeyOfAnActionOnly)
{
    GuideSession rig;
    EXPECT_EQ(ResolveKeyPlaceholder(rig.session, "inventory"), BoundKeyName(nullptr, "inventory"));
    // Without this line the comparison above would also hold if both names were empty.
    EXPECT_FALSE(ResolveKeyPlaceholder(rig.session, "inventory").empty());
    EXPECT_EQ(ResolveKeyPlaceholder(rig.session, "nada"), "");
}

}  // namespace
