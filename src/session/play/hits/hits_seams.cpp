#include "session/play/hits/hits_seams.h"

void SendHitToGuest(GameSession& /*session*/, std::uint8_t /*slot*/, const creatures::PlayerHitEvent& /*hit*/) {}
std::int32_t NearestGrabbingCreature(const GameSession& /*session*/, const Vector3& /*source*/, float /*radius*/)
{
    return 0;
}
