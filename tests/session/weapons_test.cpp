/*
 * Drives weapons, staffs, flares and the shield through hand frames and checks what lands in the
 * session: kills, cooldowns, projectiles, mana, particles and network messages. A test usually
 * fills slot 0 through Hold, then calls Frame once per 0.125 s with the keys that are down.
 * Charge, cooldown and the held key carry over in the session between those calls, so their number
 * and order matter. Tests that need an impact step the spells, arrows, particles or flares
 * themselves. RaceSession adds a race and a share of health and reduces one use of a weapon to a
 * damage figure, which tests compare by ratio.
 */
#include "session/play/weapons/weapon_use.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kill_fixture.h"
#include "rules/race_traits.h"
#include "support/temp_folder.h"
#include "session/frame/input/hand_frame.h"
#include "session/frame/input/held_item.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/play/spells/spell_frame.h"
#include "session/play/weapons/charged_staff.h"
#include "session/play/weapons/thrown_objects.h"
#include "session/play/weapons/weapon_values.h"
#include "world/ray_pick.h"
#include "net/pvp_hits.h"
#include "session/play/combat/effect_message.h"
#include "session/play/combat/stalactite_shaking.h"
#include "world/cave_effects.h"
#include "support/lan_loopback.h"

namespace {

using kill_testing::kFloor;

constexpr float kHalfPi = 1.57079633f;

// The combat session with the player at (10.5, floor + 1, 10.5) looking along +x.
struct WeaponSession : kill_testing::CombatSession {
    WeaponSession()
    {
        // The camera sits exactly at EyePosition, so tests that work out a pitch from EyePosition
        // aim along the line the hand really uses.
        session.player.camera.position = EyePosition(session.player.playerBody);
        session.player.camera.yaw = kHalfPi;
        session.player.camera.pitch = 0.0f;
        session.timing.frameDt = 0.125;
        // An eighth of a second is exact in binary, so four frames make exactly 0.5 s and no
        // rounding shifts a shot to a neighbouring frame.
        session.timing.simDt = 0.125;
    }

    // Registers the definition and makes it the selected item. A failed ASSERT leaves only this
    // method, and the calling test runs on.
    void Hold(game::ItemDefinition definition, std::uint16_t count = 1)
    {
        std::string message;
        const std::uint16_t id = items.Register(definition, message);
        ASSERT_NE(id, game::kNoItem) << message;
        session.character.hero.inventory.selectedSlot = 0;
        // Clearing the slot first keeps fields of an earlier item out of the new stack, which
        // matters to tests that call Hold twice.
        session.character.hero.inventory.slots[0] = game::ItemStack{};
        session.character.hero.inventory.slots[0].item = id;
        session.character.hero.inventory.slots[0].count = count;
    }

    // The arguments say which keys are down during this frame, not which were just pressed. A new
    // press therefore needs a frame with false in between, and releasing a charge needs a frame
    // with use at false.
    void Frame(bool attack, bool use)
    {
        HandInput input;
        input.attackHeld = attack;
        input.useHeld = use;
        RunHandWithInput(session, input);
    }
};

// Fields that a test leaves alone keep the defaults of ItemDefinition, so each test sets just the
// numbers its result depends on.
game::ItemDefinition Weapon(const char* id, game::WeaponKind kind)
{
    game::ItemDefinition weapon;
    weapon.id = id;
    weapon.name = id;
    weapon.category = game::ItemCategory::kWeapon;
    weapon.weaponKind = kind;
    return weapon;
}

// The attack key casts the primary spell at once; the use key charges the secondary one, which
// goes off when the key is released.
game::ItemDefinition MeteorStaff()
{
    game::ItemDefinition staff = Weapon("meteor_staff", game::WeaponKind::kStaff);
    staff.primarySpell = game::SpellId::kFireball;
    staff.secondarySpell = game::SpellId::kMeteor;
    staff.secondaryDamage = 40.0f;
    return staff;
}

TEST(ChargedStaff, TheChargeHeldSetsThePowerOfTheCast)
{
    struct Case {
        int frames;  // of 0.125 s with the use key held
        float power;
    };
    // 0.625 s is the nearest whole number of frames to 0.6 s; the charge is 0.625 / 1.2.
    for (const Case c : {Case{5, 0.625f / 1.2f}, Case{16, 1.0f}}) {
        WeaponSession fixture;
        fixture.Hold(MeteorStaff());
        for (int i = 0; i < c.frames; ++i) fixture.Frame(false, true);
        EXPECT_TRUE(fixture.session.spells.local.IsCharging());
        // The frame without the use key is the release, and it is what casts.
        fixture.Frame(false, false);
        EXPECT_FALSE(fixture.session.spells.local.IsCharging());
        EXPECT_NEAR(fixture.session.spells.lastSpellCharge, c.power, 1e-4f) << c.frames;
        EXPECT_FALSE(fixture.session.spells.local.projectiles.empty()) << "the meteor falls";
        // The damage table is indexed by spell, so the entry for the meteor must be filled by the
        // time it is cast.
        EXPECT_GT(fixture.session.spells.damage[static_cast<std::size_t>(game::SpellId::kMeteor)], 0.0f);
    }
}

TEST(ChargedStaff, ASixTenthsChargeCastsAtHalfPower)
{
    WeaponSession fixture;
    // Only simDt changes here, and six frames give 0.6 / 1.2 = 0.5. Had the charge run on frameDt,
    // still 0.125, the result would be 0.75 / 1.2 = 0.625.
    fixture.session.timing.simDt = 0.1;
    fixture.Hold(MeteorStaff());
    for (int i = 0; i < 6; ++i) fixture.Frame(false, true);
    fixture.Frame(false, false);
    EXPECT_NEAR(fixture.session.spells.lastSpellCharge, 0.5f, 1e-4f);
}

TEST(ChargedStaff, SwitchingItemsWhileChargingCastsNothing)
{
    WeaponSession fixture;
    fixture.Hold(MeteorStaff());
    for (int i = 0; i < 8; ++i) fixture.Frame(false, true);
    fixture.session.character.hero.inventory.selectedSlot = 1;
    // The use key stays down across the change of slot, so the charge ends because of the switch
    // and not because of a release. By then it had run for 1 s, enough for a visible power if it
    // had been cast.
    fixture.Frame(false, true);
    EXPECT_FALSE(fixture.session.spells.local.IsCharging());
    // A lastSpellCharge still at its starting 0 shows that no cast went through, not even one
    // whose projectile is already gone.
    EXPECT_FLOAT_EQ(fixture.session.spells.lastSpellCharge, 0.0f);
    EXPECT_TRUE(fixture.session.spells.local.projectiles.empty());
}

TEST(ChargedStaff, ShortManaCastsNothing)
{
    WeaponSession fixture;
    game::ItemDefinition staff = MeteorStaff();
    // The cost is set far above the mana of the hero. The checks come after the release, so they
    // fix the outcome and leave open whether a charge may build up meanwhile.
    staff.secondaryManaCost = 1000.0f;
    fixture.Hold(staff);
    for (int i = 0; i < 8; ++i) fixture.Frame(false, true);
    fixture.Frame(false, false);
    EXPECT_FLOAT_EQ(fixture.session.spells.lastSpellCharge, 0.0f);
    EXPECT_TRUE(fixture.session.spells.local.projectiles.empty());
}

TEST(ChargedStaff, AChargedMeteorKillsThroughTheCombatContext)
{
    WeaponSession fixture;
    GameSession& session = fixture.session;
    session.player.camera.pitch = 0.5f;  // looking down at the floor ahead
    game::ItemDefinition staff = MeteorStaff();
    staff.secondaryDamage = 100000.0f;
    fixture.Hold(staff);
    for (int i = 0; i < 16; ++i) fixture.Frame(false, true);
    fixture.Frame(false, false);
    // This stops the test before front() is called on an empty list.
    ASSERT_FALSE(session.spells.local.projectiles.empty());
    // The landing point is known only after the cast, so the bandit is placed there afterwards,
    // while the meteor is still on its way.
    const Vector3 target = session.spells.local.projectiles.front().target;
    const std::int32_t bandit = fixture.SpawnAt(kill_testing::kBandit, {target.x, kFloor + 1.0f, target.z});
    ASSERT_GE(bandit, 0);
    const auto step = static_cast<float>(session.timing.stepLength);
    // The loop ends at the first kill; the limit of 120 steps turns a miss into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 120 && session.combat.frameKills.empty(); ++i)
        StepSessionSpells(session.spells, CombatWorldOf(session), &session.upkeep.particles, step);
    ASSERT_EQ(session.combat.frameKills.size(), 1u);
    EXPECT_EQ(session.combat.frameKills.front().targetId, bandit);
    EXPECT_EQ(session.combat.frameKills.front().attackerMask, 1u);
}

TEST(MeleeWeapon, ASwordKillGoesThroughTheCombatContextAndWaitsForItsCooldown)
{
    WeaponSession fixture;
    GameSession& session = fixture.session;
    game::ItemDefinition sword = Weapon("test_sword", game::WeaponKind::kMelee);
    sword.damage = 100000.0f;
    sword.reach = 3.0f;
    sword.arc = 90.0f;
    sword.cooldown = 0.5f;
    fixture.Hold(sword);
    // The bandit stands 2 m ahead of the player and the deer 2 m behind, both within the reach of
    // 3, so the arc alone decides which of them is hit.
    const std::int32_t bandit = fixture.SpawnAt(kill_testing::kBandit, {12.5f, kFloor + 1.0f, 10.5f});
    const std::int32_t deer = fixture.SpawnAt(kill_testing::kDeer, {8.5f, kFloor + 1.0f, 10.5f});
    ASSERT_GE(bandit, 0);
    ASSERT_GE(deer, 0);
    // Read before the swing, because the check below needs the untouched value to compare with.
    const float deerHealth = fixture.Creatures().GetCombatStats(deer)->health;

    fixture.Frame(true, false);
    EXPECT_TRUE(session.hand.struckThisFrame);
    ASSERT_EQ(session.combat.frameKills.size(), 1u);
    EXPECT_EQ(session.combat.frameKills.front().targetId, bandit);
    EXPECT_EQ(session.combat.frameKills.front().attackerMask, 1u);
    EXPECT_FLOAT_EQ(fixture.Creatures().GetCombatStats(deer)->health, deerHealth) << "behind the swing";
    // The full cooldown still stands at the end of the frame that set it. The next frame lasts
    // just 0.125 s, so the held key cannot swing again yet.
    EXPECT_FLOAT_EQ(session.hand.attackCooldown, 0.5f);

    fixture.Frame(true, false);
    EXPECT_FALSE(session.hand.struckThisFrame) << "the cooldown runs";
}

TEST(MeleeWeapon, ASwingInTheAirLeavesItsTrail)
{
    WeaponSession fixture;
    game::ItemDefinition sword = Weapon("test_sword", game::WeaponKind::kMelee);
    sword.reach = 3.0f;
    sword.arc = 90.0f;
    sword.cooldown = 0.5f;
    fixture.Hold(sword);
    // No creature is spawned and the list starts empty, so particles found after the frame come
    // from the swing itself and not from a hit.
    ASSERT_TRUE(fixture.session.upkeep.particles.particles.empty());
    fixture.Frame(true, false);
    EXPECT_FALSE(fixture.session.upkeep.particles.particles.empty());
}

TEST(MeleeWeapon, ASwingStrikesTheOtherPlayersInItsArcAndInSight)
{
    struct Case {
        const char* what;
        Vector3 feet;
        bool wall;
        bool struck;
    };
    // The eye stands 1.62 above the feet, so a player's centre at the same feet level lies a
    // little below the view; the reach is 3 and the arc 90°.
    const Vector3 feet{10.5f, kFloor + 1.0f, 10.5f};
    // The extra 0.4 m makes the limit 3.4 m, which lets 3.2 m through and stops 3.6 m. The player
    // beside stands at atan(2.0 / 0.6), about 73° off the view, while an arc of 90° allows 45° to
    // each side.
    const Case cases[] = {
        {"straight ahead", feet + Vector3{2.0f, 0.0f, 0.0f}, false, true},
        {"at the reach and its 0.4 more", feet + Vector3{3.2f, 0.0f, 0.0f}, false, true},
        {"beyond the extra reach", feet + Vector3{3.6f, 0.0f, 0.0f}, false, false},
        {"beside, out of the arc", feet + Vector3{0.6f, 0.0f, 2.0f}, false, false},
        {"behind a wall", feet + Vector3{2.5f, 0.0f, 0.0f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeaponSession fixture;
        GameSession& session = fixture.session;
        // As a connected client this session does not settle the hit itself; it sends a record to
        // the host, which is what the test reads back.
        GiveLanRole(session.lanSession, LanRole::kClient, LanClientState::kConnected);
        session.lanSession.mySlot = 4;
        ListPlayer(session.lanSession, 1, true, c.feet);
        // The striker is at x 10.5 and the target at 13.0, so blocks at x 11 lie between them. Two
        // of them are stacked because the eye, 1.62 above the feet, would look over a single one.
        if (c.wall) {
            world_testing::PutBlock(*session.world.world, 11, kFloor + 1, 10, blocks::kStone);
            world_testing::PutBlock(*session.world.world, 11, kFloor + 2, 10, blocks::kStone);
        }
        game::ItemDefinition sword = Weapon("test_sword", game::WeaponKind::kMelee);
        sword.damage = 20.0f;
        sword.reach = 3.0f;
        sword.arc = 90.0f;
        sword.cooldown = 0.5f;
        fixture.Hold(sword);
        fixture.Frame(true, false);
        // Nobody acknowledges anything here, so a sent hit stays in the channel, and the number of
        // waiting payloads is the number of hits.
        const auto sent = UnackedPayloads(session.lanSession.hostChannel);
        ASSERT_EQ(sent.size(), c.struck ? 1u : 0u);
        // Without a hit the list is empty and sent[0] must not be read.
        if (!c.struck) continue;
        const std::optional<PvpHitRecord> hit = PvpHitFromBytes(sent[0]);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->targetSlot, 1);
        EXPECT_EQ(hit->flags, 0);
        EXPECT_EQ(hit->kind, 0);
        EXPECT_GT(hit->damage, 0.0f);
        EXPECT_FLOAT_EQ(hit->position.x, feet.x) << "the striker's own position";
    }
}

TEST(HitscanWeapon, HoldingTheKeyFiresOncePerCooldown)
{
    WeaponSession fixture;
    fixture.session.player.camera.pitch = -1.0f;  // at the sky
    game::ItemDefinition rifle = Weapon("test_rifle", game::WeaponKind::kHitscan);
    rifle.cooldown = 0.5f;
    fixture.Hold(rifle);
    int shots = 0;
    // Eight frames cover 1 s. The first shot needs no wait and a second follows after 0.5 s; a
    // third would be due 1 s after the first, beyond the last frame.
    for (int i = 0; i < 8; ++i) {
        fixture.Frame(true, false);
        if (fixture.session.hand.struckThisFrame) ++shots;
    }
    EXPECT_EQ(shots, 2);
}

TEST(HitscanWeapon, AShotAtTheFloorChipsTheBlockItHits)
{
    WeaponSession fixture;
    fixture.session.player.camera.pitch = 1.2f;
    game::ItemDefinition rifle = Weapon("test_rifle", game::WeaponKind::kHitscan);
    rifle.craterRadius = 1.5f;
    fixture.Hold(rifle);
    const HandAim aim = AimOf(fixture.session);
    // Casts the same ray ahead of the shot to prove that a block lies in view. If the chips are
    // then missing, the aim is not the cause.
    const BlockRayHit before = RayPickBlock(*fixture.session.world.world, aim.origin, aim.direction, 120.0f, false);
    ASSERT_TRUE(before.hit);
    ASSERT_TRUE(fixture.session.upkeep.particles.particles.empty());
    fixture.Frame(true, false);
    // Without a device the blast breaks nothing; the chips of the struck block still fly.
    EXPECT_GE(fixture.session.upkeep.particles.particles.size(), 8u);
}

TEST(Flare, OneFlareIsThrownPerPress)
{
    WeaponSession fixture;
    game::ItemDefinition flare;
    flare.id = "flare";
    flare.name = "Bengala";
    fixture.Hold(flare, 3);
    // A reference, not a copy, so the later checks see the flares as each frame leaves them.
    const std::vector<CaveFlare>& flares = fixture.session.world.caveEffects.flares;
    // Holding the key for ten frames, 1.25 s, throws one flare: the throw answers the press, not
    // the held key.
    for (int i = 0; i < 10; ++i) fixture.Frame(true, false);
    ASSERT_EQ(flares.size(), 1u);
    // The view is level along +x, so the throw is 12 forward, and the 3 upward is added whatever
    // the pitch of 0 gives.
    EXPECT_NEAR(flares[0].velocity.x, 12.0f, 1e-4f);
    EXPECT_NEAR(flares[0].velocity.y, 3.0f, 1e-4f);
    EXPECT_EQ(fixture.session.character.hero.inventory.slots[0].count, 2);
    // The frame without the key makes the next one count as a new press. The stack goes from 3 to
    // 2 with the first throw and to 1 with this one.
    fixture.Frame(false, false);
    fixture.Frame(true, false);
    EXPECT_EQ(flares.size(), 2u);
    EXPECT_EQ(fixture.session.character.hero.inventory.slots[0].count, 1);
}

// The held flare's throw goes to the world's flares; the session's stalactite step flies it,
// settles it into a flare block in an open or grassy cell and burns that out after 40 s.
TEST(Flare, AThrownFlareBurnsWhereItComesToRestThenGoesOut)
{
    for (const BlockId standing : {blocks::kAir, blocks::kTallGrass}) {
        WeaponSession fixture;
        GameSession& session = fixture.session;
        game::ItemDefinition flare;
        flare.id = "flare";
        fixture.Hold(flare, 3);
        session.player.camera.pitch = 1.5f;  // at the floor by the feet
        const std::int32_t restY = static_cast<std::int32_t>(kFloor) + 1;
        const Vector3 eye = EyePosition(session.player.playerBody);
        const std::int32_t x = static_cast<std::int32_t>(std::floor(eye.x));
        const std::int32_t z = static_cast<std::int32_t>(std::floor(eye.z));
        // Fills a square of 7 by 7 cells just above the floor, so the flare meets the same kind of
        // cell even if it comes to rest a little away from the feet.
        for (std::int32_t dx = -3; dx <= 3; ++dx)
            for (std::int32_t dz = -3; dz <= 3; ++dz) session.world.world->SetBlock(x + dx, restY, z + dz, standing);
        fixture.Frame(true, false);
        ASSERT_EQ(session.world.caveEffects.flares.size(), 1u);
        float seconds = 0.0f;
        // Flying flares leave this list when they settle. The limit of 10 s, about 200 steps, ends
        // the loop if one never does.
        while (!session.world.caveEffects.flares.empty() && seconds < 10.0f) {
            StepFallingStalactites(CombatWorldOf(session), &session.upkeep.particles, 0.05f);
            seconds += 0.05f;
        }
        ASSERT_TRUE(session.world.caveEffects.flares.empty()) << standing;
        ASSERT_EQ(session.world.caveEffects.litFlares.size(), 1u) << standing;
        // A copy, because the coordinates are needed for the block checks after the flare has
        // burned out.
        const LitFlare lit = session.world.caveEffects.litFlares[0];
        EXPECT_EQ(lit.y, restY) << standing;
        EXPECT_EQ(session.world.world->GetBlock(lit.x, lit.y, lit.z), blocks::kFlare) << standing;
        // The flare must become a block where it rests and not an item lying on the ground.
        EXPECT_TRUE(session.world.groundObjects.drops.drops.empty()) << standing;
        for (int i = 0; i < 780; ++i)  // 39 s
            StepFallingStalactites(CombatWorldOf(session), &session.upkeep.particles, 0.05f);
        EXPECT_EQ(session.world.world->GetBlock(lit.x, lit.y, lit.z), blocks::kFlare) << standing;
        // Thirty more steps bring the time to 40.5 s, just past the burning time. The cell then
        // holds air in both cases, so tall grass replaced by the flare does not grow back.
        for (int i = 0; i < 30; ++i)
            StepFallingStalactites(CombatWorldOf(session), &session.upkeep.particles, 0.05f);
        EXPECT_EQ(session.world.world->GetBlock(lit.x, lit.y, lit.z), blocks::kAir) << standing;
    }
}

TEST(Flare, TheHeldFlareFliesOnItsOwnWithoutAHook)
{
    WeaponSession fixture;
    game::ItemDefinition flare;
    // The id is the only field set here, and it is enough for the attack key to throw the item and
    // take one from the stack.
    flare.id = "flare";
    fixture.Hold(flare, 3);
    fixture.Frame(true, false);
    EXPECT_EQ(fixture.session.character.hero.inventory.slots[0].count, 2);
    EXPECT_EQ(fixture.session.world.caveEffects.flares.size(), 1u);
}

TEST(RocketWeapon, TheRocketBlastsWhereItStrikesAndHitsTheCreaturesAround)
{
    WeaponSession fixture;
    GameSession& session = fixture.session;
    session.player.camera.pitch = 0.6f;  // down at the floor ahead
    game::ItemDefinition launcher = Weapon("test_launcher", game::WeaponKind::kRocket);
    launcher.damage = 100000.0f;
    launcher.craterRadius = 2.0f;
    launcher.projectileSpeed = 30.0f;
    fixture.Hold(launcher);
    fixture.Frame(true, false);
    ASSERT_EQ(session.upkeep.particles.bombs.size(), 1u);
    EXPECT_GT(session.weapons.lastProjectileDamage, 0.0f);
    // Up to 120 steps of 1/60 s give the rocket 2 s to strike. The loop must stop at the first
    // explosion, since that entry is what the rest of the test works on.
    for (int step = 0; step < 120 && session.upkeep.particles.explosions.empty(); ++step)
        session.upkeep.particles.Update(1.0f / 60.0f, *session.world.world);
    ASSERT_EQ(session.upkeep.particles.explosions.size(), 1u);
    // Copied because RunRocketBlasts empties the list, as checked below.
    const Explosion blast = session.upkeep.particles.explosions.front();
    EXPECT_GT(static_cast<float>(blast.x), 10.5f) << "it flew ahead";
    // Both bandits are placed once the impact is known, one about half a metre from it and one
    // more than 8 m off. With a crater radius of 2 only the first may die.
    const std::int32_t near = fixture.SpawnAt(
        kill_testing::kBandit, {static_cast<float>(blast.x) + 0.5f, kFloor + 1.0f, static_cast<float>(blast.z) + 0.5f});
    const std::int32_t far = fixture.SpawnAt(
        kill_testing::kBandit, {static_cast<float>(blast.x) + 8.5f, kFloor + 1.0f, static_cast<float>(blast.z) + 0.5f});
    ASSERT_GE(near, 0);
    ASSERT_GE(far, 0);
    // The explosion is handled apart from the shot, so the damage worked out when the rocket was
    // fired has to be handed in here.
    RunRocketBlasts(session.upkeep.particles.explosions, CombatWorldOf(session), session.weapons.lastProjectileDamage);
    EXPECT_TRUE(session.upkeep.particles.explosions.empty());
    ASSERT_EQ(session.combat.frameKills.size(), 1u);
    EXPECT_EQ(session.combat.frameKills.front().targetId, near);
    EXPECT_GT(session.player.shake.shakeStrength, 0.0f);
}

TEST(BowWeapon, AnArrowKillsTheCreatureAheadThroughTheCombatContext)
{
    WeaponSession fixture;
    GameSession& session = fixture.session;
    game::ItemDefinition bow = Weapon("test_bow", game::WeaponKind::kBow);
    bow.damage = 100000.0f;
    bow.projectileSpeed = 40.0f;
    // Without gravity the arrow flies in a straight line, so the pitch worked out below needs no
    // allowance for a drop.
    bow.gravity = 0.0f;
    fixture.Hold(bow);
    const Vector3 eye = EyePosition(session.player.playerBody);
    const std::int32_t bandit = fixture.SpawnAt(kill_testing::kBandit, {16.5f, kFloor + 1.0f, 10.5f});
    ASSERT_GE(bandit, 0);
    Vector3 centre;
    ASSERT_TRUE(fixture.Creatures().GetEntityCentre(bandit, centre));
    // A positive pitch looks down, hence the minus sign: a centre below the eye gives a negative
    // angle and so a positive pitch. Player and bandit share z 10.5, which makes the difference in
    // x the whole horizontal distance.
    session.player.camera.pitch = -std::atan2(centre.y - eye.y, centre.x - eye.x);
    fixture.Frame(true, false);
    ASSERT_EQ(session.weapons.arrows.projectiles.size(), 1u);
    for (int step = 0; step < 60 && session.combat.frameKills.empty(); ++step)
        StepPlayerArrows(session.weapons, CombatWorldOf(session), static_cast<float>(session.timing.stepLength));
    ASSERT_EQ(session.combat.frameKills.size(), 1u);
    EXPECT_EQ(session.combat.frameKills.front().targetId, bandit);
    EXPECT_EQ(session.combat.frameKills.front().attackerMask, 1u);
}

TEST(StaffWeapon, WithoutManaTheStaffWaitsAndCastsNothing)
{
    WeaponSession fixture;
    game::ItemDefinition staff = MeteorStaff();
    staff.manaCost = 1000.0f;
    fixture.Hold(staff);
    fixture.Frame(true, false);
    // A cast refused for lack of mana still sets a wait of 0.3 s, so a held key does not try again
    // in each frame.
    EXPECT_FLOAT_EQ(fixture.session.hand.attackCooldown, 0.3f);
    EXPECT_FALSE(fixture.session.hand.struckThisFrame);
    EXPECT_TRUE(fixture.session.spells.local.projectiles.empty());
}

TEST(StaffWeapon, ThePrimarySpellFliesFromTheHand)
{
    WeaponSession fixture;
    game::ItemDefinition staff = MeteorStaff();
    staff.manaCost = 5.0f;
    staff.damage = 12.0f;
    fixture.Hold(staff);
    // Kept from before the cast, since the check is on the difference of 5 and not on a fixed
    // amount of mana.
    const float mana = fixture.session.player.step.stamina.mana;
    fixture.Frame(true, false);
    EXPECT_TRUE(fixture.session.hand.struckThisFrame);
    EXPECT_FALSE(fixture.session.spells.local.projectiles.empty());
    EXPECT_FLOAT_EQ(fixture.session.player.step.stamina.mana, mana - 5.0f);
    // The damage is stored under the spell that was cast; here it is the 12 of the definition,
    // unchanged.
    EXPECT_FLOAT_EQ(fixture.session.spells.damage[static_cast<std::size_t>(game::SpellId::kFireball)], 12.0f);
}

TEST(BowWeapon, ABranchBowOfThreeArrowsShootsStraightThenToEachSide)
{
    WeaponSession fixture;
    game::ItemDefinition bow = Weapon("test_bow", game::WeaponKind::kBow);
    bow.branch = "arquero";
    bow.hasAffinity = true;
    bow.shots = 3;
    // This name matches the branch of the bow, and that match unlocks the three shots. The same
    // bow without it shoots one arrow, as a later test shows.
    fixture.session.character.state.evolutionNames[0] = "arquero";
    fixture.Hold(bow);
    fixture.session.player.camera.pitch = -0.3f;  // nothing is hit: the fan follows the view
    fixture.Frame(true, false);
    std::vector<Vector3> arrows;
    for (const game::Projectile& arrow : fixture.session.weapons.arrows.projectiles)
        arrows.push_back(arrow.velocity.Normalized());
    ASSERT_EQ(arrows.size(), 3u);
    // Measures the direction on the ground plane. The view runs along +x, so the angles lie near
    // 0, far from the jump of atan2 at half a turn, and can simply be subtracted.
    const auto yaw = [](const Vector3& v) { return std::atan2(v.z, v.x); };
    EXPECT_NEAR(yaw(arrows[1]) - yaw(arrows[0]), 0.14f, 1e-4f);
    EXPECT_NEAR(yaw(arrows[2]) - yaw(arrows[0]), -0.14f, 1e-4f);
    // An equal height shows that the side arrows are turned about the vertical axis by 0.14 rad,
    // about 8°, and keep the slope of the middle one.
    EXPECT_NEAR(arrows[0].y, arrows[1].y, 1e-5f);
}

// Every arrow of the fan goes to the other players as a weapon shot from the hand along its
// own direction, with the bow's speed, so they see it fly.
TEST(BowWeapon, EachArrowIsSentToTheOtherPlayers)
{
    WeaponSession fixture;
    LoopbackPeer host;
    ConnectLoopbackClient(fixture.session.lanSession, host.Address(), 4);
    game::ItemDefinition bow = Weapon("test_bow", game::WeaponKind::kBow);
    bow.branch = "arquero";
    bow.hasAffinity = true;
    bow.shots = 3;
    bow.projectileSpeed = 55.0f;
    fixture.session.character.state.evolutionNames[0] = "arquero";
    fixture.Hold(bow);
    fixture.session.player.camera.pitch = -0.3f;
    fixture.Frame(true, false);
    const std::vector<game::Projectile>& flying = fixture.session.weapons.arrows.projectiles;
    ASSERT_EQ(flying.size(), 3u);
    std::vector<EffectMessage> shots;
    for (const auto& datagram : host.Received()) {
        // The host may also receive datagrams of other kinds; those do not decode as an effect
        // message and are skipped.
        if (const std::optional<EffectMessage> message = DecodeEffectMessage(Unwrapped(datagram)))
            shots.push_back(*message);
    }
    ASSERT_EQ(shots.size(), 3u);
    // Index i is taken as the same arrow in both lists, so the messages must go out in the order
    // in which the arrows are added, the straight one first.
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].kind, EffectKind::kWeaponProjectile);
        EXPECT_EQ(shots[i].senderSlot, 4);
        EXPECT_FLOAT_EQ(shots[i].parameter, 55.0f) << "the speed";
        EXPECT_FLOAT_EQ(shots[i].first.x, flying[i].position.x) << "from the hand";
        EXPECT_FLOAT_EQ(shots[i].first.z, flying[i].position.z);
        const Vector3 along = flying[i].velocity.Normalized();
        // The product of two unit vectors is 1 only when they point the same way, so this also
        // requires the sent direction to have length 1.
        EXPECT_NEAR(Dot(shots[i].third, along), 1.0f, 1e-5f) << i;
    }
}

TEST(BowWeapon, WithoutTheBranchOneArrowFlies)
{
    WeaponSession fixture;
    game::ItemDefinition bow = Weapon("test_bow", game::WeaponKind::kBow);
    bow.branch = "arquero";
    bow.hasAffinity = true;
    // The definition still asks for three shots, so the single arrow comes from the hero lacking
    // the branch.
    bow.shots = 3;
    fixture.Hold(bow);
    fixture.Frame(true, false);
    EXPECT_EQ(fixture.session.weapons.arrows.projectiles.size(), 1u);
}

// The races as the game ships them.
game::RaceTable& ShippedRaces()
{
    // Loaded on the first call and shared by later ones. Being static, the table outlives the
    // sessions that keep its address; a loading problem is reported in whichever test calls first.
    static game::RaceTable races = [] {
        game::RaceTable table;
        std::vector<std::string> problems;
        game::LoadRaces(table, (testing_support::SourceFolder() / "mods" / "races").string(), problems);
        EXPECT_TRUE(problems.empty());
        return table;
    }();
    return races;
}

// A level-1 hero of the shipped race `race` at noon, with `healthShare` of his health.
struct RaceSession : WeaponSession {
    RaceSession(const char* race, float healthShare)
    {
        session.app.races = &ShippedRaces();
        session.character.hero.race = race;
        session.character.hero.level = 1;
        // Advance takes a span and not a time of day: from 8 o'clock this adds 4 hours.
        session.world.clock.Advance(12.0f - session.world.clock.Hour());
        session.player.playerCombat.maxHealth = 100.0f;
        session.player.playerCombat.health = 100.0f * healthShare;
    }

    // The damage one use of the weapon carries against a deer straight ahead: what the
    // blow or the shot takes off it, or what the arrow, rocket or spell leaves with.
    float DamageOf(game::WeaponKind kind)
    {
        game::ItemDefinition weapon = Weapon("test_weapon", kind);
        // Kept small so that the deer survives. For the sword and the rifle the result is the
        // health it loses, which would no longer have to match the damage once the deer dies.
        weapon.damage = 2.0f;
        weapon.reach = 3.0f;
        weapon.arc = 90.0f;
        weapon.projectileSpeed = 30.0f;
        weapon.primarySpell = game::SpellId::kFireball;
        Hold(weapon);
        const std::int32_t deer = SpawnAt(kill_testing::kDeer, {12.5f, kill_testing::kFloor + 1.0f, 10.5f});
        Vector3 centre;
        // A result of -1 marks a failed setup. Real damage is positive, so the comparisons in the
        // tests cannot mistake it for a hit.
        if (deer < 0 || !Creatures().GetEntityCentre(deer, centre)) return -1.0f;
        const Vector3 eye = EyePosition(session.player.playerBody);
        session.player.camera.pitch = -std::atan2(centre.y - eye.y, centre.x - eye.x);
        const float before = Creatures().GetCombatStats(deer)->health;
        Frame(true, false);
        // Arrows, rockets and spells carry their damage from the moment they leave, so it is read
        // there without waiting for a flight. The default case covers melee and hitscan, which
        // strike within the frame.
        switch (kind) {
        case game::WeaponKind::kBow:
            return session.weapons.arrows.projectiles.empty() ? -1.0f : session.weapons.arrows.projectiles[0].damage;
        case game::WeaponKind::kRocket: return session.weapons.lastProjectileDamage;
        case game::WeaponKind::kStaff: return session.spells.damage[static_cast<std::size_t>(game::SpellId::kFireball)];
        default: return before - Creatures().GetCombatStats(deer)->health;
        }
    }
};

TEST(WeaponValues, EveryWeaponCarriesTheRaceFactorAndTheThirstOfBattle)
{
    struct Case {
        const char* race;
        float healthShare;
        float factor;  // over a human's hit at full health
    };
    // For the wounded orc the missing half of his health times 0.5 gives 1.25, and 1.15 * 1.25 =
    // 1.4375 times the human's damage.
    const Case cases[] = {
        {"human", 0.5f, 1.0f},             // no thirst without the trait
        {"orc", 1.0f, 1.15f},              // the orc's damage
        {"orc", 0.5f, 1.15f * 1.25f},      // and half his thirst of 0.5 at half health
        {"no_such_race", 1.0f, 1.0f},      // an unknown race is neutral
    };
    for (const game::WeaponKind kind : {game::WeaponKind::kMelee, game::WeaponKind::kHitscan,
                                        game::WeaponKind::kBow, game::WeaponKind::kRocket,
                                        game::WeaponKind::kStaff}) {
        // Each measurement uses a new session, so no cooldown, spent mana or wounded deer carries
        // over into the next one.
        const float human = RaceSession("human", 1.0f).DamageOf(kind);
        ASSERT_GT(human, 0.0f) << static_cast<int>(kind);
        for (const Case& c : cases)
            EXPECT_NEAR(RaceSession(c.race, c.healthShare).DamageOf(kind), human * c.factor, human * 1e-4f)
                << c.race << ' ' << c.healthShare << " kind " << static_cast<int>(kind);
    }
}

TEST(WeaponValues, TheElvesBallisticDisciplineShortensOnlyRangedCooldowns)
{
    struct Case {
        const char* race;
        game::WeaponKind kind;
        float cooldown;
    };
    // Dividing by 1.15 turns a cooldown of 1 s into about 0.87 s.
    const Case cases[] = {
        {"human", game::WeaponKind::kBow, 1.0f},
        {"elf", game::WeaponKind::kBow, 1.0f / 1.15f},
        {"elf", game::WeaponKind::kHitscan, 1.0f / 1.15f},
        {"elf", game::WeaponKind::kMelee, 1.0f},  // a sword is no ranged weapon
        {"elf", game::WeaponKind::kStaff, 1.0f},
        {"no_such_race", game::WeaponKind::kBow, 1.0f},
    };
    for (const Case& c : cases) {
        RaceSession fixture(c.race, 1.0f);
        fixture.session.player.camera.pitch = -1.0f;  // at the sky
        game::ItemDefinition weapon = Weapon("test_weapon", c.kind);
        weapon.cooldown = 1.0f;
        fixture.Hold(weapon);
        fixture.Frame(true, false);
        ASSERT_TRUE(fixture.session.hand.struckThisFrame) << c.race;
        // Read in the frame of the shot, before later frames run the cooldown down.
        EXPECT_NEAR(fixture.session.hand.attackCooldown, c.cooldown, 1e-5f)
            << c.race << " kind " << static_cast<int>(c.kind);
    }
}

TEST(WeaponValues, TheGearAndSkillsOfTheLastRefreshScaleTheWeapon)
{
    RaceSession plain("human", 1.0f);
    const float base = plain.DamageOf(game::WeaponKind::kMelee);
    RaceSession geared("human", 1.0f);
    geared.session.progression.totals.stats[game::StatId::kDamage] = 0.5f;
    geared.session.progression.skillBonuses[game::kSkillMeleeDamage] = 0.2f;
    geared.session.progression.skillBonuses[game::kSkillRangedDamage] = 5.0f;  // not a sword's
    // The gear bonus and the skill bonus multiply: 1.5 * 1.2 = 1.8, where adding them would give
    // 1.7. If the ranged bonus slipped in, the result would be six times larger.
    EXPECT_NEAR(geared.DamageOf(game::WeaponKind::kMelee), base * 1.5f * 1.2f, base * 1e-4f);
}

TEST(WeaponValues, TheHeldFactorIsTheRarityBonusTimesTheUpgradeSteps)
{
    struct Case {
        std::uint8_t level;
        float factor;
    };
    // Steps grow with the level: the first nine add 0.72 together, the tenth alone 0.23, the next
    // five 0.75 and the last five 1.0. With the rarity bonus of 0.5, level 10 gives 1.5 * 1.95 =
    // 2.925.
    for (const Case c : {Case{0, 1.0f}, Case{9, 1.72f}, Case{10, 1.95f}, Case{15, 2.7f}, Case{20, 3.7f}})
        EXPECT_NEAR(HeldWeaponFactor(0.5f, c.level), 1.5f * c.factor, 1e-4f) << int(c.level);
}

TEST(WeaponValues, ASwingReachesOnlyWithinItsReachAndArc)
{
    const Vector3 eye{0.0f, 0.0f, 0.0f};
    const Vector3 view{1.0f, 0.0f, 0.0f};
    struct Case {
        Vector3 point;
        bool reaches;
    };
    // The half arc is 45°: 1.9 beside 2.0 is about 43.5° and passes, 1.2 beside 1.0 is about 50°
    // and fails. The point almost straight above passes, so height counts for the distance but not
    // for the angle. A point practically at the eye has no usable direction and is refused.
    for (const Case c : {Case{{2.0f, 0.0f, 0.0f}, true}, Case{{2.0f, 0.0f, 1.9f}, true},
                         Case{{1.0f, 0.0f, 1.2f}, false}, Case{{-2.0f, 0.0f, 0.0f}, false},
                         Case{{3.5f, 0.0f, 0.0f}, false}, Case{{0.1f, 2.0f, 0.0f}, true},
                         Case{{0.001f, 0.0f, 0.0f}, false}})
        EXPECT_EQ(SwingReaches(eye, view, 3.0f, 90.0f, c.point), c.reaches)
            << c.point.x << ' ' << c.point.y << ' ' << c.point.z;
}

TEST(WeaponValues, APlungeAddsUpToDoubleDamageWhileFallingFast)
{
    EXPECT_FLOAT_EQ(PlungeBonus(true, -3.0f), 1.0f);
    EXPECT_FLOAT_EQ(PlungeBonus(true, -12.5f), 1.5f);
    // A much faster fall than 12.5 brings no more than a factor of 2.
    EXPECT_FLOAT_EQ(PlungeBonus(true, -60.0f), 2.0f);
    EXPECT_FLOAT_EQ(PlungeBonus(false, -60.0f), 1.0f);
}

TEST(Shield, TheUseKeyRaisesTheShieldAndTheRaisedShieldStopsTheWeapon)
{
    WeaponSession fixture;
    GameSession& session = fixture.session;
    game::ItemDefinition shield;
    shield.id = "test_shield";
    // The totals keep only the address, so the shield has to stay alive while the frames below
    // run.
    session.progression.totals.shield = &shield;
    game::ItemDefinition rifle = Weapon("test_rifle", game::WeaponKind::kHitscan);
    fixture.Hold(rifle);
    // With both keys down the shield wins and the rifle stays silent.
    fixture.Frame(true, true);
    EXPECT_TRUE(session.hits.shieldRaised);
    EXPECT_FALSE(session.hand.struckThisFrame);
    // Letting go of the use key lowers the shield and frees the weapon in the same frame, with no
    // extra wait.
    fixture.Frame(true, false);
    EXPECT_FALSE(session.hits.shieldRaised);
    EXPECT_TRUE(session.hand.struckThisFrame);

    // The shield is still equipped, so the difference in the next frame comes from the held staff
    // alone.
    fixture.Hold(MeteorStaff());
    fixture.Frame(false, true);
    EXPECT_FALSE(session.hits.shieldRaised) << "the use key charges the staff instead";
}

}  // namespace
