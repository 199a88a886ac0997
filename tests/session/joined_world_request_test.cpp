#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "session/frame/game_session.h"
#include "session/frame/loop/set_up.h"
#include "session/frame/opening/world_opening.h"

namespace {

// A joined session opens the host's world: its name, its seed (as announced, or as the
// host's answer gave it when the player joined by address) and its surface, never a world
// of seed 0 with no name.
TEST(JoinedWorldRequest, TheJoinedWorldIsTheHosts)
{
    struct Case {
        std::uint32_t announcedSeed;
        std::uint32_t answeredSeed;  // what the LAN session holds after the host's answer
        std::uint8_t terrainVariant;
        std::uint32_t seed;
        bool classicSurface;
    };
    const Case cases[] = {
        {4242, 4242, 0, 4242, false},
        {0, 777, 1, 777, true},
    };
    for (const Case& c : cases) {
        AppContext app;
        GameStart start;
        start.mode = kGameModeJoin;
        start.host.worldSeed = c.announcedSeed;
        std::strcpy(start.host.gameName.data(), "Valle del Eco");
        GameSession session{app, start};
        session.lanSession.worldSeed = c.answeredSeed;
        session.lanSession.terrainVariant = c.terrainVariant;

        const WorldOpeningRequest request = OpeningRequestOf(session);
        const WorldInfo info = DefaultWorldInfo(request);
        EXPECT_EQ(info.seed, c.seed) << c.announcedSeed;
        EXPECT_EQ(info.name, "Valle del Eco");
        EXPECT_EQ(request.hostClassicSurface != 0, c.classicSurface) << c.announcedSeed;
    }
}

}  // namespace
