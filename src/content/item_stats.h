// The stat block that items, food and equipment carry, and the reader of one stat key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/json_value.h"

namespace game {

// Index into a StatBlock; the keys of item files are the same words.
enum class StatId : std::uint8_t {
    kArmor,
    kHealth,
    kRegen,
    kDamage,
    kAttackSpeed,
    kMoveSpeed,
    kGlideFall,
    kGlideSpeed,
    kBlock,
    kBlockArc,
    kBlockMove,
    kMana,
    kManaRegen,
    kStamina,
    kCritChance,
    kCritDamage,
    kDodge,
    kMineSpeed,
    kMagnet,
    kFly,
    kSpellCost,
    kStaminaRegen,
    kSwimSpeed,
    kLight,
    kWaterVision,
    kAirTime,
    kWaterBreathing,
    // The six resistances follow the order of the spell elements.
    kResistFire,
    kResistIce,
    kResistLightning,
    kResistPoison,
    kResistShadow,
    kResistHoly,
};

inline constexpr std::size_t kStatCount = 33;

// One float per stat, in StatId order: all 0 but blockMove, which is 1.
struct StatBlock {
    std::array<float, kStatCount> values = MakeDefaultValues();

    float& operator[](StatId stat) { return values[static_cast<std::size_t>(stat)]; }
    float operator[](StatId stat) const { return values[static_cast<std::size_t>(stat)]; }

    static constexpr std::array<float, kStatCount> MakeDefaultValues()
    {
        std::array<float, kStatCount> defaults{};
        defaults[static_cast<std::size_t>(StatId::kBlockMove)] = 1.0f;
        return defaults;
    }
};

// The JSON key of a stat ("armor", "resistHoly").
std::string_view StatKey(StatId stat);

// Reads one member of a stats object into `stats`. A known key (exact, case-sensitive)
// with a number inside its range stores it and gives true. A known key with another
// value gives false and "<key>' debe estar entre <min> y <max>"; an unknown key gives
// "<key>' no existe". The message has no prefix: the caller puts its own before it.
bool ReadStatBlock(StatBlock& stats, std::string_view key, const data::JsonValue& value, std::string& message);

}  // namespace game
