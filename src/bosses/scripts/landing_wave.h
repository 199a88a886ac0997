// The wave that runs along the ground from where a heavy blow lands: the smith's hammer, the
// bone dragon's landing after its broken flight.
#pragma once

#include <cstdint>

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

struct BossAttack;

// What the wave does to whom it reaches, and its probe lines: the hit line takes the species
// id; the miss line the species id, the nearest player's distance, the radius and a note.
struct LandingWaveShape {
    std::uint8_t effectKind = 0;
    bool stunsForEntry = false;  // the effect amount is the entry's `stun`, else 0
    const char* hitLine = "";
    const char* missLine = "";
};

inline constexpr LandingWaveShape kHammerWave{
    0, false, "SONDA jefe: %s estampa el martillo: la onda alcanza a un jugador",
    "SONDA jefe: %s: el martillazo no llega (el jugador más cerca, a %.1f bloques de donde cae; la onda llega a "
    "%.1f)%s"};
inline constexpr LandingWaveShape kBrokenFlightWave{
    5, true, "SONDA jefe: %s cae a plomo: la onda tumba a un jugador",
    "SONDA jefe: %s: la onda del vuelo roto no llega (el jugador más cerca, a %.1f bloques de donde cae; llega a "
    "%.1f)%s"};

// Hits every player within the entry's `radius` of the impact horizontally, from 2 below to
// 3 above it, with a clear line from just above the impact; true when one was hit.
bool RunLandingWave(const BossStep& step, const BossAttack& entry, const Vector3& impact,
                    const LandingWaveShape& shape);

}  // namespace game
