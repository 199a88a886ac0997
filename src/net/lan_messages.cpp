#include "net/lan_messages.h"

#include "net/lan_session.h"

// Placeholder bodies: the messages helper replaces every one of them.
bool LanHostHandleGameMessage(LanSession&, int, std::uint8_t, std::span<std::uint8_t>) { return false; }
bool LanClientHandleGameMessage(LanSession&, std::uint8_t, std::span<std::uint8_t>) { return false; }
void LanHostSendNamesList(LanSession&) {}
void LanHostSendPlayerStates(LanSession&) {}
void LanClientSendOwnState(LanSession&, const Vector3&, float, float, std::uint8_t) {}
