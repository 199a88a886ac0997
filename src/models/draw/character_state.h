// The drawing state of the player characters: the local one and the 32 network slots, what
// each slot last sent, how each was drawn this frame, and the pets of the slots.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/vector_math.h"
#include "models/assets/held_model.h"
#include "models/definitions/creature_species.h"
#include "models/draw/character_pose_inputs.h"
#include "models/draw/gear_appearance.h"
#include "models/draw/title_tag.h"
#include "models/pose/emote_playback.h"
#include "models/pose/model_pose.h"
#include "models/pose/pose_state.h"
#include "models/races/race_records.h"
#include "world/block_ids.h"

struct ModelAssets;
namespace game {
struct ItemDefinition;
}  // namespace game

inline constexpr std::size_t kAppearanceMessageBytes = 131;
inline constexpr std::size_t kPetStateMessageBytes = 21;
inline constexpr std::uint8_t kAppearanceMessageType = 41;
inline constexpr std::uint8_t kPetStateMessageType = 42;

// Byte offsets of the appearance message.
namespace appearance_bytes {
inline constexpr std::size_t kSlot = 5;
inline constexpr std::size_t kColourCount = 6;
inline constexpr std::size_t kColours = 7;
inline constexpr std::size_t kMaxColours = 16;
inline constexpr std::size_t kWorn = 23;  // 11 stacks of 4 bytes
inline constexpr std::size_t kStackBytes = 4;
inline constexpr std::size_t kHeld = 67;
inline constexpr std::size_t kPetSpecies = 71;
inline constexpr std::size_t kPetVariant = 73;
inline constexpr std::size_t kPetFlags = 74;
inline constexpr std::size_t kPetScale = 75;
inline constexpr std::size_t kRiderLift = 79;
inline constexpr std::size_t kTitle = 83;
inline constexpr std::uint8_t kPetOut = 1u << 0;
inline constexpr std::uint8_t kPetRidden = 1u << 1;
}  // namespace appearance_bytes

// Byte offsets of the pet-state message.
namespace pet_bytes {
inline constexpr std::size_t kSlot = 5;
inline constexpr std::size_t kFlags = 6;
inline constexpr std::size_t kYaw = 7;  // signed 16 bits, radians x 5000
inline constexpr std::size_t kPosition = 9;
inline constexpr std::uint8_t kStandsStill = 1u << 0;
}  // namespace pet_bytes

using AppearanceMessage = std::array<std::uint8_t, kAppearanceMessageBytes>;
using PetStateMessage = std::array<std::uint8_t, kPetStateMessageBytes>;

// One network slot's player as the session's player list holds it.
struct RemotePlayerState {
    std::uint8_t active = 0;
    Vector3 position;  // feet
    float yaw = 0.0f;
    float pitch = 0.0f;
    std::uint8_t flags = 0;
    std::uint16_t race = 0;
    std::uint16_t heldItem = 0xFFFF;
    std::uint8_t emote = 0;          // emote number + 1, 0 none
    std::uint8_t emoteSequence = 0;  // counts emote starts
    std::array<std::uint8_t, 2> eventCounters{};  // four 4-bit counters: hit, swing, strike, use
    std::int8_t hitYaw = 0;          // x pi / 127
};

// Flag bits of RemotePlayerState.
namespace remote_flags {
inline constexpr std::uint8_t kAttacking = 1u << 1;
inline constexpr std::uint8_t kSprinting = 1u << 2;
inline constexpr std::uint8_t kFlying = 1u << 3;
inline constexpr std::uint8_t kGliding = 1u << 4;
inline constexpr std::uint8_t kAtStall = 1u << 5;
inline constexpr std::uint8_t kRiding = 1u << 6;
inline constexpr std::uint8_t kSleeping = 1u << 7;
}  // namespace remote_flags

// A character's pose as drawn this frame, read again by the shadow pass, the title tags,
// the rarity lights and the first-person drawing.
struct DrawnCharacter {
    std::uint8_t drawn = 0;
    const game::CreatureSpecies* species = nullptr;
    ModelPose pose;
    Vector3 position;
    HeldModel held;
    std::int32_t modelSet = 0;
    GearAppearance gear;
};

struct RemoteEventState {
    RemoteEmoteClock emote;  // the emote bytes last received and the seconds into it
    std::uint8_t countersKnown = 0;
    std::array<std::uint8_t, 4> counters{};
    std::array<float, 4> clocks{1e9f, 1e9f, 1e9f, 1e9f};
};

struct DrawnPet {
    std::uint8_t drawn = 0;
    const game::CreatureSpecies* species = nullptr;
    ModelPose pose;
    Vector3 position;
    std::int32_t variant = 0;
    float scale = 1.0f;
};

// The wetness and heat that shade a character; both 0..1.
struct CharacterShade {
    float wetness = 0.0f;
    float heat = 0.0f;
};

// The mount events of a pet's pose this frame: bit 0 a jump starts, bit 1 a landing, bit 2
// a rear; rearKind 1 for a big rear after a gallop.
struct MountEvents {
    std::uint8_t events = 0;
    std::uint8_t rearKind = 0;
};

// One dust particle of a pet's jump, landing or rear.
struct DustParticle {
    Vector3 position;
    Vector3 velocity;
    BlockId groundBlock = 0;  // the block whose colour the dust takes
};

// The slot of the local player in the seams' calls; remote slots are 0..31.
inline constexpr std::int32_t kLocalCharacter = -1;

// The character drawing's calls into the ground and spell effects and the mount layer of
// the posing, which are built elsewhere; each does nothing while empty.
struct CharacterDrawSeams {
    // Splashes, drips and footsteps of one character.
    std::function<void(ModelAssets&, std::int32_t slot, const Vector3& position, const Vector3& velocity,
                       bool grounded, bool effectsAllowed, bool visible)>
        groundEffects;
    // Forgets a character's effect state (its slot emptied).
    std::function<void(ModelAssets&, std::int32_t slot)> resetEffects;
    // The character's wetness and heat.
    std::function<CharacterShade(const ModelAssets&, std::int32_t slot)> shade;
    // Water poured from or scooped into a bucket in the hand.
    std::function<void(ModelAssets&, std::int32_t slot, const HeldModel& held, std::uint16_t heldItem,
                       const game::CreatureSpecies& species, const ModelPose& pose, const Vector3& position)>
        bucketWater;
    // The trail and sparks of a held staff.
    std::function<void(ModelAssets&, std::int32_t slot, std::uint8_t tier, const game::ItemDefinition& staff,
                       float charge, const game::CreatureSpecies& species, const ModelPose& pose,
                       const Vector3& position, const HeldModel& held)>
        staffEffects;
    // What the mount layer of the last pose set.
    std::function<MountEvents(const PoseState&)> mountEvents;
    // One budgeted particle of mount dust.
    std::function<void(ModelAssets&, const DustParticle&)> mountDust;
};

// The state of the local character and of the 32 network slots.
struct CharacterDrawState {
    // Written by the session each frame before drawing.
    std::int32_t defaultStaffLevel = 0;
    std::int32_t staffLevelOverride = 0;
    float localEmoteTime = -1.0f;
    std::int32_t localEmoteIndex = -1;
    EventClocks localEventClocks;
    CharacterActions localActions;  // spellCast is cleared once read
    Vector3 viewerPosition;
    std::array<std::uint8_t, game::kRemoteSlotCount> remoteCastEvent{};

    // The local character.
    MotionSmoother localSmoother;
    PoseState localPoseState;
    std::int32_t localRace = -1;
    Vector3 localHandPoint;
    std::uint8_t localHandPointValid = 0;
    std::uint16_t localHeldItem = 0xFFFF;
    std::uint8_t localHoldPose = 0;
    float localSwingTime = 0.45f;
    float localCharge = 0.0f;
    GearAppearance localGear;
    HeldModel localLastHeld;
    DrawnCharacter localDrawn;
    std::uint8_t localBodyVisible = 0;

    // What each slot last sent.
    std::array<AppearanceMessage, game::kRemoteSlotCount> remoteAppearance{};
    std::array<std::uint8_t, game::kRemoteSlotCount> hasRemoteAppearance{};
    std::array<PetStateMessage, game::kRemoteSlotCount> remotePet{};
    std::array<std::uint8_t, game::kRemoteSlotCount> hasRemotePet{};
    std::array<GearAppearance, game::kRemoteSlotCount> remoteGear{};
    std::array<std::int32_t, game::kRemoteSlotCount> raceModelSet{};

    // How each slot is drawn.
    std::array<std::uint16_t, game::kRemoteSlotCount> remoteLastHeld{};
    std::array<std::uint8_t, game::kRemoteSlotCount> remoteHeldKnown{};
    std::array<std::uint8_t, game::kRemoteSlotCount> remoteBucketActive{};
    std::array<std::uint8_t, game::kRemoteSlotCount> remoteBucketFills{};
    std::array<float, game::kRemoteSlotCount> remoteBucketTime{};
    std::array<HeldModel, game::kRemoteSlotCount> remoteLastHeldModel{};
    std::array<DrawnCharacter, game::kRemoteSlotCount> remoteDrawn{};
    std::array<std::int32_t, game::kRemoteSlotCount> remoteRace{};
    std::array<MotionSmoother, game::kRemoteSlotCount> remoteSmoother{};
    std::array<PoseState, game::kRemoteSlotCount> remotePoseState{};
    std::array<RemoteEventState, game::kRemoteSlotCount> remoteEvents{};

    // The slots' pets.
    std::array<std::uint16_t, game::kRemoteSlotCount> petSpecies{};
    std::array<MotionSmoother, game::kRemoteSlotCount> petSmoother{};
    std::array<PoseState, game::kRemoteSlotCount> petPoseState{};
    std::array<DrawnPet, game::kRemoteSlotCount> petDrawn{};

    CharacterDrawSeams seams;

    CharacterDrawState();
};
