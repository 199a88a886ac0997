/*
 * Starts a session's networking on real UDP ports and checks what that leaves in the session, its
 * lanSession, the world folder and the log. A StartRig stands in for a session at the end of
 * loading; a test changes its configuration or world fields first and then calls
 * StartSessionNetwork, which reads them. The identity tests follow two separate values: the
 * server's identity, which lives in the world's players folder, and the installation key, which
 * lives under the data root and from which HandIdentityValue fills lanSession. Restarts are played
 * by a second rig pointed at the first one's folder.
 */
#include "session/frame/opening/network_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "net/server_config.h"
#include "net/udp_transport.h"
#include "saves/save_folders.h"
#include "session/frame/opening/identity_key.h"
#include "session/frame/game_session.h"
#include "session/panels_fixture.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;

// Bytes are copied only when the size matches exactly, so a file of another size gives an all-zero
// identity. That is why the hosting test also demands that the server's identity is not all zero:
// otherwise two empty values would compare equal.
ServerIdentity ReadIdentityFile(const std::string& playersFolder)
{
    const std::string bytes = testing_support::ReadBytes(playersFolder + "/identidad_servidor.bin");
    ServerIdentity identity{};
    if (bytes.size() == identity.size()) std::copy(bytes.begin(), bytes.end(), identity.begin());
    return identity;
}

// A loopback port nobody holds right now (the server's port is its configuration's).
std::uint16_t FreePort()
{
    // Port 0 lets the system choose a free port. The probe has to be closed before the number is
    // returned, because the server is going to bind that same port.
    UdpSocket probe;
    EXPECT_TRUE(OpenUdpSocket(probe, 0, false)) << "no loopback socket";
    const std::uint16_t port = probe.port;
    probe.Close();
    return port;
}

// A session at the end of loading, started as the dedicated server of the world "Valle".
struct StartRig {
    // Members are destroyed in reverse order, so the session goes before the config and dataRoot
    // that it reaches through pointers, and the temporary folder goes last.
    TempFolder root;
    std::string dataRoot = root.File("datos");
    AppContext app;
    GameStart start;
    ServerConfig config;
    std::unique_ptr<GameSession> session;

    explicit StartRig(std::uint8_t mode, bool server)
    {
        start.mode = mode;
        app.dataRoot = &dataRoot;
        session = std::make_unique<GameSession>(app, start);
        // The session keeps a pointer to the rig's config, so the port filled in below and
        // whatever a test changes later are seen by StartSessionNetwork. Without the server flag
        // the pointer is left as the session made it.
        if (server) session->server.config = &config;
        session->world.folder = root.File("datos/saves/Valle");
        std::filesystem::create_directories(session->world.folder);
        session->world.info.name = "Valle";
        session->world.info.seed = 1234;
        session->world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        // Starts at the opposite of what the tests expect: 1 for a host, which the start must
        // clear to 0, and 0 for a guest, which it must raise to 1. A start that left the field
        // alone would fail.
        session->world.creatureWorld->joinedClient = mode == kGameModeHost ? 1 : 0;
        session->character.playerName = "Servidor";
        config.port = FreePort();
    }
    // The destructor body runs before any member is destroyed, so the network is closed while the
    // session and its config still exist.
    ~StartRig() { session->lanSession.Close(); }
};

TEST(NetworkStart, TheServerHostsOnItsPortWithItsLimitsAndKeepsItsPlayers)
{
    struct Case {
        std::int32_t maxPlayers;
        std::string password;
        std::uint32_t limit;
        const char* gameLine;
    };
    // A configured maximum of 40 is held to 30, while 4 passes through unchanged. The password in
    // the second row also adds its own words to the log line, between the player limit and the
    // difficulty.
    const Case cases[] = {
        {40, "", 30, ", hasta 30 jugadores, dificultad normal"},
        {4, "secreto", 4, ", hasta 4 jugadores, con contraseña, dificultad normal"},
    };
    for (const Case& c : cases) {
        StartRig rig(kGameModeHost, true);
        rig.config.maxPlayers = c.maxPlayers;
        rig.config.password = c.password;
        const testing_support::LogMarker mark;
        StartSessionNetwork(*rig.session);
        const LanSession& lan = rig.session->lanSession;
        // ASSERT leaves the whole test here, since nothing below means anything unless the session
        // is hosting.
        ASSERT_EQ(lan.Role(), LanRole::kHost) << c.password;
        EXPECT_EQ(lan.gamePort, rig.config.port);
        EXPECT_EQ(lan.maxRemotePlayers, c.limit);
        EXPECT_EQ(lan.joinGuard.hasPassword, !c.password.empty());
        EXPECT_EQ(rig.session->world.creatureWorld->joinedClient, 0) << "the host's spawners run";
        EXPECT_EQ(std::string(lan.playerName.data()), "Servidor");

        const std::string players = rig.session->world.folder + "/jugadores";
        EXPECT_EQ(rig.session->hosting.playersFolder, players);
        EXPECT_TRUE(std::filesystem::is_directory(players));
        // Both callbacks must be set before the lines below call them. They work on the same
        // records: reserving "Ana" through the first with a verifier filled with 7 makes the
        // second report her as Known with that same verifier.
        ASSERT_TRUE(lan.nameReservationCheck && lan.joinGuard.reservedNameLookup);
        NameVerifier verifier{};
        verifier.fill(7);
        EXPECT_TRUE(lan.nameReservationCheck("Ana", verifier, nullptr));
        NameOwnerRecord kept;
        EXPECT_EQ(lan.joinGuard.reservedNameLookup("Ana", kept), ReservedNameStanding::Known);
        EXPECT_EQ(kept.verifier, verifier);
        // The server's identity is its own, kept in its players folder, and never its seed.
        EXPECT_EQ(ReadIdentityFile(players), lan.joinGuard.serverIdentity);
        EXPECT_NE(lan.joinGuard.serverIdentity, ServerIdentity{});

        const std::string game = "Servidor: «Valle» abierto en el puerto " + std::to_string(rig.config.port) + c.gameLine;
        EXPECT_EQ(mark.Count(game), 1) << game;
        EXPECT_EQ(mark.Count("Servidor: mundo «Valle» en " + rig.session->world.folder), 1);
        // Only the start of this line is counted, because the address that follows depends on the
        // machine running the test.
        EXPECT_EQ(mark.Count("Servidor: la IP de este equipo en la red local es "), 1);
        EXPECT_EQ(rig.session->hosting.gameTitle, "Valle");
        // The world id handed to the hosting state is the world's seed, 1234 in the rig.
        EXPECT_EQ(rig.session->hosting.worldId, 1234u);
    }
}

TEST(NetworkStart, PlayersFightOnlyOnAServerWhoseConfigurationAllowsIt)
{
    // Both values are tried, so a fixed default for pvpAllowed could not pass.
    for (const bool pvp : {false, true}) {
        StartRig rig(kGameModeHost, true);
        rig.config.pvp = pvp;
        StartSessionNetwork(*rig.session);
        ASSERT_EQ(rig.session->lanSession.Role(), LanRole::kHost);
        EXPECT_EQ(rig.session->lanSession.pvpAllowed, pvp);
    }
}

TEST(NetworkStart, WithoutAWorldFolderTheServerKeepsNoCharacters)
{
    StartRig rig(kGameModeHost, true);
    // The rig's constructor has already created the folder; clearing the path is what tells the
    // start that there is none. Hosting still goes ahead, but with no players folder and no name
    // reservation callback, and the empty name makes the log line use a fallback title.
    rig.session->world.folder.clear();
    rig.session->world.info.name.clear();
    const testing_support::LogMarker mark;
    StartSessionNetwork(*rig.session);
    EXPECT_EQ(rig.session->lanSession.Role(), LanRole::kHost);
    EXPECT_TRUE(rig.session->hosting.playersFolder.empty());
    EXPECT_FALSE(rig.session->lanSession.nameReservationCheck);
    EXPECT_EQ(mark.Count("Servidor: sin carpeta de jugadores; los personajes se quedan en el PC de cada uno"), 1);
    EXPECT_EQ(mark.Count("Servidor: «Partida Velk Orvane» abierto"), 1);
}

TEST(NetworkStart, ACancelledLoadOrAConnectedGuestOpensNothing)
{
    StartRig cancelled(kGameModeHost, true);
    // The abort flag keeps the port closed, yet the game title is still filled in, so that part of
    // the start does not depend on the flag.
    cancelled.session->flow.loadAborted = true;
    StartSessionNetwork(*cancelled.session);
    EXPECT_EQ(cancelled.session->lanSession.Role(), LanRole::kNone);
    EXPECT_EQ(cancelled.session->hosting.gameTitle, "Valle");

    StartRig guest(kGameModeJoin, false);
    // The connection is described by setting fields only. A start that opened or joined anything
    // again would replace port 4242.
    guest.session->lanSession.role = LanRole::kClient;
    guest.session->lanSession.clientState = LanClientState::kConnected;
    guest.session->lanSession.hostAddress = {0x0100007Fu, 4242};
    StartSessionNetwork(*guest.session);
    EXPECT_EQ(guest.session->lanSession.hostAddress.port, 4242) << "the join phase's connection stays";
    EXPECT_EQ(guest.session->world.creatureWorld->joinedClient, 1) << "a joined client spawns nothing";
}

TEST(NetworkStart, EachHostGetsItsOwnIdentityValue)
{
    StartRig rig(kGameModeJoin, false);
    // The first load creates the key file in the characters folder. It has to come before
    // HandIdentityValue, which works from the key kept in hosting.
    LoadInstallationKey(*rig.session);
    EXPECT_TRUE(std::filesystem::exists(CharactersFolder(rig.dataRoot) + "/" + kIdentityKeyFileName));
    LanSession& lan = rig.session->lanSession;
    HandIdentityValue(rig.session->hosting, 1, lan);
    const auto first = lan.oldNameValue;
    HandIdentityValue(rig.session->hosting, 2, lan);
    EXPECT_NE(lan.oldNameValue, first);
    // Going back to 1 after 2 restores the first value, so the result follows from the key and
    // this argument, not from the number or order of calls.
    HandIdentityValue(rig.session->hosting, 1, lan);
    EXPECT_EQ(lan.oldNameValue, first);
    EXPECT_NE(first, decltype(first){});
    EXPECT_EQ(lan.installationKey, rig.session->hosting.installationKey) << "what signs each server's challenge";

    // The next session of this installation presents the same value to the same host.
    StartRig again(kGameModeJoin, false);
    // app.dataRoot points at this string, so assigning it moves the second session to the first
    // rig's data folder. It must happen before the key is loaded, or a new key would be made in
    // the second rig's own folder.
    again.dataRoot = rig.dataRoot;
    LoadInstallationKey(*again.session);
    HandIdentityValue(again.session->hosting, 1, again.session->lanSession);
    EXPECT_EQ(again.session->lanSession.oldNameValue, first);
}

// Two dedicated servers of the same world seed, each with its own folder: each draws an
// identity of its own at its first start and keeps it at the next.
TEST(NetworkStart, ServersOfTheSameSeedHaveIdentitiesOfTheirOwn)
{
    std::array<ServerIdentity, 2> first{};
    for (std::size_t i = 0; i < first.size(); ++i) {
        StartRig rig(kGameModeHost, true);
        StartSessionNetwork(*rig.session);
        first[i] = rig.session->lanSession.joinGuard.serverIdentity;
        // The first server is closed before its successor starts on the same world folder, as in a
        // real restart.
        rig.session->lanSession.Close();
        StartRig restarted(kGameModeHost, true);
        // Sharing the folder is what lets the restarted server find the stored identity. The first
        // rig is still in scope, so its temporary folder has not been removed.
        restarted.session->world.folder = rig.session->world.folder;
        StartSessionNetwork(*restarted.session);
        EXPECT_EQ(restarted.session->lanSession.joinGuard.serverIdentity, first[i]);
    }
    EXPECT_NE(first[0], first[1]);
}

}  // namespace
