/*
 * Plans the sunken temple and answers later questions about it: where its loops send a body, which
 * room holds a point and which heights its sections span. PlanSantuario fills a draft with rooms,
 * doors and menhirs at fixed heights and emplaces the SantuarioFields record; the three queries
 * look for that record first and give an empty answer without it. They turn world points into
 * design X, local z and level (world y - 64), the axes the carver builds in, so a bound moved here
 * has to move there too.
 */
#include "colossal/shapes/santuario.h"

#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/santuario_fields.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

constexpr float kDesignShift = 40.0f;  // the design coordinate X is the local x plus this
constexpr float kStairTopY = 39.333336f;
constexpr float kCorridorRepeat = 30.0f;
// A step must lose more than this along the corridor to count as backwards; standing still changes
// nothing and so still wraps.
constexpr float kBackwardsTolerance = -0.2f;

const SantuarioFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<SantuarioFields>(plan); }

// A step of `length` along the local x axis, in world axes.
Vector3 LocalStepToWorld(std::uint8_t facing, float length)
{
    // The mask keeps the quarter turn in 0..3; the turns must agree with the frame's own
    // LocalToWorld.
    switch (facing & 3) {
    case 0: return {length, 0.0f, 0.0f};
    case 1: return {0.0f, 0.0f, length};
    case 2: return {-length, 0.0f, 0.0f};
    default: return {0.0f, 0.0f, -length};
    }
}

}  // namespace

std::shared_ptr<const DungeonPlan> PlanSantuario(WorldGenerator& generator, const ColossalDefinition& definition,
                                                std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                                std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    // Only recorded: every height below is fixed, so a site at height 70 still gets its entrance
    // at 64.
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    frame.shapeFields.emplace<SantuarioFields>();

    // Local (-54, 6) is design (-14, 6), the centre of the islet the carver raises. The 3 is added
    // after the turn, so it points to world +z whatever the facing.
    const ColumnCell entrance = frame.LocalToWorld(-54, 6);
    plan.entranceX = entrance.x;
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = 64;
    SetColossalFootprint(plan, definition, siteX, siteZ);
    plan.minY = 2;
    plan.maxY = 94;

    // Room boxes are given in the design coordinate X, local z and levels (world y - 64).
    const auto room = [&](std::uint8_t kind, std::int32_t X0, std::int32_t z0, std::int32_t X1, std::int32_t z1,
                          std::int32_t v0, std::int32_t v1) {
        return AddColossalRoom(frame, plan, kind, X0 - 40, z0, X1 - 40, z1, v0, v1);
    };
    room(kRoomOrdinary, -38, -12, -2, 12, -26, -6);
    // The index is kept because the carver sets the locked gate only when keyRoom is not negative.
    plan.keyRoom = room(kRoomOrdinary, 32, -8, 48, 8, -40, -24);
    room(kRoomBoss, 88, -22, 133, 23, -56, -26);
    const std::int32_t treasure = room(kRoomTreasure, 138, -6, 152, 7, -48, -39);

    // Design X 133 and 136 at world y 16 (level -48) are the gate and bars cells TreasureBlock
    // writes; the two places must stay equal.
    AddGateAndBarsDoors(frame, plan, 133 - 40, 136 - 40, 16, treasure);

    // Each y is the first open level over a carved floor: 65 stands on the islet's top at level 0,
    // and 17 (level -47) on the small plinth in the ink hall's pool.
    AddColossalMenhir(frame, plan, -14 - 40, 6, 65);
    AddColossalMenhir(frame, plan, 8 - 40, -2, 41);
    AddColossalMenhir(frame, plan, 53 - 40, -3, 24);
    AddColossalMenhir(frame, plan, 98 - 40, -12, 17);

    plan.isColossal = 1;
    plan.vaultBox = VaultBoxOfRoom(plan.rooms[static_cast<std::size_t>(treasure)]);
    return draft.plan;
}

bool SantuarioLoop(const DungeonPlan& plan, const Vector3& point, const Vector3& motion, Vector3& newPosition,
                   std::uint8_t& kind)
{
    if (FieldsOf(plan) == nullptr)
        return false;
    const ColossalPlan& frame = *plan.colossal;
    const LocalPoint local = frame.WorldToLocal(point.x, point.z);
    const float X = local.u + kDesignShift;
    const float G = local.v;
    const float v = point.y - 64.0f;
    // The stair shaft's inside, less the newel 2 blocks round its axis, and only near the bottom
    // of the turn.
    if (X > 14.0f && X < 30.0f && std::fabs(G) < 8.0f && std::max(std::fabs(G), std::fabs(X - 22.0f)) >= 2.0f &&
        v > -40.0f && v < -35.2f) {
        // The same angle StairBlock lays its steps by: atan2's -180..180 becomes 0..360, with 360
        // folded back to 0, and it grows on the way down. Past 335 the step tops lie below level
        // -36, and the body goes to a cell at about 15 degrees, near the top of the turn.
        const float a = std::fmod(std::atan2(G, X - 22.0f) * 57.2957795f + 180.0f, 360.0f);
        if (a > 335.0f) {
            const ColumnCell top = frame.LocalToWorld(-24, -2);
            newPosition = {static_cast<float>(top.x) + 0.5f, kStairTopY, static_cast<float>(top.z) + 0.5f};
            kind = 0;
            return true;
        }
    }
    // This strip opens the corridor's fourth stretch. Going back 30, three stretches of 10, takes
    // X 80.5 to 50.5, the same place in the first one.
    if (X > 80.0f && X < 81.5f && std::fabs(G) < 4.0f && v > -40.5f && v < -32.0f) {
        const LocalPoint ahead = frame.WorldToLocal(point.x + motion.x, point.z + motion.z);
        if (ahead.u - local.u > kBackwardsTolerance) {
            // The corridor's stretches are alike: 30 blocks back along it nothing looks different.
            const Vector3 back = LocalStepToWorld(frame.facing, -kCorridorRepeat);
            newPosition = {point.x + back.x, point.y, point.z + back.z};
            kind = 1;
            return true;
        }
    }
    return false;
}

const char* SantuarioRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const LocalPoint local = plan.colossal->WorldToLocal(x, z);
    const float X = local.u + kDesignShift;
    const float G = local.v;
    const float A = std::fabs(G);
    const float v = y - 64.0f;
    // The first match wins and the boxes overlap, so the order decides: X 132, z 0, level -47 is
    // in both the barred passage and the ink hall's circle, and the passage is asked first. For
    // the same reason the corridor's far end, within 23 of X 110, is named as the ink hall.
    if (X >= 137.5f && v < -39.0f)
        return "La Sala Recta";
    if (X > 130.5f && v < -42.0f && A < 3.0f)
        return "El pasillo de las rejas";
    if (std::sqrt((X - 110.0f) * (X - 110.0f) + G * G) < 23.0f && v < -26.0f)
        return "La Sala de la Tinta";
    if (X > 50.0f && X < 92.0f && v > -42.0f && v < -32.0f)
        return "El Pasillo que se Repite";
    if (X > 32.0f && X < 48.0f && v > -42.0f && v < -24.0f)
        return "La Sala de Lado";
    if (X > 14.0f && X < 30.0f && v > -42.0f && v < -22.0f)
        return "La Escalera que Vuelve";
    if (X > -45.0f && X < 14.0f && v > -30.0f && v < -2.0f && A < 14.0f)
        return "La Nave Inclinada";
    if (v < 20.0f && std::fabs(X) < 20.0f && A < 18.0f && v > -10.0f)
        return "El Tejado Torcido";
    // Whatever no box claims, points far from the temple included, gets the lake's name.
    return "El lago de la ciénaga";
}

void SantuarioSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    // Cleared before the record check, so a plan of another shape leaves no old values behind.
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    // The temple sits at fixed world heights; the slots take structure heights (world y - 64).
    SectionSlotsOfHeights({{{36.0f - 64.0f, 80.0f - 64.0f},
                            {22.0f - 64.0f, 44.0f - 64.0f},
                            {6.0f - 64.0f, 38.0f - 64.0f},
                            {14.0f - 64.0f, 25.0f - 64.0f}}},
                          out);
}
