#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "rules/combat_stats.h"
#include "rules/hit_resolution.h"

struct GameSession;
struct World;

// The session's side of every hit on creatures: the hit context built fresh from the
// session for each hit (its lists, random state, loot with rarity rolls, line of sight,
// and on a joined client the reports to the host), and what the session does after it.
// The context's callbacks borrow the session: it must not outlive the hit.

// The local player's slot: the host is 0, and so is a game without a network role.
std::uint8_t OwnPlayerSlot(const GameSession& session);

// An own hit (the local player's attack, or what hits for him) shows damage numbers, may
// strike from hiding on a Dark Velk world, carries his critical values and item effects
// and marks the creature as hit by his slot.
void BuildHitContext(GameSession& session, game::HitContext& context, bool ownHit);

// After every hit: the stab from hiding noted, the struck target shown, the healing and
// thorns totals taken in, the critical sound. Gives the session's healing total, or 0
// when an own hit was critical.
float AfterHit(GameSession& session, const game::HitContext& context);

// A plain physical hit for the pets and other session pieces: no criticals, no item effects.
game::DamageResult HitCreatureFromSession(GameSession& session, std::int32_t creatureId, float amount,
                                          std::int32_t level, const Vector3& position);

// An explosion at a block: every creature within the radius + 1.5 of the block's centre.
void HitAreaAtBlock(GameSession& session, const Vector3i& block, float radius, float damage,
                    game::DamageKind kind);

// Whether a block stands between the two points; points closer than 1.2 never are.
bool CombatViewBlocked(const World& world, const Vector3& from, const Vector3& to);

// The batched hits of a joined client go to the host, one report per creature and kind.
void SendClientHitBatch(GameSession& session);

// One physics step of the damage-over-time effects of the local player's hits.
void TickLastingEffects(GameSession& session, float stepSeconds);

// The frame's ageing: damage numbers, the target bar, the hit-stop and the message cooldown.
void AgeCombatValues(GameSession& session, float frameSeconds);
