// What the boss zones and the colossal structures answer about the player's body in one
// step, as plain data for the environment forces; every field says "none" until those
// rooms answer.
#pragma once

#include <cstdint>
#include <optional>

#include "core/vector_math.h"

struct PhysicsBody;
struct World;
namespace creatures {
class CreatureWorld;
}  // namespace creatures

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

// The boss zones of the creature world at the body: the push of the currents, winds, whirlpools
// and walls, the magnets' pull and the danger zones; nothing without a creature world.
void AskBossZones(const creatures::CreatureWorld* creatures, const PhysicsBody& body, EnvironmentAnswers& answers);
// The colossal structures of `world` at the body (slow fall while falling fast); nothing without
// a world. The sky eye's wind, the maelstrom's current, the nest's storm, the lodestones, the
// forge's hazards and the sanctuary's looping rooms are asked by the forces themselves.
void AskColossalStructures(World* world, const PhysicsBody& body, EnvironmentAnswers& answers);
// Where the boss holding the player keeps him; none (the hold ends) when it let go, is gone or
// there is no creature world.
std::optional<Vector3> HolderAnchor(const creatures::CreatureWorld* creatures, std::int32_t holder);
