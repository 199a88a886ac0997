// A guest's offering at an altar: the host judges it where the guest stands, the guest keeps
// the item aside until the answer and takes it back when it is refused or never answered.

#include "session/play/network/altar_offerings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/furniture_catalog.h"
#include "content/item_registry.h"
#include "creatures/hordes/horde_definitions.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "rules/rarity_rules.h"
#include "session/frame/game_session.h"
#include "session/frame/uniques/unique_world_of.h"
#include "session/play/uniques/unique_place_context.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/input/held_stack.h"
#include "support/lan_loopback.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kFloor = 70;
// The altar stands directly on the top layer of stone, which is at kFloor.
const Vector3i kAltarBlock{8, kFloor + 1, 8};
// The middle of the altar's top face. Guests in the cases below are placed by their distance from
// this point.
const Vector3 kAltarPoint{8.5f, kFloor + 2.0f, 8.5f};

// A host's session on a stone floor with an altar whose offering, a bone, wakes the wolf king.
struct AltarHostRig {
    // The session is constructed from app and start, so both are declared ahead of it.
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    ModelAssets models;
    game::ItemRegistry items;
    game::FurnitureCatalog furniture;
    std::uint16_t bone = game::kNoItem;
    std::uint16_t altarItem = game::kNoItem;

    AltarHostRig()
    {
        bone = Register("bone");
        altarItem = Register("altar_stone");
        game::FurniturePiece altar;
        altar.id = "altar_stone";
        altar.use = game::FurnitureUse::kAltar;
        furniture.pieces.push_back(altar);
        // Ties the altar item to the piece at index 0, whose use is kAltar. The piece placed in
        // the world names just its item, so the catalogue is what tells that the block is an
        // altar.
        furniture.items.push_back({0, game::kNoFurnitureMaterial, altarItem});
        furniture.itemIndex[altarItem] = 0;
        app.furniture = &furniture;
        session.items = &items;

        // Sized before king is taken by reference. Adding a species later could move the vector's
        // storage and leave that reference dangling.
        models.creatureDefinitions.resize(1);
        game::CreatureSpecies& king = models.creatureDefinitions[0];
        game::InitCreatureSpecies(king);
        king.id = "rey_lobo";
        king.name = "Rey Lobo";
        // The species has to count as a unique and as a boss before AddBossHordes reads the list
        // further down.
        king.unique.valid = true;
        king.boss.present = true;
        app.models = &models;
        session.world.world = std::make_unique<World>();
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        for (const std::int32_t cx : {0, 1})
            for (const std::int32_t cz : {0, 1})
                world_testing::AddColumn(*session.world.world, cx, cz, [](std::int32_t y) {
                    return y <= kFloor ? blocks::kStone : blocks::kAir;
                });
        session.world.creatureWorld->species = &models.creatureDefinitions;
        // Builds the hordes from the species as they are now, so it has to follow the settings
        // made on king above.
        creatures::AddBossHordes(models.creatureDefinitions, session.world.creatureWorld->hordes.definitions);
        session.player.playerBody.position = {4.5f, kFloor + 1.0f, 4.5f};
        PlacedFurniture piece;
        piece.x = kAltarBlock.x;
        piece.y = kAltarBlock.y;
        piece.z = kAltarBlock.z;
        piece.item = altarItem;
        session.world.world->marks.pieceStore.Place(piece);

        // Asks which biome the altar's place has instead of assuming one. The king and its trigger
        // then take that answer, so the biome can never be the reason for a refusal.
        const game::UniqueSpawnContext here =
            BuildUniqueSpawnContext(session.world, session.rules.uniqueRules, 0.0f, kAltarPoint, false);
        king.unique.biomes = {here.biome};
        game::UniqueTrigger trigger;
        trigger.speciesIndex = 0;
        trigger.speciesId = king.id;
        // A copy, taken after the king's biomes are set; the other way round the trigger would get
        // an empty list.
        trigger.biomes = king.unique.biomes;
        trigger.kind = game::kUniqueTriggerAltar;
        // For an altar trigger the ids are the items it answers to, so a bone is the one offering
        // that wakes the king.
        trigger.ids = {bone};
        trigger.baseLevel = 1;
        session.rules.uniques.triggers = {trigger};
    }

    std::uint16_t Register(const char* id)
    {
        game::ItemDefinition item;
        item.id = id;
        item.maxStack = 16;
        std::string message;
        return items.Register(std::move(item), message);
    }

    // Builds the views of the session afresh for one call and returns the answer by value, so
    // nothing refers to them afterwards. Slot 3 stands for the guest and must come back in the
    // answer.
    AltarRecord Judge(std::uint16_t item, const Vector3i& block, const Vector3& guest)
    {
        const UniqueWorld uniques = UniqueWorldOf(session);
        const AltarJudge judge{session.world.world.get(), &furniture, &items, &uniques};
        AltarRecord offering;
        offering.slot = 3;
        offering.item = item;
        offering.altar = block;
        return JudgeAltarOffering(judge, offering, guest);
    }
};

TEST(AltarOfferings, TheHostWakesTheUniqueOnlyForAGuestStandingByAnAltar)
{
    struct Case {
        const char* what;
        Vector3 guest;
        Vector3i block;
        bool knownItem;
        std::uint8_t result;
    };
    // The distance limit lies between the last row, 7 blocks away and accepted, and the first, 9
    // blocks away and refused. The rows with a wrong block or item keep the guest at the altar,
    // within that limit.
    const Case cases[] = {
        {"a guest 9 blocks away", kAltarPoint + Vector3{9.0f, 0.0f, 0.0f}, kAltarBlock, true, kAltarRefused},
        {"an offering at a block without an altar", kAltarPoint, {20, kFloor + 1, 20}, true, kAltarRefused},
        {"an unknown item", kAltarPoint, kAltarBlock, false, kAltarRefused},
        {"a guest 7 blocks away", kAltarPoint + Vector3{7.0f, 0.0f, 0.0f}, kAltarBlock, true, kAltarAccepted},
    };
    for (const Case& test : cases) {
        // A rig per case, because an accepted offering leaves a unique roaming near the altar and
        // that would influence the next judgement.
        AltarHostRig rig;
        // The rig registers two items, and 999 is not the id of either.
        const AltarRecord answer = rig.Judge(test.knownItem ? rig.bone : 999, test.block, test.guest);
        EXPECT_EQ(answer.kind, kAltarAnswer) << test.what;
        EXPECT_EQ(answer.slot, 3u) << test.what << ": the answer goes to the guest that offered";
        EXPECT_EQ(answer.result, test.result) << test.what;
        // A refusal must also leave the world alone: no unique is spawned and then turned down.
        EXPECT_EQ(rig.session.uniques.roaming.size(), test.result == kAltarAccepted ? 1u : 0u) << test.what;
    }
}

// A guest holding three bones, connected to a host that hears what it sends.
struct AltarGuestRig : ::testing::Test {
    game::ItemRegistry items;
    game::RarityRules rarity;
    std::uint16_t bone = game::kNoItem;
    game::Inventory inventory;
    GroundDrops drops;
    std::vector<PickupNotice> notices;
    SharedObjectState objects;
    // Holds pendingOffering, the item taken out of the inventory until the host answers. The offer
    // fills it; an answer, the time limit or a lost connection empties it.
    SharedWorldState shared;
    HudMessageList messages;
    LanSession lan;
    LanListeners listeners;
    SharedObjectLink link;

    AltarGuestRig()
    {
        game::ItemDefinition item;
        item.id = "bone";
        item.maxStack = 16;
        std::string message;
        bone = items.Register(std::move(item), message);
        listeners.Listen(lan, LanRole::kClient);
        // The session and the link both carry the guest's slot. They must agree with each other
        // and with the slot in the answers below, which is how a guest knows that an answer is
        // meant for him.
        lan.mySlot = 3;
        link.role = LanRole::kClient;
        link.connected = true;
        link.ownSlot = 3;
        link.lan = &lan;
        game::ItemStack bones;
        bones.item = bone;
        // Three bones let a test tell one taken (2) from one given back (3).
        bones.count = 3;
        inventory.AddStack(bones, items);
    }

    // Looks at the selected stack alone, so a returned bone has to rejoin the stack it came from
    // to be counted.
    std::uint32_t Bones() const { return SelectedStackOf(inventory).item == bone ? SelectedStackOf(inventory).count : 0; }

    // Hands the guest an answer as if the host had sent it, without going through the network. The
    // item is a parameter so that an answer to some other offering can be tried.
    void Answer(std::uint8_t result, std::uint16_t item)
    {
        SharedObjectPlayer player{drops, inventory, items, rarity, notices, {}, nullptr};
        AltarGuest guest{shared, objects, link, player, messages, nullptr};
        AltarRecord answer;
        answer.kind = kAltarAnswer;
        answer.slot = 3;
        answer.result = result;
        answer.item = item;
        TakeAltarAnswer(guest, answer);
    }

    // Lets the given time pass in one call, as one frame of that length would.
    void Wait(float seconds)
    {
        SharedObjectPlayer player{drops, inventory, items, rarity, notices, {}, nullptr};
        AltarGuest guest{shared, objects, link, player, messages, nullptr};
        WaitForAltarAnswer(guest, seconds);
    }

    std::string LastMessage() const
    {
        return messages.entries.empty() ? std::string() : messages.entries.back().text;
    }
};

TEST_F(AltarGuestRig, OneItemGoesToTheHostAndASecondOfferingWaitsForTheAnswer)
{
    ASSERT_EQ(Bones(), 3u);
    // A null result means the offering was sent; otherwise the result is the text that tells the
    // player why not.
    EXPECT_EQ(OfferAtAltar(shared, inventory, &items, lan, kAltarBlock), nullptr);
    EXPECT_EQ(Bones(), 2u);
    EXPECT_EQ(shared.pendingOffering.item, bone);
    // One bone leaves the stack of three and is held aside, so none is lost while the host
    // decides.
    EXPECT_EQ(shared.pendingOffering.count, 1u);
    const std::vector<HeardRecord>& heard = listeners.Heard();
    ASSERT_EQ(heard.size(), 1u);
    // Reads the record back from the bytes that were heard, so the check covers what was written
    // to the wire and not just the guest's own state.
    const std::optional<AltarRecord> sent = ReadAltarRecord(heard[0].bytes);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(heard[0].reliable);
    EXPECT_EQ(sent->kind, kAltarOffer);
    EXPECT_EQ(sent->slot, 3u);
    EXPECT_EQ(sent->item, bone);
    EXPECT_EQ(sent->altar, kAltarBlock);

    // While one offering is pending the second is turned down with a text and takes no bone,
    // otherwise it would overwrite the first in pendingOffering.
    EXPECT_STREQ(OfferAtAltar(shared, inventory, &items, lan, kAltarBlock), "El altar aún no ha contestado a tu ofrenda");
    EXPECT_EQ(Bones(), 2u);
}

TEST_F(AltarGuestRig, AnAcceptedOfferingIsGoneAndARefusedOneComesBack)
{
    OfferAtAltar(shared, inventory, &items, lan, kAltarBlock);
    // The pending bone is dropped and not returned: 3 - 1 = 2.
    Answer(kAltarAccepted, bone);
    EXPECT_TRUE(shared.pendingOffering.IsEmpty());
    EXPECT_EQ(Bones(), 2u);

    // The count goes from 2 to 1 here and returns to 2 once the matching refusal arrives.
    OfferAtAltar(shared, inventory, &items, lan, kAltarBlock);
    Answer(kAltarRefused, 77);  // the answer to another offering changes nothing here
    EXPECT_FALSE(shared.pendingOffering.IsEmpty());
    Answer(kAltarRefused, bone);
    EXPECT_TRUE(shared.pendingOffering.IsEmpty());
    EXPECT_EQ(Bones(), 2u);
    EXPECT_EQ(LastMessage(), "El altar no acepta esa ofrenda aquí (o ya hay un único cerca)");
}

TEST_F(AltarGuestRig, AnUnansweredOfferingComesBackAfterTwentySecondsOrWhenTheHostIsGone)
{
    OfferAtAltar(shared, inventory, &items, lan, kAltarBlock);
    // After 19 s the bone is still held; the next 1.5 s bring the total to 20.5 s, past the limit
    // of 20.
    for (int frame = 0; frame < 19; ++frame) Wait(1.0f);
    EXPECT_EQ(Bones(), 2u);
    Wait(1.5f);
    EXPECT_EQ(Bones(), 3u);
    EXPECT_TRUE(shared.pendingOffering.IsEmpty());

    OfferAtAltar(shared, inventory, &items, lan, kAltarBlock);
    // Just 0.1 s passes after this, so it is the lost connection and not the time limit that
    // returns the bone.
    link.connected = false;
    Wait(0.1f);
    EXPECT_EQ(Bones(), 3u);
}

}  // namespace
