/*
 * Turns a site into a finished canyon plan and answers later queries about it. The planner starts
 * the frame and facing first, because local points are turned into world ones through the frame;
 * the rim height then sets the entrance, and the entrance height sets the overlook room and its
 * menhir. Rooms come before doors, which need the vault's index. The name and slot queries work
 * from the finished plan and give empty answers when it has no canon record.
 */
#include "colossal/shapes/canon.h"

#include <algorithm>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/shape_blocks.h"

namespace {

constexpr std::int32_t kCorridorY = -142;  // world height of the vault corridor's floor
// World heights, unlike the two reach limits below: -192 and 174 are structure heights -256 and
// 110.
constexpr std::int32_t kBoxBottomY = -192;
constexpr std::int32_t kBoxTopY = 174;
// Sections the streaming keeps near the canyon: those overlapping structure heights -254..78.
constexpr std::int32_t kReachLowH = -254;
constexpr std::int32_t kReachHighH = 78;
constexpr std::int16_t kSectionReachBlocks = 200;

const CanonFields* FieldsOf(const DungeonPlan& plan) { return ShapeFieldsOf<CanonFields>(plan); }

// A door of the vault room at local cell (u, anvil v), on the corridor floor.
void AddCanonDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u, std::int32_t vaultRoom)
{
    AddColossalDoor(frame, plan, u, kCanonAnvilCellV, kCorridorY, vaultRoom);
}

struct RoomRow {
    std::uint8_t kind;
    std::int32_t uFrom, vFrom, uTo, vTo, low, high;  // heights are structure heights
};

}  // namespace

float CanonRimHeight(float u, float v)
{
    // The last term lifts the rim away from the canyon: nothing up to |v| 120, 3 at 135, the full
    // 6 from 150 on.
    return 70.0f + 10.0f * (ColossalNoise3D(u, 0.0f, v, 30.0f, 3) - 0.5f) +
           6.0f * std::clamp((std::fabs(v) - 120.0f) / 30.0f, 0.0f, 1.0f);
}

float CanonWallHalfWidth(float u, float c)
{
    const float bulge = (u - 80.0f) / 62.0f;
    // The bulge peaks at u 80 and fades in between c -280 and -200. At u 80, c -170 the sum is 30
    // + 13.6 + 52 = 95.6; at c -250 only 0.375 of the bulge counts, giving 49.5.
    return 30.0f + 0.17f * (c + 250.0f) + 52.0f * std::exp(-bulge * bulge) * std::clamp((c + 280.0f) / 80.0f, 0.0f, 1.0f);
}

std::shared_ptr<const DungeonPlan> PlanCanon(WorldGenerator& generator, const ColossalDefinition& definition,
                                            std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                            std::int32_t siteZ, std::uint32_t rollState)
{
    const ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                      ColossalFacing(definition.priority, regionX, regionZ, rollState));
    const std::shared_ptr<ColossalPlan>& frame = draft.colossal;
    const std::shared_ptr<DungeonPlan>& plan = draft.plan;
    frame->baseY = generator.SampleColumn(siteX, siteZ).height;
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t low = -512 + 32 * i;
        // Any overlap counts, so the slot starting at -256 is taken though it begins below the
        // reach, and the one at 64 is the highest taken.
        if (low < kReachHighH && low + 32 > kReachLowH)
            frame->sectionReach[static_cast<std::size_t>(i)] = kSectionReachBlocks;
    }
    // This record is what FieldsOf looks for afterwards.
    CanonFields& fields = frame->shapeFields.emplace<CanonFields>();

    // The entrance stands on the west rim above the overlook; its +3 is added after the turn.
    const ColumnCell entrance = frame->LocalToWorld(-199, 40);
    plan->entranceX = entrance.x;
    plan->entranceZ = entrance.z + 3;
    // Sampled at the centre of the entrance's cell. A rim of 70.0 gives floor(69.5) = 69, so world
    // height 133.
    plan->entranceY = static_cast<std::int32_t>(std::floor(CanonRimHeight(-198.5f, 40.5f) - 0.5f)) + 64;
    fields.entranceY = plan->entranceY;

    const std::int32_t reach = definition.footprintRadius;
    plan->minX = siteX - reach;
    plan->maxX = siteX + reach;
    plan->minZ = siteZ - reach;
    plan->maxZ = siteZ + reach;
    plan->minY = kBoxBottomY;
    plan->maxY = kBoxTopY;

    const std::int32_t e = plan->entranceY;
    const std::int32_t k0 = kCanonAnvilCellV;
    const std::int32_t k1 = kCanonMenhirCellV;
    // Row order matters: index[2] and index[4] below pick out the key room and the vault by
    // position.
    const RoomRow rooms[] = {
        {kRoomEntrance, -212, 28, -196, 52, e - 63, e - 52},          // the overlook at the west end
        {kRoomEntrance, -40, k1 - 24, -20, k1 + 24, -100, -88},       // the menhir landing
        {kRoomOrdinary, -125, -100, -75, 100, -142, -108},            // the key room
        {kRoomBoss, 44, k0 - 36, 117, k0 + 37, -170, -130},           // the anvil's top
        {kRoomTreasure, 94, k0 - 8, 111, k0 + 9, -206, -192},         // the vault
    };
    std::int32_t index[5] = {};
    for (std::size_t i = 0; i < 5; ++i) {
        const RoomRow& r = rooms[i];
        index[i] = AddColossalRoom(*frame, *plan, r.kind, r.uFrom, r.vFrom, r.uTo, r.vTo, r.low, r.high);
    }
    plan->keyRoom = index[2];

    AddCanonDoor(*frame, *plan, 87, index[4]);
    AddCanonDoor(*frame, *plan, 91, index[4]);
    // The number refers to the door added first, so the door at u 87 has to stay ahead of the one
    // at 91.
    plan->bossDoors.push_back(0);  // the gate at u 87

    // Menhirs take world heights, each its room's low plus 64: -100 becomes -36, -170 becomes
    // -106, and e - 63 becomes e + 1.
    AddColossalMenhir(*frame, *plan, -199, 40, e + 1);
    AddColossalMenhir(*frame, *plan, -30, k1, -36);
    AddColossalMenhir(*frame, *plan, 68, k0 - 12, -106);

    plan->isColossal = 1;
    // The stair's foot, the corridor and the vault.
    const ColumnCell a = frame->LocalToWorld(84, k0 - 10);
    const ColumnCell b = frame->LocalToWorld(112, k0 + 11);
    // The frame's turn can swap which corner is lower on either axis, hence the min and max.
    plan->vaultBox = {std::min(a.x, b.x), -145, std::min(a.z, b.z), std::max(a.x, b.x), -126, std::max(a.z, b.z)};
    return plan;
}

const char* CanonRoomName(const DungeonPlan& plan, float x, float y, float z)
{
    if (FieldsOf(plan) == nullptr)
        return "";
    const LocalPoint p = plan.colossal->WorldToLocal(x, z);
    const float h = y - 64.0f;
    const float vAnvil = p.v - CanonAnvilV();
    const float du = p.u - 80.0f;
    const float d = std::sqrt(du * du + vAnvil * vAnvil);
    // First match wins; every bound is strict but the stair's top.
    if (h < -173.0f && p.u > 83.0f && p.u < 112.0f && std::fabs(vAnvil) < 10.0f)
        return "La Cámara del Primer Rayo";
    // Tested before the stair because they overlap: h -171 at d 20 fits both and belongs here. The
    // vault precedes both for the same reason, as u 100 at h -200 also lies within the stair's
    // radius.
    if (d < 38.0f && h > -172.0f && h < -140.0f)
        return "El Yunque";
    if (d < 36.0f && h <= -170.0f)
        return "La escalera del Yunque";
    if (p.u > 20.0f && h < -120.0f)
        return "La Hoya";
    if (std::fabs(p.u + 30.0f) < 10.0f && std::fabs(h + 100.0f) < 10.0f)
        return "La Aguja Caída";
    if (p.u < -190.0f && h > 60.0f)
        return "El Mirador de la Tormenta";
    if (h > 66.0f)
        return "La meseta";
    return "Las Cornisas";
}

void CanonSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    // Cleared before the check so that a plan without the record leaves zeros, not the caller's
    // old values.
    out = {};
    if (FieldsOf(plan) == nullptr)
        return;
    SectionSlotsOfHeights({{{60, 100}, {-170, 70}, {-172, -140}, {-208, -192}}}, out);
}
