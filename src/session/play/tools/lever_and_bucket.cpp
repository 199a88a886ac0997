/*
 * Carries out three uses of the use key: turning a rail lever, filling a bucket and pouring one.
 * They reach the world through the callbacks in ToolWorld, and leave messages, sounds and swings
 * in ToolUse for the caller to act on. The lever can decline the press, whereas both bucket uses
 * claim it from the start. A bucket is exchanged in a fixed order: take it from the hand, change
 * the block, give the other bucket.
 */
#include "session/play/tools/lever_and_bucket.h"

#include <cmath>
#include <cstdio>

#include "audio/sound_types.h"
#include "world/world_queries.h"

namespace {

constexpr float kMarchStep = 0.2f;
constexpr float kMarchLength = 5.0f;

// Floor, not a plain cast, so that negative coordinates land in the right cell: -0.3 belongs to
// cell -1, where a cast would give 0.
std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

Vector3 CentreOf(const Vector3i& c)
{
    return Vector3{static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f, static_cast<float>(c.z) + 0.5f};
}

float Distance(const Vector3& a, const Vector3& b)
{
    const Vector3 d = a - b;
    return std::sqrt(Dot(d, d));
}

// Air is left out because IsAirOrLandPlant accepts it as well.
bool IsSmallLandPlant(BlockId id) { return id != blocks::kAir && IsAirOrLandPlant(id); }

std::string CellText(const char* format, std::int32_t x, std::int32_t y, std::int32_t z)
{
    char line[96];
    std::snprintf(line, sizeof line, format, x, y, z);
    return line;
}

void WaterSound(ToolUse& out, const Vector3i& cell)
{
    out.bucketSound = true;
    out.bucketCell = cell;
}

}  // namespace

bool UseRailLever(const BlockRayHit& pick, const Vector3& eye, ToolWorld& world, ToolUse& out)
{
    // Until all the tests have passed nothing is written to the result, so a declined press
    // reaches the next use with it unchanged.
    if (!pick.hit || !IsRailBlock(pick.block))
        return false;
    const Vector3i& c = pick.cell;
    // Reach is measured to the middle of the cell, not to the point hit; a missing junction
    // callback counts as no junction.
    if (Distance(CentreOf(c), eye) > kToolReach || !world.isRailJunction || !world.isRailJunction(c.x, c.y, c.z))
        return false;
    const BlockId turned = pick.block == blocks::kRail ? blocks::kRailSwitch : blocks::kRail;
    world.setBlock(c.x, c.y, c.z, turned);
    out.used = true;
    out.sound = true;
    out.soundId = audio::kSoundStepStone;
    out.soundAt = pick.point;
    out.volume = 0.7f;
    out.pitch = 1.4f;
    out.message = turned == blocks::kRailSwitch ? "Palanca echada: la vía se desvía" : "Palanca atrás: la vía sigue recta";
    return true;
}

void FillBucket(const Vector3& eye, const Vector3& view, ToolWorld& world, ToolUse& out)
{
    // Set before any test, so a failed try still uses up the press.
    out.used = true;
    bool sawWater = false;
    bool taken = false;
    Vector3i cell;
    // Samples every 0.2 from the eye to 5.0; the small extra keeps rounding in the sum from losing
    // the last one. The view must have length 1 for these to be block distances.
    for (float t = 0.0f; t <= kMarchLength + 1e-4f; t += kMarchStep) {
        const Vector3 p = eye + view * t;
        cell = Vector3i{Cell(p.x), Cell(p.y), Cell(p.z)};
        const BlockId id = world.block(cell.x, cell.y, cell.z);
        if (id == blocks::kWater) {
            sawWater = true;
            const bool moving = !world.mirrorsHost && world.isFlowingWater && world.isFlowingWater(cell.x, cell.y, cell.z);
            if (!moving) {
                taken = true;
                break;
            }
            // Moving water does not stop the march, so still water behind it can fill the bucket.
            continue;
        }
        if (!IsPassableBlock(id) && !IsAirOrLandPlant(id) && !IsWaterPlantBlock(id))
            break;
    }
    if (!sawWater) {
        out.message = "Mira al agua para llenar el balde";
        return;
    }
    if (!taken) {
        out.message = "Esa agua corre: llena el balde en agua quieta";
        return;
    }
    // The full bucket must be a known item before the empty one leaves the hand, or it would be
    // lost for nothing.
    if (!world.waterBucketKnown || !world.takeOneFromHand || !world.takeOneFromHand())
        return;
    world.setBlock(cell.x, cell.y, cell.z, blocks::kAir);
    world.give("water_bucket");
    WaterSound(out, cell);
    out.swingKind = 1;
    out.log = CellText("Balde: lleno en (%d, %d, %d)", cell.x, cell.y, cell.z);
}

void PourBucket(const BlockRayHit& pick, const Vector3& eye, ToolWorld& world, ToolUse& out)
{
    out.used = true;
    bool valid = false;
    Vector3i target;
    if (pick.hit && Distance(pick.point, eye) <= kToolReach) {
        // A small plant gives way to the water in its own cell; any other block takes it beside
        // the aimed face, so cell (4, 10, 7) with normal (0, 1, 0) pours into (4, 11, 7).
        if (IsSmallLandPlant(pick.block)) {
            target = pick.cell;
            valid = true;
        } else if (pick.normal.x != 0 || pick.normal.y != 0 || pick.normal.z != 0) {
            target = Vector3i{pick.cell.x + pick.normal.x, pick.cell.y + pick.normal.y, pick.cell.z + pick.normal.z};
            valid = true;
        }
    }
    if (valid) {
        const BlockId there = world.block(target.x, target.y, target.z);
        // The cell beside the face may be taken, so it is checked here too; without a holdsPiece
        // callback no cell counts as holding a piece.
        valid = (there == blocks::kAir || there == blocks::kWater || IsSmallLandPlant(there)) &&
                !(world.holdsPiece && world.holdsPiece(target.x, target.y, target.z));
    }
    if (!valid) {
        out.message = "Apunta a un bloque para echar el agua a su lado";
        return;
    }
    if (!world.bucketKnown || !world.takeOneFromHand || !world.takeOneFromHand())
        return;
    world.setBlock(target.x, target.y, target.z, blocks::kWater);
    world.give("bucket");
    WaterSound(out, target);
    out.swingKind = 0;
    out.placedWater = true;
    out.log = CellText("Balde: echada en (%d, %d, %d)", target.x, target.y, target.z);
}
