/*
 * Checks the game's real data rather than made-up samples, so a renamed item or a broken evolution
 * file fails here. Items are looked up by their text ids in the shipped registry, and that same
 * registry is passed to the loader that reads the races and evolutions from the source folder's
 * `mods`. The evolution table then leads back to the items: its branch ids select the weapons, and
 * each weapon leads by name to its awakened form. A separate fixture covers the English wording of
 * the messages.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/translation.h"
#include "models/assets/model_asset_loading.h"
#include "models/assets/model_assets.h"
#include "models/races/race_forms.h"
#include "support/english_expectation.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"

// The shipped content the upgrades and the evolution name: the jewels, the repair
// materials, and the default race's three branches of five steps with their weapons.

namespace {

using ProgressionTextsInEnglish = testing_support::ShippedEnglishTest;

TEST(ProgressionContent, TheJewelsAndTheSixRepairMaterialsExist)
{
    const game::ItemRegistry& items = ShippedItemRegistry();
    const struct {
        const char* id;
        game::JewelKind kind;
    } jewels[] = {{"gem_blessing", game::JewelKind::kBlessing},
                  {"gem_soul", game::JewelKind::kSoul},
                  {"gem_chaos", game::JewelKind::kChaos}};
    for (const auto& jewel : jewels) {
        // The lookup has two stages, name to numeric id and id to definition. The null check has
        // to be fatal, because the next line reads the definition.
        const game::ItemDefinition* item = items.Get(items.FindByName(jewel.id));
        ASSERT_NE(item, nullptr) << jewel.id;
        EXPECT_EQ(item->jewel, jewel.kind) << jewel.id;
    }
    for (const char* id :
         {"copper_ingot", "steel_ingot", "titanium_ingot", "mithril_ingot", "adamantite_ingot", "cosmic_ether"}) {
        EXPECT_NE(items.FindByName(id), game::kNoItem) << id;
    }
}

TEST(ProgressionContent, TheDefaultRaceHasThreeBranchesOfFiveStepsEachWithItsWeapon)
{
    ModelAssets assets;
    std::vector<std::string> problems;
    // Loading carries on past bad files and collects a line for each complaint. The loop below
    // fails on those that mention `evolutions/` and lets the others pass, as they aren't this
    // test's concern.
    LoadModelAssets(assets, (testing_support::SourceFolder() / "mods").string(), ShippedItemRegistry(), problems);
    for (const std::string& line : problems)
        EXPECT_EQ(line.find("evolutions/"), std::string::npos) << line;

    const std::int32_t human = game::DefaultRaceIndex(assets);
    const game::EvolutionTable* table = RaceEvolution(assets, human);
    ASSERT_NE(table, nullptr);
    // Fatal because the loops below read three branches from the table.
    ASSERT_EQ(table->branchCount, 3u);

    const game::ItemRegistry& items = ShippedItemRegistry();
    for (std::size_t b = 0; b < 3; ++b) {
        for (std::size_t s = 0; s < game::kEvolutionStages; ++s) {
            // Names and rows are flat arrays, with branch and step combined into one index.
            const std::size_t slot = game::EvolutionSlot(b, s);
            EXPECT_FALSE(table->stageNames[slot].empty()) << b << " " << s;
            // Rows below `baseRaceCount` belong to the base races, so a step pointing there would
            // reuse one of them.
            EXPECT_GE(table->stageRows[slot], assets.baseRaceCount) << "a form of its own, " << b << " " << s;
        }
        int weapons = 0;
        for (std::size_t id = 0; id < items.Count(); ++id) {
            const game::ItemDefinition* item = items.Get(static_cast<std::uint16_t>(id));
            // A weapon counts for the branch if it names an awakened form. That form keeps the
            // branch too, so it must name no further form, or the count would be 2 instead of 1.
            if (item->branch != table->branchIds[b] || item->awake.empty()) continue;
            ++weapons;
            EXPECT_TRUE(item->bound) << item->id;
            const game::ItemDefinition* awake = items.Get(items.FindByName(item->awake));
            ASSERT_NE(awake, nullptr) << item->awake;
            EXPECT_EQ(awake->branch, item->branch) << "the awakened form keeps the branch";
            EXPECT_TRUE(item->hasZoneDamage && item->hasAffinity) << item->id;
        }
        EXPECT_EQ(weapons, 1) << table->branchIds[b];
    }
}

TEST_F(ProgressionTextsInEnglish, TheUpgradeEvolutionAndHealerLinesHaveEnglish)
{
    // The lines have names and numbers already filled in, as a player would read them, so the
    // translation has to cope with the values in place and not just with a bare template.
    for (const std::string text :
         {"¡Espada sube a +7!", "Ha fallado: Espada baja a +13 y queda con 12 % de desgaste",
          "Ha fallado: Espada sigue en +15 y queda con 25 % de desgaste", "¡Espada se ha roto!",
          "Para quitar una grieta hacen falta 3 de Lingote", "Espada reparado: queda con 37 % de desgaste",
          "Para subir de +9 hace falta: Alma", "¡Si falla, se rompe!", "Esto no se puede mejorar",
          "Si falla: baja a +8 y queda con 37 % de desgaste", "Reparar: 3 de Lingote quitan una grieta",
          "Yelmo: necesitas nivel 45 para usarlo", "Tu rama te da su arma: Hoja", "¡Hoja despierta!",
          "¡Evolucionas! Escalón 100: Guardián. Ahora eres «Escudero»",
          "Curandero: «Puedo devolverte a lo que eras… por un precio»", "Volver a tu forma normal: 5 oro",
          "Deshace el último escalón; los demás se quedan", "vuelves a tu raza y eliges otras ramas",
          "Coloso del alba", "Errante eterno", "Archimago"}) {
        ExpectEnglish(text);
    }
}

}  // namespace
