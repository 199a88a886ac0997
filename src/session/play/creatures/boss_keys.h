// The developer's boss key: the bosses of the content in turn (one entry per species with a
// boss block, the "boss:" hordes after the plain ones), each brought to the player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "session/play/creatures/horde_keys.h"

namespace game {
struct CreatureSpecies;
}  // namespace game

struct SessionWorld;

// The boss entries of the content.
std::int32_t BossEntryCount(const SessionWorld& world);
// Brings the boss of the turn: a flying or swimming one as one creature at the player, a
// walking one as its own horde ahead. The line to show: empty when it came, else why not.
std::string SpawnSessionBoss(const HordeKeyRecords& records, std::int32_t turn);
// The line for a boss that found no place: water for a swimmer, room ahead for the others.
std::string BossSpawnFailedText(const game::CreatureSpecies& species);

inline constexpr std::string_view kNoRoomForBossText = "No hay sitio delante para el jefe";
inline constexpr std::string_view kNoWaterForBossText = "No hay agua cerca para ";
