// The frame's weather, before the drawing: the season and the session's inputs, the weather's
// step with its thunder, the hazards with a strike's hit on the player, and the sky events with
// their motes and announcements.
#pragma once

struct GameSession;

// The season, the storm and breath inputs, then one weather step of the simulation time around
// the camera; the thunder is heard where it strikes.
void StepSessionWeather(GameSession& session);
// Sand, cold and lightning on the local player; a strike that hits him hurts, throws him up and
// is told on the HUD.
void RunSessionWeatherHazards(GameSession& session);
// The sky events of this hour and day under the weather's clear share; the sun motes fall around
// the player and a new event is announced.
void StepSessionSkyEvents(GameSession& session);
