#pragma once

#include <optional>

#include "core/vector_math.h"
#include "session/play/forces/environment_queries.h"

struct GameSession;

// What the world does to the player's body around its move in a fixed step on foot:
// thermal lift under an open glider, currents and pull zones, danger zones, the winds,
// lodestones, hazards, looping rooms and slow-fall zones of the colossal structures, and
// a boss's hold after the move.

inline constexpr char kThermalText[] = "Corriente térmica: el aire caliente te sube y recuperas estamina";
inline constexpr char kMagnetPullsText[] = "¡El imán tira de tu metal hacia su pecho!";
inline constexpr char kMagnetNoMetalText[] = "El imán no te mueve: no llevas metal encima";
inline constexpr char kSkyWindText[] =
    "El viento del Ojo del Cielo no deja volar: sube por las islas (el ala delta sí vale)";
inline constexpr char kNestStormText[] = "La tormenta del Nido no deja volar ni planear: sube por las cornisas";
inline constexpr char kNestWarningText[] = "Silba el viento del oeste: agáchate en la cornisa";
inline constexpr char kLodestonePullsText[] = "¡La piedra imán tira de tu metal!";
inline constexpr char kLodestoneNoMetalText[] =
    "La piedra imán no te atrae: sin metal encima, rodea el barranco por la escalera";
inline constexpr char kLoopWhisperText[] = "Un susurro: «el ídolo del último tramo mira al revés... míralo bien»";
inline constexpr char kHoldEndsLowText[] = "¡Te suelta! Sal de su alcance";
inline constexpr char kHoldEndsHighText[] = "¡Te suelta desde lo alto!";

// Tops the push up to a horizontal push p along its own direction, never beyond: the
// part of `push` along p's direction grows to |p| when it is below (nothing for |p| <= 0.01).
void TopUpPush(Vector3& push, const Vector3& p);

// Every step, during the movement parameters: the message timers count down, and an open
// glider measures its thermal lift every scan interval (closed, the lift is 0).
void PrepareEnvironmentForces(GameSession& session);

// On foot, just before the body moves: the clocks of the nest and the structures run, the
// boss zones and the colossal structures are asked about the body and their answers act.
void ApplyForcesBeforeMove(GameSession& session);
// The answers of one step: currents, pull zones, danger zones, sky wind, liquid flow, nest
// storm, lodestone, colossal hazards, looping rooms and slow fall.
void ApplyEnvironmentAnswers(GameSession& session, const EnvironmentAnswers& answers);

// On foot, just after the body moved: a holding boss keeps the body at its anchor until
// the hold runs out, the anchor goes or the player dies.
void ApplyBossHold(GameSession& session);
// The hold's step with the holder's anchor (none: the holder let go).
void HoldPlayerAt(GameSession& session, const std::optional<Vector3>& anchor);
