#include "net/lan_messages.h"

#include "net/lan_session.h"
#include "net/messages/game_rows.h"
#include "net/messages/lan_routes.h"
#include "net/messages/state_streams.h"

bool LanHostHandleGameMessage(LanSession& session, int slot, std::uint8_t type, std::span<std::uint8_t> datagram)
{
    return HandleHostGameRow(session, slot, type, datagram);
}

bool LanClientHandleGameMessage(LanSession& session, std::uint8_t type, std::span<std::uint8_t> datagram)
{
    return HandleClientGameRow(session, type, datagram);
}

void LanHostSendNamesList(LanSession& session)
{
    if (session.Role() != kLanRoleHost) return;
    LanSendToOtherSide(session, BuildNamesDatagram(session), false);
}

void LanHostSendPlayerStates(LanSession& session)
{
    if (session.Role() != kLanRoleHost) return;
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        if (!session.slots[slot].used) continue;
        const std::vector<std::uint8_t> states = BuildPlayerStatesForGuest(session, slot, session.stateSequence);
        if (!states.empty()) LanSendToSlot(session, static_cast<int>(slot), states, false);
    }
}

void LanClientSendOwnState(LanSession& session, const Vector3& position, float yaw, float pitch, std::uint8_t flags)
{
    if (session.Role() != kLanRoleClient) return;
    LanSendToOtherSide(session, BuildOwnStateDatagram(session, position, yaw, pitch, flags), false);
}
