/*
 * Turns packed block keys back into positions and uses them to clear a container store of entries
 * outside the world's height.
 */
#include "session/play/rules/world_height_containers.h"

#include <vector>

namespace game {

namespace {

std::int32_t SignExtend24(std::uint64_t field)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(field & 0xFFFFFFu);
    // Shifting left puts bit 23 in the sign bit and shifting back copies it down, so 0xFFFFFF
    // becomes -1.
    return static_cast<std::int32_t>(bits << 8) >> 8;
}

}  // namespace

Vector3i UnpackBlockKey(BlockPosKey key)
{
    // From the top bit down the key holds x, z and y; y is stored plus 32768, so a stored 32700 is
    // y -68.
    return Vector3i{SignExtend24(key >> 40), static_cast<std::int32_t>(key & 0xFFFFu) - 32768,
                    SignExtend24(key >> 16)};
}

std::size_t RemoveContainersOutsideHeight(ItemContainers& containers, bool joinedAsClient)
{
    if (joinedAsClient) {
        return 0;
    }
    // Collected first, so the map is not changed while it is walked.
    std::vector<Vector3i> outside;
    for (const auto& [key, slots] : containers) {
        const Vector3i position = UnpackBlockKey(key);
        if (!IsWorldHeight(position.y)) {
            outside.push_back(position);
        }
    }
    for (const Vector3i& position : outside) {
        TakeContainer(containers, MakeBlockPosKey(position.x, position.y, position.z));
    }
    return outside.size();
}

}  // namespace game
