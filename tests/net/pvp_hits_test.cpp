/*
 * Follows a player-versus-player hit from record to bytes and on through a LAN session. One helper
 * builds the record, which is then either read straight back or handed to the host's dispatcher as
 * though a guest had sent it. The outcome shows in two places: payloads still unacknowledged on a
 * slot's channel are what was passed on, and the session's hit queue is what the host kept for its
 * own player. In the table tests that use a host, each row builds a new one, so nothing queued by
 * one case is counted in the next.
 */
#include "net/pvp_hits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "net/lan_messages.h"
#include "net/lan_session.h"
#include "net/wire_bytes.h"
#include "support/lan_loopback.h"

namespace {

constexpr int kAna = 2;
constexpr int kBea = 3;
// Ordered comparisons with NaN are false, so a bare "farther than the limit" test would let it
// through; the cases below expect it to be refused.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A host where players may fight: its own player at the origin, Ana (slot 2) beside him and
// Bea (slot 3) wherever the case puts her.
struct PvpHost {
    LanSession session;
    PvpHost()
    {
        session.role = LanRole::kHost;
        session.pvpAllowed = true;
        session.slots[0].used = true;
        for (const int slot : {kAna, kBea}) session.slots[static_cast<std::size_t>(slot)].used = true;
        std::memcpy(session.slots[kAna].name.data(), "Ana", 3);
        session.slots[kAna].position = {1.0f, 0.0f, 0.0f};
    }
    // Ana's record as the host's dispatcher takes it.
    void FromAna(const PvpHitRecord& record)
    {
        const auto bytes = PvpHitBytes(record);
        std::vector<std::uint8_t> datagram(bytes.begin(), bytes.end());
        // The type byte follows the four-byte tag, so datagram[4] is 83 here. The slot given
        // beside it tells the host who sent the datagram, whatever senderSlot in the record says.
        LanHostHandleGameMessage(session, kAna, datagram[4], datagram);
    }
    // Nothing in these tests acknowledges a payload, so whatever was sent to Bea is still waiting
    // on her channel and can be counted.
    std::vector<std::vector<std::uint8_t>> PassedToBea() const { return UnackedPayloads(session.slots[kBea].channel); }
};

// The default position is the one PvpHost gives Ana, so a case that leaves it alone describes a
// hit struck from where the host last saw her.
PvpHitRecord HitOn(int target, const Vector3& from = {1.0f, 0.0f, 0.0f})
{
    PvpHitRecord record;
    record.targetSlot = static_cast<std::uint8_t>(target);
    record.senderSlot = 9;  // whatever the guest claims
    record.damage = 10.0f;
    record.level = 30;
    record.position = from;
    return record;
}

TEST(PvpHits, TheRecordKeepsItsLayout)
{
    // These fractions are exact in binary, so the floats can be compared below with plain equality
    // after the trip through bytes.
    PvpHitRecord record = HitOn(5, {1.5f, -2.0f, 3.25f});
    record.kind = 6;
    record.flags = kPvpReport | kPvpVictimDied;
    const auto bytes = PvpHitBytes(record);
    EXPECT_EQ(std::memcmp(bytes.data(), "VELK", 4), 0);
    EXPECT_EQ(bytes[4], 83);
    EXPECT_EQ(bytes[5], 5);
    EXPECT_EQ(bytes[6], 9);
    EXPECT_EQ(bytes[7], 6);
    // Both flags set together give 3, the sum of the two lowest bits.
    EXPECT_EQ(bytes[8], 3);
    // The OR is zero only if all three filler bytes are; they bring the first float to offset 12,
    // a multiple of four.
    EXPECT_EQ(bytes[9] | bytes[10] | bytes[11], 0);
    EXPECT_EQ(GetF32(bytes, 12), 10.0f);
    EXPECT_EQ(GetU32(bytes, 16), 30u);
    EXPECT_EQ(GetF32(bytes, 20), 1.5f);
    EXPECT_EQ(GetF32(bytes, 24), -2.0f);
    EXPECT_EQ(GetF32(bytes, 28), 3.25f);
}

TEST(PvpHits, AReaderDropsAStrangeKindOrPositionAndClampsTheLevel)
{
    struct Case {
        const char* what;
        std::uint8_t kind;
        Vector3 position;
        std::int32_t level;
        bool read;
        // Looked at only when read is true; refused rows hold a 0 that is not compared.
        std::int32_t readLevel;
    };
    // Kind 7 is the last one accepted and 8 the first refused. A level is never a reason to
    // refuse: it is brought into 1 to 500, so -40 reads as 1 and 501 as 500.
    const Case cases[] = {
        {"a holy hit", 7, {1, 2, 3}, 30, true, 30},
        {"a hit of kind 8", 8, {1, 2, 3}, 30, false, 0},
        {"a hit of kind 9", 9, {1, 2, 3}, 30, false, 0},
        {"a position that is not a number", 0, {1, kNaN, 3}, 30, false, 0},
        {"an infinite position", 0, {std::numeric_limits<float>::infinity(), 2, 3}, 30, false, 0},
        {"level 0", 0, {1, 2, 3}, 0, true, 1},
        {"a negative level", 0, {1, 2, 3}, -40, true, 1},
        {"level 501", 0, {1, 2, 3}, 501, true, 500},
        {"level 2^31 - 1", 0, {1, 2, 3}, std::numeric_limits<std::int32_t>::max(), true, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PvpHitRecord record = HitOn(0, c.position);
        record.kind = c.kind;
        record.level = c.level;
        const std::optional<PvpHitRecord> read = PvpHitFromBytes(PvpHitBytes(record));
        ASSERT_EQ(read.has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(read->level, c.readLevel);
        }
    }
    const auto bytes = PvpHitBytes(HitOn(0));
    // The last float occupies bytes 28 to 31, so 31 bytes cut off its final byte.
    EXPECT_FALSE(PvpHitFromBytes(std::span(bytes).first(31)).has_value()) << "a short record";
}

TEST(PvpHits, TheHostPassesAHitOnOnlyBetweenPlayersWithin64Blocks)
{
    struct Case {
        const char* what;
        Vector3 bea;  // her last state; Ana's is (1, 0, 0)
        std::uint8_t flags;
        bool passed;
    };
    // Distance is measured from Ana at x = 1: Bea at x = 65 is exactly 64 away and still passes,
    // while 65 up the y axis does not, so height counts too. A report skips the limit and passes
    // from 500 away.
    const Case cases[] = {
        {"a hit beside her", {3.0f, 0.0f, 0.0f}, 0, true},
        {"a hit at 64 blocks", {65.0f, 0.0f, 0.0f}, 0, true},
        {"a hit at 65 blocks", {1.0f, 65.0f, 0.0f}, 0, false},
        {"a hit at 129 blocks", {1.0f, 0.0f, 129.0f}, 0, false},
        {"a report from far away", {1.0f, 0.0f, 500.0f}, kPvpReport, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PvpHost host;
        host.session.slots[kBea].position = c.bea;
        PvpHitRecord hit = HitOn(kBea);
        hit.flags = c.flags;
        host.FromAna(hit);
        const auto passed = host.PassedToBea();
        ASSERT_EQ(passed.size(), c.passed ? 1u : 0u);
        if (c.passed) {
            // Byte 6 is the sender's slot. HitOn wrote 9 there, so finding 2 shows the host
            // overwrote the claim.
            EXPECT_EQ(passed[0][6], kAna) << "the host names the sender";
        }
    }
}

TEST(PvpHits, TheHostKeepsForItsOwnPlayerOnlyWhatItMayTake)
{
    struct Case {
        const char* what;
        bool pvp;
        bool dedicated;
        std::uint8_t kind;
        Vector3 from;
        std::int32_t level;
        Vector3 hostAt;
        bool kept;
    };
    // The first row is the accepted one, and each later row changes one thing in it. With the host
    // at z = 100 and the hit from (1, 0, 0) the distance is just over 100, past the limit of 64.
    const Case cases[] = {
        {"a hit on the host", true, false, 0, {1, 0, 0}, 30, {0, 0, 0}, true},
        {"players may not fight", false, false, 0, {1, 0, 0}, 30, {0, 0, 0}, false},
        {"a dedicated server has no player", true, true, 0, {1, 0, 0}, 30, {0, 0, 0}, false},
        {"a kind-9 hit", true, false, 9, {1, 0, 0}, 30, {0, 0, 0}, false},
        {"a hit from nowhere", true, false, 0, {kNaN, 0, 0}, 30, {0, 0, 0}, false},
        {"a host 100 blocks off", true, false, 0, {1, 0, 0}, 30, {0, 0, 100}, false},
        {"a hit of level 9000", true, false, 0, {1, 0, 0}, 9000, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PvpHost host;
        host.session.pvpAllowed = c.pvp;
        host.session.dedicated = c.dedicated;
        host.session.slots[0].position = c.hostAt;
        PvpHitRecord hit = HitOn(0, c.from);
        hit.kind = c.kind;
        hit.level = c.level;
        host.FromAna(hit);
        ASSERT_EQ(host.session.queues.pvpHits.size(), c.kept ? 1u : 0u);
        if (!c.kept) continue;
        const std::optional<PvpHitRecord> kept = PvpHitFromBytes(host.session.queues.pvpHits[0]);
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->senderSlot, kAna);
        // Read from the raw bytes because PvpHitFromBytes clamps as well and would hide an
        // unclamped level in the queue. For 9000 the bytes must already hold 500.
        EXPECT_EQ(GetU32(host.session.queues.pvpHits[0], 16), static_cast<std::uint32_t>(std::min(c.level, 500)))
            << "the level the host passes on is clamped";
    }
}

TEST(PvpHits, AClientSendsToItsHostAndAHostToTheTargetsSlot)
{
    LanSession client;
    GiveLanRole(client, LanRole::kClient, LanClientState::kConnected);
    // The target is slot 3, yet the hit goes on the client's channel to the host, which does the
    // routing.
    LanSendPvpHit(client, HitOn(kBea));
    EXPECT_EQ(UnackedPayloads(client.hostChannel).size(), 1u);

    PvpHost host;
    LanSendPvpHit(host.session, HitOn(kBea));
    // PvpHost never marks slot 7 as used, so this hit must vanish without leaving a payload on
    // that slot's channel.
    LanSendPvpHit(host.session, HitOn(7));  // nobody there
    EXPECT_EQ(host.PassedToBea().size(), 1u);
    EXPECT_TRUE(UnackedPayloads(host.session.slots[kAna].channel).empty());
    EXPECT_TRUE(UnackedPayloads(host.session.slots[7].channel).empty());
}

}  // namespace
