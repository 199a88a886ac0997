/*
 * Poses and draws the pet of one remote player from the messages held for that slot, and raises
 * ground dust for its mount events. DrawRemotePet takes the motion from the rider's smoother when
 * the pet is ridden, or from the pet's own message when it walks, and advances the slot's
 * PoseState through PoseModel. EmitMountDust reads the events from that state, finds the ground
 * below and passes ellipses to EmitDustArc, which emits the particles through a seam. Smoother,
 * pose state and DrawnPet record live per slot in assets.characters.
 */
#include "models/draw/remote_pets.h"

#include <cmath>
#include <numbers>

#include "core/vector_math.h"
#include "models/assets/model_assets.h"
#include "models/draw/character_pose_inputs.h"
#include "models/draw/posed_model_drawing.h"
#include "models/draw/remote_slots.h"
#include "models/pose/pose_dispatcher.h"
#include "models/pose/pose_params.h"
#include "render/render_device.h"
#include "scene/spells/spell_effect_system.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr float kWalkingPetRate = 10.0f;
constexpr float kPetYawScale = 5000.0f;
constexpr float kPetSwingTime = 0.6f;
constexpr float kDustViewDistance = 32.0f;

// Such a body alone gets mountActive and, while ridden, the real ground test; other ridden pets
// count as on the ground.
bool PlainGroundQuadruped(const game::CreatureSpecies& species)
{
    return species.style == game::BodyStyle::kQuadruped && species.movementType == game::MovementType::kGround &&
           !species.boss.present;
}

BlockId BlockAtPoint(const World& world, const Vector3& p, float up)
{
    return world.GetBlock(BlockCoord(p.x), BlockCoord(p.y + up), BlockCoord(p.z));
}

// The length of a part's offset along one axis, in blocks; `fallback` when the bone has no part.
float BoneReach(const game::CreatureSpecies& species, game::BoneId bone, bool alongZ, float v, float fallback)
{
    const std::int32_t index = species.boneIndex[static_cast<std::size_t>(bone)];
    if (index < 0 || static_cast<std::size_t>(index) >= species.parts.size())
        return fallback;
    const Vector3& offset = species.parts[static_cast<std::size_t>(index)].offset;
    return std::fabs(alongZ ? offset.z : offset.x) * v;
}

}  // namespace

// Both bounds are excluded and a NaN fails the comparisons, so 0, 8 and NaN all give a scale of 1.
float PetScale(float sent) { return sent > 0.05f && sent < 8.0f ? sent : 1.0f; }

void DrawRemotePet(ModelAssets& assets, IRenderDevice* device, std::size_t slot, const RemotePlayerState& player,
                   World* world, const MotionSmoother& riderSmoother, float dt)
{
    namespace at = appearance_bytes;
    if (slot >= game::kRemoteSlotCount)
        return;
    CharacterDrawState& c = assets.characters;
    DrawnPet& record = c.petDrawn[slot];
    // Cleared before the checks, so an early return below leaves the slot marked as not drawn.
    record.drawn = 0;
    const AppearanceMessage& looks = c.remoteAppearance[slot];
    const std::uint16_t speciesIndex = MessageU16(looks, at::kPetSpecies);
    if (c.hasRemoteAppearance[slot] == 0 || (looks[at::kPetFlags] & at::kPetOut) == 0 || speciesIndex == 0xFFFF) {
        c.petSmoother[slot].started = 0;
        return;
    }
    if (speciesIndex >= assets.creatureDefinitions.size())
        return;
    const game::CreatureSpecies& species = assets.creatureDefinitions[speciesIndex];
    PoseState& state = c.petPoseState[slot];
    // The pose state belongs to the slot, not to the species, so the movement tuning is set afresh
    // when another species takes the slot.
    if (speciesIndex != c.petSpecies[slot]) {
        c.petSpecies[slot] = speciesIndex;
        InitMovementTuning(state);
    }
    MotionSmoother& smoother = c.petSmoother[slot];
    PoseParams p;
    InitPoseParams(p);
    Vector3 position;
    const bool plainGround = PlainGroundQuadruped(species);
    if ((looks[at::kPetFlags] & at::kPetRidden) != 0) {
        // Copying the whole smoother pins the pet to its rider with no lag between them, and after
        // dismounting the walking branch carries on from this motion.
        smoother = riderSmoother;
        position = smoother.position;
        p.velocity = smoother.velocity;
        p.inLiquid = world != nullptr && IsWaterLikeBlock(BlockAtPoint(*world, position, 0.4f)) ? 1 : 0;
        // In liquid, or for a body that is not a plain ground quadruped, this is 1 without a
        // ground test. A plain ground quadruped without a world gets 0.
        p.onGround = p.inLiquid != 0 || !plainGround ||
                             (world != nullptr && StandsOnGround(*world, position, p.velocity.y))
                         ? 1
                         : 0;
        p.ridden = 1;
        p.facingYaw = std::isfinite(player.yaw) ? player.yaw : 0.0f;
    } else {
        if (c.hasRemotePet[slot] == 0)
            return;
        const PetStateMessage& pet = c.remotePet[slot];
        const Vector3 sent{MessageFloat(pet, pet_bytes::kPosition), MessageFloat(pet, pet_bytes::kPosition + 4),
                           MessageFloat(pet, pet_bytes::kPosition + 8)};
        smoother.Update(sent, dt, kWalkingPetRate);
        if (smoother.started == 0)
            return;  // no finite position has arrived yet
        position = smoother.position;
        p.velocity = smoother.velocity;
        p.onGround = world != nullptr && StandsOnGround(*world, position, p.velocity.y)
                         ? 1
                         : 0;
        // The yaw travels as a signed 16-bit number, so the cast has to come before the division:
        // 49828 reads as -15708 and gives -3.1416, half a turn.
        p.facingYaw = static_cast<float>(static_cast<std::int16_t>(MessageU16(pet, pet_bytes::kYaw))) / kPetYawScale;
        p.inLiquid = world != nullptr && IsWaterLikeBlock(BlockAtPoint(*world, position, 0.4f)) ? 1 : 0;
        p.steering = 1;
        p.steerVelocity = riderSmoother.velocity;
        // Done after the smoother has had the real dt, so the position still follows the messages
        // while the pose is given no time. It also turns mountActive off below.
        if ((pet[pet_bytes::kFlags] & pet_bytes::kStandsStill) != 0)
            dt = 0.0f;
    }
    p.holdPose = static_cast<std::uint8_t>(species.factionPose);
    p.swingTime = kPetSwingTime;
    p.mountActive = plainGround && dt > 0.0f ? 1 : 0;
    ModelPose pose;
    PoseModel(species, p, dt, state, pose);

    const float scale = PetScale(MessageFloat(looks, at::kPetScale));
    const std::int32_t variant = looks[at::kPetVariant] < species.modelSets.size() ? looks[at::kPetVariant] : 0;
    // Has to follow PoseModel, which has just advanced the state the events are read from. Runs
    // without a device too.
    EmitMountDust(assets, species, state, position, scale, world);
    if (device != nullptr) {
        const ModelLightLevels light = ModelLightAt(world, position + Vector3{0.0f, 0.6f, 0.0f});
        device->SetModelLight(light.block, light.sky);
        GearAppearance saddles;
        saddles.showSaddles = species.tame.mount ? 1 : 0;
        DrawPosedModel(device, assets.library, species, pose, position, HeldModel{}, variant, HeldModel{}, scale,
                       saddles);
    }
    // The record keeps a pointer into creatureDefinitions, so those elements must stay in place
    // while the record is in use.
    record = DrawnPet{1, &species, pose, position, variant, scale};
}

void EmitMountDust(ModelAssets& assets, const game::CreatureSpecies& species, const PoseState& state,
                   const Vector3& position, float scale, const World* world)
{
    const CharacterDrawSeams& seams = assets.characters.seams;
    if (!seams.mountEvents || !seams.mountDust || world == nullptr)
        return;
    const MountEvents events = seams.mountEvents(state);
    if (events.events == 0 || (position - assets.characters.viewerPosition).Length() > kDustViewDistance)
        return;
    const std::int32_t x = BlockCoord(position.x);
    const std::int32_t z = BlockCoord(position.z);
    // The small drop matters when the feet rest exactly on a block top: y = 64 looks up 63.92 and
    // starts at row 63, then tries 62 and 61.
    const std::int32_t top = BlockCoord(position.y - 0.08f);
    std::int32_t groundRow = 0;
    BlockId ground = blocks::kAir;
    bool found = false;
    for (std::int32_t row = top; row > top - 3 && !found; --row) {
        const BlockId id = world->GetBlock(x, row, z);
        // Water met before solid ground ends the search, so a mount in water raises no dust.
        if (IsWaterLikeBlock(id))
            return;
        if (id == blocks::kAir || id == blocks::kLadder || IsPassableBlock(id))
            continue;
        ground = id;
        groundRow = row;
        found = true;
    }
    if (!found)
        return;
    const float v = scale * species.voxelSize;
    const float back = BoneReach(species, game::BoneId::kFootBackR, true, v, scale * species.width * 0.5f);
    // A missing front foot borrows the back reach, which itself falls back to half the scaled body
    // width.
    const float front = BoneReach(species, game::BoneId::kFootR, true, v, back);
    const float side =
        std::max(BoneReach(species, game::BoneId::kFootBackR, false, v, scale * species.width * 0.3f) + 0.15f, 0.25f);
    DustParticle prepared;
    prepared.position = {position.x, static_cast<float>(groundRow) + 1.05f, position.z};
    prepared.groundBlock = ground;
    const float yaw = state.bodyYaw;
    if ((events.events & 1u) != 0)
        EmitDustArc(assets, prepared, position, yaw, {-back, side + 0.2f, 0.3f, 1.2f, 0.0f, kTwoPi, 6});
    // The first value is the midpoint between hind and front feet. With front 0.6 and back 0.5 it
    // is 0.05, and 0.75 to either side of it spans -0.7 to 0.8, which is 0.2 past each foot.
    if ((events.events & 2u) != 0)
        EmitDustArc(assets, prepared, position, yaw,
                    {(front - back) * 0.5f, side + 0.3f, (front + back) * 0.5f + 0.2f, 1.6f, 0.0f, kTwoPi, 8});
    if ((events.events & 4u) != 0)
        EmitDustArc(assets, prepared, position, yaw,
                    {front + 0.2f, side + 0.3f, 0.25f, 1.8f, 0.0f, std::numbers::pi_v<float>,
                     events.rearKind == 1 ? 8 : 5});
}

void EmitDustArc(ModelAssets& assets, const DustParticle& prepared, const Vector3& body, float yaw, const DustArc& arc)
{
    const auto& emit = assets.characters.seams.mountDust;
    if (!emit || arc.count <= 0)
        return;
    const float rightX = std::cos(yaw);
    const float rightZ = -std::sin(yaw);
    const float forwardX = std::sin(yaw);
    const float forwardZ = std::cos(yaw);
    for (std::int32_t k = 0; k < arc.count; ++k) {
        // The half step puts each particle in the middle of its share of the arc, so on a full
        // turn the first and last do not coincide: six sit at 30, 90 and on to 330 degrees.
        const float theta =
            arc.angle0 + (static_cast<float>(k) + 0.5f) * (arc.angle1 - arc.angle0) / static_cast<float>(arc.count);
        // Here arc.lateral shifts the centre along the facing direction and arc.forward stretches
        // the ellipse that way, while arc.radius reaches across. At yaw 0 facing is +z and across
        // is +x.
        const float w = arc.forward * std::sin(theta) + arc.lateral;
        const float across = arc.radius * std::cos(theta);
        DustParticle particle = prepared;
        particle.position.x = body.x + across * rightX + w * forwardX;
        particle.position.z = body.z + across * rightZ + w * forwardZ;
        const float cs = std::cos(theta);
        const float sn = std::sin(theta);
        // The direction comes from the plain circle, not the stretched ellipse, so the horizontal
        // speed is arc.speed for each particle whatever the shape.
        particle.velocity = {(cs * rightX + sn * forwardX) * arc.speed, 0.6f, (cs * rightZ + sn * forwardZ) * arc.speed};
        emit(assets, particle);
    }
}
