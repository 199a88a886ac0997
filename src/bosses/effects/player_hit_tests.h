// The tests of the hazards boss attacks leave against one player: whether the player is in
// reach and, when so, the damage event queued for the session (with its reaction code). They
// only read the hazard and append to the creature world's hits (and, for the once-per-player
// hazards, their masks); on a joined client they queue nothing.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/boss_effect_records.h"
#include "rules/combat_stats.h"

struct World;

namespace creatures {
class CreatureWorld;
}  // namespace creatures

namespace game {

// Reaction codes the session applies to the hit player.
inline constexpr std::uint8_t kReactionKnockedDown = 5;
inline constexpr std::uint8_t kReactionThrownUp = 13;
inline constexpr std::uint8_t kReactionDragged = 16;
inline constexpr std::uint8_t kReactionFenceJolt = 45;

// The bit of player k in a once-per-player mask (the local player is 0); players 31 and
// above share bit 31.
std::uint32_t PlayerHitBit(std::uint32_t playerIndex);

void HitTestLightning(creatures::CreatureWorld& creatures, const creatures::PendingLightning& strike,
                      const Vector3& player);
// Every player within the radius of the centre, the local one first.
void HitTestPoison(creatures::CreatureWorld& creatures, const Vector3& centre, float radius, float damage,
                   std::int32_t sourceLevel, std::int32_t sourceId);
// The one strip with the greatest damage that reaches the player burns it.
void HitTestBurningGround(creatures::CreatureWorld& creatures, const World& world, const Vector3& player);
void HitTestIceBlock(creatures::CreatureWorld& creatures, const creatures::FallingIceBlock& block,
                     const Vector3& player);
// Every player within the radius of the landing point, the local one first.
void HitTestNamedProjectile(creatures::CreatureWorld& creatures, const creatures::FallingHazard& projectile,
                            DamageKind kind, const char* name);
void HitTestWhirlwind(creatures::CreatureWorld& creatures, const creatures::Whirlwind& whirlwind,
                      const Vector3& player);
// Each player once per cart: the player's bit goes into the cart's mask.
void HitTestMineCart(creatures::CreatureWorld& creatures, creatures::MineCart& cart, std::uint32_t playerBit,
                     const Vector3& direction, const Vector3& player);
// Each player once per fence: the player's bit goes into the fence's mask.
void HitTestLightningFence(creatures::CreatureWorld& creatures, creatures::LightningFence& fence,
                           std::uint32_t playerBit, const Vector3& player);
// Lowers the nearest distance to this player's first; sets launched on a hit.
void HitTestBasaltColumn(creatures::CreatureWorld& creatures, const creatures::BasaltColumn& column,
                         float& nearest, bool& launched, const Vector3& player);
// Sets bitten when the scarab reaches the player (also on a joined client, where no event is
// queued); does nothing once bitten is set.
void HitTestScarab(creatures::CreatureWorld& creatures, const creatures::Scarab& scarab, bool& bitten,
                   const Vector3& player);

}  // namespace game
