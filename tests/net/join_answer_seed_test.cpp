#include "net/join_client.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "net/lan_announcement.h"
#include "net/lan_session.h"

namespace {

// The world a joining client ends up in: the one it expected from the host's announcement,
// or, joined by address with no announcement heard, the one the host's answer names.
TEST(JoinAnswerSeed, TheClientKnowsTheHostsWorldOnceAnswered)
{
    struct Case {
        std::uint32_t expected;
        std::uint32_t answered;
        bool connected;
        std::uint32_t seedAfter;
    };
    const Case cases[] = {
        {0, 777, true, 777},    // by address alone: the answer says which world
        {777, 777, true, 777},  // the world announced is the one answered
        {5, 777, false, 5},     // the host now runs another world: refused, nothing taken
    };
    for (const Case& c : cases) {
        LanSession client;
        client.role = kLanRoleClient;
        client.clientState = 2;
        client.worldSeed = c.expected;
        JoinAnswerMessage answer;
        answer.protocol = kLanProtocolNumber;
        answer.worldSeed = c.answered;
        answer.slot = 3;
        EXPECT_EQ(ClientTakeJoinAnswer(client, BuildJoinAnswer(answer)), c.connected) << c.expected;
        EXPECT_EQ(client.worldSeed, c.seedAfter) << c.expected;
    }
}

}  // namespace
