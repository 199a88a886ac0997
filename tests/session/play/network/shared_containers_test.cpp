// The shared containers through the frame: the host answers the guests' use-lock requests
// from the queue and drops the lock of a guest who walked away; a guest opens what it was
// granted; the chest open in a panel sends its contents when they change.

#include "session/play/network/shared_containers.h"

#include <gtest/gtest.h>

#include <vector>

#include "net/messages/message_types.h"
#include "net/use_lock_sends.h"
#include "net/wire_bytes.h"
#include "session/frame/game_session.h"
#include "session/frame/use/use_lock_frame.h"
#include "session/play/use/use_locks.h"
#include "support/lan_loopback.h"
#include "world/container_slots.h"

namespace {

constexpr Vector3i kChest{4, 70, 9};
// One and a half blocks along z from the middle of the chest's cell, which is (4.5, 70.5, 9.5).
const Vector3 kBesideChest{4.5f, 70.0f, 11.0f};
// Level with the middle of the chest's cell and 12 blocks along z: 21.5 - 9.5.
const Vector3 kTwelveAway{4.5f, 70.5f, 21.5f};

game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

// Lays out a use-lock message as it waits in the queue: 5 header bytes, the kind, the slot and
// three 4-byte coordinates make 19. The casts keep the bits of negative coordinates, so the reader
// can cast them back.
LanBytes<19> Queued(std::uint8_t kind, std::uint8_t slot, const Vector3i& cell)
{
    LanBytes<19> bytes{};
    PutLanHeader(bytes, lan_message::kUseLock);
    bytes[5] = kind;
    bytes[6] = slot;
    PutU32(bytes, 7, static_cast<std::uint32_t>(cell.x));
    PutU32(bytes, 11, static_cast<std::uint32_t>(cell.y));
    PutU32(bytes, 15, static_cast<std::uint32_t>(cell.z));
    return bytes;
}

// A whole game session with listeners on its LAN. The session is built from app and start, so
// these must be declared before it.
struct SharedContainerRig : ::testing::Test {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    LanListeners listeners;

    void Host() { listeners.Listen(session.lanSession, LanRole::kHost); }
    void Guest(std::uint8_t slot)
    {
        listeners.Listen(session.lanSession, LanRole::kClient);
        session.lanSession.mySlot = slot;
    }
    // Seats a player. The position is kept both in slots and in playerList, and the two are
    // written together so that they can't disagree.
    void Stand(std::size_t slot, const Vector3& at)
    {
        session.lanSession.slots[slot].position = at;
        session.lanSession.playerList[slot].used = true;
        session.lanSession.playerList[slot].slot = static_cast<std::uint8_t>(slot);
        session.lanSession.playerList[slot].position = at;
    }
    // Gives the lock messages in the order they were heard; ReadUseLockRecord yields nothing for
    // other messages, which drops them.
    std::vector<UseLockRecord> LocksHeard()
    {
        std::vector<UseLockRecord> records;
        for (const HeardRecord& heard : listeners.Heard())
            if (const std::optional<UseLockRecord> record = ReadUseLockRecord(heard.bytes)) records.push_back(*record);
        return records;
    }
    // Returns the stored list itself and not a copy, so a test changes the chest by writing to the
    // result.
    std::vector<game::ItemStack>& Slots(std::size_t count)
    {
        return GetContainerSlots(session.world.sideFiles.furniture.containers, MakeBlockPosKey(kChest.x, kChest.y, kChest.z),
                                 count);
    }
};

TEST_F(SharedContainerRig, TheHostAnswersEachRequestAndDropsTheLockOfAGuestTwelveBlocksAway)
{
    Host();
    Stand(4, kBesideChest);
    Stand(5, kBesideChest);
    // Both guests ask for the same chest within one frame. The queue is worked through in order,
    // so slot 4 gets the lock and slot 5 is denied.
    session.lanSession.queues.useLocks = {Queued(kUseLockRequest, 4, kChest), Queued(kUseLockRequest, 5, kChest)};
    RunUseLocks(session);
    // An emptied queue keeps the next frame from answering the same requests again.
    EXPECT_TRUE(session.lanSession.queues.useLocks.empty());
    const std::vector<UseLockRecord> answers = LocksHeard();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].action, kUseLockGranted);
    EXPECT_EQ(answers[0].slot, 4u);
    EXPECT_EQ(answers[1].action, kUseLockDenied);
    EXPECT_EQ(answers[1].slot, 5u);
    ASSERT_NE(FindUseLock(session.use.locks, kChest), nullptr);

    // No request is waiting now; the frame itself must notice that the holder has moved too far
    // away.
    Stand(4, kTwelveAway);
    RunUseLocks(session);
    EXPECT_EQ(FindUseLock(session.use.locks, kChest), nullptr) << "lost at the next frame";
}

TEST_F(SharedContainerRig, AGrantedGuestOpensTheChestAndARefusedOneIsTold)
{
    Guest(3);
    AskForUseLock(session.use.locks, session.lanSession, kChest, 27, "Cofre", false, 3);
    // The first grant is for a cell this guest did not ask about and must be passed over. Were it
    // taken, the panel would open on (1, 2, 3) and not on the chest.
    session.lanSession.queues.useLocks = {Queued(kUseLockGranted, 3, {1, 2, 3}), Queued(kUseLockGranted, 3, kChest)};
    RunUseLocks(session);
    EXPECT_TRUE(session.use.panels.containerOpen);
    EXPECT_EQ(session.use.panels.containerCell, kChest);
    EXPECT_EQ(session.use.panels.containerKind, 27u);
    EXPECT_EQ(session.use.panels.containerName, "Cofre");
    EXPECT_FALSE(session.use.locks.pending.active);

    // Closed by hand, so that an open panel after the denial could only come from the denial
    // itself.
    session.use.panels.containerOpen = false;
    AskForUseLock(session.use.locks, session.lanSession, kChest, 27, "Cofre", false, 3);
    session.lanSession.queues.useLocks = {Queued(kUseLockDenied, 3, kChest)};
    RunUseLocks(session);
    EXPECT_FALSE(session.use.panels.containerOpen);
    EXPECT_FALSE(session.use.locks.pending.active);
    ASSERT_FALSE(session.panels.hudMessages.entries.empty());
    EXPECT_EQ(session.panels.hudMessages.entries.back().text, "Lo está usando otro jugador");
}

TEST_F(SharedContainerRig, TheOpenChestSendsItsContentsOnlyWhenTheyChange)
{
    Host();
    Slots(9)[0] = Stack(12, 5);
    session.use.panels.containerOpen = true;
    session.use.panels.containerCell = kChest;
    session.use.panels.containerKind = 9;
    RunUseLocks(session);  // opened: what it holds is not news
    RunUseLocks(session);
    // Drops what was heard up to here, so the count below covers the change alone.
    listeners.Forget();
    Slots(9)[0].count = 4;  // one taken out
    // The first run sends the new contents and remembers them; the second compares against that
    // memory and must stay silent.
    RunUseLocks(session);
    RunUseLocks(session);
    std::vector<std::vector<std::uint8_t>> contents;
    for (const HeardRecord& heard : listeners.Heard())
        if (IsLanMessage(heard.bytes, lan_message::kContainer, lan_message::kContainerHeaderBytes))
            contents.push_back(heard.bytes);
    ASSERT_EQ(contents.size(), 1u) << "sent once for one change";
    const std::span<const std::uint8_t> bytes = contents[0];
    // The cell follows the 5 header bytes, x at 5 and z at 13. Slot 0 begins at byte 18 with its
    // item, and its count at 20 is the 4 left after one was taken out.
    EXPECT_EQ(static_cast<std::int32_t>(GetU32(bytes, 5)), kChest.x);
    EXPECT_EQ(static_cast<std::int32_t>(GetU32(bytes, 13)), kChest.z);
    EXPECT_EQ(bytes[17], 9u);
    EXPECT_EQ(GetU16(bytes, 18), 12u);
    EXPECT_EQ(GetU16(bytes, 20), 4u);
}

TEST(ChestContents, AChangeIsAnotherCountOfSlotsOrAnotherItemOrCountInOne)
{
    const std::vector<game::ItemStack> before{Stack(3, 5), {}};
    game::ItemStack upgraded = Stack(3, 5);
    // Item and count stay equal and the level alone differs. A comparison of just those two would
    // miss an upgrade, and the other players would go on seeing the old item.
    upgraded.level = 2;
    struct Case {
        const char* what;
        std::vector<game::ItemStack> now;
        bool changed;
    };
    const Case cases[] = {
        {"the same", before, false},
        {"one slot more", {Stack(3, 5), {}, {}}, true},
        {"another count", {Stack(3, 4), {}}, true},
        {"another item", {Stack(4, 5), {}}, true},
        {"the same item upgraded", {upgraded, {}}, true},
    };
    for (const Case& test : cases) EXPECT_EQ(ChestContentsChanged(test.now, before), test.changed) << test.what;
}

}  // namespace
