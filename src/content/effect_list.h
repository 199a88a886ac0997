// The combat effects that weapons, armour, food, sets, forge materials, bosses and
// creatures carry as an "effects" list, the one reader of such a list, the tooltip
// sentence of an entry and the ranged guard of a list. Applying them is the combat
// rules' business.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/spell_names.h"
#include "core/json_value.h"

namespace game {

// When an effect fires.
enum class EffectTrigger : std::uint8_t {
    kHit,   // the holder strikes
    kCrit,  // the holder strikes a critical hit
    kHurt,  // the holder is struck
};

enum class EffectType : std::uint8_t {
    kBleed,
    kBurn,
    kPoison,
    kStun,
    kSlow,
    kKnockback,
    kLifesteal,
    kBonusVs,
    kArmorPierce,
    kThorns,
    kGuardRanged,
    kSpell,
};

// One entry of an effects list.
struct EffectSpec {
    EffectTrigger on = EffectTrigger::kHit;
    EffectType type = EffectType::kBleed;
    // Above 0, at most 1.
    float chance = 1.0f;
    // The strength, in the range of its type.
    float value = 0.0f;
    // Duration of the types that last.
    float seconds = 0.0f;
    // bonusVs: the creature tag it works against.
    std::string tag;
    // spell: the spell cast.
    SpellId spell = SpellId::kNone;
};

using EffectList = std::vector<EffectSpec>;

inline constexpr std::size_t kMaxEffects = 8;
// The most of ranged damage a list of guards can stop.
inline constexpr float kMaxRangedGuard = 0.8f;
// The longest tooltip sentence, in bytes.
inline constexpr std::size_t kMaxEffectSentenceBytes = 127;

}  // namespace game

// Clears `list`, then reads the `effects` value into it. False at the first fault with
// one message (no prefix: the caller puts its own before it); the list then holds the
// entries read before the fault.
bool ParseEffectList(const data::JsonValue& effects, game::EffectList& list, std::string& message);

// The Spanish tooltip sentence of one entry, at most 127 bytes.
std::string DescribeEffects(const game::EffectSpec& effect);

// The sum of the guardRanged values of a list, at most 0.8.
float RangedGuardFraction(const game::EffectList& list);
