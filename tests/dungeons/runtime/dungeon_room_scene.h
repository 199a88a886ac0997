// A small dungeon for the room tests: solid stone over 5 × 5 columns (y 32 to 95) with five rooms
// carved out, their doors' openings open, and a generator that hands out the scene's plans and
// counts how often it was asked.
//
//   room 0 entrance  x  0..8   z  0..8      door 0 (z wall at z -1)
//   room 1 boss      x 20..36  z  0..16     door 1 (x wall at x 19, the skull gate), door 4 (z wall at z 16)
//   room 2 treasure  x 40..46  z  0..6      door 2 (x wall at x 39)
//   room 3 ordinary  x  0..12  z 20..32     door 3 (z wall at z 19): the key room
//   room 4 ordinary  x 20..30  z 24..34     door 5 (z wall at z 23): the farthest room
// Every room's floor row is y 50.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeons/runtime/dungeon_rooms.h"
#include "world/block_ids.h"
#include "world/danger_bands.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/structure_definitions.h"

namespace dungeon_testing {

inline constexpr std::uint64_t kSiteKey = 0x0000000300000007ull;
inline constexpr std::int32_t kFloor = 50;
inline constexpr std::uint32_t kSlots = (1u << 15) | (1u << 16);  // y 32 to 95

// Hands out the plans whose box meets the square round the point, like the generator.
class PlanSource final : public ColumnSource {
public:
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    int fetches = 0;

    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&) override {}
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
    std::int32_t FindStructurePlansNear(std::int32_t x, std::int32_t z, std::int32_t radius,
                                        std::vector<std::shared_ptr<const DungeonPlan>>& out) override
    {
        ++fetches;
        std::int32_t added = 0;
        for (const auto& plan : plans) {
            if (plan->maxX < x - radius || plan->minX > x + radius || plan->maxZ < z - radius ||
                plan->minZ > z + radius)
                continue;
            out.push_back(plan);
            ++added;
        }
        return added;
    }
};

inline DungeonRoom Room(std::uint8_t kind, std::int32_t x0, std::int32_t z0, std::int32_t x1, std::int32_t z1)
{
    DungeonRoom room;
    room.kind = kind;
    room.minX = x0;
    room.minY = kFloor;
    room.minZ = z0;
    room.maxX = x1;
    room.maxY = kFloor + 5;
    room.maxZ = z1;
    return room;
}

inline DungeonDoor Door(std::int32_t x, std::int32_t z, std::uint8_t axis, std::uint16_t room)
{
    return {x, kFloor, z, axis, room};
}

// The plan described above, moved by (dx, dz) and keyed `key`.
inline std::shared_ptr<DungeonPlan> MakeScenePlan(const DungeonDefinition* definition, std::uint64_t key = kSiteKey,
                                                  std::int32_t dx = 0, std::int32_t dz = 0)
{
    std::shared_ptr<DungeonPlan> plan = MakeDungeonPlan();
    plan->definition = definition;
    plan->siteKey = key;
    plan->entranceX = 4 + dx;
    plan->entranceY = 70;
    plan->entranceZ = -6 + dz;
    plan->rooms = {Room(kRoomEntrance, 0, 0, 8, 8), Room(kRoomBoss, 20, 0, 36, 16), Room(kRoomTreasure, 40, 0, 46, 6),
                   Room(kRoomOrdinary, 0, 20, 12, 32), Room(kRoomOrdinary, 20, 24, 30, 34)};
    plan->doors = {Door(4, -1, kDoorInZWall, 0),  Door(19, 8, kDoorInXWall, 1), Door(39, 3, kDoorInXWall, 2),
                   Door(6, 19, kDoorInZWall, 3),  Door(28, 16, kDoorInZWall, 1), Door(25, 23, kDoorInZWall, 4)};
    for (DungeonRoom& room : plan->rooms) {
        room.minX += dx;
        room.maxX += dx;
        room.minZ += dz;
        room.maxZ += dz;
    }
    for (DungeonDoor& door : plan->doors) {
        door.x += dx;
        door.z += dz;
    }
    plan->bossDoors = {1};
    plan->keyRoom = 3;
    plan->farthestRoom = 4;
    plan->minX = -1 + dx;
    plan->minY = kFloor - 1;
    plan->minZ = -8 + dz;
    plan->maxX = 46 + dx;
    plan->maxY = 70;
    plan->maxZ = 34 + dz;
    return plan;
}

struct RoomScene {
    DungeonDefinition definition;
    DangerBandTable bands;
    World world;
    PlanSource* source = nullptr;
    std::shared_ptr<DungeonPlan> plan;
    DungeonRuntime runtime;
    std::vector<EncounterStart> encounters;
    BlockChangeList changes;

    RoomScene()
    {
        definition.id = "cripta_olvidada";
        definition.name = "Cripta olvidada";
        definition.faction = "undead";
        definition.boss = "boss_guardian_osario";
        for (std::int32_t cx = -2; cx <= 2; ++cx)
            for (std::int32_t cz = -2; cz <= 2; ++cz)
                world_testing::AddColumn(
                    world, cx, cz, [](std::int32_t, std::int32_t, std::int32_t) { return blocks::kStone; }, kSlots);
        auto generator = std::make_unique<PlanSource>();
        source = generator.get();
        world.generator = std::move(generator);
        plan = MakeScenePlan(&definition);
        Carve(*plan);
        source->plans.push_back(plan);
    }

    // Levels that grow with the distance from a far spawn and with depth, so that the rooms,
    // 20 blocks below the entrance, are rated higher than it.
    void RateByDepth()
    {
        DefaultDangerBands(bands);
        bands.depthPer10 = 0.5f;
        world.zones.dangerCache = &bands;
        world.spawnPoint = {-3000.0f, 0.0f, 0.0f};
    }

    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z) const { return world.GetBlock(x, y, z); }
    BlockId At(const Vector3i& p) const { return world.GetBlock(p.x, p.y, p.z); }
    void Put(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) { world_testing::PutBlock(world, x, y, z, id); }
    void Put(const Vector3i& p, BlockId id) { Put(p.x, p.y, p.z, id); }

    void Fill(std::int32_t x0, std::int32_t y0, std::int32_t z0, std::int32_t x1, std::int32_t y1, std::int32_t z1,
              BlockId id)
    {
        for (std::int32_t x = x0; x < x1; ++x)
            for (std::int32_t y = y0; y < y1; ++y)
                for (std::int32_t z = z0; z < z1; ++z) Put(x, y, z, id);
    }

    // The rooms' interiors, and each opening with the block on either side of it.
    void Carve(const DungeonPlan& p)
    {
        for (const DungeonRoom& room : p.rooms)
            Fill(room.minX, room.minY, room.minZ, room.maxX, room.maxY, room.maxZ, blocks::kAir);
        for (const DungeonDoor& door : p.doors)
            Fill(door.x - 1, door.y, door.z - 1, door.x + 2, door.y + 4, door.z + 2, blocks::kAir);
    }

    // The 12 blocks of a door's opening.
    std::vector<Vector3i> Opening(std::size_t door) const
    {
        std::vector<Vector3i> out;
        for (std::int32_t j = -1; j <= 1; ++j) {
            for (std::int32_t k = 0; k < 4; ++k) {
                const DungeonDoor& d = plan->doors[door];
                out.push_back(d.axis == kDoorInXWall ? Vector3i{d.x, d.y + k, d.z + j} : Vector3i{d.x + j, d.y + k, d.z});
            }
        }
        return out;
    }

    std::size_t CountIn(std::size_t door, BlockId id) const
    {
        std::size_t n = 0;
        for (const Vector3i& p : Opening(door)) n += At(p) == id ? 1 : 0;
        return n;
    }

    // One frame of the local player standing at the point.
    std::int32_t Frame(const Vector3& player, ColossalArenaTest arena = nullptr)
    {
        UpdateNearbyDungeons(runtime, player, world, arena, encounters, &changes);
        return runtime.currentRoom;
    }

    std::uint16_t State(std::uint16_t room) const { return runtime.tracked.at(plan->siteKey).roomStates.at(room); }
};

}  // namespace dungeon_testing
