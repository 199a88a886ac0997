// Hosting, joining and leaving: starting a session as host or client, the admission of a
// join request (with its challenge), the join answer and refusals, kicks and the leave.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "net/peer_address.h"

class LanSession;
struct LanClient;
struct LanLocal;
struct LanWire;

bool StartLanHost(LanSession& session, std::uint32_t worldSeed, const std::string& gameName);
// A client that searches the LAN for a host.
bool StartLanClient(LanSession& session, std::uint32_t expectedSeed);
// A client aimed at one host.
bool ConnectToHost(LanSession& session, const PeerAddress& host, std::uint32_t expectedSeed,
                   const std::string& hostGameName);
void LanKickPlayer(LanSession& session, int slot);
// The host's join password, from what the player typed (cut at 15 bytes) or from the key
// servidor.json keeps; empty means none. False when a kept key does not read or no salt could
// be drawn: the session must not open without the password it was asked for.
bool LanSetHostPassword(LanSession& session, const std::string& passwordOrKey);

// Host dispatch of the joining messages (join request 2, probe 5, leave 48); false when the
// type is not one of them.
bool LanHostHandleJoining(LanSession& session, std::uint8_t type, std::span<const std::uint8_t> datagram,
                          const PeerAddress& sender);
// Client dispatch of the joining messages (join answer 3, refusal 4, challenge 6, host closed
// 48); false when the type is not one of them.
bool LanClientHandleJoining(LanSession& session, std::uint8_t type, std::span<const std::uint8_t> datagram,
                            const PeerAddress& sender);
// A client's discovery step: an announcement heard on the discovery socket may choose the host.
void LanClientConsiderAnnouncement(LanSession& session, std::span<const std::uint8_t> datagram,
                                   const PeerAddress& sender);
// A client's join step: sends the join request to the chosen host.
void LanClientSendJoinRequest(const LanClient& client, const LanWire& wire, const LanLocal& local);
