/*
 * Lays out the sunken city as a plan and tells which part of it a point or height belongs to.
 * PlanAtlantida opens a draft, sets its reach, entrance and box, then adds rooms, doors and
 * menhirs at fixed places that have to match what the carver builds. The name and slot queries
 * read the finished plan and change nothing in it. Structure height is world height less 64, and
 * both kinds are used here.
 */
#include "colossal/shapes/atlantida.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/atlantida_geometry.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

constexpr std::int32_t kEntranceU = -181;
constexpr std::int32_t kEntranceY = 71;  // world height of the causeway's end
constexpr std::int32_t kBoxLowestY = -130;
constexpr std::int32_t kBoxHighestY = 96;
constexpr std::int32_t kFullReach = 193;
constexpr std::int32_t kMoatReach = 50;
// Index of the last kRooms entry: the tower rooms take 0 to 2 and kRooms 3 to 6, so reordering
// either list moves it.
constexpr std::int32_t kChamberRoom = 6;
// The carver hands the same 22 and 26 to GateCorridorBlock; change both together.
constexpr std::int32_t kGateU = 22;
constexpr std::int32_t kBarsU = 26;
constexpr std::int32_t kDoorY = -122;

struct RoomCells {
    std::uint8_t kind;
    std::int32_t uFrom, vFrom, uTo, vTo, low, high;
};

// Rooms 3..6 after the three on the pump towers: the key room on terrace 2, a room on terrace 1,
// the dome hall (the boss) and the tide chamber.
constexpr std::array<RoomCells, 4> kRooms = {{
    {kRoomOrdinary, 60, -14, 88, 15, -120, -100},
    {kRoomOrdinary, -14, 95, 15, 128, -80, -60},
    {kRoomBoss, -46, -46, 47, 47, -160, -116},
    {kRoomTreasure, -14, -14, 15, 15, -186, -166},
}};

bool IsAtlantidaPlan(const DungeonPlan& plan)
{
    return plan.colossal != nullptr && plan.colossal->definition != nullptr &&
           plan.colossal->definition->shape == kShapeAtlantida;
}

}  // namespace

std::shared_ptr<const DungeonPlan> PlanAtlantida(WorldGenerator& generator, const ColossalDefinition& definition,
                                                 std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                                 std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        // Structure height of the slot's lowest block. Slot 10 starts at -192, world -128; where
        // both ranges cover a slot, the larger reach wins.
        const std::int32_t o = -512 + 32 * i;
        std::int16_t reach = 0;
        if (o + 32 > -176 && o < 10) reach = kFullReach;
        if (o + 32 > -190 && o < -160) reach = std::max<std::int16_t>(reach, kMoatReach);
        frame.sectionReach[static_cast<std::size_t>(i)] = reach;
    }

    const ColumnCell entrance = frame.LocalToWorld(kEntranceU, 0);
    plan.entranceX = entrance.x;
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = kEntranceY;
    SetColossalFootprint(plan, definition, siteX, siteZ);
    plan.minY = kBoxLowestY;
    plan.maxY = kBoxHighestY;

    // A room on top of each pump tower, 21 x 21 round it, from above its landing.
    for (const atlantida::PumpTower& tower : atlantida::kPumpTowers) {
        const auto u = static_cast<std::int32_t>(tower.u);
        const auto landing = static_cast<std::int32_t>(tower.landing);
        AddColossalRoom(frame, plan, kRoomOrdinary, u - 10, -10, u + 11, 11, landing + 1, landing + 13);
    }
    for (const RoomCells& r : kRooms) {
        const std::int32_t index = AddColossalRoom(frame, plan, r.kind, r.uFrom, r.vFrom, r.uTo, r.vTo, r.low, r.high);
        if (index == 3) plan.keyRoom = index;
    }
    AddGateAndBarsDoors(frame, plan, kGateU, kBarsU, kDoorY, kChamberRoom);

    AddColossalMenhir(frame, plan, kEntranceU, 0, plan.entranceY + 1);
    // Menhir heights are world heights, one block above the floor: -16 is structure -80, on
    // terrace 1, and -96 is structure -160, on the dome hall's floor.
    AddColossalMenhir(frame, plan, -99, 0, -16);
    AddColossalMenhir(frame, plan, 0, -34, -96);

    plan.isColossal = 1;
    // Opposite corners round chamber, corridor and shaft. The facing can swap which one is lower
    // in world x or z, hence the min and max below.
    const ColumnCell a = frame.LocalToWorld(-16, -16);
    const ColumnCell b = frame.LocalToWorld(46, 17);
    plan.vaultBox = {std::min(a.x, b.x), -125, std::min(a.z, b.z), std::max(a.x, b.x), -98, std::max(a.z, b.z)};
    return draft.plan;
}

const char* AtlantidaRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (!IsAtlantidaPlan(plan)) return "";
    const LocalPoint p = plan.colossal->WorldToLocal(x, z);
    const float rho = std::sqrt(p.u * p.u + p.v * p.v);
    const float h = y - 64.0f;
    if (rho >= 173.0f) return "La Muralla de Coral";
    // Tested before the temple, whose radius also covers the chamber: 40 blocks out, y -110 is
    // height -174 and the chamber, y -60 is -124 and the temple.
    if (h < -165.0f && rho < 50.0f) return "La Cámara de las Mareas";
    if (rho < 56.0f) return "El Templo del Sol";
    if (rho < 92.0f) return "La Acrópolis";
    if (rho < 132.0f) return "Los Jardines";
    return "El Puerto";
}

void AtlantidaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (!IsAtlantidaPlan(plan)) return;
    SectionSlotsOfHeights({{{-76.0f, 30.0f}, {-120.0f, -22.0f}, {-164.0f, -112.0f}, {-188.0f, -162.0f}}}, out);
}
