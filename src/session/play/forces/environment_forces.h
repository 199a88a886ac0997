// What the world does to the player's body around its move in a fixed step on foot:
// thermal lift under an open glider, currents and pull zones, danger zones, the winds,
// lodestones, hazards, looping rooms and slow-fall zones of the colossal structures, and
// a boss's hold after the move. The frame asks the bosses and structures; the answers act here.
#pragma once

#include <optional>

#include "colossal/colossal_query_records.h"
#include "core/vector_math.h"
#include "session/play/forces/environment_queries.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
struct ForcesRunState;
struct PhysicsBody;
struct HudMessageList;
struct SessionForces;
struct SessionPlayer;
struct World;
namespace game {
struct CombatRules;
struct Inventory;
struct ItemRegistry;
struct ThermalRules;
}  // namespace game

// What the forces read and change, gathered by the frame for one step.
struct ForceWorld {
    SessionForces& forces;
    ForcesRunState& run;  // the message timers and the clocks
    SessionPlayer& player;
    HudMessageList& messages;
    const game::ItemRegistry* items = nullptr;  // null: no item counts as metal
    const game::Inventory& inventory;           // what the player wears and holds
    const game::CombatRules* combatRules = nullptr;  // null: the default rules
    World* world = nullptr;
    const game::ThermalRules& thermals;
    float stepSeconds = 0.0f;
    bool ridingPet = false;  // a rider is in no danger zone
    audio::SoundRequests* sounds = nullptr;  // the hazards' hurt; none: silent
};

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
// The same for a body: what it moves with along p (its walking velocity and its push) grows to
// |p| through its push, so a current or a magnet never slows a player already going faster.
void TopUpBodyPush(PhysicsBody& body, const Vector3& p);

// Every step, during the movement parameters: the message timers count down, and an open
// glider measures its thermal lift every scan interval (closed, the lift is 0).
void PrepareEnvironmentForces(ForceWorld forces);

// On foot, just before the body moves: the clocks of the nest and the structures run.
void RunForceClocks(ForcesRunState& run, float stepSeconds);
// The answers of one step: currents, pull zones, danger zones, liquid flow and slow fall; the sky
// eye's wind, the nest's storm, the lodestones, the forge's hazards and the sanctuary's looping
// rooms are asked of the world here, at the structures' clocks.
void ApplyEnvironmentAnswers(ForceWorld forces, const EnvironmentAnswers& answers);
// A lodestone's pull moves only a player with three metal armour pieces or a metal item in hand,
// and stops a fast fall; either way the player is told, at most every 30 s.
void ApplyLodestone(ForceWorld forces, const PullVector& pull);
// A forge's belt carries the body; a hammer or a vent wounds at most once a second, and a hammer
// shoves the body aside.
void ApplyForgeHazards(ForceWorld forces, const ForgeHazardState& hazard);
// A looping room moves the body; each repeat of the corridor is counted, and the second one and
// every third after it bring the whisper.
void ApplyLoopRoom(ForceWorld forces, const LoopRoomAnswer& loop);
// Inside a sky eye's wind nobody flies: flight and wings stop (told at most every 30 s), a
// lift carries the body to its top, a fall is capped, and near the eye an open glider rises.
void ApplySkyWind(ForceWorld forces, const SkyWindState& wind);

// Inside the nest's storm nobody flies or glides (told at most every 30 s); a gust pushes the
// body outward unless it crouches, and the second before it the player is warned.
void ApplyNestStorm(ForceWorld forces, const NestStormState& storm);

// On foot, just after the body moved: a holding boss keeps the body at its anchor (none:
// the holder let go) until the hold runs out, the anchor goes or the player dies.
void HoldPlayerAt(ForceWorld forces, const std::optional<Vector3>& anchor);
