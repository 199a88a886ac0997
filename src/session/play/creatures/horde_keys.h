// The developer's horde keys: the plain hordes of the content in turn, thrown ahead of the
// player, and the clearing of every unit. They touch the creature world's hordes only.
#pragma once

#include <cstdint>
#include <string>

#include "core/vector_math.h"

struct AppContext;
struct SessionWorld;

// What a horde thrown ahead reads: the player's feet and facing, the world's zone level,
// the species and the combat rules.
struct HordeKeyRecords {
    SessionWorld& world;
    const AppContext& app;
    const Vector3& playerFeet;
    float yaw = 0.0f;
};

// The plain hordes: the definitions before the bosses' own ("boss:" + species id).
std::int32_t PlainHordeCount(const SessionWorld& world);
void ClearSessionHordes(SessionWorld& world);
// Throws the plain horde of the turn ahead at the zone level, sized by its count curve at that
// level, or at level 300 when asked; the status line to show (empty without a creature world).
std::string ThrowSessionHorde(const HordeKeyRecords& records, std::int32_t turn, bool levelThreeHundredSize);
// The status line of a thrown horde.
std::string HordeThrownText(const std::string& name, std::int32_t level, bool levelThreeHundredSize,
                            std::int32_t spawned, std::int32_t standing);
