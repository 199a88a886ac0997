// The developer keys (devMode on, cheats allowed in the world, not a joined client) and
// the branch-weapon check.
#pragma once

#include <cstdint>
#include <string_view>

struct GameSession;

inline constexpr char kDragonSetText[] = "¡Set del Dragón, Escudo y Alas del Arcángel +15 equipados!";
inline constexpr char kCompanionAwakeText[] = "LPC: ¡Kaelen ha despertado! Observa sus decisiones autonomas.";
inline constexpr char kBossesClearedText[] = "Jefes retirados";
inline constexpr char kNoBossesText[] = "No hay jefes: ninguna especie lleva un bloque \"boss\"";
inline constexpr char kHordeClearedText[] = "Horda retirada";
inline constexpr char kNoHordesText[] = "No hay hordas en mods/horde/hordes";
inline constexpr char kUpgradeReachedText[] = "Equipo de prueba mejorado a +";
inline constexpr float kBranchCheckSeconds = 2.0f;
inline constexpr float kAdvanceTimeHours = 2.0f;
inline constexpr float kCompanionAheadBlocks = 3.5f;

bool DeveloperKeysAllowed(bool devMode, bool worldCheats, bool joinedClient);

// The upgrade level after one press of the upgrade key: 7, 9, 11, 13, 15, 20, then 0;
// any other level goes to 7.
std::uint8_t NextDeveloperUpgradeLevel(std::uint8_t level);

// Every 2 s, except on the dedicated server.
void RunBranchWeaponCheck(GameSession& session);
void RunDeveloperKeys(GameSession& session);
