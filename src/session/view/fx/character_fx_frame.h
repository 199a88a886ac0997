// The session's side of the character effects: what they emit into, when their frame
// begins, and where their glows and sparkles are drawn. Writes the effects record and the
// systems it is handed; a missing model set (null) leaves the seams and glows alone.
#pragma once

#include <vector>

#include "core/vector_math.h"

class IRenderDevice;
struct ModelAssets;
struct ParticleSystem;
struct SessionCharacterFx;
struct SpellEffectSystem;
namespace creatures {
struct GlowLight;
}  // namespace creatures

// What the character effects emit into this frame, and how.
struct CharacterFxInputs {
    ModelAssets* models = nullptr;
    ParticleSystem* particles = nullptr;         // the block particles
    SpellEffectSystem* spellEffects = nullptr;   // the local player's
    Vector3 viewer;
    bool reducedParticles = false;
    float frameSeconds = 0.0f;
};

// Before the characters are drawn: the seams on the model assets, the block particles and
// spell effects they emit into, the viewer and the budgets. The liquid effects are the
// ambient's, connected by the frame before this call.
void BeginSessionCharacterFx(SessionCharacterFx& fx, const CharacterFxInputs& inputs);
// After the characters are drawn: the frame's rarity glows, at the session clock's `realTime`.
void CollectSessionCharacterGlows(SessionCharacterFx& fx, const ModelAssets* models, double realTime);
// After the world's effects: the sparkles of rare gear.
void DrawSessionCharacterSparkles(SessionCharacterFx& fx, ModelAssets* models, IRenderDevice* device,
                                  double frameSeconds);
// The rarity glows as entries of the frame's light list, which is drawn as soft glows.
void AppendCharacterGlowLights(const SessionCharacterFx& fx, std::vector<creatures::GlowLight>& lights);
