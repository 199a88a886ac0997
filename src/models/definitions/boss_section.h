// The "boss" section of a creature file: the epithet, spawn scale, encounter radius,
// up to four health phases and up to twelve attacks from the fixed catalogue of kinds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/effect_list.h"
#include "core/json_value.h"

namespace game {

inline constexpr std::size_t kMaxBossPhases = 4;
inline constexpr std::size_t kMaxBossAttacks = 12;

struct BossPhase {
    float below = 0.0f;  // the phase begins when the health share falls below this
    float damage = 1.0f;
    float armor = 1.0f;
    float speed = 1.0f;
    std::string say;  // at most 96 bytes
    EffectList effects;
};

// One attack; every number comes from its kind's defaults, then the file's keys.
struct BossAttack {
    std::uint8_t kind = 0;  // BossAttackKind, 0 none
    std::int32_t from = 0;  // the first phase that offers it
    float windup = 0.45f;
    float damage = 1.0f;
    float radius = 5.0f;
    float min = 8.0f;
    float max = 25.0f;
    float speed = 2.5f;
    float stun = 2.0f;
    float cooldown = 0.0f;
    float seconds = 2.0f;
    float slowSeconds = 3.0f;
    float chance = 0.3f;
    float angle = 40.0f;
    float ice = 10.0f;
    std::vector<std::string> summon;
    float height = 10.0f;
    float push = 9.0f;
    float delay = 1.2f;
    std::uint32_t count = 4;
    float escape = 0.05f;
    float pool = 8.0f;
    float pull = 4.0f;
    float weak = 2.0f;
    float burn = 6.0f;
    float recover = 0.0f;
};

struct BossDefinition {
    bool present = false;  // a boss object was read without fault
    std::string title;     // at most 64 bytes
    float scale = 1.5f;
    float radius = 48.0f;
    std::vector<BossPhase> phases;  // their below values strictly decrease
    std::vector<BossAttack> attacks;
    bool ravage = false;
    bool breakRoom = false;
};

// Resets `out`, then reads the boss object. False at the first fault with one message;
// `out` then holds what was read so far and stays not present.
bool ParseBossSection(const data::JsonValue& boss, BossDefinition& out, std::string& error);

// An absent key keeps `out`; a number within min..max is stored; anything else gives
// "'boss.<key>' debe estar entre <min> y <max>".
bool ReadBossNumber(const data::JsonValue& object, std::string_view key, double min, double max, float& out,
                    std::string& error);

}  // namespace game
