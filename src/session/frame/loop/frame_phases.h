// The frame's phases that gather several rooms, in the order RunFrame calls them; a phase of
// one room is called by its own name from the frame.
#pragma once

struct GameSession;

// Frame start: the world's per-frame probes and the changed settings.
void RunFrameStartProbes(GameSession& session);
// Combat: once per death.
void HandlePlayerDeath(GameSession& session);

// Before the steps: panels, guards, menhirs, the hand and use chain, farming.
void RunPanelsAndPlayerActions(GameSession& session);
// The structures' pass and the stage rewriter, the dungeon encounters, the saved foes, the
// incursions, the falling stalactites and the meteors.
void RunStructuresAndWorldEvents(GameSession& session);
// Waiting carts, the ridden vehicle's controls, the vehicles' step and other players' vehicles.
void RunVehiclesBeforeStep(GameSession& session);

// One fixed step of the player's motion and vitals, the world's forces and the creatures.
void RunFixedStepBody(GameSession& session);

// After the steps.
void RunKillRewards(GameSession& session);     // goal counts, uniques, contracts, experience
void RunSessionSurface(GameSession& session);  // visited biomes, discoveries, guide tasks, achievements
void TakeReceivedQueues(GameSession& session);  // settings, chests, stalls, looks, the host's clock
void RunJoiningPlayers(GameSession& session);   // joins, the world upload, guest characters

// Drawing.
void UpdateWeatherAndSkyEvents(GameSession& session);  // weather, its hazards, the Crimson Moon
void DrawHudPanels(GameSession& session);  // hotbar, bars, inventory, skills, forge

// Frame end: the presence text, once a second.
void SendPresence(GameSession& session);
