/*
 * Works out the fixed layout of a raiz site: heights, rooms, doors, menhirs, bounds and
 * per-section reach hints. PlanRaiz derives the geometry from the definition, then fills the frame
 * and plan that the carver reads to place blocks at the same spots. The carver also calls the
 * peak, cavern and mound functions, so a change to one moves blocks too. Definition heights are
 * structure heights, 64 below world heights.
 */
#include "colossal/shapes/raiz.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_plan.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"

namespace {

// The carver centres its entrance pad on the same -58, written out there as a number, so the two
// must change together.
constexpr std::int32_t kEntranceU = -58;
constexpr float kRoadTopHeight = 235.7143f;  // world height the approach road climbs towards
constexpr std::size_t kMaxColumns = 16;

float Frac(float x) { return x - std::floor(x); }

std::uint32_t FinishHash(std::uint32_t h)
{
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return h ^ (h >> 15);
}

// World offsets of a local point (the inverse of WorldToLocal).
LocalPoint TurnToWorld(std::uint8_t facing, float u, float v)
{
    switch (facing & 3) {
    case 0: return {u, v};
    case 1: return {-v, u};
    case 2: return {-u, -v};
    default: return {v, -u};
    }
}

std::int32_t AddRaizRoom(const ColossalPlan& frame, DungeonPlan& plan, std::uint8_t kind, std::int32_t uFrom,
                         std::int32_t vFrom, std::int32_t uTo, std::int32_t vTo, std::int32_t yFrom, std::int32_t yTo,
                         std::int32_t tier)
{
    const std::int32_t index = AddColossalRoom(frame, plan, kind, uFrom, vFrom, uTo, vTo, yFrom, yTo);
    plan.rooms[static_cast<std::size_t>(index)].level = tier;
    return index;
}

void AddRaizDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t cavernFloor,
                 std::int32_t annexRoom)
{
    AddColossalDoor(frame, plan, u, 0, cavernFloor + 64, annexRoom);
}

// Each entry covers 32 structure heights from -512 up (entry 16 is 0 to 32) and keeps the widest
// part that overlaps it.
void FillSectionHints(const RaizGeometry& g, float caveTopRadius, ColossalPlan& frame)
{
    const float F0 = g.hallFloors[0], F2 = g.hallFloors[2], Hh = g.hallHeight;
    const float R = g.shaftRadius, St = g.shaftTop, Sb = g.shaftBottom;
    const float Cc = g.cavernCenter, Ry = g.cavernRadiusY, Cf = g.cavernFloor;
    for (std::size_t i = 0; i < frame.sectionReach.size(); ++i) {
        const float s = -512.0f + 32.0f * static_cast<float>(i);
        const float t = s + 32.0f;
        float reach = 0.0f;
        if (t > F2 - 3.0f && s < F0 + Hh + 3.0f)
            reach = std::max(reach, 64.0f);
        if (t > Sb - 12.0f && s < St + 3.0f)
            reach = std::max(reach, R + 4.0f);
        if (t > Sb - 14.0f && s < Sb + 6.0f)
            reach = std::max(reach, caveTopRadius + 4.0f);
        // The cavern is widest at its centre, so the section's height nearest to it gives the
        // largest radius: with the centre at -400, section -384 to -352 is measured at -384.
        if (t > Cf - 4.0f && s < Cc + Ry + 2.0f)
            reach = std::max(reach, RaizCavernRadius(g, std::clamp(Cc, s, t)) + 6.0f);
        if (t > Cf - 4.0f && s < Cf + 22.0f)
            reach = std::max(reach, 150.0f);
        frame.sectionReach[i] = static_cast<std::int16_t>(std::ceil(reach));
        if (t > Cf - 4.0f && s < F2 + Hh + 3.0f)
            frame.sectionMask |= 1u << i;
    }
}

}  // namespace

// On the axis this gives 158 + 38 + 64 = 260; far out it settles round 102. The sine adds five
// ridges up to 5 high, twisted into spirals by the radius term.
std::int32_t RaizPeakProfile(float u, float v)
{
    const float r = std::sqrt(u * u + v * v);
    const float theta = std::atan2(v, u);
    const float q = r / 100.0f;
    return static_cast<std::int32_t>(
        std::floor(5.0f * std::sin(r / 18.0f + 5.0f * theta) + 158.0f * std::exp(-(q * q)) + 38.0f + 64.0f));
}

// Solves (r / radiusX)^4 + (dy / radiusY)^4 = 1 for r. Past the top or bottom the bracket is
// negative and pow would give NaN, hence the 0.
float RaizCavernRadius(const RaizGeometry& g, float y)
{
    const float bracket = 1.0f - Pow4((y - g.cavernCenter) / g.cavernRadiusY);
    return bracket > 0.0f ? g.cavernRadiusX * std::pow(bracket, 0.25f) : 0.0f;
}

// A dome 7 high and 10.5 in radius, moved by -1, 0 or 1 from a hash of the cell alone, so repeated
// calls agree. At d = 6.3 the dome adds 7 * 0.8 = 5.6.
float RaizMoundTop(std::int32_t iu, std::int32_t iv, float cavernFloor)
{
    const float a = static_cast<float>(iu) + 0.5f;
    const float b = static_cast<float>(iv) + 0.5f;
    const float d = std::sqrt(a * a + b * b);
    const std::uint32_t k = FinishHash(static_cast<std::uint32_t>(iu) * 0x8DA6B343u ^
                                       static_cast<std::uint32_t>(iv) * 0xCB1AB31Fu ^ 0xA613649Eu);
    const float ratio = d / 10.5f;
    return cavernFloor + 7.0f * std::sqrt(std::max(0.0f, 1.0f - ratio * ratio)) +
           static_cast<float>(static_cast<std::int32_t>(k % 3u) - 1);
}

std::shared_ptr<const DungeonPlan> PlanRaiz(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::int32_t peakHeight, std::uint32_t rollState)
{
    const RaizGeometry g = MakeRaizGeometry(definition);
    ColossalPlanDraft draft =
        BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ, RaizFacing(regionX, regionZ, rollState));
    const std::shared_ptr<ColossalPlan>& frame = draft.colossal;
    const std::shared_ptr<DungeonPlan>& plan = draft.plan;
    frame->baseY = peakHeight;

    RaizFields& fields = frame->shapeFields.emplace<RaizFields>();
    // The angle where the shaft's spiral path meets the shaft bottom, from which the walkway and
    // cavern ramp carry on: a shaft 2.25 pitches deep gives a quarter turn from -pi, so -pi/2.
    fields.spiralPhase = Frac((g.shaftTop - g.shaftBottom) / g.shaftPitch) * kTwoPi - kPi;
    // The walkway ends 8 below the shaft bottom. These two radii give the carver's outer ramp edge
    // at that height, and 3 less is the middle of the ramp's 6-block width.
    fields.caveTopRadius = std::min(RaizCavernRadius(g, g.shaftBottom - 4.0f), RaizCavernRadius(g, g.shaftBottom - 8.0f)) - 3.0f;
    FillSectionHints(g, fields.caveTopRadius, *frame);
    frame->sectionMaskReach = definition.shaft.radius + 4;

    const ColumnCell entrance = frame->LocalToWorld(kEntranceU, 0);
    const std::int32_t ground = generator.SampleColumn(entrance.x, entrance.z).height;
    fields.entranceHeight = std::max(ground, RaizPeakProfile(static_cast<float>(kEntranceU) + 0.5f, 0.5f));
    // The road climbs over 26 cells, local u -53 to -27. An entrance at 220 gives slope 0.604 and
    // ends at 236; one at 200 is held to 1 and ends at 226.
    fields.approachSlope = std::clamp((kRoadTopHeight - static_cast<float>(fields.entranceHeight)) / 26.0f, -1.0f, 1.0f);

    plan->entranceX = entrance.x;
    plan->entranceZ = entrance.z + 3;
    plan->entranceY = fields.entranceHeight;
    const std::int32_t fr = definition.footprintRadius;
    plan->minX = siteX - fr;
    plan->maxX = siteX + fr;
    plan->minZ = siteZ - fr;
    plan->maxZ = siteZ + fr;
    plan->minY = definition.cavern.floor + 60;
    plan->maxY = definition.crownTop + 66;

    const std::int32_t Cf = definition.cavern.floor;
    for (std::int32_t k = 0; k < 3; ++k) {
        const std::int32_t floorY = definition.hallFloors[static_cast<std::size_t>(k)];
        AddRaizRoom(*frame, *plan, k == 1 ? kRoomOrdinary : kRoomEntrance, -46, -46, 46, 46, floorY,
                    floorY + definition.hallHeight, k);
    }
    const std::size_t platformCount = std::min(definition.platforms.size(), kMaxColossalPlatforms);
    for (std::size_t i = 0; i < platformCount; ++i) {
        const ColossalPlatform& p = definition.platforms[i];
        const std::int32_t room = AddRaizRoom(*frame, *plan, p.role == kPlatformMenhir ? kRoomEntrance : kRoomOrdinary,
                                              -9, -9, 9, 9, p.y, p.y + 5, 3);
        if (p.role == kPlatformLlave)
            plan->keyRoom = room;
    }
    AddRaizRoom(*frame, *plan, kRoomBoss, -104, -104, 104, 104, Cf, Cf + 32, 4);
    const std::int32_t annex = AddRaizRoom(*frame, *plan, kRoomTreasure, 116, -12, 144, 13, Cf, Cf + 18, 4);

    // This door must be added first: bossDoors names it by index 0, and without a key room it is
    // erased, as the carver then sets no gate at u 108.
    AddRaizDoor(*frame, *plan, 108, Cf, annex);
    AddRaizDoor(*frame, *plan, 114, Cf, annex);
    if (plan->keyRoom < 0)
        plan->doors.erase(plan->doors.begin());
    else
        plan->bossDoors.push_back(0);

    AddColossalMenhir(*frame, *plan, kEntranceU, 0, fields.entranceHeight + 1);
    AddColossalMenhir(*frame, *plan, -40, 0, definition.hallFloors[2] + 64);
    for (std::size_t i = 0; i < platformCount; ++i)
        if (definition.platforms[i].role == kPlatformMenhir)
            AddColossalMenhir(*frame, *plan, 0, 0, definition.platforms[i].y + 64);
    AddColossalMenhir(*frame, *plan, -40, 0, Cf + 64);

    plan->isColossal = 1;
    // Cell centres floor to the right cell after a turn. A turn can swap the corners' order, hence
    // the min and max: facing 2 sends u 100.5 and 146.5 to -100.5 and -146.5.
    const LocalPoint a = TurnToWorld(frame->facing, 100.5f, -14.5f);
    const LocalPoint b = TurnToWorld(frame->facing, 146.5f, 15.5f);
    plan->vaultBox = {siteX + static_cast<std::int32_t>(std::floor(std::min(a.u, b.u))), Cf + 61,
                      siteZ + static_cast<std::int32_t>(std::floor(std::min(a.v, b.v))),
                      siteX + static_cast<std::int32_t>(std::floor(std::max(a.u, b.u))), Cf + 85,
                      siteZ + static_cast<std::int32_t>(std::floor(std::max(a.v, b.v)))};
    return plan;
}
