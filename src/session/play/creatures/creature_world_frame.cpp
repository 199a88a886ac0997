/*
 * Feeds the creature world from the session and runs its fixed step. The frame hand-over fills in
 * rules, sound and particle targets, network role, remote players and season factors, which the
 * following steps then use. A step tracks guests, ticks the creatures, turns boss encounter events
 * into messages and sounds, and finally adds part of the creatures' push to the player's body.
 * Both do nothing without a creature world, and the step also needs the world and the models.
 */
#include "session/play/creatures/creature_world_frame.h"

#include <algorithm>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "bosses/encounters/boss_encounter_messages.h"
#include "creatures/world/bestiary.h"
#include "core/translation.h"
#include "session/state/hud/hud_messages.h"
#include "models/assets/model_assets.h"
#include "net/lan_session.h"
#include "saves/settings.h"
#include "scene/weather_state.h"
#include "session/play/creatures/population_frame.h"
#include "session/state/app_context.h"
#include "session/state/creatures/session_creatures.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"

namespace {

constexpr float kCreatureStep = 1.0f / 60.0f;
constexpr float kLeastDrawFactor = 0.25f;
constexpr float kMostDrawFactor = 2.0f;
constexpr float kNightStarts = 20.0f;
constexpr float kNightEnds = 6.0f;
constexpr float kPushShare = 0.1f;  // of the creatures' push, added to the body's push each step
constexpr std::uint8_t kSpring = 0;
constexpr std::uint8_t kSummer = 1;
constexpr float kBossMetCombatMusicSeconds = 10.0f;
constexpr float kBossPhaseSoundVolume = 1.0f;

float SeasonWeight(const WorldClock& clock, std::uint8_t season)
{
    return SeasonWeightOn(clock.Day(), clock.Hour(), season);
}

// Scales the leash by night: 1 from hour 6 up to but not including 20, otherwise a blend from 1 to
// the tuned summer sight by the weight of summer. A sight of 0.6 at weight 0.5 gives 1 + (0.6 - 1)
// * 0.5 = 0.8.
float LeashFactor(const WorldClock& clock, const SessionRuleState& rules)
{
    const float hour = clock.Hour();
    if (hour < kNightStarts && hour >= kNightEnds)
        return 1.0f;
    const float sight = rules.tuning.climate.summerNightSight;
    return 1.0f + (sight - 1.0f) * SeasonWeight(clock, kSummer);
}

// Every boss met or entering a phase is announced on the screen; a boss met keeps the combat
// music up, a new phase strikes a critical note.
void AnnounceBossEncounters(const CreatureFrameRecords& records, const std::vector<game::CreatureSpecies>& species)
{
    for (const creatures::BossEncounterEvent& event : records.creatures.encounterEvents) {
        const std::string text = creatures::BossEncounterMessage(event, species);
        // An event without text shows nothing, yet its music or sound is still requested.
        if (!text.empty())
            PushHudMessage(records.messages, TranslateString(text));
        if (event.kind == creatures::kBossEncounterBegins)
            audio::RequestCombatMusic(&records.sounds, kBossMetCombatMusicSeconds);
        else
            audio::RequestSound(&records.sounds, audio::kSoundHitCrit, kBossPhaseSoundVolume, 1.0f);
    }
}

// Pushed only while standing on its own feet: not dead, seated, riding or flying.
bool MayBePushed(const CreatureFrameRecords& records)
{
    return !records.player.playerDead && !records.seatedOrRiding && records.player.playerBody.flying == 0;
}

}  // namespace

void HandFrameToCreatureWorld(const CreatureFrameRecords& records)
{
    creatures::CreatureWorld* creatureWorld = records.world.creatureWorld.get();
    if (creatureWorld == nullptr)
        return;
    const WorldClock& clock = records.world.clock;
    creatureWorld->combatRules = records.app.combatRules;
    // Addresses are stored from here on, not copies, so the challenge, particles and sounds must
    // outlive the creature world's use of them.
    creatureWorld->challenge = &records.rules.challenge.published;
    creatureWorld->particles = &records.particles;
    creatureWorld->sounds = &records.sounds;
    creatureWorld->hordes.sounds = &records.sounds;
    creatureWorld->joinedClient = records.lan.Role() == LanRole::kClient ? 1 : 0;
    creatureWorld->noLocalPlayer = records.dedicatedServer ? 1 : 0;
    // Alone there are no other players; a host runs the creatures for its guests too; a
    // guest's creatures are the host's copies and keep what they have.
    if (records.lan.Role() == LanRole::kNone)
        creatureWorld->remotePlayers.clear();
    else if (records.lan.Role() == LanRole::kHost)
        records.lan.RemotePlayerPositions(creatureWorld->remotePlayers);
    // Without settings the factor is 1; a setting outside 0.25 to 2 is pulled to the nearer bound.
    const float range = records.settings != nullptr ? CreatureRangeFactor(*records.settings) : 1.0f;
    creatureWorld->drawDistanceFactor = std::clamp(range, kLeastDrawFactor, kMostDrawFactor);
    creatureWorld->lookDir = CameraForward(records.player.camera);
    creatureWorld->youngChance = records.rules.tuning.climate.springBabyChance * SeasonWeight(clock, kSpring);
    creatureWorld->leashFactor = LeashFactor(clock, records.rules);
}

void StepCreatureWorld(const CreatureFrameRecords& records)
{
    SessionWorld& world = records.world;
    creatures::CreatureWorld* creatureWorld = world.creatureWorld.get();
    if (creatureWorld == nullptr || world.world == nullptr || records.app.models == nullptr)
        return;
    PhysicsBody& body = records.player.playerBody;
    const std::vector<game::CreatureSpecies>& species = Species(*records.app.models);
    SessionCreatures& creatures = records.creatures;
    // The port and the clock are set before the tick so that it runs with this step's values.
    creatureWorld->bossPort = &creatures.bosses;
    creatureWorld->sessionClock = records.app.forces.colossalClock;  // the forge's beat
    // Does nothing unless this instance hosts; guests are tracked before the tick, from the same
    // body position it receives.
    TrackSessionGuests({world, records.app, records.rules, records.lan, body.position});
    creatureWorld->Tick(kCreatureStep, *world.world, species, body.position, world.clock.Hour());
    // Emptied each step, since the announcement below walks the whole list and would repeat
    // earlier events.
    creatures.encounterEvents.clear();
    creatures::UpdateBossEncounters(creatures.encounters, *creatureWorld, species, body.position,
                                    creatures.encounterEvents, kCreatureStep);
    AnnounceBossEncounters(records, species);
    if (MayBePushed(records)) {
        // A tenth of the push is added per step, so a push of 2 adds 0.2; the vertical part is
        // left alone.
        body.push.x += creatureWorld->playerPush.x * kPushShare;
        body.push.z += creatureWorld->playerPush.z * kPushShare;
    }
}

void BringSessionBestiary(SessionWorld& world, const ModelAssets* models, const Vector3& playerFeet)
{
    creatures::CreatureWorld* creatureWorld = world.creatureWorld.get();
    if (creatureWorld == nullptr || world.world == nullptr || models == nullptr)
        return;
    creatures::BringBestiary(*creatureWorld, Species(*models), *world.world, playerFeet);
}
