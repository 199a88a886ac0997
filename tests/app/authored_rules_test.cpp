// The game's own rule files, read through the rule loaders with the authored items behind
// them: none gives a problem line, and the English overlays of lang/en/ put a translation
// on a Spanish text of the file at every place they name.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/content_loading.h"
#include "app/loading_progress.h"
#include "content/content_ids.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "core/translation.h"
#include "rules/bounty_rules.h"
#include "rules/difficulty.h"
#include "rules/equipment_sets.h"
#include "rules/guide_steps.h"
#include "rules/merchant_rules.h"
#include "rules/merchant_stock.h"
#include "rules/mining_rules.h"
#include "rules/price_book.h"
#include "rules/price_rules.h"
#include "rules/quests.h"
#include "rules/race_traits.h"
#include "rules/rarity_rolls.h"
#include "rules/rarity_rules.h"
#include "rules/skill_trees.h"
#include "rules/stats_loot.h"
#include "rules/thermals.h"
#include "support/temp_folder.h"
#include "world/block_ids.h"

namespace {

std::string DataFolder() { return (testing_support::SourceFolder() / "mods").string(); }

std::string Lines(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// Start-up's content group (items, rarity, recipes, furniture, farming, fishing, combat,
// experience, races, skills) over the authored data, and the session's rule files read
// after it through their loaders, with every problem line of both.
struct AuthoredRules {
    ContentRecords content;
    game::MiningRules mining;
    game::BaseStats playerStats = game::kPlayerBaseStats;
    game::ThermalRules thermals;
    game::GuideSteps guide;
    std::vector<game::Achievement> achievements;
    game::PriceRules prices;
    game::ZoneLoot zoneLoot;
    game::DeathRules death;
    std::vector<game::EquipmentSet> sets;
    game::QuestRules quests;
    game::BountyRules bounties;
    game::MerchantRules merchants;
    game::PriceBook book;
    std::vector<std::string> problems;

    // The session's files in its loading order, then the price book it builds from them.
    AuthoredRules()
    {
        const std::string data = DataFolder();
        StartupProgress progress;
        LoadGameData(content, data, progress, problems);
        const game::ItemRegistry& items = content.items;
        game::LoadZoneLoot(JoinPath(data, "world/zone_loot.json"), items, zoneLoot, problems);
        game::LoadDeathRules(JoinPath(data, "player/difficulty.json"), items, death, problems);
        game::LoadThermals(JoinPath(data, "player/thermals.json"), FindBlockByName, thermals, problems);
        game::LoadMiningRules(JoinPath(data, "world/mining.json"), mining, problems);
        game::LoadEquipmentSets(JoinPath(data, "equipment/sets.json"), sets, problems);
        game::LoadGuideSteps(JoinPath(data, "guide/guide.json"), guide, problems);
        game::LoadAchievements(JoinPath(data, "guide/achievements.json"), achievements, problems);
        game::LoadQuestRules(JoinPath(data, "guide/quests.json"), items, quests, problems);
        game::LoadBountyRules(JoinPath(data, game::kBountyRulesFile), items, bounties, problems);
        game::LoadPriceRules(JoinPath(data, "economy/prices.json"), items, prices, problems);
        game::LoadMerchantRules(JoinPath(data, "economy/merchants.json"), items, merchants, problems);
        game::LoadPlayerStats(JoinPath(data, "player/stats.json"), playerStats, problems);

        std::vector<std::int32_t> levels;
        for (std::uint16_t i = 0; i < items.Count(); ++i)
            levels.push_back(items.Get(i)->level);
        book.Build(items, content.recipes, prices, levels, &mining.grade, {}, merchants.zoneLevels);
    }

    const game::ItemDefinition* Item(std::string_view id) const
    {
        return content.items.Get(content.items.FindByName(id));
    }
};

const AuthoredRules& Rules()
{
    static const AuthoredRules rules;
    return rules;
}

BlockId Block(std::string_view name)
{
    BlockId id = 0;
    EXPECT_TRUE(FindBlockByName(name, id)) << name;
    return id;
}

TEST(AuthoredRules, LoadWithoutAProblemLine)
{
    EXPECT_TRUE(Rules().problems.empty()) << Lines(Rules().problems);
}

// Bare hands break soil, sand, wood and plants; the kit's wooden pick breaks the common
// stones, and each ore waits for the pick of its tier, up to the cosmic pick for the last.
TEST(AuthoredRules, MiningGradesFollowThePickTiers)
{
    const AuthoredRules& rules = Rules();
    for (std::string_view block : {"dirt", "grass", "sand", "gravel", "wood", "pine_wood", "leaves", "tall_grass",
                                   "flower_red", "stone", "cobblestone"})
        EXPECT_TRUE(game::CanMineBlock(nullptr, Block(block), rules.mining)) << block;
    struct OreCase {
        const char* block;
        const char* weakerPick;
        const char* pick;
    };
    const OreCase cases[] = {
        {"coal_ore", "wooden_pickaxe", "stone_pickaxe"},       {"copper_ore", "wooden_pickaxe", "stone_pickaxe"},
        {"iron_ore", "stone_pickaxe", "copper_pickaxe"},       {"gold_ore", "copper_pickaxe", "steel_pickaxe"},
        {"mithril_ore", "steel_pickaxe", "titanium_pickaxe"},  {"adamantite", "titanium_pickaxe", "mithril_pickaxe"},
        {"cosmic_ether", "mithril_pickaxe", "adamantite_pickaxe"}, {"alpha_stone", "mithril_pickaxe", "cosmic_pickaxe"},
    };
    for (const OreCase& c : cases) {
        EXPECT_FALSE(game::CanMineBlock(nullptr, Block(c.block), rules.mining)) << c.block;
        EXPECT_FALSE(game::CanMineBlock(rules.Item(c.weakerPick), Block(c.block), rules.mining)) << c.block;
        EXPECT_TRUE(game::CanMineBlock(rules.Item(c.pick), Block(c.block), rules.mining)) << c.block;
    }
    EXPECT_TRUE(game::CanMineBlock(rules.Item("wooden_pickaxe"), Block("stone"), rules.mining));
    EXPECT_EQ(rules.mining.drillGrade, 2);
    EXPECT_GT(rules.mining.hardness[Block("stone")], rules.mining.hardness[Block("dirt")]);
}

TEST(AuthoredRules, WarmAirRisesOverMagmaAndCampfires)
{
    const game::ThermalRules& thermals = Rules().thermals;
    for (std::string_view block : {"magma", "campfire"}) {
        bool found = false;
        for (const game::ThermalSource& source : thermals.sources)
            found |= source.block == Block(block);
        EXPECT_TRUE(found) << block;
    }
}

// The guide walks a first game through the deeds the game counts, and every reward, of a
// step or of an achievement, gives items the registry holds (the loaders leave that to the
// moment of granting).
TEST(AuthoredRules, TheGuideWalksAFirstGameAndEveryRewardExists)
{
    const AuthoredRules& rules = Rules();
    std::vector<std::string> events;
    for (const game::GuideStep& step : rules.guide.steps)
        events.push_back(step.goal.event);
    EXPECT_EQ(events, (std::vector<std::string>{"obtain", "craft", "craft", "obtain", "eat", "sleep", "fish", "kill"}));
    EXPECT_GE(rules.achievements.size(), 10u);
    std::vector<const game::Reward*> rewards;
    for (const game::GuideStep& step : rules.guide.steps)
        rewards.push_back(&step.reward);
    for (const game::Achievement& achievement : rules.achievements)
        rewards.push_back(&achievement.reward);
    for (const game::Reward* reward : rewards) {
        EXPECT_GT(reward->xp, 0u);
        for (const game::RewardItem& item : reward->items)
            EXPECT_NE(rules.Item(item.item), nullptr) << item.item;
    }
}

// Weapons, armour, jewels and shields roll rarities above common with as many affixes as
// the rarity gives; bosses never drop below their minimum.
TEST(AuthoredRules, GearRollsRaritiesWithAffixesOfEveryClass)
{
    const AuthoredRules& rules = Rules();
    const game::RarityRules& rarity = rules.content.rarity;
    ASSERT_GE(rarity.rarities.size(), 5u);
    EXPECT_EQ(rarity.rarities[0].id, "common");
    std::uint32_t state = 2463534242u;
    const game::RandomSource random = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) / 16777216.0f;
    };
    const std::int32_t level = 150;
    for (std::string_view id : {"steel_sword", "steel_chest", "emerald_ring", "steel_shield"}) {
        const game::ItemDefinition* definition = rules.Item(id);
        ASSERT_NE(definition, nullptr) << id;
        std::uint32_t rare = 0;
        for (int roll = 0; roll < 500; ++roll) {
            game::ItemStack stack;
            stack.item = rules.content.items.FindByName(id);
            stack.count = 1;
            game::RollItemRarity(rarity, *definition, stack, game::LootLuck(rarity, level, 0), level, 0, random);
            if (stack.rarity == 0)
                continue;
            ++rare;
            std::int32_t affixes = 0;
            for (std::uint8_t affix : stack.affixes)
                affixes += affix != 0 ? 1 : 0;
            EXPECT_EQ(affixes, rarity.rarities[stack.rarity].affixes) << id;
        }
        EXPECT_GT(rare, 50u) << id;
    }
    EXPECT_GE(game::MinimumDropRarity(rarity, 300, true, false), rarity.FindRarity("legendary"));
    EXPECT_GE(game::MinimumDropRarity(rarity, 1, false, true), rarity.FindRarity("uncommon"));
}

// Keys, jewels and the dragon pieces keep the prices the file fixes.
TEST(AuthoredRules, KeysJewelsAndTheDragonSetHaveFixedPrices)
{
    const AuthoredRules& rules = Rules();
    for (std::string_view id : {"dungeon_key", "gem_blessing", "gem_soul", "gem_chaos", "dragon_helmet", "dragon_chest",
                                "dragon_boots", "dragon_shield"}) {
        const std::uint16_t item = rules.content.items.FindByName(id);
        bool fixed = false;
        for (const game::FixedPrice& price : rules.prices.items)
            fixed |= price.item == item && price.price > 0.0f;
        EXPECT_TRUE(fixed) << id;
    }
}

// Every merchant counter of the furniture and the tavern bar has stock in the first zone and
// the last: the general merchant its provisions and gear, each trade its own.
TEST(AuthoredRules, EveryCounterAndTheTavernHaveStock)
{
    const AuthoredRules& rules = Rules();
    for (std::string_view trade : {"", "weapons", "armor", "food", "materials"}) {
        for (std::int32_t zoneLevel : {1, 400}) {
            const std::vector<game::StockEntry> stock =
                game::MerchantStock(rules.merchants, rules.content.items, rules.content.recipes, rules.book,
                                    rules.content.rarity, Vector3i{10, 64, -3}, 5, zoneLevel, trade);
            EXPECT_GE(stock.size(), 4u) << "'" << trade << "' at level " << zoneLevel;
        }
    }
}

// Every zone has its loot and its gather set; death takes the three coins and leaves the
// content's tomb piece.
TEST(AuthoredRules, ZonesHaveLootAndGatherSetsAndDeathLeavesATomb)
{
    const AuthoredRules& rules = Rules();
    EXPECT_EQ(rules.zoneLoot.maxLevels.size(), 6u);
    std::vector<std::uint32_t> gatherZones;
    for (const game::GatherSet& set : rules.quests.gather)
        gatherZones.push_back(set.zone);
    EXPECT_EQ(gatherZones, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
    for (std::uint32_t zone = 1; zone <= 6; ++zone) {
        const std::vector<game::BoardQuest> offers =
            game::MakeQuestOffers(rules.quests, rules.content.items, {}, 1, zone, Vector3i{0, 0, 0}, 0, 0);
        bool gather = false;
        for (const game::BoardQuest& offer : offers)
            gather |= offer.kind == game::QuestKind::kGather && !offer.name.empty();
        EXPECT_TRUE(gather) << zone;
    }
    EXPECT_EQ(rules.death.coins.size(), 3u);
    EXPECT_EQ(rules.death.tomb, rules.content.items.FindByName("stone_tomb"));
    EXPECT_FALSE(rules.sets.empty());
}

// The hunting boards pay in the three coins, a coin being a hundred of the one below, and
// add ore that grows with the contract from the first ores up to mithril and titanium.
TEST(AuthoredRules, HuntingContractsPayCoinsAndOreUpToTitanium)
{
    const AuthoredRules& rules = Rules();
    const game::ItemRegistry& items = rules.content.items;
    EXPECT_EQ(rules.bounties.copperItem, items.FindByName("copper_coin"));
    EXPECT_EQ(rules.bounties.silverItem, items.FindByName("silver_coin"));
    EXPECT_EQ(rules.bounties.goldItem, items.FindByName("gold_coin"));
    EXPECT_EQ(rules.bounties.coinRatio, 100);
    std::vector<std::string> ores;
    for (const game::OreTier& tier : rules.bounties.oreTiers) ores.push_back(items.Get(tier.item)->id);
    ASSERT_GE(ores.size(), 3u);
    EXPECT_EQ(ores.front(), "copper_ore");
    EXPECT_EQ(ores[ores.size() - 2], "mithril_ore");
    EXPECT_EQ(ores.back(), "titanium_ore");
}

// Every race the villages name has its rules and a skill tree that takes every rank of
// every node at once.
TEST(AuthoredRules, EveryRaceHasItsTraitsAndAWholeSkillTree)
{
    const ContentRecords& content = Rules().content;
    EXPECT_EQ(content.races.races.size(), 10u);
    EXPECT_EQ(content.skillTrees.size(), 10u);
    for (std::string_view id : {"human", "elf", "dwarf", "orc", "goblin", "golem", "sylva", "avian", "frogman",
                                "undead"}) {
        const game::RaceTraits* race = game::FindRace(content.races, id);
        EXPECT_EQ(race->id, id);
        EXPECT_FALSE(race->name.empty()) << id;
        const game::SkillTree* tree = game::FindSkillTree(content.skillTrees, id);
        ASSERT_NE(tree, nullptr) << id;
        std::vector<std::int32_t> ranks;
        std::uint32_t points = 0;
        for (const game::SkillNode& node : tree->nodes) {
            ranks.push_back(node.maxRank);
            points += static_cast<std::uint32_t>(node.maxRank);
        }
        EXPECT_TRUE(game::IsSkillDistributionValid(*tree, ranks, points)) << id;
    }
    EXPECT_GT(game::FindRace(content.races, "avian")->traits[6], 0.0f);
}

// The rule files whose texts a player reads, each with an English overlay.
constexpr std::string_view kTranslatedRuleFiles[] = {
    "equipment/rarity.json", "guide/guide.json", "guide/achievements.json",
    "races/human.json",      "races/elf.json",   "races/dwarf.json",
    "races/orc.json",        "races/goblin.json", "races/golem.json",
    "races/sylva.json",      "races/avian.json",  "races/frogman.json",
    "races/undead.json",     "skills/human.json", "skills/elf.json",
    "skills/dwarf.json",     "skills/orc.json",   "skills/goblin.json",
    "skills/golem.json",     "skills/sylva.json", "skills/avian.json",
    "skills/frogman.json",   "skills/undead.json",
};

bool ReadJson(const std::string& path, data::JsonValue& value)
{
    std::string text;
    data::JsonError error;
    return ReadTextFile(path, text, kJsonFileCapBytes) && data::ParseJson(text, value, error);
}

// The element of a data array that an overlay element translates: the one with the same
// "id", or, for elements without one, the element at the same position.
const data::JsonValue* MatchingElement(const data::JsonValue& dataArray, const data::JsonValue& element,
                                       std::size_t index)
{
    const data::JsonValue* id = element.Find("id");
    if (id == nullptr || id->kind != data::kJsonString)
        return index < dataArray.values.size() ? &dataArray.values[index] : nullptr;
    for (const data::JsonValue& candidate : dataArray.values) {
        const data::JsonValue* candidateId = candidate.Find("id");
        if (candidateId != nullptr && candidateId->kind == data::kJsonString && candidateId->text == id->text)
            return &candidate;
    }
    return nullptr;
}

// Every string of the overlay stands where the data file has a string; `where` names the place.
void ExpectOverlayFits(const data::JsonValue& overlay, const data::JsonValue* original, const std::string& where)
{
    ASSERT_NE(original, nullptr) << where << " is not in the data file";
    switch (overlay.kind) {
    case data::kJsonString:
        EXPECT_EQ(original->kind, data::kJsonString) << where;
        EXPECT_FALSE(overlay.text.empty()) << where;
        return;
    case data::kJsonObject:
        ASSERT_EQ(original->kind, data::kJsonObject) << where;
        for (std::size_t i = 0; i < overlay.keys.size(); ++i)
            ExpectOverlayFits(overlay.values[i], original->Find(overlay.keys[i]), where + "." + overlay.keys[i]);
        return;
    case data::kJsonArray:
        ASSERT_EQ(original->kind, data::kJsonArray) << where;
        for (std::size_t i = 0; i < overlay.values.size(); ++i) {
            ExpectOverlayFits(overlay.values[i], MatchingElement(*original, overlay.values[i], i),
                              where + "[" + std::to_string(i) + "]");
        }
        return;
    default:
        ADD_FAILURE() << where << ": an overlay holds only texts";
    }
}

TEST(AuthoredRules, EveryEnglishOverlayTextLandsOnASpanishText)
{
    const std::string data = DataFolder();
    for (std::string_view rel : kTranslatedRuleFiles) {
        data::JsonValue original;
        data::JsonValue overlay;
        ASSERT_TRUE(ReadJson(JoinPath(data, rel), original)) << rel;
        ASSERT_TRUE(ReadJson(JoinPath(JoinPath(data, "lang/en"), rel), overlay)) << rel;
        ExpectOverlayFits(overlay, &original, std::string(rel));
    }
}

// With English chosen, the loaders read the overlays' texts; the ids stay the files' own.
TEST(AuthoredRules, EnglishTextsReachTheLoaders)
{
    const std::string data = DataFolder();
    std::vector<std::string> problems;
    SetLanguage(true, data, problems);
    game::RaceTable races;
    std::vector<game::SkillTree> trees;
    game::GuideSteps guide;
    std::vector<game::Achievement> achievements;
    game::LoadRaces(races, JoinPath(data, "races"), problems);
    game::LoadSkillTrees(trees, JoinPath(data, "skills"), problems);
    game::LoadGuideSteps(JoinPath(data, "guide/guide.json"), guide, problems);
    game::LoadAchievements(JoinPath(data, "guide/achievements.json"), achievements, problems);
    SetLanguage(false, data, problems);
    EXPECT_TRUE(problems.empty()) << Lines(problems);

    EXPECT_EQ(game::FindRace(races, "frogman")->name, "Frogman");
    EXPECT_EQ(game::FindRace(Rules().content.races, "frogman")->name, "Hombre rana");
    const game::SkillTree* tree = game::FindSkillTree(trees, "elf");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->branches[0].name, "Elven archery");
    EXPECT_EQ(tree->nodes[0].id, "cazador_ojo");
    EXPECT_EQ(tree->nodes[0].name, "Keen eye");
    ASSERT_FALSE(guide.steps.empty());
    EXPECT_EQ(guide.steps[0].text, "Get a log");
    EXPECT_EQ(guide.steps[0].goal.targets, Rules().guide.steps[0].goal.targets);
    ASSERT_FALSE(achievements.empty());
    EXPECT_EQ(achievements[1].title, "Lumberjack");
}

}  // namespace
