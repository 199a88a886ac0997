// The session's side of every hit on creatures: the hit context built fresh for each hit
// from the records the frame hands in (its lists, random state, loot with rarity rolls,
// line of sight, and on a joined client the reports to the host), and what follows it.
// The context's callbacks borrow those records: it must not outlive the hit.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "rules/combat_stats.h"
#include "rules/hit_resolution.h"
#include "session/state/world_objects/shared_ground_objects.h"

struct AppContext;
class LanSession;
struct HudMessageList;
struct SessionCharacter;
struct SessionCombat;
struct SessionCreatures;
struct SessionHud;
struct SessionPlayer;
struct SessionRuleState;
struct SessionWorld;
struct SpellEffectSystem;
struct World;
namespace audio {
struct SoundRequests;
}  // namespace audio
namespace game {
struct ItemRegistry;
}

// What a hit, a kill's reward and the player's experience read and change in the session,
// gathered by the frame for each use so a test can hand in records of its own.
struct CombatWorld {
    const AppContext& app;  // the species tables and the combat, experience, race and skill rules
    const game::ItemRegistry* items = nullptr;
    SessionWorld& world;  // the creatures, blocks, ground drops, clock and world record
    SessionCombat& combat;
    SessionRuleState& rules;  // the loot, challenge, rarity, unique and pet rules
    SessionPlayer& player;
    SessionCharacter& character;
    SessionCreatures& creatures;  // the boss hooks
    SessionHud& hud;
    HudMessageList& messages;
    LanSession& lan;
    SpellEffectSystem& spells;  // the local player's effects: the ring of a level-up
    bool crimsonMoon = false;  // the crimson gems drop twice as often under it
    SharedObjectLink shared{};  // how a new drop reaches the peers
    audio::SoundRequests* sounds = nullptr;  // the frame's sound list; none: silent
};

// The local player's slot: the host is 0, and so is a game without a network role.
std::uint8_t OwnSlotOrZero(const LanSession& lan);

// An own hit (the local player's attack, or what hits for him) shows damage numbers, may
// strike from hiding on a Dark Velk world, carries his critical values and item effects
// and marks the creature as hit by his slot.
void BuildHitContext(CombatWorld& fight, game::HitContext& context, bool ownHit);

// After every hit: the stab from hiding noted, the struck target shown, the healing and
// thorns totals taken in, the critical sound. Gives the session's healing total, or 0
// when an own hit was critical.
float AfterHit(CombatWorld& fight, const game::HitContext& context);

// A plain physical hit for the pets and other session pieces: no criticals, no item effects.
game::DamageResult HitCreatureFromSession(CombatWorld fight, std::int32_t creatureId, float amount,
                                          std::int32_t level, const Vector3& position);

// An explosion at a block: the stalactites and icicles within the radius rounded down plus
// one block break off, then every creature within the radius + 1.5 of the block's centre is hit.
void HitAreaAtBlock(CombatWorld fight, const Vector3i& block, float radius, float damage,
                    game::DamageKind kind);

// Whether a block stands between the two points; points closer than 1.2 never are.
bool CombatViewBlocked(const World& world, const Vector3& from, const Vector3& to);

// The batched hits of a joined client go to the host, one report per creature and kind.
void SendClientHitBatch(SessionCombat& combat, LanSession& lan, const SessionPlayer& player);

// One physics step of the damage-over-time effects of the local player's hits.
void TickLastingEffects(CombatWorld fight, float stepSeconds);

// The frame's ageing: damage numbers, the target bar, the hit-stop and the message cooldown.
void AgeCombatValues(SessionCombat& combat, float frameSeconds);
