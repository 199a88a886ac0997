#include "session/play/combat/combat_seams.h"

void SpawnLevelRing(const Vector3& /*at*/) {}
bool CompleteHuntContracts(SessionCharacter& /*character*/, const std::string& /*speciesId*/, std::int32_t /*level*/)
{
    return false;
}
