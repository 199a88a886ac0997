#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/effect_list.h"
#include "core/vector_math.h"
#include "rules/combat_stats.h"
#include "rules/hit_resolution.h"

// What the session keeps of the fights of the local player: the lists and values every hit
// context borrows, the kills of the frame and those the network credited, and what the
// hits left behind (totals, the shown target, the hit-stop).

// A joined client's hits on one creature with one damage kind, summed until the batch goes out.
struct PendingClientHit {
    std::uint32_t creatureId = 0;
    float amount = 0.0f;
    std::int32_t level = 1;
    game::DamageKind kind = game::DamageKind::kPhysical;
    float extra = 0.0f;
    Vector3 position;
};

// The batch key: the creature id above the damage kind, in 64 bits, so that no two
// creatures share a key whatever their ids.
inline std::uint64_t ClientHitKey(std::uint32_t creatureId, game::DamageKind kind)
{
    return (static_cast<std::uint64_t>(creatureId) << 8) | static_cast<std::uint8_t>(kind);
}

inline constexpr float kTargetBarSeconds = 4.0f;
inline constexpr double kNoSneakAttackYet = 1e9;

struct SessionCombat {
    std::vector<game::HitEvent> damageNumbers;  // of the local player's hits, aged each frame
    std::uint32_t random = 0x9E3779B9u;         // the session's draws for hits, loot and losses
    std::vector<game::KillRecord> frameKills;    // by local hits in this frame
    std::vector<game::KillRecord> receivedKills;  // credited to this player by the network
    std::vector<std::int32_t> lastingEffects;    // creatures under a running damage-over-time effect
    game::EffectList itemEffects;                 // the worn and held items' effect entries
    float critChance = 0.0f;
    float critDamage = 0.0f;
    float damageFactor = 1.0f;  // raised by a charged attack for its blow
    std::map<std::uint64_t, PendingClientHit> clientHitBatch;  // by ClientHitKey

    float healTotal = 0.0f;    // lifesteal healing the hits earned, for the player's step
    float thornsTotal = 0.0f;  // thorns damage the hits earned
    std::int32_t shownTarget = -1;
    std::int32_t lastHitEntity = -1;  // the creature an own hit last landed on, until the guards' check takes it
    std::int32_t shownTargetCopy = -1;
    float targetBarSeconds = 0.0f;
    double sinceSneakAttack = kNoSneakAttackYet;
    float hitStopSeconds = 0.0f;

    float manaMessageCooldown = 0.0f;  // "Sin maná suficiente" waits this long to show again
    std::uint64_t xpEarned = 0;        // in this session
};
