/*
 * Turns the pet record into a drawn model. DrawPet gathers the pose inputs from what UpdatePets
 * left in the record, has PoseModel write the pose into the pet, and then draws it. DrawPetShadow
 * skips the posing and draws the stored pose, so the two passes share one pose and the animation
 * time enters only through DrawPet.
 */
#include "creatures/pet/pet_drawing.h"

#include "models/assets/held_model.h"
#include "models/draw/gear_appearance.h"
#include "models/draw/posed_model_drawing.h"
#include "models/pose/pose_dispatcher.h"

namespace creatures {
namespace {

constexpr float kPetSwingSeconds = 0.6f;
constexpr float kSwimmingWaterShare = 0.3f;

void DrawAsPosed(Pet& pet, IRenderDevice* device, const ModelLibrary& library, const game::CreatureSpecies& species)
{
    GearAppearance gear;  // a pet wears nothing; a mount shows its saddle
    gear.showSaddles = species.tame.mount ? 1 : 0;
    DrawPosedModel(device, library, species, pet.pose, pet.body.position, HeldModel{}, pet.variant, HeldModel{},
                   PetGrowthScale(pet), gear);
}

}  // namespace

PoseParams PetPoseInputs(const Pet& pet, const game::CreatureSpecies& species)
{
    PoseParams p;
    InitPoseParams(p);
    const bool quadruped = species.style == game::BodyStyle::kQuadruped;
    const bool ground = species.movementType == game::MovementType::kGround;
    const bool boss = species.boss.present;
    p.velocity = pet.velocity;
    // A ridden pet reads as airborne only if it is a four-legged ground species, no boss, out of
    // water and off the ground. A flying mount, for example, is always reported as on the ground.
    if (!pet.riding)
        p.onGround = pet.body.onGround != 0 ? 1 : 0;
    else
        p.onGround = !pet.mountAirborne || pet.mountInWater || !quadruped || !ground || boss ? 1 : 0;
    p.facingYaw = pet.facing;
    p.holdPose = static_cast<std::uint8_t>(species.factionPose);
    // Both flags come from the one-step bite mark; the length of the swing is given separately by
    // swingTime.
    p.attacking = pet.attackedThisStep ? 1 : 0;
    p.attackStart = pet.attackedThisStep ? 1 : 0;
    p.swingTime = kPetSwingSeconds;
    p.ridden = pet.riding ? 1 : 0;
    // Does not ask whether anyone rides: an unridden pet of a fitting species gets it too.
    p.mountActive = quadruped && ground && !boss && !pet.knockedOut ? 1 : 0;
    // During a ride the body is not moved by MoveBody, so the block sampled by StepRidden takes
    // the place of waterFraction.
    p.inWater = (pet.riding ? pet.mountInWater : pet.body.waterFraction > kSwimmingWaterShare) ? 1 : 0;
    p.steerVelocity = pet.lastPlayerVelocity;
    p.noMoveInput = pet.riding ? 0 : 1;
    return p;
}

void DrawPet(Pet& pet, IRenderDevice* device, const ModelLibrary& library,
             const std::vector<game::CreatureSpecies>& species, float animationTime)
{
    const game::CreatureSpecies* s = pet.active ? PetSpecies(pet, species) : nullptr;
    if (s == nullptr || device == nullptr)
        return;
    const PoseParams params = PetPoseInputs(pet, *s);
    PoseModel(*s, params, pet.knockedOut ? 0.0f : animationTime, pet.poseState, pet.pose);
    DrawAsPosed(pet, device, library, *s);
}

// Shows whatever pose the record holds: that of the last DrawPet call, or the default one if there
// was none.
void DrawPetShadow(Pet& pet, IRenderDevice* device, const ModelLibrary& library,
                   const std::vector<game::CreatureSpecies>& species)
{
    const game::CreatureSpecies* s = pet.active ? PetSpecies(pet, species) : nullptr;
    if (s == nullptr || device == nullptr)
        return;
    DrawAsPosed(pet, device, library, *s);
}

}  // namespace creatures
