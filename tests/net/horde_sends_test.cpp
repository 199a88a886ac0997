/*
 * Checks how horde unit rows are cut into datagrams and which peer receives them.
 * HordeUnitDatagrams is tested on plain bytes first; LanSendHordeUnits then runs over loopback
 * peers, and its first datagram is compared with what the cutter returns for the same rows.
 */
#include "net/horde_sends.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/lan_loopback.h"

namespace {

std::vector<std::uint8_t> Rows(std::size_t count)
{
    std::vector<std::uint8_t> rows(count * kHordeUnitRowBytes);
    // The first byte of each row carries its index, so order can be checked after the cut; it
    // would wrap at 256, above the 100 rows used here.
    for (std::size_t i = 0; i < count; ++i) rows[i * kHordeUnitRowBytes] = static_cast<std::uint8_t>(i);
    return rows;
}

TEST(HordeSends, RecordsAreCutIntoDatagramsOfFortyFive)
{
    struct Case {
        std::size_t records;
        std::vector<std::size_t> counts;
    };
    const Case cases[] = {{0, {}}, {1, {1}}, {45, {45}}, {46, {45, 1}}, {100, {45, 45, 10}}};
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> rows = Rows(c.records);
        const auto datagrams = HordeUnitDatagrams(rows, c.records);
        // Fatal on a mismatch, because the loop below indexes c.counts by datagram.
        ASSERT_EQ(datagrams.size(), c.counts.size()) << c.records;
        std::size_t first = 0;
        for (std::size_t k = 0; k < datagrams.size(); ++k) {
            const std::vector<std::uint8_t>& d = datagrams[k];
            // A six-byte header precedes 26 bytes per record: 45 records make 1176 bytes, and the
            // one left over from 46 makes 32.
            ASSERT_EQ(d.size(), 6 + 26 * c.counts[k]);
            EXPECT_EQ(d[0], 'V');
            EXPECT_EQ(d[3], 'K');
            EXPECT_EQ(d[4], 52);
            EXPECT_EQ(d[5], c.counts[k]);
            EXPECT_EQ(d[6], static_cast<std::uint8_t>(first));  // the records stay in order
            first += c.counts[k];
        }
    }
    // A count beyond the bytes given sends only the whole records there are.
    const std::vector<std::uint8_t> short_rows(2 * kHordeUnitRowBytes + 5);
    const auto datagrams = HordeUnitDatagrams(short_rows, 9);
    ASSERT_EQ(datagrams.size(), 1u);
    EXPECT_EQ(datagrams[0][5], 2);
}

TEST(HordeSends, OnlyAHostSendsAndOnlyToAPresentGuest)
{
    const std::vector<std::uint8_t> rows = Rows(50);
    LanSession lan;
    LoopbackPeer guest;
    LoopbackPeer other;
    SeatGuest(lan, 3, guest.Address());
    SeatGuest(lan, 4, other.Address());
    OpenLoopbackHost(lan);
    lan.role = LanRole::kNone;
    LanSendHordeUnits(lan, 3, rows, 50);
    EXPECT_TRUE(guest.Received().empty());  // no network role

    lan.role = LanRole::kHost;
    for (std::int32_t slot : {0, 2, 32, -1}) LanSendHordeUnits(lan, slot, rows, 50);
    EXPECT_TRUE(guest.Received().empty());  // the host itself, an empty slot, beyond the slots

    // The same call as under kNone, so the role alone held that one back. Fifty rows make
    // datagrams of 45 and 5.
    LanSendHordeUnits(lan, 3, rows, 50);
    const auto sent = guest.Received();
    ASSERT_EQ(sent.size(), 2u);  // as they are, without an envelope
    EXPECT_EQ(sent[0], HordeUnitDatagrams(rows, 50)[0]);
    EXPECT_TRUE(other.Received().empty());
    EXPECT_TRUE(lan.slots[3].channel.resendQueue.empty());
}

}  // namespace
