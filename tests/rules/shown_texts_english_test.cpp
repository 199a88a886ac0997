// Texts the rules and the content build for the player while playing: each one
// has English in the game's own language files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/biome_names.h"
#include "content/effect_list.h"
#include "content/spell_names.h"
#include "rules/biome_table.h"
#include "rules/coins.h"
#include "rules/difficulty.h"
#include "rules/equipment_sets.h"
#include "rules/item_tooltips.h"
#include "rules/quests.h"
#include "rules/race_traits.h"
#include "support/english_expectation.h"

namespace {

using game::EffectTrigger;
using game::EffectType;
using game::StatId;

// Gathers the texts of a test into one list and checks each against the shipped English.
class PlayTextsInEnglish : public testing_support::ShippedEnglishTest {
protected:
    void ExpectAllEnglish(const std::vector<std::string>& texts)
    {
        // Without this an empty list would pass with nothing checked. A failed ASSERT leaves only
        // this helper, so the calling test still runs its remaining lines.
        ASSERT_FALSE(texts.empty());
        for (const std::string& text : texts)
            ExpectEnglish(text);
    }
};

// Twelve types, three triggers and two chances give 72 sentences, so wording that depends on a
// combination is also looked up.
TEST_F(PlayTextsInEnglish, EffectSentencesForEveryTypeTriggerAndChance)
{
    constexpr EffectType kTypes[] = {EffectType::kBleed,     EffectType::kBurn,      EffectType::kPoison,
                                     EffectType::kStun,      EffectType::kSlow,      EffectType::kKnockback,
                                     EffectType::kLifesteal, EffectType::kBonusVs,   EffectType::kArmorPierce,
                                     EffectType::kThorns,    EffectType::kGuardRanged, EffectType::kSpell};
    std::vector<std::string> sentences;
    for (EffectType type : kTypes) {
        for (EffectTrigger on : {EffectTrigger::kHit, EffectTrigger::kCrit, EffectTrigger::kHurt}) {
            for (float chance : {1.0f, 0.25f}) {
                // Every field is filled whatever the type, so a sentence that needs a tag, a spell
                // or a duration has one to show.
                game::EffectSpec effect;
                effect.on = on;
                effect.type = type;
                effect.chance = chance;
                effect.value = 0.3f;
                effect.seconds = 2.5f;
                effect.tag = "beast";
                effect.spell = game::SpellId::kFireball;
                sentences.push_back(DescribeEffects(effect));
            }
        }
    }
    // The loop above uses only the beast tag; these two add the other tags, with trigger and
    // chance left at their defaults.
    for (const char* tag : {"undead", "demon"}) {
        game::EffectSpec effect;
        effect.type = EffectType::kBonusVs;
        effect.value = 0.5f;
        effect.tag = tag;
        sentences.push_back(DescribeEffects(effect));
    }
    ExpectAllEnglish(sentences);

    // Trigger and type are left unset, so the sentence below also fixes the defaults: bleeding, on
    // hit.
    game::EffectSpec bleed;
    bleed.chance = 0.25f;
    bleed.value = 0.05f;
    bleed.seconds = 1.5f;
    // Fractions become percentages, 0.25 to 25 % and 0.05 to 5 %/s, and the seconds keep their
    // decimal.
    EXPECT_EQ(TranslateString(DescribeEffects(bleed)), "On hit: 25 % chance of bleeding (5 %/s, 1.5 s)");
}

TEST_F(PlayTextsInEnglish, SpellBiomeTraitSlotAndDifficultyNames)
{
    std::vector<std::string> names;
    // Starts at 1 and includes kLastSpell, unlike the loops below, which start at 0 and stop
    // before their count.
    for (int spell = 1; spell <= static_cast<int>(game::kLastSpell); ++spell)
        names.emplace_back(game::SpellDisplayName(static_cast<game::SpellId>(spell)));
    for (int biome = 0; biome < kBiomeCount; ++biome)
        names.emplace_back(game::BiomeDisplayName(static_cast<std::uint8_t>(biome)));
    for (int trait = 0; trait < game::kRaceTraitCount; ++trait)
        names.emplace_back(game::TraitDisplayName(static_cast<std::uint8_t>(trait)));
    // Covers slots 0 to 10. The limit is a plain number here, so a slot added after them is
    // checked only once it is raised.
    for (std::uint8_t slot = 0; slot < 11; ++slot)
        names.emplace_back(EquipSlotName(slot));
    for (std::uint8_t difficulty = 0; difficulty < game::kDifficultyCount; ++difficulty) {
        names.emplace_back(game::DifficultyDisplayName(difficulty));
        names.emplace_back(game::DifficultyDescription(difficulty));
    }
    for (std::uint8_t challenge = 0; challenge < game::kChallengeCount; ++challenge) {
        names.emplace_back(game::ChallengeDisplayName(challenge));
        names.emplace_back(game::ChallengeDescription(challenge));
    }
    ExpectAllEnglish(names);
    // The list shows that each name has English; this one also fixes the exact wording for a
    // single biome.
    EXPECT_EQ(TranslateString(game::BiomeDisplayName(39)), "The Edge of the World");
}

// Builds an item, a set and a food with many fields filled, because a line that is never produced
// is never checked.
TEST_F(PlayTextsInEnglish, ItemAndFoodTooltipLines)
{
    game::StatBlock stats;
    for (std::size_t stat = 0; stat < game::kStatCount; ++stat)
        stats.values[stat] = 0.2f;
    // The set's bonus uses negative values, so stat lines are checked with both signs.
    game::StatBlock negative;
    for (std::size_t stat = 0; stat < game::kStatCount; ++stat)
        negative.values[stat] = -0.2f;

    game::ItemDefinition item;
    item.id = "piece";
    item.weaponKind = game::WeaponKind::kMelee;
    item.damage = 12.0f;
    item.equipStats = stats;
    item.hasHangGlider = true;
    item.gliderRatio = 8.0f;
    item.gliderSpeed = 9.0f;
    item.gliderMaxSpeed = 20.0f;
    item.gliderStamina = 1.5f;
    item.setId = "dragon";
    item.effects.push_back(game::EffectSpec{});
    game::EquipmentSet set;
    set.id = "dragon";
    // The set's id has to equal the item's setId for the two to belong together.
    set.name = "Dragon";
    set.pieces = 4;
    set.bonus = negative;
    set.effects.push_back(game::EffectSpec{});
    const std::vector<game::EquipmentSet> sets = {set};

    std::vector<std::string> lines = DescribeItemStats(item, 3, &sets, nullptr, nullptr);
    // The label is shared state, not an argument of the describing calls, so it affects every
    // later description, the first food round included.
    game::SetUseKeyLabel("Q");
    for (const std::string& line : DescribeItemStats(item, 0, nullptr, nullptr, nullptr))
        lines.push_back(line);

    game::ItemDefinition food;
    food.isFood = true;
    food.heal = 5.0f;
    food.mana = 4.0f;
    food.stamina = 3.0f;
    food.seconds = 30.0f;
    food.foodStats = stats;
    food.foodEffects.push_back(game::EffectSpec{});
    food.hasPermanent = true;
    food.permanentStats = stats;
    for (const std::string& line : DescribeFoodEffects(food))
        lines.push_back(line);
    // Label and duration change together, so the second round describes the same food under
    // another label and for 300 seconds in place of 30.
    game::SetUseKeyLabel("");
    food.seconds = 300.0f;
    for (const std::string& line : DescribeFoodEffects(food))
        lines.push_back(line);
    ExpectAllEnglish(lines);
    // The number, its sign and any leading spaces are part of the text, so the translation must
    // carry them over and replace only the words.
    EXPECT_EQ(TranslateString("+1.5 armadura"), "+1.5 armour");
    EXPECT_EQ(TranslateString("  -2.0 % resistencia al fuego"), "  -2.0 % fire resistance");
}

TEST_F(PlayTextsInEnglish, CoinTextsAndQuestTitles)
{
    game::PriceRules rules;
    std::vector<std::string> texts;
    // Widened before multiplying, so that ratio * ratio is computed in 64 bits.
    const std::uint64_t ratio = static_cast<std::uint64_t>(rules.coinRatio);
    // One silver is ratio copper and one gold is ratio * ratio. The amounts include zero, exact
    // coins and mixtures with a kind left out, since each can need its own joining words.
    for (std::uint64_t amount : {std::uint64_t{0}, std::uint64_t{7}, ratio, ratio + 3, ratio * ratio,
                                 ratio * ratio + 2, ratio * ratio + ratio, ratio * ratio + ratio + 1}) {
        texts.push_back(game::CoinText(amount, rules));
    }
    game::BoardQuest quest;
    quest.name = "Lobo";
    quest.count = 5;
    for (game::QuestKind kind : {game::QuestKind::kGather, game::QuestKind::kHunt}) {
        quest.kind = kind;
        texts.push_back(game::QuestTitle(quest));
    }
    // Here the name is a whole phrase, not a creature's name, so both phrases are tried.
    quest.kind = game::QuestKind::kExplore;
    for (const char* name : {"un bioma nuevo", "un lugar nuevo (una estructura o una aldea)"}) {
        quest.name = name;
        texts.push_back(game::QuestTitle(quest));
    }
    ExpectAllEnglish(texts);
    // ratio * ratio + ratio + 1 is one coin of each kind, which shows both the comma and the final
    // "and".
    EXPECT_EQ(TranslateString(game::CoinText(ratio * ratio + ratio + 1, rules)), "1 gold, 1 silver and 1 copper");
}

}  // namespace
