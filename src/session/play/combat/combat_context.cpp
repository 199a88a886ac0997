/*
 * Builds the context that a hit on creatures runs with, and takes the results back into the
 * session afterwards. The hit functions here share one order: BuildHitContext, then the rules call
 * that works on the context, then AfterHit, which reads it. On a joined client the context also
 * carries callbacks that report hits and statuses to the host, either at once or through
 * clientHitBatch, which SendClientHitBatch empties. The damage numbers, kills, random state and
 * lasting effects live in SessionCombat, and the context only points at them.
 */
#include "session/play/combat/combat_context.h"

#include <algorithm>
#include <cmath>

#include "content/stack_values.h"
#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "models/assets/model_assets.h"
#include "net/combat_sends.h"
#include "net/messages/lan_routes.h"
#include "rules/area_hits.h"
#include "rules/rarity_rolls.h"
#include "net/lan_session.h"
#include "session/play/combat/stalactite_shaking.h"
#include "session/play/creatures/creature_temper.h"
#include "session/state/app_context.h"
#include "session/state/combat/session_combat.h"
#include "session/state/creatures/session_creatures.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "world/ray_pick.h"

namespace {

// Has to stay above kViewRayStart: at the least distance tested, 1.2, the ray still has 0.3 left
// to run after its start at 0.9.
constexpr float kClearViewDistance = 1.2f;
constexpr float kViewRayStart = 0.9f;
constexpr float kCrimsonGemWeight = 2.0f;
constexpr std::int32_t kLowestReportedLevel = 1;
constexpr std::int32_t kHighestReportedLevel = 500;
constexpr float kExplosionReach = 1.5f;
constexpr float kCritSoundVolume = 0.9f;
constexpr float kHitCombatMusicSeconds = 4.0f;

const game::SpeciesTable* HitSpeciesOf(const AppContext& app)
{
    return app.models != nullptr ? &app.models->creatureHits : nullptr;
}

// The hit's last target is a creature that fights back (defensive or hostile).
bool StruckAFighter(const CombatWorld& fight, const game::HitContext& context)
{
    if (context.lastTarget == -1 || fight.app.models == nullptr || fight.world.creatureWorld == nullptr) return false;
    return IsNonPassiveCreature(*fight.world.creatureWorld, fight.app.models->creatureDefinitions, context.lastTarget);
}

// The item of that id and count with its rarity and affixes rolled for where it came from,
// put on the ground and shared; an unknown item drops nothing.
void DropRolledLoot(CombatWorld& fight, const Vector3& at, std::uint16_t item, std::uint16_t count,
                    const game::LootOrigin& origin)
{
    if (fight.items == nullptr) return;
    const game::ItemDefinition* definition = fight.items->Get(item);
    if (definition == nullptr) return;
    game::ItemStack stack = game::EmptyItemStack();
    stack.item = item;
    stack.count = count;
    const game::RarityRules& rarity = RarityRulesInForce(fight.rules, fight.items);
    // Taken by reference so that the rolls advance the session's own random state; a copy would
    // give the next drop the same numbers again.
    std::uint32_t& random = fight.combat.random;
    game::RollItemRarity(rarity, *definition, stack, game::LootLuck(rarity, origin), origin.level,
                         game::MinimumDropRarity(rarity, origin), [&random] { return game::NextRandomFloat(random); });
    SessionGroundObjects& objects = fight.world.groundObjects;
    DropItemStack(objects.drops, at, stack);
    ShareNewestDrop(objects.shared, fight.shared, objects.drops);
}

// The direction the camera looks along.
Vector3 ViewDirection(const Camera& camera)
{
    // Yaw 0 with pitch 0 gives (0, 0, 1), and a positive pitch looks down. The cosine shrinks the
    // horizontal part as the view tilts, so straight up or down leaves only y.
    const float cosPitch = std::cos(camera.pitch);
    return Vector3(std::sin(camera.yaw) * cosPitch, -std::sin(camera.pitch), std::cos(camera.yaw) * cosPitch)
        .Normalized();
}

void ReportClientHit(CombatWorld& fight, std::uint32_t id, float amount, std::int32_t level,
                     game::DamageKind kind, float extra, const Vector3& position, bool batch)
{
    // Batched hits of one creature and kind merge: amounts of 3 and 4 become one report of 7,
    // while level, extra and position are those of the latest hit. The level is stored as it came
    // and held to its range when the batch is sent.
    if (batch) {
        PendingClientHit& pending = fight.combat.clientHitBatch[ClientHitKey(id, kind)];
        pending.creatureId = id;
        pending.amount += amount;
        pending.level = level;
        pending.kind = kind;
        pending.extra = extra;
        pending.position = position;
        return;
    }
    LanSendClientHit(fight.lan, id, amount, position, ViewDirection(fight.player.camera),
                     std::clamp(level, kLowestReportedLevel, kHighestReportedLevel),
                     static_cast<std::uint8_t>(kind), extra);
}

}  // namespace

std::uint8_t OwnSlotOrZero(const LanSession& lan) { return LanMySlot(lan); }

bool CombatViewBlocked(const World& world, const Vector3& from, const Vector3& to)
{
    const Vector3 offset = to - from;
    const float distance = offset.Length();
    // The negated comparison also catches a distance that is not a number, which then counts as
    // clear.
    if (!(distance >= kClearViewDistance)) return false;
    const Vector3 direction = offset * (1.0f / distance);
    // The ray begins 0.9 along the line and its length is shortened by the same amount, so it ends
    // at the target: points 5 apart are tested over 4.1.
    const BlockRayHit hit =
        RayPickBlock(world, from + direction * kViewRayStart, direction, distance - kViewRayStart, true);
    return hit.hit;
}

void BuildHitContext(CombatWorld& fight, game::HitContext& context, bool ownHit)
{
    SessionCombat& combat = fight.combat;
    // Starts from a blank context, so no callback or pointer of an earlier hit remains; anything a
    // caller wants different must be set after this function.
    context = game::HitContext{};
    context.world = fight.world.creatureWorld.get();
    context.species = HitSpeciesOf(fight.app);
    context.rules = fight.app.combatRules;
    SessionGroundObjects& objects = fight.world.groundObjects;
    // Holds references to the caller's CombatWorld and the session's drops, not copies, so both
    // must still exist when the callback runs.
    context.dropItem = [&fight, &objects](const Vector3& at, std::uint16_t item, std::uint16_t count) {
        DropItem(objects.drops, at, item, count);
        ShareNewestDrop(objects.shared, fight.shared, objects.drops);
    };
    // Doubles as the mark of an own hit: AfterHit checks this pointer for null before it sets
    // lastHitEntity, plays the critical sound or asks for combat music.
    context.hitEvents = ownHit ? &combat.damageNumbers : nullptr;
    context.rng = &combat.random;
    context.lastTarget = -1;
    context.kills = &combat.frameKills;
    context.attackerSlot = ownHit ? OwnSlotOrZero(fight.lan) : game::kNoAttackerSlot;
    context.dropLoot = [&fight](const Vector3& at, std::uint16_t item, std::uint16_t count,
                                const game::LootOrigin& origin) { DropRolledLoot(fight, at, item, count, origin); };
    context.zoneLoot = &fight.rules.files.world.zoneLoot;
    if (const World* world = fight.world.world.get(); world != nullptr) {
        context.blocked = [world](const Vector3& from, const Vector3& to) {
            return CombatViewBlocked(*world, from, to);
        };
    }
    const std::vector<std::uint16_t>& gems = fight.rules.uniqueRules.crimsonDoubleLoot;
    // The factor is set only under the crimson moon with a filled list: listed items then weigh 2,
    // the others 1.
    if (fight.crimsonMoon && !gems.empty()) {
        context.lootFactor = [&gems](std::uint16_t item) {
            return std::find(gems.begin(), gems.end(), item) != gems.end() ? kCrimsonGemWeight : 1.0f;
        };
    }
    context.critChance = combat.critChance;
    context.critBonus = combat.critDamage;
    context.exposedHit = ownHit && fight.rules.challenge.challenge == game::kHardChallenge;
    const PhysicsBody& body = fight.player.playerBody;
    context.useContextOrigin = true;
    context.origin = body.position + Vector3(0.0f, 0.5f * body.height, 0.0f);
    // Hits that are not the player's own get neither his item effects nor his list of lasting
    // damage.
    if (ownHit) {
        context.effects = &combat.itemEffects;
        context.dotTargets = &combat.lastingEffects;
    }
    if (fight.lan.Role() == LanRole::kClient) {
        context.forwardHit = [&fight](std::uint32_t id, float amount, std::int32_t level, game::DamageKind kind,
                                      float extra, const Vector3& position, bool batch) {
            ReportClientHit(fight, id, amount, level, kind, extra, position, batch);
        };
        context.onStatus = [&fight](std::uint32_t id, game::StatusKind kind, float first, float second) {
            LanSendStatusEffect(fight.lan, id, static_cast<std::uint8_t>(kind), first, second);
        };
    }
}

float AfterHit(CombatWorld& fight, const game::HitContext& context)
{
    SessionCombat& combat = fight.combat;
    if (context.exposedConsumed) {
        combat.sinceSneakAttack = 0.0;
        LogPrintf("Dark Velk: estocada");
    }
    // Any hit with a target moves the target bar to that creature and restarts its time, but only
    // an own hit changes lastHitEntity.
    if (context.lastTarget != -1) {
        combat.shownTarget = context.lastTarget;
        combat.shownTargetCopy = context.lastTarget;
        combat.targetBarSeconds = kTargetBarSeconds;
        if (context.hitEvents != nullptr) combat.lastHitEntity = context.lastTarget;
    }
    combat.healTotal += context.healTotal;
    combat.thornsTotal += context.thornsTotal;
    if (context.hitEvents != nullptr && StruckAFighter(fight, context))
        audio::RequestCombatMusic(fight.sounds, kHitCombatMusicSeconds);
    // The totals were already added above, so a critical's return of 0 hides the healing from this
    // caller without losing it from the session.
    if (context.critCount > 0 && context.hitEvents != nullptr) {
        audio::RequestSound(fight.sounds, audio::kSoundHitCrit, kCritSoundVolume, 1.0f);
        return 0.0f;
    }
    return combat.healTotal;
}

game::DamageResult HitCreatureFromSession(CombatWorld fight, std::int32_t creatureId, float amount,
                                          std::int32_t level, const Vector3& position)
{
    game::HitContext context;
    BuildHitContext(fight, context, true);
    // These overrides must follow BuildHitContext, which sets both from the session's values.
    context.critChance = 0.0f;
    context.effects = nullptr;
    const game::DamageResult result = game::HitCreature(context, static_cast<std::uint32_t>(creatureId), amount,
                                                        level, game::DamageKind::kPhysical, position);
    AfterHit(fight, context);
    return result;
}

void HitAreaAtBlock(CombatWorld fight, const Vector3i& block, float radius, float damage,
                    game::DamageKind kind)
{
    // Whatever its damage, a blast shakes loose the stalactites and icicles around it.
    ShakeStalactitesInBox(fight.world, block,
                          static_cast<std::int32_t>(std::floor(std::max(radius, 0.0f))) + 1);
    // Comes after the shaking, so a blast of zero damage still reaches the stalactites; a damage
    // that is not a number stops here too. With a radius of 2.7 the shaken box gets a reach of 3
    // blocks and the hit below one of 4.2.
    if (!(damage > 0.0f)) return;
    const Vector3 centre(static_cast<float>(block.x) + 0.5f, static_cast<float>(block.y) + 0.5f,
                         static_cast<float>(block.z) + 0.5f);
    game::HitContext context;
    BuildHitContext(fight, context, true);
    game::HitCreaturesInRadius(context, centre, radius + kExplosionReach, damage, fight.character.hero.level, kind);
    AfterHit(fight, context);
}

void SendClientHitBatch(SessionCombat& combat, LanSession& lan, const SessionPlayer& player)
{
    for (const auto& [key, pending] : combat.clientHitBatch) {
        (void)key;
        // The view direction is the camera's at sending time, not at the moment of the hits; the
        // other values were kept with each entry.
        LanSendClientHit(lan, pending.creatureId, pending.amount, pending.position, ViewDirection(player.camera),
                         std::clamp(pending.level, kLowestReportedLevel, kHighestReportedLevel),
                         static_cast<std::uint8_t>(pending.kind), pending.extra);
    }
    // Without this the next call would report the same damage again.
    combat.clientHitBatch.clear();
}

void TickLastingEffects(CombatWorld fight, float stepSeconds)
{
    SessionCombat& combat = fight.combat;
    if (combat.lastingEffects.empty()) return;
    game::HitContext context;
    BuildHitContext(fight, context, true);
    game::TickDamageOverTime(context, combat.lastingEffects, stepSeconds);
    AfterHit(fight, context);
}

void AgeCombatValues(SessionCombat& combat, float frameSeconds)
{
    game::AgeHitEvents(combat.damageNumbers, frameSeconds);
    combat.targetBarSeconds = std::max(0.0f, combat.targetBarSeconds - frameSeconds);
    combat.hitStopSeconds = std::max(0.0f, combat.hitStopSeconds - frameSeconds);
    combat.manaMessageCooldown = std::max(0.0f, combat.manaMessageCooldown - frameSeconds);
    // Counts up from the 0 that AfterHit writes at a stab from hiding, and stops growing once it
    // reaches kNoSneakAttackYet.
    if (combat.sinceSneakAttack < kNoSneakAttackYet) combat.sinceSneakAttack += frameSeconds;
}
