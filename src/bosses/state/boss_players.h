// The players a boss tests, in the one order every boss test uses: the local player first
// (index 0), then the remote players in the order of their list (index 1 on). Per-player bits
// of a boss's hit masks use these indices. The dedicated server has no local player of its
// own: there only the remote players are tested, and they keep their indices.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"

namespace game {

struct BossPlayer {
    std::uint32_t index = 0;  // 0 the local player, 1 + n the n-th remote player
    Vector3 point;            // feet
};

// A player's bit in a hit mask: bit min(index, 31), so the 32nd player and later share the last.
inline std::uint32_t BossPlayerBit(std::uint32_t index) { return 1u << (index < 31u ? index : 31u); }

// `for (const BossPlayer& player : BossPlayers(creatures))` goes through every player in order.
struct BossPlayers {
    struct Iterator {
        const creatures::CreatureWorld* creatures = nullptr;
        std::size_t index = 0;

        BossPlayer operator*() const
        {
            const Vector3& point = index == 0 ? creatures->playerPos : creatures->remotePlayers[index - 1];
            return {static_cast<std::uint32_t>(index), point};
        }
        Iterator& operator++()
        {
            ++index;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index != other.index; }
    };

    explicit BossPlayers(const creatures::CreatureWorld& world) : creatures(world) {}

    const creatures::CreatureWorld& creatures;

    Iterator begin() const { return {&creatures, creatures.noLocalPlayer != 0 ? std::size_t{1} : std::size_t{0}}; }
    Iterator end() const { return {&creatures, creatures.remotePlayers.size() + 1}; }
};

// The player nearest to the point horizontally: the first in order wins ties, a later one
// only when strictly nearer. False when there is no player (a dedicated server nobody is on).
bool NearestBossPlayer(const creatures::CreatureWorld& creatures, const Vector3& point, BossPlayer& nearest);

}  // namespace game
