/*
 * Drives the host's creature sends over a loopback socket and reads back what a seated guest
 * receives. The batch tests build numbered records, send them through a host session and check the
 * raw datagrams: the type at byte 4, the batch number from byte 5 and the record count at byte 9.
 * Whole datagrams are then fed to a second session in the connected client role, so the writing
 * and reading sides are checked against each other. The attack test does the same for a single
 * 35-byte message.
 */
#include "net/creature_state_sends.h"

#include <gtest/gtest.h>

#include <vector>

#include "net/messages/state_streams.h"
#include "support/lan_loopback.h"

namespace {

// `count` records numbered in byte 0; every `leapEvery`-th one announces an extra, whose
// first byte repeats the record's number.
struct Records {
    std::vector<std::uint8_t> records;
    std::vector<std::uint8_t> extras;
};

// A `leapEvery` of 0 marks no record, and testing it first also avoids a modulo by zero. Extras
// get one slot per record, indexed by the same number, so a record that announces none still has
// its zeroed slot.
Records MakeRecords(std::size_t count, std::size_t leapEvery)
{
    Records made;
    made.records.resize(count * kLanCreatureStateBytes);
    made.extras.resize(count * kLanCreatureExtraBytes);
    for (std::size_t i = 0; i < count; ++i) {
        made.records[i * kLanCreatureStateBytes] = static_cast<std::uint8_t>(i);
        if (leapEvery != 0 && i % leapEvery == 0) {
            made.records[i * kLanCreatureStateBytes + 8] = 0x20;
            made.extras[i * kLanCreatureExtraBytes] = static_cast<std::uint8_t>(i);
        }
    }
    return made;
}

// The guest's socket exists before the constructor body runs, so its address can be seated in slot
// 2, the slot the tests send to.
struct HostAndGuest {
    LanSession host;
    LoopbackPeer guest;
    HostAndGuest()
    {
        SeatGuest(host, 2, guest.Address());
        OpenLoopbackHost(host);
    }
};

TEST(CreatureStateSends, RecordsFillDatagramsOfFortyOrOfTwelveHundredBytes)
{
    struct Case {
        const char* what;
        std::size_t records;
        std::size_t leapEvery;
        bool withExtras;
        std::vector<std::size_t> counts;
    };
    // With every record leaping, 120 records split as 34 + 34 + 34 + 18. The fifth case has the
    // same flags set but passes no extras, and returns to forty a datagram.
    const Case cases[] = {
        {"no creature still says so", 0, 0, true, {0}},
        {"forty to a datagram", 120, 0, true, {40, 40, 40}},
        {"past 120 nothing goes", 130, 0, true, {40, 40, 40}},
        {"every one leaping: 34 fit in 1,200 bytes", 120, 1, true, {34, 34, 34, 18}},
        {"without extras no record announces one", 120, 1, false, {40, 40, 40}},
    };
    for (const Case& c : cases) {
        HostAndGuest rig;
        const Records made = MakeRecords(c.records, c.leapEvery);
        LanSendCreatureStates(rig.host, 2, made.records, c.records, c.withExtras ? made.extras.data() : nullptr, 500);
        const auto sent = rig.guest.Received();
        ASSERT_EQ(sent.size(), c.counts.size()) << c.what;
        LanSession client;
        GiveLanRole(client, LanRole::kClient, LanClientState::kConnected);
        for (std::size_t k = 0; k < sent.size(); ++k) {
            EXPECT_LE(sent[k].size(), 1200u) << c.what;
            EXPECT_EQ(sent[k][4], 18) << c.what;
            EXPECT_EQ(sent[k][9], c.counts[k]) << c.what;
            EXPECT_TRUE(ApplyCreatureStates(client, sent[k])) << c.what;
        }
        const std::size_t shown = std::min<std::size_t>(c.records, 120);
        ASSERT_EQ(client.queues.creatureStates.size(), shown) << c.what;
        // The client keeps one extra per state even when none was announced, so both queues share
        // an index.
        ASSERT_EQ(client.queues.creatureExtras.size(), shown) << c.what;
        for (std::size_t i = 0; i < shown; ++i) {
            const bool leaps = c.withExtras && c.leapEvery != 0 && i % c.leapEvery == 0;
            EXPECT_EQ(client.queues.creatureStates[i][0], static_cast<std::uint8_t>(i)) << c.what;
            EXPECT_EQ((client.queues.creatureStates[i][8] & 0x20) != 0, leaps) << c.what << " " << i;
            if (leaps) EXPECT_EQ(client.queues.creatureExtras[i][0], static_cast<std::uint8_t>(i)) << c.what;
        }
    }
}

TEST(CreatureStateSends, TheBatchNumberIsTheClockAndAlwaysMovesOn)
{
    HostAndGuest rig;
    const Records made = MakeRecords(1, 0);
    // Anything but exactly one new datagram yields 0, which matches none of the expected numbers.
    const auto batchOf = [&rig] {
        const auto sent = rig.guest.Received();
        return sent.size() == 1 ? GetU32(sent[0], 5) : 0u;
    };
    LanSendCreatureStates(rig.host, 2, made.records, 1, nullptr, 1000);
    EXPECT_EQ(batchOf(), 1000u);
    LanSendCreatureStates(rig.host, 2, made.records, 1, nullptr, 1000);
    EXPECT_EQ(batchOf(), 1001u) << "the clock stood still";
    // The last batch was 1001, so a clock of 990 gives 1002; 1050 then lies ahead of the last
    // number and is used as it is.
    LanSendCreatureStates(rig.host, 2, made.records, 1, nullptr, 990);
    EXPECT_EQ(batchOf(), 1002u) << "nor does it go back";
    LanSendCreatureStates(rig.host, 2, made.records, 1, nullptr, 1050);
    EXPECT_EQ(batchOf(), 1050u);

    LanSendCreatureStates(rig.host, 3, made.records, 1, nullptr, 2000);  // nobody there
    rig.host.role = LanRole::kClient;
    LanSendCreatureStates(rig.host, 2, made.records, 1, nullptr, 2000);
    EXPECT_TRUE(rig.guest.Received().empty());
}

TEST(CreatureStateSends, AnAttackReachesOnlyItsTarget)
{
    HostAndGuest rig;
    CreatureAttackBytes attack;
    attack.damageKind = 3;
    attack.sideEffect = 7;
    attack.sideEffectValue = 1.5f;
    attack.attacker = 4242;
    attack.ranged = 1;
    // The level 900 is sent on purpose above the range, and arrives as 500.
    LanSendCreatureAttack(rig.host, 2, 12.5f, {1.0f, 2.0f, 3.0f}, 900, attack);
    const auto sent = rig.guest.Received();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 35u);

    LanSession target;
    GiveLanRole(target, LanRole::kClient, LanClientState::kConnected);
    target.mySlot = 3;
    EXPECT_FALSE(ApplyCreatureAttack(target, sent[0])) << "aimed at slot 2";
    target.mySlot = 2;
    ASSERT_TRUE(ApplyCreatureAttack(target, sent[0]));
    const auto& got = target.queues.creatureAttacks.at(0);
    EXPECT_EQ(GetF32(got, 6), 12.5f);
    // The position's three floats start at 10, 14 and 18, so this reads the last one.
    EXPECT_EQ(GetF32(got, 18), 3.0f);
    EXPECT_EQ(GetU16(got, 22), 500) << "the level within 1..500";
    EXPECT_EQ(got[24], 3);
    EXPECT_EQ(got[25], 7);
    EXPECT_EQ(GetF32(got, 26), 1.5f);
    EXPECT_EQ(GetU32(got, 30), 4242u);
    EXPECT_EQ(got[34], 1);
}

}  // namespace
