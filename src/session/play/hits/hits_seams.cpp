/*
 * Hands the hit unchanged to the network code's relay for creature hits.
 */
#include "session/play/hits/hits_seams.h"

#include "session/play/network/creature_network.h"

void SendHitToGuest(LanSession& lan, std::uint8_t slot, const creatures::PlayerHitEvent& hit)
{
    RelayCreatureHitToGuest(lan, slot, hit);
}
