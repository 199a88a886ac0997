// The secret chambers behind cracked walls: once a wall of one is broken, its step is done for
// good and its chest, when nothing made it before, fills with the secret loot.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "session/play/dungeons/dungeon_play.h"
#include "worldgen/dungeon_plan.h"

inline constexpr float kSecretFindRadius = 48.0f;
inline constexpr float kSecretNoticeDistance = 24.0f;  // the player is told within this of the chest
inline constexpr const char* kSecretLootTable = "dungeon_secret";

// The done-step number of a plan's secret: its index with bit 15 set; secrets past 32766 have none.
inline constexpr std::uint16_t SecretStep(std::uint16_t index) { return static_cast<std::uint16_t>(index | 0x8000u); }

// Every second: the plans round the players, and in each the secrets whose chamber was opened.
void ScanSecretChambers(DungeonPlay& play);
// The secrets of the plans found, each plan once (by key) and only with a definition.
void CheckSecretChambers(DungeonPlay& play, const std::vector<std::shared_ptr<const DungeonPlan>>& plans);
