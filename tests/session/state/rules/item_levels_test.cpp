/*
 * Checks how levels are derived for loot, staffs and contracts from the zones of the world. A
 * zone's starting level comes from MerchantRules::zoneLevels, and species, incursions and staffs
 * take their levels from it or are compared with it. The loot levels then feed the price book,
 * where an item's own level goes first. The last tests cover explore contracts, whose progress is
 * measured against the counters in the goal journal.
 */
#include "session/state/rules/item_levels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/item_registry.h"
#include "rules/biome_table.h"
#include "rules/goals.h"
#include "rules/session_price_book.h"

namespace {

using game::IncursionLevel;
using game::CreatureLootEntry;
using game::LootSpecies;

// Turns a biome name into its bit in a 64-bit spawn mask, the biome's id being the bit position.
// An unknown name fails the test but does not stop it.
std::uint64_t BiomeBit(std::string_view name)
{
    std::uint8_t id = 0;
    EXPECT_TRUE(game::FindBiomeByIdName(name, id)) << name;
    return std::uint64_t{1} << id;
}

TEST(ItemLevels, SpeciesLevelsFollowTheLowestZoneOfTheirSpawnBiomes)
{
    const game::MerchantRules merchants;  // zone levels 1, 12, 45, 110, 220, 380
    struct Case {
        const char* what;
        std::int32_t level;
        std::uint64_t biomes;
        std::int32_t expected;
    };
    // The result is the highest of the species' own level, 1 and the start of the lowest zone it
    // spawns in. For toxic_bog alone that is max(3, 220) = 220; adding flower_meadow brings the
    // lowest zone down to 1, so the own level of 3 stands.
    const Case cases[] = {
        {"only toxic_bog (zone 5)", 3, BiomeBit("toxic_bog"), 220},
        {"flower_meadow and toxic_bog count as zone 1", 3, BiomeBit("flower_meadow") | BiomeBit("toxic_bog"), 3},
        {"any biome keeps its own level", 3, ~std::uint64_t{0}, 3},
        {"bits 40 and up name no biome", 3, std::uint64_t{1} << 45, 3},
        {"a level above the zone's start stays", 300, BiomeBit("toxic_bog"), 300},
        {"level 0 counts as 1", 0, ~std::uint64_t{0}, 1},
        {"the outer zone starts at 380", 3, BiomeBit("worlds_edge"), 380},
    };
    for (const Case& c : cases) {
        const LootSpecies species{c.level, c.biomes, {}};
        EXPECT_EQ(game::SpeciesLootLevel(species, merchants), c.expected) << c.what;
    }
}

TEST(ItemLevels, AShortenedZoneTableGivesLevelOneBeyondIt)
{
    game::MerchantRules merchants;
    // Zones count from 1, so zone 2 reads the second entry, 12. Zone 0 and zones past the end of
    // the list give 1.
    merchants.zoneLevels = {1, 12};
    EXPECT_EQ(game::LowestLevelAt(merchants, 0), 1);
    EXPECT_EQ(game::LowestLevelAt(merchants, 2), 12);
    EXPECT_EQ(game::LowestLevelAt(merchants, 5), 1);
    merchants.zoneLevels = {1, 10, 20};
    EXPECT_EQ(game::LowestLevelAt(merchants, 2), 10);
    EXPECT_EQ(game::LowestLevelAt(merchants, 3), 20) << "the last zone of the list";
    merchants.zoneLevels = {1, 12};
    // toxic_bog lies in zone 5, beyond this two-entry list, so the zone asks for level 1 only and
    // the species keeps its 3.
    const LootSpecies bogOnly{3, BiomeBit("toxic_bog"), {}};
    EXPECT_EQ(game::SpeciesLootLevel(bogOnly, merchants), 3);
}

TEST(ItemLevels, AnItemTakesTheLowestLevelOfEverySourceThatDropsIt)
{
    const game::MerchantRules merchants;
    const std::vector<CreatureLootEntry> shared{{2}, {5}};
    const std::vector<CreatureLootEntry> bogLoot{{2}, {3}, {40}};  // 40 lies beyond the registry
    // The effective species levels are 10, 220 and 4, the middle one being raised by its zone.
    // Items 2 and 5 are dropped at level 4 by the last species, so they end at 4.
    const std::vector<LootSpecies> species{
        {10, ~std::uint64_t{0}, shared},
        {3, BiomeBit("toxic_bog"), bogLoot},
        {4, ~std::uint64_t{0}, shared},
    };
    game::IncursionGroupTuning groups;
    groups.rewards["golem"] = {3, 6};
    groups.rewards["wyrm"] = {1};
    // "nobody" has no rewards and "wyrm" has no incursion, so neither gives a level: item 1 stays
    // at 0. The golem's 150 beats the 220 of the bog species for item 3 and is the only source for
    // item 6.
    const std::vector<IncursionLevel> incursions{{"golem", 150}, {"nobody", 2}};

    const std::vector<std::int32_t> levels = game::LootItemLevels(8, species, incursions, groups, merchants);
    EXPECT_EQ(levels, (std::vector<std::int32_t>{0, 0, 4, 150, 0, 4, 150, 0}));
}

TEST(ItemLevels, LoweringNeverRaisesAndKeepsAtLeastOne)
{
    // A 0 means that no level has been recorded yet, so the first record replaces it even though
    // the number grows, and a recorded 0 counts as 1. After that only a lower level changes the
    // entry: 5 replaces 7, while 9 leaves 3 alone.
    std::vector<std::int32_t> levels{0, 7, 3};
    game::RecordLowestLevel(levels, 0, 0);
    game::RecordLowestLevel(levels, 1, 5);
    game::RecordLowestLevel(levels, 2, 9);
    game::RecordLowestLevel(levels, 3, 1);  // outside the list
    EXPECT_EQ(levels, (std::vector<std::int32_t>{1, 5, 3}));
}

TEST(ItemLevels, AnItemsOwnLevelWinsOverItsLootLevelInThePriceBook)
{
    game::ItemRegistry registry;
    std::string message;
    game::ItemDefinition own;
    own.id = "own";
    own.level = 50;
    const std::uint16_t ownId = registry.Register(own, message);
    game::ItemDefinition plain;
    plain.id = "plain";
    const std::uint16_t plainId = registry.Register(plain, message);
    // Indexed by item id, so the list needs one entry for each registered item. Both items get
    // loot level 4, and only the one without a level of its own takes it.
    std::vector<std::int32_t> loot(registry.Count(), 0);
    loot[ownId] = 4;
    loot[plainId] = 4;
    const game::PriceBookInputs inputs =
        game::GatherPriceBookInputs(registry, game::FishingSet{}, game::CropBook{}, game::PriceRules{}, loot);
    EXPECT_EQ(inputs.itemLevels[ownId], 50);
    EXPECT_EQ(inputs.itemLevels[plainId], 4);
}

TEST(ItemLevels, StaffsWithoutZoneDamageAreDrawnAtTheirZonesLevel)
{
    game::ItemRegistry registry;
    std::string message;
    const auto add = [&](const char* id, game::WeaponKind kind, std::int32_t level, bool zoneDamage) {
        game::ItemDefinition item;
        item.id = id;
        item.weaponKind = kind;
        item.level = level;
        item.hasZoneDamage = zoneDamage;
        return registry.Register(item, message);
    };
    const std::uint16_t outer = add("outer", game::WeaponKind::kStaff, 0, false);
    const std::uint16_t unzoned = add("unzoned", game::WeaponKind::kStaff, 0, false);
    const std::uint16_t damage = add("damage", game::WeaponKind::kStaff, 0, true);
    const std::uint16_t own = add("own", game::WeaponKind::kStaff, 30, false);
    const std::uint16_t third = add("third", game::WeaponKind::kStaff, 0, false);
    const std::uint16_t sword = add("sword", game::WeaponKind::kMelee, 0, false);
    const std::uint16_t high = add("high", game::WeaponKind::kStaff, 2000, false);

    game::PriceBook book;
    // Also indexed by item id. Items not set below, such as "unzoned", keep zone 0, which gives
    // level 1.
    book.zones.assign(registry.Count(), 0);
    book.zones[outer] = 6;
    book.zones[damage] = 6;
    book.zones[own] = 6;
    book.zones[third] = 3;
    book.zones[sword] = 3;
    book.zones[high] = 6;
    const std::vector<std::uint16_t> levels = game::StaffLevels(registry, book, game::MerchantRules{});
    EXPECT_EQ(levels[outer], 400);   // 380 raised to 400
    EXPECT_EQ(levels[unzoned], 1);
    EXPECT_EQ(levels[damage], 0);
    // The zone's 400 is above the staff's own level of 30 and wins. For "high" the own 2000 is
    // larger, but the result is capped at 999.
    EXPECT_EQ(levels[own], 400);
    EXPECT_EQ(levels[third], 45);
    EXPECT_EQ(levels[sword], 0);
    EXPECT_EQ(levels[high], 999);
    // The first id past the registry has no entry in the zone list and reads as zone 0.
    EXPECT_EQ(game::ItemZone(book, static_cast<std::uint16_t>(registry.Count())), 0);
}

// Makes a contract to explore any biome. base is the counter value the contract started from, so
// progress is the current counter minus base.
game::HeldContract Explore(std::uint64_t base, bool zoned, std::int32_t level = 1)
{
    game::HeldContract contract;
    contract.quest.kind = game::QuestKind::kExplore;
    contract.quest.target = "*";
    contract.quest.name = "tierras nuevas";
    contract.quest.level = level;
    contract.quest.base = base;
    contract.zoned = zoned;
    return contract;
}

TEST(ItemLevels, ContractsTakeTheirZoneAndUnzonedOnesRestartFromTheCounters)
{
    game::GoalCounters goals;
    goals.journal["biome:flower_meadow"] = 1;
    goals.journal["biome:pine_taiga"] = 1;
    // Level 120 lies between 110 and 220, hence zone 4; level 12 is exactly the start of zone 2.
    // The first contract is not zoned yet, so its base restarts at the two biomes in the journal,
    // while the zoned one keeps its base of 1.
    std::vector<game::HeldContract> contracts{Explore(0, false, 120), Explore(1, true, 12)};
    game::FitContractsToZones(contracts, game::MerchantRules{}, goals, 0);
    EXPECT_EQ(contracts[0].quest.zone, 4u);
    EXPECT_EQ(contracts[0].quest.base, 2u);
    EXPECT_EQ(contracts[1].quest.zone, 2u);
    EXPECT_EQ(contracts[1].quest.base, 1u);
    EXPECT_EQ(contracts[1].quest.target, "*");
}

TEST(ItemLevels, UnvisitedBiomesCountOnlyTheFortyBits)
{
    EXPECT_EQ(game::CountUnvisitedBiomes(0), 40u);
    EXPECT_EQ(game::CountUnvisitedBiomes((std::uint64_t{1} << 40) - 1), 0u);
    EXPECT_EQ(game::CountUnvisitedBiomes(~std::uint64_t{0}), 0u);
    EXPECT_EQ(game::CountUnvisitedBiomes(std::uint64_t{0xFF} << 40), 40u) << "bits above 39 are ignored";
    // Three bits are set, so 40 - 3 = 37 biomes remain.
    EXPECT_EQ(game::CountUnvisitedBiomes(0b1011), 37u);
}

TEST(ItemLevels, OnceEveryBiomeIsVisitedAnUnstartedExploreContractAsksForAPlace)
{
    game::GoalCounters goals;
    goals.journal["biome:flower_meadow"] = 1;
    goals.journal["discover:*"] = 7;
    const std::uint64_t allBiomes = (std::uint64_t{1} << 40) - 1;
    // The journal holds one biome. The contract with base 1 has made no progress and can be
    // changed; the one with base 0 already counts 1 and must stay as it is.
    std::vector<game::HeldContract> contracts{Explore(1, true), Explore(0, true)};
    EXPECT_EQ(game::CountUnvisitedBiomes(allBiomes), 0u);
    EXPECT_EQ(game::CountUnvisitedBiomes(allBiomes & ~BiomeBit("toxic_bog")), 1u);
    game::FitContractsToZones(contracts, game::MerchantRules{}, goals, allBiomes);
    EXPECT_EQ(contracts[0].quest.target, "place");
    EXPECT_EQ(contracts[0].quest.name, "un lugar nuevo (una estructura o una aldea)");
    // The new target is counted by "discover:*", so the base moves to that counter's 7 and
    // progress starts from zero.
    EXPECT_EQ(contracts[0].quest.base, 7u);
    EXPECT_EQ(contracts[1].quest.target, "*");  // it made progress already
    EXPECT_EQ(contracts[1].quest.base, 0u);

    // With a single biome left to visit the contract can still be met, so it is not changed.
    std::vector<game::HeldContract> notYet{Explore(1, true)};
    game::FitContractsToZones(notYet, game::MerchantRules{}, goals, allBiomes & ~BiomeBit("toxic_bog"));
    EXPECT_EQ(notYet[0].quest.target, "*");
}

}  // namespace
