// The caldera's planner, its room names and its section slots.
#include "colossal/shapes/caldera.h"

#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/caldera_fields.h"
#include "colossal/shapes/caldera_layout.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

const CalderaFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<CalderaFields>(plan); }

// A door of the heart chamber at local cell (0, v) on the corridor floor; the corridor runs
// along v, so the door stands in the other wall from the one the shared helper picks.
void AddCalderaDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t v, std::int32_t room)
{
    // The height is a world height: the heart chamber's floor at -100 plus 64.
    AddColossalDoor(frame, plan, 0, v, -36, room);
    // This edits the door just appended, so nothing may add another in between.
    plan.doors.back().axis = static_cast<std::uint8_t>(1 - (frame.facing & 1));
}

}  // namespace

// Samples the terrain for the heights that depend on it, then lays out rooms, doors and menhirs at
// fixed local positions. Rooms must precede the doors that refer to them, and the entrance height
// must be set before the first menhir uses it.
std::shared_ptr<const DungeonPlan> PlanCaldera(WorldGenerator& generator, const ColossalDefinition& definition,
                                               std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                               std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t o = -512 + 32 * i;
        // Only slots overlapping -362 to 40 get a reach. The slot at -384 ends at -352 and gets
        // 200; the one at -192 ends at -160 and gets 110; the one at -416 ends at -384 and is left
        // alone.
        if (o + 32 > -362 && o < 40)
            frame.sectionReach[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(o + 32 < -180 ? 200 : 110);
    }

    const ColumnCell mouth = frame.LocalToWorld(-210, 6);
    plan.entranceX = mouth.x;
    plan.entranceZ = mouth.z + 3;
    // Taking the 3 off again samples the mouth's own column, not the shifted entrance.
    plan.entranceY = generator.SampleColumn(plan.entranceX, plan.entranceZ - 3).height;
    CalderaFields& fields = frame.shapeFields.emplace<CalderaFields>();
    fields.entranceY = plan.entranceY;
    const ColumnCell trench = frame.LocalToWorld(-205, 0);
    // Structure height is world height less 64; this is one more, so a sampled height of 80 gives
    // 17.
    fields.trenchHeight = static_cast<float>(generator.SampleColumn(trench.x, trench.z).height - 63);

    SetColossalFootprint(plan, definition, siteX, siteZ);
    // These are world heights, 64 above the structure heights -362 (the lowest section) and 200
    // (the tallest reach). Deepening or raising the shape means changing them together.
    plan.minY = -298;
    plan.maxY = 264;

    AddColossalRoom(frame, plan, kRoomOrdinary, 6, -10, 27, 11, 180, 195);
    // The box is centred near u -150, v 0, the same axis CalderaRoomName measures the magma
    // chamber and lava tubes from.
    plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, -180, -30, -119, 31, -335, -315);
    AddColossalRoom(frame, plan, kRoomEntrance, -109, -14, -81, 14, 10, 26);
    AddColossalRoom(frame, plan, kRoomOrdinary, 15, -9, 30, 6, 118, 128);
    AddColossalRoom(frame, plan, kRoomBoss, -75, -75, 76, 76, -100, -40);
    const std::int32_t heart = AddColossalRoom(frame, plan, kRoomTreasure, -12, 72, 13, 97, -100, -88);

    AddCalderaDoor(frame, plan, caldera::kGateV, heart);
    AddCalderaDoor(frame, plan, caldera::kBarsV, heart);
    // Index 0 is the gate at kGateV, so the gate has to be added before the bars.
    plan.bossDoors.push_back(0);

    AddColossalMenhir(frame, plan, -210, 6, plan.entranceY + 1);
    // The last argument is again a world height: the entrance room's floor at 10 plus 64 gives 74.
    // The three calls below follow their rooms' floors in the same way.
    AddColossalMenhir(frame, plan, -87, 8, 74);
    AddColossalMenhir(frame, plan, 22, -2, 182);
    AddColossalMenhir(frame, plan, -125, 4, -271);
    AddColossalMenhir(frame, plan, 0, 30, -36);

    plan.isColossal = 1;
    // The box starts at v 42, so it takes in both corridor doors at 54 and 58 as well as the
    // chamber.
    plan.vaultBox = VaultBoxOfCells(frame, -14, 42, 14, 98, -39, -22);
    return draft.plan;
}

// The first matching region wins, so the narrower ones are tested before the wider ones that
// overlap them.
const char* CalderaRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const LocalPoint p = plan.colossal->WorldToLocal(x, z);
    const float u = p.u;
    const float v = p.v;
    const float h = y - 64.0f;
    const float rho = std::sqrt(u * u + v * v);
    const float dV = std::sqrt((u + 150.0f) * (u + 150.0f) + v * v);
    // Must come before the hall's sphere: at u 0, v 50, h -90 the distance from the hall's centre
    // is about 70.7, under 75, and the hall would claim the spot.
    if (v > 44.0f && std::fabs(u) < 16.0f && h > -103.0f && h < -86.0f)
        return "La Cámara del Corazón";
    // Every point passing this test would also pass the tube test below.
    if (dV < 32.0f && h < -290.0f)
        return "La Cámara de Magma";
    if (dV < 45.0f && h < 5.0f)
        return "Los Tubos de Lava";
    if (std::sqrt((h + 40.0f) * (h + 40.0f) + rho * rho) < 75.0f && h > -172.0f)
        return "El Corazón Partido";
    if (std::fabs(u + 95.0f) < 16.0f && std::fabs(v) < 16.0f && h < 28.0f)
        return "La Antesala";
    if (std::fabs(u) < 70.0f && std::fabs(v) < 18.0f)
        return h > 26.0f ? "Las Islas del Vacío" : "La Grieta";
    return "El volcán";
}

void CalderaSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    // Clearing first means the early return still leaves all slots zero, whatever the caller
    // passed in.
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    SectionSlotsOfHeights({{{8.0f, 30.0f}, {20.0f, 195.0f}, {-172.0f, 35.0f}, {-362.0f, -290.0f}}}, out);
}
