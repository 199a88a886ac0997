/*
 * Breaks a slain creature into its posed model parts and keeps each part flying until its lifetime
 * ends. The break poses the model once, turns each placed part into a piece with a random launch
 * and appends it to the world's bodyPieces list. The update then moves, bounces and ages that
 * list, and drawing reads it without changing it. A piece keeps its matrix from the break, so its
 * later motion lives in displacement and spin alone.
 */
#include "creatures/drawing/body_pieces.h"

#include <algorithm>
#include <cmath>

#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/model_library.h"
#include "models/pose/motion_math.h"
#include "models/pose/pose_dispatcher.h"
#include "render/render_device.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace creatures {

namespace {

// Longer frames are cut to this step, so one step adds at most 1.1 blocks/s of fall speed.
constexpr float kMaxStepSeconds = 0.05f;
constexpr float kGravity = 22.0f;  // blocks/s²
// The ground is probed this far below the pivot, so a landing leaves the pivot 0.15 above the
// block's top.
constexpr float kFloorProbe = 0.15f;
constexpr float kBounce = -0.3f;
constexpr float kBounceFriction = 0.55f;
constexpr float kDrawRangeSquared = 8100.0f;  // 90 blocks
constexpr float kFadeSeconds = 0.5f;
constexpr float kLeastFade = 0.01f;

}  // namespace

void CreatureWorld::ShatterCreature(const Creature& creature, const game::CreatureSpecies& speciesRecord,
                                    const ModelLibrary& library)
{
    // Posed from a copy, with no advance, so the creature's own animation does not move on.
    PoseState state = creature.pose;
    PoseParams params;
    InitPoseParams(params);
    params.velocity = creature.velocity;
    params.facingYaw = creature.Yaw();
    ModelPose posed;
    ResetModelPose(posed);
    PoseModel(speciesRecord, params, 0.0f, state, posed);
    // This has to stand between posing and collecting, because the placements are built from the
    // posed model's yaw.
    if (speciesRecord.movementType == game::MovementType::kAir && creature.perched == 0)
        posed.modelYaw = creature.Yaw();
    CollectPartPlacements(speciesRecord, posed, creature.position, creature.variant, creature.scale, library,
                          posedParts);

    float dx = creature.position.x - creature.lastHitOrigin.x;
    float dz = creature.position.z - creature.lastHitOrigin.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    // A hit from the creature's own column gives no direction; the pieces then scatter by their
    // random speeds alone, and nothing is divided by zero.
    if (length > 0.01f) {
        dx /= length;
        dz /= length;
    } else {
        dx = 0.0f;
        dz = 0.0f;
    }
    // Small creatures fly apart faster.
    const float k = std::clamp(2.6f / std::max(0.5f, speciesRecord.height * creature.scale), 1.2f, 5.0f);

    const std::size_t added = posedParts.size();
    // The oldest pieces make room, as many as arrive: with 590 kept and 20 new, 20 go from the
    // front and the list stays at 590.
    if (bodyPieces.size() + added > kMaxBodyPieces) {
        const std::size_t cut = std::min(added, bodyPieces.size());
        bodyPieces.erase(bodyPieces.begin(), bodyPieces.begin() + static_cast<std::ptrdiff_t>(cut));
    }
    for (const PartPlacement& part : posedParts) {
        BodyPiece piece;
        piece.model = part.model;
        piece.mirrored = part.mirror;
        piece.partMatrix = part.transform;
        piece.pivot = part.centre;
        piece.blockLight = creature.blockLight;
        piece.skyLight = creature.skyLight;
        const float r1 = RandomUnit();
        const float r2 = RandomUnit();
        const float r3 = RandomUnit();
        const float r4 = RandomUnit();
        const float r5 = RandomUnit();
        const float r6 = RandomUnit();
        const float r7 = RandomUnit();
        const float r8 = RandomUnit();
        // The push away from the last hit is 1.2 to 2.4 times k. A scaled height of 1 gives k =
        // 2.6, and one of 4 gives 0.65, raised to 1.2.
        const float u = (1.2f * r1 + 1.2f) * k;
        piece.velocity = {3.2f * r2 - 1.6f + u * dx, 3.5f * r3 + 3.0f, 3.2f * r4 - 1.6f + u * dz};
        piece.spinRate = {18.0f * r5 - 9.0f, 12.0f * r6 - 6.0f, 18.0f * r7 - 9.0f};
        piece.lifetime = 0.8f * r8 + 2.2f;
        bodyPieces.push_back(piece);
    }
}

void CreatureWorld::UpdateBodyPieces(const World& world, float dt)
{
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(dt > 0.0f))
        return;
    const float h = std::min(dt, kMaxStepSeconds);
    for (BodyPiece& piece : bodyPieces) {
        piece.age += h;
        piece.velocity.y -= kGravity * h;
        piece.displacement = piece.displacement + piece.velocity * h;
        piece.spin = piece.spin + piece.spinRate * h;
        const Vector3 test = piece.pivot + piece.displacement - Vector3{0.0f, kFloorProbe, 0.0f};
        // A rising piece skips the ground test; otherwise a fresh bounce could be caught again by
        // the block it just left.
        if (piece.velocity.y >= 0.0f)
            continue;
        const std::int32_t cellY = FloorToInt(test.y);
        if (IsPassableBlock(world.GetBlock(FloorToInt(test.x), cellY, FloorToInt(test.z))))
            continue;
        // Lifted onto the block's top face; the bounce loses most of the fall and some glide.
        piece.displacement.y += static_cast<float>(cellY + 1) - test.y;
        // A landing at -5 blocks/s goes back up at 1.5.
        piece.velocity.y *= kBounce;
        piece.velocity.x *= kBounceFriction;
        piece.velocity.z *= kBounceFriction;
        piece.spinRate = piece.spinRate * kBounceFriction;
    }
    // Removal waits until the loop is over, since erasing inside it would invalidate the
    // iteration. Age adds up the capped steps, so slow frames stretch a piece's life.
    std::erase_if(bodyPieces, [](const BodyPiece& piece) { return piece.age >= piece.lifetime; });
}

void DrawBodyPieces(const CreatureWorld& world, IRenderDevice& device, const ModelLibrary& library,
                    const Vector3& camera)
{
    for (const BodyPiece& piece : world.bodyPieces) {
        const Vector3 at = piece.pivot + piece.displacement;
        const Vector3 d = at - camera;
        if (d.x * d.x + d.y * d.y + d.z * d.z > kDrawRangeSquared)
            continue;
        // The piece shrinks away during its last half second.
        const float fade = std::clamp((piece.lifetime - piece.age) / kFadeSeconds, 0.0f, 1.0f);
        if (fade <= kLeastFade)
            continue;
        device.SetModelLight(piece.blockLight, piece.skyLight);
        // The factors apply from left to right: the pivot goes to the origin, the part spins and
        // shrinks there, then moves to its present place. Spinning before the first shift would
        // swing it around the world origin.
        Matrix4 matrix = MultiplyMatrix4(piece.partMatrix, TranslationMatrix4(Vector3{0.0f, 0.0f, 0.0f} - piece.pivot));
        matrix = MultiplyMatrix4(matrix, RotationFromEuler(piece.spin));
        matrix = MultiplyMatrix4(matrix, ScaleMatrix4(fade));
        matrix = MultiplyMatrix4(matrix, TranslationMatrix4(at));
        library.Draw(&device, piece.model, piece.mirrored != 0, matrix);
    }
}

}  // namespace creatures
