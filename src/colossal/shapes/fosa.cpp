/*
 * Plans a fosa for a site, then lets the carver, the room names and the section slots read that
 * plan. Positions are laid out in local (u, v) and turned into world columns by the frame.
 * PlanFosa stores a FosaFields record, and CarveFosa, FosaRoomName and FosaSectionSlots look for
 * it first, so a plan of another shape gives no blocks, an empty name or zero slots. The numbers
 * here mirror the carving rules in fosa_rules.cpp, so a part moved in one place has to move in the
 * other.
 */
#include "colossal/shapes/fosa.h"

#include <algorithm>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/fosa_runs.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

using fosa::kBarsU;
using fosa::kGateU;

constexpr std::int32_t kEntranceY = 64;
// Structure height -430, the lowest block of the level passage that PearlChamber floods, so both
// doors start on its floor.
constexpr std::int32_t kDoorY = -366;
// Counts from zero the AddColossalRoom calls in PlanFosa: the treasure room is the seventh, so
// adding or reordering rooms changes this number.
constexpr std::int32_t kPearlRoom = 6;

const FosaFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<FosaFields>(plan); }

void AddFosaDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u)
{
    AddColossalDoor(frame, plan, u, 0, kDoorY, kPearlRoom);
}

// The pit's sections are wanted within 170 blocks, those from its upper half to the sea 130.
void FillSectionReach(ColossalPlan& frame)
{
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t o = -512 + 32 * i;
        // A slot covers 32 heights from o. Slot 4 has o = -384 and ends at -352, below -330, so it
        // gets 170; slot 5 ends at -320 and gets 130.
        if (o + 32 > -438 && o < 0)
            frame.sectionReach[static_cast<std::size_t>(i)] = o + 32 < -330 ? 170 : 130;
    }
}

}  // namespace

std::shared_ptr<const DungeonPlan> PlanFosa(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    frame.shapeFields.emplace<FosaFields>().entranceY = kEntranceY;
    FillSectionReach(frame);

    const ColumnCell entrance = frame.LocalToWorld(-162, 0);
    plan.entranceX = entrance.x;
    // The 3 is added in world z, after the turn, so it may run along either local axis; the jetty
    // deck, u -168 to -156 and v within 5, holds the point both ways.
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = kEntranceY;
    plan.minX = siteX - 240;
    plan.maxX = siteX + 240;
    plan.minZ = siteZ - 240;
    plan.maxZ = siteZ + 240;
    // The deepest columns start at structure height -442 and the lighthouse ends at 56, which are
    // world -378 and 120; a deeper or taller part needs wider bounds.
    plan.minY = -380;
    plan.maxY = 120;

    // Room heights are structure heights, while doors and menhirs take world heights: the boss
    // room's -430 and the doors' -366 are the same level.
    AddColossalRoom(frame, plan, kRoomEntrance, -155, -5, -144, 6, -50, -40);
    AddColossalRoom(frame, plan, kRoomEntrance, 10, -40, 31, 41, -47, -39);
    AddColossalRoom(frame, plan, kRoomOrdinary, -142, -40, -90, 41, -130, -112);
    plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, -142, -40, -90, 41, -175, -157);
    AddColossalRoom(frame, plan, kRoomOrdinary, -142, -40, -90, 41, -220, -202);
    AddColossalRoom(frame, plan, kRoomBoss, -26, -66, 107, 67, -430, -370);
    AddColossalRoom(frame, plan, kRoomTreasure, 176, -14, 205, 15, -430, -408);

    AddColossalDoor(frame, plan, kGateU, 0, kDoorY, kPearlRoom);
    AddFosaDoor(frame, plan, kBarsU);
    plan.bossDoors.push_back(0);

    AddColossalMenhir(frame, plan, -162, 0, plan.entranceY + 1);
    AddColossalMenhir(frame, plan, -150, 2, 14);
    // World 17 is structure height -47, the first air over the ship's plank floor at -48.
    AddColossalMenhir(frame, plan, 16, -30, 17);
    // Beside the middle terrace's first house.
    AddColossalMenhir(frame, plan, -110, 17, -111);
    AddColossalMenhir(frame, plan, -10, 0, -366);

    plan.isColossal = 1;
    const ColumnCell a = frame.LocalToWorld(150, -16);
    const ColumnCell b = frame.LocalToWorld(207, 17);
    // Turning the corners can swap which one is smaller on an axis, hence the min and max.
    plan.vaultBox = {std::min(a.x, b.x), -371, std::min(a.z, b.z), std::max(a.x, b.x), -340, std::max(a.z, b.z)};
    return draft.plan;
}

void CarveFosa(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
               const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax, const std::int32_t* columnHeights)
{
    // The clamp has to come before any carving: the rules index the wallBase table by height
    // without a check of their own.
    if (FieldsOf(plan) == nullptr || !ClampCarveRange(plan, cx, cz, yMin, yMax))
        return;
    fosa::FosaCarve k;
    k.theme = &plan.colossal->definition->blocks;
    k.tables = &fosa::Tables();
    k.keyRoom = plan.keyRoom >= 0;
    fosa::CarveFosaColumns(generator, plan, k, cx, cz, sections, yMin, yMax, columnHeights);
    // Props go in after the columns, since carving afterwards would write over them.
    StampPlanProps(generator, plan, cx, cz, sections, yMin, yMax);
}

const char* FosaRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const LocalPoint local = plan.colossal->WorldToLocal(x, z);
    const float u = local.u;
    const float v = local.v;
    const float h = y - 64.0f;
    const float dE = fosa::Distance(u - 40.0f, v);
    const float dL = fosa::Distance(u + 150.0f, v);
    // The first match wins, so narrow places come before wide ones. At u 120, v 0 the distance dE
    // is 80, and the next test would call this passage part of the eye.
    if (u > 95.0f && std::fabs(v) < 18.0f && h < -400.0f)
        return "La Cámara de la Perla";
    if (h < -360.0f && dE < 114.0f)
        return fosa::Distance(h + 430.0f, dE) < 66.0f ? "La Burbuja del Génesis" : "El Ojo del Abismo";
    if (dL < 20.0f)
        return "El Faro Ahogado";
    if (u < -70.0f && h > -224.0f && h < -110.0f)
        return "La Ciudad Colgada";
    if (std::fabs(u - 20.0f) < 14.0f && h > -56.0f && h < -30.0f)
        return "El Barco Atravesado";
    if (std::fabs(u - 20.0f) < 20.0f && std::fabs(v) < 16.0f && h < -56.0f)
        return "La Cadena del Ancla";
    if (h > -1.0f)
        return "El Remolino Eterno";
    if (h > -60.0f)
        return "La fosa · la luz";
    if (h > -200.0f)
        return "La fosa · el crepúsculo";
    return h > -350.0f ? "La fosa · la medianoche" : "La fosa · el abismo";
}

void FosaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    SectionSlotsOfHeights({{{-54.0f, 56.0f}, {-360.0f, -54.0f}, {-434.0f, -364.0f}, {-432.0f, -409.0f}}}, out);
}
