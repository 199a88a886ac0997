/*
 * Checks small questions about items that the session answers without a running game: whether a
 * stack is metal, whether the minimap may show, what equipping by name leaves behind, which key
 * describes a piece of gear, which item a forge material is, and when a branch bonus counts. Each
 * test builds the little registry or inventory it needs. Cases with empty stacks, unknown names
 * and indexes past the end stand beside the ordinary ones, since these functions must answer them
 * without reading outside the registry.
 */
#include "session/play/inventory/item_queries.h"

#include <gtest/gtest.h>

#include <string>

#include "content/stack_values.h"
#include "content/inventory.h"
#include "content/item_registry.h"
#include "rules/difficulty.h"
#include "session/play/forge/forge_sculpting.h"
#include "session/play/progression/evolution_path.h"
#include "session/state/rules/challenge.h"

namespace {

// Hands back the registry's number for the new item, which is what stacks store. The message is
// dropped, so a refused id shows up only through the checks that use the number.
std::uint16_t Register(game::ItemRegistry& items, const char* id)
{
    game::ItemDefinition definition;
    definition.id = id;
    std::string message;
    return items.Register(std::move(definition), message);
}

// Starts from the empty stack so that level, rarity, wear and the rest hold their blank values.
game::ItemStack One(std::uint16_t item)
{
    game::ItemStack stack = game::EmptyItemStack();
    stack.item = item;
    stack.count = 1;
    return stack;
}

TEST(ItemQueries, MetalIsFoundInsideLongerIdsButNotInEmptyOrUnknownStacks)
{
    game::ItemRegistry items;
    struct Case {
        const char* id;
        bool metal;
    };
    // The metal's name may stand anywhere in the id, as "gold" does in golden_apple, and chainmail
    // counts too. "tin" is metal on its own, but "ti" is too short to hold any of the names.
    const Case cases[] = {{"iron_helmet", true},     {"golden_apple", true}, {"chainmail", true},
                          {"orichalcum_blade", true}, {"tin", true},          {"leather_boots", false},
                          {"wooden_shield", false},  {"ti", false},          {"bread", false},
                          {"steel_sword", true},     {"gold_ring", true},    {"brass_boots", true}};
    for (const Case& c : cases) EXPECT_EQ(IsMetalItem(One(Register(items, c.id)), items), c.metal) << c.id;

    // Relies on the loop above having registered iron_helmet. The item is metal, so the zero count
    // alone makes the answer false.
    game::ItemStack none = One(items.FindByName("iron_helmet"));
    none.count = 0;
    EXPECT_FALSE(IsMetalItem(none, items)) << "no count is no item";
    EXPECT_FALSE(IsMetalItem(game::EmptyItemStack(), items));
    // Count() is the first number past the last item, the nearest one that must not be looked up.
    EXPECT_FALSE(IsMetalItem(One(static_cast<std::uint16_t>(items.Count())), items)) << "outside the registry";
}

TEST(ItemQueries, DarkVelkShowsTheMinimapOnlyWithTheTravelMapItselfInHand)
{
    game::ItemDefinition map;
    map.id = "dv_map";
    game::ItemDefinition longer;
    longer.id = "dv_map2";
    struct Case {
        std::uint8_t challenge;
        const game::ItemDefinition* held;
        bool allowed;
    };
    // Under other challenges the hand does not matter, and null stands for an empty hand. Under
    // kHardChallenge the id must be exactly dv_map: dv_map2 begins the same way and is still
    // refused.
    const Case cases[] = {{0, nullptr, true},           {1, &longer, true},         {3, nullptr, true},
                          {game::kHardChallenge, &map, true}, {game::kHardChallenge, &longer, false},
                          {game::kHardChallenge, nullptr, false}};
    for (const Case& c : cases) {
        game::SessionChallenge challenge;
        challenge.challenge = c.challenge;
        EXPECT_EQ(MinimapAllowed(challenge, c.held), c.allowed)
            << int(c.challenge) << " " << (c.held != nullptr ? c.held->id : "empty hand");
    }
}

TEST(ItemQueries, ANamedPieceReplacesThePositionWithOneBareStackOfItsLevel)
{
    game::ItemRegistry items;
    const std::uint16_t id = Register(items, "dragon_helmet");
    game::Inventory inventory;
    // The position first holds a worn, rare and sculpted piece, so a field that the new stack
    // failed to reset would show up below.
    inventory.equipment[0].item = 7;
    inventory.equipment[0].count = 1;
    inventory.equipment[0].wear = 5;
    inventory.equipment[0].rarity = 2;
    inventory.equipment[0].sculpt = "0a";
    ASSERT_TRUE(EquipNamedItem(inventory, items, 0, "dragon_helmet", 15));
    EXPECT_EQ(inventory.equipment[0].item, id);
    EXPECT_EQ(inventory.equipment[0].count, 1);
    EXPECT_EQ(inventory.equipment[0].level, 15);
    EXPECT_EQ(inventory.equipment[0].wear, 0);
    EXPECT_EQ(inventory.equipment[0].rarity, 0);
    EXPECT_TRUE(inventory.equipment[0].sculpt.empty());

    // A refused call must leave the position as it was and not empty it, hence the copy taken
    // beforehand.
    const game::ItemStack before = inventory.equipment[3];
    EXPECT_FALSE(EquipNamedItem(inventory, items, 3, "dragon_boots", 15));    // not in the registry
    EXPECT_FALSE(EquipNamedItem(inventory, items, 11, "dragon_helmet", 15));  // past the equipment
    EXPECT_TRUE(inventory.equipment[3].SameItemAs(before));
}

TEST(ItemQueries, AnEmptyStackHasNoGearKeyWhateverItsOtherFieldsSay)
{
    game::ItemStack worn = One(12);
    worn.level = 9;
    worn.rarity = 3;
    EXPECT_EQ(game::GearKey(worn), (game::ItemGearKey{12, 9, 3}));
    // Item, level and rarity stay filled in and only the count drops, yet the key becomes that of
    // the empty stack. Otherwise two empty positions could look like different gear.
    worn.count = 0;
    EXPECT_EQ(game::GearKey(worn), (game::ItemGearKey{0xFFFF, 0, 0})) << "a stack of no count is empty";
    EXPECT_EQ(game::GearKey(game::EmptyItemStack()), (game::ItemGearKey{0xFFFF, 0, 0}));
}

TEST(ItemQueries, AForgeMaterialKindNamesItsItemAndAnythingElseNoItem)
{
    game::ItemRegistry items;
    // wood_velk is registered although no kind asked for below names it, so a kind that wrongly
    // fell back to the first item would be caught.
    Register(items, "wood_velk");
    const std::uint16_t iron = Register(items, "iron_velk");
    const std::uint16_t poison = Register(items, "poison_spirit");
    EXPECT_EQ(SculptMaterialItem(items, 1), iron);
    EXPECT_EQ(SculptMaterialItem(items, 8), poison);
    EXPECT_EQ(SculptMaterialItem(items, 3), game::kNoItem) << "steel_velk is not in this registry";
    EXPECT_EQ(SculptMaterialItem(items, 0), game::kNoItem);
    // Kinds run from 1 to 8; a number beyond them is treated like 0 and does not wrap round to
    // another material.
    EXPECT_EQ(SculptMaterialItem(items, 9), game::kNoItem) << "above 8 is kind 0, which has no item";
}

TEST(ItemQueries, ABranchBonusCountsOnlyWhileOneOfThePicksIsTheItemsBranch)
{
    game::ItemDefinition bow;
    bow.hasAffinity = true;
    bow.branch = "cazador";
    bow.shots = 3;
    bow.diveBonus = true;
    // The matching branch is the second pick, so looking at the first pick alone would miss it.
    EvolutionPicks picks{"guerrero", "cazador", "", "", ""};
    const std::optional<BranchBonus> bonus = BranchBonusOfItem(bow, picks);
    ASSERT_TRUE(bonus.has_value());
    // The bonus points into the item's own definition and copies neither stats nor effects, so the
    // definition must outlive it.
    EXPECT_EQ(bonus->stats, &bow.affinityStats);
    EXPECT_EQ(bonus->effects, &bow.affinityEffects);
    EXPECT_EQ(bonus->shots, 3);
    EXPECT_TRUE(bonus->diveBonus);

    EXPECT_FALSE(BranchBonusOfItem(bow, EvolutionPicks{"guerrero", "", "", "", ""})) << "no pick of its branch";
    game::ItemDefinition noBranch = bow;
    noBranch.branch.clear();
    // The picks not yet made are empty texts too, so a plain comparison would find a match here
    // and give the bonus to everyone.
    EXPECT_FALSE(BranchBonusOfItem(noBranch, EvolutionPicks{"", "", "", "", ""})) << "an empty branch never matches";
    game::ItemDefinition noBlock = bow;
    // The branch still matches the picks, but without its affinity the item has no bonus to give.
    noBlock.hasAffinity = false;
    EXPECT_FALSE(BranchBonusOfItem(noBlock, picks));
}

}  // namespace
