#include "session/play/combat/combat_seams.h"

void SpawnLevelRing(GameSession& /*session*/, const Vector3& /*at*/) {}
bool CompleteHuntContracts(GameSession& /*session*/, const std::string& /*speciesId*/, std::int32_t /*level*/)
{
    return false;
}
