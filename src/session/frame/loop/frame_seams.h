// The frame's sections whose rooms are not built yet, in the order the frame calls them.
// Each is an empty call here, named for its concern; when its room is built, the body
// moves into that room and the frame loop keeps calling it unchanged.
#pragma once

struct GameSession;

// Frame start.
void RunFrameStartProbes(GameSession& session);   // the world's per-frame probes
void HandlePlayerDeath(GameSession& session);     // combat: once per death
void RunAutopilotStep(GameSession& session);      // the test bot's hand at the controls
void RunDialogsAndPauseMenu(GameSession& session);  // network log, dialogs, pause-menu actions

// Audio: the engine's focus gain, its update with the listener, and the music reset at exit.
void SetAudioFocusGain(GameSession& session, float gain);
void UpdateAudio(GameSession& session, double seconds);
void ResetMusicState(GameSession& session);

// The cloud layer drifts by the real frame time.
void AdvanceCloudLayer(GameSession& session, double seconds);

// The before section, around the clock and the server's orders.
void RunGuestCommandsAndOperators(GameSession& session);  // guests' commands, operator flags, chat ageing
void RunPlayRecordAndHostLoss(GameSession& session);      // play record, host loss, link check
void RunServerPlayerDuties(GameSession& session);  // spectator, join and leave lines, focus rotation, sleep vote
void RunWorldDynamicsStep(GameSession& session);   // water, lava, sand and fire
void RunSaveTriggers(GameSession& session);        // hand-over, guest changes, autosave, save key
void RunPanelsAndPlayerActions(GameSession& session);  // panels, guards, menhirs, hand and use chain, farming
// The structures' pass and the stage rewriter, then the saved foes, the incursions, the falling stalactites and the
// meteors; the dungeon encounters join with «Dungeons at play and the early dungeon bosses».
void RunStructuresAndWorldEvents(GameSession& session);  // structures, encounters, traps, incursions, meteors
void RunBlockPlacing(GameSession& session);
// Waiting carts, the ridden vehicle's controls, the vehicles' step and other players' vehicles.
void RunVehiclesBeforeStep(GameSession& session);

// One fixed step of the player's motion and vitals, the world's forces and the creatures.
void RunFixedStepBody(GameSession& session);

// After the steps.
void RunKillRewards(GameSession& session);     // goal counts, uniques, contracts, experience
void RunSessionSurface(GameSession& session);  // visited biomes, discoveries, guide tasks, achievements
void HandToNetworkSession(GameSession& session);  // the sleep probe and the local player's state
void TakeReceivedQueues(GameSession& session);    // settings, chests, stalls, looks, the host's clock
void ApplyReceivedBlockEvents(GameSession& session);
void RunJoiningPlayers(GameSession& session);     // joins, the world upload, guest characters
void RunNetworkCreatures(GameSession& session);   // creature states, attacks, hits and horde units

// Drawing, around the least form's sky, world and messages.
void UpdateWeatherAndSkyEvents(GameSession& session);  // weather, its hazards, the Crimson Moon
void DrawCreaturesModelsAndEffects(GameSession& session);
void DrawHudPanels(GameSession& session);         // hotbar, bars, inventory, skills, forge
void DrawEndOfFrameScreens(GameSession& session);  // sleep, death, codex, map, options, pause
void TakeScreenshotKey(GameSession& session);

// Frame end.
void SendPresence(GameSession& session);  // the presence text, once a second

// Exit: the device resources of fish, critters, weather, vehicles, effects, drops,
// clouds, particles and distant terrain, released before the world's meshes.
void ReleaseRoomDeviceResources(GameSession& session);
