/*
 * Connects the two spell effect systems, local and remote, to the session's combat, sound, light
 * and message code. A cast starts an effect in the local system and tells the peers; each fixed
 * step then moves both systems, but takes blasts, hits and damage areas from the local one alone.
 * The lists in the spells' record are of two kinds: some are refilled at each use, while the cloud
 * ids and pending numbers carry over from step to step. Resources, sounds, drawing and lights
 * treat the two systems alike, except that the viewer is set on the local one.
 */
#include "session/play/spells/spell_frame.h"

#include <algorithm>

#include "audio/sound_requests.h"
#include "creatures/drawing/creature_lights.h"
#include "rules/area_hits.h"
#include "rules/combat_stats.h"
#include "scene/spells/spell_casting.h"
#include "scene/spells/spell_ground.h"
#include "scene/spells/spell_rule_lists.h"
#include "scene/spells/spell_step.h"
#include "session/play/combat/combat_context.h"
#include "session/play/combat/effect_message.h"
#include "session/state/combat/session_combat.h"
#include "content/item_registry.h"
#include "session/state/farming/session_farming.h"
#include "session/state/opening/session_character.h"
#include "world/body_movement.h"
#include "session/state/opening/session_world.h"
#include "session/state/spells/session_spells.h"

namespace {

constexpr float kTimedGlowSize = 0.45f;
constexpr float kTimedGlowAboveHead = 0.4f;

// The hits and lingering areas of the local system, as the local player's own hits.
void ApplyLocalSpellHits(SessionSpells& spells, CombatWorld& fight, float dt)
{
    // The impact and area lists are scratch space, emptied first so that no hit of the step before
    // is applied twice; clearing them keeps their storage.
    spells.impacts.clear();
    AppendSpellImpacts(spells.local.hits, spells.impacts);
    spells.damageAreas.clear();
    CollectSpellDamageAreas(spells.local, spells.damageAreas);
    spells.areas.clear();
    AppendSpellAreas(spells.damageAreas, spells.areas);
    // Poison clouds and pending damage numbers outlive the hit that made them, so they must be
    // empty too before the step can be skipped. Without creatures nothing here runs, and both
    // wait.
    if (fight.world.creatureWorld == nullptr || (spells.impacts.empty() && spells.areas.empty() &&
                                                   spells.cloudIds.empty() && spells.pendingNumbers.empty()))
        return;

    const std::int32_t level = fight.character.hero.level;
    game::HitContext context;
    BuildHitContext(fight, context, true);
    if (!spells.impacts.empty())
        game::ApplySpellImpacts(context, spells.impacts, spells.damage, level);
    game::CombatStats& player = fight.player.playerCombat;
    // The point tested against the areas for healing lies 0.9 above the body's position, not at
    // the feet.
    const Vector3 centre = fight.player.playerBody.position + Vector3{0.0f, 0.9f, 0.0f};
    // One call both works the areas on the creatures and returns the healing due to the player; it
    // can also add to the clouds and the numbers, which is why those two are handled after it.
    const float healing = game::TickSpellAreas(context, spells.areas, spells.damage, level, dt, centre,
                                               player.maxHealth, spells.cloudIds, spells.pendingNumbers);
    game::TickPoisonClouds(context, spells.cloudIds, dt, spells.pendingNumbers);
    // Comes after the impacts, areas and clouds, so that numbers added in this step are already in
    // the list.
    game::FlushPendingDamageNumbers(spells.pendingNumbers, dt, fight.combat.damageNumbers);
    AfterHit(fight, context);
    // The healing waits until the hits have been settled by AfterHit, and a dead player gets none,
    // so an area cannot bring the player back.
    if (healing > 0.0f && !fight.player.playerDead)
        game::Heal(player, healing);
}

}  // namespace

void CreateSessionSpellResources(SessionSpells& spells, IRenderDevice* device)
{
    CreateParticleGpuResources(spells.local, device);
    CreateParticleGpuResources(spells.remote, device);
}

void ReserveSessionSpellDrawingLists(SessionSpells& spells)
{
    ReserveSpellDrawingLists(spells.local);
    ReserveSpellDrawingLists(spells.remote);
}

void ReleaseSessionSpellResources(SessionSpells& spells, IRenderDevice* device)
{
    ReleaseParticleGpuResources(spells.local, device);
    ReleaseParticleGpuResources(spells.remote, device);
}

void WireSessionSpellSounds(SessionSpells& spells, audio::SoundRequests& sounds)
{
    // The hook keeps a reference to the sound list, and both systems keep a copy of the hook, so
    // the list must outlive them or be wired again. The empty vector at the end is the request's
    // last argument, the same for every spell sound.
    const SpellSoundHook play = [&sounds](const SpellSound& sound) {
        audio::RequestSoundAt(&sounds, static_cast<std::uint16_t>(sound.sound), sound.position, sound.volume,
                              sound.pitch, sound.referenceDistance, sound.maxDistance, Vector3{});
    };
    spells.local.sound = play;
    spells.remote.sound = play;
}

void StepSessionSpells(SessionSpells& spells, CombatWorld fight, ParticleSystem* blocks,
                       float dt)
{
    World* world = fight.world.world.get();
    game::HitTargets* creatures = fight.world.creatureWorld.get();
    // Both systems move before anything is read from them, so the blasts and hits below are those
    // left by this step's movement.
    UpdateParticles(spells.local, dt, world, blocks, creatures);
    UpdateParticles(spells.remote, dt, world, blocks, creatures);
    for (const BlastEvent& blast : spells.local.Blasts()) {
        // A blast is given by its block cell; adding a half puts the sound at the middle, so cell
        // (10, 4, -3) is heard at (10.5, 4.5, -2.5).
        const Vector3 centre(static_cast<float>(blast.x) + 0.5f, static_cast<float>(blast.y) + 0.5f,
                             static_cast<float>(blast.z) + 0.5f);
        audio::RequestExplosion(fight.sounds, centre, blast.radius);
    }
    ApplyLocalSpellHits(spells, fight, dt);
}

void AddTimedGlow(SessionSpells& spells, const SessionFarming& farming, const game::ItemRegistry* items,
                  const PhysicsBody& body)
{
    // Written as a negated comparison so that a NaN is turned away together with zero and negative
    // times.
    if (!(farming.foodEffectSeconds > 0.0f) || items == nullptr) return;
    const game::ItemDefinition* food = items->Get(farming.foodEffectItem);
    if (food == nullptr || !(food->foodStats[game::StatId::kLight] > 0.0f)) return;
    // The height is measured from the body's position: a body 1.8 high gets its glow 2.2 above
    // that point.
    spells.local.AddGlowPoint(body.position + Vector3{0.0f, body.height + kTimedGlowAboveHead, 0.0f}, kTimedGlowSize);
}

void DrawSessionSpells(SessionSpells& spells, const Vector3& viewer, IRenderDevice* device)
{
    spells.local.SetViewer(viewer);
    DrawSpellEffects(spells.local, device);
    DrawSpellEffects(spells.remote, device);
}

void AppendSessionSpellLights(SessionSpells& spells, std::vector<creatures::GlowLight>& lights)
{
    // The record's list is scratch and starts empty on each call, while the caller's list is only
    // added to and keeps the lights already in it.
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
        // Held within 0 to 1: a light of intensity 1.7 is handed on as 1, and a negative one as 0.
        glow.intensity = std::clamp(light.intensity, 0.0f, 1.0f);
        lights.push_back(glow);
    }
}

void NoteSpellDamage(SessionSpells& spells, std::uint8_t spell, float damage)
{
    game::SetSpellPower(spells.damage, spell, damage);
}

// The spells the effect systems start on the ground below their target; every other spell
// flies (or strikes at once) from the hand.
bool IsGroundSpell(std::uint8_t spell)
{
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
    // The two questions differ at both ends: the bloom starts on the ground but is no area spell,
    // and the shadow drain is an area spell although it flies from the hand.
    return (IsGroundSpell(spell) && id != game::SpellId::kBloom) || id == game::SpellId::kShadowDrain;
}

void CastPlayerSpell(SessionSpells& spells, const SessionWorld& world, LanSession& lan, std::uint8_t spell,
                     const Vector3& hand, const Vector3& target, const Vector3& direction, float speed, float power)
{
    SpellEffectSystem& local = spells.local;
    const std::uint8_t slot = OwnSlotOrZero(lan);
    // A ground spell needs the world's blocks and no speed, so its message carries a speed of 0.
    // The spell number goes to the peers unchanged in both cases.
    if (IsGroundSpell(spell)) {
        SpawnGroundSpellEffect(local, spell, world.world.get(), target, direction, power);
        SendEffectMessage(lan, slot, EffectKind::kGroundImpact, spell, hand, target, direction, power,
                          0.0f);
        return;
    }
    // A flight is given the creatures instead of the blocks, and its message carries the real
    // speed. The direction is not used for the local flight but is still sent.
    SpawnSpellEffect(local, spell, hand, target, speed, power, world.creatureWorld.get());
    SendEffectMessage(lan, slot, EffectKind::kSpellFlight, spell, hand, target, direction, power,
                      speed);
}
