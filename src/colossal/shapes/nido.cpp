/*
 * Turns a site that passes the column test into a finished plan, then answers point queries about
 * wind, room names and sections from that plan. PlanNido records the cliff's distance and facing,
 * and the carver later builds from the same record. The queries first look for NidoFields and give
 * an empty answer without it. The wind and room queries then move the point into the plan's local
 * frame, where the tower's axis is the origin, and count heights from world 64.
 */
#include "colossal/shapes/nido.h"

#include <algorithm>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/nido_spire.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

constexpr std::int32_t kEntranceHeight = 66;     // world height, on the causeway's landing
constexpr std::int32_t kDoorHeight = 197;        // world height of the treasure corridor's floor
constexpr float kWindZone = 120.0f;              // the storm's reach from the tower's axis
constexpr float kWindFaceAngle = 2.1f;           // radians from local +x: beyond it the cliff side
constexpr float kGustCycleSeconds = 8.0f;
constexpr float kGustPush = 6.0f;                // blocks a second

const NidoFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<NidoFields>(plan); }

}  // namespace

bool TestNidoSite(const WorldGenerator& generator, const ColossalDefinition& definition, std::int32_t x,
                  std::int32_t z, std::int32_t* outDistance, std::uint8_t* outFacing)
{
    return TestNidoSiteWith([&generator](std::int32_t sx, std::int32_t sz) { return generator.SampleColumn(sx, sz); },
                            definition, x, z, outDistance, outFacing);
}

std::shared_ptr<const DungeonPlan> PlanNido(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ)
{
    std::int32_t distance = 0;
    std::uint8_t facing = 0;
    if (!TestNidoSite(generator, definition, siteX, siteZ, &distance, &facing))
        return nullptr;
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ, facing);
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    // The cliff lies towards local -x, so the distance is stored negated: 72 becomes -72, and the
    // carver's causeway then starts at -78.
    frame.shapeFields.emplace<NidoFields>().cliffOffset = -distance;

    const ColumnCell entrance = frame.LocalToWorld(-34, 2);
    plan.entranceX = entrance.x;
    // The 3 is added after the turn into world axes, so it shifts along world z whatever the
    // facing.
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = kEntranceHeight;

    SetColossalFootprint(plan, definition, siteX, siteZ);
    plan.minY = frame.baseY - 4;
    plan.maxY = 270;

    // Room heights count from world 64: the key room's 71 is world 135, the lowest height the
    // carver hollows for the echo cave.
    plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, -9, -9, 10, 10, 71, 82);
    AddColossalRoom(frame, plan, kRoomBoss, -22, -22, 23, 23, 151, 176);
    const std::int32_t vault = AddColossalRoom(frame, plan, kRoomTreasure, 8, -7, 23, 8, 133, 142);

    // Local x 4 and 6 are the cells where the carver's Interior sets the locked gate and the iron
    // bars, so the two must change together.
    AddColossalDoor(frame, plan, 4, 0, kDoorHeight, vault);
    AddColossalDoor(frame, plan, 6, 0, kDoorHeight, vault);
    plan.bossDoors.push_back(0);

    AddColossalMenhir(frame, plan, -34, 2, 3 + 64);
    AddColossalMenhir(frame, plan, 5, -5, 71 + 64);
    AddColossalMenhir(frame, plan, -9, 6, 151 + 64);

    plan.isColossal = 1;
    plan.vaultBox = VaultBoxOfRoom(plan.rooms[static_cast<std::size_t>(vault)]);
    return draft.plan;
}

float NidoSpireRadius(float h, float angle)
{
    if (h > kSpireFlareHeight)
        return FlaredSpireRadius(h);
    // The angle runs round a circle of radius 8 in noise space, so the radius has no seam where it
    // wraps at pi. MeasureColumn samples the same coordinates, which keeps this radius equal to
    // the carved one.
    return SpireRadiusFromNoise(h, ColossalNoise3D(8.0f * std::cos(angle), 0.5f * h, 8.0f * std::sin(angle),
                                                   kSpireNoiseCell, kSpireNoiseSeed));
}

bool QueryNidoWind(const DungeonPlan& plan, const Vector3& point, float time, NidoWind& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr || plan.colossal->definition->shape != kShapeNido)
        return false;
    const ColossalPlan& frame = *plan.colossal;
    const LocalPoint p = frame.WorldToLocal(point.x, point.z);
    const float f = std::sqrt(p.u * p.u + p.v * p.v);
    const float h = point.y - 64.0f;
    if (f > kWindZone || h < -5.0f)
        return false;
    out.inside = 1;
    // The wind face: up to 8 blocks outside the tower's base radius on the cliff side.
    const float a = std::atan2(p.v, p.u);
    const float c = std::clamp(h, 0.0f, 125.0f);
    // Off the wind face the point is still inside the storm, but without warning, gust or push.
    // The costly radius comes after the cheap tests.
    if (!(std::fabs(a) > kWindFaceAngle && h > 2.0f && h < 126.0f && f > NidoSpireRadius(h, a) - 1.0f &&
          f < 34.0f - 8.0f * c / 125.0f))
        return true;
    // The cycle's phase, from 0 up to 8: time 21 gives 21 - 16 = 5, a warning, and time 22 gives
    // 6, a gust.
    const float m = time - kGustCycleSeconds * std::floor(time / kGustCycleSeconds);
    out.warning = m >= 5.0f && m < 6.0f ? 1 : 0;
    out.gust = m >= 6.0f && m < 7.5f ? 1 : 0;
    // The push points away from the axis in world axes, unlike the local tests above. It is filled
    // in during the lull too; the gust flag tells the phases apart.
    const float dx = point.x - static_cast<float>(frame.originX);
    const float dz = point.z - static_cast<float>(frame.originZ);
    const float length = std::max(std::sqrt(dx * dx + dz * dz), 0.01f);
    out.pushX = dx / length * kGustPush;
    out.pushZ = dz / length * kGustPush;
    return true;
}

const char* NidoRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const LocalPoint p = plan.colossal->WorldToLocal(x, z);
    const float f = std::sqrt(p.u * p.u + p.v * p.v);
    const float h = y - 64.0f;
    // The first match wins, so the narrow volumes come before the ledges and the fallback.
    if (h > 149.0f && f < 24.0f)
        return "El Nido";
    if (h > 131.0f && h < 149.0f && f < 25.0f)
        return p.u > 1.5f ? "La Cámara del Rayo" : "El pozo del Nido";
    const float needle = std::sqrt((p.u - 44.0f) * (p.u - 44.0f) + p.v * p.v);
    if (needle < 13.0f && h > 116.0f)
        return h > 136.0f ? "La Pluma Caída" : "La Aguja";
    if (p.u > 18.0f && p.u < 38.0f && h > 116.0f)
        return "El Costillar";
    if (h > 70.0f && h < 84.0f && f < 22.0f)
        return "La Cueva del Eco";
    if (h > 2.5f && f < 34.0f)
        return std::fabs(std::atan2(p.v, p.u)) > kWindFaceAngle ? "Las Cornisas · la cara del viento" : "Las Cornisas";
    return "La Escollera";
}

void NidoSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    // Heights count from world 64, and the nest's pair stands before that of the chamber beneath
    // it.
    SectionSlotsOfHeights({{{-2, 10}, {2, 120}, {150, 176}, {131, 150}}}, out);
}
