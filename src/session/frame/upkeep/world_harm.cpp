/*
 * Applies the world's harm to the local player, first from fire and then from blocks that landed
 * on the body. Both measure the body as a box of half its width and full height, and take their
 * damage from maximum health with a lower limit. The fire cooldown in the upkeep record carries
 * over between calls. The falling-block hits must already be recorded there, so this runs after
 * the block simulations.
 */
#include "session/frame/upkeep/world_harm.h"

#include <algorithm>

#include "rules/combat_rules.h"
#include "session/frame/step/player_vitals.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/upkeep/upkeep_state.h"
#include "world/world.h"

namespace {

constexpr float kFireHurtSeconds = 0.5f;
constexpr float kHarmShareOfHealth = 0.03f;
constexpr float kLeastHarm = 1.0f;
constexpr float kBurnShareOfHealth = 0.01f;
constexpr float kLeastBurnPerSecond = 0.5f;
constexpr float kBurnSeconds = 3.0f;
constexpr float kFireShake = 0.4f;
constexpr float kFallingShake = 0.5f;
const Vector3 kShakeUp{0.0f, 1.0f, 0.0f};

const game::CombatRules kDefaultCombatRules{};

const game::CombatRules& CombatRulesOf(const WorldHarmRecords& records)
{
    // The fallback has static lifetime, so the returned reference stays valid.
    return records.combatRules != nullptr ? *records.combatRules : kDefaultCombatRules;
}

void HarmByFire(const WorldHarmRecords& records, const World& world, float simSeconds)
{
    SessionPlayer& player = records.player;
    float& cooldown = records.upkeep.fireHurtCooldown;
    cooldown = std::max(0.0f, cooldown - simSeconds);
    const PhysicsBody& body = player.playerBody;
    // The cooldown is tested first, which spares the search for fire while it runs. It starts
    // again only on contact, so stepping into fire after a pause hurts at once.
    if (cooldown > 0.0f || !IsBodyInFire(world, body.position, 0.5f * body.width, body.height)) return;
    cooldown = kFireHurtSeconds;
    game::CombatStats& combat = player.playerCombat;
    // With 100 maximum health a contact deals 3; with 20 the share is 0.6 and the minimum of 1
    // applies.
    const float amount = std::max(kLeastHarm, kHarmShareOfHealth * combat.maxHealth);
    const float dealt = ApplyEnvironmentDamage(player, amount, game::DamageKind::kFire, CombatRulesOf(records));
    // A hit that dealt nothing does not shake the camera, though the burn below is still applied.
    if (dealt > 0.0f) StartCameraShake(player.shake, records.rules.tuning.juice, kFireShake, kShakeUp);
    // With 100 maximum health the burn is 1 per second for 3 seconds, and continued contact
    // applies it again every half second.
    game::ApplyDamageOverTime(combat, std::max(kLeastBurnPerSecond, kBurnShareOfHealth * combat.maxHealth),
                              kBurnSeconds, combat.level, game::DamageKind::kFire);
}

void HarmByFallingBlocks(const WorldHarmRecords& records)
{
    SessionPlayer& player = records.player;
    const PhysicsBody& body = player.playerBody;
    const std::uint32_t landed = CountHitsOnPlayer(records.upkeep.falling, body.position, 0.5f * body.width,
                                                   body.height);
    if (landed == 0) return;
    // Two blocks on 100 maximum health deal 6. The minimum holds for the sum, not for each block:
    // two blocks on 10 health give 0.6, raised to 1.
    const float amount =
        std::max(kLeastHarm, kHarmShareOfHealth * player.playerCombat.maxHealth * static_cast<float>(landed));
    const float dealt = ApplyEnvironmentDamage(player, amount, game::DamageKind::kPure, CombatRulesOf(records));
    if (dealt > 0.0f) StartCameraShake(player.shake, records.rules.tuning.juice, kFallingShake, kShakeUp);
}

}  // namespace

void HarmPlayerByWorld(const WorldHarmRecords& records, const World& world, float simSeconds)
{
    HarmByFire(records, world, simSeconds);
    HarmByFallingBlocks(records);
}
