/*
 * Holds the frame arithmetic of a colossal structure, the hashes that choose its facing, and the
 * helpers that fill a plan. BeginColossalPlan creates the plan and its frame together, and the Add
 * helpers then turn local positions into world ones through that frame. Origin and facing must
 * therefore be final before anything is added, since stored pieces are not turned again.
 */
#include "colossal/colossal_plan.h"

#include <algorithm>
#include <cmath>

#include "colossal/colossal_definitions.h"

namespace {

constexpr std::uint32_t kFacingPrioritySalt = 0x69FF0DD7u;

// Mixes the high bits down before keeping the lowest two, so the result is 0..3.
std::uint8_t FinishFacing(std::uint32_t h)
{
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return static_cast<std::uint8_t>((h ^ (h >> 15)) & 3u);
}

std::uint32_t RegionTerms(std::int32_t rx, std::int32_t rz, std::uint32_t rollState)
{
    return static_cast<std::uint32_t>(rz) * 0xCB1AB31Fu ^ rollState * 0x9E3779B9u ^
           static_cast<std::uint32_t>(rx) * 0x8DA6B343u;
}

}  // namespace

// Maps whole cells. A reversed axis needs the extra -1 because cell u covers u to u + 1, which
// mirrors to -u - 1 to -u. With facing 1 and origin (100, 200), cell (5, 2) becomes (97, 205).
ColumnCell ColossalPlan::LocalToWorld(std::int32_t u, std::int32_t v) const
{
    switch (facing & 3) {
    case 0: return {originX + u, originZ + v};
    case 1: return {originX - v - 1, originZ + u};
    case 2: return {originX - u - 1, originZ - v - 1};
    default: return {originX + v, originZ - u - 1};
    }
}

// Maps points, so there is no -1. To get a cell back, pass its centre: (97.5, 205.5) in that
// example gives (5.5, 2.5), while the corner (97, 205) gives v = 3.
LocalPoint ColossalPlan::WorldToLocal(float x, float z) const
{
    const float dx = x - static_cast<float>(originX);
    const float dz = z - static_cast<float>(originZ);
    switch (facing & 3) {
    case 0: return {dx, dz};
    case 1: return {dz, -dx};
    case 2: return {-dx, -dz};
    default: return {-dz, dx};
    }
}

std::uint32_t ColossalRollState(std::int32_t worldSeed)
{
    return static_cast<std::uint32_t>(worldSeed) * 0x9E3779B1u ^ 0x0C0105A1u;
}

std::uint8_t ColossalFacing(std::int32_t priority, std::int32_t rx, std::int32_t rz, std::uint32_t rollState)
{
    const std::uint32_t p = static_cast<std::uint32_t>(priority) * 0x2AB0CFDFu + kFacingPrioritySalt;
    return FinishFacing(p ^ RegionTerms(rx, rz, rollState));
}

// Leaves out the priority term, which equals ColossalFacing with priority 0; priority 1 there
// feeds the hash a different value.
std::uint8_t RaizFacing(std::int32_t rx, std::int32_t rz, std::uint32_t rollState)
{
    return FinishFacing(kFacingPrioritySalt ^ RegionTerms(rx, rz, rollState));
}

// Packs the tag in the top 8 bits, the low 24 bits of rx below it and rz in the low 32. Region
// (-1, 2) with priority 3 gives 0x63FFFFFF00000002. The casts to unsigned stop a negative
// coordinate from spreading into the fields above it.
std::uint64_t ColossalStructureKey(std::int32_t rx, std::int32_t rz, std::int32_t priority)
{
    const std::uint64_t tag = priority > 1 ? (0x60u | (static_cast<std::uint32_t>(priority) & 0x1Fu)) : 0x5Cu;
    const std::uint64_t high = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(rx)) & 0xFFFFFFu) | (tag << 24);
    return high << 32 | static_cast<std::uint32_t>(rz);
}

// Both records keep a plain pointer to the definition, so it must outlive them. The draft and the
// plan share one frame, so later changes made through the draft also show in the plan.
ColossalPlanDraft BeginColossalPlan(const ColossalDefinition& definition, std::int32_t regionX, std::int32_t regionZ,
                                    std::int32_t originX, std::int32_t originZ, std::uint8_t facing)
{
    ColossalPlanDraft draft;
    draft.colossal = std::make_shared<ColossalPlan>();
    draft.colossal->definition = &definition;
    draft.colossal->regionX = regionX;
    draft.colossal->regionZ = regionZ;
    draft.colossal->originX = originX;
    draft.colossal->originZ = originZ;
    draft.colossal->facing = static_cast<std::uint8_t>(facing & 3);
    draft.plan = MakeDungeonPlan();
    draft.plan->definition = &definition;
    draft.plan->siteKey = ColossalStructureKey(regionX, regionZ, definition.priority);
    draft.plan->colossal = draft.colossal;
    return draft;
}

// Ranges exclude their upper ends and must not be empty. The first and last cells are converted,
// then sorted, because a facing can reverse them: with facing 2 and origin 0, u 2..5 gives x from
// -5 to -2. Heights are structure heights, and the result is the room's index.
std::int32_t AddColossalRoom(const ColossalPlan& frame, DungeonPlan& plan, std::uint8_t kind, std::int32_t uFrom,
                             std::int32_t vFrom, std::int32_t uTo, std::int32_t vTo, std::int32_t yFrom,
                             std::int32_t yTo)
{
    const ColumnCell a = frame.LocalToWorld(uFrom, vFrom);
    const ColumnCell b = frame.LocalToWorld(uTo - 1, vTo - 1);
    DungeonRoom room;
    room.kind = kind;
    room.minX = std::min(a.x, b.x);
    room.maxX = std::max(a.x, b.x) + 1;
    room.minZ = std::min(a.z, b.z);
    room.maxZ = std::max(a.z, b.z) + 1;
    room.minY = yFrom + 64;
    room.maxY = yTo + 64;
    room.level = 0;
    plan.rooms.push_back(room);
    return static_cast<std::int32_t>(plan.rooms.size()) - 1;
}

// The door stands on the v = 0 line. Its y is stored as given, without the 64 that rooms add, and
// the room index must fit in 16 bits.
void AddColossalDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t y, std::int32_t room)
{
    const ColumnCell cell = frame.LocalToWorld(u, 0);
    DungeonDoor door;
    door.x = cell.x;
    door.y = y;
    door.z = cell.z;
    door.axis = static_cast<std::uint8_t>(frame.facing & 1);
    door.room = static_cast<std::uint16_t>(room);
    plan.doors.push_back(door);
}

void AddColossalMenhir(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t v, std::int32_t y)
{
    const ColumnCell cell = frame.LocalToWorld(u, v);
    PlannedFurniture menhir;
    menhir.name = "travel_menhir";
    menhir.x = cell.x;
    menhir.y = y;
    menhir.z = cell.z;
    menhir.rotation = 0;
    menhir.sizeX = 1;
    menhir.sizeZ = 1;
    menhir.height = 2;
    menhir.lit = 1;
    menhir.tag = "";
    plan.pieces.push_back(menhir);
}

// Uses floor because a plain cast would move negative positions one column: -0.5 belongs to column
// -1, not 0.
void AddColossalMenhirAt(const ColossalPlan& frame, DungeonPlan& plan, float u, float v, std::int32_t y)
{
    AddColossalMenhir(frame, plan, static_cast<std::int32_t>(std::floor(u)), static_cast<std::int32_t>(std::floor(v)),
                      y);
}
