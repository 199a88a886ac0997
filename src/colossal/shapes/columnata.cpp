/*
 * Lays out the columnata's plan and answers the questions about its hexagonal column grid that the
 * carver asks for every block column. The planner samples the ground at the site and the entrance,
 * then places rooms, doors, menhirs and the vault box at fixed local (u, v) points. The grid
 * functions hold no state, so neighbouring chunk columns agree on a shared hall column. Room
 * heights are structure heights, world height minus 64, while the door height and vault box are
 * world heights.
 */
#include "colossal/shapes/columnata.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"

namespace {

constexpr float kHexSine = 0.865999997f;
// 15 * 0.866: with odd rows shifted by 7.5, all six neighbours of a cell lie at hexagonal distance
// 15, so both pitches and the shift must change together.
constexpr float kRowPitch = 12.99f;
constexpr float kColumnPitch = 15.0f;
constexpr std::int32_t kPlatformTop = -154;  // floor(-153.333344)
constexpr std::int32_t kChamberRoom = 3;
// The corridor's lowest air in the carver, structure height -205, as a world height: -205 + 64.
constexpr std::int32_t kDoorHeight = -141;

// The doors of the barred corridor to the cold chamber, on the u axis.
void AddColumnataDoor(const ColossalPlan& frame, DungeonPlan& plan, std::int32_t u)
{
    AddColossalDoor(frame, plan, u, 0, kDoorHeight, kChamberRoom);
}

// Sections 8..14 hold the hall: wanted within 230 blocks of the anchor.
void FillSectionReach(ColossalPlan& frame)
{
    for (std::size_t i = 0; i < frame.sectionReach.size(); ++i) {
        const std::int32_t low = -512 + 32 * static_cast<std::int32_t>(i);
        const std::int32_t high = low + 32;
        frame.sectionReach[i] = static_cast<std::int16_t>(high > -252 && low < -38 ? 230 : 0);
    }
}

}  // namespace

float HexRadius(float a, float b)
{
    return std::max({std::abs(a), std::abs(0.5f * a + kHexSine * b), std::abs(0.5f * a - kHexSine * b)});
}

// Picks the row first, since the row decides the shift. For (8, 13), j = 1 shifts by 7.5, i = 0,
// the centre is (7.5, 12.99) and hd is 0.5.
ColumnataGridCell ColumnataCellAt(float u, float v)
{
    ColumnataGridCell cell;
    cell.j = static_cast<std::int32_t>(std::round(v / kRowPitch));
    // Testing != 0 also catches negative odd rows, where j % 2 is -1.
    const float offset = cell.j % 2 != 0 ? 7.5f : 0.0f;
    cell.i = static_cast<std::int32_t>(std::round((u - offset) / kColumnPitch));
    cell.cu = kColumnPitch * static_cast<float>(cell.i) + offset;
    cell.vc = kRowPitch * static_cast<float>(cell.j);
    cell.hd = HexRadius(u - cell.cu, v - cell.vc);
    return cell;
}

float ColumnataCellValue(std::int32_t i, std::int32_t j, std::uint32_t salt)
{
    // Unsigned arithmetic lets negative cells and overflow wrap in a defined way.
    std::uint32_t x = static_cast<std::uint32_t>(i) * 0x8DA6B343u ^ static_cast<std::uint32_t>(j) * 0xCB1AB31Fu;
    x ^= salt;
    x ^= x >> 13;
    x *= 0x5BD1E995u;
    x ^= x >> 15;
    return static_cast<float>(x & 0xFFFFu) / 65535.0f;
}

float ColumnataColumnTop(const ColumnataGridCell& cell)
{
    const float avc = std::abs(cell.vc);
    const float spread = avc < 20.0f ? 3.0f : 22.0f;
    // Tops fall from -62 at cu -190 to -205 at cu 95, lower still away from the middle row. At cu
    // = 0, vc = 0 the base is about -157.3, give or take 1.5.
    return -62.0f - 143.0f * std::clamp((cell.cu + 190.0f) / 285.0f, 0.0f, 1.0f) +
           (ColumnataCellValue(cell.i, cell.j, kColumnataHeightSalt) - 0.5f) * spread - 0.35f * avc;
}

std::shared_ptr<const DungeonPlan> PlanColumnata(WorldGenerator& generator, const ColossalDefinition& definition,
                                                 std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                                 std::int32_t siteZ, std::uint32_t rollState)
{
    ColossalPlanDraft draft = BeginColossalPlan(definition, regionX, regionZ, siteX, siteZ,
                                                ColossalFacing(definition.priority, regionX, regionZ, rollState));
    ColossalPlan& frame = *draft.colossal;
    DungeonPlan& plan = *draft.plan;
    frame.baseY = generator.SampleColumn(siteX, siteZ).height;
    // The carver and the section slots do nothing unless the plan holds this record.
    ColumnataFields& fields = frame.shapeFields.emplace<ColumnataFields>();
    FillSectionReach(frame);

    const ColumnCell entrance = frame.LocalToWorld(-226, 6);
    plan.entranceX = entrance.x;
    plan.entranceZ = entrance.z + 3;
    plan.entranceY = generator.SampleColumn(entrance.x, entrance.z).height;
    fields.entranceHeight = plan.entranceY;

    const std::int32_t fr = definition.footprintRadius;
    plan.minX = siteX - fr;
    plan.maxX = siteX + fr;
    plan.minZ = siteZ - fr;
    plan.maxZ = siteZ + fr;
    plan.minY = -190;
    plan.maxY = std::max(plan.entranceY, frame.baseY) + 40;

    AddColossalRoom(frame, plan, kRoomEntrance, -209, -18, -179, 18, -52, -42);
    plan.keyRoom = AddColossalRoom(frame, plan, kRoomOrdinary, -14, -14, 15, 15, kPlatformTop, kPlatformTop + 12);
    AddColossalRoom(frame, plan, kRoomBoss, 111, -96, 200, 97, -205, -161);
    AddColossalRoom(frame, plan, kRoomTreasure, 214, -12, 239, 13, -205, -191);

    // The carver sets the locked gate at u 205 and the bars at 209, so these must match it.
    AddColumnataDoor(frame, plan, 205);
    AddColumnataDoor(frame, plan, 209);
    plan.bossDoors.push_back(0);

    AddColossalMenhir(frame, plan, -226, 6, plan.entranceY + 1);
    AddColossalMenhirAt(frame, plan, -190.5f, 10.5f, 12);
    AddColossalMenhir(frame, plan, 6, 6, kPlatformTop + 64);
    AddColossalMenhir(frame, plan, 135, 30, -141);

    plan.isColossal = 1;
    const ColumnCell a = frame.LocalToWorld(198, -14);
    const ColumnCell b = frame.LocalToWorld(241, 15);
    // The facing may swap which corner is lower, hence min and max. The heights clear the
    // chamber's shell, world -142..-126, by two blocks.
    plan.vaultBox = {std::min(a.x, b.x), -144, std::min(a.z, b.z), std::max(a.x, b.x), -124, std::max(a.z, b.z)};
    return std::move(draft.plan);
}

void ColumnataSectionSlots(const DungeonPlan& plan, ColossalSectionSlotPairs& out)
{
    out = {};
    if (plan.colossal == nullptr || plan.colossal->definition == nullptr ||
        std::get_if<ColumnataFields>(&plan.colossal->shapeFields) == nullptr)
        return;
    // Structure heights; the last pair is the cold chamber's shell, -206..-190, widened by one.
    SectionSlotsOfHeights({{{-56.0f, 40.0f}, {-232.0f, -40.0f}, {-236.0f, -161.0f}, {-207.0f, -189.0f}}}, out);
}
