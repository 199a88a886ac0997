/*
 * Gives a session its network role once loading ends: StartSessionNetwork stores the title and
 * world id, then hosts, joins or does neither by start mode. Hosting fills in the player name,
 * content summary and port before StartLanHost; a server config then adds limits, password,
 * players' folder and start report. Joining fills in the name and identity values before
 * ConnectToHost. LoadInstallationKey has to run before a join, since HandIdentityValue copies the
 * stored key just as it finds it.
 */
#include "session/frame/opening/network_start.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "core/file_read.h"
#include "core/log.h"
#include "creatures/world/creature_world.h"
#include "net/lan_hosting.h"
#include "net/server_config.h"
#include "saves/save_folders.h"
#include "session/frame/game_session.h"
#include "session/frame/opening/identity_key.h"
#include "session/play/server/server_identity.h"
#include "session/play/server/server_names.h"
#include "session/play/server/server_start_report.h"
#include "session/view/panels/lan_notices.h"

namespace {

constexpr char kPlayersFolderName[] = "jugadores";
constexpr std::int32_t kMaxHostedPlayers = 30;
constexpr char kUnusablePasswordLine[] =
    "Servidor: la contraseña de servidor.json no se puede usar; nadie puede entrar hasta que se arregle";

// Zero-fills the whole field first, then copies at most N - 1 bytes, so the text ends in a zero
// byte and nothing of an earlier, longer name stays behind it. With N = 16, a 20-byte name keeps
// its first 15 bytes.
template <std::size_t N>
void CopyCut(const std::string& text, std::array<char, N>& field)
{
    field.fill('\0');
    std::memcpy(field.data(), text.data(), std::min(text.size(), N - 1));
}

// Hosting and joining both call this, so the flag is written either way; a session without a
// creature world has nothing to mark.
void MarkJoinedClient(SessionWorld& world, bool joined)
{
    if (world.creatureWorld != nullptr) world.creatureWorld->joinedClient = joined ? 1 : 0;
}

// The limits of a dedicated server: players 1..30, its password (as the stretched key kept in
// servidor.json, never as text) and that it is one. False when the password cannot be used.
bool SetHostLimits(LanSession& lan, std::int32_t maxPlayers, const std::string& password)
{
    // Clamped while still signed: a configured -1 becomes 1, where casting first would make it a
    // huge count and then the maximum. A configured 50 becomes 30.
    lan.maxRemotePlayers = static_cast<std::uint32_t>(std::clamp(maxPlayers, 1, kMaxHostedPlayers));
    lan.dedicated = true;
    return LanSetHostPassword(lan, password);
}

// The players' folder of a dedicated server that keeps characters, with its identity and the
// name check; empty when there is none.
std::string OpenPlayersFolder(const std::string& worldFolder, LanSession& lan)
{
    const std::string folder = worldFolder.empty() ? std::string() : JoinPath(worldFolder, kPlayersFolderName);
    // The tests run left to right, so no identity is read or made until the folder is known to
    // exist, and an empty world folder stops before anything is created.
    if (folder.empty() || !CreateFolders(folder) || !LoadOrMakeServerIdentity(folder, lan.joinGuard.serverIdentity)) {
        LogPrintf("%s", kNoPlayersFolderLine);
        return {};
    }
    // Set only once folder and identity are both there; after an early return the session has
    // neither this flag nor the two callbacks below.
    lan.charactersKept = true;
    // Both callbacks capture the folder by copy, because the session keeps them after this
    // function's own string is gone.
    lan.joinGuard.reservedNameLookup = [folder](const std::string& name, NameOwnerRecord& owner) {
        return LookUpServerName(folder, name, owner);
    };
    lan.nameReservationCheck = [folder](const std::string& name, const NameVerifier& verifier,
                                        const OldNameValue* provenOldValue) {
        return ReserveServerName(folder, name, verifier, provenOldValue);
    };
    return folder;
}

// Port and player limit come from the session rather than the config, so the report shows the
// values in force: a configured 50 is reported as 30. Call it after SetHostLimits for that reason.
// The password is reduced to whether there is one.
ServerReportFacts ReportFactsOf(const GameSession& session, const ServerConfig& config)
{
    ServerReportFacts facts;
    facts.address = session.lanSession.localAddressText;
    facts.title = session.hosting.gameTitle;
    facts.port = session.lanSession.gamePort;
    facts.maxPlayers = static_cast<std::int32_t>(session.lanSession.maxRemotePlayers);
    facts.password = !config.password.empty();
    facts.difficulty = config.difficulty;
    facts.pvp = config.pvp;
    facts.worldFolder = session.world.folder;
    facts.lastSaved = session.world.info.lastSaved;
    facts.sleepPercent = config.sleepPercent;
    facts.now = std::time(nullptr);
    return facts;
}

}  // namespace

void OpenSessionToLan(GameSession& session)
{
    LanSession& lan = session.lanSession;
    const ServerConfig* config = session.server.config;
    CopyCut(session.character.playerName, lan.playerName);
    HandContentSummary(session.start, session.app.modsPrint, lan);
    lan.gamePort = HostPortOf(config != nullptr ? config->port : 0);
    const std::string warning = DiscoveryPortWarning(lan.gamePort);
    if (!warning.empty()) LogPrintf("%s", warning.c_str());
    // A port that cannot be opened is told by the start itself; the game plays on alone.
    const bool hosting = StartLanHost(lan, session.hosting.worldId, session.hosting.gameTitle);
    lan.terrainVariant = session.world.opening.classicSurface ? 1 : 0;  // guests generate the same surface
    MarkJoinedClient(session.world, false);
    // Without a server config the work ends here, and the HUD announces the game only if the start
    // succeeded.
    if (config == nullptr) {
        if (hosting) AnnounceLanOpen(session.panels.hudMessages, lan.localAddressText);
        return;
    }
    if (!SetHostLimits(lan, config->maxPlayers, config->password)) {
        // Open without the password it was given, the server would let anyone in.
        LogPrintf("%s", kUnusablePasswordLine);
        // The host was already started above, so refusing means closing it again; the players'
        // folder is then not opened and no report is printed.
        lan.Close();
        return;
    }
    lan.pvpAllowed = config->pvp;  // players fight each other only where the server allows it
    // An empty result does not stop the server: it stays open without keeping characters.
    session.hosting.playersFolder = OpenPlayersFolder(session.world.folder, lan);
    for (const std::string& line : ServerStartReport(ReportFactsOf(session, *config)))
        LogPrintf("%s", line.c_str());
}

namespace {

void StartJoining(GameSession& session)
{
    LanSession& lan = session.lanSession;
    // A session that is already a connected client keeps its connection: name, identity and host
    // are left alone and only the creature world is marked.
    const bool connected = lan.Role() == LanRole::kClient && lan.ClientState() == LanClientState::kConnected;
    if (!connected) {
        CopyCut(session.character.playerName, lan.playerName);
        const DiscoveredServer& host = session.start.host;
        // The identity value belongs to the host as it announced itself.
        HandIdentityValue(session.hosting, host.worldSeed, lan);
        // strnlen stops at the first zero byte or at the array's size, so a name that fills the
        // whole field is not read past its end.
        ConnectToHost(lan, host.Peer(), session.hosting.worldId,
                      std::string(host.gameName.data(), strnlen(host.gameName.data(), host.gameName.size())));
    }
    MarkJoinedClient(session.world, true);
}

}  // namespace

// Gathers the values in a local identity and copies four of them over. The packs-taken flag is
// only there because the call needs it; its value is not used here.
void HandContentSummary(const GameStart& start, const data::ModsPrint* modsPrint, LanSession& lan)
{
    LanIdentity identity;
    bool packsTaken = false;
    PrepareLanIdentity(start, modsPrint, packsTaken, identity);
    lan.contentFingerprint = identity.contentHash;
    lan.assetsFingerprint = identity.mediaHash;
    lan.modCount = static_cast<std::uint8_t>(identity.packCount);
    lan.modList = identity.packs;
}

void LoadInstallationKey(GameSession& session)
{
    if (session.hosting.installationKeyLoaded) return;
    const std::string root = session.app.dataRoot != nullptr ? *session.app.dataRoot : std::string();
    session.hosting.installationKey = LoadOrMakeIdentityKey(CharactersFolder(root), session.flow.noSave);
    // Set after the one attempt, whatever key came back, so later calls leave the key and its file
    // alone.
    session.hosting.installationKeyLoaded = true;
}

void HandIdentityValue(const SessionHosting& hosting, std::uint32_t hostWorldSeed, LanSession& lan)
{
    lan.installationKey = hosting.installationKey;
    const IdentityToken token = DeriveIdentityToken(hosting.installationKey, hostWorldSeed);
    // Lays the two halves out low half first, each from its lowest byte up, whatever the machine's
    // byte order. A low half of 0x0102030405060708 puts 0x08 in byte 0 and 0x01 in byte 7; the
    // high half fills bytes 8 to 15.
    for (std::size_t i = 0; i < 8; ++i) {
        lan.oldNameValue[i] = static_cast<std::uint8_t>((token.low >> (8 * i)) & 0xFFu);
        lan.oldNameValue[8 + i] = static_cast<std::uint8_t>((token.high >> (8 * i)) & 0xFFu);
    }
}

void StartSessionNetwork(GameSession& session)
{
    // Title and id are set in every mode and before the cancel check, because OpenSessionToLan
    // reads them and can also be called later from the pause menu.
    session.hosting.gameTitle = GameTitleOf(session.world.info.name);
    session.hosting.worldId = session.world.info.seed;
    if (session.flow.loadAborted) return;
    if (session.start.mode == kGameModeHost)
        OpenSessionToLan(session);
    else if (session.start.mode == kGameModeJoin)
        StartJoining(session);
}

