// Blows on the players: where the queued hit lands, the sweep that hits one player per attack
// (the first in order, the remote one on the dedicated server), the frontal cone, the minions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "bosses/boss_fixture.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/player_blows.h"

namespace {

using bosses_testing::BossScene;

// Checks the blows a boss deals by reading the hits it queues in the creature world; no health
// changes here. A single hit, the sweep and the cone all end in that queue, and a hit's place
// tells which player was struck. The sweep remembers that its attack has already hit until another
// attack starts, while the cone takes all the players that fit in one call. The last test counts
// the boss's minions from the creature list and the queue of pending summons.
const Vector3 kBossFeet{8.0f, 64.0f, 8.0f};

float Distance(const Vector3& a, const Vector3& b) { return (a - b).Length(); }

TEST(BossPlayerBlows, HitLandsBetweenChestAndSourceOrOnANearSource)
{
    struct Row {
        float sourceAbove;  // blocks above the player's chest
        float pointAbove;   // where the event lands, above the chest
    };
    // A source up to 0.6 from the chest is used as it is. Farther ones are replaced by a point 0.5
    // from the chest toward the source, so 0.61 and 3.0 both land at 0.5.
    const Row rows[] = {
        {0.0f, 0.0f},
        {0.5f, 0.5f},
        {0.6f, 0.6f},  // within 0.6: the source itself
        {0.61f, 0.5f},
        {3.0f, 0.5f},
    };
    for (const Row& row : rows) {
        BossScene scene;
        scene.NewBossSpecies("ogro");
        creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
        boss.stats.level = 17;
        const Vector3 player{8.0f, 64.0f, 11.0f};
        const Vector3 chest = player + Vector3{0.0f, 0.9f, 0.0f};
        // The boss stands 3 blocks away, but the place depends on the source given, not on its
        // body. Damage, side effect and its seconds must reach the event unchanged.
        game::BossHitPlayer(scene.StepOf(boss), player, chest + Vector3{0.0f, row.sourceAbove, 0.0f}, 12.0f, 5, 0.8f);
        ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
        const creatures::PlayerHitEvent& hit = scene.creatures.playerHits[0];
        EXPECT_NEAR(Distance(hit.point, chest + Vector3{0.0f, row.pointAbove, 0.0f}), 0.0f, 1e-5f) << row.sourceAbove;
        EXPECT_EQ(hit.attacker, boss.id);
        EXPECT_EQ(hit.attackerLevel, 17);
        EXPECT_EQ(hit.damage, 12.0f);
        EXPECT_EQ(hit.kind, game::DamageKind::kPhysical);
        EXPECT_EQ(hit.projectile, 0);
        EXPECT_EQ(hit.sideEffect, 5);
        EXPECT_EQ(hit.sideEffectSeconds, 0.8f);
    }
}

// Two players beside the boss's feet are inside any sweep, wherever its attack point lies.
TEST(BossPlayerBlows, SweepHitsOnlyTheFirstPlayerOncePerAttack)
{
    BossScene scene;
    game::CreatureSpecies& species = scene.NewBossSpecies("ogro");
    BossScene::AddAttack(species, 1);
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
    const Vector3 local = kBossFeet + Vector3{0.3f, 0.0f, 0.2f};
    const Vector3 remote = kBossFeet + Vector3{-0.3f, 0.0f, 0.2f};
    scene.PlaceLocalPlayer(local);
    scene.AddRemotePlayer(remote);
    const game::BossStep step = scene.StepOf(boss);

    // The start matters: it opens a new attack that has hit nobody yet.
    game::StartBossAttack(step, 0, 1, 0.4f);
    EXPECT_TRUE(game::SweepHitPlayers(step, 1.5f));
    // Still true although nothing is queued: the result says that the attack has landed, not that
    // this call struck someone.
    EXPECT_TRUE(game::SweepHitPlayers(step, 1.5f));
    ASSERT_EQ(scene.creatures.playerHits.size(), 1u) << "a later step of the attack hits nobody else";
    const creatures::PlayerHitEvent& hit = scene.creatures.playerHits[0];
    // The factor 1.5 gives 15 and the cone's factor 2 gives 20 below, so both scale the same base
    // of 10.
    EXPECT_EQ(hit.damage, 15.0f);
    EXPECT_LT(Distance(hit.point, local), Distance(hit.point, remote));

    scene.creatures.playerHits.clear();
    // A new start lets the sweep hit again; without it the cleared queue would stay empty.
    game::StartBossAttack(step, 0, 1, 0.4f);
    scene.creatures.noLocalPlayer = 1;  // the dedicated server: its own body is nobody
    EXPECT_TRUE(game::SweepHitPlayers(step, 1.0f));
    ASSERT_EQ(scene.creatures.playerHits.size(), 1u);
    EXPECT_LT(Distance(scene.creatures.playerHits[0].point, remote),
              Distance(scene.creatures.playerHits[0].point, local));
}

TEST(BossPlayerBlows, SweepMissesPlayersFarOrAboveTheBoss)
{
    // The first offset fails by distance. The other two are less than 0.3 away horizontally, so
    // height alone rules them out.
    const Vector3 offsets[] = {
        {0.0f, 0.0f, -6.0f},  // well behind
        {0.2f, 3.0f, 0.2f},   // above its 2.4-block height
        {0.2f, -2.6f, 0.2f},  // more than 2.5 below
    };
    for (const Vector3& offset : offsets) {
        BossScene scene;
        scene.NewBossSpecies("ogro");
        creatures::Creature& boss = scene.AddBoss(0, kBossFeet);
        scene.PlaceLocalPlayer(kBossFeet + offset);
        EXPECT_FALSE(game::SweepHitPlayers(scene.StepOf(boss), 1.0f)) << offset.x << " " << offset.y << " " << offset.z;
        EXPECT_TRUE(scene.creatures.playerHits.empty());
    }
}

TEST(BossPlayerBlows, ConeTakesEveryPlayerInFrontInSightAndAnyoneUnderTheBoss)
{
    BossScene scene;
    scene.NewBossSpecies("ogro");
    creatures::Creature& boss = scene.AddBoss(0, kBossFeet);  // facing +z
    // The line from the boss to the last player passes x 5.33 at z 12, inside this column. That
    // player is about 34 degrees off the facing, less than the one hit at 37, so the angle would
    // not exclude him.
    for (std::int32_t y = 64; y <= 67; ++y) scene.Put(5, y, 12, blocks::kStone);  // a pillar

    struct Row {
        Vector3 player;
        bool hit;
    };
    const Row rows[] = {
        {{8.1f, 64.0f, 7.9f}, true},    // under the boss, though behind its facing
        {{8.0f, 64.0f, 12.0f}, true},   // straight ahead
        {{11.0f, 64.0f, 12.0f}, true},  // 37 degrees off
        {{12.0f, 64.0f, 10.0f}, false}, // 63 degrees off
        {{8.0f, 64.0f, 5.0f}, false},   // behind
        {{8.0f, 64.0f, 16.5f}, false},  // beyond range and reach
        {{8.0f, 69.0f, 11.0f}, false},  // too high above
        {{4.0f, 64.0f, 14.0f}, false},  // in front, behind the pillar
    };
    // Row 0 is the local player and the rest are remote in table order, so the hits must come in
    // the order of the rows.
    scene.PlaceLocalPlayer(rows[0].player);
    for (std::size_t i = 1; i < std::size(rows); ++i) scene.AddRemotePlayer(rows[i].player);
    game::ConeHitPlayers(scene.StepOf(boss), 2.0f, 6.0f);

    std::size_t expected = 0;
    for (const Row& row : rows) expected += row.hit ? 1u : 0u;
    ASSERT_EQ(scene.creatures.playerHits.size(), expected);
    std::size_t next = 0;
    // Rows and hits advance together, skipping the rows that expect none; a player struck out of
    // turn would fail on distance.
    for (const Row& row : rows) {
        if (!row.hit) continue;
        const Vector3 chest = row.player + Vector3{0.0f, 0.9f, 0.0f};
        // The slack is 0.6 because a hit may lie up to that far from the chest.
        EXPECT_LT(Distance(scene.creatures.playerHits[next].point, chest), 0.6f) << row.player.x << " " << row.player.z;
        EXPECT_EQ(scene.creatures.playerHits[next].damage, 20.0f);
        ++next;
    }
}

TEST(BossPlayerBlows, MinionsAreItsLivingSummonsQueuedSummonsAndNearLoneElites)
{
    BossScene scene;
    scene.NewBossSpecies("huargo");
    scene.AddBoss(0, kBossFeet);
    // The id is copied because the list grows below; the boss itself is fetched again by its place
    // once all the others are in.
    const creatures::EntityId bossId = scene.creatures.creatures.back().id;

    struct Row {
        Vector3 at;
        creatures::EntityId summoner;
        std::uint8_t oneOff;
        std::uint8_t rank;
        std::uint8_t awake;
        std::uint8_t removed;
        bool counted;
    };
    // A living summon of this boss counts by its summoner. A creature without one needs to be
    // one-off, of rank 2 and near: the first lone elite is about 45.3 away on the diagonal, inside
    // 48.
    const Row rows[] = {
        {{10.0f, 64.0f, 8.0f}, bossId, 0, 0, 1, 0, true},
        {{10.0f, 64.0f, 8.0f}, bossId, 0, 0, 0, 0, false},      // asleep
        {{10.0f, 64.0f, 8.0f}, bossId, 0, 0, 1, 1, false},      // dead
        {{10.0f, 64.0f, 8.0f}, bossId + 50, 0, 0, 1, 0, false}, // another's summon
        {{40.0f, 64.0f, 40.0f}, 0, 1, 2, 1, 0, true},           // lone elite within 48
        {{8.0f, 64.0f, 57.0f}, 0, 1, 2, 1, 0, false},           // lone elite 49 away
        {{10.0f, 64.0f, 8.0f}, 0, 1, 1, 1, 0, false},           // lone, not elite
        {{10.0f, 64.0f, 8.0f}, 0, 0, 2, 1, 0, false},           // elite of the population
    };
    std::uint32_t expected = 0;
    for (const Row& row : rows) {
        creatures::Creature other;
        creatures::InitCreatureDefaults(other);
        // Each creature takes the next free id, so none can be mistaken for the boss or another
        // row.
        other.id = scene.creatures.nextId++;
        other.position = row.at;
        other.summonTag = row.summoner;
        other.oneOff = row.oneOff;
        other.stats.rank = row.rank;
        other.awake = row.awake;
        other.removed = row.removed;
        scene.creatures.creatures.push_back(other);
        expected += row.counted ? 1u : 0u;
    }
    // Summons still waiting to appear count too, but by the same rule of ownership: the first is
    // this boss's, the second another's.
    creatures::PendingSummon queued;
    queued.summoner = bossId;
    scene.creatures.pendingSummons.push_back(queued);
    queued.summoner = bossId + 50;
    scene.creatures.pendingSummons.push_back(queued);

    creatures::Creature& boss = scene.creatures.creatures[0];
    // Two rows count and one queued summon is added, so the boss has 3.
    EXPECT_EQ(game::CountBossMinions(scene.StepOf(boss)), expected + 1);
}

}  // namespace
