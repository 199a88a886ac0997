// Rare gear shows on a character: a held item of rarity 3 or more glows along its length and
// sheds glowing specks; worn pieces of rarity 3 or more give a soft chest glow and specks
// swirling up the body. The glows go to the frame's glow list; the sparkles are kept, moved
// and drawn here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/random.h"
#include "core/vector_math.h"
#include "models/assets/held_model.h"
#include "models/draw/character_effects.h"
#include "render/mesh_data.h"
#include "render/render_device.h"

namespace game {
struct CreatureSpecies;
}
struct GearAppearance;
struct ModelLibrary;
struct ModelPose;

inline constexpr std::size_t kMaxSparkles = 800;

// One soft glow in the world, drawn later by the session.
struct GlowSprite {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::uint32_t colour = 0;  // 0xRRGGBB
    float size = 0.0f;         // world units
    float alpha = 0.0f;
};

struct Sparkle {
    Vector3 position;
    Vector3 velocity;
    float life = 0.0f;      // seconds left
    float lifeSpan = 0.0f;  // seconds at birth
    float size = 0.0f;
    std::uint8_t tier = 0;
};

// A character as drawn this frame, as the glows read it. `pose` may be null: no hand line.
struct RarityCharacter {
    bool drawn = false;
    const game::CreatureSpecies* species = nullptr;
    const ModelPose* pose = nullptr;
    Vector3 position;
    HeldModel held;  // its placement with the tip filled in (HeldItemTip)
    const GearAppearance* gear = nullptr;
};

// The owed held and body sparkles of one character.
struct SparkleAccumulators {
    float held = 0.0f;
    float body = 0.0f;
};

struct SparkleField {
    std::vector<Sparkle> sparkles;
    XorShift32 random{kDrawRandomSeed};
};

// 0, 1 or 2 for rarities 3, 4 and 5 or more; -1 below 3.
int RarityTier(std::uint8_t rarity);
std::uint32_t RarityGlowColour(int tier);

// The placement with its tip set: the given one, else the face centre of the model's box
// farthest from the grip.
HeldModel HeldItemTip(const HeldModel& held, const ModelLibrary& library);

// Appends this character's held and body glows, pulsing at time T with phase phi.
void AddRarityGlows(const RarityCharacter& character, float time, float phase, std::vector<GlowSprite>& glows);

// Adds the sparkles owed over dt, up to the field's cap; clears the accumulators when nothing shows.
void EmitRaritySparkles(SparkleField& field, const RarityCharacter& character, SparkleAccumulators& owed, float dt);

// The frame's glows of the local character (null when it is not shown, as in first person)
// and of the remote slots, in slot order with their own phases.
void CollectRarityGlows(const RarityCharacter* local, std::span<const RarityCharacter> remotes, float time,
                        std::vector<GlowSprite>& glows);

// Ages and moves every sparkle, removing the dead, then draws the living in one instanced draw
// per tier with the tier's mesh; `device` may be null (nothing drawn).
void UpdateRaritySparkles(SparkleField& field, const std::array<GpuMesh, 3>& meshes,
                          std::array<std::vector<MeshInstance>, 3>& instances, IRenderDevice* device, float dt);
