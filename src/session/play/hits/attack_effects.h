// The side effects of creature and boss attacks on the local player: webs, thefts, ink,
// charges, grabs, pushes, burns, slows and the named bosses' blows, each with its camera
// shake, hint and log line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/vector_math.h"

struct PlayerHitWorld;

inline constexpr char kThiefUnknownName[] = "Un ladrón";
inline constexpr char kStolenFoodName[] = "comida";
inline constexpr char kStealsText[] = " te roba: ";
inline constexpr char kKillToRecoverText[] = " (mátalo para recuperarlo)";

// Applies the effect `kind` (1..66; any other does nothing) with the value clamped to
// 0..30, from a blow at `source` by `attackerId` (0 when unknown). Returns the log line
// written, empty when nothing happened.
std::string ApplyCreatureAttacksToPlayer(PlayerHitWorld& world, std::uint8_t kind, float value,
                                         std::string_view attackerName, const Vector3& source,
                                         std::int32_t attackerId);

// The variant of the four-way blows (kinds 58 and 66): trunc(value + 0.5) mod 4.
std::uint32_t AttackVariant(float value);

// The hint text of one kind ("" for kinds without one or outside 1..66); kind 7's names
// the roaring attacker.
std::string AttackHintText(std::uint8_t kind, std::string_view attackerName);
