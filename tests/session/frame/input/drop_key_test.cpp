/*
 * Checks that the drop key throws one item at a time from the hand into the world's ground drops,
 * and that a refused throw leaves the stack whole. Some tests press the key through a whole frame,
 * so that the pause menu and the player's death can block it. Others call DropHeldItem directly,
 * which keeps a frame's passing time and other work out of the result. The last test follows the
 * throw onto the local network, where a host announces it.
 */
#include "session/frame/input/drop_key.h"

#include <gtest/gtest.h>

#include "session/state/world_objects/shared_ground_objects.h"
#include "session/use_fixture.h"
#include "support/lan_loopback.h"

namespace {

using use_testing::UseSession;

// Adds to the shared use session the items, the key press and the two places a throw changes.
// Drops and Hand return references to live state, so they show the effect of a press without being
// fetched again.
struct DropSession : UseSession {
    // A bound item is one the player may not throw away; the others differ in nothing but their
    // id.
    std::uint16_t Item(const std::string& id, bool bound = false)
    {
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        item.bound = bound;
        return AddItem(item);
    }
    // The input is new on every call, so each call counts as one fresh press.
    void PressDrop()
    {
        UseChainInput input;
        input.dropPressed = true;
        Frame(false, input);
    }
    const std::vector<GroundDrop>& Drops() { return session.world.groundObjects.drops.drops; }
    const game::ItemStack& Hand() { return session.character.hero.inventory.slots[0]; }
};

TEST(DropKey, ThrowsOneItemAheadOfTheEyeAlongTheView)
{
    DropSession fixture;
    fixture.Hold(fixture.Item("stick"), 3);
    // Sideways motion, at right angles to the view, keeps the carried speed apart from the throw's
    // own: x shows the first, z and y the second.
    fixture.session.player.playerBody.velocity = {1.0f, 0.0f, 0.0f};
    fixture.LookAt(fixture.session.player.playerBody.position + Vector3{0.0f, 1.6f, 10.0f});  // level, towards +z
    fixture.PressDrop();

    ASSERT_EQ(fixture.Drops().size(), 1u);
    const GroundDrop& drop = fixture.Drops()[0];
    EXPECT_EQ(drop.count, 1u);
    EXPECT_EQ(fixture.Hand().count, 2u);
    const Vector3 eye = EyePosition(fixture.session.player.playerBody);
    EXPECT_NEAR(drop.position.z - eye.z, 0.6f, 0.05f);
    EXPECT_NEAR(drop.velocity.z, 7.0f, 0.05f);
    EXPECT_NEAR(drop.velocity.y, 2.5f, 0.05f);
    EXPECT_NEAR(drop.velocity.x, 1.0f, 0.05f);  // the body's own velocity is carried
    EXPECT_FLOAT_EQ(drop.pickupDelay, 1.5f);
}

TEST(DropKey, TheLastItemEmptiesTheSlot)
{
    DropSession fixture;
    fixture.Hold(fixture.Item("stick"), 1);
    fixture.PressDrop();
    EXPECT_EQ(fixture.Drops().size(), 1u);
    EXPECT_TRUE(fixture.Hand().IsEmpty());
    fixture.PressDrop();  // an empty hand throws nothing
    EXPECT_EQ(fixture.Drops().size(), 1u);
}

TEST(DropKey, NothingLeavesTheHandWhenItMayNot)
{
    struct Case {
        const char* name;
        bool bound;
        bool paused;
        bool dead;
        bool hinted;
    };
    // Only the bound weapon explains itself with a hint. With the menu open or the player dead the
    // key does nothing, silently.
    const Case cases[] = {
        {"a branch weapon", true, false, false, true},
        {"pause menu open", false, true, false, false},
        {"dead", false, false, true, false},
    };
    for (const Case& c : cases) {
        DropSession fixture;
        fixture.Hold(fixture.Item("sword", c.bound), 1);
        fixture.session.panels.pauseMenuOpen = c.paused;
        fixture.session.player.playerDead = c.dead;
        fixture.PressDrop();
        EXPECT_TRUE(fixture.Drops().empty()) << c.name;
        // The count is checked along with the drops, since a refused throw must not use up the
        // item either.
        EXPECT_EQ(fixture.Hand().count, 1u) << c.name;
        EXPECT_EQ(fixture.Said(kBoundWeaponHint), c.hinted) << c.name;
    }
}

TEST(DropKey, TheBoundWeaponHintWaitsOneSecond)
{
    DropSession fixture;
    fixture.Hold(fixture.Item("sword", true), 1);
    // Both calls come with no frame between them, so the cooldown set by the first has not run
    // down and the second adds no text.
    DropHeldItem(fixture.session);
    DropHeldItem(fixture.session);
    EXPECT_EQ(fixture.Texts().size(), 1u);
    EXPECT_FLOAT_EQ(fixture.session.hand.hintCooldown, 1.0f);
}

TEST(DropKey, AHostSendsTheThrownItemToItsPeersOnceAndAPlayerAloneSendsNothing)
{
    for (const LanRole role : {LanRole::kNone, LanRole::kHost}) {
        DropSession fixture;
        LanListeners listeners;
        // The listeners are attached before the throw, because the record goes out during the call
        // itself.
        listeners.Listen(fixture.session.lanSession, role);
        fixture.Hold(fixture.Item("stick"), 3);
        DropHeldItem(fixture.session);
        const std::vector<HeardRecord>& sent = listeners.Heard();
        if (role == LanRole::kNone) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].toSlot, kLanEveryPeer);
        // The bytes are decoded as a receiving peer would do it. Its id must equal the local
        // drop's networkId, so that both sides mean the same object.
        const std::optional<GroundObjectRecord> record = DecodeGroundObjectRecord(sent[0].bytes.data(), sent[0].bytes.size());
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->id, fixture.Drops()[0].networkId);
        EXPECT_EQ(record->stack[2], 1u);  // the count, little-endian
        EXPECT_EQ(record->stack[3], 0u);
    }
}

}  // namespace
