/*
 * Drives the sharing of dropped items between a host and its guests: packing stacks into bytes,
 * numbering drops, announcing them and deciding who picks one up. A shared drop is announced as
 * lying, a player asks for it, and the host answers with the slot that takes it. Tests on the
 * fixture feed incoming records straight to OnGroundObjectRecord and read what was sent from the
 * listeners, with host and client links sending through one hosting session. The last test runs
 * the whole exchange between two sessions over sockets.
 */
#include "session/state/world_objects/shared_ground_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "net/lan_session.h"
#include "rules/rarity_rules.h"
#include "support/lan_loopback.h"
#include "support/wait_until.h"

namespace {

struct SharedFixture : ::testing::Test {
    game::ItemRegistry items;
    game::RarityRules rarity;
    std::uint16_t stone = game::kNoItem;
    std::uint16_t sword = game::kNoItem;
    GroundDrops drops;
    game::Inventory inventory;
    std::vector<PickupNotice> notices;
    SharedObjectState state;
    LanSession lan;  // hosts, so it keeps whatever a networked link sends
    LanListeners listeners;

    SharedFixture()
    {
        listeners.Listen(lan, LanRole::kHost);
        stone = Add("stone", 99);
        sword = Add("sword", 1);
        // Three rarities make 0 to 2 valid. Affix numbers count from 1, with 0 for an empty place,
        // so four entries make 4 the last known affix and 5 an unknown one.
        rarity.rarities.resize(3);
        rarity.affixes.resize(4);
    }

    std::uint16_t Add(const char* id, std::uint16_t maxStack)
    {
        game::ItemDefinition item;
        item.id = id;
        item.maxStack = maxStack;
        std::string message;
        return items.Register(std::move(item), message);
    }

    // connected is true even for LanRole::kNone, so tests without a network role depend on the
    // role alone to stop the sending. The link uses the fixture's lan until a test replaces the
    // pointer.
    SharedObjectLink Link(LanRole role, std::uint8_t slot = 0)
    {
        SharedObjectLink link;
        link.role = role;
        link.ownSlot = slot;
        link.connected = true;
        link.lan = &lan;
        return link;
    }

    SharedObjectPlayer Player(const Vector3& position = {})
    {
        return SharedObjectPlayer{drops, inventory, items, rarity, notices, position, nullptr};
    }

    // Reads everything heard since the last Forget, in order, and leaves out records that do not
    // decode as ground objects.
    std::vector<GroundObjectRecord> SentGroundObjects()
    {
        std::vector<GroundObjectRecord> records;
        for (const HeardRecord& record : listeners.Heard()) {
            if (auto decoded = DecodeGroundObjectRecord(record.bytes.data(), record.bytes.size()))
                records.push_back(*decoded);
        }
        return records;
    }
};

TEST_F(SharedFixture, CompactStacksKeepEveryFieldAndCheckItOnTheWayBack)
{
    // Level and wear share a byte: wear takes the top 3 bits and level the low 5. Wear 9 does not
    // fit and becomes 7, which gives 7 * 32 + 25 = 249. An affix that is not known on the way back
    // loses its roll too, here the 50.
    game::ItemStack stack{stone, 40, 25, 2, {1, 4, 5, 0, 0}, {200, 100, 50, 0, 0}, "", 9};
    const CompactStack packed = PackStackBytes(stack);
    EXPECT_EQ(packed[0], stone & 0xFF);
    EXPECT_EQ(packed[2], 40);
    EXPECT_EQ(packed[4], (7 << 5) | 25);  // wear 9 packs as 7
    const game::ItemStack back = UnpackCompactStack(packed, items, rarity, state.sculptTexts);
    EXPECT_EQ(back.item, stone);
    EXPECT_EQ(back.count, 40u);
    EXPECT_EQ(back.level, 20u);  // level 25 unpacks to 20
    EXPECT_EQ(back.wear, 7u);
    EXPECT_EQ(back.rarity, 2u);
    EXPECT_EQ(back.affixes, (std::array<std::uint8_t, 5>{1, 4, 0, 0, 0}));  // affix 5 is unknown
    EXPECT_EQ(back.affixRolls, (std::array<std::uint8_t, 5>{200, 100, 0, 0, 0}));

    struct Case {
        const char* name;
        game::ItemStack stack;
        std::uint16_t item;
        std::uint16_t count;
        std::uint8_t rarity;
    };
    // Bad values are repaired where a stack can still be made of them and give an empty stack
    // otherwise. Five swords become 1 because the item stacks to 1, and rarity 3 falls back to 0,
    // while item 600 and a count of 0 leave nothing.
    const Case cases[] = {
        {"unknown item", {600, 3}, game::kNoItem, 0, 0},
        {"count 0", {stone, 0}, game::kNoItem, 0, 0},
        {"count over the item's stack", {sword, 5}, sword, 1, 0},
        {"unknown rarity", {stone, 1, 0, 3}, stone, 1, 0},
    };
    for (const Case& c : cases) {
        const game::ItemStack out = UnpackCompactStack(PackStackBytes(c.stack), items, rarity, state.sculptTexts);
        EXPECT_EQ(out.item, c.item) << c.name;
        EXPECT_EQ(out.count, c.count) << c.name;
        EXPECT_EQ(out.rarity, c.rarity) << c.name;
    }
}

TEST_F(SharedFixture, SculptTextsTravelOnceKeyedByThePackedStack)
{
    game::ItemStack sculpted{sword, 1};
    sculpted.sculpt = "a1b2";
    const SharedObjectLink host = Link(LanRole::kHost);
    // The packed bytes do not carry the sculpt text, so it is stored under them as a key and sent
    // in a reliable record of its own. Unpacking finds the text again by the same bytes.
    const CompactStack key = PackCompactStack(state, host, sculpted);
    PackCompactStack(state, host, sculpted);  // the same text again: not sent again
    ASSERT_EQ(listeners.Heard().size(), 1u);
    ASSERT_EQ(listeners.Heard()[0].bytes.size(), kSculptTextRecordBytes);
    EXPECT_EQ(listeners.Heard()[0].bytes[4], kGameplaySculptText);
    EXPECT_TRUE(listeners.Heard()[0].reliable);
    EXPECT_EQ(UnpackCompactStack(key, items, rarity, state.sculptTexts).sculpt, "a1b2");

    // The item, and so the key, is unchanged, which means the longer text replaces "a1b2" under
    // that key here.
    sculpted.sculpt.assign(513, 'f');  // too long to share: kept here only
    PackCompactStack(state, host, sculpted);
    EXPECT_EQ(listeners.Heard().size(), 1u);
    EXPECT_EQ(UnpackCompactStack(key, items, rarity, state.sculptTexts).sculpt.size(), 513u);
}

TEST_F(SharedFixture, WithoutANetworkRoleNothingIsSentAndDropsStayLocal)
{
    const SharedObjectLink alone = Link(LanRole::kNone);
    DropItem(drops, {1.0f, 2.0f, 3.0f}, stone, 4);
    ShareNewestDrop(state, alone, drops);
    EXPECT_EQ(drops.drops[0].networkId, 0u);
    game::ItemStack sculpted{sword, 1};
    sculpted.sculpt = "00";
    PackCompactStack(state, alone, sculpted);
    drops.pickupRequests.push_back(5);
    SharedObjectPlayer player = Player();
    FlushPickupRequests(state, alone, player);
    TickSharedObjects(state, alone, player, 5.0f);
    EXPECT_TRUE(listeners.Heard().empty());
    EXPECT_TRUE(drops.pickupRequests.empty());
}

TEST_F(SharedFixture, TheNewestDropGetsAnIdOnceAndIsAnnounced)
{
    state.epoch = 7;
    const SharedObjectLink client = Link(LanRole::kClient, 2);
    DropItem(drops, {1.0f, 2.0f, 3.0f}, stone, 4);
    // The second call finds a drop that already has its id, so the id stays and no second record
    // is sent.
    ShareNewestDrop(state, client, drops);
    ShareNewestDrop(state, client, drops);
    EXPECT_EQ(drops.drops[0].networkId, 0x03070001u);  // slot 2 + 1, epoch 7, counter 1
    EXPECT_TRUE(state.idsInUse);
    EXPECT_FLOAT_EQ(state.itemSaveTimer, 2.0f);
    const auto records = SentGroundObjects();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].action, kGroundObjectLies);
    EXPECT_EQ(records[0].slot, 2u);
    EXPECT_FLOAT_EQ(records[0].position.z, 3.0f);
    EXPECT_FLOAT_EQ(records[0].secondsLeft, 300.0f);

    drops.drops[0].age = 0.5f;  // made in an earlier step: not shared late
    drops.drops[0].networkId = 0;
    ShareNewestDrop(state, client, drops);
    EXPECT_EQ(drops.drops[0].networkId, 0u);
}

TEST_F(SharedFixture, TheHostGivesADropToTheFirstAskerAndTellsTheSecondTheSame)
{
    const SharedObjectLink host = Link(LanRole::kHost);
    DropItem(drops, {1.0f, 2.0f, 3.0f}, stone, 4);
    ShareNewestDrop(state, host, drops);
    const std::uint32_t id = drops.drops[0].networkId;
    listeners.Forget();
    SharedObjectPlayer player = Player();
    GroundObjectRecord ask;
    ask.action = kGroundObjectAsk;
    ask.id = id;
    // The first ask removes the drop and awards it to slot 3. The host remembers the award, so the
    // ask from slot 4 gets the same answer although the object is gone, and no second stack is
    // handed out.
    OnGroundObjectRecord(state, host, player, 3, ask);
    OnGroundObjectRecord(state, host, player, 4, ask);
    EXPECT_TRUE(drops.drops.empty());
    const auto records = SentGroundObjects();
    ASSERT_EQ(records.size(), 2u);
    for (const GroundObjectRecord& record : records) {
        EXPECT_EQ(record.action, kGroundObjectTaken);
        EXPECT_EQ(record.slot, 3u);
        EXPECT_EQ(record.id, id);
    }
    EXPECT_EQ(inventory.CountPlain(stone), 0u);  // another player took it

    // The host's own touch goes through the same arbitration and fills its inventory.
    DropItem(drops, {1.0f, 2.0f, 3.0f}, stone, 6);
    ShareNewestDrop(state, host, drops);
    drops.pickupRequests.push_back(drops.drops[0].networkId);
    FlushPickupRequests(state, host, player);
    EXPECT_EQ(inventory.CountPlain(stone), 6u);
    ASSERT_EQ(notices.size(), 1u);
}

TEST_F(SharedFixture, AnObjectTheHostLetVanishIsGoneForEveryAsker)
{
    state.epoch = 9;
    const SharedObjectLink host = Link(LanRole::kHost);
    SharedObjectPlayer player = Player();
    // The top byte of an id is the creator's slot plus 1, and the next is the epoch. Creator 1 is
    // the host itself and 9 its present epoch, so an id of its own that lies nowhere is known to
    // be gone and is answered with kNobodySlot. The second id belongs to slot 2, and the host
    // sends no answer for it.
    HandlePickupRequest(state, host, player, (1u << 24) | (9u << 16) | 44u, 2);
    HandlePickupRequest(state, host, player, (3u << 24) | 5u, 2);  // unknown and of another creator
    const auto records = SentGroundObjects();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].slot, kNobodySlot);
}

TEST_F(SharedFixture, AClientTakesWhatTheHostAwardsItAndIgnoresItAfterwards)
{
    const SharedObjectLink client = Link(LanRole::kClient, 1);
    SharedObjectPlayer player = Player();
    GroundObjectRecord lies;
    lies.action = kGroundObjectLies;
    lies.id = 0x01050002u;
    lies.position = {5.0f, 6.0f, 7.0f};
    // Values past the limits are cut, not refused: speed 100 becomes 40, 99999 seconds become 7200
    // and a delay of 9 becomes 5.
    lies.velocity = {100.0f, 0.0f, 0.0f};
    lies.secondsLeft = 99999.0f;
    lies.delayLeft = 9.0f;
    lies.stack = PackStackBytes({stone, 8});
    OnGroundObjectRecord(state, client, player, 0, lies);
    OnGroundObjectRecord(state, client, player, 0, lies);  // already lying here
    ASSERT_EQ(drops.drops.size(), 1u);
    EXPECT_EQ(drops.drops[0].networkId, lies.id);
    EXPECT_FLOAT_EQ(drops.drops[0].velocity.x, 40.0f);
    EXPECT_FLOAT_EQ(drops.drops[0].lifetime, 7200.0f);
    EXPECT_FLOAT_EQ(drops.drops[0].pickupDelay, 5.0f);

    GroundObjectRecord taken;
    taken.action = kGroundObjectTaken;
    // Slot 1 is this client's own, so the record fills its inventory. Its repeat must add nothing,
    // or the 8 stones would become 16.
    taken.slot = 1;
    taken.id = lies.id;
    taken.stack = lies.stack;
    OnGroundObjectRecord(state, client, player, 0, taken);
    OnGroundObjectRecord(state, client, player, 0, taken);
    EXPECT_TRUE(drops.drops.empty());
    EXPECT_EQ(inventory.CountPlain(stone), 8u);
    OnGroundObjectRecord(state, client, player, 0, lies);  // a late announcement of a taken object
    EXPECT_TRUE(drops.drops.empty());
}

TEST_F(SharedFixture, SuspiciousAnnouncementsAreDropped)
{
    const SharedObjectLink client = Link(LanRole::kClient, 1);
    SharedObjectPlayer player = Player();
    GroundObjectRecord good;
    good.id = 0x01050003u;
    good.stack = PackStackBytes({stone, 1});
    // Each copy gets one fault: no id, an empty stack, a position that is not a number, or a
    // lifetime of 20 million seconds. The last is refused outright, unlike the 99999 seconds in
    // the test above, which are shortened.
    std::vector<GroundObjectRecord> bad(4, good);
    bad[0].id = 0;
    bad[1].stack = PackStackBytes({});
    bad[2].position.x = std::numeric_limits<float>::quiet_NaN();
    bad[3].secondsLeft = 2e7f;
    for (const GroundObjectRecord& record : bad)
        OnGroundObjectRecord(state, client, player, 0, record);
    EXPECT_TRUE(drops.drops.empty());
}

TEST_F(SharedFixture, FarObjectsWaitOnTheHostAndAreAnnouncedAgain)
{
    const SharedObjectLink host = Link(LanRole::kHost);
    SharedObjectPlayer player = Player({0.0f, 60.0f, 0.0f});
    GroundObjectRecord lies;
    lies.id = 0x02050001u;
    lies.slot = 1;
    // The object lies 130 units from the player along x. That is too far for the host to place it
    // among its drops, so it waits in state.far, and the tick announces it again under its owner's
    // slot, 1, not the host's.
    lies.position = {130.0f, 60.0f, 0.0f};
    lies.secondsLeft = 50.0f;
    lies.stack = PackStackBytes({stone, 2});
    OnGroundObjectRecord(state, host, player, 1, lies);
    EXPECT_TRUE(drops.drops.empty());
    ASSERT_EQ(state.far.size(), 1u);
    TickSharedObjects(state, host, player, 3.0f);
    const auto records = SentGroundObjects();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, lies.id);
    EXPECT_EQ(records[0].slot, 1u);

    const SharedObjectLink client = Link(LanRole::kClient, 1);
    TickSharedObjects(state, client, player, 0.1f);
    EXPECT_TRUE(state.far.empty());  // only the host keeps far objects
}

TEST_F(SharedFixture, TheHostKeepsAtMost256FarObjectsOfOneOwnerAnd4096InAll)
{
    const SharedObjectLink host = Link(LanRole::kHost);
    SharedObjectPlayer player = Player({0.0f, 60.0f, 0.0f});
    auto announce = [&](std::uint8_t owner, std::uint32_t counter) {
        GroundObjectRecord lies;
        lies.id = (static_cast<std::uint32_t>(owner + 1) << 24) | (1u << 16) | counter;
        lies.slot = owner;
        lies.position = {500.0f, 60.0f, 0.0f};
        lies.secondsLeft = 600.0f;
        lies.stack = PackStackBytes({stone, 1});
        OnGroundObjectRecord(state, host, player, owner, lies);
        return lies;
    };
    for (std::uint32_t i = 1; i <= 300; ++i) announce(1, i);
    EXPECT_EQ(state.far.size(), 256u) << "one guest fills no more than its share";
    // An object already kept is still brought up to date.
    GroundObjectRecord again = announce(1, 1);
    again.position.x = 600.0f;
    OnGroundObjectRecord(state, host, player, 1, again);
    EXPECT_FLOAT_EQ(state.far.at(again.id).position.x, 600.0f);

    // Nineteen more owners with 256 objects each would bring the sum to 5120, so the common limit
    // of 4096 takes effect first. Owner 21 has none stored yet, so only that limit can refuse its
    // object.
    for (std::uint8_t owner = 2; owner <= 20; ++owner)
        for (std::uint32_t i = 1; i <= 256; ++i) announce(owner, i);
    EXPECT_EQ(state.far.size(), 4096u);
    announce(21, 1);
    EXPECT_EQ(state.far.size(), 4096u) << "nor do all of them together past 4096";
}

TEST_F(SharedFixture, AfterTheGameClosesEveryDropIsLocalAgain)
{
    const SharedObjectLink host = Link(LanRole::kHost);
    DropItem(drops, {1.0f, 2.0f, 3.0f}, stone, 4);
    ShareNewestDrop(state, host, drops);
    ASSERT_NE(drops.drops[0].networkId, 0u);
    SharedObjectPlayer player = Player();
    // A tick without a role clears the ids, so the drops left in the world do not carry numbers of
    // the old session into a later one.
    TickSharedObjects(state, Link(LanRole::kNone), player, 0.1f);
    EXPECT_EQ(drops.drops[0].networkId, 0u);
    EXPECT_FALSE(state.idsInUse);
}

TEST(NetworkIds, EachSessionOfARunTakesAnotherEpochAndCountersWrap)
{
    const std::uint8_t first = NextSessionEpoch();
    const std::uint8_t second = NextSessionEpoch();
    EXPECT_NE(first, second);
    EXPECT_GE(first, 1u);
    EXPECT_GE(second, 1u);
    SharedObjectState state;
    state.epoch = 4;
    // 65535 is the last 16-bit counter and is followed by 1, not 0. Adding 1 to the slot keeps the
    // ids of slot 0 different from 0, the value of an unshared drop.
    state.counter = 65535;
    EXPECT_EQ(NextNetworkId(state, 0), 0x01040001u);
}

TEST(GroundObjectRecords, RoundTripThroughTheirFiftyNineBytes)
{
    GroundObjectRecord record;
    record.action = kGroundObjectTaken;
    record.slot = 6;
    record.id = 0xA1B2C3D4u;
    record.position = {1.5f, -2.25f, 3.0f};
    record.velocity = {0.5f, 4.0f, -1.0f};
    record.secondsLeft = 12.0f;
    record.delayLeft = 0.25f;
    record.stack = PackStackBytes({12, 3});
    const auto bytes = EncodeGroundObjectRecord(record);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "VELK");
    EXPECT_EQ(bytes[4], kGameplayGroundObject);
    EXPECT_EQ(bytes[7], 0xD4);
    const auto back = DecodeGroundObjectRecord(bytes.data(), bytes.size());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->id, record.id);
    EXPECT_FLOAT_EQ(back->position.y, -2.25f);
    EXPECT_FLOAT_EQ(back->delayLeft, 0.25f);
    EXPECT_EQ(back->stack, record.stack);
    EXPECT_FALSE(DecodeGroundObjectRecord(bytes.data(), 58).has_value());
}

// One ground-object record that a session's pump queued, as the receiver names its sender.
std::optional<GroundObjectRecord> NextQueued(LanSession& lan)
{
    // The session receives while it is pumped, so each try pumps once and then looks at the queue.
    // If nothing comes before the wait ends, the result is empty. The front record is removed, so
    // the next call returns the one after it.
    const bool arrived = testing_support::WaitUntil([&lan] {
        lan.Pump(0.01, {}, 0.0f, 0.0f, 0);
        return !lan.queues.groundObjects.empty();
    });
    if (!arrived) return std::nullopt;
    const auto bytes = lan.queues.groundObjects.front();
    lan.queues.groundObjects.erase(lan.queues.groundObjects.begin());
    return DecodeGroundObjectRecord(bytes.data(), bytes.size());
}

// Over real sockets: the guest's drop reaches the host, the guest's ask reaches it too, and
// the host's answer gives the guest its own stones back. The records travel bare, for the
// receivers take no ground object out of the reliable envelope.
TEST_F(SharedFixture, AGuestPicksUpItsOwnDropThroughTheHost)
{
    LanSession hostLan;
    OpenLoopbackHost(hostLan);
    LanSession guestLan;
    ConnectLoopbackClient(guestLan, {kLoopbackAddress, hostLan.gameSocket.port}, 2);
    SeatGuest(hostLan, 2, {kLoopbackAddress, guestLan.gameSocket.port});
    // The host gets its own state, drops and inventory, while the guest uses the fixture's.
    // Results on one side can then not be mistaken for the other's.
    SharedObjectState hostState;
    GroundDrops hostDrops;
    game::Inventory hostInventory;
    SharedObjectPlayer host{hostDrops, hostInventory, items, rarity, notices, {}, nullptr};
    SharedObjectLink hostLink = Link(LanRole::kHost);
    hostLink.lan = &hostLan;
    SharedObjectPlayer guest = Player();
    SharedObjectLink guestLink = Link(LanRole::kClient, 2);
    guestLink.lan = &guestLan;

    DropItem(drops, {1.0f, 2.0f, 3.0f}, stone, 4);
    ShareNewestDrop(state, guestLink, drops);
    const std::uint32_t id = drops.drops[0].networkId;
    const std::optional<GroundObjectRecord> lies = NextQueued(hostLan);
    ASSERT_TRUE(lies.has_value()) << "the host hears of the guest's drop";
    OnGroundObjectRecord(hostState, hostLink, host, lies->slot, *lies);
    ASSERT_TRUE(HasDropWithNetworkId(hostDrops, id));

    drops.pickupRequests.push_back(id);
    FlushPickupRequests(state, guestLink, guest);
    const std::optional<GroundObjectRecord> ask = NextQueued(hostLan);
    ASSERT_TRUE(ask.has_value()) << "the host hears the guest ask for it";
    EXPECT_EQ(ask->action, kGroundObjectAsk);
    EXPECT_EQ(ask->slot, 2u);
    // The host removes the drop when it awards it. The guest learns the outcome from the answer
    // sent back, and handling that answer is what gives it the 4 stones.
    OnGroundObjectRecord(hostState, hostLink, host, ask->slot, *ask);
    EXPECT_FALSE(HasDropWithNetworkId(hostDrops, id));

    const std::optional<GroundObjectRecord> taken = NextQueued(guestLan);
    ASSERT_TRUE(taken.has_value()) << "the guest hears who took it";
    OnGroundObjectRecord(state, guestLink, guest, 0, *taken);
    EXPECT_TRUE(drops.drops.empty());
    EXPECT_EQ(inventory.CountPlain(stone), 4u);
    EXPECT_EQ(hostInventory.CountPlain(stone), 0u);
}

}  // namespace
