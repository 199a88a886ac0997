#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vector_math.h"
#include "worldgen/planned_furniture.h"
#include "worldgen/structure_definitions.h"

// The layout of one underground structure as the dungeon planner hands it out: rooms,
// doors, walkway cells and the features along them. Only coordinates and indices; a
// handed-out plan never changes, so any thread reads it without a lock. The colossal
// planners build their underground parts as plans too.

struct ColossalPlan;

enum DungeonRoomKind : std::uint8_t {
    kRoomEntrance = 0,
    kRoomOrdinary = 1,
    kRoomBoss = 2,
    kRoomTreasure = 3,
};

// Interior box, max exclusive: minY is the lowest open row (the floor is below it),
// the walls are the rows at minX - 1 and maxX (likewise in z), the ceiling at maxY.
struct DungeonRoom {
    std::uint8_t kind = kRoomOrdinary;
    std::int32_t minX = 0;
    std::int32_t minY = 0;
    std::int32_t minZ = 0;
    std::int32_t maxX = 0;
    std::int32_t maxY = 0;
    std::int32_t maxZ = 0;
    std::int32_t level = 0;  // 0 the entrance level, each next one 14 blocks lower
    std::uint8_t variant = 0;
    std::int32_t ceilingRaise = 0;
    std::int32_t furnishValue = 0;
};

inline constexpr std::uint8_t kDoorInXWall = 0;  // wall of constant x, opening z - 1 .. z + 1
inline constexpr std::uint8_t kDoorInZWall = 1;  // wall of constant z, opening x - 1 .. x + 1

// A 3-wide, 4-high opening in a room wall at the room's floor level. Corridors add
// doors in pairs, so door j > 0 faces door j + 1 (odd j) or j - 1 (even j).
struct DungeonDoor {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::uint8_t axis = kDoorInXWall;
    std::uint16_t room = 0;
};

// Minecart track: cell k, for k = -1 .. count, is (x + k dx, y, z + k dz).
struct DungeonRail {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t dx = 0;
    std::int32_t dz = 0;
    std::int32_t count = 0;
    std::int32_t side = 1;
};

struct DungeonTrap {
    std::uint8_t kind = 0;  // 0 crumbling floor, 1 dart plate, 2 pendulum blade, 3 poison vent
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t dx = 0;
    std::int32_t dz = 0;
    std::int32_t side = 1;
};

struct DungeonSecretRoom {
    std::int32_t minX = 0;
    std::int32_t minY = 0;
    std::int32_t minZ = 0;
    std::int32_t maxX = 0;
    std::int32_t maxY = 0;
    std::int32_t maxZ = 0;
    Vector3i centre;
    std::array<Vector3i, 9> wall{};  // the corridor wall blocks that close it
};

inline constexpr std::uint8_t kBoxSolidPillar = 0;

// A solid box or block replacement applied when carving (max exclusive).
struct DungeonBox {
    std::int32_t minX = 0;
    std::int32_t minY = 0;
    std::int32_t minZ = 0;
    std::int32_t maxX = 0;
    std::int32_t maxY = 0;
    std::int32_t maxZ = 0;
    std::uint8_t kind = kBoxSolidPillar;
};

// A round shaft that replaces the sloped part of a corridor between two levels.
struct DungeonStairwell {
    std::int32_t centreX = 0;
    std::int32_t centreZ = 0;
    std::int32_t radius = 0;
    std::int32_t lowY = 0;
    std::int32_t highY = 0;
    std::int32_t topY = 0;
    std::int32_t alongZ = 0;
    Vector3i upper;
    Vector3i lower;
};

struct DungeonPlan {
    const DungeonDefinition* definition = nullptr;
    std::uint64_t siteKey = 0;
    std::int32_t entranceX = 0;  // the top stair cell
    std::int32_t entranceZ = 0;
    std::int32_t entranceY = 0;
    // Everything the plan carves, both ends inclusive.
    std::int32_t minX = 0;
    std::int32_t minY = 0;
    std::int32_t minZ = 0;
    std::int32_t maxX = 0;
    std::int32_t maxY = 0;
    std::int32_t maxZ = 0;
    std::vector<DungeonRoom> rooms;  // 0 entrance, 1 boss, 2 treasure, then ordinary
    std::vector<DungeonDoor> doors;
    std::vector<Vector3i> cells;  // walkway floor cells: the stair, then one run per corridor
    std::vector<PlannedFurniture> pieces;
    std::vector<DungeonRail> rails;
    std::vector<DungeonTrap> traps;
    std::vector<DungeonSecretRoom> secretRooms;
    std::vector<std::int32_t> bossDoors;  // doors locked until the key is found
    std::int32_t keyRoom = -1;
    std::uint8_t extended = 0;
    std::vector<DungeonBox> boxes;
    std::vector<std::uint8_t> cellMarks;  // per cell when extended: walkway half-width 1 or 2
    std::vector<Vector3i> junctions;
    std::vector<DungeonStairwell> stairwells;
    std::shared_ptr<const ColossalPlan> colossal;
    // A colossal structure (its `siteKey` is the structure key); the box of its final chamber,
    // minX, minY, minZ, maxX, maxY, maxZ.
    std::uint8_t isColossal = 0;
    std::array<std::int32_t, 6> vaultBox{};
    std::uint8_t hasArena = 0;
    std::array<std::int32_t, 6> arena{};
    std::int32_t farthestRoom = -1;

    // Index of the first room holding the point (its lower y bound one below the
    // floor), or -1 when no room does.
    std::int32_t RoomAt(float x, float y, float z) const;
};

// A new empty plan, allocated together with its reference counts.
std::shared_ptr<DungeonPlan> MakeDungeonPlan();

inline constexpr int kCellAlongX = 0;
inline constexpr int kCellAlongZ = 1;
inline constexpr int kCellCorner = 2;

// Direction of the walkway at cells[index]: along z (1) or x (0) from its walkway
// neighbours, 2 at a corner, without a neighbour or out of range.
int CorridorCellAxis(const DungeonPlan& plan, std::int32_t index);

// Whether a fitting with this spacing belongs at cells[index]; `coord` receives the
// coordinate along the walkway. With requireStraight the cell must sit inside a
// straight, widened stretch.
bool IsCorridorCellOnGrid(const DungeonPlan& plan, std::int32_t index, std::int32_t spacing,
                          bool requireStraight, std::int32_t& coord);

// A round room or shaft: centre and radius in blocks.
struct RoundRoom {
    std::int32_t centreX = 0;
    std::int32_t centreZ = 0;
    std::int32_t radius = 0;
};

inline constexpr int kRoundFloor = 0;
inline constexpr int kRoundWall = 1;
inline constexpr int kRoundOutside = 2;

// 0 floor, 1 wall ring, 2 outside for column (x, z) of a round room.
int RoundRoomCell(const RoundRoom& room, std::int32_t x, std::int32_t z);
// The same ring test for a stairwell's shaft: 0 inside, 1 wall, 2 outside.
int ClassifyStairwellColumn(const DungeonStairwell& stairwell, std::int32_t x, std::int32_t z);
