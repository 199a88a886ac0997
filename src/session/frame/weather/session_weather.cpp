/*
 * Feeds the session's state into the weather, the hazards and the sky events, and carries their
 * results back to the player, the HUD and the particles. The weather step writes its inputs into
 * the shared sky state before updating it; the hazards get that same sky, and the sky events read
 * its precipitation. Each of the three entry points does nothing without a world.
 */
#include "session/frame/weather/session_weather.h"

#include <array>
#include <string>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "content/inventory.h"
#include "content/item_registry.h"
#include "core/translation.h"
#include "rules/combat_rules.h"
#include "saves/settings.h"
#include "scene/sky_events.h"
#include "scene/weather_update.h"
#include "session/frame/game_session.h"
#include "session/frame/step/player_vitals.h"
#include "session/play/pet/pet_step.h"
#include "session/play/progression/session_goals.h"
#include "session/play/use/use_stand_ins.h"
#include "session/play/weather/weather_hazards.h"
#include "session/state/hud/hud_messages.h"

namespace {

constexpr float kStrikeFlashSeconds = 0.8f;
const Vector3 kStrikeThrow{0.0f, 6.0f, 0.0f};
constexpr char kStruckWearingMetalText[] = "¡Te ha caído un rayo! El metal los atrae: resguárdate";
constexpr char kStruckText[] = "¡Te ha caído un rayo! Resguárdate de la tormenta";

// Stands in when the app has no combat rules loaded.
const game::CombatRules kDefaultCombatRules{};

// The weather's thunder and zaps, placed where the bolt came down.
void PlayWeatherSound(const WeatherSound& sound)
{
    audio::GetAudioEngine().PlayAt(static_cast<std::uint16_t>(sound.sound), sound.position, sound.volume, sound.pitch,
                                   sound.referenceDistance, sound.maxDistance, Vector3{});
}

// Index i is equipment position i; a position whose item has no definition stays an empty string,
// so the positions never shift.
std::array<std::string, game::kEquipmentPositions> EquippedIds(const GameSession& session)
{
    std::array<std::string, game::kEquipmentPositions> ids;
    if (session.items == nullptr) return ids;
    const auto& equipment = session.character.hero.inventory.equipment;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (const game::ItemDefinition* definition = session.items->Get(equipment[i].item)) ids[i] = definition->id;
    }
    return ids;
}

// Metal changes only the message. The damage is a share of maximum health either way: 200 health
// with a boltDamage of 0.25 hands 50 to the environment damage.
void StrikePlayer(GameSession& session, std::int32_t metal)
{
    SessionPlayer& player = session.player;
    const game::CombatRules& rules =
        session.app.combatRules != nullptr ? *session.app.combatRules : kDefaultCombatRules;
    ApplyEnvironmentDamage(player, player.playerCombat.maxHealth * session.rules.tuning.climate.boltDamage,
                           game::DamageKind::kPure, rules);
    player.hurtFlash = kStrikeFlashSeconds;
    // Added to the velocity rather than replacing it: a player falling at -10 is left falling at
    // -4.
    player.playerBody.velocity = player.playerBody.velocity + kStrikeThrow;
    audio::GetAudioEngine().Play(audio::kSoundPlayerHurt, 1.0f, 1.0f);
    PushHudMessage(session.panels.hudMessages, TranslateString(metal > 0 ? kStruckWearingMetalText : kStruckText));
    CountSessionGoal(session.character, "use", "lightning");
}

}  // namespace

void StepSessionWeather(GameSession& session)
{
    World* world = session.world.world.get();
    if (world == nullptr) return;
    WeatherState& weather = session.world.sky.weather;
    const WorldClock& clock = session.world.clock;
    // Season, storm and breath all have to be written before UpdateWeather below, which works from
    // this state.
    WriteWeatherSeason(weather, clock.Day(), clock.Hour());
    weather.cosmicStorm = session.uniques.cosmicStorm ? 1 : 0;
    const PhysicsBody& body = session.player.playerBody;
    // Breath leaves from the body's eye height, while the weather itself is stepped around the
    // camera; the two can be apart.
    weather.breathPosition = body.position + Vector3{0.0f, body.eyeHeight, 0.0f};
    // A dead player never counts as underwater here, whatever his breath state says.
    weather.underwater = session.player.step.breath.headUnderwater && !session.player.playerDead ? 1 : 0;
    UpdateWeather(weather, static_cast<float>(session.timing.simDt), *world, session.player.camera.position,
                  PlayWeatherSound);
}

void RunSessionWeatherHazards(GameSession& session)
{
    World* world = session.world.world.get();
    if (world == nullptr) return;
    const std::array<std::string, game::kEquipmentPositions> equipped = EquippedIds(session);
    // A view and not a copy: the pet's species text must stay alive and unchanged until the
    // hazards have run. It is empty when no pet is ridden.
    const std::string_view mount = IsRidingPet(session.pet) ? std::string_view(session.pet.pet.speciesId)
                                                            : std::string_view{};
    const WeatherHazardRecords records{*world,
                                       session.world.sky,
                                       session.player,
                                       equipped,
                                       session.rules.tuning.climate,
                                       session.world.clock,
                                       session.farming.sessionRandom,
                                       session.upkeep.particles,
                                       mount,
                                       IsRidingVehicle(session.player.ride)};
    // The hazards get both the frame time and the simulation time, in this order; both are floats,
    // so a swap would compile unnoticed.
    const HazardOutcome outcome = StepWeatherHazards(records, static_cast<float>(session.timing.frameDt),
                                                     static_cast<float>(session.timing.simDt));
    if (outcome.struck) StrikePlayer(session, outcome.metal);
}

void StepSessionSkyEvents(GameSession& session)
{
    World* world = session.world.world.get();
    if (world == nullptr) return;
    SkyEvents& sky = session.world.sky.events;
    const WorldClock& clock = session.world.clock;
    const float seconds = static_cast<float>(session.timing.simDt);
    // Without settings the full detail is kept.
    sky.lowDetail = session.settings != nullptr && session.settings->particles == 0 ? 1 : 0;
    // The last argument is the clear share: a precipitation of 0.3 leaves 0.7.
    UpdateSkyEvents(sky, seconds, clock.Day(), clock.Hour(), IsSkyNight(clock.Hour()), session.uniques.crimsonMoon,
                    1.0f - session.world.sky.weather.precipitation);
    // A session with a server config emits no motes.
    if (sky.motes > 0.0f && session.server.config == nullptr)
        session.upkeep.particles.EmitAmbient(session.player.playerBody.position, seconds, sky.motes, *world);
    std::string announcement;
    // Emptied in a loop, so several events announced at once each get their message in the same
    // frame.
    while (TakeSkyAnnouncement(sky, announcement))
        PushHudMessage(session.panels.hudMessages, TranslateString(announcement));
}
