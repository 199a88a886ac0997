/*
 * Turns what the network session knows of the host into leave flags on the session flow. The first
 * connection arms the watch and a leave request ends it.
 */
#include "session/play/network/host_loss.h"

#include <optional>

#include "core/log.h"
#include "net/host_closing.h"
#include "net/lan_session.h"
#include "session/state/loop/frame_state.h"

void WatchForHostLoss(const HostLossWorld& world)
{
    SessionFlow& flow = world.flow;
    if (!flow.joinedAsClient)
        return;
    if (world.lan.ClientState() == LanClientState::kConnected)
        flow.connectedOnce = true;
    if (!flow.connectedOnce || flow.leaveRequested)
        return;
    // An announced closing is tested before silence, so it leaves without setting hostLost and
    // keeps the host's reason.
    if (const std::optional<std::string> reason = LanHostClosingReason(world.lan)) {
        LogPrintf("LAN: %s", reason->c_str());
        world.notice = *reason;
        flow.leaveRequested = true;
        return;
    }
    if (!LanHostGone(world.lan))
        return;
    LogPrintf("LAN: se perdió al anfitrión (%s); se le espera para volver a entrar", world.lan.StatusText().c_str());
    flow.hostLost = true;
    flow.leaveRequested = true;
}
