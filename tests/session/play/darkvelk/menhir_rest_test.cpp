/*
 * Checks what a rest at a menhir does: it fills the sap flasks, heals the player, sets the respawn
 * point and makes fallen creatures due to come back. RefillSapFlasks is tried alone on plain
 * inventories first, then RestAtMenhir on a whole session. A refused rest must leave the health,
 * the respawn point and the fallen as they were.
 */
#include "session/play/darkvelk/menhir_rest.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/inventory.h"
#include "creatures/world/creature_world.h"
#include "rules/difficulty.h"
#include "session/frame/darkvelk/darkvelk_keys.h"
#include "session/frame/game_session.h"
#include "support/world_file_fixture.h"

namespace {

// These ids are the positions in the list that FlaskItems registers, so the two must keep the same
// order.
constexpr std::uint16_t kSap = 0;
constexpr std::uint16_t kEmpty = 1;
constexpr std::uint16_t kStone = 2;

game::ItemRegistry FlaskItems()
{
    return testing_support::MakeItemRegistry({{"flask_sap", 16}, {"flask_empty", 16}, {"stone", 64}});
}

game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

// Counts slots, not items, which shows whether the flasks were gathered into one stack. An empty
// slot is left out whatever item id it holds.
std::uint32_t Stacks(const game::Inventory& inventory, std::uint16_t item)
{
    std::uint32_t stacks = 0;
    for (const game::ItemStack& stack : inventory.slots) stacks += !stack.IsEmpty() && stack.item == item ? 1 : 0;
    return stacks;
}

TEST(MenhirRest, TheFlasksComeBackFullInOneStackOfAtLeastThree)
{
    const game::ItemRegistry items = FlaskItems();
    struct Case {
        const char* what;
        std::vector<std::pair<std::uint32_t, game::ItemStack>> held;
        std::uint32_t full;
    };
    // Full and empty flasks are added up and raised to at least 3: 0 gives 3, 1 + 2 gives 3, and 2
    // + 3 + 1 gives 6.
    const Case cases[] = {
        {"no flasks", {}, 3},
        {"one full, two empty", {{0, Stack(kSap, 1)}, {5, Stack(kEmpty, 2)}}, 3},
        {"spread over the bags", {{0, Stack(kSap, 2)}, {40, Stack(kEmpty, 3)}, {95, Stack(kSap, 1)}}, 6},
    };
    for (const Case& c : cases) {
        game::Inventory inventory;
        inventory.slots[3] = Stack(kStone, 10);
        for (const auto& [slot, stack] : c.held) inventory.slots[slot] = stack;
        ASSERT_TRUE(RefillSapFlasks(inventory, items)) << c.what;
        EXPECT_EQ(inventory.CountPlain(kSap), c.full) << c.what;
        EXPECT_EQ(Stacks(inventory, kSap), 1u) << c.what;
        EXPECT_EQ(inventory.CountPlain(kEmpty), 0u) << c.what;
        EXPECT_EQ(inventory.CountPlain(kStone), 10u) << c.what;
    }
    game::Inventory untouched;
    // In this registry id 0 is the stone. Without the flask items the refill has to return false
    // and not touch the stack.
    untouched.slots[0] = Stack(0, 1);
    EXPECT_FALSE(RefillSapFlasks(untouched, testing_support::MakeItemRegistry({{"stone", 64}})));
    EXPECT_EQ(untouched.slots[0].count, 1);
}

// A Dark Velk session whose creature world holds fallen and living records.
struct RestingSession {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    game::ItemRegistry items = FlaskItems();

    RestingSession()
    {
        session.items = &items;
        session.rules.challenge.challenge = game::kHardChallenge;
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        // Records 0 and 3 are fallen and belong to the host, record 1 is fallen but belongs to
        // owner 3, and record 2 is alive. A rest should therefore reach exactly two of them.
        for (const auto& [removed, owner] : {std::pair{1, 0}, {1, 3}, {0, 0}, {1, 0}}) {
            creatures::Creature record;
            record.removed = static_cast<std::uint8_t>(removed);
            record.ownerSlot = static_cast<std::uint8_t>(owner);
            record.deadTime = 10.0f;
            session.world.creatureWorld->creatures.push_back(record);
        }
        session.player.playerCombat.maxHealth = 80.0f;
        session.player.playerCombat.health = 12.0f;
    }
};

bool Rest(GameSession& session, const Vector3i& cell)
{
    return RestAtMenhir(DarkVelkRecordsOf(session), session.use, session.world.creatureWorld.get(), cell);
}

TEST(MenhirRest, ARestHealsSetsTheRespawnAndMakesTheHostsFallenDue)
{
    RestingSession s;
    ASSERT_TRUE(Rest(s.session, Vector3i{4, 71, -9}));
    EXPECT_FLOAT_EQ(s.session.player.playerCombat.health, 80.0f);
    EXPECT_TRUE(s.session.use.hasRespawnPoint);
    EXPECT_EQ(s.session.use.respawnPoint.z, -9);
    EXPECT_EQ(s.session.character.hero.inventory.CountPlain(kSap), 3u);
    // Only the two fallen records of the host's own reserve are made due.
    EXPECT_EQ(s.session.world.creatureWorld->ReviveFallen(), 0u);
    EXPECT_FLOAT_EQ(s.session.world.creatureWorld->creatures[1].deadTime, 10.0f);
    ASSERT_FALSE(s.session.panels.hudMessages.entries.empty());
    EXPECT_EQ(s.session.panels.hudMessages.entries.back().text, kMenhirRestText);
}

TEST(MenhirRest, OnlyALivingPlayerOfADarkVelkWorldRests)
{
    RestingSession easy;
    easy.session.rules.challenge.challenge = 0;
    EXPECT_FALSE(Rest(easy.session, Vector3i{}));
    RestingSession dead;
    dead.session.player.playerDead = true;
    EXPECT_FALSE(Rest(dead.session, Vector3i{}));
    // Each session breaks one condition only, the world's level or being alive, so either one has
    // to be enough to refuse the rest.
    for (GameSession* session : {&easy.session, &dead.session}) {
        EXPECT_FLOAT_EQ(session->player.playerCombat.health, 12.0f);
        EXPECT_FALSE(session->use.hasRespawnPoint);
        EXPECT_EQ(session->world.creatureWorld->ReviveFallen(), 2u) << "the fallen still wait";
    }
}

}  // namespace
