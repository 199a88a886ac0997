/*
 * Decides whether the held weapon attacks on this frame and carries out the shot, cast or swing.
 * UpdateHeldWeaponState must run before UseHeldWeapon: it sets the damage factor, the raised
 * shield and the latches that the attack reads, and clears struckThisFrame, which the attack sets.
 * UseHeldWeapon checks the item, the permission to attack and the cooldown, then passes a copy of
 * the weapon to the function for its kind. Hitscan and melee settle their hits at once, while
 * arrows go into a list that StepPlayerArrows moves later. Creature hits share one order:
 * BuildHitContext, the hits, then AfterHit.
 */
#include "session/play/weapons/weapon_use.h"

#include <algorithm>
#include <cmath>

#include "content/stack_values.h"
#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "rules/area_hits.h"
#include "rules/rarity_rules.h"
#include "session/play/combat/combat_context.h"
#include "session/play/combat/effect_message.h"
#include "session/play/combat/player_damage.h"
#include "session/play/combat/player_experience.h"
#include "session/play/combat/stalactite_shaking.h"
#include "session/play/network/player_hits.h"
#include "session/state/fishing/fishing_state.h"
#include "session/play/weapons/weapon_values.h"
#include "session/state/combat/session_combat.h"
#include "session/state/hits/hit_state.h"
#include "session/state/input/hand_state.h"
#include "session/state/input/held_stack.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/progression/progression_state.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/spells/session_spells.h"
#include "session/state/weapons/weapon_state.h"
#include "world/particle_system.h"
#include "session/state/sound/near_sound_reach.h"
#include "session/play/spells/spell_frame.h"
#include "session/state/step/camera_shake.h"
#include "session/play/weapons/player_targets.h"
#include "session/play/weapons/thrown_objects.h"
#include "session/play/weapons/weapon_values.h"
#include "world/cave_effects.h"
#include "world/ray_pick.h"

namespace {

// An arrow as the bow fires it.
struct ArrowShot {
    Vector3 from;
    Vector3 direction;  // unit length
    float speed = 0.0f;
    float damage = 0.0f;
    float gravity = 0.0f;
    std::uint8_t style = 0;
    float secondaryDamage = 0.0f;
};

constexpr float kFlareCooldownSeconds = 0.4f;
constexpr float kFlareSpeed = 12.0f;
constexpr float kFlareLift = 3.0f;
constexpr float kPickRange = 120.0f;
constexpr float kStaffWaitSeconds = 0.3f;
// The arc a melee swing leaves: pale specks, the sweep mixing in its own silver and stone.
constexpr BlockId kSlashTrailBlock = blocks::kSnow;
constexpr int kSlashTrailAmount = 12;
constexpr float kMeleeSpellSpeed = 30.0f;
constexpr float kExplosionShakeRange = 32.0f;
constexpr int kChipCount = 8;
constexpr float kPlungeSpeed = 4.0f;
constexpr float kPlungeScale = 25.0f;
constexpr float kSharedArrowPower = 1.0f;

bool IsFlare(const game::ItemDefinition& item) { return item.id == "flare"; }

// The held item as the hand uses it (null: nothing usable is held).
const game::ItemDefinition* UsableItem(const WeaponHand& held)
{
    const game::Inventory& inventory = held.fight.character.hero.inventory;
    return UsableHeldItem(HeldItemOf(inventory, held.fight.items), SelectedStackOf(inventory), held.progression);
}

// The player's damage with the held weapon's base value.
float WeaponDamage(const WeaponHand& held, float base, WeaponDamageKind kind)
{
    return WeaponDamageFor(held.attack, held.weapons.heldWeaponFactor, base, kind);
}

// Picks out the staffs whose second spell is an area spell. UpdateHeldWeaponState keeps the shield
// down while one is held, even with the use key pressed.
bool IsChargeableStaff(const game::ItemDefinition* item)
{
    return item != nullptr && item->weaponKind == game::WeaponKind::kStaff &&
           IsAreaSpell(static_cast<std::uint8_t>(item->secondarySpell));
}

// The distance to what the view meets first: a block within 120, shortened to a creature nearer.
float TargetDistance(const WeaponHand& held, const HandAim& aim)
{
    // With nothing in the way the target lies 120 blocks out, so CastStaff and FireBow have a
    // point to aim at even under open sky.
    float distance = kPickRange;
    if (held.fight.world.world != nullptr) {
        const BlockRayHit block = RayPickBlock(*held.fight.world.world, aim.origin, aim.direction, kPickRange, false);
        if (block.hit) distance = block.distance;
    }
    if (held.fight.world.creatureWorld != nullptr) {
        std::int32_t id = 0;
        float entity = 0.0f;
        if (held.fight.world.creatureWorld->RayPickEntity(aim.origin, aim.direction, kPickRange, id, entity) &&
            entity < distance)
            distance = entity;
    }
    return distance;
}

void TakeOneFlare(WeaponHand& held)
{
    // The reference points into the inventory, so both branches change the real stack. The last
    // flare leaves an empty stack behind, not a flare stack with a count of zero.
    game::ItemStack& stack = SelectedStackOf(held.fight.character.hero.inventory);
    if (stack.count > 1) {
        --stack.count;
        return;
    }
    stack = game::EmptyItemStack();
}

// Settles the shot in the same frame, without a projectile. A creature strictly nearer than the
// block takes the hit and ends the function; otherwise the struck block starts a blast of the
// weapon's crater radius. A shot that meets neither leaves only its sound.
void FireHitscan(WeaponHand& held, const game::ItemDefinition& weapon, const HandAim& aim)
{
    audio::RequestSoundAt(held.fight.sounds, audio::kSoundShootRifle, aim.origin, 1.0f, 1.0f, 2.0f, 60.0f, Vector3{});
    World& world = *held.fight.world.world;
    const BlockRayHit block = RayPickBlock(world, aim.origin, aim.direction, kPickRange, false);
    std::int32_t id = 0;
    float entity = 0.0f;
    const bool entityHit = held.fight.world.creatureWorld != nullptr &&
                           held.fight.world.creatureWorld->RayPickEntity(aim.origin, aim.direction, kPickRange, id, entity);
    if (entityHit && (!block.hit || entity < block.distance)) {
        const Vector3 point = aim.origin + aim.direction * entity;
        game::HitContext context;
                BuildHitContext(held.fight, context, true);
        game::HitCreature(context, static_cast<std::uint32_t>(id),
                          WeaponDamage(held, weapon.damage, WeaponDamageKind::kRanged),
                          held.fight.character.hero.level, game::DamageKind::kPhysical, aim.eye);
        audio::RequestSoundAt(held.fight.sounds, audio::kSoundHitFlesh, point, 0.9f, 1.0f, 1.5f, 48.0f, Vector3{});
        AfterHit(held.fight, context);
        return;
    }
    if (!block.hit) return;
    const Vector3 centre(static_cast<float>(block.cell.x) + 0.5f, static_cast<float>(block.cell.y) + 0.5f,
                         static_cast<float>(block.cell.z) + 0.5f);
    ParticleSystem& particles = held.particles;
    particles.EmitBurst(centre, block.block, kChipCount, 1.0f);
    // A hanging run that was hit breaks off whole; any other block shakes loose the runs
    // around it. Waking a unique monster and telling the peers of the blast belong to rooms
    // that are not built yet.
    if (!BreakStalactiteAt(held.fight.world, block.cell))
        DropStalactitesAround(held.fight.world, centre, weapon.craterRadius);
    world.BlastSphere(centre, weapon.craterRadius,
                      [&particles](const Vector3& at, BlockId id, int amount, float size) {
                          particles.EmitBurst(at, id, amount, size);
                      });
    // The shake falls off in a straight line with the player's distance: at 16 blocks half of the
    // tuned strength is left, and from 32 on none.
    const Vector3 away = held.fight.player.playerBody.position - centre;
    const float shake = held.fight.rules.tuning.juice.shakeExplosion *
                        std::max(0.0f, 1.0f - away.Length() / kExplosionShakeRange);
    StartCameraShake(held.fight.player.shake, held.fight.rules.tuning.juice, shake, away);
    audio::RequestExplosion(held.fight.sounds, centre, weapon.craterRadius);
}

// The launch takes no damage, so the figure is kept in lastProjectileDamage for the blast. It is a
// single field, so each shot overwrites what the one before it left.
void FireRocket(WeaponHand& held, const game::ItemDefinition& weapon, const HandAim& aim)
{
    audio::RequestSoundAt(held.fight.sounds, audio::kSoundShootRocket, aim.origin, 1.0f, 1.0f, 2.0f, 60.0f, Vector3{});
    const Vector3 from = aim.origin + aim.direction * 1.5f;
    LaunchSessionRocket(held.particles, from, aim.direction, weapon.projectileSpeed, weapon.craterRadius);
    held.weapons.lastProjectileDamage = WeaponDamage(held, weapon.damage, WeaponDamageKind::kRanged);
}

void CastStaff(WeaponHand& held, const game::ItemDefinition& weapon, const HandAim& aim)
{
    const Vector3 target = aim.origin + aim.direction * TargetDistance(held, aim);
    const Vector3 hand = aim.eye + aim.direction * 0.8f;
    const auto spell = static_cast<std::uint8_t>(weapon.primarySpell);
    NoteSpellDamage(held.spells, spell, WeaponDamage(held, weapon.damage, WeaponDamageKind::kSpell));
    CastPlayerSpell(held.spells, held.fight.world, held.fight.lan, spell, hand, target, aim.direction,
                    weapon.projectileSpeed, weapon.craterRadius);
    audio::RequestSoundAt(held.fight.sounds, audio::kSoundSpellCast, hand, 0.95f, 1.0f, 2.0f, 45.0f, Vector3{});
}

struct ImpactSpell {
    game::SpellId spell = game::SpellId::kNone;
    float damage = 0.0f;
    Vector3 point;
};

// The order is the sweep over the creatures, the spell it set off, the feedback, the players, then
// AfterHit. One context spans the whole sweep, so its critCount covers every creature struck.
void SwingMelee(WeaponHand& held, const game::ItemDefinition& weapon, const HandAim& aim)
{
    const Vector3 eye = aim.eye;
    const Vector3 view = aim.direction;
    std::uint32_t& random = held.fight.combat.random;
    audio::RequestSoundAt(held.fight.sounds, audio::kSoundMeleeSwing, eye, 0.55f,
                          0.96f + 0.08f * game::NextRandomFloat(random), 1.5f, 20.0f, Vector3{});
    held.particles.EmitSweep(eye, view, kSlashTrailBlock, kSlashTrailAmount);

    ImpactSpell impact;
    game::HitContext context;
        CombatWorld& fight = held.fight;
    BuildHitContext(fight, context, true);
    // The callback only records the request, and the cast waits until the sweep is done. A later
    // request overwrites an earlier one, so a swing casts at most one spell. The captured `impact`
    // is a local, so this callback must not be called after the function returns.
    context.castSpell = [&impact](game::SpellId spell, float damage, const Vector3& point) {
        impact = {spell, damage, point};
    };
    const HeldBranchWeapon branch = BranchWeaponOf(held.fight.character, weapon);
    const float bonus = PlungeBonus(branch.present && branch.plunge, held.fight.player.playerBody.velocity.y);
    const float damage = WeaponDamage(held, weapon.damage, WeaponDamageKind::kMelee);
    const int hits = SweepMeleeHits(fight, context, eye, view, weapon.reach, weapon.arc, damage * bonus);

    if (impact.spell != game::SpellId::kNone) {
        const auto spell = static_cast<std::uint8_t>(impact.spell);
        NoteSpellDamage(held.spells, spell, WeaponDamage(held, impact.damage, WeaponDamageKind::kMelee));
        CastPlayerSpell(held.spells, held.fight.world, held.fight.lan, spell, eye + view * 0.8f, impact.point,
                        view, kMeleeSpellSpeed, 1.0f);
    }
    if (hits > 0) {
        audio::RequestSoundAt(held.fight.sounds, audio::kSoundHitFlesh, eye + view * 1.5f, 0.85f, 1.0f, 1.5f, 48.0f,
                              Vector3{});
        const game::CombatJuice& juice = held.fight.rules.tuning.juice;
        const bool heavy = weapon.cooldown >= juice.heavyCooldown;
        const bool critical = context.critCount > 0;
        // Heavy weapons stop on each swing that hits a creature, lighter ones only on a critical
        // and only if the tuning allows it. The stronger shake below does not depend on that
        // switch.
        if (heavy || (critical && juice.hitstopOnCrit)) StartHitStop(held.fight.combat, juice);
        StartCameraShake(held.fight.player.shake, juice, heavy || critical ? juice.shakeHeavy : juice.shakeHit, view);
    }
    // Players are struck through the LAN session and not through the hit context, so they add
    // nothing to `hits` or to the critical count.
    for (const StruckPlayer& player : PlayersInSwing(*held.fight.world.world, eye, view, weapon.reach, weapon.arc,
                                                     OtherPlayersOf(held.fight.lan)))
        StrikePlayer(held.fight.lan, held.fight.character.hero.level, held.fight.player.playerBody.position,
                     static_cast<std::uint8_t>(player.slot), damage, player.point, held.fight.sounds);
    AfterHit(fight, context);
}

void FireBow(WeaponHand& held, const game::ItemDefinition& weapon, const HandAim& aim)
{
    const Vector3 target = aim.origin + aim.direction * TargetDistance(held, aim);
    const Vector3 hand = aim.eye + aim.direction * 0.6f;
    const HeldBranchWeapon branch = BranchWeaponOf(held.fight.character, weapon);
    const std::uint32_t arrows = branch.present ? branch.arrows : 1;
    Vector3 base = target - hand;
    // The arrow flies from the hand to the point the ray meets, unless that point is within 0.5 of
    // the hand. With the ray starting at the eye and a block 0.3 ahead, the target lies 0.3 behind
    // the hand and the arrow would fly backwards, so the view direction is used instead.
    base = base.Length() > 0.5f ? base.Normalized() : aim.direction;
    ArrowShot shot;
    shot.from = hand;
    shot.speed = weapon.projectileSpeed;
    shot.damage = WeaponDamage(held, weapon.damage, WeaponDamageKind::kRanged);
    shot.gravity = weapon.gravity;
    shot.style = static_cast<std::uint8_t>(weapon.style);
    shot.secondaryDamage = WeaponDamage(held, weapon.secondaryDamage, WeaponDamageKind::kRanged);
    for (std::uint32_t i = 0; i < arrows; ++i) {
        shot.direction = ArrowDirection(base, i);
        game::LaunchProjectile(held.weapons.arrows, shot.from, shot.direction, shot.speed, shot.damage,
                               held.fight.character.hero.level, shot.gravity, 0, 0.0f);
        // The others see it fly; their copy hurts nobody.
        SendEffectMessage(held.fight.lan, OwnSlotOrZero(held.fight.lan), EffectKind::kWeaponProjectile, 0, shot.from,
                          target, shot.direction, kSharedArrowPower, shot.speed);
    }
    audio::RequestSoundAt(held.fight.sounds, audio::kSoundShootBow, hand, 0.9f, 1.0f, 2.0f, 40.0f, Vector3{});
}

bool WeaponUseAllowed(const WeaponHand& held)
{
    // FireHitscan and SwingMelee dereference the world without a check of their own and depend on
    // the first test here. A released attack key also ends the attack here.
    return held.fight.world.world != nullptr && !held.fight.player.playerDead && held.playInput &&
           !held.hits.shieldRaised && !IsRod(UsableItem(held)) && held.hand.input.attackHeld;
}

}  // namespace

// `held` is const, but its records are references, so this still writes to the weapons, the hand
// and the shield state. Without the call they would keep the last frame's values.
void UpdateHeldWeaponState(const WeaponHand& held)
{
    SessionWeapons& weapons = held.weapons;
    const game::ItemDefinition* item = UsableItem(held);
    weapons.heldWeaponFactor = 1.0f;
    if (item != nullptr && item->weaponKind != game::WeaponKind::kNone) {
        const game::ItemStack& stack = SelectedStackOf(held.fight.character.hero.inventory);
        const game::RarityRules& rarities = RarityRulesInForce(held.fight.rules, held.fight.items);
        // A rarity beyond the table counts as no bonus, instead of reading past the table's end.
        const float bonus = stack.rarity < rarities.rarities.size() ? rarities.rarities[stack.rarity].bonus : 0.0f;
        weapons.heldWeaponFactor = HeldWeaponFactor(bonus, stack.level);
    }
    held.hand.struckThisFrame = false;
    // Every condition is tested anew, so the shield drops as soon as one fails. While it is up,
    // WeaponUseAllowed refuses the attack.
    held.hits.shieldRaised = held.hand.input.useHeld && held.progression.totals.shield != nullptr &&
                                held.playInput && !held.fight.player.playerDead && !IsRod(item) &&
                                !IsChargeableStaff(item);
    if (!held.hand.input.attackHeld) {
        weapons.flareLatch = false;
        weapons.attackLatch = false;
    }
}

// False comes back only while the item has not proved to be a weapon or a flare. From then on
// every exit returns true, so a weapon still cooling down or a raised shield does not turn into a
// bare-hand blow.
bool UseHeldWeapon(WeaponHand& held)
{
    const game::ItemDefinition* item = UsableItem(held);
    if (item == nullptr) return false;
    const bool flare = IsFlare(*item);
    if (item->weaponKind == game::WeaponKind::kNone && !flare) return false;
    if (!WeaponUseAllowed(held)) return true;
    SessionHand& hand = held.hand;
    const HandAim aim = held.aim;
    if (item->weaponKind == game::WeaponKind::kNone) {
        // The cooldown and the latch must both be clear. Holding the key therefore throws one
        // flare, and quick presses cannot beat the 0.4 seconds.
        if (hand.attackCooldown > 0.0f || held.weapons.flareLatch) return true;
        held.weapons.flareLatch = true;
        hand.attackCooldown = kFlareCooldownSeconds;
        const Vector3 eye = aim.eye;
        const Vector3 from = eye + aim.direction * 0.5f;
        const Vector3 velocity = aim.direction * kFlareSpeed + Vector3{0.0f, kFlareLift, 0.0f};
        // It flies, settles and burns out with the world's cave effects.
        ThrowFlare(held.fight.world.caveEffects, from, velocity);
        TakeOneFlare(held);
        audio::RequestSoundAt(held.fight.sounds, audio::kSoundMeleeSwing, eye, 0.5f, 1.3f, 1.5f, 48.0f, Vector3{});
        return true;
    }
    // Weapons have no latch here, so a held key attacks again each time the cooldown runs out.
    if (hand.attackCooldown > 0.0f) return true;
    const game::ItemDefinition weapon = *item;  // the flare and the staff may change the hand
    // The short circuit lets only a staff reach SpendMana. When the mana is refused nothing is
    // cast and the hand waits 0.3 seconds, so a held key does not ask again on each frame.
    if (weapon.weaponKind == game::WeaponKind::kStaff && !SpendMana(held.fight, weapon.manaCost)) {
        hand.attackCooldown = kStaffWaitSeconds;
        return true;
    }
    // Only a cooldown at or below zero gets this far. Adding keeps any overshoot, which holds the
    // rate of attack steady: -0.01 left over with 0.5 to add gives 0.49.
    hand.attackCooldown +=
        WeaponCooldownFor(held.attack, weapon.cooldown, IsRangedWeapon(weapon.weaponKind));
    hand.struckThisFrame = true;
    switch (weapon.weaponKind) {
    case game::WeaponKind::kHitscan: FireHitscan(held, weapon, aim); break;
    case game::WeaponKind::kRocket: FireRocket(held, weapon, aim); break;
    case game::WeaponKind::kStaff: CastStaff(held, weapon, aim); break;
    case game::WeaponKind::kMelee: SwingMelee(held, weapon, aim); break;
    case game::WeaponKind::kBow: FireBow(held, weapon, aim); break;
    case game::WeaponKind::kNone: break;
    }
    return true;
}

bool SwingReaches(const Vector3& eye, const Vector3& view, float reach, float arcDegrees, const Vector3& point)
{
    const Vector3 offset = point - eye;
    const float distance = offset.Length();
    if (distance > reach || distance < 0.01f) return false;
    const Vector3 flatView{view.x, 0.0f, view.z};
    const Vector3 flatOffset{offset.x, 0.0f, offset.z};
    const float viewLength = flatView.Length();
    const float offsetLength = flatOffset.Length();
    // A view straight up or down, or a point almost directly above or below the eye, gives no
    // usable heading, so the arc is waived and the reach alone decides. This also keeps zero out
    // of the division below.
    if (viewLength <= 0.01f || offsetLength <= 0.3f) return true;
    const float cosine = (flatView.x * flatOffset.x + flatView.z * flatOffset.z) / (viewLength * offsetLength);
    // The arc is the full width, half on each side: 90 degrees gives cos 45 = 0.707. A point 30
    // degrees off scores 0.866 and is reached; one 60 degrees off scores 0.5 and is not.
    return cosine >= std::cos(arcDegrees * 0.5f * 3.14159265f / 180.0f);
}

int SweepMeleeHits(const CombatWorld& fight, game::HitContext& context, const Vector3& eye, const Vector3& view,
                   float reach, float arcDegrees, float damage)
{
    creatures::CreatureWorld* creatures = fight.world.creatureWorld.get();
    if (creatures == nullptr || fight.world.world == nullptr) return 0;
    std::vector<std::int32_t> ids;
    // The search goes one block beyond the reach and only gathers candidates. SwingReaches then
    // holds each centre to the exact reach.
    creatures->CollectEntitiesInRadius(eye, reach + 1.0f, ids);
    int hits = 0;
    for (const std::int32_t id : ids) {
        Vector3 centre;
        if (!creatures->GetEntityCentre(id, centre)) continue;
        const game::CombatStats* stats = creatures->GetCombatStats(id);
        if (stats == nullptr || stats->health <= 0.0f) continue;
        if (!SwingReaches(eye, view, reach, arcDegrees, centre)) continue;
        if (CombatViewBlocked(*fight.world.world, eye, centre)) continue;
        // The hit comes from the eye: knockback and a boss's frontal guard read the attacker's side.
        game::HitCreature(context, static_cast<std::uint32_t>(id), damage, fight.character.hero.level,
                          game::DamageKind::kPhysical, eye);
        ++hits;
    }
    return hits;
}

void StepPlayerArrows(SessionWeapons& weapons, CombatWorld fight, float dt)
{
    game::ProjectileList& arrows = weapons.arrows;
    // With no arrow in flight the step ends before a context is built, so AfterHit runs only on
    // steps that had arrows to move.
    if (fight.world.world == nullptr || arrows.projectiles.empty()) return;
    game::HitContext context;
    BuildHitContext(fight, context, true);
    game::UpdateProjectiles(arrows, dt, *fight.world.world, context);
    AfterHit(fight, context);
}

float PlungeBonus(bool plunge, float verticalSpeed)
{
    // Falling speed is negative, and exactly 4 gives no bonus yet. At 10 blocks a second the
    // factor is 1 + 10/25 = 1.4; the min caps it at 2 from 25 on.
    if (!plunge || verticalSpeed >= -kPlungeSpeed) return 1.0f;
    return 1.0f + std::min(1.0f, -verticalSpeed / kPlungeScale);
}
