/*
 * Follows what a peer's bytes become in the tables kept for each remote slot: worn gear, title,
 * pet state and the model set to draw with. A Rig supplies the assets and a small item registry; a
 * test builds an appearance message, hands it to SetRemoteAppearance and reads the slot's entries
 * back. The checks pin that values are bounded on arrival, that only a changed look marks the
 * model set for rebuilding, and that ClearRemoteCharacter undoes a slot. BuildGearAppearance,
 * which dresses a character from an inventory, is the yardstick the remote path must match.
 */
#include "models/draw/remote_slots.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "models/character_fixtures.h"
#include "content/inventory.h"
#include "models/races/model_sets.h"

namespace {

using character_test::Looks;
using character_test::PutStack;
using character_test::Rig;

// Rarity has two outcomes that are easy to merge by mistake: 9 is clamped to 5, while 10 falls to
// 0. The tier check therefore has to come before the clamp, or 10 would turn into 5 as well.
TEST(RemoteSlots, AStackFromAPeerIsKnownItemsOnlyWithLevelAndRarityBounded)
{
    Rig rig;
    struct Case {
        std::uint16_t item;
        std::uint8_t level, rarity;
        std::uint16_t wantItem;
        std::uint8_t wantLevel, wantRarity;
    };
    const Case cases[] = {
        {rig.sword, 200, 9, rig.sword, 20, 5},  // level capped, rarity inside the tiers capped
        {rig.sword, 7, 10, rig.sword, 7, 0},    // a rarity past the ten tiers
        {rig.sword, 20, 4, rig.sword, 20, 4},
        {5000, 3, 1, 0xFFFF, 0, 0},             // no such item
        {0xFFFF, 3, 1, 0xFFFF, 0, 0},
    };
    for (const Case& c : cases) {
        // The item id travels low byte first: 5000 is 0x1388, so the bytes start with 0x88, 0x13.
        const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(c.item & 0xFF),
                                                static_cast<std::uint8_t>(c.item >> 8), c.level, c.rarity};
        game::ItemStack stack;
        // Junk values go in first, so a refused item has to reset the stack itself; a freshly
        // built stack might already look empty and hide a read that returns early.
        stack.item = 77;
        stack.count = 9;
        ReadRemoteHeldStack(rig.items, stack, bytes);
        EXPECT_EQ(stack.item, c.wantItem) << c.item;
        // The four bytes carry no count, so the reader supplies it: 1 for a known item, 0 for the
        // empty id 0xFFFF.
        EXPECT_EQ(stack.count, c.wantItem == 0xFFFF ? 0 : 1);
        EXPECT_EQ(stack.level, c.wantLevel) << c.item;
        EXPECT_EQ(stack.rarity, c.wantRarity) << c.item;
    }
}

TEST(RemoteSlots, AnAppearanceMessageDressesTheSlotAndEndsItsTitle)
{
    Rig rig;
    AppearanceMessage m = Looks(4);
    // An unknown id costs only its own position. The message is still accepted, and the helmet
    // simply has no model.
    PutStack(m, 0, 5000, 0, 0);         // helmet position: an item the registry lacks
    PutStack(m, 1, rig.helmet, 200, 9); // worn in the chest position, drawn there
    PutStack(m, character_test::kHeldStack, rig.sword, 1, 3);
    // The title is filled to the last byte of the message with no terminator. The stored copy must
    // end in 0 regardless, otherwise reading the title as text would run past the message.
    for (std::size_t i = appearance_bytes::kTitle; i < kAppearanceMessageBytes; ++i)
        m[i] = 'A';
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 4, m, rig.items));

    const GearAppearance& gear = rig.assets.characters.remoteGear[4];
    EXPECT_EQ(gear.helmetModel, kNoModel);
    EXPECT_EQ(gear.chestModel, rig.assets.heldModels[rig.helmet].model);
    EXPECT_EQ(gear.topLevel, 20);
    EXPECT_EQ(gear.topRarity, 5);
    EXPECT_EQ(gear.heldRarity, 3);
    EXPECT_EQ(rig.assets.characters.remoteAppearance[4][kAppearanceMessageBytes - 1], 0);
    EXPECT_EQ(RemoteTitle(rig.assets, 4), std::string(47, 'A'));
}

TEST(RemoteSlots, OnlyAChangedLookMarksTheModelSetForRebuilding)
{
    Rig rig;
    AppearanceMessage m = Looks(2);
    m[appearance_bytes::kColours] = 1;
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 2, m, rig.items));
    EXPECT_TRUE(rig.assets.raceModelSetDirty[2]);  // the first message

    // Lowered by hand so the next check sees only what the next message does. Gear is looked up
    // separately from the model set, so new gear must show up without costing a rebuild.
    rig.assets.raceModelSetDirty[2] = false;
    PutStack(m, 0, rig.helmet, 0, 0);  // new gear, same colours
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 2, m, rig.items));
    EXPECT_FALSE(rig.assets.raceModelSetDirty[2]);
    EXPECT_EQ(rig.assets.characters.remoteGear[2].helmetModel, rig.assets.heldModels[rig.helmet].model);

    m[appearance_bytes::kColours + 15] = 2;  // one colour byte, even past the count
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 2, m, rig.items));
    EXPECT_TRUE(rig.assets.raceModelSetDirty[2]);

    // A count past 16 is stored as 16, so sending it again changes nothing.
    rig.assets.raceModelSetDirty[2] = false;
    m[appearance_bytes::kColourCount] = 200;
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 2, m, rig.items));
    EXPECT_EQ(rig.assets.characters.remoteAppearance[2][appearance_bytes::kColourCount], 16);
    // Lowered again because going to a count of 16 may itself have raised it. The resend still
    // carries 200, so the bound has to be applied before comparing with the stored message;
    // comparing 200 with 16 would mark the set on every repeat.
    rig.assets.raceModelSetDirty[2] = false;
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 2, m, rig.items));
    EXPECT_FALSE(rig.assets.raceModelSetDirty[2]);
}

TEST(RemoteSlots, MessagesForSlotsPastThirtyOneOrOfTheWrongLengthAreDropped)
{
    Rig rig;
    const AppearanceMessage m = Looks(32);
    // 32 is the first index past the tables, and 0xFFFFFFFF would turn into -1 if the check were
    // made on a signed value.
    for (std::uint32_t slot : {32u, 255u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(SetRemoteAppearance(rig.assets, slot, m, rig.items));
        EXPECT_FALSE(SetRemotePetState(rig.assets, slot, character_test::PetAt(0, {})));
        ClearRemoteCharacter(rig.assets, slot);  // no table is touched
    }
    // Slot 1 is valid, so only the length can be the reason for refusing this message and the
    // short pet state below.
    EXPECT_FALSE(SetRemoteAppearance(rig.assets, 1, std::span(m).first(130), rig.items));
    const PetStateMessage pet = character_test::PetAt(1, {});
    EXPECT_FALSE(SetRemotePetState(rig.assets, 1, std::span(pet).first(20)));
    // Every slot is scanned, not just slot 1, so a refused message that landed in some other slot
    // would be noticed too.
    for (std::uint32_t slot = 0; slot < game::kRemoteSlotCount; ++slot) {
        EXPECT_EQ(rig.assets.characters.hasRemoteAppearance[slot], 0);
        EXPECT_EQ(rig.assets.characters.hasRemotePet[slot], 0);
    }
}

// Equipment position 7 feeds two different model fields. A glider fills gliderModel only, a cape
// fills wingsModel and sets isCape, and an item without a model fills neither.
TEST(RemoteSlots, GliderAndCapeInTheWingsPosition)
{
    Rig rig;
    const std::uint16_t noModelWings =
        rig.Add("bare_wings", game::ItemCategory::kEquipment, "", [](game::ItemDefinition&) {});
    struct Case {
        std::uint16_t item;
        bool wings, glider, cape;
    };
    const Case cases[] = {
        {rig.glider, false, true, false},
        {rig.cape, true, false, true},  // "cape" in the folder part of the name
        {noModelWings, false, false, false},
    };
    for (const Case& c : cases) {
        game::Inventory inventory;
        inventory.equipment[7] = game::ItemStack{};
        inventory.equipment[7].item = c.item;
        inventory.equipment[7].count = 1;
        inventory.equipment[7].level = 6;
        const GearAppearance gear = BuildGearAppearance(rig.assets, inventory, rig.items);
        EXPECT_EQ(gear.wingsModel != kNoModel, c.wings) << c.item;
        EXPECT_EQ(gear.gliderModel != kNoModel, c.glider) << c.item;
        EXPECT_EQ(gear.isCape != 0, c.cape) << c.item;
        // The level is taken from the worn stack even when no model was found, so it is 6 in all
        // three cases.
        EXPECT_EQ(gear.wingsLevel, 6);
    }
}

TEST(RemoteSlots, ClearingASlotForgetsItAndReleasesItsModelSet)
{
    Rig rig;
    AppearanceMessage m = Looks(6);
    m[appearance_bytes::kColours] = 2;
    // Four bytes copy the three letters together with their terminator.
    std::memcpy(m.data() + appearance_bytes::kTitle, "Sir", 4);
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 6, m, rig.items));
    ASSERT_TRUE(SetRemotePetState(rig.assets, 6, character_test::PetAt(6, {1, 2, 3})));
    const std::int32_t set = game::BuildSlotModelSet(rig.assets, nullptr, 6, 0, {2}, nullptr);
    // The index must be above 0, because 0 is what a cleared slot goes back to; a set at 0 would
    // make the later check pass without any clearing.
    ASSERT_GT(set, 0);
    // The set index and the drawn flag are filled in by hand, since this test draws no frame.
    rig.assets.characters.raceModelSet[6] = set;
    rig.assets.characters.remoteDrawn[6].drawn = 1;

    std::vector<TitleTag> tags;
    CollectTitleTags(rig.assets, "", tags);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].text, "Sir");

    ClearRemoteCharacter(rig.assets, 6);
    const CharacterDrawState& c = rig.assets.characters;
    EXPECT_EQ(c.hasRemoteAppearance[6], 0);
    EXPECT_EQ(c.hasRemotePet[6], 0);
    EXPECT_EQ(c.raceModelSet[6], 0);
    // The flag is raised on clearing so that whoever takes the slot next gets a model set built
    // from their own colours.
    EXPECT_TRUE(rig.assets.raceModelSetDirty[6]);
    EXPECT_EQ(rig.assets.remoteModelSets[6].row, -1);
    // The released set is emptied in place and its entry stays in the list, so the old index can
    // still be looked up here.
    EXPECT_TRUE(rig.assets.raceDefinitions[0].modelSets[static_cast<std::size_t>(set)].empty());
    EXPECT_EQ(c.remoteGear[6].helmetModel, kNoModel);
    EXPECT_TRUE(RemoteTitle(rig.assets, 6).empty());
}

TEST(RemoteSlots, TitleTagsSkipEmptyTitlesAndTheLocalPlayerInFirstPerson)
{
    Rig rig;
    CharacterDrawState& c = rig.assets.characters;
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 1, Looks(1), rig.items));  // empty title
    c.remoteDrawn[1].drawn = 1;
    c.localDrawn.drawn = 1;
    c.localDrawn.position = {1, 2, 3};
    // With the body hidden the local title is left out, although the local player counts as drawn
    // and has a title.
    c.localBodyVisible = 0;
    std::vector<TitleTag> tags;
    CollectTitleTags(rig.assets, "Yo", tags);
    EXPECT_TRUE(tags.empty());
    c.localBodyVisible = 1;
    CollectTitleTags(rig.assets, "Yo", tags);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].isLocal, 1);
    // The tag floats 2.15 above the character's position: 2 + 2.15 = 4.15.
    EXPECT_FLOAT_EQ(tags[0].position.y, 4.15f);
}

}  // namespace

namespace {

// A round trip: one inventory is written to a message and read back as a peer, then dressed
// directly as the local player, and both must pick the same models.
TEST(RemoteSlots, TheOwnAppearanceMessageDressesAPeerAsTheLocalGear)
{
    character_test::Rig rig;
    game::Inventory inventory;
    inventory.equipment[0] = {};
    inventory.equipment[0].item = rig.helmet;
    inventory.equipment[0].count = 1;
    inventory.equipment[0].level = 4;
    inventory.equipment[7].item = rig.glider;
    inventory.equipment[7].count = 1;
    inventory.selectedSlot = 2;
    inventory.slots[2].item = rig.sword;
    inventory.slots[2].count = 1;
    inventory.slots[2].rarity = 3;
    AppearancePet pet;
    pet.species = 0;
    pet.flags = appearance_bytes::kPetOut;
    pet.scale = 1.5f;
    // Twenty colours are offered but the message holds sixteen, so the writer has to cut the count
    // to 16; the 60-letter title is likewise cut to 47.
    const std::array<std::uint8_t, 20> colours{2, 1, 2};
    const AppearanceMessage m = WriteAppearanceMessage(9, colours, inventory, pet, std::string(60, 'T'));
    EXPECT_EQ(m[appearance_bytes::kColourCount], 16);
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 9, m, rig.items));

    const GearAppearance local = BuildGearAppearance(rig.assets, inventory, rig.items);
    const GearAppearance& remote = rig.assets.characters.remoteGear[9];
    EXPECT_EQ(remote.helmetModel, local.helmetModel);
    EXPECT_EQ(remote.gliderModel, local.gliderModel);
    // Equality alone would also hold if both sides had found no glider, so this rules that out.
    EXPECT_NE(remote.gliderModel, kNoModel);
    EXPECT_EQ(remote.topLevel, 4);
    EXPECT_EQ(remote.heldRarity, 3);
    EXPECT_EQ(RemoteTitle(rig.assets, 9), std::string(47, 'T'));
    EXPECT_FLOAT_EQ(MessageFloat(m, appearance_bytes::kPetScale), 1.5f);
    EXPECT_EQ(MessageU16(m, appearance_bytes::kPetSpecies), 0);
}

}  // namespace
