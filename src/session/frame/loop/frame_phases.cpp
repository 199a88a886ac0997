#include "session/frame/loop/frame_phases.h"

#include "audio/audio_engine.h"
#include "audio/sound_types.h"
#include "models/assets/model_assets.h"
#include "net/discord_presence.h"
#include "net/messages/received_queue_handover.h"
#include "platform/app_window.h"
#include "platform/frame_pacing.h"
#include "rules/race_traits.h"
#include "session/frame/colossal/structure_pass_frame.h"
#include "session/frame/creatures/creature_frame_records.h"
#include "session/frame/darkvelk/darkvelk_keys.h"
#include "session/frame/death/player_death.h"
#include "session/frame/dungeons/dungeon_frame.h"
#include "session/frame/dungeons/dungeon_traps_frame.h"
#include "session/frame/events/session_incursions_frame.h"
#include "session/frame/events/world_event_frame.h"
#include "session/frame/forge/sculpt_forge.h"
#include "session/frame/game_session.h"
#include "session/frame/hud/session_hud.h"
#include "session/frame/input/furniture_placing.h"
#include "session/frame/input/hand_frame.h"
#include "session/frame/input/panel_keys.h"
#include "session/frame/input/panel_keys_view.h"
#include "session/frame/inventory/inventory_frame.h"
#include "session/frame/inventory/inventory_view.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/loop/kill_rewards_phase.h"
#include "session/frame/loop/profiler.h"
#include "session/frame/loop/session_surface_phase.h"
#include "session/frame/network/network_step_frame.h"
#include "session/frame/network/other_players_frame.h"
#include "session/frame/network/player_hits_frame.h"
#include "session/frame/network/shared_world_frame.h"
#include "session/frame/panels/menus_frame.h"
#include "session/frame/panels/skill_tree_frame.h"
#include "session/frame/server/joining_players.h"
#include "session/frame/session_device.h"
#include "session/frame/step/balloon_frame.h"
#include "session/frame/step/explored_map.h"
#include "session/frame/step/fixed_step.h"
#include "session/frame/step/room_worlds.h"
#include "session/frame/tools/pet_mount_keys.h"
#include "session/frame/uniques/unique_world_of.h"
#include "session/frame/upkeep/applied_settings.h"
#include "session/frame/use/guide_talk.h"
#include "session/frame/use/use_chain.h"
#include "session/frame/use/vehicle_keys.h"
#include "session/frame/vehicles/rail_carts_frame.h"
#include "session/frame/vehicles/road_carriage_frame.h"
#include "session/frame/vehicles/vehicles_before_step.h"
#include "session/frame/weather/session_weather.h"
#include "session/frame/world_objects/ground_objects_records.h"
#include "session/frame/world_objects/menhir_frame.h"
#include "session/play/ambient/ambient_frame.h"
#include "session/play/combat/combat_context.h"
#include "session/play/companion/session_companion.h"
#include "session/play/creatures/creature_world_frame.h"
#include "session/play/death/echo_recovery.h"
#include "session/play/forces/water_drift.h"
#include "session/play/hits/creature_hits.h"
#include "session/play/network/presence_text.h"
#include "session/play/pet/pet_step.h"
#include "session/play/spells/spell_frame.h"
#include "session/play/uniques/kept_foes.h"
#include "session/play/uniques/unique_appearance.h"
#include "session/play/uniques/unique_sky.h"
#include "session/play/upkeep/test_probes.h"
#include "session/play/use/weather_seams.h"
#include "session/play/weapons/thrown_objects.h"
#include "session/play/weapons/weapon_use.h"
#include "session/play/world_objects/session_ground_objects.h"
#include "session/view/drawing/debug_overlay.h"
#include "session/view/drawing/scene_seams.h"
#include "session/view/drawing/world_effects_drawing.h"
#include "session/view/forge/forge_drawing.h"
#include "session/view/trade/session_trade.h"

// The probes, then the changed settings, which the frame's every section sees.
void RunFrameStartProbes(GameSession& session)
{
    RunTestProbes({ProgressionOf(session), CommandsOf(session), session.upkeep.probes}, session.timing.realTime,
                  ReadProbeSwitches());
    ApplySessionSettings(session);
}
// The death is heard once, whatever dealt it.
void HandlePlayerDeath(GameSession& session)
{
    audio::GetAudioEngine().Play(audio::kSoundPlayerDeath, 1.0f, 1.0f);
    HandleLocalPlayerDeath(session);
    EndTheKillersHunt(session);
}
// First the keys pressed after a held menhir's place key wait for the next frame, where the
// naming its placing opens holds them; the chat key, so the letters typed right after its
// Enter reach the chat line; the typing and the Esc chain; the menhirs' naming and travel,
// whose menu may open the naming before any other key is read; the panel keys with the view,
// the wheel and the developer keys, then the Dark Velk moves, the stall, the sculpt forge and
// the inventory panel, which may each take a key before the hand: tools, fishing, weapons and
// mining, then the pet's keys and last the use chain of the world's pieces and the held item.
// While a text entry is open, from the moment it opens, the window keeps its keys from every
// binding.
void RunPanelsAndPlayerActions(GameSession& session)
{
    HoldBackKeysTypedAfterPlacingAMenhir(session);
    RunChatKey(session);
    RunTypingAndEscChain(session);
    HoldKeyboardForTextEntry(session);
    RunSessionMenhirs(session);
    RunPanelKeys(session);
    RunViewWheelAndDeveloperKeys(session);
    RunSessionDarkVelk(session);
    RunSessionStall(TradeOf(session), StallInputOf(session));
    RunSculptForge(session);
    RunInventoryPanel(session);
    RunHandActions(session);
    RunVehicleKeys(session);
    RunPetKeys(session);
    RunUseChain(session);
    HoldKeyboardForTextEntry(session);
}
// The structures round the player and their stages first, then the dungeon rooms and arenas
// with their keys and secrets, and their traps; then the saved foes near the players come back, the incursion
// runs, the falling stalactites and the meteor showers come after it, and last the skull key
// may open its gate.
void RunStructuresAndWorldEvents(GameSession& session)
{
    RunSessionStructurePass(session);
    RunSessionDungeons(session);
    RunSessionDungeonTraps(session);
    RunKeptFoesPass(UniqueWorldOf(session), static_cast<float>(session.timing.simDt));
    RunSessionIncursions(session);
    RunSessionWorldEvents(session);
    RunSkullGateUse(session);
}
// The vehicles ahead of the fixed steps: the saved carts find their rails, a lost ride ends,
// the driver's keys reach the vehicle, the balloon and the carriage keep their routes, the vehicles move, the other
// players' vehicles follow what was received for them, the carts show their loads, then the carts run their rails.
void RunVehiclesBeforeStep(GameSession& session)
{
    RunWaitingCarts(session);
    EndSessionLostRide(session);
    RunVehicleControls(session);
    RunSessionBalloon(session);
    RunRoadCarriage(session, session.player.ride.ridingVehicleId);
    RunVehiclePhysics(session);
    RunRemoteVehicles(session);
    RunCartLoads(session);
    RunRailCarts(session);
}
namespace {
// Flowing water carries the creatures standing or swimming in it.
void DriftSessionCreatures(GameSession& session)
{
    creatures::CreatureWorld* creatureWorld = session.world.creatureWorld.get();
    if (creatureWorld == nullptr || session.world.world == nullptr || session.app.models == nullptr)
        return;
    DriftCreaturesInWater(*creatureWorld, Species(*session.app.models), session.world.water, *session.world.world,
                          static_cast<float>(session.timing.stepLength));
}
}  // namespace
// The player moves first, then the creatures around him and the water carrying them, what they did to him and to the
// world, his lasting effects, spells and arrows, the block particles with the rockets' blasts,
// then the drops around where he now stands and the currents under them, the ambient life (not on the dedicated
// server) and the companion.
void RunFixedStepBody(GameSession& session)
{
    RunPlayerFixedStep(session);
    const std::int64_t faunaStart = platform::SteadyNanoseconds();
    StepCreatureWorld(CreatureRecordsOf(session));
    ProfilerAddFauna(session.timing.profiler, faunaStart, platform::SteadyNanoseconds());
    DriftSessionCreatures(session);
    StepSessionPet(PetWorldOf(session));
    // The map of where the player went; the dedicated server has no player to map for.
    if (session.server.config == nullptr)
        StepExploredMap(session.world, session.player.playerBody.position);
    RunCreatureHitsStep(PlayerHitWorldOf(session));
    RunSessionWorldChanges(session);
    TickLastingEffects(CombatWorldOf(session), static_cast<float>(session.timing.stepLength));
    StepSessionSpells(session.spells, CombatWorldOf(session), &session.upkeep.particles,
                      static_cast<float>(session.timing.stepLength));
    StepPlayerArrows(session.weapons, CombatWorldOf(session), static_cast<float>(session.timing.stepLength));
    StepBlockParticles(session.upkeep, session.world.world.get(),
                       static_cast<float>(session.timing.stepLength));
    RunRocketBlasts(session.upkeep.particles.explosions, CombatWorldOf(session), session.weapons.lastProjectileDamage);
    WakeUniquesByExplosions(UniqueWorldOf(session), session.upkeep.particles.explosions);
    StepSessionGroundDrops(GroundObjectsOf(session), static_cast<float>(session.timing.stepLength));
    if (session.world.world != nullptr && session.world.creatureWorld != nullptr)
        DriftGroundDrops(session.world.groundObjects.drops, *session.world.world, *session.world.creatureWorld,
                         static_cast<float>(session.timing.stepLength));
    StepSessionCosmicStorm({session.uniques, session.world, session.rules.uniqueRules, session.panels.hudMessages},
                           session.player.playerBody.position, WeatherPrecipitation(session.world.sky),
                           static_cast<float>(session.timing.stepLength));
    StepUniqueAppearance(UniqueWorldOf(session), static_cast<float>(session.timing.stepLength));
    // The fish, critters, motes and liquid effects are only drawn: the dedicated server, which
    // draws nothing, would keep them round its parked body.
    if (session.server.config == nullptr)
        StepAmbientLife(session.ambient, {session.world, session.player.playerBody, session.settings,
                                          session.uniques.crimsonMoon, session.rules.files.player.thermals,
                                          CosmicStormSkyStrength(session.uniques), &session.upkeep.sounds});
    StepSessionCompanion({session.creatures.companion, session.world.world.get(), session.items,
                          session.upkeep.particles, session.world.groundObjects.drops,
                          session.player.playerBody.position, &session.upkeep.sounds},
                         static_cast<float>(session.timing.stepLength));
}
// The combat values age by the frame, then the frame's kills become rewards; the drops that
// burned on magma in the frame's steps are offered to the uniques.
void RunKillRewards(GameSession& session)
{
    AgeCombatValues(session.combat, static_cast<float>(session.timing.frameDt));
    RunSessionKillRewards(session);
    WakeUniquesByBurnedDrops(UniqueWorldOf(session), session.world.groundObjects.drops.burned);
}
void RunSessionSurface(GameSession& session)
{
    RecoverEchoNearPlayer(session.world, session.hud, ProgressionOf(session));
    RunSessionSurfacePhase(session);
}
// The chat lines, then the network section's queues in their order: settings, chests and
// stalls; the other players' looks and boats; shots, shared objects and offerings; the hits
// between players.
void TakeReceivedQueues(GameSession& session)
{
    TakeReceivedChatMessages(session.lanSession.queues, session.commands.received.chatRecords);
    DrainNetworkStepQueues(session);
    DrainOtherPlayersLooks(session);
    DrainSharedShotsAndObjects(session);
    DrainPlayerHits(session);
}
void RunJoiningPlayers(GameSession& session)
{
    const JoiningPlayersWorld records{session.lanSession, session.world,         session.hosting,
                                      session.server.config, session.items, session.app.farming};
    UploadWorldToJoiners(records);
    KeepGuestCharacterCopies(records);
}
// The weather moves first, then what it does to the player, the Crimson Moon of the hour and
// the sky events, which the moon and the weather's clear share colour.
void UpdateWeatherAndSkyEvents(GameSession& session)
{
    StepSessionWeather(session);
    RunSessionWeatherHazards(session);
    UpdateSessionCrimsonMoon({session.uniques, session.world, session.rules.uniqueRules, session.panels.hudMessages});
    StepSessionSkyEvents(session);
}
// The developer's overlay, the HUD, the panels over it, then the level banner and the
// messages over everything.
void DrawHudPanels(GameSession& session)
{
    DrawDebugOverlay({session.settings, Device(session), session.timing, session.upkeep, session.ambient, session.player,
                      session.world},
                     session.app.uiBatch, session.panelKeys.worldMapOpen,
                     session.window != nullptr ? platform::UiWidthOf(*session.window) : 0.0f);
    DrawSessionHud(session);
    DrawSessionCompanionOverlay(session);
    DrawSessionInventory(session);
    DrawSessionSkillTree(session);
    if (session.app.uiBatch != nullptr)
        DrawSculptForgePanel(session.forge, session.character.hero.inventory, session.items, *session.app.uiBatch);
    DrawHudBannerAndMessages(session);
    DrawGuideConversation(session);
}
// The activity the chat application shows: the biome under the player, his race and level,
// and whether others play with him.
void SendPresence(GameSession& session)
{
    PresenceFacts facts;
    facts.biomeName = session.goalWatch.currentBiomeName;
    if (session.app.races != nullptr)
        facts.race = game::FindRace(*session.app.races, session.character.hero.race);
    facts.networkRole = session.lanSession.Role();
    facts.remotePlayers = session.lanSession.RemotePlayerCount();
    facts.level = session.player.playerCombat.level;
    facts.startSeconds = session.timing.sessionStartUnixSeconds;
    SetDiscordActivity(BuildPresenceText(facts));
}
