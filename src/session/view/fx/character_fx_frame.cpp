/*
 * Frames the character effects around the drawing of the characters: set up targets before,
 * collect glows after, then update sparkles. The glows gathered in the effects record are what the
 * light list is later filled from, so collecting has to come before appending.
 */
#include "session/view/fx/character_fx_frame.h"

#include "creatures/drawing/creature_lights.h"
#include "models/assets/model_assets.h"
#include "session/state/fx/session_character_fx.h"

void BeginSessionCharacterFx(SessionCharacterFx& fx, const CharacterFxInputs& inputs)
{
    if (inputs.models != nullptr)
        InstallCharacterFxSeams(fx, *inputs.models);
    // Set on each call, null included, and before the frame begins, so no pointer from an earlier
    // frame is left in use.
    fx.frame.particles = inputs.particles;
    fx.frame.spellEffects = inputs.spellEffects;
    BeginCharacterFxFrame(fx, inputs.viewer, inputs.reducedParticles, inputs.frameSeconds);
}

void CollectSessionCharacterGlows(SessionCharacterFx& fx, const ModelAssets* models, double realTime)
{
    if (models != nullptr)
        CollectCharacterGlows(fx, *models, static_cast<float>(realTime));
}

void DrawSessionCharacterSparkles(SessionCharacterFx& fx, ModelAssets* models, IRenderDevice* device,
                                  double frameSeconds)
{
    if (models != nullptr)
        UpdateCharacterSparkles(fx, *models, device, static_cast<float>(frameSeconds));
}

void AppendCharacterGlowLights(const SessionCharacterFx& fx, std::vector<creatures::GlowLight>& lights)
{
    // Copies the values and leaves the glows in the record.
    for (const GlowSprite& glow : fx.glows)
        lights.push_back({glow.x, glow.y, glow.z, glow.colour, glow.size, glow.alpha});
}
