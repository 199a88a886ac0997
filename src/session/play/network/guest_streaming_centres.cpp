/*
 * Asks the session for guest positions on a host; other roles get an empty list.
 */
#include "session/play/network/guest_streaming_centres.h"

#include "net/lan_session.h"

std::vector<Vector3> GuestStreamingCentres(const LanSession& lan)
{
    std::vector<Vector3> centres;
    if (lan.Role() == LanRole::kHost)
        lan.RemotePlayerPositions(centres);
    return centres;
}
