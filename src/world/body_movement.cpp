/*
 * Moves a box-shaped body through the block grid: MoveBody turns input, view and nearby blocks
 * into a velocity, then into a new position. A flying body takes an early exit without collision
 * tests. Otherwise the step frees a stuck body, measures the liquids, settles the glider, hover
 * and ladder states, builds the velocity, and moves vertically before horizontally. The collision
 * tests of one step share a column cursor, while ground contact, glide speed and the previous wish
 * stay in the body for the next step.
 */
#include "world/body_movement.h"
#include "core/diagnostic_probe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "world/block_ids.h"
#include "world/placed_furniture.h"
#include "world/column_cursor.h"
#include "world/world.h"

namespace {

// Cell offsets tried, in order, to free a body that starts inside blocks.
constexpr std::array<Vector3i, 11> kUnstickOffsets = {{
    {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 2, 0},
    {1, 1, 0}, {-1, 1, 0}, {0, 1, 1}, {0, 1, -1}, {0, 3, 0},
}};

constexpr std::array<BlockId, 6> kSlabIds = {blocks::kAdamantineSlab,       blocks::kPlanksSlab,
                                             blocks::kCobblestoneSlab,      blocks::kStoneSlab,
                                             blocks::kLimestoneBricksSlab,  blocks::kRoofTilesSlab};
constexpr std::array<BlockId, 5> kStairsIds = {blocks::kPlanksStairs, blocks::kCobblestoneStairs,
                                               blocks::kStoneStairs, blocks::kLimestoneBricksStairs,
                                               blocks::kRoofTilesStairs};
// Small land plants that count as wet under water.
constexpr std::array<BlockId, 11> kLandPlantIds = {
    blocks::kFlowerRed,   blocks::kFlowerYellow, blocks::kTallGrass,  blocks::kPebbles,
    blocks::kMushroomRed, blocks::kMushroomBrown, blocks::kDryTallGrass, blocks::kDeadBush,
    blocks::kFlowerBlue,  blocks::kFlowerWhite,  blocks::kFlowerPink};

// More than half a block, so a step down onto a slab is not an edge: with feet at 1.0 the probe
// sits at 0.4 and still cuts a slab top at 0.5, but misses a floor at 0.0.
constexpr float kLedgeProbeDepth = 0.6f;      // the edge guard looks this far below the feet
// Enough to climb a full block, but not a fence, whose shape is two blocks high.
constexpr float kStepUpMaxRaise = 1.15f;
constexpr float kStepUpRaiseStep = 0.1f;
constexpr float kFlightSpeedFactor = 1.5f;    // times walkSpeed; doubled while sprinting
// MoveVertically tests just the end of a step, so this also bounds how far one step can drop: 35
// at dt 0.02 is 0.7 blocks.
constexpr float kFallSpeedLimit = 35.0f;
constexpr float kHeightCeilingY = 384.0f;     // above it a body cannot gain height
constexpr float kMagmaSpeedFactor = 0.35f;
constexpr float kMagmaJumpFactor = 0.45f;
constexpr float kMagmaClimbOutSpeed = 8.5f;
constexpr float kMinDirectionLength = 0.001f;

template <std::size_t N>
bool IsOneOf(BlockId id, const std::array<BlockId, N>& ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

struct Box {
    float minX, minY, minZ, maxX, maxY, maxZ;
};

// The position is the centre of the box's base, so p.y is the height of the feet.
Box BodyBox(const PhysicsBody& body, const Vector3& p)
{
    const float half = body.width / 2.0f;
    return {p.x - half, p.y, p.z - half, p.x + half, p.y + body.height, p.z + half};
}

// Strict on all six sides: touching faces do not overlap.
bool Overlaps(const Box& a, const Box& b)
{
    return a.maxX > b.minX && b.maxX > a.minX && a.maxY > b.minY && b.maxY > a.minY && a.maxZ > b.minZ &&
           b.maxZ > a.minZ;
}

// Rounds down rather than toward zero, so -0.5 belongs to cell -1 and not to cell 0.
std::int32_t FloorToInt(float v) { return static_cast<std::int32_t>(std::floor(v)); }

bool IsPassableFurniture(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    const PlacedFurniture* piece = FindPieceAt(world.marks.pieceStore, x, y, z);
    // A furniture cell with no stored piece is treated as solid.
    if (piece == nullptr) return false;
    const auto& items = world.marks.passableFurnitureItems;
    return std::find(items.begin(), items.end(), piece->item) != items.end();
}

// The collision boxes of one cell (at most two); returns how many.
int CellShapes(const PhysicsBody& body, const World& world, BlockId id, std::int32_t bx, std::int32_t by,
               std::int32_t bz, std::array<Box, 2>& out)
{
    const float x0 = static_cast<float>(bx);
    const float y0 = static_cast<float>(by);
    const float z0 = static_cast<float>(bz);
    const Box whole{x0, y0, z0, x0 + 1.0f, y0 + 1.0f, z0 + 1.0f};
    if (IsPassableBlock(id)) return 0;
    if (id == blocks::kMagma) {
        // When magma is not liquid for this body, it falls through to the whole cube at the end,
        // as does furniture that is not passable.
        if (body.magmaIsLiquid) return 0;
    } else if (id == blocks::kFurniture || id == blocks::kFurnitureLight) {
        if (IsPassableFurniture(world, bx, by, bz)) return 0;
    } else if (id == blocks::kFence) {
        out[0] = whole;
        // The shape reaches one cell above its own, which is why Collides also scans the layer
        // below the feet.
        out[0].maxY = y0 + (IsLowFenceProbeOn() ? 1.0f : 2.0f);
        return 1;
    } else if (IsOneOf(id, kSlabIds)) {
        out[0] = whole;
        out[0].maxY = y0 + 0.5f;
        return 1;
    } else if (IsOneOf(id, kStairsIds)) {
        out[0] = whole;
        out[0].maxY = y0 + 0.5f;
        Box upper = whole;
        upper.minY = y0 + 0.5f;
        // The state picks the half of the cell that the upper step fills. State 1 at bx 10 gives
        // an upper box from x 10 to 10.5; the default branch takes state 3 and every other value.
        switch (world.GetBlockState(bx, by, bz)) {
        case 0: upper.maxZ = z0 + 0.5f; break;
        case 1: upper.maxX = x0 + 0.5f; break;
        case 2: upper.minZ = z0 + 0.5f; break;
        default: upper.minX = x0 + 0.5f; break;
        }
        out[1] = upper;
        return 2;
    }
    out[0] = whole;
    return 1;
}

// Part of [y, y + height] inside cells that satisfy isLiquid, over the body's column.
template <typename Test>
float LiquidFraction(const PhysicsBody& body, Test isLiquid)
{
    // Keeps the division below away from a zero height; written as a negation so that a NaN height
    // returns here too.
    if (!(body.height > 0.0f)) return 0.0f;
    const std::int32_t cx = FloorToInt(body.position.x);
    const std::int32_t cz = FloorToInt(body.position.z);
    const float bottom = body.position.y;
    const float top = body.position.y + body.height;
    float sum = 0.0f;
    // With feet at 10.4 and height 1.8 the top is 12.2. If cells 10 and 11 are liquid and 12 is
    // not, the sum is 0.6 + 1.0 and the fraction is 1.6 / 1.8, about 0.89. Only the column under
    // the body's centre is read, whatever its width.
    for (std::int32_t cy = FloorToInt(bottom); cy <= FloorToInt(top); ++cy) {
        if (!isLiquid(cx, cy, cz)) continue;
        const float cell = static_cast<float>(cy);
        sum += std::max(0.0f, std::min(cell + 1.0f, top) - std::max(cell, bottom));
    }
    return sum / body.height;
}

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z).Normalized(); }

void StepFreeFlight(PhysicsBody& body, float dt, float forward, float strafe, bool jump, bool sprint,
                    const Vector3& forward3, const Vector3& right)
{
    const Vector3 direction = (forward3 * forward + right * strafe).Normalized();
    const float speed = (sprint ? 2.0f * kFlightSpeedFactor : kFlightSpeedFactor) * body.walkSpeed;
    if (direction.Length() > kMinDirectionLength) body.position = body.position + direction * (speed * dt);
    if (jump) body.position.y += speed * dt;
    // Flight moves the position directly, so a body that stops flying starts from rest and not
    // with an old velocity.
    body.velocity.Zero();
    body.onGround = 0;
    body.glideFalling = 0;
    body.gliding = 0;
}

// The body's box at `position` overlaps a solid shape; the cursor keeps the column of the
// last cell read, so the many tests of one body step find each column once.
bool Collides(const PhysicsBody& body, const Vector3& position, const World& world, ColumnCursor& cursor)
{
    const Box box = BodyBox(body, position);
    const std::int32_t x0 = FloorToInt(box.minX), x1 = FloorToInt(box.maxX);
    const std::int32_t z0 = FloorToInt(box.minZ), z1 = FloorToInt(box.maxZ);
    const std::int32_t feetLayer = FloorToInt(box.minY);
    const std::int32_t y1 = FloorToInt(box.maxY);
    std::array<Box, 2> shapes{};
    // A fence in layer 9 reaches up to 11, so a body with its feet at 10.3 must look at layer 9 as
    // well. A box side lying exactly on a cell border brings in the next cell, but the strict
    // overlap test rejects it.
    for (std::int32_t y = feetLayer - 1; y <= y1; ++y) {
        for (std::int32_t z = z0; z <= z1; ++z) {
            for (std::int32_t x = x0; x <= x1; ++x) {
                const BlockId id = BlockAt(cursor, x, y, z);
                // Below the feet only fences reach up into the box.
                if (y < feetLayer && id != blocks::kFence) continue;
                const int count = CellShapes(body, world, id, x, y, z, shapes);
                for (int i = 0; i < count; ++i) {
                    if (Overlaps(box, shapes[i])) return true;
                }
            }
        }
    }
    return false;
}

// Tries cell centres round the body in the order of the offset table, straight up first. A body at
// (3.2, 10.4, 5.9) tries (3.5, 11, 5.5) before anything else. If every candidate is blocked,
// position and velocity stay as they are.
void Unstick(PhysicsBody& body, const World& world, ColumnCursor& cursor)
{
    if (body.mounted || !Collides(body, body.position, world, cursor)) return;
    const float baseX = std::floor(body.position.x) + 0.5f;
    const float baseY = std::floor(body.position.y);
    const float baseZ = std::floor(body.position.z) + 0.5f;
    for (const Vector3i& o : kUnstickOffsets) {
        const Vector3 candidate(baseX + static_cast<float>(o.x), baseY + static_cast<float>(o.y),
                                baseZ + static_cast<float>(o.z));
        if (!Collides(body, candidate, world, cursor)) {
            body.position = candidate;
            body.velocity.Zero();
            return;
        }
    }
}

void UpdateGliderState(PhysicsBody& body, bool jump, bool inMagma, const Vector3& forward3, float dt)
{
    // A press counts on its first step only, since the same button opens and closes the glider.
    // The held flag is updated even without a glider, so equipping one with jump already held does
    // not open it.
    const bool jumpPressed = jump && !body.jumpHeldBefore;
    body.jumpHeldBefore = jump ? 1 : 0;
    // Touching ground or water ends the resume, so the next opening starts from the horizontal
    // speed instead of the saved one.
    if (body.onGround || body.waterFraction > 0.0f) body.glideResume = 0;

    if (!body.gliderEquipped || body.flying || body.mounted) {
        body.glideResume = 0;
        body.gliding = 0;
    } else if (!body.gliding) {
        if (jumpPressed && !body.onGround && body.waterFraction <= 0.0f) {
            body.gliding = 1;
            const float horizontal = std::sqrt(body.velocity.x * body.velocity.x + body.velocity.z * body.velocity.z);
            // Trades height for speed between closing and reopening in mid-air. With gravity -20,
            // a saved speed of 10 and a drop of 5, this gives sqrt(200 + 100), about 17.3. The
            // clamp to zero covers a body that has risen so far that the root would be negative.
            const float resumed =
                std::sqrt(std::max(0.0f, (body.position.y - body.savedGlideHeight) * 2.0f * body.gravity +
                                             body.savedGlideSpeed * body.savedGlideSpeed));
            body.glideSpeed = body.glideResume ? std::min(std::max(body.savedGlideSpeed, body.glideMaxSpeed), resumed)
                                               : std::max(0.8f * body.glideMinSpeed, horizontal);
            body.glideResume = 1;
        }
    } else if (body.onGround || body.waterFraction > 0.0f || jumpPressed) {
        // Speed and height are saved together because the reopening formula above needs both from
        // the same moment.
        body.savedGlideSpeed = body.glideSpeed;
        body.savedGlideHeight = body.position.y;
        body.gliding = 0;
    }

    if (inMagma) {
        body.gliding = 0;
        body.glideResume = 0;
    } else if (body.gliding) {
        // StepGlider sets the whole velocity. MoveBody then sees gliding set and leaves out
        // walking speed, gravity and buoyancy for this step.
        body.hovering = 0;
        body.glideFalling = 0;
        StepGlider(body, dt, forward3);
    }
}

// Ground within the ledge depth below the feet, and none below the next position:
// the blocked components stop so the body does not walk off.
void GuardEdge(PhysicsBody& body, float dt, const World& world, ColumnCursor& cursor)
{
    const Vector3 p = body.position;
    const float probeY = p.y - kLedgeProbeDepth;
    // With no ground close below, the body is already in the air or past the edge, and stopping it
    // would only pin it there.
    if (!Collides(body, Vector3(p.x, probeY, p.z), world, cursor)) return;
    Vector3& v = body.velocity;
    // x is settled first and z is then tested with the x that survived, so a body walking
    // diagonally at an edge slides along it instead of stopping on both axes.
    if (v.x != 0.0f && !Collides(body, Vector3(p.x + v.x * dt, probeY, p.z), world, cursor)) v.x = 0.0f;
    if (v.z != 0.0f && !Collides(body, Vector3(p.x + v.x * dt, probeY, p.z + v.z * dt), world, cursor)) v.z = 0.0f;
    if (v.x != 0.0f && v.z != 0.0f && !Collides(body, Vector3(p.x + v.x * dt, probeY, p.z + v.z * dt), world, cursor))
        v.z = 0.0f;
}

void MoveVertically(PhysicsBody& body, float dt, const World& world, ColumnCursor& cursor)
{
    Vector3& p = body.position;
    const float newY = p.y + body.velocity.y * dt;
    if (!Collides(body, Vector3(p.x, newY, p.z), world, cursor)) {
        // A standing body does not stay here: gravity pulls it down each step, it hits the floor
        // again and the branch below restores onGround.
        p.y = newY;
        body.onGround = 0;
        return;
    }
    if (body.velocity.y < 0.0f) {
        // Recorded only on the step that touches down; MoveBody clears it at the start of every
        // step.
        if (!body.onGround) body.landingSpeed = -body.velocity.y;
        body.onGround = 1;
        // Land on the nearest free half-block height (slab tops included).
        const std::int32_t first = 2 * FloorToInt(newY);
        // Falling to newY 9.8 over a floor at 10 starts at k 18: heights 9 and 9.5 collide, 10 is
        // free and becomes the new y. If none of the five heights is free, the body keeps its old
        // height.
        for (std::int32_t k = first; k <= first + 4; ++k) {
            const float h = static_cast<float>(k) * 0.5f;
            if (!Collides(body, Vector3(p.x, h, p.z), world, cursor)) {
                p.y = h;
                break;
            }
        }
    }
    // A glider that hits a ceiling must lose glide speed as well, because StepGlider rebuilds the
    // velocity from it on the next step and zeroing v.y alone would not last.
    if (body.gliding && body.velocity.y > 0.0f) body.glideSpeed *= 0.5f;
    body.velocity.y = 0.0f;
}

void MoveHorizontally(PhysicsBody& body, float dt, bool jump, bool inWater, bool inMagma, const World& world,
                      ColumnCursor& cursor)
{
    Vector3& v = body.velocity;
    if (!(std::fabs(v.x) > kMinDirectionLength || std::fabs(v.z) > kMinDirectionLength)) return;
    // The guard applies only to a body standing on the ground. A jump has already cleared
    // onGround, so jumping off an edge is still possible.
    if (body.edgeGuard && body.onGround && !inWater && !body.onLadder && !inMagma && !body.flying && v.y <= 0.0f)
        GuardEdge(body, dt, world, cursor);

    Vector3& p = body.position;
    const Vector3 target(p.x + v.x * dt, p.y, p.z + v.z * dt);
    if (!Collides(body, target, world, cursor)) {
        p = target;
        return;
    }
    // The vertical move of this step is already done, so this speed takes effect in the next one
    // and lifts a swimmer over the bank.
    if (inWater && jump) v.y = std::max(v.y, body.climbOutSpeed);
    if (inMagma && jump) v.y = std::max(v.y, kMagmaClimbOutSpeed);

    if (body.onGround || inWater || body.onLadder || inMagma) {
        // Testing the full raise first rejects walls and fences with one test. It also means the
        // body needs free room at 1.15 above the target, even when the step itself is lower.
        if (!Collides(body, Vector3(target.x, target.y + kStepUpMaxRaise, target.z), world, cursor)) {
            // Takes the smallest free raise, so a slab lifts the body by about half a block and
            // not by the full allowance.
            for (float raise = kStepUpRaiseStep; raise <= kStepUpMaxRaise; raise += kStepUpRaiseStep) {
                const Vector3 raised(target.x, target.y + raise, target.z);
                if (!Collides(body, raised, world, cursor)) {
                    p = raised;
                    return;
                }
            }
        }
    }

    // The diagonal is blocked, so each axis is tried alone and the body slides along the wall. The
    // z test starts from the position the x move left, which keeps the pair from cutting a corner.
    const Vector3 alongX(p.x + v.x * dt, p.y, p.z);
    if (!Collides(body, alongX, world, cursor)) {
        p = alongX;
    } else {
        v.x = 0.0f;
        if (body.gliding) body.glideSpeed *= 0.5f;
    }
    const Vector3 alongZ(p.x, p.y, p.z + v.z * dt);
    if (!Collides(body, alongZ, world, cursor)) {
        p = alongZ;
    } else {
        v.z = 0.0f;
        if (body.gliding) body.glideSpeed *= 0.5f;
    }
}

}  // namespace

bool IsLowFenceProbeOn()
{
    // Read once, on the first call; later changes to the variable have no effect while the program
    // runs.
    static const bool on = IsProbeVariableSet("VELK_SONDA_VALLA_BAJA");
    return on;
}

bool TestBodyCollision(const PhysicsBody& body, const Vector3& position, const World& world)
{
    ColumnCursor cursor{world.blocks};
    return Collides(body, position, world, cursor);
}

// For callers that make many tests close together: the column found by one test is kept for the
// next.
bool TestBodyCollision(const PhysicsBody& body, const Vector3& position, const World& world, ColumnCursor& cursor)
{
    return Collides(body, position, world, cursor);
}

void StepGlider(PhysicsBody& body, float dt, const Vector3& viewForward)
{
    const float wing = body.gliderFullWing ? 1.0f : 0.5f;
    // Load divides the ratio, and below 1 it counts as 1. A ratio of 10 with full wings gives k of
    // about 10.05 and a sine of about 0.1; half wings give 5, k of about 5.1 and a sine of about
    // 0.2, a steeper path.
    const float ratio = std::max(body.glideRatio / std::max(body.glideLoad, 1.0f), 1.0f);
    const float k = std::sqrt((ratio * wing) * (ratio * wing) + 1.0f);
    const float best = 1.0f / k;  // sine of the flattest glide path

    const float cruise = std::max(body.glideMinSpeed, 1.0f);
    const float p = std::clamp(-viewForward.y, -1.0f, 1.0f);  // positive when looking down

    // s is the sine of the path, negative when descending. The flattest glide is the default;
    // looking down more steeply than that follows the view up to 0.9, and looking up climbs only
    // with full wings and enough speed.
    float s = -best;
    if (p > best) {
        s = -std::min(p, 0.9f);
    } else if (p < -0.05f && body.glideSpeed > 0.6f * cruise && body.gliderFullWing) {
        s = std::min(-p, 0.6f);
    }

    // At the flattest path the first term is zero and speed drifts to cruise. With gravity -20, a
    // best sine of 0.1 and s -0.6, the dive gains 0.5 * 20 = 10 per second, which the drag term
    // balances about 16.7 above cruise, unless the cap below is lower.
    body.glideSpeed += ((-s - best) * (-body.gravity) - (body.glideSpeed - cruise) * 0.6f) * dt;
    // The floor of 0.48 cruise lies under the 0.6 needed to climb, so a climb that runs out of
    // speed turns back into a descent and recovers.
    body.glideSpeed = std::min(std::max(body.glideSpeed, 0.48f * cruise), std::max(cruise, body.glideMaxSpeed));
    body.glideSlope = s;

    // A view straight up or down has no heading, so the glider then flies toward positive z.
    float dx = 0.0f;
    float dz = 1.0f;
    const float flatLength = std::sqrt(viewForward.x * viewForward.x + viewForward.z * viewForward.z);
    if (flatLength > kMinDirectionLength) {
        dx = viewForward.x / flatLength;
        dz = viewForward.z / flatLength;
    }
    // The cosine that belongs to s. Splitting the speed this way keeps its length equal to
    // glideSpeed before lift and push are added.
    const float c = std::sqrt(std::max(0.0f, 1.0f - s * s));
    body.velocity.y = body.glideSpeed * s + body.glideLift;
    body.velocity.x = dx * body.glideSpeed * c + body.push.x;
    body.velocity.z = dz * body.glideSpeed * c + body.push.z;
}

void MoveBody(PhysicsBody& body, float dt, float forward, float strafe, bool jump, bool sprint, const Camera& view,
              const World& world)
{
    body.landingSpeed = 0.0f;
    const Vector3 forward3 = CameraForward(view);
    const Vector3 right(std::cos(view.yaw), 0.0f, -std::sin(view.yaw));
    if (body.flying) {
        StepFreeFlight(body, dt, forward, strafe, jump, sprint, forward3, right);
        return;
    }

    // Every cell this step reads lies round the body: the cursor finds each column once.
    ColumnCursor cursor{world.blocks};
    // Comes before the liquid and ladder reads, which use the position this may change.
    Unstick(body, world, cursor);

    const Vector3 flatForward = Flat(forward3);
    const Vector3 flatRight = Flat(right);
    Vector3 wish = flatForward * forward + flatRight * strafe;
    // Keeps diagonal input from being faster than straight input. It also discards the strength of
    // the input: 0.3 forward gives the same wish as 1.
    if (wish.Length() > kMinDirectionLength) wish = wish.Normalized();

    // A land plant fills its cell in place of water, so it counts as wet when the cell above it is
    // water. Without this a swimmer would lose buoyancy on crossing it.
    body.waterFraction = LiquidFraction(body, [&cursor](std::int32_t x, std::int32_t y, std::int32_t z) {
        const BlockId id = BlockAt(cursor, x, y, z);
        return IsWaterBlock(id) || (IsOneOf(id, kLandPlantIds) && IsWaterBlock(BlockAt(cursor, x, y + 1, z)));
    });
    // Swimming needs the fraction to reach swimDepth, whereas buoyancy, drag and current below act
    // at any fraction above zero.
    const bool inWater = body.waterFraction >= body.swimDepth;
    body.magmaFraction = body.magmaIsLiquid ? LiquidFraction(body,
                                                             [&cursor](std::int32_t x, std::int32_t y, std::int32_t z) {
                                                                 return BlockAt(cursor, x, y, z) == blocks::kMagma;
                                                             })
                                            : 0.0f;
    const bool inMagma = body.magmaFraction > 0.0f;

    if (body.bobbing) {
        body.bobClock += dt;
        body.bobOffset = 0.42f + 0.05f * std::sin(2.8f * body.bobClock);
    } else {
        body.bobClock = 0.0f;
        body.bobOffset = 0.0f;
    }

    // Needs the fractions just measured, and must run before the hover and speed choices, which
    // test gliding.
    UpdateGliderState(body, jump, inMagma, forward3, dt);

    float speed = inWater ? body.swimSpeed * (sprint ? body.swimSprintMultiplier : 1.0f)
                          : body.walkSpeed * (sprint ? body.sprintMultiplier : 1.0f);
    const float airFactor = body.mounted ? 1.0f : std::max(body.airSpeedMultiplier, 1.0f);
    const bool airborne = !body.onGround && body.waterFraction <= 0.0f;
    // Hovering is tried before the slow fall, as both use a held jump in the air. The slow fall
    // also needs a downward velocity left by the last step, so it does not cut a jump's rise
    // short.
    if (!body.gliding && body.canHover && body.hoverAllowed && jump && !body.sneak && airborne) {
        body.hovering = 1;
        speed = airFactor * body.walkSpeed;
    } else {
        body.hovering = 0;
        if (!body.gliding && !body.mounted && body.glideFallSpeed > 0.0f && jump && airborne &&
            body.velocity.y < 0.0f) {
            body.glideFalling = 1;
            speed = airFactor * body.walkSpeed;
            // Without input the body drifts the way it faces.
            if (!(wish.Length() > kMinDirectionLength)) wish = flatForward;
        } else {
            body.glideFalling = 0;
        }
    }
    if (inMagma && !body.hovering && !body.glideFalling) speed *= kMagmaSpeedFactor;

    Vector3& v = body.velocity;
    if (!body.gliding) {
        float targetX = wish.x * speed;
        float targetZ = wish.z * speed;
        if (body.slipperiness > 0.0f && body.onGround && !inWater) {
            // Share of the way to the wished velocity covered in this step. At dt 0.05,
            // slipperiness 1 gives 2 * 0.05 = 0.1 and slipperiness 0.5 gives 11 * 0.05 = 0.55. The
            // cap at 1 prevents overshoot on long steps.
            const float k = std::min(((1.0f - std::min(body.slipperiness, 1.0f)) * 18.0f + 2.0f) * dt, 1.0f);
            targetX = body.previousWishX + (targetX - body.previousWishX) * k;
            targetZ = body.previousWishZ + (targetZ - body.previousWishZ) * k;
        }
        // Stored before the push is added, so a knock is not carried on by the sliding blend.
        body.previousWishX = targetX;
        body.previousWishZ = targetZ;
        v.x = targetX + body.push.x;
        v.z = targetZ + body.push.z;
    }

    // The push fades after it has been used: at dt 0.05 it keeps 0.7 on the ground and 0.925 in
    // the air. The clamp stops a long step from reversing it.
    body.push = body.push * std::max(0.0f, 1.0f - (body.onGround ? 6.0f : 1.5f) * dt);

    if (!body.gliding && body.waterFraction > 0.0f) {
        v.x += body.current.x;
        v.z += body.current.z;
    }

    if (jump && body.onGround && !inWater) {
        v.y = body.jumpSpeed * (inMagma ? kMagmaJumpFactor : 1.0f);
        body.onGround = 0;
        body.jumped = 1;
    }

    const std::int32_t columnX = FloorToInt(body.position.x);
    const std::int32_t columnZ = FloorToInt(body.position.z);
    // Two heights are tested so that the hold lasts until the point 0.05 above the feet has also
    // left the ladder.
    const bool ladderCell =
        BlockAt(cursor, columnX, FloorToInt(body.position.y + 0.05f), columnZ) == blocks::kLadder ||
        BlockAt(cursor, columnX, FloorToInt(body.position.y + 0.9f), columnZ) == blocks::kLadder;
    body.onLadder = (!body.gliding && !inWater && body.climbSpeed > 0.0f && ladderCell) ? 1 : 0;

    if (!body.gliding) {
        float a = 0.0f;
        if (body.waterFraction > 0.0f) {
            // Gravity is negative here, so -gravity * r pushes up. At r 1 it cancels gravity,
            // which makes floatDepth the submerged share at which the body rests. The lower bound
            // of 0.05 avoids a division by zero.
            const float r = body.waterFraction / std::max(body.floatDepth, 0.05f);
            a = -body.gravity * r - std::min(r, 1.0f) * body.drag * v.y;
        }
        v.y += (a + body.gravity) * dt;
    }

    if (inMagma && !body.gliding) {
        // Full effect from half submerged on. Gravity was already added above, so with gravity -20
        // a body fully affected sinks at 0.15 * 20 / 6 = 0.5, and rises at (14 - 3) / 6, about
        // 1.8, while jump is held.
        const float m = std::min(2.0f * body.magmaFraction, 1.0f);
        v.y += (-body.gravity * 0.85f * m - 6.0f * m * v.y + (jump ? 14.0f * m : 0.0f)) * dt;
    }

    if (body.onLadder) {
        // Walking forward into something solid within a quarter block also climbs, so jump is not
        // required.
        const bool pushing = wish.Length() > kMinDirectionLength && forward > 0.0f &&
                             Collides(body, body.position + wish * 0.25f, world, cursor);
        if (jump || pushing) {
            v.y = body.climbSpeed;
        } else if (body.sneak) {
            v.y = 0.0f;
        } else {
            // Limits the slide down but leaves a faster upward speed alone.
            v.y = std::max(v.y, -body.climbFall);
        }
        body.glideFalling = 0;
        body.hovering = 0;
    }

    if (inWater) {
        if (jump) v.y += body.upAcceleration * dt;
        const float steep = std::fabs(forward3.y);
        if (forward != 0.0f && steep > 0.5f) {
            const float sign = forward3.y > 0.0f ? 1.0f : -1.0f;
            // Maps steepness 0.5..1 to 0..1, so 0.75 gives half the dive acceleration. Moving
            // backward flips the direction through the sign of forward.
            v.y += sign * (steep - 0.5f) * 2.0f * body.diveAcceleration * forward * dt;
        }
    }

    // A downward current sets a least sinking speed; a body already sinking faster is not slowed
    // by it.
    if (body.current.y < 0.0f && body.waterFraction > 0.0f && !body.gliding && body.current.y < v.y)
        v.y = body.current.y;

    v.y = std::max(v.y, -kFallSpeedLimit);
    if (body.position.y > kHeightCeilingY && v.y > 0.0f) v.y = 0.0f;
    // Each of these limits can only raise v.y, so the slowest permitted fall wins. They come after
    // all accelerations, otherwise gravity would be added on top of the limit.
    if (body.glideFalling) v.y = std::max(v.y, -body.glideFallSpeed);
    if (body.hovering) v.y = std::max(v.y, body.hoverSpeed);
    if (body.maxFallSpeed > 0.0f && !body.hovering && !body.gliding) v.y = std::max(v.y, -body.maxFallSpeed);

    // Vertical first, so the edge guard and the step up in MoveHorizontally see whether the body
    // stands on ground in this step.
    MoveVertically(body, dt, world, cursor);
    MoveHorizontally(body, dt, jump, inWater, inMagma, world, cursor);

    // A body that has dropped below the rescue height is put back at the surface of its own
    // column, at rest.
    if (body.position.y < kBodyRescueY) {
        body.position.y = static_cast<float>(
            world.GetSurfaceY(FloorToInt(body.position.x), FloorToInt(body.position.z)));
        v.Zero();
    }
}

// Flight is excluded because MoveBody returns before measuring water for a flying body, which
// leaves the old fraction in place.
bool IsSwimming(const PhysicsBody& body) { return !body.flying && body.waterFraction >= body.swimDepth; }

Vector3 EyePosition(const PhysicsBody& body)
{
    const float lift = body.eyeHeight + body.bobOffset + (body.mounted ? body.mountHeight : 0.0f);
    return {body.position.x, body.position.y + lift, body.position.z};
}

void OpenGlider(PhysicsBody& body, float speed)
{
    body.glideSpeed = speed;
    body.gliding = 1;
    // Marks jump as held, so a button still down from the launch is not read as a new press that
    // would close the glider at once.
    body.jumpHeldBefore = 1;
    body.glideResume = 1;
}

bool IsSolidForBodies(const World& world, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // Goes by the block id alone: passable furniture does not get the exemption that CellShapes
    // gives it, and slabs and stairs count as whole cells.
    return !IsPassableBlock(world.GetBlock(x, y, z));
}
