// What the boss zones and the colossal structures answer about the player's body in one
// step, as plain data for the environment forces; every field says "none" until those
// rooms answer.
#pragma once

#include <cstdint>
#include <optional>

#include "core/vector_math.h"

struct PhysicsBody;
struct World;

// A looping room of the flooded sanctuary sends the body elsewhere.
struct LoopRoomAnswer {
    Vector3 position;
    std::uint8_t kind = 0;  // 1: the corridor repeats; 0: the stair that returns
};

// A pull zone of a boss: the pull on each metal item and the pull on the body itself.
struct PullZoneAnswer {
    Vector3 metalPull;
    Vector3 generalPull;
};

struct EnvironmentAnswers {
    // Boss zones: currents and whirlpools, pull zones, danger zones.
    std::optional<Vector3> currentPush;
    std::optional<PullZoneAnswer> pullZone;
    bool dangerZone = false;
    // Colossal structures.
    bool slowFall = false;
};

// The boss zones at the body (currents, whirlpools, pull and danger zones) once «Named boss attack effects» lands.
void AskBossZones(const PhysicsBody& body, EnvironmentAnswers& answers);
// The colossal structures of `world` at the body (slow fall while falling fast); nothing without
// a world. The sky eye's wind, the maelstrom's current, the nest's storm, the lodestones, the
// forge's hazards and the sanctuary's looping rooms are asked by the forces themselves.
void AskColossalStructures(World* world, const PhysicsBody& body, EnvironmentAnswers& answers);
// Where the boss holding the player keeps him, once «Named boss attack effects» lands; none: the hold ends.
std::optional<Vector3> HolderAnchor(std::int32_t holder);

namespace game {
// The push of the active water currents and whirlpool zones at a point, zero outside them;
// the zones come with «Named boss attack effects», so for now the answer is zero everywhere.
Vector3 CurrentPushAt(const Vector3& point);
}  // namespace game
