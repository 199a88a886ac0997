// The play-time state of the dungeon traps: the darts in flight, the events the session applies
// to the local player, the per-trap timers and cool-downs, and the models and gas puffs drawn.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "render/mesh_data.h"
#include "render/render_device.h"

struct Dart {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float vx = 0.0f;  // blocks per second
    float vy = 0.0f;
    float vz = 0.0f;
    float life = 0.0f;  // seconds left
    std::uint8_t stuck = 0;  // 1 once it hit a block
};

enum class TrapEventKind : std::uint8_t { kSpikes = 0, kDartHit = 1, kBladeHit = 2, kGas = 3, kFloorCollapse = 4 };

// What a trap did to the local player; the session applies it and empties the list.
struct TrapEvent {
    TrapEventKind kind = TrapEventKind::kSpikes;
    float damage = 0.0f;       // before the session's level scaling
    std::uint8_t poison = 0;   // poison damage instead of plain
    float knockX = 0.0f;       // velocity added to the player, blocks per second
    float knockY = 0.0f;
    float knockZ = 0.0f;
    float poisonSeconds = 0.0f;  // above 0: a poison that keeps hurting afterwards
    float x = 0.0f;              // where it happened
    float y = 0.0f;
    float z = 0.0f;
};

inline constexpr std::uint16_t kNoTrapModel = 0xFFFF;
inline constexpr std::size_t kGasPuffReserve = 512;

struct DungeonTrapState {
    std::vector<Dart> darts;
    std::vector<TrapEvent> trapEvents;
    std::unordered_map<std::uint64_t, float> trapTimers;  // per trap met, created at 0, never removed
    float spikeCooldown = 0.0f;  // seconds until spikes can hurt again
    float bladeCooldown = 0.0f;  // seconds until a pendulum can hit again
    float ventCooldown = 0.0f;   // seconds before gas can hurt again
    std::uint16_t bladeModel = kNoTrapModel;
    std::uint16_t armModel = kNoTrapModel;
    std::uint16_t dartModel = kNoTrapModel;
    GpuMesh puffMesh;
    std::vector<MeshInstance> puffInstances;  // this frame's gas puffs, room for kGasPuffReserve
};
