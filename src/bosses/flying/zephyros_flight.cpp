// The sky lord keeps low in its hall: the floor is the ground + 2, its top keeps its 24.5-block
// body under the ceiling, and a wall at its feet or its middle stops it sideways.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/zephyros_steps.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "world/world.h"

namespace game {

namespace {

constexpr float kFloorClearance = 2.0f;
constexpr float kFeetProbeDrop = 0.5f;
constexpr std::int32_t kCeilingSearch = 64;
constexpr float kNoCeilingRise = 65.0f;
constexpr float kSlowDownFactor = 3.0f;
constexpr float kArrived = 0.05f;
constexpr float kLeastClimb = 6.0f;
constexpr float kFloorRiseSpeed = 12.0f;
constexpr float kSampleSeconds = 0.5f;
constexpr float kCircleRadius = 18.0f;
constexpr float kCircleDrop = 2.0f;
constexpr float kCircleDrift = 0.2f;
constexpr float kCircleRate = 1.5f;
// The slab its flight breaks: half blocks up its whole height, reaching 4 × scale ahead below
// the shoulders and 5.6 × scale above them, 0.7 of that to each side, two cells deep.
constexpr float kShoulderHeight = 11.8f;
constexpr float kLowReach = 4.0f;
constexpr float kHighReach = 5.6f;
constexpr float kSideShare = 0.7f;
constexpr float kSoundAhead = 5.0f;
constexpr float kSoundRise = 0.4f;

std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

bool OpenAt(const World& world, const Vector3& p)
{
    return creatures::IsOpenBlock(world.GetBlock(Cell(p.x), Cell(p.y), Cell(p.z)));
}

// The first block above the boss that is neither passable nor leaves, within 64 blocks.
float CeilingAbove(const World& world, const Vector3& p)
{
    const std::int32_t base = Cell(p.y + 1.0f);
    const std::int32_t x = Cell(p.x);
    const std::int32_t z = Cell(p.z);
    for (std::int32_t y = base + 1; y <= base + kCeilingSearch; ++y) {
        if (!creatures::IsOpenBlock(world.GetBlock(x, y, z))) return static_cast<float>(y);
    }
    return p.y + kNoCeilingRise;
}

// The floor under the boss: probed from its feet, and when the feet are in rock (pushed into a
// low roof, or lifted there by the sea's floor) from the first open cell below them, so the
// probe finds the room it flies in and never climbs through the roof to the hilltop.
float FloorUnderFeet(const World& world, const Vector3& p)
{
    float from = p.y - kFeetProbeDrop;
    const std::int32_t x = Cell(p.x);
    const std::int32_t z = Cell(p.z);
    const std::int32_t feet = Cell(from);
    for (std::int32_t y = feet; y > feet - kCeilingSearch; --y) {
        if (creatures::IsOpenBlock(world.GetBlock(x, y, z))) {
            if (y != feet) from = static_cast<float>(y) + kFeetProbeDrop;
            break;
        }
    }
    return FlyerGroundHeight(world, p.x, p.z, from) + kFloorClearance;
}

std::size_t SkyLordCells(const creatures::Creature& boss, const Vector3& f, std::span<Vector3i> cells)
{
    const float bodyHeight = kSkyLordHeight * boss.scale;
    const Vector3 side{f.z, 0.0f, -f.x};
    std::size_t n = 0;
    for (float k = 0.5f; k <= bodyHeight; k += 1.0f) {
        const float o = boss.scale * (k < kShoulderHeight * boss.scale ? kLowReach : kHighReach);
        for (float u = -kSideShare * o; u <= kSideShare * o + 0.01f; u += 1.0f) {
            for (const float ahead : {o + 0.5f, o + 1.5f}) {
                if (n >= cells.size()) return n;
                const Vector3 c = boss.position + f * ahead + side * u + Vector3{0.0f, k, 0.0f};
                cells[n++] = Vector3i{Cell(c.x), Cell(c.y), Cell(c.z)};
            }
        }
    }
    return n;
}

}  // namespace

void BreakSkyLordPath(CelestialStep& call)
{
    const creatures::Creature& boss = call.frame.step.boss;
    BreakAlongFlight(call, SkyLordCells, Cell(boss.position.y), kSoundAhead, kSoundRise * kSkyLordHeight * boss.scale);
}

void SampleTargetSpeed(FlyingBossFrame& frame)
{
    creatures::BossState& state = frame.step.boss.boss;
    state.targetSampleWait -= frame.step.dt;
    if (state.targetSampleWait > 0.0f) return;
    state.targetSpeed = FlatDistance(frame.target, state.targetSample) / kSampleSeconds;
    state.targetSample = frame.target;
    state.targetSampleWait = kSampleSeconds;
}

void HallFlyToward(CelestialStep& call, const Vector3& goal, float speed, float responsiveness)
{
    FlyingBossFrame& frame = call.frame;
    creatures::Creature& boss = frame.step.boss;
    const World& world = frame.step.world;
    const float dt = frame.step.dt;
    const Vector3 p = boss.position;
    const float height = kSkyLordHeight * boss.scale;
    const float floor = FloorUnderFeet(world, p);
    const float top = std::max(CeilingAbove(world, p) - height, floor);

    const Vector3 offset{goal.x - p.x, std::clamp(goal.y, floor, top) - p.y, goal.z - p.z};
    const float d = offset.Length();
    const Vector3 desired = d > kArrived ? offset * (std::min(kSlowDownFactor * d, speed) / d) : Vector3{};
    boss.velocity = boss.velocity + (desired - boss.velocity) * (1.0f - std::exp(-responsiveness * dt));
    call.moveDirection = Vector3{offset.x, 0.0f, offset.z};

    Vector3 next = p + boss.velocity * dt;
    const bool blockedLow = !OpenAt(world, next + Vector3{0.0f, 0.5f, 0.0f});
    const bool blockedHigh = !OpenAt(world, next + Vector3{0.0f, 0.5f * height, 0.0f});
    if (blockedLow || blockedHigh) {
        boss.velocity.x = 0.0f;
        boss.velocity.z = 0.0f;
        next.x = p.x;
        next.z = p.z;
    }
    if (blockedLow) next.y = std::max(next.y, p.y + std::max(kLeastClimb, frame.flightSpeed) * dt);
    next.y = std::min(std::max(next.y, std::min(floor, p.y + kFloorRiseSpeed * dt)), std::max(p.y, top));
    boss.position = next;
    boss.body.position = next;
    KeepInsideRoom(frame);
}

void HallHold(CelestialStep& call, float speed, float responsiveness)
{
    HallFlyToward(call, call.frame.step.boss.position, speed, responsiveness);
}

void HallCircle(CelestialStep& call, float share)
{
    FlyingBossFrame& frame = call.frame;
    const creatures::Creature& boss = frame.step.boss;
    const Vector3& target = frame.target;
    float a = FlatDistance(boss.position, target) > 0.5f
                  ? std::atan2(boss.position.x - target.x, boss.position.z - target.z)
                  : boss.Yaw() + kPi;
    a += (boss.id & 1) != 0 ? kCircleDrift : -kCircleDrift;
    const Vector3 goal{target.x + kCircleRadius * std::sin(a), target.y - kCircleDrop,
                       target.z + kCircleRadius * std::cos(a)};
    HallFlyToward(call, goal, share * frame.flightSpeed, kCircleRate);
    TurnTowardPoint(frame, target, kCircleRate);
}

}  // namespace game
