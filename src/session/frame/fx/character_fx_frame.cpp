/*
 * Links the character effects to the session: it hands them their particle, spell and liquid
 * outlets, starts their frame, and later collects glows and updates sparkles.
 * BeginSessionCharacterFx has to run before the characters emit anything, since it sets those
 * outlets. The glows gathered afterwards stay in the session's effects record, from which
 * AppendCharacterGlowLights copies them into a light list.
 */
#include "session/frame/fx/character_fx_frame.h"

#include "creatures/drawing/creature_lights.h"
#include "models/assets/model_assets.h"
#include "saves/settings.h"
#include "session/frame/ambient/ambient_frame.h"
#include "session/frame/game_session.h"

namespace {

IRenderDevice* DeviceOf(const GameSession& session)
{
    return session.device != nullptr ? session.device->get() : nullptr;
}

bool ReducedParticles(const GameSession& session)
{
    // Particle setting 0 means reduced; without settings the effects run in full.
    return session.settings != nullptr && session.settings->particles == 0;
}

// The liquid effects of the ambient: a body's splash (the reduced option makes it quiet) and
// its drops.
void ConnectLiquidEffects(GameSession& session, CharacterEffectsFrame& frame)
{
    // The callbacks are installed once and kept across frames; if either is missing, both are set
    // again.
    if (frame.spawnLiquidSplash && frame.spawnLiquidDrop)
        return;
    // Holds the session by reference, which works because the frame record storing the callback is
    // itself a member of that session.
    frame.spawnLiquidSplash = [&session](const Vector3& at, bool lava, float strength, float width, float light,
                                         bool reduced) {
        return SpawnSessionLiquidSplash(session.ambient, at.x, at.y, at.z, lava, strength, width, light, reduced);
    };
    frame.spawnLiquidDrop = [&session](const Vector3& start, float floorY, bool ember, float light) {
        SpawnSessionLiquidDrop(session.ambient, start.x, start.y, start.z, floorY, ember, light);
    };
}

}  // namespace

void BeginSessionCharacterFx(GameSession& session)
{
    SessionCharacterFx& fx = session.characterFx;
    if (session.app.models != nullptr)
        InstallCharacterFxSeams(fx, *session.app.models);
    // These pointers and the liquid callbacks are in place before BeginCharacterFxFrame is called.
    fx.frame.particles = &session.upkeep.particles;
    fx.frame.spellEffects = &session.spells.local;
    ConnectLiquidEffects(session, fx.frame);
    BeginCharacterFxFrame(fx, session.player.camera.position, ReducedParticles(session),
                          static_cast<float>(session.timing.frameDt));
}

void CollectSessionCharacterGlows(GameSession& session)
{
    if (session.app.models != nullptr)
        CollectCharacterGlows(session.characterFx, *session.app.models, static_cast<float>(session.timing.realTime));
}

void DrawSessionCharacterSparkles(GameSession& session)
{
    if (session.app.models != nullptr)
        UpdateCharacterSparkles(session.characterFx, *session.app.models, DeviceOf(session),
                                static_cast<float>(session.timing.frameDt));
}

void AppendCharacterGlowLights(const GameSession& session, std::vector<creatures::GlowLight>& lights)
{
    // Adds to the list without clearing it, so lights already there are kept. The glows must have
    // been collected for this frame beforehand.
    for (const GlowSprite& glow : session.characterFx.glows)
        lights.push_back({glow.x, glow.y, glow.z, glow.colour, glow.size, glow.alpha});
}
