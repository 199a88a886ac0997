/*
 * Runs two effect systems side by side, local for the player's own spells and remote for the
 * others. Both are moved, drawn, lit and given sound, but only the local one deals damage here. In
 * a fixed step both systems move first, then the local blasts are heard, and last the local hits
 * and areas are applied to the creatures. A cast starts the effect in the local system and sends a
 * message about it over the LAN session.
 */
#include "session/frame/spells/spell_frame.h"

#include <algorithm>

#include "audio/audio_engine.h"
#include "creatures/drawing/creature_lights.h"
#include "rules/area_hits.h"
#include "rules/combat_stats.h"
#include "scene/spells/spell_casting.h"
#include "scene/spells/spell_ground.h"
#include "scene/spells/spell_rule_lists.h"
#include "scene/spells/spell_step.h"
#include "session/frame/combat/combat_context.h"
#include "session/play/combat/effect_message.h"
#include "session/frame/game_session.h"

namespace {

IRenderDevice* DeviceOf(const GameSession& session)
{
    return session.device != nullptr ? session.device->get() : nullptr;
}

// The hits and lingering areas of the local system, as the local player's own hits.
void ApplyLocalSpellHits(GameSession& session, float dt)
{
    SessionSpells& spells = session.spells;
    // The lists are members of the session reused from step to step, so each is emptied before it
    // is filled; otherwise the last step's impacts and areas would strike again.
    spells.impacts.clear();
    AppendSpellImpacts(spells.local.hits, spells.impacts);
    spells.damageAreas.clear();
    CollectSpellDamageAreas(spells.local, spells.damageAreas);
    spells.areas.clear();
    AppendSpellAreas(spells.damageAreas, spells.areas);
    // No new hit or area is not enough to stop here: poison clouds already laid still have to
    // tick, and damage numbers still pending have to be flushed.
    if (session.world.creatureWorld == nullptr || (spells.impacts.empty() && spells.areas.empty() &&
                                                   spells.cloudIds.empty() && spells.pendingNumbers.empty()))
        return;

    const std::int32_t level = session.character.hero.level;
    game::HitContext context;
    BuildHitContext(session, context, true);
    if (!spells.impacts.empty())
        game::ApplySpellImpacts(context, spells.impacts, spells.damage, level);
    game::CombatStats& player = session.player.playerCombat;
    // The areas are tested against a point 0.9 above the feet: feet at y = 64 give 64.9.
    const Vector3 centre = session.player.playerBody.position + Vector3{0.0f, 0.9f, 0.0f};
    // Healing is only added up here and is given to the player after the hits are settled. New
    // clouds and pending numbers go into the session's lists, which the next two calls work
    // through.
    const float healing = game::TickSpellAreas(context, spells.areas, spells.damage, level, dt, centre,
                                               player.maxHealth, spells.cloudIds, spells.pendingNumbers);
    game::TickPoisonClouds(context, spells.cloudIds, dt, spells.pendingNumbers);
    game::FlushPendingDamageNumbers(spells.pendingNumbers, dt, session.combat.damageNumbers);
    // Once, after the impacts, areas and clouds, as all of them report through the same context.
    AfterHit(session, context);
    // A dead player gets nothing, so a healing area left behind can't raise his health.
    if (healing > 0.0f && !session.player.playerDead)
        game::Heal(player, healing);
}

}  // namespace

void CreateSessionSpellResources(GameSession& session)
{
    IRenderDevice* device = DeviceOf(session);
    CreateParticleGpuResources(session.spells.local, device);
    CreateParticleGpuResources(session.spells.remote, device);
}

// Takes the device from the session again, so it must run while the session still holds it;
// afterwards both systems would be handed null.
void ReleaseSessionSpellResources(GameSession& session)
{
    IRenderDevice* device = DeviceOf(session);
    ReleaseParticleGpuResources(session.spells.local, device);
    ReleaseParticleGpuResources(session.spells.remote, device);
}

void WireSessionSpellSounds(SessionSpells& spells)
{
    // The hook captures nothing, so both systems can keep a copy without depending on the
    // session's lifetime. The sounds are played with zero velocity.
    const SpellSoundHook play = [](const SpellSound& sound) {
        audio::GetAudioEngine().PlayAt(static_cast<std::uint16_t>(sound.sound), sound.position, sound.volume,
                                       sound.pitch, sound.referenceDistance, sound.maxDistance, Vector3{});
    };
    spells.local.sound = play;
    spells.remote.sound = play;
}

void StepSessionSpells(GameSession& session)
{
    const auto dt = static_cast<float>(session.timing.stepLength);
    World* world = session.world.world.get();
    IRenderDevice* device = DeviceOf(session);
    ParticleSystem* blocks = &session.upkeep.particles;
    game::CreatureWorld* creatures = session.world.creatureWorld.get();
    SessionSpells& spells = session.spells;
    UpdateParticles(spells.local, dt, world, device, blocks, creatures);
    UpdateParticles(spells.remote, dt, world, device, blocks, creatures);
    for (const BlastEvent& blast : spells.local.Blasts()) {
        // Half a block on each axis moves the point from the block's corner to its middle: block
        // (10, 64, -3) sounds at (10.5, 64.5, -2.5).
        const Vector3 centre(static_cast<float>(blast.x) + 0.5f, static_cast<float>(blast.y) + 0.5f,
                             static_cast<float>(blast.z) + 0.5f);
        audio::GetAudioEngine().PlayExplosion(centre, blast.radius);
    }
    ApplyLocalSpellHits(session, dt);
}

void DrawSessionSpells(GameSession& session)
{
    SessionSpells& spells = session.spells;
    spells.local.SetViewer(session.player.camera.position);
    IRenderDevice* device = DeviceOf(session);
    DrawSpellEffects(spells.local, device);
    DrawSpellEffects(spells.remote, device);
}

void AppendSessionSpellLights(GameSession& session, std::vector<creatures::GlowLight>& lights)
{
    SessionSpells& spells = session.spells;
    // Only the session's own list is emptied. The caller's list is added to, so lights already in
    // it stay.
    spells.lights.clear();
    CollectSpellLights(spells.local, spells.lights);
    CollectSpellLights(spells.remote, spells.lights);
    for (const EffectLight& light : spells.lights) {
        creatures::GlowLight glow;
        glow.posX = light.position.x;
        glow.posY = light.position.y;
        glow.posZ = light.position.z;
        glow.colour = light.colour;
        glow.radius = light.radius;
        // Intensity is held to 0..1, so a light of 1.6 goes in as 1; radius and colour pass
        // unchanged.
        glow.intensity = std::clamp(light.intensity, 0.0f, 1.0f);
        lights.push_back(glow);
    }
}

// Sets the spell's entry in the damage table that impacts and areas read when they land, so a new
// value also counts for spells of that kind already in flight.
void NoteSpellDamage(GameSession& session, std::uint8_t spell, float damage)
{
    game::SetSpellPower(session.spells.damage, spell, damage);
}

// The spells the effect systems start on the ground below their target; every other spell
// flies (or strikes at once) from the hand.
bool IsGroundSpell(std::uint8_t spell)
{
    // A byte that matches no listed spell falls to the default and is treated as cast from the
    // hand.
    switch (static_cast<game::SpellId>(spell)) {
    case game::SpellId::kFireWhirl:
    case game::SpellId::kIceNova:
    case game::SpellId::kThunderstorm:
    case game::SpellId::kBloom:
    case game::SpellId::kShadowVortex:
    case game::SpellId::kMeteor:
    case game::SpellId::kThornRing:
    case game::SpellId::kTimeStop:
    case game::SpellId::kStarFall:
    case game::SpellId::kBlizzard:
    case game::SpellId::kTeslaOrb:
    case game::SpellId::kGraveHands:
        return true;
    default:
        return false;
    }
}

bool IsAreaSpell(std::uint8_t spell)
{
    // Every ground spell but the bloom works on an area, and so does the shadow drain.
    const auto id = static_cast<game::SpellId>(spell);
    // The meteor passes by the first half; the bloom fails both; the shadow drain, not a ground
    // spell, passes by the second.
    return (IsGroundSpell(spell) && id != game::SpellId::kBloom) || id == game::SpellId::kShadowDrain;
}

// The effect starts here at once and the message follows with the same spell, target and power. A
// ground spell starts from the target, so the hand travels only in the message and the speed is
// sent as 0.
void CastPlayerSpell(GameSession& session, std::uint8_t spell, const Vector3& hand, const Vector3& target,
                     const Vector3& direction, float speed, float power)
{
    SpellEffectSystem& local = session.spells.local;
    const std::uint8_t slot = OwnPlayerSlot(session);
    if (IsGroundSpell(spell)) {
        SpawnGroundSpellEffect(local, spell, session.world.world.get(), target, direction, power);
        SendEffectMessage(session.lanSession, slot, EffectKind::kGroundImpact, spell, hand, target, direction, power,
                          0.0f);
        // Without this return a ground spell would also start a flight from the hand and send a
        // second message.
        return;
    }
    SpawnSpellEffect(local, spell, hand, target, speed, power, session.world.creatureWorld.get());
    SendEffectMessage(session.lanSession, slot, EffectKind::kSpellFlight, spell, hand, target, direction, power,
                      speed);
}
