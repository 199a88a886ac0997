/*
 * Plans the dunas and answers two later questions about a finished plan: where a collapse drops
 * its pile, and which height ranges the structure's sections cover. The planner hangs the levels
 * below ground from one datum B, taken from sampled surface heights, and stores it as frame.baseY
 * = B + 104. The other two functions work back from baseY, so that offset has to stay the same
 * throughout. Rooms are given in structure heights, doors and menhirs in world heights, which lie
 * 64 higher.
 */
#include "colossal/shapes/dunas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

constexpr std::int32_t kDatumBelowSurface = 97;  // the datum B lies this far under the lowest sampled surface
constexpr std::int32_t kGroundAboveDatum = 104;  // the plan's reference height is B + 104
constexpr std::int16_t kSectionReach = 110;

const DunasFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<DunasFields>(plan); }

std::int32_t DatumOf(const ColossalPlan& frame) { return frame.baseY - kGroundAboveDatum; }

}  // namespace

std::shared_ptr<const DungeonPlan> PlanDunas(WorldGenerator& generator, const ColossalDefinition& definition,
                                             std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                             std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    // The datum hangs from the lowest surface over the galleries' band, so no floor breaks out.
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t lz = -24; lz <= 24; lz += 24)
        for (std::int32_t lx = -96; lx <= 96; lx += 12) {
            const ColumnCell cell = frame.LocalToWorld(lx, lz);
            lowest = std::min(lowest, generator.SampleColumn(cell.x, cell.z).height);
        }
    // With a lowest surface of 120, B is 23 and baseY 127. The carver's span for the galleries
    // ends at structure height B + 32, which is then world height 119, just under that surface.
    const std::int32_t B = lowest - kDatumBelowSurface;
    frame.baseY = B + kGroundAboveDatum;
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        // Slot bottoms are structure heights like B. With B = 0 the test picks the six slots whose
        // bottoms run from -128 to 32.
        const std::int32_t bottom = -512 + 32 * i;
        if (bottom + 32 > B - 106 && bottom < B + 34)
            frame.sectionReach[static_cast<std::size_t>(i)] = kSectionReach;
    }
    DunasFields& fields = frame.shapeFields.emplace<DunasFields>();

    const ColumnCell entrance = frame.LocalToWorld(-46, 8);
    plan.entranceX = entrance.x;
    // The entrance lies three blocks along world z from the first menhir's cell, whichever way the
    // plan faces.
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = generator.SampleColumn(entrance.x, entrance.z).height;
    fields.entranceY = plan.entranceY;

    SetColossalFootprint(plan, definition, siteX, siteZ);
    plan.minY = B - 44;
    plan.maxY = std::max(plan.entranceY + 12, B + 104);

    for (const DunasFloor& floor : kDunasFloors) {
        const std::int32_t t = static_cast<std::int32_t>(floor.height);
        // keyRoom is overwritten on each pass, so the room of the last floor in kDunasFloors keeps
        // it.
        plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, -20, -7, 21, 8, B + t, B + t + 10);
    }
    AddColossalRoom(frame, plan, kRoomBoss, -75, -45, 76, 46, B - 100, B - 66);
    const std::int32_t vault = AddColossalRoom(frame, plan, kRoomTreasure, 80, -12, 101, 13, B - 100, B - 88);

    // The doors' u of 76 and 78 are the cells where the carver sets the locked gate and the iron
    // bars, so a move here needs the same move there.
    AddColossalDoor(frame, plan, 76, 0, B - 36, vault);
    AddColossalDoor(frame, plan, 78, 0, B - 36, vault);
    plan.bossDoors.push_back(0);

    AddColossalMenhir(frame, plan, -46, 8, plan.entranceY + 1);
    AddColossalMenhir(frame, plan, 0, 3, B + 26);
    AddColossalMenhir(frame, plan, -50, 20, B - 36);

    plan.isColossal = 1;
    plan.vaultBox = VaultBoxOfRoom(plan.rooms[static_cast<std::size_t>(vault)]);
    return draft.plan;
}

void DunasCollapseCells(const DungeonPlan& plan, const Vector3& point, std::int32_t collapseIndex,
                        std::vector<Vector3i>& out)
{
    // The fields are tested first because the second half reads through plan.colossal.
    if (FieldsOf(plan) == nullptr || plan.colossal->definition->shape != kShapeDunas)
        return;
    const ColossalPlan& frame = *plan.colossal;
    const LocalPoint local = frame.WorldToLocal(point.x, point.z);
    // Each collapse falls at its own turn of a spiral round the boss, 5 to 11 blocks out.
    const float angle = 2.4f * static_cast<float>(collapseIndex);
    // Distance and angle come from the index alone, so a repeated index gives the same offset from
    // the boss. The 16 bits taken below map 0 to a distance of 5 and 65535 to 11.
    std::uint32_t m = static_cast<std::uint32_t>(collapseIndex) * 0x8DA6B343u ^ 0x3730775Au;
    m ^= m >> 13;
    m *= 0x5BD1E995u;
    const float r = 5.0f + 6.0f * static_cast<float>((m ^ (m >> 15)) & 0xFFFFu) / 65535.0f;
    const float cu = local.u + r * std::cos(angle);
    const float cv = local.v + r * std::sin(angle);
    // The same 75 by 45 ellipse as the cavern's. A limit of 0.85 keeps the pile's centre within
    // about 69 blocks along u and 41 along v.
    if ((cv / 45.0f) * (cv / 45.0f) + (cu / 75.0f) * (cu / 75.0f) > 0.85f)
        return;
    // baseY - 140 is B - 36: structure height B - 100 turned into a world height.
    const std::int32_t floorY = frame.baseY - 140;  // the cavern's walking level
    for (std::int32_t i = static_cast<std::int32_t>(std::floor(cv - 4.0f)); i <= static_cast<std::int32_t>(std::floor(cv + 4.0f)); ++i)
        for (std::int32_t j = static_cast<std::int32_t>(std::floor(cu - 4.0f)); j <= static_cast<std::int32_t>(std::floor(cu + 4.0f)); ++j) {
            const float du = static_cast<float>(j) + 0.5f - cu;
            const float dv = static_cast<float>(i) + 0.5f - cv;
            // A cone that runs out 4.25 blocks from its centre: four blocks high at distance 0,
            // two at distance 2 and one at distance 4.
            const float thickness = 3.4f - 0.8f * std::sqrt(du * du + dv * dv);
            if (thickness <= 0.0f)
                continue;
            const ColumnCell cell = frame.LocalToWorld(j, i);
            for (std::int32_t k = 0; static_cast<float>(k) < thickness; ++k)
                out.push_back(Vector3i{cell.x, floorY + k, cell.z});
        }
}

void DunasSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    const float B = static_cast<float>(DatumOf(*plan.colossal));
    // Structure heights, from the top down: the whirlpool, the galleries, the cavern and the
    // treasure chamber, whose range lies inside the cavern's.
    SectionSlotsOfHeights({{{B + 12, B + 44}, {B - 66, B}, {B - 102, B - 64}, {B - 102, B - 88}}}, out);
}
