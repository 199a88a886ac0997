// The creatures of a shared world. Only the host runs them: it takes the hits and actions
// its guests send, within reach of where each guest stands and no harder than any loaded
// weapon can strike, and streams the creatures near each guest to him. A guest takes the
// kills the host credits him with, follows the host's creatures and takes the blows the
// host's creatures dealt him.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "net/lan_queues.h"
#include "session/play/combat/combat_context.h"

struct NetworkCreaturesState;
namespace creatures {
class CreatureWorld;
struct PlayerHitEvent;
struct SnapshotScratch;
}
namespace game {
struct CombatRules;
struct CreatureSpecies;
struct ItemRegistry;
struct RarityRules;
}

inline constexpr float kGuestActionReach = 128.0f;  // from the sender's last state to the creature
inline constexpr float kLureSenderReach = 3.0f;     // from the sender to the action's point
inline constexpr float kKillCreditMemorySeconds = 30.0f;
inline constexpr float kCreatureStatesSeconds = 0.05f;
inline constexpr float kCreatureStatesBacklogSeconds = 0.1f;

// The largest hit a player can deal with the loaded weapons and spells: the largest base
// damage of any weapon, staff or zone and of the bare hands, grown as at level 500, with the
// best rarity, the highest upgrade and a critical. Generous on purpose: it stops forged
// hits, never a strong player's.
float LargestPossibleHit(const game::ItemRegistry* items, const game::RarityRules& rarity,
                         const game::CombatRules& rules, float bareHandDamage);

// Host: every guest hit of the queue lands on its creature, as the sender's slot; a hit
// that is not a number, from a guest 128 blocks or more from the creature, or on a creature
// that is gone does nothing. Kills are shared as the sender's. The queue is emptied.
void ApplyGuestHits(CombatWorld fight, std::vector<LanBytes<45>>& hits, float largestHit);

// Host: the guests' creature actions: lure and tame for their sender when he stands within
// 3 blocks of the action's point, a Dark Velk parry, any other a status effect. The queue
// is emptied.
void ApplyGuestCreatureActions(CombatWorld fight, std::vector<LanBytes<18>>& actions);

// Host: 20 times a second each present guest gets those of the creatures near him that he
// needs in this send (see KeepEntriesTheGuestNeeds); a slow frame sends once and drops the
// backlog.
void SendCreatureStatesToGuests(const creatures::CreatureWorld& world, LanSession& lan,
                                NetworkCreaturesState& state, double frameSeconds, std::uint32_t clockMilliseconds);

// Guest: the host's kill credits, each heard once in 30 s: the player's own kills, and
// those he may share (by the slot mask) within 40 blocks. The queue is emptied.
void CreditHostKills(CombatWorld fight, std::vector<LanBytes<32>>& credits,
                     std::unordered_map<std::uint32_t, float>& seen, float frameSeconds);

// Guest: the gathered creature states, when a batch came, and the horde units.
void FollowHostCreatures(creatures::CreatureWorld& world, creatures::SnapshotScratch& scratch, LanSession& lan,
                         const std::vector<game::CreatureSpecies>& species, float frameSeconds);

// Guest: the blows the host's creatures dealt this player join the creature world's hits on
// the player, as his own creatures' would (a pure blow counts as physical). The queue is emptied.
void TakeRelayedCreatureHits(creatures::CreatureWorld& world, std::vector<LanBytes<35>>& attacks);

// Host: a blow on the guest in the slot goes to him.
void RelayCreatureHitToGuest(LanSession& lan, std::uint8_t slot, const creatures::PlayerHitEvent& hit);
