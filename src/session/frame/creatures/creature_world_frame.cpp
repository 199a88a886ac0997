/*
 * Links the session to its creature world. Once per frame the world receives the rules, view and
 * season factors; in each fixed step it then moves its creatures, boss encounters are followed and
 * announced, and the creatures' push is passed to the player's body. The creature world keeps
 * pointers into the session's records, so these must stay in place as long as it uses them. Each
 * entry point does nothing when the creature world is missing.
 */
#include "session/frame/creatures/creature_world_frame.h"

#include <algorithm>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "creatures/bosses/boss_encounter_messages.h"
#include "creatures/world/bestiary.h"
#include "core/translation.h"
#include "session/state/hud/hud_messages.h"
#include "models/assets/model_assets.h"
#include "saves/settings.h"
#include "scene/weather_state.h"
#include "session/frame/creatures/population_frame.h"
#include "session/frame/game_session.h"
#include "session/frame/pet/pet_step.h"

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

bool JoinedClient(const GameSession& session) { return session.lanSession.Role() == kLanRoleClient; }

// The weight depends on the hour as well as the day, so season effects can shift within a day.
float SeasonWeight(const GameSession& session, std::uint8_t season)
{
    return SeasonWeightOn(session.world.clock.Day(), session.world.clock.Hour(), season);
}

float LeashFactor(const GameSession& session)
{
    const float hour = session.world.clock.Hour();
    // Night runs across midnight, so day is tested instead: hour 6.0 is already day, 20.0 already
    // night, and by day the factor is 1.
    if (hour < kNightStarts && hour >= kNightEnds)
        return 1.0f;
    const float sight = session.rules.tuning.climate.summerNightSight;
    // Blends from 1 towards the tuned sight by summer's weight: a sight of 0.5 gives 0.5 at weight
    // 1, 0.75 at weight 0.5, and 1 outside summer.
    return 1.0f + (sight - 1.0f) * SeasonWeight(session, kSummer);
}

// Every boss met or entering a phase is announced on the screen; a boss met keeps the combat
// music up, a new phase strikes a critical note.
void AnnounceBossEncounters(GameSession& session, const std::vector<game::CreatureSpecies>& species)
{
    for (const creatures::BossEncounterEvent& event : session.creatures.encounterEvents) {
        const std::string text = creatures::BossEncounterMessage(event, species);
        // An empty message only skips the text; the music or the sound below still follows.
        if (!text.empty())
            PushHudMessage(session.panels.hudMessages, TranslateString(text));
        if (event.kind == creatures::kBossEncounterBegins)
            audio::GetAudioEngine().HoldCombatMusic(kBossMetCombatMusicSeconds);
        else
            audio::GetAudioEngine().Play(audio::kSoundHitCrit, kBossPhaseSoundVolume, 1.0f);
    }
}

// Pushed only while standing on its own feet: not dead, seated or flying.
bool MayBePushed(const GameSession& session)
{
    return !session.player.playerDead && !session.use.seatedOnFurniture && !IsRidingPet(session) &&
           session.player.playerBody.flying == 0;
}

}  // namespace

void HandFrameToCreatureWorld(GameSession& session)
{
    creatures::CreatureWorld* creatureWorld = session.world.creatureWorld.get();
    if (creatureWorld == nullptr)
        return;
    creatureWorld->combatRules = session.app.combatRules;
    // The address is handed over, not a copy, so later changes to the published challenge are seen
    // without another call.
    creatureWorld->challenge = &session.rules.challenge.published;
    creatureWorld->particles = &session.upkeep.particles;
    creatureWorld->joinedClient = JoinedClient(session) ? 1 : 0;
    // The remote players come with hosting; until then there are none.
    creatureWorld->remotePlayers.clear();
    const float range = session.settings != nullptr ? CreatureRangeFactor(*session.settings) : 1.0f;
    // The player's setting is kept between a quarter and double the normal distance: 0.1 becomes
    // 0.25 and 3 becomes 2. Without settings the factor is 1.
    creatureWorld->drawDistanceFactor = std::clamp(range, kLeastDrawFactor, kMostDrawFactor);
    creatureWorld->lookDir = CameraForward(session.player.camera);
    // Young creatures fade in and out with spring: a chance of 0.2 at weight 0.5 gives 0.1, and
    // outside spring it is 0.
    creatureWorld->youngChance = session.rules.tuning.climate.springBabyChance * SeasonWeight(session, kSpring);
    creatureWorld->leashFactor = LeashFactor(session);
}

void StepCreatureWorld(GameSession& session)
{
    creatures::CreatureWorld* creatureWorld = session.world.creatureWorld.get();
    if (creatureWorld == nullptr || session.world.world == nullptr || session.app.models == nullptr)
        return;
    PhysicsBody& body = session.player.playerBody;
    const std::vector<game::CreatureSpecies>& species = Species(*session.app.models);
    // The boss reactions and the guests' positions must be in place before Tick, or the creatures
    // would move on last step's data.
    creatureWorld->bosses = &session.creatures.reactions;
    TrackSessionGuests(session);
    creatureWorld->Tick(kCreatureStep, *session.world.world, species, body.position, session.world.clock.Hour());
    // Emptied before the update, so an encounter announced in one step is not announced again in
    // the next.
    session.creatures.encounterEvents.clear();
    // Runs after Tick to judge the encounters by where the creatures now stand, with the same step
    // length.
    creatures::UpdateBossEncounters(session.creatures.encounters, *creatureWorld, species, body.position,
                                    session.creatures.encounterEvents, kCreatureStep);
    AnnounceBossEncounters(session, species);
    if (MayBePushed(session)) {
        // Added to any push the body already has: a creature push of 2 adds 0.2 in each step. The
        // height is left out, so crowding creatures cannot lift the player.
        body.push.x += creatureWorld->playerPush.x * kPushShare;
        body.push.z += creatureWorld->playerPush.z * kPushShare;
    }
}

void BringSessionBestiary(GameSession& session)
{
    creatures::CreatureWorld* creatureWorld = session.world.creatureWorld.get();
    // The terrain and the species list are needed as much as the creature world itself, so the key
    // does nothing until all three are there.
    if (creatureWorld == nullptr || session.world.world == nullptr || session.app.models == nullptr)
        return;
    creatures::BringBestiary(*creatureWorld, Species(*session.app.models), *session.world.world,
                             session.player.playerBody.position);
}
