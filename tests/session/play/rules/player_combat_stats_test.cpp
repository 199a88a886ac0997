/*
 * Restores a saved character wearing one helmet and compares its combat record with the bare stats
 * for the same level. The helmet is registered first, because the inventory refers to items by the
 * id that Register returns.
 */
#include "session/play/rules/player_combat_stats.h"

#include <gtest/gtest.h>

#include <string>

#include "content/item_registry.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/play/rules/rule_phases.h"
#include "session/state/rules/session_rule_state.h"

namespace {

// The restored character's combat record counts what it wears: health joins the maximum
// (never below 1) and fills it, armour adds, critical and resistance values come from the gear.
TEST(PlayerCombatStats, TheRestoredCharacterCountsItsWornEquipment)
{
    // The first helmet adds 10 to the maximum. The second would push it far below zero, so it is
    // held at 1 and the extra health of that row is not read.
    const struct {
        float helmetHealth;
        float expectedExtraHealth;  // over the base stats at the character's level
        bool clampedToOne;
    } cases[] = {{10.0f, 10.0f, false}, {-100000.0f, 0.0f, true}};
    for (const auto& c : cases) {
        game::ItemRegistry items;
        game::ItemDefinition helmet;
        helmet.id = "yelmo";
        helmet.slot = game::EquipSlot::kHelmet;
        helmet.equipStats[game::StatId::kHealth] = c.helmetHealth;
        helmet.equipStats[game::StatId::kArmor] = 2.0f;
        helmet.equipStats[game::StatId::kCritChance] = 0.1f;
        helmet.equipStats[game::StatId::kResistFire] = 0.25f;
        std::string message;
        const std::uint16_t id = items.Register(helmet, message);
        ASSERT_NE(id, game::kNoItem) << message;

        std::string noFolder;
        AppContext app;
        // The context keeps plain pointers to these locals, which must outlive the restore call.
        app.dataFolder = &noFolder;
        app.items = &items;
        SessionRuleState rules;
        SessionWorld world;
        SessionCharacter character;
        character.hero.level = 12;
        character.hero.inventory.equipment[0].item = id;
        character.hero.inventory.equipment[0].count = 1;
        game::CombatStats combat;
        // A low value that differs from both expected maxima, so the health check below fails if
        // the restore keeps the old health.
        combat.health = 3.0f;  // what the record held before
        RestoreSavedProgress(character, rules, world, app, combat);

        // The bare stats come from the game's own level formula, so the expected values follow a
        // change of the base stats or the growth. The test checks just what the helmet adds.
        const game::CombatStats bare =
            game::CreatureStatsForLevel(game::kPlayerBaseStats, 12, 0, game::CombatRules{});
        if (c.clampedToOne) {
            EXPECT_FLOAT_EQ(combat.maxHealth, 1.0f);
        } else {
            EXPECT_FLOAT_EQ(combat.maxHealth, bare.maxHealth + c.expectedExtraHealth);
        }
        EXPECT_FLOAT_EQ(combat.health, combat.maxHealth);
        EXPECT_FLOAT_EQ(combat.armor, bare.armor + 2.0f);
        // The helmet has no damage stat, so damage must equal the bare value.
        EXPECT_FLOAT_EQ(combat.damage, bare.damage);
        EXPECT_EQ(combat.level, 12);
        EXPECT_FLOAT_EQ(combat.critChance, 0.1f);
        EXPECT_FLOAT_EQ(combat.resistFire, 0.25f);
    }
}

}  // namespace
