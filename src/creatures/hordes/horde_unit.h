// One horde unit: a light fighting body that the horde system keeps in its own compact list
// and steps, draws and sends without a full creature record. Units are plain values.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"
#include "rules/combat_stats.h"

namespace creatures {

// The id of a horde unit: bit 31 set, bits 16-30 the low 15 bits of the serial of the spawn
// call that made it, bits 0-15 its slot. A lookup checks the whole value against the slot's.
inline constexpr std::uint32_t kHordeIdBit = 0x80000000u;
inline constexpr std::uint32_t kHordeSerialMask = 0x7FFFu;
inline constexpr std::int32_t kHordeSerialShift = 16;
inline constexpr std::uint32_t kHordeSlotMask = 0xFFFFu;

// Boss-rank units (stats rank 4) are frozen briefly and then immune for a while.
inline constexpr std::uint8_t kHordeBossRank = 4;
inline constexpr std::uint8_t kHordeVeteranRank = 1;

struct HordeUnit {
    HordeUnit();

    Vector3 position;     // feet, world blocks
    Vector3 velocity;     // smoothed steering velocity, blocks/s (x and z)
    Vector3 knockback;    // blocks/s, decays
    float fallSpeed = 0.0f;  // blocks/s, upward positive
    float yaw = 0.0f;        // 0 faces +z
    float speed = 3.4f;      // blocks/s
    float scale = 1.0f;
    float width = 0.7f;
    float height = 1.75f;
    float reachWidth = 0.7f;   // the larger of species and model size, times scale
    float reachHeight = 1.75f;
    float range = 0.0f;        // ranged reach, blocks; 0 melee
    float coolDown = 0.0f;     // seconds before the next wind-up may start
    float windUp = 0.0f;       // seconds before the current attack lands; 0 none
    float swingTimer = 0.0f;   // the attack pose plays while above 0
    float farTime = 0.0f;      // step time saved up while far from every target
    float blockLight = 0.0f;   // 0..1
    float skyLight = 1.0f;     // 0..1
    float lightTimer = 0.0f;
    float sightTimer = 0.0f;
    float bossGuard = 0.0f;    // stun guard of a boss-rank unit, seconds
    float animTime = 0.0f;     // step time since the unit was last posed
    std::int32_t id = 0;       // negative
    std::int32_t speciesIndex = -1;
    std::int32_t variant = 0;
    std::int32_t groupId = 0;  // an arena, a room, an event; 0 none
    game::CombatStats stats;
    std::uint8_t gone = 1;     // the slot is free
    std::uint8_t hasSight = 0;
    std::uint8_t attackStarted = 0;  // the drawing pass clears it after reading it
    Vector3 snapshotPos;       // joined client: the last position from the host
    float snapshotAge = 0.0f;
    PoseState animState;       // `initialized` is set once the unit has been posed
    ModelPose partStates;
};

// One living unit of a group: its id and where it stands.
struct HordeGroupMember {
    std::int32_t id = 0;
    Vector3 position;
};

// The id prefix of a spawn call's serial, and the slot and serial bits of an id.
inline std::int32_t HordeIdPrefix(std::int32_t serial)
{
    return static_cast<std::int32_t>(kHordeIdBit |
                                     ((static_cast<std::uint32_t>(serial) & kHordeSerialMask) << kHordeSerialShift));
}
inline std::uint32_t HordeSlotOf(std::int32_t id) { return static_cast<std::uint32_t>(id) & kHordeSlotMask; }

}  // namespace creatures
