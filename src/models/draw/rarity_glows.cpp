/*
 * Turns the rarity of a character's held item and worn gear into two effects. Glows are stateless:
 * they are computed from the time and appended to the caller's list. Sparkles persist in a
 * SparkleField: EmitRaritySparkles adds them at a rate carried in per-character accumulators, and
 * UpdateRaritySparkles ages, moves and draws them. Held effects sit on the line from hand to tip,
 * so the RarityCharacter should already hold the result of HeldItemTip.
 */
#include "models/draw/rarity_glows.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/definitions/creature_species.h"
#include "models/draw/character_effects.h"
#include "models/draw/bone_matrices.h"
#include "models/draw/gear_appearance.h"
#include "models/model_library.h"
#include "models/voxel_model.h"

namespace {

constexpr std::array<std::uint32_t, 3> kTierColours = {0xA855F7u, 0xEAB308u, 0xEF4444u};

// Gates glows and new sparkles alike, and an open stall turns both off. Past this test species and
// gear are non-null, so the callers dereference them without a check.
bool Shows(const RarityCharacter& c) { return c.drawn && c.species != nullptr && c.gear != nullptr && c.gear->stallOpen == 0; }

// The hand and the held item's tip in the world; false without a posed right hand.
bool HandLine(const RarityCharacter& c, Vector3& hand, Vector3& tip)
{
    return c.pose != nullptr && HandAndTipPositions(*c.species, *c.pose, c.position, c.held, hand, tip);
}

bool HasHeldModel(const RarityCharacter& c) { return c.held.model != kNoModel; }

}  // namespace

int RarityTier(std::uint8_t rarity)
{
    if (rarity < 3) return -1;
    return std::min<int>(rarity - 3, 2);
}

// The clamp gives the -1 of RarityTier the lowest tier's colour instead of an index outside the
// table.
std::uint32_t RarityGlowColour(int tier) { return kTierColours[static_cast<std::size_t>(std::clamp(tier, 0, 2))]; }

HeldModel HeldItemTip(const HeldModel& held, const ModelLibrary& library)
{
    if (held.hasTip != 0 || held.model == kNoModel) return held;
    const VoxelModel* model = library.GetModel(held.model);
    if (model == nullptr) return held;
    const float sx = static_cast<float>(model->sizeX);
    const float sy = static_cast<float>(model->sizeY);
    const float sz = static_cast<float>(model->sizeZ);
    const std::array<Vector3, 6> faces = {{{0.0f, sy / 2, sz / 2}, {sx, sy / 2, sz / 2}, {sx / 2, 0.0f, sz / 2},
                                           {sx / 2, sy, sz / 2}, {sx / 2, sy / 2, 0.0f}, {sx / 2, sy / 2, sz}}};
    HeldModel out = held;
    // Starts below zero so that the first face is taken even at distance 0. A 2 x 10 x 2 box
    // gripped at (1, 1, 1) scores 17 for the four side faces, 1 for the bottom and 81 for the top,
    // so the tip becomes (1, 10, 1).
    float best = -1.0f;
    for (const Vector3& f : faces) {
        const float dx = f.x - held.grip.x;
        const float dy = f.y - held.grip.y;
        const float dz = f.z - held.grip.z;
        const float d = dx * dx + dy * dy + dz * dz;
        if (d > best) {  // strictly farther: the first face wins a tie
            best = d;
            out.tip = f;
        }
    }
    out.hasTip = 1;
    return out;
}

void AddRarityGlows(const RarityCharacter& c, float time, float phase, std::vector<GlowSprite>& glows)
{
    if (!Shows(c)) return;
    const GearAppearance& gear = *c.gear;
    Vector3 hand;
    Vector3 tip;
    if (gear.heldRarity > 2 && HasHeldModel(c) && HandLine(c, hand, tip)) {
        const int k = RarityTier(gear.heldRarity);
        // The pulse runs from 0 to 1. For tier 2 the size then swings between 0.621 and 0.759 and
        // the alpha between 0.45 and 0.7.
        const float pulse = 0.5f + 0.5f * std::sin(4.0f * time + phase);
        glows.push_back({(hand.x + tip.x) / 2, (hand.y + tip.y) / 2, (hand.z + tip.z) / 2, RarityGlowColour(k),
                         (0.45f + 0.12f * static_cast<float>(k)) * (0.9f + 0.2f * pulse), 0.45f + 0.25f * pulse});
    }
    if (gear.topRarity >= 3) {
        const int k = RarityTier(gear.topRarity);
        // Slower and fainter than the held glow: alpha stays between 0.12 and 0.2.
        const float pulse = 0.5f + 0.5f * std::sin(2.2f * time + phase);
        glows.push_back({c.position.x, c.position.y + 0.6f * c.species->height, c.position.z, RarityGlowColour(k),
                         (0.7f + 0.1f * static_cast<float>(k)) * (0.95f + 0.1f * pulse), 0.12f + 0.08f * pulse});
    }
}

void CollectRarityGlows(const RarityCharacter* local, std::span<const RarityCharacter> remotes, float time,
                        std::vector<GlowSprite>& glows)
{
    if (local != nullptr) AddRarityGlows(*local, time, 0.0f, glows);
    // The phase comes from the slot index, so neighbouring remotes do not pulse in step, and a
    // slot that is not shown leaves the phases of the others alone.
    for (std::size_t i = 0; i < remotes.size(); ++i)
        AddRarityGlows(remotes[i], time, 1.3f * static_cast<float>(i + 1), glows);
}

void EmitRaritySparkles(SparkleField& field, const RarityCharacter& c, SparkleAccumulators& owed, float dt)
{
    if (!Shows(c)) {
        owed = {};
        return;
    }
    const GearAppearance& gear = *c.gear;
    std::vector<Sparkle>& list = field.sparkles;
    if (gear.heldRarity < 3 || !HasHeldModel(c)) {
        owed.held = 0.0f;
    } else {
        Vector3 g;
        Vector3 p;
        if (HandLine(c, g, p)) {
            const int k = RarityTier(gear.heldRarity);
            const float kf = static_cast<float>(k);
            // The fraction left over is carried to the next frame, so the rate does not depend on
            // the frame rate. Tier 2 owes 26 a second: at dt = 1/60 that is 0.43 a frame, so the
            // third frame sheds one and keeps 0.3.
            owed.held += (12.0f + 7.0f * kf) * dt;
            while (owed.held >= 1.0f && list.size() < kMaxSparkles) {
                owed.held -= 1.0f;
                // One fraction shared by all three axes keeps the speck on the line from hand to
                // tip.
                const float u = DrawFraction(field.random);
                float r[5];
                for (float& v : r) v = DrawFraction(field.random);
                Sparkle s;
                s.position = {g.x + (p.x - g.x) * u, g.y + (p.y - g.y) * u, g.z + (p.z - g.z) * u};
                s.velocity = {(r[0] - 0.5f) * 0.6f, 0.35f + 0.5f * r[1], (r[2] - 0.5f) * 0.6f};
                s.life = s.lifeSpan = 0.45f + 0.45f * r[3];
                s.size = 0.05f + 0.03f * r[4] + 0.01f * kf;
                s.tier = static_cast<std::uint8_t>(k);
                list.push_back(s);
            }
        }
    }
    if (gear.topRarity < 3) {
        owed.body = 0.0f;
        return;
    }
    const int k = RarityTier(gear.topRarity);
    const float kf = static_cast<float>(k);
    owed.body += (6.0f + 4.0f * kf) * dt;
    while (owed.body >= 1.0f && list.size() < kMaxSparkles) {
        owed.body -= 1.0f;
        float r[6];
        for (float& v : r) v = DrawFraction(field.random);
        const float theta = kTwoPi * r[0];
        const float radius = 0.35f + 0.25f * r[1];
        Sparkle s;
        s.position = {c.position.x + radius * std::cos(theta), c.position.y + r[2] * 0.9f * c.species->height,
                      c.position.z + radius * std::sin(theta)};
        // The horizontal part is tangent to the circle the speck was placed on, so it sets off
        // sideways round the body while it rises.
        s.velocity = {-0.25f * std::sin(theta), 0.55f + 0.4f * r[3], 0.25f * std::cos(theta)};
        s.life = s.lifeSpan = 0.8f + 0.5f * r[4];
        s.size = 0.05f + 0.02f * r[5] + 0.01f * kf;
        s.tier = static_cast<std::uint8_t>(k);
        list.push_back(s);
    }
}

void UpdateRaritySparkles(SparkleField& field, const std::array<GpuMesh, 3>& meshes,
                          std::array<std::vector<MeshInstance>, 3>& instances, IRenderDevice* device, float dt)
{
    // Cleared rather than replaced, so the caller's lists keep their capacity from frame to frame.
    for (auto& list : instances) list.clear();
    std::vector<Sparkle>& sparkles = field.sparkles;
    for (std::size_t i = 0; i < sparkles.size();) {
        Sparkle& s = sparkles[i];
        s.life -= dt;
        if (s.life <= 0.0f) {
            s = sparkles.back();  // the moved sparkle is examined next
            sparkles.pop_back();
            continue;
        }
        s.position.x += s.velocity.x * dt;
        s.position.y += s.velocity.y * dt;
        s.position.z += s.velocity.z * dt;
        // Shrinks over the last half of its life; w = -(64 + size) asks for an unlit, self-coloured box.
        const float size = std::min(1.0f, 2.0f * s.life / s.lifeSpan) * s.size;
        // Half the size comes off each axis so that the box stays centred on the speck while it
        // shrinks. The index is capped because there are three lists.
        instances[std::min<std::size_t>(s.tier, 2)].push_back(
            {s.position.x - size / 2, s.position.y - size / 2, s.position.z - size / 2, -(64.0f + size)});
        ++i;
    }
    // Ageing is finished by here, so without a device the sparkles still move and die on time.
    if (device == nullptr) return;
    for (std::size_t t = 0; t < instances.size(); ++t) {
        if (instances[t].empty() || meshes[t].indexCount == 0) continue;
        device->DrawInstanced(meshes[t], instances[t].data(), static_cast<std::uint32_t>(instances[t].size()), 0.0f);
    }
}
