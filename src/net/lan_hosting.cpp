#include "net/lan_hosting.h"

#include "net/lan_session.h"

// Placeholder bodies: the hosting helper replaces every one of them.
bool StartLanHost(LanSession&, std::uint32_t, const std::string&) { return false; }
bool StartLanClient(LanSession&, std::uint32_t) { return false; }
bool ConnectToHost(LanSession&, const PeerAddress&, std::uint32_t, const std::string&) { return false; }
void LanKickPlayer(LanSession&, int) {}
bool LanHostHandleJoining(LanSession&, std::uint8_t, std::span<const std::uint8_t>, const PeerAddress&)
{
    return false;
}
bool LanClientHandleJoining(LanSession&, std::uint8_t, std::span<const std::uint8_t>, const PeerAddress&)
{
    return false;
}
void LanClientConsiderAnnouncement(LanSession&, std::span<const std::uint8_t>, const PeerAddress&) {}
void LanClientSendJoinRequest(LanSession&) {}
