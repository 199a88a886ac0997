// The fallback name lookup: the query it builds, what it reads from a reply, and, through a
// resolver of the test's own on the loopback interface, that only the resolver's own answer
// with the query's id counts.
#include "net/dns_lookup.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "net/dns_message.h"
#include "platform/datagram_socket.h"
#include "platform/name_lookup.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(DnsQuery, NamesBecomeLabelsWithinTheLimits)
{
    Bytes query;
    ASSERT_TRUE(BuildDnsQuery("ab.c.", 0x1234, query));
    // Twelve header bytes come first: the id with its high byte first, flags 0x0100 asking for
    // recursion, and a count of one question. Each label follows its length, a zero ends the name,
    // and the type and class are both 1. The final dot of "ab.c." adds no label.
    const Bytes expected = {0x12, 0x34, 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0, 2, 'a', 'b', 1, 'c', 0, 0, 1, 0, 1};
    EXPECT_EQ(query, expected);

    const std::string label63(63, 'x');
    struct Case {
        std::string name;
        bool built;
    };
    // A label may hold 63 bytes and a name 253. The third name puts dots at 50, 110, 170 and 230,
    // giving labels of 50, 59, 59, 59 and 22 bytes: with the four dots that is exactly 253. One
    // final dot is accepted, but an empty label elsewhere, or a name of nothing but the dot, is
    // refused.
    const Case cases[] = {
        {label63 + ".es", true},
        {std::string(64, 'x') + ".es", false},
        {std::string(253, 'a').replace(50, 1, ".").replace(110, 1, ".").replace(170, 1, ".").replace(230, 1, "."), true},
        {std::string(254, 'a'), false},
        {"", false},
        {".casa", false},
        {"casa..lan", false},
        {".", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildDnsQuery(c.name, 7, query), c.built) << c.name;
        // `query` is reused across the cases, so a refused name must also clear what the previous
        // one left there.
        EXPECT_EQ(query.empty(), !c.built) << c.name;
    }
}

// A reply to "ab.c" with the given answers after the question.
Bytes Reply(std::uint16_t id, std::uint8_t code, std::uint16_t answers, const Bytes& records)
{
    // The question starts right after the 12-byte header, so its name sits at offset 12, where the
    // records below point.
    Bytes reply = {static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id), 0x81, code, 0, 1,
                   static_cast<std::uint8_t>(answers >> 8), static_cast<std::uint8_t>(answers), 0, 0, 0, 0,
                   2, 'a', 'b', 1, 'c', 0, 0, 1, 0, 1};
    reply.insert(reply.end(), records.begin(), records.end());
    return reply;
}

// 0xC0, 12 is a compressed name pointing back to offset 12. Type 5 is an alias, whose two data
// bytes are again such a pointer; the type 1 record below carries the four bytes of 10.1.2.3.
const Bytes kCname = {0xC0, 12, 0, 5, 0, 1, 0, 0, 0, 60, 0, 2, 0xC0, 12};
const Bytes kAddress = {0xC0, 12, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4, 10, 1, 2, 3};

TEST(DnsReply, TheFirstInternetAddressRecordIsTheAnswer)
{
    Bytes both = kCname;
    both.insert(both.end(), kAddress.begin(), kAddress.end());
    // The record still announces four data bytes but only three follow. `pastTheEnd` does the same
    // to a name: a label of three with two bytes left.
    const Bytes cutAddress(kAddress.begin(), kAddress.end() - 1);
    const Bytes pastTheEnd = {3, 'a', 'b'};
    Bytes cutQuestion = Reply(9, 0, 0, {});
    cutQuestion.resize(cutQuestion.size() - 2);
    struct Case {
        const char* what;
        Bytes reply;
        DnsReplyResult result;
    };
    // An intact reply that yields no address gives NoAddress, and so does address data cut short.
    // A wrong id, an error code, or a name or question that runs out gives Refused: with five
    // answers counted and one sent, the second owner name has no bytes to read.
    const Case cases[] = {
        {"an alias, then the address", Reply(9, 0, 2, both), DnsReplyResult::Address},
        {"another id", Reply(8, 0, 2, both), DnsReplyResult::Refused},
        {"an error code", Reply(9, 3, 2, both), DnsReplyResult::Refused},
        {"only an alias", Reply(9, 0, 1, kCname), DnsReplyResult::NoAddress},
        {"the data cut short", Reply(9, 0, 1, cutAddress), DnsReplyResult::NoAddress},
        {"more answers counted than sent", Reply(9, 0, 5, kCname), DnsReplyResult::Refused},
        {"an owner name past the end", Reply(9, 0, 1, pastTheEnd), DnsReplyResult::Refused},
        {"a question cut short", cutQuestion, DnsReplyResult::Refused},
        {"shorter than a header", Bytes{0, 9, 0x81, 0}, DnsReplyResult::Refused},
    };
    for (const Case& c : cases) {
        std::uint32_t address = 0;
        EXPECT_EQ(ReadDnsReply(c.reply, 9, address), c.result) << c.what;
        if (c.result == DnsReplyResult::Address) {
            const std::array<std::uint8_t, 4> bytes = {10, 1, 2, 3};
            // Comparing memory rather than a number pins the address to network byte order on any
            // machine.
            EXPECT_EQ(std::memcmp(&address, bytes.data(), 4), 0) << c.what;
        }
    }
}

// A resolver on the loopback interface: a forger on another port answers first with the
// right id and a wrong address, then the resolver with the right one.
TEST(DnsExchange, OnlyTheResolversOwnAnswerCounts)
{
    std::uint16_t resolverPort = 0;
    std::uint16_t forgerPort = 0;
    int resolver = platform::OpenDatagramSocket(0, false, resolverPort);
    int forger = platform::OpenDatagramSocket(0, false, forgerPort);
    ASSERT_NE(resolver, platform::kNoDatagramSocket) << "no UDP socket on the loopback interface";
    ASSERT_NE(forger, platform::kNoDatagramSocket);
    std::uint32_t loopback = 0;
    ASSERT_TRUE(platform::ParseDottedIPv4("127.0.0.1", loopback));

    // Filled by the answering thread and read here only after the join, so it needs no lock.
    std::vector<std::uint16_t> ids;
    std::thread answering([&] {
        // Three rounds match the three lookups below. The bounded wait lets the thread end, and
        // the join return, even if a query never comes.
        for (int asked = 0; asked < 3; ++asked) {
            if (!platform::WaitForDatagram(resolver, 3000)) return;
            std::array<std::uint8_t, 512> query{};
            std::uint32_t from = 0;
            std::uint16_t fromPort = 0;
            const long got = platform::ReceiveDatagramFrom(resolver, query, from, fromPort);
            if (got < 12) return;
            const std::uint16_t id = static_cast<std::uint16_t>(query[0] << 8 | query[1]);
            ids.push_back(id);
            const Bytes forged = Reply(id, 0, 1, {0xC0, 12, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4, 6, 6, 6, 6});
            // The forgery gets a 50 ms head start, so a lookup that went by the id alone would
            // return 6.6.6.6.
            platform::SendDatagramTo(forger, forged, from, fromPort);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            platform::SendDatagramTo(resolver, Reply(id, 0, 1, kAddress), from, fromPort);
        }
    });
    std::uint32_t address = 0;
    const DnsResolvers resolvers{"127.0.0.1", "127.0.0.1", resolverPort};
    const bool found = DnsQueryA("ab.c", address, resolvers);
    std::uint32_t again = 0;
    const bool foundAgain = DnsQueryA("ab.c", again, resolvers) && DnsQueryA("ab.c", again, resolvers);
    // Joined before the assertions on the results, since a failed ASSERT leaves the function and
    // destroying a joinable thread ends the program.
    answering.join();
    ASSERT_TRUE(found);
    ASSERT_TRUE(foundAgain);
    const std::array<std::uint8_t, 4> bytes = {10, 1, 2, 3};
    EXPECT_EQ(std::memcmp(&address, bytes.data(), 4), 0);
    ASSERT_EQ(ids.size(), 3u);
    // Two random 16-bit ids may coincide by chance, so only three equal ones count as a failure.
    EXPECT_FALSE(ids[0] == ids[1] && ids[1] == ids[2]);  // a fresh random id for every query
    platform::CloseDatagramSocket(resolver);
    platform::CloseDatagramSocket(forger);
}

TEST(DnsExchange, ANameThatCannotBeAskedSendsNothing)
{
    std::uint16_t port = 0;
    int listener = platform::OpenDatagramSocket(0, false, port);
    ASSERT_NE(listener, platform::kNoDatagramSocket) << "no UDP socket on the loopback interface";
    std::uint32_t address = 0;
    // Both resolver entries lead to the listener, so a query sent to either would show up there.
    EXPECT_FALSE(DnsQueryA(std::string(254, 'a'), address, {"127.0.0.1", "127.0.0.1", port}));
    EXPECT_FALSE(DnsQueryA(std::string(64, 'a') + ".es", address, {"127.0.0.1", "127.0.0.1", port}));
    // Both lookups have already returned, so this short wait only has to catch a datagram sent
    // before it.
    EXPECT_FALSE(platform::WaitForDatagram(listener, 50));
    platform::CloseDatagramSocket(listener);
}

}  // namespace
