// The join screen's logic without a window: its rows from the browser's list, the boxes and
// their keys, the typed address's lookup and probes, and the hint line over time.
#include "screens/join_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "render/menu_input.h"
#include "platform/datagram_socket.h"
#include "platform/name_lookup.h"
#include "screens/join_rows.h"

namespace {

using namespace screens;

// A host whose fingerprints, 11 and 22, equal those of LocalPrint, so it can be joined unless a
// test changes it or fills its seats. Only the last byte of the address varies, which is enough to
// tell hosts apart.
DiscoveredServer Host(std::uint8_t last, std::uint8_t players, std::uint8_t limit, const char* name = "Isla")
{
    DiscoveredServer host;
    const std::uint8_t bytes[4] = {192, 168, 1, last};
    // Copies the bytes in the order they are written, so the address reads 192.168.1.x in memory
    // on any machine, whatever its byte order.
    std::memcpy(&host.address, bytes, 4);
    host.port = 27015;
    host.playerCount = players;
    host.playerLimit = limit;
    std::strncpy(host.gameName.data(), name, host.gameName.size() - 1);
    host.contentFingerprint = 11;
    host.assetsFingerprint = 22;
    return host;
}

data::ModsPrint LocalPrint()
{
    data::ModsPrint print;
    print.contentHash = 11;
    print.mediaHash = 22;
    return print;
}

// Different content blocks a row and replaces its whole description, while different models only
// add a note. A full host is disabled too, but keeps its normal description.
TEST(JoinRows, AHostRowSaysWhoCanJoinAndWhy)
{
    const data::ModsPrint local = LocalPrint();
    DiscoveredServer otherContent = Host(3, 1, 8);
    otherContent.contentFingerprint = 12;
    DiscoveredServer otherModels = Host(4, 1, 8);
    otherModels.assetsFingerprint = 23;
    DiscoveredServer serverDifficulty = Host(5, 1, 8);
    // 0xA3: the top bit makes the difficulty the server's own instead of a minimum, the low bits
    // hold 3 (Difícil) and the bits from 4 up hold challenge 2 (Dark Velk).
    serverDifficulty.worldOptions = 0x80 | 3 | (2 << 4);
    DiscoveredServer minimum = Host(6, 1, 8);
    minimum.worldOptions = 1 | (3 << 4);  // challenge bits 3 read as 0
    DiscoveredServer outOfTable = Host(7, 1, 8);
    // Difficulty 6 has no entry in the table, so the row leaves the difficulty out even though the
    // top bit is set.
    outOfTable.worldOptions = 0x80 | 6;
    struct Case {
        DiscoveredServer host;
        const char* text;
        const char* description;
        bool enabled;
    };
    const Case cases[] = {
        {Host(2, 1, 8), "Isla", "1/8 jugadores · 192.168.1.2:27015 · Aventurero", true},
        {Host(2, 8, 8, ""), "Partida sin nombre", "8/8 jugadores · 192.168.1.2:27015 · Aventurero", false},
        {otherContent, "Isla", "Otros mods · necesitas su misma versión del juego", false},
        {otherModels, "Isla", "1/8 jugadores · 192.168.1.4:27015 · otros modelos · Aventurero", true},
        {serverDifficulty, "Isla", "1/8 jugadores · 192.168.1.5:27015 · dificultad del servidor Difícil · Dark Velk", true},
        {minimum, "Isla", "1/8 jugadores · 192.168.1.6:27015 · dificultad mínima Normal · Aventurero", true},
        {outOfTable, "Isla", "1/8 jugadores · 192.168.1.7:27015 · Aventurero", true},
    };
    for (const Case& c : cases) {
        const MenuEntry row = ServerRowEntry(c.host, local);
        EXPECT_EQ(row.text, c.text);
        EXPECT_EQ(row.description, c.description);
        EXPECT_EQ(row.enabled, c.enabled) << c.description;
    }
}

// The lookup is replaced by a function that notes each name in looked and returns answer, so no
// real name is resolved. Tests change answer before pressing Enter when they need another target.
struct JoinScreen : ::testing::Test {
    ServerBrowser browser;
    data::ModsPrint local = LocalPrint();
    JoinScreenState state = BeginJoinScreen(true);
    JoinLayout layout = ComputeJoinLayout(1280.0f, 720.0f, 20.0f);
    std::vector<std::string> looked;
    PeerAddress answer;

    void SetUp() override
    {
        browser.open = true;
        // This value lives outside the fixture, so it is cleared to keep one test from affecting
        // the next.
        LastVersionMismatch() = {};
        answer = Host(20, 0, 0).Peer();
        state.lookUp = [this](const std::string& text) {
            looked.push_back(text);
            JoinLookupOutcome outcome;
            // Any name but "nadie" is found.
            outcome.found = text != "nadie";
            outcome.target = answer;
            outcome.error = "no se encuentra «nadie»";
            return outcome;
        };
    }
    bool Frame(MenuInput input = {}, std::u16string typed = {}, float dt = 0.1f)
    {
        JoinFrameInput frame;
        frame.typed = std::move(typed);
        // A lookup that starts here is waited for below but handed over only in the next update,
        // so tests run one more frame before they look at its outcome. The wait also keeps them
        // from reading looked while the other thread is adding to it.
        const bool going = UpdateJoinScreen(state, browser, local, input, frame, layout, dt);
        // Give a lookup started in this frame the time to finish on its thread.
        if (state.lookup.running.valid()) state.lookup.running.wait();
        return going;
    }
    MenuInput Key(bool MenuInput::*key)
    {
        MenuInput input;
        input.*key = true;
        return input;
    }
};

TEST_F(JoinScreen, EscInABoxOnlyLeavesTheBox)
{
    EXPECT_EQ(state.list.entries.size(), 1u);  // only "Volver"
    EXPECT_TRUE(Frame(Key(&MenuInput::tab)));
    EXPECT_EQ(state.focus, kJoinFocusAddress);
    EXPECT_TRUE(Frame(Key(&MenuInput::back)));
    EXPECT_EQ(state.focus, kJoinFocusList);
    EXPECT_FALSE(Frame(Key(&MenuInput::back)));
    EXPECT_EQ(state.result.action, kScreenBack);
}

// Tab goes from the list to the address box and then to the password box.
TEST_F(JoinScreen, TypingGoesToTheBoxAndNeverMovesTheList)
{
    browser.servers = {Host(2, 1, 8), Host(3, 1, 8)};
    Frame();
    ASSERT_EQ(state.list.entries.size(), 3u);
    Frame(Key(&MenuInput::tab));
    Frame(Key(&MenuInput::tab));
    ASSERT_EQ(state.focus, kJoinFocusPassword);
    // A two-byte character counts two bytes of the fifteen; W, S and Space are letters here.
    MenuInput down = Key(&MenuInput::down);
    Frame(down, u"ñws \t1234567890123");
    // ñ takes two bytes, then w, s and the space make five; ten digits fill the fifteen. The tab
    // character is dropped, and so are the last three digits.
    EXPECT_EQ(state.password.text, "ñws 1234567890");
    EXPECT_EQ(state.list.selection, 0);
    Frame(Key(&MenuInput::confirm));
    EXPECT_EQ(state.focus, kJoinFocusList);
    EXPECT_FALSE(state.finished);  // the Enter that left the box chose nothing
}

// Rows are followed by address and port, not by index or text, since both of those change as hosts
// come and go or fill up.
TEST_F(JoinScreen, TheSelectionStaysWithItsHostWhileCountsChange)
{
    browser.servers = {Host(2, 1, 8), Host(3, 1, 8)};
    Frame();
    Frame(Key(&MenuInput::down));
    ASSERT_EQ(state.list.selection, 1);
    browser.servers[0].playerCount = 5;
    // The new host goes in front, so the selected one moves from index 1 to 2.
    browser.servers.insert(browser.servers.begin(), Host(9, 1, 8));
    Frame();
    EXPECT_EQ(state.list.selection, 2);
    EXPECT_EQ(state.servers[2].Peer(), Host(3, 1, 8).Peer());
    browser.servers.erase(browser.servers.begin() + 2);
    Frame();
    EXPECT_EQ(state.list.selection, 0);  // the selected host went silent
}

TEST_F(JoinScreen, AFullHostCannotBeChosenAndAnOpenOneJoinsWithThePassword)
{
    browser.servers = {Host(2, 8, 8), Host(3, 1, 8)};
    Frame();
    EXPECT_EQ(state.list.selection, 1);  // the full one is passed over
    state.password.text = "clave";
    // Enter on an open host ends the screen, and the result carries both the host and the password
    // typed so far.
    EXPECT_FALSE(Frame(Key(&MenuInput::confirm)));
    EXPECT_EQ(state.result.action, kScreenChosen);
    EXPECT_EQ(state.result.server.Peer(), Host(3, 1, 8).Peer());
    EXPECT_EQ(state.result.password, "clave");
}

TEST_F(JoinScreen, ATypedAddressIsLookedUpOnceThenProbedEverySecond)
{
    // The probes go to a silent listener on the loopback interface, which counts them.
    ASSERT_TRUE(OpenServerBrowser(browser, 0)) << "no UDP socket on the loopback interface";
    int listener = platform::OpenDatagramSocket(0, false, answer.port);
    ASSERT_NE(listener, platform::kNoDatagramSocket);
    ASSERT_TRUE(platform::ParseDottedIPv4("127.0.0.1", answer.address));
    // Empties the socket's queue, so each call counts just the probes that arrived since the last
    // one.
    const auto probes = [&] {
        int count = 0;
        std::array<std::uint8_t, 1200> buffer{};
        std::uint32_t from = 0;
        std::uint16_t port = 0;
        while (platform::ReceiveDatagramFrom(listener, buffer, from, port) > 0) ++count;
        return count;
    };
    Frame(Key(&MenuInput::tab));
    Frame({}, u"casa.lan");
    Frame(Key(&MenuInput::confirm));
    EXPECT_EQ(state.focus, kJoinFocusList);
    EXPECT_EQ(JoinHintLine(state, browser), "Preguntando a casa.lan...");
    // 55 frames of 0.1 s make 5.5 s. Probes leave about 0.1, 1.1, 2.1, 3.1, 4.1 and 5.1 s after
    // Enter, the six counted below, and the hint has turned from asking to nobody answering.
    for (int frame = 0; frame < 55; ++frame) Frame();
    // Resolved in the frame after Enter, then a probe a second: the name itself only once.
    EXPECT_EQ(looked, std::vector<std::string>{"casa.lan"});
    EXPECT_EQ(browser.probeTarget, answer);
    EXPECT_EQ(JoinHintLine(state, browser),
              "Nadie contesta en casa.lan. Esa IP sólo sirve en la misma wifi; por internet: su IP pública con UDP " +
                  std::to_string(answer.port) + " abierto, una VPN o un servidor en la nube");
    EXPECT_TRUE(JoinHintIsWarning(state, browser));
    EXPECT_EQ(probes(), 6);  // 0.1 s after Enter, then every second up to 5.6 s
    for (int frame = 0; frame < 30; ++frame) Frame();  // past 8 s the other hint
    EXPECT_TRUE(JoinHintLine(state, browser).starts_with("Nadie contesta en casa.lan. En la misma wifi"));

    // Once the host answers, its row is listed and the hint goes back to asking.
    DiscoveredServer answered = Host(20, 1, 8);
    answered.address = answer.address;
    browser.servers = {answered};
    state.runningSeconds = 0.0f;
    UpdateJoinScreen(state, browser, local, {}, {}, layout, 0.1f);
    EXPECT_EQ(JoinHintLine(state, browser), "Preguntando a casa.lan...");
    // The host's row and "Volver".
    EXPECT_EQ(state.list.entries.size(), 2u);
    CloseServerBrowser(browser);
    platform::CloseDatagramSocket(listener);
}

// A failure clears the pending name, so the 3 seconds of frames that follow do not ask again.
TEST_F(JoinScreen, AFailedLookupShowsItsReasonAndStops)
{
    state.address.text = "nadie";
    state.focus = kJoinFocusAddress;
    Frame(Key(&MenuInput::confirm));
    Frame();
    EXPECT_EQ(JoinHintLine(state, browser), "IP: no se encuentra «nadie»");
    EXPECT_TRUE(state.lookup.pending.empty());
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_EQ(looked.size(), 1u);

    // With the browser closed there is no socket to probe from, so Enter gives the network's own
    // reason instead of the lookup's.
    browser.open = false;
    state.focus = kJoinFocusAddress;
    Frame(Key(&MenuInput::confirm));
    EXPECT_EQ(JoinHintLine(state, browser), "IP: la red no está lista");
}

// The argument of BeginJoinScreen says whether the network could be listened to; when it could
// not, that message comes before anything else.
TEST(JoinStatus, TheLineAboveTheListFollowsWhatWasHeard)
{
    const data::ModsPrint local = LocalPrint();
    JoinScreenState deaf = BeginJoinScreen(false);
    EXPECT_EQ(JoinStatusLine(deaf, local),
              "No se pudo escuchar la red (puerto 27016 ocupado o bloqueado por el cortafuegos)");
    JoinScreenState state = BeginJoinScreen(true);
    // One dot is added every half second and the count starts over after three: 1.7 s is the
    // fourth half second, with three dots, and 2.1 s is the fifth, with none again.
    for (const auto [seconds, dots] : {std::pair{0.2f, ""}, std::pair{0.6f, "."}, std::pair{1.7f, "..."},
                                       std::pair{2.1f, ""}}) {
        state.runningSeconds = seconds;
        EXPECT_EQ(JoinStatusLine(state, local), std::string("Buscando partidas en tu red local") + dots);
    }
    DiscoveredServer other = Host(2, 1, 8);
    other.contentFingerprint = 5;
    state.servers = {other};
    EXPECT_EQ(JoinStatusLine(state, local), "Para jugar juntos hacen falta la misma versión del juego y los mismos mods");
    // One host with the same content is enough to change the line, even with a mismatched one
    // still listed.
    state.servers.push_back(Host(3, 1, 8));
    EXPECT_EQ(JoinStatusLine(state, local), "Tu personaje viaja contigo; el mundo es del anfitrión");
}

}  // namespace
