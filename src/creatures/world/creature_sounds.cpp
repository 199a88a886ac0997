#include "creatures/world/creature_sounds.h"

namespace creatures {

void PlayCreatureSound(std::uint16_t /*sound*/, const Vector3& /*at*/, float /*volume*/, float /*pitch*/,
                       float /*referenceDistance*/, float /*maximumDistance*/)
{
}

}  // namespace creatures
