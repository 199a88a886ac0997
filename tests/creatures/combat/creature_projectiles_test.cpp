/*
 * Checks how creature shots fly, hit and end, and how queued summons become creatures, on a small
 * stone floor. Tests write straight into the public lists of a CreatureWorld, make a call and read
 * the lists back. A shot enters by hand through Flying, which gives an exact path, or through
 * FireProjectile and CreatureShoot, which add aiming and limits; UpdateProjectiles then moves it
 * until it is gone, leaving a hit event, particles, both or neither. Summons go from
 * pendingSummons through SpawnPendingSummons into creatures. The fixture's state lasts for a whole
 * test, so loops over cases clear what the case before left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "creatures/combat/projectile_kinds.h"
#include "creatures/world/creature_world.h"
#include "world/block_ids.h"
#include "world/particle_system.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures {
namespace {

using world_testing::AddColumn;
using world_testing::PutBlock;

constexpr float kStep = 1.0f / 60.0f;
// Three neighbouring slot bits, starting at the slot that holds y 0; SetUp passes them to
// AddColumn along with the block function.
constexpr std::uint32_t kLowSlots = (1u << kSlotOfYZero) | (1u << (kSlotOfYZero + 1)) | (1u << (kSlotOfYZero + 2));

game::CreatureSpecies Shooter(game::RangedKind kind)
{
    game::CreatureSpecies species;
    game::InitCreatureSpecies(species);
    species.id = "arquero";
    species.width = 0.8f;
    species.height = 2.0f;
    species.rangedKind = kind;
    species.rangedModel = 77;
    return species;
}

// A projectile at a point flying along +x at a speed, without gravity.
CreatureProjectile Flying(std::uint8_t kind, const Vector3& at, float speed)
{
    // Only the radius and the kind follow the kind's own flight; speed and gravity are overridden,
    // so positions can be worked out as start plus speed times time. The lifetime stays at its
    // initial value, which the expiry test pins at 5 seconds.
    CreatureProjectile shot = InitCreatureProjectile();
    shot.position = at;
    shot.velocity = {speed, 0.0f, 0.0f};
    shot.gravity = 0.0f;
    shot.radius = FlightOfKind(kind).radius;
    shot.kind = kind;
    // Owner, damage and level are unlike each other and unlike zero, so a hit event that mixes up
    // or drops one of them shows.
    shot.owner = 42;
    shot.damage = 7.5f;
    shot.level = 9;
    return shot;
}

// Air above a stone floor at y 63 over one column (0..31); players far away.
struct ShotScene : ::testing::Test {
    World world;
    CreatureWorld creatures;
    ParticleSystem particles;

    void SetUp() override
    {
        // The topmost stone block is y 63, so its upper face, where feet stand and shots land, is
        // at y 64.
        AddColumn(world, 0, 0, [](std::int32_t y) {
            return y <= 63 ? blocks::kStone : blocks::kAir;
        }, kLowSlots);
        // Hundreds of blocks from the shots, so no shot meets the local player unless a test moves
        // it.
        creatures.playerPos = {500.0f, 64.0f, 500.0f};
        // The creature world holds only a pointer; the particle system itself is the fixture's
        // member. One summon test sets the pointer to null.
        creatures.particles = &particles;
    }
};

TEST(ProjectileKinds, AMoveIsCutIntoPiecesOfAtMostFourTenths)
{
    // The rows fit the whole part of length / 0.4, plus one: 1.0 / 0.4 = 2.5 gives 2 + 1 = 3, and
    // 1.21 / 0.4 = 3.025 gives 4. A length of zero still gives one piece, and 4.0, an exact
    // multiple, gives 11 and not 10.
    const struct {
        float length;
        std::int32_t steps;
    } cases[] = {{0.0f, 1}, {0.39f, 1}, {0.41f, 2}, {1.0f, 3}, {1.19f, 3}, {1.21f, 4}, {4.0f, 11}};
    for (const auto& c : cases) EXPECT_EQ(ProjectileSubSteps(c.length), c.steps) << c.length;
}

TEST(ProjectileKinds, FlightAndDamageKindByRangedKind)
{
    using game::DamageKind;
    // A burst of 0 stands for no particles on impact, as the landing test shows for kind 1. The
    // last two rows lie outside kinds 1 to 8: they share the flight and burst of kind 7 but do
    // physical damage, so an unknown kind still gets a usable entry.
    const struct {
        std::uint8_t kind;
        float speed;
        float gravity;
        float radius;
        BlockId burst;
        DamageKind damage;
    } cases[] = {
        {1, 30.0f, 12.0f, 0.15f, 0, DamageKind::kPhysical},   {2, 34.0f, 5.0f, 0.12f, 0, DamageKind::kPhysical},
        {3, 17.0f, 14.0f, 0.55f, 3, DamageKind::kPhysical},   {4, 16.0f, 0.0f, 0.4f, 235, DamageKind::kPoison},
        {5, 16.0f, 0.0f, 0.4f, 238, DamageKind::kShadow},     {6, 16.0f, 0.0f, 0.4f, 233, DamageKind::kLightning},
        {7, 16.0f, 0.0f, 0.4f, 241, DamageKind::kFire},       {8, 16.0f, 0.0f, 0.4f, 229, DamageKind::kIce},
        {0, 16.0f, 0.0f, 0.4f, 241, DamageKind::kPhysical},   {200, 16.0f, 0.0f, 0.4f, 241, DamageKind::kPhysical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const ProjectileFlight& flight = FlightOfKind(c.kind);
        EXPECT_FLOAT_EQ(flight.speed, c.speed);
        EXPECT_FLOAT_EQ(flight.gravity, c.gravity);
        EXPECT_FLOAT_EQ(flight.radius, c.radius);
        EXPECT_EQ(flight.burstBlock, c.burst);
        EXPECT_EQ(flight.damageKind, c.damage);
    }
}

TEST_F(ShotScene, AOneBlockMoveTestsThePlayerAtThirds)
{
    // 16 blocks/s over 1/16 s: one block in this step. The player's box (0.4 + 0.35 either
    // side of x 1.4) first holds the point two thirds along, which a coarser cut would pass.
    creatures.playerPos = {1.4f, 64.0f, 0.5f};
    creatures.projectiles.push_back(Flying(4, {0.0f, 65.0f, 0.5f}, 16.0f));
    // The move of 1.0 is cut into 3 pieces, tested at x 0.33, 0.67 and 1.0. The box begins at 1.4
    // - 0.75 = 0.65, so the second point is the first inside it. A cut into halves would test 0.5
    // and then 1.0, and the hit point below would differ.
    creatures.UpdateProjectiles(1.0f / 16.0f, world);
    ASSERT_EQ(creatures.playerHits.size(), 1u);
    const PlayerHitEvent& hit = creatures.playerHits[0];
    // The hit point is one block back from the point of the hit.
    EXPECT_NEAR(hit.point.x, 2.0f / 3.0f - 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hit.point.y, 65.0f);
    EXPECT_EQ(hit.attacker, 42);
    EXPECT_FLOAT_EQ(hit.damage, 7.5f);
    EXPECT_EQ(hit.attackerLevel, 9);
    EXPECT_EQ(hit.kind, game::DamageKind::kPoison);
    EXPECT_EQ(hit.projectile, 1);
    EXPECT_EQ(hit.sideEffect, 0);
    // A hit uses the shot up in the same step, and it bursts as it would on a block.
    EXPECT_TRUE(creatures.projectiles.empty());
    EXPECT_FALSE(particles.particles.empty());
}

TEST_F(ShotScene, TheLocalPlayerIsTestedFirstThenTheOthersInOrder)
{
    struct Case {
        const char* name;
        Vector3 local;
        std::vector<Vector3> remote;
        bool hit;
    };
    const Vector3 onPath{2.0f, 64.0f, 0.5f};
    const Vector3 far{300.0f, 64.0f, 300.0f};
    // The height rows step 0.01 to either side of the limits. The player is 1.8 tall and the orb's
    // radius is 0.4, so feet may be from 2.2 below the shot's centre to 0.4 above it: 2.19 below
    // hits, 2.21 misses. Sideways the reach is 0.35 + 0.4 = 0.75, so 0.76 misses.
    const Case cases[] = {
        {"local", onPath, {far}, true},
        {"remote", far, {far, onPath}, true},
        {"feet just under the shot", {2.0f, 65.0f - 0.39f, 0.5f}, {}, true},
        {"feet above the shot's bottom", {2.0f, 65.0f + 0.41f, 0.5f}, {}, false},
        {"head just above", {2.0f, 65.0f - 2.19f, 0.5f}, {}, true},
        {"head under the shot", {2.0f, 65.0f - 2.21f, 0.5f}, {}, false},
        {"beside the path", {2.0f, 64.0f, 0.5f + 0.76f}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.playerHits.clear();
        creatures.projectiles.clear();
        creatures.playerPos = c.local;
        creatures.remotePlayers = c.remote;
        creatures.projectiles.push_back(Flying(4, {0.0f, 65.0f, 0.5f}, 16.0f));
        // 30 steps at 16 blocks/s cover 8 blocks, well past the player at x 2, so a miss is a real
        // miss and not a shot still on its way.
        for (int i = 0; i < 30 && !creatures.projectiles.empty(); ++i) creatures.UpdateProjectiles(kStep, world);
        EXPECT_EQ(creatures.playerHits.size(), c.hit ? 1u : 0u);
    }
}

TEST_F(ShotScene, ShotsStopAtSolidBlocksButFlyThroughOpenOnes)
{
    struct Case {
        BlockId block;
        bool stops;
    };
    const Case cases[] = {{blocks::kGlass, true},       {blocks::kStone, true},      {blocks::kWater, false},
                          {blocks::kFlowerRed, false},  {blocks::kTallGrass, false}, {blocks::kLeaves, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.block));
        // A wall one block thick across the path at y 65, z 1.5. The next case overwrites the same
        // blocks, so the world needs no reset between cases.
        for (std::int32_t y = 64; y <= 66; ++y)
            for (std::int32_t z = 0; z < 4; ++z) PutBlock(world, 4, y, z, c.block);
        particles.particles.clear();
        creatures.projectiles.clear();
        creatures.projectiles.push_back(Flying(7, {0.5f, 65.0f, 1.5f}, 16.0f));
        float furthest = 0.0f;
        for (int i = 0; i < 45 && !creatures.projectiles.empty(); ++i) {
            creatures.UpdateProjectiles(kStep, world);
            // Read only while the shot exists, since a stopped shot is already out of the list;
            // this keeps its last position before the impact.
            if (!creatures.projectiles.empty()) furthest = creatures.projectiles[0].position.x;
        }
        if (c.stops) {
            EXPECT_TRUE(creatures.projectiles.empty());
            EXPECT_LT(furthest, 4.0f);
            // The shot advances 0.267 a step, to 3.43 after 11 steps, 3.70 after 12 and 3.97 after
            // 13. A lower bound of 3.5 therefore demands that the centre is what meets the block:
            // testing the edge 0.4 ahead would end the flight at 3.43.
            EXPECT_GT(furthest, 3.5f);
            ASSERT_FALSE(particles.particles.empty());
            EXPECT_EQ(particles.particles[0].block, 241);
        } else {
            ASSERT_EQ(creatures.projectiles.size(), 1u);
            // 45 steps carry an unhindered shot 12 blocks, from 0.5 to 12.5.
            EXPECT_GT(furthest, 10.0f);
            EXPECT_TRUE(particles.particles.empty());
        }
    }
}

TEST_F(ShotScene, ShotsPassThroughCreatures)
{
    Creature creature;
    InitCreatureDefaults(creature);
    creature.id = 5;
    creature.awake = 1;
    creature.position = {3.0f, 64.0f, 0.5f};
    creature.body.position = creature.position;
    creature.stats.health = 20.0f;
    creature.stats.maxHealth = 20.0f;
    creatures.creatures.push_back(creature);
    creatures.projectiles.push_back(Flying(1, {0.0f, 65.0f, 0.5f}, 30.0f));
    // 20 steps at 30 blocks/s take the shot to x 10, through the creature at x 3. It must survive,
    // raise no player hit and leave the health as it was.
    for (int i = 0; i < 20; ++i) creatures.UpdateProjectiles(kStep, world);
    ASSERT_EQ(creatures.projectiles.size(), 1u);
    EXPECT_GT(creatures.projectiles[0].position.x, 6.0f);
    EXPECT_TRUE(creatures.playerHits.empty());
    EXPECT_FLOAT_EQ(creatures.creatures[0].stats.health, 20.0f);
}

TEST_F(ShotScene, AnExpiredShotVanishesWithoutABurstAndTheLastTakesItsPlace)
{
    CreatureProjectile old = Flying(7, {1.0f, 65.0f, 1.0f}, 6.0f);
    // Less than one step of 1/60 = 0.0167 s, so this shot runs out during the single update. Kind
    // 7 does have a burst block, which makes the empty particle list below meaningful.
    old.lifetime = 0.01f;
    creatures.projectiles = {old, Flying(7, {1.0f, 66.0f, 2.0f}, 6.0f), Flying(7, {1.0f, 66.0f, 3.0f}, 6.0f)};
    creatures.UpdateProjectiles(kStep, world);
    ASSERT_EQ(creatures.projectiles.size(), 2u);
    EXPECT_TRUE(particles.particles.empty());
    // The last shot moved into the first place and still flew this step.
    EXPECT_FLOAT_EQ(creatures.projectiles[0].position.z, 3.0f);
    EXPECT_FLOAT_EQ(creatures.projectiles[1].position.z, 2.0f);
    for (const CreatureProjectile& shot : creatures.projectiles) {
        // 6 blocks/s for one step is 0.1, so both survivors must stand at 1.1. If the update went
        // on to the next index after filling the gap, the shot moved into place 0 would miss its
        // turn and stay at 1.0.
        EXPECT_NEAR(shot.position.x, 1.1f, 1e-5f);
        EXPECT_NEAR(shot.lifetime, 5.0f - kStep, 1e-5f);
        EXPECT_NEAR(shot.spin, 9.0f * kStep, 1e-5f);
    }
}

TEST_F(ShotScene, ABoulderLandsWithStoneChipsAndArrowsLandQuietly)
{
    for (const std::uint8_t kind : {std::uint8_t{3}, std::uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        particles.particles.clear();
        CreatureProjectile shot = Flying(kind, {2.0f, 64.2f, 2.0f}, 0.0f);
        shot.velocity = {0.0f, -3.0f, 0.0f};
        creatures.projectiles = {shot};
        // Falling 0.05 a step from 64.2, the shot reaches the floor's top at 64 after about 4
        // steps; 20 leave ample room.
        for (int i = 0; i < 20; ++i) creatures.UpdateProjectiles(kStep, world);
        EXPECT_TRUE(creatures.projectiles.empty());
        if (kind == 3) {
            ASSERT_FALSE(particles.particles.empty());
            EXPECT_EQ(particles.particles[0].block, blocks::kStone);
        } else {
            EXPECT_TRUE(particles.particles.empty());
        }
    }
}

// Nature shots have no gravity, so no lift mixes into the aim and the direction can be checked
// directly. The position passed to FireProjectile is the shooter's feet, and yaw 0 faces +z.
TEST_F(ShotScene, FiringAimsAtTheChestFromBesideTheShooter)
{
    const game::CreatureSpecies orb = Shooter(game::RangedKind::kNature);
    // Aiming is at 1.1 above the target's feet: 64.4 + 1.1 = 65.5, the launch height. With z 20.7
    // against 0.7 the line is level and 20 blocks long.
    const Vector3 aim{0.0f, 64.4f, 20.7f};  // the chest level with the launch point
    ASSERT_TRUE(creatures.FireProjectile(orb, 11, 4.0f, 6, {0.0f, 64.0f, 0.0f}, 0.0f, &aim));
    ASSERT_EQ(creatures.projectiles.size(), 1u);
    const CreatureProjectile& shot = creatures.projectiles[0];
    // Launched 0.75 of the height up and half the width plus 0.3 ahead.
    EXPECT_FLOAT_EQ(shot.position.x, 0.0f);
    EXPECT_FLOAT_EQ(shot.position.y, 65.5f);
    EXPECT_FLOAT_EQ(shot.position.z, 0.7f);
    // The jitter bends the direction only; the speed stays that of the kind.
    EXPECT_NEAR(shot.velocity.Length(), 16.0f, 1e-3f);
    // Jitter of at most 3 % of the 20 blocks sideways, half that upwards.
    EXPECT_LE(std::fabs(shot.velocity.x), 16.0f * 0.6f / 19.9f);
    // The jitter is random, so only its bounds are checked: at most 0.3 up or down over the 20
    // blocks. Dividing by 19.9 instead of 20 leaves a little room for rounding.
    EXPECT_LE(std::fabs(shot.velocity.y), 16.0f * 0.3f / 19.9f);
    EXPECT_FLOAT_EQ(shot.lifetime, 5.0f);
    EXPECT_FLOAT_EQ(shot.spin, 0.0f);
    EXPECT_EQ(shot.owner, 11);
    EXPECT_FLOAT_EQ(shot.damage, 4.0f);
    EXPECT_EQ(shot.level, 6);
    EXPECT_EQ(shot.model, 77);
    EXPECT_EQ(shot.kind, 4);
    EXPECT_FLOAT_EQ(shot.radius, 0.4f);
}

TEST_F(ShotScene, AnArrowArcsOntoItsTarget)
{
    // With no lift an arrow would drop 2.7 blocks over the 20 blocks.
    const game::CreatureSpecies archer = Shooter(game::RangedKind::kArrow);
    const Vector3 aim{0.0f, 64.0f, 20.7f};
    ASSERT_TRUE(creatures.FireProjectile(archer, 1, 1.0f, 1, {0.0f, 64.0f, 0.0f}, 0.0f, &aim));
    // Stays at this value if the shot never gets to z 20.7, which then fails the final check.
    // Aimed straight, the arrow would be near 65.1 - 2.7 = 62.4 there, below the floor's top, and
    // so gone before arriving.
    float yAtTarget = -1000.0f;
    for (int i = 0; i < 120 && !creatures.projectiles.empty(); ++i) {
        creatures.UpdateProjectiles(kStep, world);
        if (!creatures.projectiles.empty() && creatures.projectiles[0].position.z >= 20.7f) {
            yAtTarget = creatures.projectiles[0].position.y;
            break;
        }
    }
    // The chest is at 64 + 1.1. The tolerance takes in the 0.3 of upward jitter and the part of a
    // step flown beyond the target.
    EXPECT_NEAR(yAtTarget, 65.1f, 0.5f);
}

TEST_F(ShotScene, The129thShotAndAShotAtPointBlankAreRefused)
{
    const game::CreatureSpecies archer = Shooter(game::RangedKind::kArrow);
    // A null target is allowed: the shot then leaves without anything to aim at.
    for (int i = 0; i < 128; ++i) ASSERT_TRUE(creatures.FireProjectile(archer, 1, 1.0f, 1, {}, 0.0f, nullptr));
    const std::uint32_t seed = creatures.seed;
    EXPECT_FALSE(creatures.FireProjectile(archer, 1, 1.0f, 1, {}, 0.0f, nullptr));
    EXPECT_EQ(creatures.projectiles.size(), 128u);
    // A refused shot must not touch the seed, so the random numbers that follow are the same as if
    // it had not been tried.
    EXPECT_EQ(creatures.seed, seed);

    // Makes room again, so that the refusal below comes from the distance and not from the limit
    // of 128.
    creatures.projectiles.clear();
    // The target 0.49 blocks from the launch point (0, 1.5, 0.7).
    const Vector3 close{0.0f, 1.5f - 1.1f, 0.7f + 0.49f};
    EXPECT_FALSE(creatures.FireProjectile(archer, 1, 1.0f, 1, {}, 0.0f, &close));
    const Vector3 justFar{0.0f, 1.5f - 1.1f, 0.7f + 0.51f};
    // Half a block is the limit: adding the 1.1 of chest height puts both targets level with the
    // launch point, so only the 0.49 or 0.51 along z counts.
    EXPECT_TRUE(creatures.FireProjectile(archer, 1, 1.0f, 1, {}, 0.0f, &justFar));
}

TEST_F(ShotScene, AShootingCreatureSwingsOnlyWhenTheShotLeaves)
{
    const game::CreatureSpecies caster = Shooter(game::RangedKind::kLightning);
    Creature creature;
    InitCreatureDefaults(creature);
    creature.id = 8;
    creature.stats.damage = 3.0f;
    creature.stats.level = 12;
    creature.position = {2.0f, 64.0f, 2.0f};
    creature.view.yaw = 0.0f;

    creatures.playerPos = {2.0f, 64.0f, 12.0f};
    // Owner, damage and level of the shot come from the creature; the species supplies the kind of
    // shot. The player is 10 blocks ahead along the creature's view.
    creatures.CreatureShoot(creature, caster);
    EXPECT_FLOAT_EQ(creature.swingTime, 0.35f);
    ASSERT_EQ(creatures.projectiles.size(), 1u);
    EXPECT_EQ(creatures.projectiles[0].owner, 8);
    EXPECT_FLOAT_EQ(creatures.projectiles[0].damage, 3.0f);
    EXPECT_EQ(creatures.projectiles[0].level, 12);
    EXPECT_EQ(creatures.projectiles[0].kind, 6);

    // Cleared so that a swing started by the refused shot would show. The chest is now at 64.4 +
    // 1.1 = 65.5, exactly on the launch point, a distance of 0.
    creature.swingTime = 0.0f;
    creatures.playerPos = {2.0f, 64.0f - 1.1f + 1.5f, 2.7f};  // on the launch point
    creatures.CreatureShoot(creature, caster);
    EXPECT_FLOAT_EQ(creature.swingTime, 0.0f);
    EXPECT_EQ(creatures.projectiles.size(), 1u);
}

// Flat stone ground over one column; species 0 a plain beast, 1 a boss.
struct SummonScene : ShotScene {
    std::vector<game::CreatureSpecies> species;

    void SetUp() override
    {
        // Needed first: it lays the ground the summons stand on and connects the particles.
        ShotScene::SetUp();
        species.resize(2);
        for (game::CreatureSpecies& s : species) {
            game::InitCreatureSpecies(s);
            s.stats.health = 100.0f;
        }
        species[0].id = "esbirro";
        species[1].id = "jefe";
        species[1].boss.present = true;
    }
    // The summoner and armed values are ones a fresh creature is unlikely to carry, so the tests
    // can see them copied to the minion.
    PendingSummon Summon(std::uint32_t index, std::int32_t level, float healthFactor = 1.0f)
    {
        PendingSummon summon;
        summon.speciesIndex = index;
        summon.position = {16.5f, 64.0f, 16.5f};
        summon.level = level;
        summon.spread = 2.0f;
        summon.healthFactor = healthFactor;
        summon.summoner = 99;
        summon.armed = 1;
        return summon;
    }
};

TEST_F(SummonScene, SummonsComeOutAtTheirLevelWithScaledHealth)
{
    struct Case {
        std::uint32_t species;
        std::int32_t level;
        float healthFactor;
        std::int32_t wantLevel;
    };
    // The first two rows show the level held within 1 to 500. The others scale the health: a
    // factor of 0 must still leave 1 health, and the boss row checks that the boss flag enters the
    // stats.
    const Case cases[] = {
        {0, 0, 1.0f, 1}, {0, 900, 1.0f, 500}, {0, 30, 0.5f, 30}, {0, 30, 0.0f, 30}, {1, 30, 2.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " x" << c.healthFactor);
        creatures.creatures.clear();
        creatures.pendingSummons = {Summon(c.species, c.level, c.healthFactor)};
        creatures.SpawnPendingSummons(world, species);
        EXPECT_TRUE(creatures.pendingSummons.empty());
        ASSERT_EQ(creatures.creatures.size(), 1u);
        const Creature& minion = creatures.creatures[0];
        const game::CombatStats base = game::ScaledCreatureStats(species[c.species].stats, c.wantLevel, 0,
                                                                 creatures.Rules(), c.species == 1,
                                                                 creatures.Challenge());
        // The factor applies after the scaling by level, and the lower bound of 1 comes last, so a
        // minion never starts dead.
        const float health = std::fmax(1.0f, base.maxHealth * c.healthFactor);
        EXPECT_EQ(minion.stats.level, c.wantLevel);
        EXPECT_EQ(minion.stats.rank, 0);  // not the encounter's legendary rank
        EXPECT_FLOAT_EQ(minion.stats.maxHealth, health);
        EXPECT_FLOAT_EQ(minion.stats.health, health);
        EXPECT_EQ(minion.summonTag, 99);
        EXPECT_EQ(minion.summonArmed, 1);
        EXPECT_FLOAT_EQ(minion.chaseTimer, 12.0f);
        // The spread is 2; the further 10 blocks leave room for a search for a standing place
        // around the point.
        EXPECT_LE(std::hypot(minion.position.x - 16.5f, minion.position.z - 16.5f), 2.0f + 10.0f);
    }
}

TEST_F(SummonScene, ASummonBurstsInItsSpeciesColourOrInBone)
{
    for (const std::uint8_t colour : {std::uint8_t{0}, std::uint8_t{blocks::kSand}}) {
        SCOPED_TRACE(static_cast<int>(colour));
        particles.particles.clear();
        // The list is indexed by species, and species 0 is the one summoned. An entry of 0 means
        // no colour of its own and falls back to bone.
        creatures.speciesBurstBlock = {colour};
        creatures.pendingSummons = {Summon(0, 5)};
        creatures.SpawnPendingSummons(world, species);
        ASSERT_FALSE(particles.particles.empty());
        EXPECT_EQ(particles.particles[0].block, colour == 0 ? blocks::kBone : blocks::kSand);
    }
    creatures.particles = nullptr;
    creatures.pendingSummons = {Summon(0, 5)};
    creatures.SpawnPendingSummons(world, species);
    // Two from the loop, which leaves the creatures in place, and one without a particle system:
    // the summon itself does not depend on it.
    EXPECT_EQ(creatures.creatures.size(), 3u);
}

TEST_F(SummonScene, UnknownSpeciesAndGuestsOnlyEmptyTheQueue)
{
    // Index 7 is past the end of the two species, so it must be dropped without reading the list
    // there.
    creatures.pendingSummons = {Summon(7, 5)};
    creatures.SpawnPendingSummons(world, species);
    EXPECT_TRUE(creatures.pendingSummons.empty());
    EXPECT_TRUE(creatures.creatures.empty());

    creatures.joinedClient = 1;
    const std::uint32_t seed = creatures.seed;
    creatures.pendingSummons = {Summon(0, 5), Summon(1, 5)};
    creatures.SpawnPendingSummons(world, species);
    EXPECT_TRUE(creatures.pendingSummons.empty());
    EXPECT_TRUE(creatures.creatures.empty());
    // A joined client takes no random numbers for the summons it discards, nor does it show their
    // bursts.
    EXPECT_EQ(creatures.seed, seed);
    EXPECT_TRUE(particles.particles.empty());
}

TEST_F(SummonScene, ASummonThatFindsNoGroundIsDropped)
{
    PendingSummon lost = Summon(0, 5);
    lost.position = {5000.5f, 64.0f, 5000.5f};  // no column loaded there
    // The lost summon stands first, so the one creature at the end proves that a failure does not
    // hold up the rest of the queue.
    creatures.pendingSummons = {lost, Summon(0, 5)};
    creatures.SpawnPendingSummons(world, species);
    EXPECT_TRUE(creatures.pendingSummons.empty());
    EXPECT_EQ(creatures.creatures.size(), 1u);
}

}  // namespace
}  // namespace creatures
