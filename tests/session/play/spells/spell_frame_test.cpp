/*
 * Checks AddTimedGlow, which looks up the item behind the current food effect and, if that item
 * has light and time is left, adds one glow point to the local spells. The effect is set directly
 * in SessionFarming, so no eating is simulated. The glow's place is compared with the body it is
 * meant to hover over.
 */
#include "session/play/spells/spell_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "content/item_registry.h"
#include "session/state/farming/session_farming.h"
#include "session/state/spells/session_spells.h"
#include "world/body_movement.h"

namespace {

// A timed light from the last food (the night-eye potion) circles over the head while it
// lasts; a food without light, a spent effect or an unknown item adds nothing.
TEST(SpellFrame, ATimedLightGlowsOverThePlayersHeadWhileItLasts)
{
    game::ItemRegistry items;
    std::string message;
    game::ItemDefinition potion;
    potion.id = "night_eye_potion";
    potion.isFood = true;
    potion.seconds = 300.0f;
    potion.foodStats[game::StatId::kLight] = 12.0f;
    const std::uint16_t lit = items.Register(potion, message);
    game::ItemDefinition bread;
    bread.id = "bread";
    bread.isFood = true;
    bread.seconds = 60.0f;
    const std::uint16_t plain = items.Register(bread, message);
    // Both registrations must succeed, or the rows expecting no glow could pass merely because the
    // item is absent.
    ASSERT_NE(lit, game::kNoItem);
    ASSERT_NE(plain, game::kNoItem);

    struct Case {
        const char* what;
        std::uint16_t item;
        float secondsLeft;
        bool glows;
    };
    // Only the first row has both a light stat and time left; each of the others lacks one of the
    // two.
    const Case cases[] = {
        {"the potion's light", lit, 120.0f, true},
        {"the potion spent", lit, 0.0f, false},
        {"a food without light", plain, 30.0f, false},
        {"no food eaten", 0xFFFF, 30.0f, false},
    };
    PhysicsBody body;
    body.position = {3.0f, 70.0f, -2.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SessionSpells spells;
        SessionFarming farming;
        farming.foodEffectItem = c.item;
        farming.foodEffectSeconds = c.secondsLeft;
        AddTimedGlow(spells, farming, &items, body);
        // Stops the test on a wrong count, so that reading element 0 below is valid. The remote
        // list must stay empty, since the glow belongs to the local player.
        ASSERT_EQ(spells.local.glowPoints.size(), c.glows ? 1u : 0u);
        EXPECT_TRUE(spells.remote.glowPoints.empty());
        if (!c.glows) continue;
        const GlowPoint& glow = spells.local.glowPoints[0];
        EXPECT_FLOAT_EQ(glow.size, 0.45f);
        EXPECT_FLOAT_EQ(glow.position.x, body.position.x);
        EXPECT_GT(glow.position.y, body.position.y + body.height) << "above the head";
        EXPECT_LT(glow.position.y, body.position.y + body.height + 1.0f);
    }
    // Same potion with time left, so the null registry is the one thing that can hold the glow
    // back.
    SessionSpells spells;
    SessionFarming farming;
    farming.foodEffectItem = lit;
    farming.foodEffectSeconds = 10.0f;
    AddTimedGlow(spells, farming, nullptr, body);
    EXPECT_TRUE(spells.local.glowPoints.empty()) << "no item table, no glow";
}

}  // namespace
