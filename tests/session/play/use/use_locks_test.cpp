/*
 * Checks the use locks that keep a container with one player slot at a time, from both ends of the
 * exchange. On the host's side, records go through AnswerUseLock, which grants, denies or frees,
 * and KeepUseLocks then drops locks whose holder no longer qualifies. On the asking side,
 * AskForUseLock starts a pending request and TickPendingUseLock, called once a frame, resends it
 * or gives it up. Each test builds its own UseLocks, so no lock carries over from one test to
 * another.
 */
#include "session/play/use/use_locks.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "net/lan_session.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/use/session_use.h"
#include "support/lan_loopback.h"

namespace {

constexpr Vector3i kChest{4, 70, 9};
constexpr Vector3i kOtherChest{6, 70, 9};

// Brace initialisation follows the record's field order: action, slot, then the cell's x, y and z.
UseLockRecord Record(std::uint8_t action, std::uint8_t slot, const Vector3i& cell)
{
    return UseLockRecord{action, slot, cell.x, cell.y, cell.z};
}

// The host's answer to a record from a slot; the action 255 stands for "no answer".
std::uint8_t Answer(UseLocks& locks, std::uint8_t action, std::uint8_t claimed, std::uint8_t sender, const Vector3i& cell)
{
    // The claimed slot travels inside the record while the sender is passed beside it, so a test
    // can make the two disagree and see which one the host goes by.
    UseLockRecord answer;
    if (!AnswerUseLock(locks, Record(action, claimed, cell), sender, answer)) return 255;
    EXPECT_EQ(answer.slot, sender) << "the answer names the requester";
    return answer.action;
}

TEST(UseLocks, TheHostGrantsAContainerToOneSlotAtATimeJudgingTheSenderNotTheRecord)
{
    UseLocks locks;
    EXPECT_EQ(Answer(locks, kUseLockRequest, 1, 1, kChest), kUseLockGranted);
    EXPECT_EQ(Answer(locks, kUseLockRequest, 2, 2, kChest), kUseLockDenied);
    // Slot 2 names slot 1 in its release and in a request: neither frees nor takes slot 1's lock.
    EXPECT_EQ(Answer(locks, kUseLockRelease, 1, 2, kChest), 255);
    EXPECT_EQ(Answer(locks, kUseLockRequest, 1, 2, kChest), kUseLockDenied);
    ASSERT_NE(FindUseLock(locks, kChest), nullptr);
    // Slot 1 still holds the chest after both of slot 2's false claims.
    EXPECT_EQ(FindUseLock(locks, kChest)->slot, 1);
    // Asking again for what it holds is granted; its own release frees it for the other.
    EXPECT_EQ(Answer(locks, kUseLockRequest, 1, 1, kChest), kUseLockGranted);
    EXPECT_EQ(Answer(locks, kUseLockRelease, 1, 1, kChest), 255);
    EXPECT_EQ(Answer(locks, kUseLockRequest, 2, 2, kChest), kUseLockGranted);
}

TEST(UseLocks, ASlotHoldsOneLockSoUnboundRequestsNeverPileUp)
{
    UseLocks locks;
    for (std::int32_t i = 0; i < 100; ++i) {
        // Each request names a new cell and is granted, and each grant takes the place of the
        // slot's previous lock.
        EXPECT_EQ(Answer(locks, kUseLockRequest, 3, 3, Vector3i{i, kUnboundLockY, 0}), kUseLockGranted);
    }
    EXPECT_EQ(Answer(locks, kUseLockRequest, 4, 4, kChest), kUseLockGranted);
    // After 101 grants two locks remain: slot 3's last one, at x 99, and slot 4's chest.
    EXPECT_EQ(locks.locks.size(), 2u);
    ASSERT_NE(FindUseLock(locks, Vector3i{99, kUnboundLockY, 0}), nullptr);
    EXPECT_EQ(FindUseLock(locks, Vector3i{0, kUnboundLockY, 0}), nullptr);
}

// The map keys a cell z first: a release finds its own cell and never the one whose x and z
// are swapped, nor a lock of a cell that merely shares two of the numbers.
TEST(UseLocks, AReleaseFindsItsCellAmongCellsOfTheSameNumbers)
{
    // The arguments go in as x, y, z although the key compares z first, so (1, 2, 3) must come out
    // with z 3 and x 1.
    const UseLockKey key = LockMapKey(1, 2, 3);
    EXPECT_EQ(key.z, 3);
    EXPECT_EQ(key.y, 2);
    EXPECT_EQ(key.x, 1);
    EXPECT_LT(LockMapKey(9, 9, 0), LockMapKey(0, 0, 1)) << "z orders first";
    EXPECT_LT(LockMapKey(9, 0, 5), LockMapKey(0, 1, 5)) << "then y";
    // Four arrangements of the numbers 1, 2 and 3. The first two are each other's x and z swap,
    // the pair a mixed-up key order would confuse.
    const Vector3i cells[] = {{1, 2, 3}, {3, 2, 1}, {2, 1, 3}, {1, 3, 2}};
    for (std::size_t released = 0; released < std::size(cells); ++released) {
        SCOPED_TRACE(released);
        UseLocks locks;
        // The records claim slot 0 while the senders are 1 to 4, so the slots checked further down
        // can only have come from the sender.
        for (std::size_t i = 0; i < std::size(cells); ++i)
            EXPECT_EQ(Answer(locks, kUseLockRequest, 0, static_cast<std::uint8_t>(i + 1), cells[i]), kUseLockGranted);
        const auto slot = static_cast<std::uint8_t>(released + 1);
        EXPECT_EQ(Answer(locks, kUseLockRelease, slot, slot, cells[released]), 255);
        for (std::size_t i = 0; i < std::size(cells); ++i) {
            const UseLock* lock = FindUseLock(locks, cells[i]);
            // The released cell must have no lock left, while the other three must keep both their
            // slot and their cell.
            if (i == released) {
                EXPECT_EQ(lock, nullptr);
                continue;
            }
            ASSERT_NE(lock, nullptr) << i;
            EXPECT_EQ(lock->slot, i + 1);
            EXPECT_EQ(lock->cell, cells[i]);
        }
    }
}

TEST(UseLocks, AnUnansweredRequestIsResentAndAbandonedWithAReleaseAfterThreeSeconds)
{
    UseLocks locks;
    LanSession lan;
    HudMessageList messages;
    // The last argument is the asking player's own slot, which the records sent later have to
    // carry.
    AskForUseLock(locks, lan, kChest, 27, "Cofre", false, 5);
    std::vector<std::uint8_t> sent;
    // Frames of 1/16 s add up without rounding.
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty frames of 1/16 s make 3.75 s, which runs past the 3 s limit and leaves frames in
        // which nothing more may be sent.
        if (const std::optional<UseLockRecord> record = TickPendingUseLock(locks, lan, 0.0625f, messages, 5)) {
            EXPECT_EQ(record->slot, 5);
            EXPECT_EQ(record->x, kChest.x);
            sent.push_back(record->action);
        }
    }
    // Resent once 0.4 s passed since the last send (every 7 frames) up to 3 s, then the
    // release; nothing more once it ended.
    const std::vector<std::uint8_t> expected{kUseLockRequest, kUseLockRequest, kUseLockRequest, kUseLockRequest,
                                             kUseLockRequest, kUseLockRequest, kUseLockRelease};
    EXPECT_EQ(sent, expected);
    EXPECT_FALSE(locks.pending.active);
    // The player is told once, when the request is given up, and not at each resend.
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].text, "El anfitrión no contesta: prueba otra vez");
}

TEST(UseLocks, TheHostDropsTheLocksOfPlayersWhoLeftOrWalkedAway)
{
    struct Case {
        const char* name;
        bool connected;
        Vector3 holder;
        Vector3i cell;
        bool kept;
    };
    // The second holder is 21.5 - 9.5 = 12 blocks in z from the middle of the chest's cell. The
    // third stands close by, so only the lost connection can cost it the lock. The last is
    // hundreds of blocks off but keeps its lock, because a cell at kUnboundLockY has no place to
    // walk away from.
    const Case cases[] = {
        {"beside the chest", true, {4.5f, 70.0f, 12.0f}, kChest, true},
        {"12 blocks away", true, {4.5f, 70.5f, 21.5f}, kChest, false},
        {"left the game", false, {4.5f, 70.0f, 10.0f}, kChest, false},
        {"far, holding a lock tied to no block", true, {400.0f, 70.0f, 0.0f}, {1, kUnboundLockY, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LanSession lan;
        GiveLanRole(lan, LanRole::kHost, LanClientState::kIdle);
        ListPlayer(lan, 7, c.connected, c.holder);
        UseLocks locks;
        ASSERT_TRUE(GrantUseLock(locks, c.cell, 7));
        // No player is listed for slot 0, yet this lock has to survive in all four cases: the
        // host's own lock is not judged by the player list.
        ASSERT_TRUE(GrantUseLock(locks, kOtherChest, 0));  // the host's own
        HudMessageList messages;
        UsePanels panels;
        KeepUseLocks(locks, lan, panels, 0.016f, messages, 0);
        EXPECT_EQ(FindUseLock(locks, c.cell) != nullptr, c.kept);
        EXPECT_NE(FindUseLock(locks, kOtherChest), nullptr);
    }
}

TEST(UseLocks, TheHostsOwnPanelHoldsItsLockUntilItCloses)
{
    LanSession lan;
    GiveLanRole(lan, LanRole::kHost, LanClientState::kIdle);
    UseLocks locks;
    HudMessageList messages;
    UsePanels panels;
    // The lock is granted before the panel opens; KeepUseLocks then sees the open panel on the
    // same cell and marks the lock as held.
    ASSERT_TRUE(GrantUseLock(locks, kChest, 0));
    panels.containerOpen = true;
    panels.containerCell = kChest;
    KeepUseLocks(locks, lan, panels, 0.016f, messages, 0);
    EXPECT_TRUE(locks.held);
    EXPECT_EQ(Answer(locks, kUseLockRequest, 3, 3, kChest), kUseLockDenied);
    panels.containerOpen = false;
    KeepUseLocks(locks, lan, panels, 0.016f, messages, 0);
    EXPECT_FALSE(locks.held);
    // A grant to slot 3 shows that closing the panel removed the lock itself and did not merely
    // clear the held flag.
    EXPECT_EQ(Answer(locks, kUseLockRequest, 3, 3, kChest), kUseLockGranted);
}

}  // namespace
