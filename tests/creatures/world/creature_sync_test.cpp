#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "creatures/world/creature_sync.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace creatures {
namespace {

constexpr std::uint32_t kWolf = 0;
constexpr std::uint32_t kBoss = 1;

std::vector<game::CreatureSpecies> Species()
{
    std::vector<game::CreatureSpecies> list(2);
    for (game::CreatureSpecies& s : list) game::InitCreatureSpecies(s);
    list[kWolf].id = "wolf";
    list[kWolf].speed = 4.0f;
    list[kBoss].id = "torvald";
    list[kBoss].boss.present = true;
    for (std::uint8_t kind : {3, 7, 9}) {
        game::BossAttack attack;
        attack.kind = kind;
        list[kBoss].boss.attacks.push_back(attack);
    }
    return list;
}

struct SyncRig {
    std::vector<game::CreatureSpecies> species = Species();
    CreatureWorld host;
    CreatureWorld guest;
    std::vector<CreatureStateEntry> entries;
    std::vector<LeapRecord> leaps;
    SnapshotSources sources;
    SnapshotScratch scratch;

    SyncRig()
    {
        host.species = &species;
        guest.species = &species;
        guest.joinedClient = 1;
    }

    Creature& Add(std::uint32_t speciesIndex, const Vector3& at)
    {
        Creature& creature = host.creatures.emplace_back();
        InitCreatureDefaults(creature);
        host.InitCreature(creature, species[speciesIndex]);
        creature.speciesIndex = speciesIndex;
        creature.awake = 1;
        creature.position = at;
        return creature;
    }

    void Send(const Vector3& guestAt = {})
    {
        GatherSnapshotSources(host, sources, true);
        BuildCreatureSnapshot(host, sources, entries, guestAt, kCreatureStateRadius, true, &leaps);
    }

    void Apply(std::uint32_t stamp, float dt = 0.05f)
    {
        ApplyCreatureSnapshot(guest, scratch, entries.data(), static_cast<std::uint32_t>(entries.size()), species, dt,
                              leaps.data(), stamp);
    }

    const Creature* Shown(EntityId id) const
    {
        for (const Creature& c : guest.creatures)
            if (c.id == id && c.awake != 0) return &c;
        return nullptr;
    }
};

EntityId IdOf(const CreatureStateEntry& entry)
{
    return static_cast<EntityId>(entry[0] | (entry[1] << 8) | (entry[2] << 16) | (entry[3] << 24));
}

std::int16_t ShortAt(const CreatureStateEntry& entry, std::size_t at)
{
    return static_cast<std::int16_t>(entry[at] | (entry[at + 1] << 8));
}

TEST(CreatureSnapshotBuild, ABossFarAwayGoesBeforeAnOrdinaryCreatureNearby)
{
    SyncRig rig;
    const EntityId near = rig.Add(kWolf, {1.0f, 0.0f, 0.0f}).id;
    const EntityId boss = rig.Add(kBoss, {119.0f, 0.0f, 0.0f}).id;
    rig.Add(kWolf, {121.0f, 0.0f, 0.0f});  // out of reach
    rig.Send();
    ASSERT_EQ(rig.entries.size(), 2u);
    EXPECT_EQ(IdOf(rig.entries[0]), boss);
    EXPECT_EQ(IdOf(rig.entries[1]), near);
    EXPECT_EQ(rig.leaps.size(), rig.entries.size());
}

TEST(CreatureSnapshotBuild, OfMoreThanOneHundredAndTwentyTheFarthestStaysBehindAndRetiresOnTheGuest)
{
    SyncRig rig;
    for (int i = 0; i < 121; ++i) rig.Add(kWolf, {static_cast<float>(i) * 0.5f, 0.0f, 0.0f});
    const EntityId farthest = rig.host.creatures.back().id;
    rig.host.creatures.back().position.x = 100.0f;
    rig.Send();
    ASSERT_EQ(rig.entries.size(), kMostCreatureStates);
    for (const CreatureStateEntry& entry : rig.entries) EXPECT_NE(IdOf(entry), farthest);

    // On the guest the one it saw before stops being shown 2 s after its last entry.
    std::vector<CreatureStateEntry> all;
    BuildCreatureSnapshot(rig.host, rig.sources, all, {100.0f, 0.0f, 0.0f}, 1.0f, true, nullptr);
    ASSERT_EQ(all.size(), 1u);
    ApplyCreatureSnapshot(rig.guest, rig.scratch, all.data(), 1, rig.species, 0.05f, nullptr, 1);
    ASSERT_NE(rig.Shown(farthest), nullptr);
    for (int frame = 0; frame < 8; ++frame) rig.Apply(0, 0.25f);
    EXPECT_NE(rig.Shown(farthest), nullptr) << "two seconds, not yet more";
    rig.Apply(0, 0.25f);
    EXPECT_EQ(rig.Shown(farthest), nullptr);
}

TEST(CreatureSnapshotBuild, AnEmptySnapshotRetiresEveryShownCreature)
{
    SyncRig rig;
    const EntityId wolf = rig.Add(kWolf, {3.0f, 0.0f, 0.0f}).id;
    rig.Send();
    rig.Apply(10);
    ASSERT_NE(rig.Shown(wolf), nullptr);
    rig.host.creatures.clear();
    rig.Send();
    EXPECT_TRUE(rig.entries.empty());
    rig.Apply(20, 2.01f);
    EXPECT_EQ(rig.Shown(wolf), nullptr);
}

TEST(CreatureSnapshotBuild, EncodesLevelScaleAndAWrappedYaw)
{
    struct Case {
        const char* what;
        std::int32_t level;
        float scale;
        float yaw;
        std::uint16_t sentLevel;
        std::uint8_t sentScale;
        std::int16_t sentYaw;
    };
    const float turn = 2.0f * 3.14159265f;
    const Case cases[] = {
        {"level 0 goes as 1", 0, 1.4f, 0.5f, 1, 70, 2500},
        {"level 800 goes as 500", 800, 0.01f, -0.5f, 500, 1, -2500},
        {"a turn past 6.55 is wrapped, not clamped", 5, 1.0f, 0.5f + turn, 5, 50, 2500},
        {"and the other way", 5, 1.0f, -0.5f - 2.0f * turn, 5, 50, -2500},
    };
    for (const Case& c : cases) {
        SyncRig rig;
        Creature& wolf = rig.Add(kWolf, {2.0f, 0.0f, 0.0f});
        wolf.stats.level = c.level;
        wolf.scale = c.scale;
        wolf.view.yaw = c.yaw;
        rig.Send();
        ASSERT_EQ(rig.entries.size(), 1u) << c.what;
        const CreatureStateEntry& e = rig.entries[0];
        EXPECT_EQ(static_cast<std::uint16_t>(e[26] | (e[27] << 8)), c.sentLevel) << c.what;
        EXPECT_EQ(e[25], c.sentScale) << c.what;
        EXPECT_NEAR(ShortAt(e, 21), c.sentYaw, 2) << c.what;
    }
}

TEST(CreatureSnapshotBuild, TheBossAttackCodeTravelsAsSlotStepAndTenths)
{
    EXPECT_EQ(EncodeBossAttackCode(2, 2, 1.27f), 3395);
    const BossAttackCode decoded = DecodeBossAttackCode(3395);
    EXPECT_EQ(decoded.slot, 2u);
    EXPECT_EQ(decoded.step, 2);
    EXPECT_NEAR(decoded.durationSeconds, 1.3f, 1e-5f);
    // A shared attack past slot 31 keeps its high bit.
    EXPECT_EQ(DecodeBossAttackCode(EncodeBossAttackCode(33, 1, 0.0f)).slot, 33u);

    SyncRig rig;
    Creature& boss = rig.Add(kBoss, {5.0f, 0.0f, 0.0f});
    boss.attackId = 9;
    boss.attackVariant = 2;
    boss.attackStep = 2;
    boss.attackDuration = 1.27f;
    boss.view.pitch = 0.3f;
    rig.Send();
    ASSERT_EQ(rig.entries.size(), 1u);
    EXPECT_EQ(ShortAt(rig.entries[0], 23), 3395) << "the pitch field carries the code";
    rig.Apply(5);
    const Creature* shown = rig.Shown(boss.id);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->attackId, 9);
    EXPECT_EQ(shown->attackVariant, 2);
    EXPECT_EQ(shown->attackStep, 2);
    EXPECT_NEAR(shown->attackDuration, 1.3f, 1e-5f);
    EXPECT_EQ(shown->Pitch(), 0.0f);
}

TEST(CreatureSnapshotApply, TheStampsGiveTheIntervalOfTheFollowingVelocity)
{
    struct Case {
        std::uint32_t apart;
        float interval;
    };
    for (const Case c : {Case{40, 0.04f}, Case{10, 0.03f}, Case{500, 0.25f}}) {
        SyncRig rig;
        Creature& wolf = rig.Add(kWolf, {0.0f, 0.0f, 0.0f});
        rig.Send();
        rig.Apply(1000);  // made
        rig.Apply(1000);  // followed: the stamp is the record's from now on
        wolf.position.x = 0.3f;
        rig.Send();
        rig.Apply(1000 + c.apart);
        const Creature* shown = rig.Shown(wolf.id);
        ASSERT_NE(shown, nullptr);
        EXPECT_NEAR(shown->snapshotVel.x, 0.3f / c.interval, 1e-3f) << c.apart << " ms apart";
    }
}

TEST(CreatureSnapshotApply, AFarMoveJumpsAndANearOneIsFollowedAtMostAtThirtyBlocksASecond)
{
    struct Case {
        float moved;
        bool jumps;
    };
    for (const Case c : {Case{16.5f, true}, Case{15.0f, false}}) {
        SyncRig rig;
        Creature& wolf = rig.Add(kWolf, {0.0f, 0.0f, 0.0f});
        rig.Send();
        rig.Apply(1000);
        wolf.position.z = c.moved;
        rig.Send();
        rig.Apply(1040);
        const Creature* shown = rig.Shown(wolf.id);
        ASSERT_NE(shown, nullptr);
        if (c.jumps) {
            EXPECT_EQ(shown->position.z, c.moved);
            EXPECT_EQ(shown->snapshotVel.Length(), 0.0f);
        } else {
            EXPECT_EQ(shown->position.z, 0.0f) << "followed, not moved at once";
            EXPECT_NEAR(shown->snapshotVel.z, 30.0f, 1e-3f);
        }
    }
}

TEST(CreatureSnapshotApply, RanksLevelsDeathsAndBrokenPositions)
{
    SyncRig rig;
    rig.Add(kWolf, {1.0f, 0.0f, 0.0f});
    const EntityId broken = rig.Add(kWolf, {2.0f, 0.0f, 0.0f}).id;
    Creature& wolf = rig.host.creatures.front();
    wolf.stats.level = 9;
    rig.Send();
    ASSERT_EQ(rig.entries.size(), 2u);
    rig.entries[0][28] = 7;  // no such rank
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::uint32_t bits;
    std::memcpy(&bits, &nan, 4);
    for (std::size_t i = 0; i < 4; ++i) rig.entries[1][13 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    rig.Apply(7);
    const Creature* shown = rig.Shown(wolf.id);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->stats.rank, 0);
    EXPECT_EQ(shown->stats.level, 9);
    EXPECT_EQ(rig.Shown(broken), nullptr) << "a position that is not a number never reaches the records";

    wolf.removed = 1;
    wolf.stats.health = 0.0f;
    rig.Send();
    rig.Apply(8);
    shown = rig.Shown(wolf.id);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->removed, 1);
    EXPECT_EQ(shown->shatterPending, 1) << "the guest sees it fall";

    SyncRig host;
    host.guest.joinedClient = 0;
    host.Add(kWolf, {});
    host.Send();
    host.Apply(1);
    EXPECT_TRUE(host.guest.creatures.empty()) << "only a joined client follows snapshots";
}

}  // namespace
}  // namespace creatures
