/*
 * Plans the roble, a hollow trunk above a den, and afterwards answers block, room-name and section
 * queries about it. PlanRoble fixes the frame, rooms, doors and bounds, and the later queries
 * derive their heights from the baseY it stores. Shape tests work in roble heights, with the trunk
 * floor at 27; a world height is the roble height plus base plus 64. A mask bit selects between
 * the closed plug and the open ladder shaft, so the same plan serves both states.
 */
#include "colossal/shapes/roble.h"

#include <algorithm>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/roble_fields.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"

namespace {

constexpr std::int32_t kBaseBelowSurface = 91;  // the roble's height 0 lies this far under baseY's structure height
constexpr std::int32_t kFloorHeight = 27;       // the trunk floor's roble height: the anchor's surface
constexpr float kPlugRadiusSquared = 17.64f;    // 4.2 squared
constexpr std::int32_t kShaftU = -4;            // the ladder column of the plug shaft
constexpr std::int16_t kSectionReach = 60;

// Null here marks a plan without roble fields; the queries below then return their input, an empty
// name or cleared slots.
const RobleFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<RobleFields>(plan); }

// Valid only once baseY is set. With baseY 100 the base is 9, and world height 100 gives 100 - 64
// - 9 = 27, the trunk floor.
std::int32_t BaseOf(const ColossalPlan& frame) { return frame.baseY - kBaseBelowSurface; }

}  // namespace

// Three linear pieces that meet at 15 for Y 38 and at 10 for Y 112. The root flare reaches 22 at Y
// 28, and the tip closes to 0 at Y 132, where the clamp stops it going negative.
float RobleTrunkRadius(float Y)
{
    if (Y > 112.0f)
        return std::max(0.0f, 10.0f - 0.5f * (Y - 112.0f));
    if (Y < 38.0f)
        return 15.0f + 0.7f * (38.0f - Y);
    return 15.0f - 5.0f * (Y - 38.0f) / 74.0f;
}

// The ellipse test comes first, so the walls are vertical up to Y 4 and a dome closes above. At s
// 1 the centre is open from just above -5 to just under 15; a larger s widens the shape and also
// lowers the floor by 2.
bool InRobleDen(float u, float Y, float v, float s)
{
    const float a = u / (32.0f * s);
    const float b = v / (22.4f * s);
    const float q = a * a + b * b;
    if (q >= 1.0f || Y <= -5.0f - (s > 1.0f ? 2.0f : 0.0f))
        return false;
    if (Y <= 4.0f)
        return true;
    const float up = (Y - 4.0f) / (11.0f * s);
    return up * up + q < 1.0f;
}

bool OnRobleTrunkStair(std::int32_t Yi, float Y, float d, float phi)
{
    const float R = RobleTrunkRadius(Y);
    if (!(d > R - 8.6f && d < R - 3.8f) || Yi < 28 || Yi > 102 || (Y > 80.0f && Y < 99.0f))
        return false;
    // One turn every 22 blocks of height, each step one block thick.
    const float t = (111.0f - Y) / 22.0f - phi;
    // At Y 45.5 the quotient is about 2.977, so phi from about 0.932 to 0.977 is a step. One block
    // higher that window shifts down by 1/22 of a turn, which makes the spiral.
    return Fraction(t) * 22.0f < 1.0f;
}

BlockId RobleShaftBlock(const ColossalDefinition& definition, std::uint32_t mask, std::int32_t Yi, float Y, float d,
                        float phi)
{
    if ((mask & 1u) != 0)
        return blocks::kLadder;
    // Height 103 is the floor under the room that starts at 104, so it stays solid until the
    // ladder replaces it.
    if (Yi != 103 && !OnRobleTrunkStair(Yi, Y, d, phi))
        return blocks::kAir;
    return definition.blocks.path;
}

std::shared_ptr<const DungeonPlan> PlanRoble(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    const std::int32_t base = BaseOf(frame);
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t o = -512 + 32 * i;
        // Picks the 32-high slots that overlap roble heights -9 to 28, where the den and larder
        // spread far wider than the trunk. With base 0, slots starting at -32 and 0 pass, while
        // -64 and 32 do not.
        if (o - base + 32 > -9 && o - base < 28)
            frame.sectionReach[static_cast<std::size_t>(i)] = kSectionReach;
    }
    RobleFields& fields = frame.shapeFields.emplace<RobleFields>();

    const ColumnCell entrance = frame.LocalToWorld(-26, 6);
    plan.entranceX = entrance.x;
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = frame.baseY;
    fields.entranceY = frame.baseY;

    SetColossalFootprint(plan, definition, siteX, siteZ);
    // World heights, unlike the room heights below: 49 is roble height -15 plus 64, and 230 is 166
    // plus 64. The doors, menhirs and vault box use the same offset, so base + 59 is the den floor
    // at -5.
    plan.minY = base + 49;
    plan.maxY = base + 230;

    // Room heights are roble heights: structure heights over the roble's base.
    const auto room = [&](std::uint8_t kind, std::int32_t u0, std::int32_t v0, std::int32_t u1, std::int32_t v1,
                          std::int32_t low, std::int32_t high) {
        return AddColossalRoom(frame, plan, kind, u0, v0, u1, v1, low + base, high + base);
    };
    room(kRoomOrdinary, -7, -7, 8, 8, 104, 110);
    plan.keyRoom = room(kRoomOrdinary, -16, -16, 17, 17, 28, 37);
    room(kRoomBoss, -32, -22, 33, 23, -5, 16);
    const std::int32_t larder = room(kRoomTreasure, -57, -7, -43, 8, -5, 3);

    AddGateAndBarsDoors(frame, plan, -35, -39, base + 59, larder);

    AddColossalMenhir(frame, plan, -26, 6, plan.entranceY + 1);
    AddColossalMenhir(frame, plan, 5, -3, base + 168);
    AddColossalMenhir(frame, plan, -22, 10, base + 59);

    plan.isColossal = 1;
    const ColumnCell a = frame.LocalToWorld(-58, -24);
    const ColumnCell b = frame.LocalToWorld(33, 24);
    // Facing can swap or reverse the local axes, so the two corners must be sorted again in world
    // space.
    plan.vaultBox = {std::min(a.x, b.x), base + 56, std::min(a.z, b.z), std::max(a.x, b.x), base + 81, std::max(a.z, b.z)};
    return draft.plan;
}

BlockId RobleStageBlock(const DungeonPlan& plan, std::uint32_t mask, std::int32_t x, std::int32_t y, std::int32_t z,
                        BlockId current)
{
    if (FieldsOf(plan) == nullptr)
        return current;
    const ColossalPlan& frame = *plan.colossal;
    const std::int32_t above = y - frame.baseY;
    const std::int32_t dx = x - frame.originX;
    const std::int32_t dz = z - frame.originZ;
    // Cheap rejection before the local transform: it keeps roble heights -5 to 103 and a radius of
    // 8, which covers the plug and the ladder column.
    if (above < -32 || above > 76 || dx * dx + dz * dz > 64)
        return current;
    const LocalColumn c = LocalColumnAt(frame, x, z);
    const std::int32_t Yi = above + kFloorHeight;
    const auto fu = static_cast<std::int32_t>(std::floor(c.u));
    const auto fv = static_cast<std::int32_t>(std::floor(c.v));
    const bool shaft = fu == kShaftU && fv == 0;
    if (Yi == kFloorHeight) {
        if (c.u * c.u + c.v * c.v >= kPlugRadiusSquared)
            return current;
        if ((mask & 1u) == 0)
            return frame.definition->blocks.wood;
        return shaft ? blocks::kLadder : blocks::kAir;
    }
    if (!shaft)
        return current;
    // Shifts the angle from -pi..pi to 0..1, the fraction of a turn the stair test expects.
    const float phi = (std::atan2(c.v, c.u) + kPi) / (2.0f * kPi);
    return RobleShaftBlock(*frame.definition, mask, Yi, static_cast<float>(Yi) + 0.5f, c.r, phi);
}

const char* RobleRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const ColossalPlan& frame = *plan.colossal;
    const LocalPoint p = frame.WorldToLocal(x, z);
    const float u = p.u;
    const float av = std::fabs(p.v);
    const float d = std::sqrt(u * u + p.v * p.v);
    const float h = y - 64.0f - static_cast<float>(BaseOf(frame));
    // Order matters from here on: the narrow places are tested first and the den name catches
    // whatever else lies below the trunk floor.
    if (h < 27.0f) {
        if (u < -43.5f && av < 9.0f)
            return "La Despensa";
        if (u < -31.0f && av < 3.0f)
            return "El pasillo de las raíces";
        if (d < 5.2f && h > 6.0f)
            return "El agujero del tapón";
        return "La Guarida de las Raíces";
    }
    if (h > 110.0f && d < 60.0f)
        return "La Copa";
    if (h > 103.5f && d < 9.0f)
        return "La Cámara de la Bellota";
    const float R = RobleTrunkRadius(h);
    // Must precede the looser hive test. At h 90 the trunk radius is about 11.5, so a point at u
    // 15, v 0 is on the branch, yet it would also pass d < R + 10.
    if (u > 6.0f && av < 9.0f && h > 74.0f && h < 100.0f && d > R - 1.0f)
        return "La Rama de Fuera";
    if (d < R - 3.0f && h > 27.0f)
        return "El Tronco Hueco";
    if (d < R + 10.0f && h > 48.0f)
        return "Las Colmenas";
    return "El Robledal";
}

void RobleSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    const auto b = static_cast<float>(BaseOf(*plan.colossal));
    SectionSlotsOfHeights({{{b + 27.0f, b + 80.0f}, {b + 76.0f, b + 110.0f}, {b - 6.0f, b + 16.0f}, {b - 6.0f, b + 8.0f}}},
                          out);
}
