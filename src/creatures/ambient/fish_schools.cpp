/*
 * Keeps schools of fish in the water around the player, moves them and hands them to the renderer.
 * All fish lie in one shared vector, and each school owns a contiguous run of it given by
 * firstFish and fishCount, so schools and fish have to be added and removed together. An update
 * periodically culls and then spawns, lets schools push each other apart, and steps each school:
 * first its common velocity, then its fish, which follow that velocity while avoiding each other,
 * the player and solid blocks. Drawing sorts the nearby fish into one instance list per kind.
 */
#include "creatures/ambient/fish_schools.h"

#include <algorithm>
#include <cmath>

#include "creatures/ambient/group_runs.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace creatures {
namespace {

constexpr float kRespawnSeconds = 1.5f;
constexpr float kSchoolSpeed = 1.8f;
constexpr float kSeaLevelY = 63.3f;
// A player above this height scares no fish, however close they are horizontally.
constexpr float kScareMaxPlayerY = 64.5f;
constexpr float kDrawDistanceSq = 48.0f * 48.0f;
constexpr int kWaterTopY = 63;
constexpr int kLowestBottomY = 10;
constexpr int kMinDepth = 4;
constexpr float kCellSpacing = 18.0f;
// A turn as the schools were tuned, a little short of kTwoPi.
constexpr float kSchoolTurn = 6.28318f;

struct SpawnRanges {
    std::size_t cap;
    float radius;
    int halfWidth;
    float cullDistance;
};

// Read afresh at each cull and spawn, so a change of farLife takes effect at the next one. A lower
// cap stops new schools but removes none.
SpawnRanges RangesFor(bool farLife)
{
    return farLife ? SpawnRanges{28, 108.0f, 6, 100.0f} : SpawnRanges{16, 68.0f, 3, 60.0f};
}

float HorizontalDistanceSq(float ax, float az, float bx, float bz)
{
    const float dx = ax - bx;
    const float dz = az - bz;
    return dx * dx + dz * dz;
}

std::size_t FishRunEnd(const FishSchool& school, const std::vector<SchoolFish>& fish)
{
    return RunEnd(school, fish, &FishSchool::firstFish, &FishSchool::fishCount);
}

// Clears schools and fish together, since a school left behind would index fish that are gone. The
// meshes are not touched.
void EmptyAll(FishSchools& fish)
{
    fish.schools.clear();
    fish.fish.clear();
    for (auto& list : fish.instanceLists) list.clear();
}

// The kind and count of a school by the block at the bottom of its water.
void KindAndCount(FishRandom& random, BlockId bottom, std::uint8_t& kind, std::uint32_t& count)
{
    struct CoralKind {
        BlockId block;
        std::uint8_t kind;
    };
    static constexpr CoralKind kCoralKinds[] = {
        {blocks::kCoralPink, 3},   {blocks::kCoralCyan, 1},  {blocks::kCoralYellow, 2},
        {blocks::kCoralPurple, 0}, {blocks::kSeaLantern, 3},
    };
    // A listed block fixes the kind and gives a larger school: a draw of 0.5 makes 14 + 3 = 17
    // fish, against 8 + 3 = 11 over any other bottom. The listed case takes one draw and the other
    // two, which shifts all later draws of the generator.
    for (const CoralKind& coral : kCoralKinds) {
        if (coral.block != bottom) continue;
        kind = coral.kind;
        count = 14u + static_cast<std::uint32_t>(6.0f * random.Unit());
        return;
    }
    kind = static_cast<std::uint8_t>(random.Next() & 3);
    count = 8u + static_cast<std::uint32_t>(6.0f * random.Unit());
}

// The school's velocity is settled before its fish are steered by it. Fish move in place, so a
// later fish keeps its distance from the new positions of earlier ones, while the centre stays
// that of the start of the step. No school or fish may be added or removed in here, as school and
// the run's indices would go stale.
void StepSchool(FishSchools& all, FishSchool& school, float dt, const World& world, const Vector3& player,
                bool swimming)
{
    const std::size_t end = FishRunEnd(school, all.fish);
    float sx = 0.0f, sy = 0.0f, sz = 0.0f;
    std::size_t counted = 0;
    for (std::size_t i = school.firstFish; i < end; ++i) {
        sx += all.fish[i].posX;
        sy += all.fish[i].posY;
        sz += all.fish[i].posZ;
        ++counted;
    }
    if (counted > 0) {
        const float n = static_cast<float>(counted);
        school.centreX = sx / n;
        school.centreY = sy / n;
        school.centreZ = sz / n;
    } else {
        school.centreX = school.centreY = school.centreZ = 0.0f;
    }
    // Runs down outside the leash too, so a turn that fell due out there happens once the school
    // is back inside.
    school.wanderTimer -= dt;

    const float toHomeX = school.homeX - school.centreX;
    const float toHomeZ = school.homeZ - school.centreZ;
    const float h = std::sqrt(toHomeX * toHomeX + toHomeZ * toHomeZ);
    if (h > school.leashRadius) {
        float wantX = 0.0f, wantZ = 0.0f;
        if (h >= 0.00001f) {
            wantX = toHomeX / h * kSchoolSpeed;
            wantZ = toHomeZ / h * kSchoolSpeed;
        }
        // Blends toward the homeward velocity instead of setting it, so the school swings round in
        // a curve.
        const float k = dt * 1.5f;
        school.velX += (wantX - school.velX) * k;
        school.velY += (0.0f - school.velY) * k;
        school.velZ += (wantZ - school.velZ) * k;
    } else if (school.wanderTimer <= 0.0f) {
        school.wanderTimer = 3.5f + 3.5f * all.random.Unit();
        // Turns the velocity by up to 0.6 radians to either side, keeping its horizontal length.
        const float a = 1.2f * all.random.Unit() - 0.6f;
        const float x = school.velX;
        const float z = school.velZ;
        school.velX = x * std::cos(a) - z * std::sin(a);
        school.velZ = x * std::sin(a) + z * std::cos(a);
        school.velY = 0.0f;
    }
    const float horizontal = std::sqrt(school.velX * school.velX + school.velZ * school.velZ);
    // The homeward blend and the pushes from other schools change the length of the velocity.
    // Rescaling restores the horizontal speed of 1.8 and drops the vertical part, so both act only
    // as a change of direction. A nearly still school is left alone, as dividing by its tiny speed
    // would be unstable.
    if (horizontal > 0.01f) {
        school.velX = school.velX / horizontal * kSchoolSpeed;
        school.velZ = school.velZ / horizontal * kSchoolSpeed;
        school.velY = 0.0f;
    }

    const float cx = school.centreX - player.x;
    const float cy = school.centreY - player.y;
    const float cz = school.centreZ - player.z;
    // Restarts at 2.5 on each step the player is near, so the school stays fast for about that
    // many seconds after the player has left.
    if (std::sqrt(cx * cx + cy * cy + cz * cz) < 8.0f && player.y <= kScareMaxPlayerY)
        school.fleeTimer = 2.5f;
    else if (school.fleeTimer > 0.0f)
        school.fleeTimer -= dt;

    const float fleeRadius = swimming ? 8.0f : 5.8f;
    const float fleeGain = swimming ? 16.0f : 12.0f;
    for (std::size_t i = school.firstFish; i < end; ++i) {
        SchoolFish& f = all.fish[i];
        float sepX = 0.0f, sepY = 0.0f, sepZ = 0.0f;
        for (std::size_t j = school.firstFish; j < end; ++j) {
            if (j == i) continue;
            const SchoolFish& o = all.fish[j];
            const float dx = f.posX - o.posX, dy = f.posY - o.posY, dz = f.posZ - o.posZ;
            const float d2 = dx * dx + dy * dy + dz * dz;
            // 1.8225 is 1.35 squared, the distance at which the push fades to zero; half of it,
            // 0.675, gives 2.1. The lower bound avoids dividing by almost nothing when two fish
            // coincide.
            if (d2 >= 1.8225f || d2 <= 0.0001f) continue;
            const float d = std::sqrt(d2);
            const float push = (1.35f - d) / 1.35f * 4.2f;
            sepX += dx / d * push;
            sepY += dy / d * push;
            sepZ += dz / d * push;
        }
        float cohX = 0.0f, cohY = 0.0f, cohZ = 0.0f;
        {
            const float dx = school.centreX - f.posX, dy = school.centreY - f.posY, dz = school.centreZ - f.posZ;
            const float e = std::sqrt(dx * dx + dy * dy + dz * dz);
            // Within 2.4 blocks of the centre there is no pull, which leaves the fish room to
            // spread. Beyond that it grows with the excess: at 4.4 blocks it is 2 * 0.85 = 1.7.
            if (e > 2.4f) {
                const float k = (e - 2.4f) * 0.85f / std::max(e, 0.01f);
                cohX = dx * k;
                cohY = dy * k;
                cohZ = dz * k;
            }
        }
        {
            const float dx = f.posX - player.x, dy = f.posY - player.y, dz = f.posZ - player.z;
            const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
            if (d < fleeRadius && player.y <= kScareMaxPlayerY) {
                // Flight builds up over successive steps, faster the closer the player is. For a
                // swimming player 3 blocks away and dt = 0.05, one step adds (8 - 3) * 16 * 0.05 =
                // 4.
                const float k = (fleeRadius - d) * fleeGain * dt / std::max(d, 0.01f);
                f.fleeX += dx * k;
                f.fleeY += dy * k;
                f.fleeZ += dz * k;
                f.effort = 2.6f;
            } else {
                // The clamp at 0 keeps a long step from reversing the flight: at dt = 0.4 the
                // factor would otherwise be -0.4.
                const float decay = std::max(0.0f, 1.0f - 3.5f * dt);
                f.fleeX *= decay;
                f.fleeY *= decay;
                f.fleeZ *= decay;
                f.effort = Lerp(f.effort, 1.0f, 2.2f * dt);
            }
        }
        float lift = 0.0f;
        // Pushes down ever harder above the surface, 6 per block, and up at a constant 4 once a
        // fish is more than 2.5 blocks under the home depth.
        if (f.posY > kSeaLevelY) lift = -(f.posY - kSeaLevelY) * 6.0f;
        if (f.posY < school.homeY - 2.5f) lift += 4.0f;

        // Samples the block the fish would reach in 0.4 seconds at its present velocity. Floor,
        // unlike a plain cast, picks the right block at negative coordinates.
        const BlockId ahead = world.GetBlock(static_cast<std::int32_t>(std::floor(f.posX + f.velX * 0.4f)),
                                             static_cast<std::int32_t>(std::floor(f.posY + f.velY * 0.4f)),
                                             static_cast<std::int32_t>(std::floor(f.posZ + f.velZ * 0.4f)));
        const bool blocked = ahead != blocks::kAir && ahead != blocks::kWater;

        float dX = sepX + 2.0f * school.velX + cohX + f.fleeX;
        float dY = sepY + 2.0f * school.velY + cohY + f.fleeY + lift;
        float dZ = sepZ + 2.0f * school.velZ + cohZ + f.fleeZ;
        if (blocked) {
            // Turn sideways and rise rather than swim into the rock.
            dX += -2.0f * f.velZ;
            dY += 3.5f;
            dZ += 2.0f * f.velX;
        }
        const float fleeSq = f.fleeX * f.fleeX + f.fleeY * f.fleeY + f.fleeZ * f.fleeZ;
        // A fish hurries while its whole school is alarmed, or while its own flight is longer than
        // about 0.7, even after the school's timer has run out.
        const float targetSpeed = (school.fleeTimer > 0.0f || fleeSq > 0.5f) ? f.speed * 2.2f : f.speed;
        float wantX = f.velX, wantY = f.velY, wantZ = f.velZ;
        const float dSq = dX * dX + dY * dY + dZ * dZ;
        // Only the direction of the summed urges counts; the speed comes from targetSpeed. When
        // they nearly cancel out, the fish keeps its current velocity.
        if (dSq > 0.01f) {
            const float len = std::sqrt(dSq);
            if (len > 0.00001f) {
                wantX = dX / len * targetSpeed;
                wantY = dY / len * targetSpeed;
                wantZ = dZ / len * targetSpeed;
            } else {
                wantX = wantY = wantZ = 0.0f;
            }
        }
        const float steer = dt * 4.2f;
        f.velX += (wantX - f.velX) * steer;
        f.velY += (wantY - f.velY) * steer;
        f.velZ += (wantZ - f.velZ) * steer;

        const float m = std::sqrt(f.velX * f.velX + f.velZ * f.velZ);
        if (m > 0.05f) {
            // Yaw 0 faces +z. The wrap below makes the fish turn the short way: from yaw 3.0 to
            // -3.0 the difference of -6 becomes about 0.28. A fish with almost no horizontal speed
            // keeps its yaw.
            float diff = std::atan2(f.velX, f.velZ) - f.yaw;
            while (diff > 3.14159f) diff -= 6.28318f;
            while (diff < -3.14159f) diff += 6.28318f;
            f.yaw += diff * std::min(1.0f, 6.0f * dt);
        }
        // Rising gives a negative pitch. The floor of 0.1 keeps small vertical drifts of a nearly
        // still fish from tipping it upright.
        f.pitch += (std::atan2(-f.velY, std::max(m, 0.1f)) - f.pitch) * std::min(1.0f, 5.0f * dt);
        f.posX += f.velX * dt;
        f.posY += f.velY * dt;
        f.posZ += f.velZ * dt;
    }
}

}  // namespace

void CreateFishMeshes(FishSchools& fish, IRenderDevice* device)
{
    if (device != nullptr) RebuildFourPropModels(fish.meshes, device);
    // Runs even without a device, so the simulation starts empty either way.
    EmptyAll(fish);
}

void ReleaseFishMeshes(FishSchools& fish, IRenderDevice* device)
{
    if (device != nullptr) {
        for (GpuMesh& mesh : fish.meshes.meshes)
            if (mesh.indexCount != 0 || mesh.vertexBuffer != 0) device->DestroyMesh(mesh);
        fish.meshes.ready = false;
    }
    EmptyAll(fish);
}

void UpdateFishSchools(FishSchools& fish, float dt, const World& world, const Vector3& player, bool playerSwimming)
{
    fish.respawnTimer += dt;
    if (fish.respawnTimer >= kRespawnSeconds) {
        fish.respawnTimer = 0.0f;
        // Culling comes first so that the places it frees under the cap can be filled in the same
        // pass.
        CullFishSchools(fish, player);
        SpawnFishSchools(fish, world, player);
    }
    if (fish.schools.empty() || fish.fish.empty()) return;

    // Schools closer than 16 blocks push each other apart.
    for (std::size_t i = 0; i < fish.schools.size(); ++i) {
        for (std::size_t j = i + 1; j < fish.schools.size(); ++j) {
            FishSchool& a = fish.schools[i];
            FishSchool& b = fish.schools[j];
            const float dx = a.centreX - b.centreX, dy = a.centreY - b.centreY, dz = a.centreZ - b.centreZ;
            const float d2 = dx * dx + dy * dy + dz * dz;
            // Skips pairs out of range, and centres that almost coincide, where the division by d
            // below would blow up.
            if (d2 <= 0.1f || d2 >= 256.0f) continue;
            const float d = std::sqrt(d2);
            // Equal and opposite for the two schools and stronger when closer: at d = 10 and dt =
            // 0.05 each velocity changes by 6 * 1.5 * 0.05 = 0.45.
            const float push = (16.0f - d) * 1.5f * dt / d;
            a.velX += dx * push;
            a.velY += dy * push;
            a.velZ += dz * push;
            b.velX -= dx * push;
            b.velY -= dy * push;
            b.velZ -= dz * push;
        }
    }
    // Has to follow the pushes, because StepSchool brings the altered velocities back to school
    // speed before the fish use them.
    for (FishSchool& school : fish.schools) StepSchool(fish, school, dt, world, player, playerSwimming);
}

void SpawnFishSchools(FishSchools& fish, const World& world, const Vector3& player)
{
    const SpawnRanges ranges = RangesFor(fish.farLife);
    const std::int32_t bx = static_cast<std::int32_t>(std::floor(player.x));
    const std::int32_t bz = static_cast<std::int32_t>(std::floor(player.z));
    const int e = ranges.halfWidth;
    for (int j = -e; j <= e; ++j) {
        for (int i = -e; i <= e; ++i) {
            if (fish.schools.size() >= ranges.cap) return;
            const float cellSq = static_cast<float>(i * i + j * j) * kCellSpacing * kCellSpacing;
            // The lower bound drops just the player's own cell, as its nearest neighbours already
            // give 324. The upper one cuts the corners: with a radius of 68, cell (3, 2) gives
            // 4212 and passes, while (3, 3) gives 5832 and fails.
            if (cellSq < 256.0f || cellSq > ranges.radius * ranges.radius) continue;
            // The step of 18 blocks has to agree with kCellSpacing, which the distance test above
            // uses.
            const std::int32_t x = bx + 18 * i;
            const std::int32_t z = bz + 18 * j;
            if (!world.HasColumn(x, z) || world.GetBlock(x, kWaterTopY, z) != blocks::kWater) continue;
            std::int32_t b = kWaterTopY;
            while (b > kLowestBottomY && world.GetBlock(x, b, z) == blocks::kWater) --b;
            // b is now the first block below the water, or the lowest level searched. With b = 59
            // the water fills 60 to 63, just deep enough, and the home height becomes 61.
            if (kWaterTopY - b < kMinDepth) continue;
            const float hx = static_cast<float>(x) + 0.5f;
            const float hz = static_cast<float>(z) + 0.5f;
            // The grid moves with the player, so a new cell can fall beside an old school. Homes
            // must be 24 blocks apart, which also rules out direct neighbours in the grid (18) but
            // allows diagonal ones (about 25.5).
            const bool crowded = std::any_of(fish.schools.begin(), fish.schools.end(), [&](const FishSchool& s) {
                return HorizontalDistanceSq(s.homeX, s.homeZ, hx, hz) < 576.0f;
            });
            if (crowded) continue;

            FishSchool school;
            KindAndCount(fish.random, world.GetBlock(x, b, z), school.kind, school.fishCount);
            const float a = kSchoolTurn * fish.random.Unit();
            school.homeX = hx;
            school.homeY = static_cast<float>(b + kWaterTopY) / 2.0f;
            school.homeZ = hz;
            school.velX = std::cos(a) * kSchoolSpeed;
            school.velZ = std::sin(a) * kSchoolSpeed;
            school.centreX = school.homeX;
            school.centreY = school.homeY;
            school.centreZ = school.homeZ;
            school.wanderTimer = 2.0f + 3.0f * fish.random.Unit();
            // Taken before the fish are appended, so it marks where this school's run begins;
            // nothing else may append to the vector until the loop ends.
            school.firstFish = static_cast<std::uint32_t>(fish.fish.size());
            for (std::uint32_t n = 0; n < school.fishCount; ++n) {
                FishRandom& r = fish.random;
                SchoolFish f;
                f.posX = school.homeX + 6.4f * r.Unit() - 3.2f;
                f.posY = school.homeY + 2.0f * r.Unit() - 1.0f;
                f.posZ = school.homeZ + 6.4f * r.Unit() - 3.2f;
                f.speed = 1.7f + 0.6f * r.Unit();
                f.velX = std::cos(a) * kSchoolSpeed + 0.6f * r.Unit() - 0.3f;
                f.velY = 0.2f * r.Unit() - 0.1f;
                f.velZ = std::sin(a) * kSchoolSpeed + 0.6f * r.Unit() - 0.3f;
                f.phase = kSchoolTurn * r.Unit();
                f.scale = 0.068f + 0.02f * r.Unit();
                f.yaw = a;
                fish.fish.push_back(f);
            }
            fish.schools.push_back(school);
        }
    }
}

void CullFishSchools(FishSchools& fish, const Vector3& player)
{
    const float keep = RangesFor(fish.farLife).cullDistance;
    const float keepSq = keep * keep;
    // Measured from the fixed home rather than the moving centre, so a school's wandering does not
    // affect whether it is kept.
    const auto far = [&](const FishSchool& s) {
        return HorizontalDistanceSq(s.homeX, s.homeZ, player.x, player.z) > keepSq;
    };
    DropFarGroups(fish.schools, fish.fish, &FishSchool::firstFish, &FishSchool::fishCount, far);
}

void CollectFishInstances(FishSchools& fish, IRenderDevice* device, const Vector3& camera)
{
    if (device == nullptr || fish.schools.empty() || fish.fish.empty()) return;
    for (auto& list : fish.instanceLists) list.clear();
    for (const FishSchool& school : fish.schools) {
        // The kind indexes instanceLists and the meshes, so a value out of range must not get past
        // here.
        if (school.kind >= kFishKindCount) continue;
        const std::size_t end = FishRunEnd(school, fish.fish);
        for (std::size_t i = school.firstFish; i < end; ++i) {
            const SchoolFish& f = fish.fish[i];
            const float dx = f.posX - camera.x, dy = f.posY - camera.y, dz = f.posZ - camera.z;
            // A distance in all three axes from the camera, not the player; fish beyond 48 blocks
            // go on moving but are not drawn.
            if (dx * dx + dy * dy + dz * dz > kDrawDistanceSq) continue;
            fish.instanceLists[school.kind].push_back({f.posX, f.posY, f.posZ, f.scale, f.yaw, f.pitch, f.phase, f.effort});
        }
    }
    // One draw call for each kind that has fish in range, so the cost in calls does not grow with
    // the number of fish.
    for (int kind = 0; kind < kFishKindCount; ++kind) {
        const auto& list = fish.instanceLists[kind];
        if (list.empty()) continue;
        device->DrawSwarmInstances(fish.meshes.meshes[kind], list.data(), static_cast<std::uint32_t>(list.size()));
    }
}

}  // namespace creatures
