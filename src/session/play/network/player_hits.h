// The hits between players: the local player's strike on another player goes out as a hit,
// and each received hit is applied to the local player (shield, damage, feedback, death)
// and answered with a report, which the attacker shows as a floating number. Each instance
// decides only its own player's health.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "net/lan_queues.h"
#include "net/pvp_hits.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
class LanSession;
struct ParticleSystem;
struct SessionCombat;
struct SessionPlayer;
namespace game {
struct CombatJuice;
struct CombatRules;
struct ItemDefinition;
}  // namespace game

// What a received hit or report reads and changes, gathered by the frame.
struct PlayerHitsWorld {
    SessionPlayer& player;
    SessionCombat& combat;  // the floating damage numbers
    LanSession& lan;        // the players' names, the switch and where the reports go
    const game::CombatRules& rules;
    const game::CombatJuice& juice;
    ParticleSystem* particles = nullptr;           // the shield's sparks; may be null
    const game::ItemDefinition* shield = nullptr;  // the worn shield; null without one
    bool shieldRaised = false;
    std::int32_t level = 1;  // the local player's, sent with every report
    audio::SoundRequests* sounds = nullptr;  // the shield's clang and the hurt; none: silent
};

// The local player's strike on the player in `slot`: the hit goes out with his level and
// position, "hit_flesh" sounds at the hit point and the log names the struck player.
void StrikePlayer(LanSession& lan, std::int32_t level, const Vector3& position, std::uint8_t slot, float damage,
                  const Vector3& hitPoint, audio::SoundRequests* sounds);

// One received record: a report becomes a floating number over the struck player; a hit is
// taken by the local player unless he is dead, players may not fight or the damage is not
// finite. True when the hit killed him.
bool ApplyPvpHit(PlayerHitsWorld& world, const PvpHitRecord& record);

// Every queued record in arrival order, each read through PvpHitFromBytes; the queue is
// empty afterwards. True when one of them killed the local player.
bool ApplyReceivedPvpHits(PlayerHitsWorld world, std::vector<LanBytes<kPvpHitBytes>>& queue);
