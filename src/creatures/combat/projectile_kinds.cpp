#include "creatures/combat/projectile_kinds.h"

#include <array>
#include <cmath>

namespace creatures {

namespace {

using game::DamageKind;

constexpr float kSubStepLength = 0.4f;

// Index = kind; the last row is every other kind.
constexpr std::array<ProjectileFlight, 10> kFlights{{
    {16.0f, 0.0f, 0.4f, 241, 8, 0.7f, DamageKind::kPhysical},   // 0 none
    {30.0f, 12.0f, 0.15f, 0, 0, 0.0f, DamageKind::kPhysical},   // 1 arrow
    {34.0f, 5.0f, 0.12f, 0, 0, 0.0f, DamageKind::kPhysical},    // 2 dart
    {17.0f, 14.0f, 0.55f, 3, 10, 1.2f, DamageKind::kPhysical},  // 3 boulder, stone chips
    {16.0f, 0.0f, 0.4f, 235, 8, 0.7f, DamageKind::kPoison},     // 4 nature
    {16.0f, 0.0f, 0.4f, 238, 8, 0.7f, DamageKind::kShadow},     // 5 shadow
    {16.0f, 0.0f, 0.4f, 233, 8, 0.7f, DamageKind::kLightning},  // 6 lightning
    {16.0f, 0.0f, 0.4f, 241, 8, 0.7f, DamageKind::kFire},       // 7 fire
    {16.0f, 0.0f, 0.4f, 229, 8, 0.7f, DamageKind::kIce},        // 8 ice
    {16.0f, 0.0f, 0.4f, 241, 8, 0.7f, DamageKind::kPhysical},   // any other
}};

}  // namespace

const ProjectileFlight& FlightOfKind(std::uint8_t kind)
{
    return kind < kFlights.size() - 1 ? kFlights[kind] : kFlights.back();
}

std::int32_t ProjectileSubSteps(float moveLength)
{
    return 1 + static_cast<std::int32_t>(std::floor(moveLength / kSubStepLength));
}

}  // namespace creatures
