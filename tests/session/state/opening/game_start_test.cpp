/*
 * Checks the values a default GameStart holds and how PrepareLanIdentity turns such a record into
 * fixed-size fields. The second test calls it twice with the same identity and the same packsTaken
 * flag, because the flag carries over between calls: the first call fills name, password, hashes
 * and packs, and the next one rewrites name and password but leaves the pack count as it stands.
 */
#include "session/state/opening/game_start.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes the size explicitly, so zero bytes inside a field are compared too instead of ending the
// string.
std::string Field(const char* bytes, std::size_t size)
{
    return std::string(bytes, size);
}

TEST(GameStart, AFreshRecordPlaysAloneAsJugador)
{
    const GameStart start;
    EXPECT_EQ(start.mode, kGameModeAlone);
    EXPECT_TRUE(start.worldFolder.empty());
    EXPECT_EQ(start.host.address, 0u);
    EXPECT_EQ(start.host.port, 0);
    EXPECT_EQ(start.playerName, "Jugador");
    EXPECT_EQ(start.restart, 0);
    EXPECT_TRUE(start.password.empty());
}

TEST(PrepareLanIdentity, NameAndPasswordAreCutAndPaddedAndThePacksTakenOnce)
{
    data::ModsPrint print;
    print.contentHash = 0x1122334455667788ull;
    print.mediaHash = 0x99;
    // 55 packs are more than an identity takes: the count ends at 40, so packs[39] is the last one
    // filled.
    for (int i = 0; i < 55; ++i)
        print.entries.push_back(data::ModsPrintEntry{"pack" + std::to_string(100 + i), 7u + static_cast<unsigned>(i),
                                                     1, false});
    GameStart start;
    // The name field has 32 bytes, so 40 letters are cut to 31 and the last byte stays zero.
    start.playerName = std::string(40, 'n');
    start.password = "una contraseña larga";
    LanIdentity identity;
    bool packsTaken = false;
    PrepareLanIdentity(start, &print, packsTaken, identity);
    EXPECT_EQ(Field(identity.name.data(), identity.name.size()), std::string(31, 'n') + '\0');
    EXPECT_EQ(Field(identity.password.data(), 15), start.password.substr(0, 15));
    EXPECT_EQ(identity.password[15], '\0');
    EXPECT_TRUE(packsTaken);
    EXPECT_EQ(identity.contentHash, print.contentHash);
    EXPECT_EQ(identity.mediaHash, print.mediaHash);
    EXPECT_EQ(identity.packCount, 40u);
    EXPECT_EQ(identity.packs[39].label.back(), '\0');

    // Joining again: the name changes, the packs are not taken a second time.
    start.playerName = "Ana";
    start.password.clear();
    // A marker: if the packs were taken again, the count would go back to 40.
    identity.packCount = 3;
    PrepareLanIdentity(start, &print, packsTaken, identity);
    EXPECT_EQ(Field(identity.name.data(), 4), std::string("Ana") + '\0');
    EXPECT_EQ(identity.packCount, 3u);
    EXPECT_EQ(identity.packCount, 3u);
    EXPECT_EQ(std::string(identity.name.data()), "Ana");
    EXPECT_EQ(identity.name[3], '\0');
    EXPECT_EQ(identity.name[30], '\0');  // the old name's bytes are gone
    EXPECT_EQ(identity.password[0], '\0');
}

}  // namespace
