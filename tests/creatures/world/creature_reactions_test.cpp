/*
 * Sends real blows through game::HitCreature into a small creature world and checks what the
 * struck creature and its neighbours do: knockback, cries, calls to the group, deaths that take
 * summons along, and what the boss port is told. Tests fill the fixture's world with Add, strike
 * with Hit or call ReactToHit directly, then read the records back by id through Of. World,
 * particles and kill list are shared within a test, so loops over cases clear the creatures before
 * each case. Random draws are checked through the world's seed, which moves on with every draw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "creatures/world/creature_reactions.h"
#include "creatures/world/creature_world.h"
#include "creatures/quiet_boss_port.h"
#include "rules/hit_resolution.h"
#include "world/particle_system.h"

namespace {

using creatures::Creature;
using creatures::EntityId;

// The values double as indices into the fixture's species vector, and kSpeciesCount sizes it, so
// it must stay last.
enum SpeciesSlot : std::uint32_t { kWolf, kBoss, kUnique, kBat, kRock, kSheep, kSpeciesCount };
// Lies past the end of the species table, which makes Add take its branch for creatures without a
// species.
constexpr std::uint32_t kNoSpecies = 99;
// Add puts every creature in this group, so a call for help can reach them all unless a test
// changes groupId.
constexpr std::int32_t kPack = 7;

// Records the blows the boss engine would see, and otherwise reacts as the game does.
struct RecordingReactions : creatures_testing::QuietBossPort {
    struct Call {
        EntityId id;
        float damage;
    };
    std::vector<Call> calls;

    // Stores the id and not a reference to the boss, because the creature vector is reassigned
    // between runs while the calls are kept.
    void ReactToBossHit(creatures::CreatureWorld&, Creature& boss, const game::CreatureSpecies&, const Vector3&,
                        float damage) override
    {
        calls.push_back({boss.id, damage});
    }
};

// A creature world with an ordinary wolf pack, a boss, a unique monster, a bat (a free
// mover), a creature of no kind and a passive sheep; hits go through the real hit code.
struct ReactionScene : ::testing::Test {
    std::vector<game::CreatureSpecies> species;
    creatures::CreatureWorld world;
    ParticleSystem particles;
    // Stays default-constructed. The tempers and boss flags set up below are in `species`, which
    // is reached through the world.
    game::SpeciesTable hitSpecies;
    // Filled by HitCreature through the context. A test that plays several rounds must clear it
    // itself.
    std::vector<game::KillRecord> kills;

    // All species start with the same defaults and a hostile temper, then differ in the one trait
    // a test needs. The world keeps the address of the vector, not a copy, so later edits to a
    // species are seen by it.
    void SetUp() override
    {
        species.resize(kSpeciesCount);
        for (game::CreatureSpecies& s : species) {
            game::InitCreatureSpecies(s);
            s.temper = game::Temper::kHostile;
        }
        species[kWolf].id = "wolf";
        species[kBoss].id = "ogre_chief";
        species[kBoss].boss.present = true;
        species[kUnique].id = "wolf_alpha";
        species[kUnique].unique.valid = true;
        species[kBat].id = "bat";
        species[kBat].movementType = game::MovementType::kAir;
        species[kRock].id = "rock";
        species[kSheep].id = "sheep";
        species[kSheep].temper = game::Temper::kPassive;
        world.species = &species;
        world.particles = &particles;
    }

    // Returns the id because the next Add may move the records and leave a reference dangling.
    // Callers look the creature up again with Of.
    EntityId Add(std::uint32_t speciesIndex, const Vector3& at, float health = 100.0f)
    {
        Creature creature;
        creatures::InitCreatureDefaults(creature);
        creature.speciesIndex = speciesIndex;
        // Without a species there is nothing to hand to InitCreature, so the id is taken from
        // nextId here and stays distinct from the others.
        if (speciesIndex < species.size()) {
            world.InitCreature(creature, species[speciesIndex]);
        } else {
            creature.id = world.nextId++;
        }
        // Set after InitCreature so that these numbers win over anything it derived from the
        // species. Level 1 and no armor keep the damage easy to predict: a blow of 30 on 200
        // health leaves 170.
        creature.stats.level = 1;
        creature.stats.armor = 0.0f;
        creature.stats.maxHealth = health;
        creature.stats.health = health;
        creature.position = at;
        creature.body.position = at;
        creature.freeMover = speciesIndex == kBat ? 1 : 0;
        creature.groupId = kPack;
        creature.awake = 1;
        world.creatures.push_back(creature);
        return creature.id;
    }

    // A missing id is reported as a failure and the first record is returned, since a reference
    // must name something. The world therefore may not be empty. The reference holds only until
    // the vector next grows, is cleared or is reassigned.
    Creature& Of(EntityId id)
    {
        for (Creature& creature : world.creatures) {
            if (creature.id == id) return creature;
        }
        ADD_FAILURE() << "no creature " << id;
        return world.creatures.front();
    }

    // A player's blow from the point; `spread` marks a hit that an effect passed on.
    game::DamageResult Hit(creatures::BossPort& port, EntityId id, float amount, const Vector3& from, bool spread = false)
    {
        // Set again for every blow, so one world can be played with different ports in turn.
        world.bossPort = &port;
        game::HitContext context;
        context.world = &world;
        context.species = &hitSpecies;
        context.kills = &kills;
        context.reported = spread;
        return game::HitCreature(context, static_cast<std::uint32_t>(id), amount, 1, game::DamageKind::kPhysical,
                                 from);
    }

    // The seed after n draws from the current one.
    std::uint32_t SeedAfterDraws(int n) const
    {
        creatures::CreatureWorld probe;
        probe.seed = world.seed;
        for (int i = 0; i < n; ++i) probe.RandomUnit();
        return probe.seed;
    }
};

// The expected burst origin differs by cause: for a struck creature it is where the blow came
// from, for a summon that dies along it is a point one block above its own position.
void ExpectSlain(const Creature& creature, const Vector3& burstFrom)
{
    EXPECT_EQ(creature.removed, 1);
    EXPECT_EQ(creature.burstKill, 1);
    EXPECT_EQ(creature.awake, 0);
    EXPECT_EQ(creature.deadTime, 0.0f);
    EXPECT_EQ(creature.shatterPending, 1);
    EXPECT_FLOAT_EQ(creature.lastHitOrigin.x, burstFrom.x);
    EXPECT_FLOAT_EQ(creature.lastHitOrigin.y, burstFrom.y);
    EXPECT_FLOAT_EQ(creature.lastHitOrigin.z, burstFrom.z);
}

// Looks only at the marks of death. Health, push and timers are not covered.
void ExpectUntouched(const Creature& creature)
{
    EXPECT_EQ(creature.removed, 0);
    EXPECT_EQ(creature.shatterPending, 0);
    EXPECT_EQ(creature.burstKill, 0);
}

// Runs the same death as host and as joined client. The struck creature falls in both, but only
// the host takes the summons with it.
TEST_F(ReactionScene, AKillTakesTheAwakeSummonsAlongAndBurstsBoth)
{
    for (const bool joined : {false, true}) {
        SCOPED_TRACE(joined ? "joined client" : "host");
        world.creatures.clear();
        particles.particles.clear();
        kills.clear();
        world.joinedClient = joined ? 1 : 0;
        const EntityId victim = Add(kRock, {0.0f, 64.0f, 0.0f}, 10.0f);
        const EntityId summoned = Add(kWolf, {3.0f, 64.0f, 0.0f});
        const EntityId sleeping = Add(kWolf, {4.0f, 64.0f, 0.0f});
        const EntityId otherBosses = Add(kWolf, {5.0f, 64.0f, 0.0f});
        const EntityId free = Add(kWolf, {6.0f, 64.0f, 0.0f});
        // Each bystander misses one condition for dying along: `sleeping` has the right tag but is
        // not awake, `otherBosses` is awake but tagged with another id, and `free` is given no tag
        // at all.
        Of(summoned).summonTag = victim;
        Of(sleeping).summonTag = victim;
        Of(sleeping).awake = 0;
        Of(otherBosses).summonTag = free;
        const std::uint32_t seed = world.seed;

        creatures_testing::QuietBossPort reactions;
        const Vector3 from{-2.0f, 65.0f, 1.0f};
        // 50 damage against 10 health, so this single blow kills.
        const game::DamageResult result = Hit(reactions, victim, 50.0f, from);

        EXPECT_TRUE(result.killed);
        ExpectSlain(Of(victim), from);
        if (joined) {
            ExpectUntouched(Of(summoned));
        } else {
            // The summon stands at (3, 64, 0), so its burst must come from (3, 65, 0) and not from
            // the player's point.
            ExpectSlain(Of(summoned), Of(summoned).position + Vector3{0.0f, 1.0f, 0.0f});
        }
        ExpectUntouched(Of(sleeping));
        ExpectUntouched(Of(otherBosses));
        ExpectUntouched(Of(free));
        EXPECT_FALSE(particles.particles.empty());  // the death bursts
        ASSERT_EQ(kills.size(), 1u);                 // summons give no reward of their own
        EXPECT_EQ(kills[0].targetId, victim);
        EXPECT_EQ(world.seed, seed);                 // a death cry has no pitch jitter
        EXPECT_EQ(Of(free).chaseTimer, 0.0f);        // and the dead call nobody
    }
}

// Walkers take the knock in pushVelocity and free movers in velocity, so both are checked in every
// case and the unused one must stay zero.
TEST_F(ReactionScene, HurtCreaturesAreKnockedBackUnlessBossesOrUnique)
{
    struct Case {
        const char* name;
        std::uint32_t species;
        bool spread;
        Vector3 push;      // added to the walking push
        Vector3 velocity;  // added to a free mover's velocity
    };
    // The blow comes from 3 blocks behind on x and 4 on z: direction (0.6, 0, 0.8).
    const Case cases[] = {
        {"walker", kWolf, false, {1.8f, 0.0f, 2.4f}, {}},
        {"free mover", kBat, false, {}, {1.8f, 1.5f, 2.4f}},
        {"boss", kBoss, false, {}, {}},
        {"unique", kUnique, false, {}, {}},
        {"spread hit", kWolf, true, {}, {}},
        {"no species", kNoSpecies, false, {1.8f, 0.0f, 2.4f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.creatures.clear();
        const EntityId id = Add(c.species, {3.0f, 64.0f, 4.0f});
        creatures_testing::QuietBossPort reactions;
        // The blow starts at (0, 65, 0) and the creature stands at (3, 64, 4). The height
        // difference is ignored, so the distance is 5 and the direction (0.6, 0, 0.8); times 3
        // this gives (1.8, 0, 2.4). The free mover gets 1.5 upwards as well. At 5 damage out of
        // 100 health the creature survives, which the knockback cases need.
        Hit(reactions, id, 5.0f, {0.0f, 65.0f, 0.0f}, c.spread);
        const Creature& hurt = Of(id);
        EXPECT_EQ(hurt.removed, 0);
        EXPECT_NEAR(hurt.pushVelocity.x, c.push.x, 1e-5f);
        EXPECT_NEAR(hurt.pushVelocity.y, c.push.y, 1e-5f);
        EXPECT_NEAR(hurt.pushVelocity.z, c.push.z, 1e-5f);
        EXPECT_NEAR(hurt.velocity.x, c.velocity.x, 1e-5f);
        EXPECT_NEAR(hurt.velocity.y, c.velocity.y, 1e-5f);
        EXPECT_NEAR(hurt.velocity.z, c.velocity.z, 1e-5f);
    }
}

// One blow is checked for two effects: the cry, seen through the number of random draws, and the
// call, seen through the timers of a group mate. A spread hit still cries and calls, although it
// does not knock back.
TEST_F(ReactionScene, AHurtCreatureCriesAndCallsItsGroup)
{
    struct Case {
        const char* name;
        std::uint32_t species;
        bool spread;
        int draws;      // a jittered cry draws its pitch
        bool rally;
        bool flee;      // a passive group runs from the blow
    };
    const Case cases[] = {
        {"wolf", kWolf, false, 1, true, false},
        {"spread hit on a wolf", kWolf, true, 1, true, false},
        {"ogre: a steady cry", kBoss, false, 0, true, false},
        {"no kind: no cry", kRock, false, 0, true, false},
        {"passive sheep", kSheep, false, 1, true, true},
        {"no species", kNoSpecies, false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.creatures.clear();
        const EntityId id = Add(c.species, {3.0f, 64.0f, 4.0f});
        // The mate is a hostile wolf even when a sheep is struck, so it is the struck creature's
        // temper that turns the call into flight.
        const EntityId mate = Add(kWolf, {5.0f, 64.0f, 4.0f});
        const EntityId stranger = Add(kWolf, {6.0f, 64.0f, 4.0f});
        // Stands about as near as the mate, so only the group number can keep it out of the call.
        Of(stranger).groupId = kPack + 1;
        // Must be worked out before the blow, while world.seed is still the starting one.
        const std::uint32_t expectedSeed = SeedAfterDraws(c.draws);
        const Vector3 from{0.0f, 65.0f, 0.0f};

        creatures_testing::QuietBossPort reactions;
        Hit(reactions, id, 5.0f, from, c.spread);

        EXPECT_EQ(world.seed, expectedSeed);
        const Creature& called = Of(mate);
        // A call to attack sets 12 s of chase and 8 s of pursuit, a call to flee sets 5 s of
        // flight, and the two never mix: the timers of the other kind must stay at zero.
        EXPECT_EQ(called.chaseTimer, c.rally && !c.flee ? 12.0f : 0.0f);
        EXPECT_EQ(called.pursuitTimer, c.rally && !c.flee ? 8.0f : 0.0f);
        EXPECT_EQ(called.fleeTimer, c.flee ? 5.0f : 0.0f);
        if (c.rally) {
            EXPECT_FLOAT_EQ(called.targetPoint.x, from.x);
            EXPECT_FLOAT_EQ(called.targetPoint.y, from.y);
        }
        EXPECT_EQ(Of(stranger).chaseTimer, 0.0f);
    }
}

// Plays one script of blows twice from the same start, with a silent port and with a recording
// one. Only the first blow may be recorded: the others are spread, land on ordinary creatures or
// kill the boss.
TEST_F(ReactionScene, TheBossEngineSeesOnlyDirectBlowsOnLivingBossesAndChangesNothingElse)
{
    // Blows on a boss and on ordinary creatures, a spread one and a summoner's death.
    const EntityId boss = Add(kBoss, {0.0f, 64.0f, 0.0f}, 200.0f);
    const EntityId wolf = Add(kWolf, {4.0f, 64.0f, 1.0f}, 20.0f);
    const EntityId bat = Add(kBat, {-3.0f, 66.0f, 2.0f}, 20.0f);
    const EntityId minion = Add(kWolf, {1.0f, 64.0f, 3.0f}, 20.0f);
    Of(minion).summonTag = boss;
    // Taken after the summon tag is set, so that each run starts with the minion already bound to
    // the boss.
    const std::vector<Creature> start = world.creatures;
    const std::uint32_t startSeed = world.seed;
    const std::uint32_t startId = world.nextId;

    struct Run {
        std::vector<Creature> records;
        std::vector<game::KillRecord> kills;
        std::uint32_t seed;
    };
    // Puts back records, seed, next id and kills, since anything left over from the first run
    // would look like an effect of the port. Particles are not put back and are not compared.
    const auto play = [&](creatures::BossPort& hooks) {
        world.creatures = start;
        world.seed = startSeed;
        world.nextId = startId;
        kills.clear();
        const Vector3 player{2.0f, 64.0f, -3.0f};
        Hit(hooks, boss, 30.0f, player);
        Hit(hooks, boss, 30.0f, player, true);
        Hit(hooks, wolf, 5.0f, player);
        Hit(hooks, bat, 50.0f, player);
        Hit(hooks, wolf, 5.0f, player, true);
        // The boss has 200 - 30 - 30 = 140 health left here, so 500 kills it. The wolf has lost 10
        // of 20 and lives.
        Hit(hooks, boss, 500.0f, player);
        return Run{world.creatures, kills, world.seed};
    };

    creatures_testing::QuietBossPort plain;
    RecordingReactions recording;
    const Run withoutHook = play(plain);
    const Run withHook = play(recording);

    ASSERT_EQ(recording.calls.size(), 1u);
    EXPECT_EQ(recording.calls[0].id, boss);
    EXPECT_FLOAT_EQ(recording.calls[0].damage, 30.0f);

    ASSERT_EQ(withHook.records.size(), withoutHook.records.size());
    // Comparing raw bytes catches a change in any field without listing them. Both runs start from
    // copies of the same records.
    EXPECT_EQ(std::memcmp(withHook.records.data(), withoutHook.records.data(),
                          withHook.records.size() * sizeof(Creature)),
              0);
    EXPECT_EQ(withHook.seed, withoutHook.seed);
    // The bat and then the boss. The minion that falls with the boss adds no record.
    ASSERT_EQ(withHook.kills.size(), 2u);
    ASSERT_EQ(withoutHook.kills.size(), 2u);
    for (std::size_t i = 0; i < withHook.kills.size(); ++i) {
        EXPECT_EQ(withHook.kills[i].targetId, withoutHook.kills[i].targetId);
        EXPECT_EQ(withHook.kills[i].speciesIndex, withoutHook.kills[i].speciesIndex);
    }
    EXPECT_EQ(withHook.kills[0].targetId, bat);
    EXPECT_EQ(withHook.kills[1].targetId, boss);
    EXPECT_EQ(Of(minion).removed, 1);  // gone with its summoner
}

TEST_F(ReactionScene, ABossThatNeitherDodgesNorWeighsTakesTheWholeBlow)
{
    const EntityId boss = Add(kBoss, {0.0f, 64.0f, 0.0f}, 200.0f);
    creatures_testing::QuietBossPort reactions;
    const game::DamageResult result = Hit(reactions, boss, 30.0f, {1.0f, 64.0f, 0.0f});
    EXPECT_FLOAT_EQ(result.dealt, 30.0f);
    EXPECT_FLOAT_EQ(Of(boss).stats.health, 170.0f);
}

// Each id must leave the world unchanged to the byte. The living wolf shares the group and stands
// close by, so a call for help made by mistake would show in its timers.
TEST_F(ReactionScene, UnknownRemovedAndHordeIdsAreIgnored)
{
    const EntityId wolf = Add(kWolf, {0.0f, 64.0f, 0.0f});
    const EntityId gone = Add(kWolf, {2.0f, 64.0f, 0.0f});
    // The record stays in the vector, so a lookup by id alone would still find it.
    Of(gone).removed = 1;
    const std::vector<Creature> before = world.creatures;
    const std::uint32_t seed = world.seed;
    creatures_testing::QuietBossPort reactions;
    // A removed creature, an id nobody has, a negative one, and one with its top bit set.
    // ReactToHit is called directly, with the flag after the damage tried both ways.
    for (const EntityId id : {gone, EntityId{12345}, EntityId{-5}, static_cast<EntityId>(0x80010002u)}) {
        world.bossPort = &reactions;
        creatures::ReactToHit(world, id, {1.0f, 64.0f, 0.0f}, 5.0f, false, true);
        creatures::ReactToHit(world, id, {1.0f, 64.0f, 0.0f}, 5.0f, true, true);
    }
    ASSERT_EQ(world.creatures.size(), before.size());
    EXPECT_EQ(std::memcmp(world.creatures.data(), before.data(), before.size() * sizeof(Creature)), 0);
    EXPECT_EQ(world.seed, seed);
    EXPECT_EQ(Of(wolf).removed, 0);
}

}  // namespace
