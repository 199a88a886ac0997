/*
 * Moves and turns the boss's body and answers the questions its attacks ask about the space around
 * it. A boss has two positions, its own and that of its physics body, and the functions that move
 * it leave both equal. The ground search and the sight lines read world cells through one table of
 * walk-through blocks, so a change to that list alters both. Yaw 0 looks along +z, and turning and
 * facing must keep to that same convention.
 */
#include "bosses/state/boss_body.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "bosses/geometry/body_points.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"
#include "world/body_movement.h"
#include "world/world.h"

namespace game {

namespace {

constexpr float kReachShare = 0.5f;
constexpr float kReachMargin = 1.1f;
constexpr float kChestShare = 0.6f;
constexpr float kAimDeadZone = 0.1f;
constexpr std::int32_t kGroundSearchUp = 4;
constexpr std::int32_t kGroundSearchDown = 8;
constexpr float kSeesAnywayMargin = 2.0f;
constexpr float kHeadHeight = 1.2f;
constexpr float kTargetRaise = 1.0f;
constexpr float kSamplesPerBlock = 2.0f;

// Chests, furniture and locked gates are absent, so they count as ground and block sight. Water is
// listed, so a ground search over a lake finds its bed.
constexpr BlockId kWalkThroughIds[] = {
    blocks::kAir,          blocks::kWater,          blocks::kLeaves,           blocks::kBirchLeaves,
    blocks::kPineLeaves,   blocks::kBushLeaves,     blocks::kAcaciaLeaves,     blocks::kJungleLeaves,
    blocks::kMapleLeaves,  blocks::kGoldenLeaves,   blocks::kBambooLeaves,     blocks::kMangroveLeaves,
    blocks::kDarkLeaves,   blocks::kPalmLeaves,     blocks::kPrimordialLeaves, blocks::kCelestialLeaves,
    blocks::kGiantFern,    blocks::kFlowerRed,      blocks::kFlowerYellow,     blocks::kFlowerBlue,
    blocks::kFlowerWhite,  blocks::kFlowerPink,     blocks::kTallGrass,        blocks::kDryTallGrass,
    blocks::kPebbles,      blocks::kMushroomRed,    blocks::kMushroomBrown,    blocks::kDeadBush,
    blocks::kLadder,       blocks::kKelp,           blocks::kSeaGrass,         blocks::kCrop,
    blocks::kRail,         blocks::kRailSwitch,     blocks::kSpikes,           blocks::kFlare,
    blocks::kCoralPinkPlaced, blocks::kCoralCyanPlaced, blocks::kCoralYellowPlaced, blocks::kCoralPurplePlaced,
    blocks::kBubbleCoralPlaced, blocks::kGlowCapPlaced, blocks::kGlowLichenPlaced, blocks::kFire,
};

constexpr std::array<bool, 256> MakeWalkThroughTable()
{
    std::array<bool, 256> table{};
    for (BlockId id : kWalkThroughIds) table[id] = true;
    return table;
}

constexpr std::array<bool, 256> kWalkThrough = MakeWalkThroughTable();

// A plain cast rounds toward zero and would put -0.5 in cell 0; floor gives cell -1, where the
// point lies.
std::int32_t FloorInt(float value) { return static_cast<std::int32_t>(std::floor(value)); }

float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.z - a.z); }

}  // namespace

bool IsBossWalkThroughBlock(BlockId id) { return kWalkThrough[id]; }

// With scale 2 and width 3 this is 2 × 3 × 0.5 + 1.1 = 4.1 blocks.
float BossBodyReach(const BossStep& step)
{
    return step.boss.scale * step.species.width * kReachShare + kReachMargin;
}

Vector3 BossChestPoint(const BossStep& step)
{
    return step.boss.position + Vector3{0.0f, step.boss.scale * step.species.height * kChestShare, 0.0f};
}

float TurnBossToward(const BossStep& step, const Vector3& point, float rate)
{
    creatures::Creature& boss = step.boss;
    const float dx = point.x - boss.position.x;
    const float dz = point.z - boss.position.z;
    // Almost on top of the point the direction would jump about, so the earlier target yaw is kept
    // and the boss goes on turning toward that. The argument order (dx, dz) fits BossFacing: a
    // point straight along +x gives a yaw of π/2 and a facing of (1, 0, 0).
    if (std::hypot(dx, dz) > kAimDeadZone) boss.targetYaw = std::atan2(dx, dz);
    boss.view.yaw = ExpApproachAngle(boss.view.yaw, boss.targetYaw, rate, step.dt);
    return boss.view.yaw;
}

Vector3 BossFacing(const BossStep& step)
{
    return {std::sin(step.boss.view.yaw), 0.0f, std::cos(step.boss.view.yaw)};
}

void SettleBossBody(const BossStep& step)
{
    creatures::Creature& boss = step.boss;
    boss.body.walkSpeed = 0.0f;
    MoveBody(boss.body, step.dt, 0.0f, 0.0f, false, false, boss.view, step.world);
    // MoveBody changes the body alone, so the result is copied back to the boss.
    boss.position = boss.body.position;
}

// Both positions are written because the next SettleBossBody copies the body's over the boss's and
// would undo a move made to the boss alone.
void PlaceBoss(const BossStep& step, const Vector3& point)
{
    creatures::Creature& boss = step.boss;
    boss.position = point;
    boss.body.position = point;
    boss.body.velocity = Vector3{};
}

bool FindGroundBelow(const BossStep& step, float x, float y, float z, float& height)
{
    const std::int32_t bx = FloorInt(x);
    const std::int32_t bz = FloorInt(z);
    if (!step.world.HasColumn(bx, bz)) return false;
    // For y = 64.5 the scan runs from cell 68 down to cell 56; a first solid cell at 63 gives a
    // height of 64.
    const std::int32_t top = FloorInt(y) + kGroundSearchUp;
    for (std::int32_t by = top; by >= FloorInt(y) - kGroundSearchDown; --by) {
        if (IsBossWalkThroughBlock(step.world.GetBlock(bx, by, bz))) continue;
        // With the top cell solid, the real surface may lie higher than the scan looks, so no
        // height is given.
        if (by == top) return false;
        height = static_cast<float>(by + 1);
        return true;
    }
    return false;
}

float AttackPointDistance(const BossStep& step)
{
    return HorizontalDistance(step.boss.position, AttackOriginPoint(step.species, step.boss.position, step.boss.Yaw(), step.boss.scale));
}

bool BossSeesTarget(const BossStep& step, const Vector3& target)
{
    // This test ignores height: with a reach of 4.1, a target within 6.1 blocks horizontally
    // counts as seen, even through a wall or floor.
    if (HorizontalDistance(step.boss.position, target) <= BossBodyReach(step) + kSeesAnywayMargin) return true;
    const Vector3 aim = target + Vector3{0.0f, kTargetRaise, 0.0f};
    return ClearLineBetween(step, BossChestPoint(step), aim) ||
           ClearLineBetween(step, step.boss.position + Vector3{0.0f, kHeadHeight, 0.0f}, aim);
}

bool ClearLineBetween(const BossStep& step, const Vector3& a, const Vector3& b)
{
    const Vector3 span = b - a;
    // A span of 3 blocks gives 6 samples, tested at i = 1 to 5, half a block apart. Under 1 block
    // the count is 0 or 1, the loop does not run and the line counts as clear.
    const auto samples = static_cast<std::int32_t>(kSamplesPerBlock * span.Length());
    for (std::int32_t i = 1; i < samples; ++i) {
        const Vector3 p = a + span * (static_cast<float>(i) / static_cast<float>(samples));
        const BlockId id = step.world.GetBlock(FloorInt(p.x), FloorInt(p.y), FloorInt(p.z));
        // Glass lets sight through here, though the ground search still treats it as solid.
        if (!IsBossWalkThroughBlock(id) && id != blocks::kGlass) return false;
    }
    return true;
}

}  // namespace game
