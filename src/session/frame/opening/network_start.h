// The session's network role at the end of loading: the installation key every role loads,
// the keys handed to the network session for the host being joined, and the host
// start (with the dedicated server's start report) or the join start.
#pragma once

#include <cstdint>

#include "core/mods_print.h"

struct GameSession;
class LanSession;
struct SessionHosting;
struct GameStart;

// The summary of this installation's content packs that hosts and guests compare.
void HandContentSummary(const GameStart& start, const data::ModsPrint* modsPrint, LanSession& lan);
// Reads or makes this installation's key (every role, once per session).
void LoadInstallationKey(GameSession& session);
// Hands the network session the installation key it signs a server's challenges with, and
// the old value a name file of the host of `hostWorldSeed` may still hold; neither is sent.
void HandIdentityValue(const SessionHosting& hosting, std::uint32_t hostWorldSeed, LanSession& lan);

// Sets the game's title and id, then, unless loading was cancelled, hosts (start mode host,
// also the dedicated server) or joins (start mode join).
void StartSessionNetwork(GameSession& session);
// Opens the session to the LAN as its host: at the start in host mode (the dedicated server
// too) and from the pause menu's entry.
void OpenSessionToLan(GameSession& session);
