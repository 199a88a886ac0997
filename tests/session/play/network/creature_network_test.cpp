/*
 * Plays both ends of the creature traffic between a host and its guests. On the host, hit reports
 * and actions are written byte by byte, go through LanHostHandleGameMessage into the session's
 * queues, and are then applied to the combat world, judged by the slot that sent them and by where
 * that slot stands. On a guest, kill events and relayed hits are put into a queue and consumed
 * from it. A message must be received before its queue is applied, and the sender's position must
 * be set before that, since reach is measured then.
 */
#include "session/play/network/creature_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "session/kill_fixture.h"
#include "net/lan_messages.h"
#include "net/messages/message_types.h"
#include "rules/equipment_upgrades.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/play/combat/kill_event_message.h"
#include "session/state/network/network_creatures_state.h"
#include "session/state/rules/session_rule_state.h"
#include "support/lan_loopback.h"

namespace {

using kill_testing::CombatSession;
using kill_testing::kFloor;

constexpr int kGuest = 2;
constexpr float kSwordDamage = 10.0f;

// A host whose guest in slot 2 stands beside the creatures of the floor.
struct HostRig : CombatSession {
    HostRig()
    {
        // Gives item 1 a known damage, so that the largest possible hit has a weapon to exceed.
        items.SetWeaponDamage(1, kSwordDamage, 0.0f);
        GiveLanRole(session.lanSession, LanRole::kHost, LanClientState::kIdle);
        // Half a block from the bandits in x and in z, so hits are within reach unless a test
        // moves the slot.
        SeatGuest(session.lanSession, kGuest, {}, {12.0f, kFloor + 1.0f, 12.0f});
    }

    // Sets the maximum along with the current health. The tests choose the amount by need: 1e9
    // survives any hit, 1 dies from the first, and 100 shows whether a small hit landed.
    std::int32_t Bandit(float health)
    {
        const std::int32_t id = SpawnAt(kill_testing::kBandit, {11.5f, kFloor + 1.0f, 11.5f});
        game::CombatStats& stats = *Creatures().GetCombatStats(id);
        stats.maxHealth = health;
        stats.health = health;
        return id;
    }

    // Needs a creature that still exists, as the stats are used without a null check. After a
    // kill, look the creature up with FindCreatureById instead.
    float Health(std::int32_t id) { return Creatures().GetCombatStats(id)->health; }

    // A hit report as slot 5 claims to be but slot 2 sends, through the host's receiver.
    void GuestHits(std::int32_t id, float damage, const Vector3& point = {11.5f, kFloor + 1.5f, 11.5f})
    {
        // The creature's id is at byte 5, the damage at 9 and the hit point at 13, 17 and 21.
        // These offsets have to match what the host reads.
        std::vector<std::uint8_t> bytes(45);
        PutLanHeader(bytes, lan_message::kHitReport);
        PutU32(bytes, 5, static_cast<std::uint32_t>(id));
        PutF32(bytes, 9, damage);
        PutF32(bytes, 13, point.x);
        PutF32(bytes, 17, point.y);
        PutF32(bytes, 21, point.z);
        PutF32(bytes, 29, 1.0f);
        PutU16(bytes, 37, 5);
        bytes[40] = 5;
        // The sender is passed beside the bytes, as the connection knows it, so what the payload
        // says about a slot can be told apart from who really sent it.
        ASSERT_TRUE(LanHostHandleGameMessage(session.lanSession, kGuest, bytes[4], bytes));
    }

    // The meaning of a and b depends on the kind. For a tame (6) they are the x and z of the
    // action's point; for a stun (3) a is its length in seconds.
    void GuestActs(std::int32_t id, std::uint8_t kind, float a, float b)
    {
        std::vector<std::uint8_t> bytes(18);
        PutLanHeader(bytes, lan_message::kStatusEffect);
        PutU32(bytes, 5, static_cast<std::uint32_t>(id));
        bytes[9] = kind;
        PutF32(bytes, 10, a);
        PutF32(bytes, 14, b);
        ASSERT_TRUE(LanHostHandleGameMessage(session.lanSession, kGuest, bytes[4], bytes));
    }

    // The upper limit that ApplyHits hands to the host, computed from the registered items and the
    // rules in force. Tests compare against this value instead of a fixed number.
    float Cap() const
    {
        return LargestPossibleHit(&items, RarityRulesInForce(session.rules, &items), combatRules, 5.0f);
    }

    void ApplyHits() { ApplyGuestHits(CombatWorldOf(session), session.lanSession.queues.clientHits, Cap()); }
    // Applies what GuestActs has queued. Until this call an action changes no creature.
    void ApplyActions()
    {
        ApplyGuestCreatureActions(CombatWorldOf(session), session.lanSession.queues.statusEffects);
    }
};

TEST(GuestHitsOnTheHost, LandOnlyWithinReachOfTheSenderAndNoHarderThanAnyWeapon)
{
    HostRig rig;
    const float cap = rig.Cap();
    // The cap has to lie between the sword's 10 and the million reported below; otherwise the
    // comparison would not show that a hit was cut down.
    ASSERT_GT(cap, kSwordDamage);
    ASSERT_LT(cap, 1'000'000.0f);

    const std::int32_t bandit = rig.Bandit(1e9f);
    rig.GuestHits(bandit, cap);
    rig.ApplyHits();
    // What a hit of exactly the cap takes off. It serves as the measure for the exaggerated one.
    const float lossOfTheLargest = 1e9f - rig.Health(bandit);
    ASSERT_GT(lossOfTheLargest, 0.0f);
    EXPECT_TRUE(rig.session.lanSession.queues.clientHits.empty());

    // A second bandit with the same health, so that the two losses can be compared directly.
    const std::int32_t other = rig.Bandit(1e9f);
    rig.GuestHits(other, 1'000'000.0f);
    rig.ApplyHits();
    EXPECT_FLOAT_EQ(1e9f - rig.Health(other), lossOfTheLargest) << "a million is the largest possible hit";

    struct Case {
        const char* what;
        Vector3 sender;
        float damage;
    };
    // Comparisons with NaN are false, so a plain test for damage at or below zero would let it
    // through; it needs a row of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case ignored[] = {
        {"129 blocks away", {11.5f + 129.0f, kFloor + 1.0f, 11.5f}, 5.0f},
        {"not a number", {12.0f, kFloor + 1.0f, 12.0f}, nan},
        {"nothing", {12.0f, kFloor + 1.0f, 12.0f}, 0.0f},
    };
    for (const Case& c : ignored) {
        const std::int32_t target = rig.Bandit(100.0f);
        // Moves the sender and leaves the reported point beside the bandit, so the 129 blocks
        // count from the slot's known position and not from what the message claims.
        rig.session.lanSession.slots[kGuest].position = c.sender;
        rig.GuestHits(target, c.damage);
        rig.ApplyHits();
        EXPECT_EQ(rig.Health(target), 100.0f) << c.what;
    }
    // The same report from close by does land, which shows that the rows above were ignored for
    // their own reasons and not because of the setup.
    rig.session.lanSession.slots[kGuest].position = {12.0f, kFloor + 1.0f, 12.0f};
    const std::int32_t near = rig.Bandit(100.0f);
    rig.GuestHits(near, 5.0f);
    rig.ApplyHits();
    EXPECT_LT(rig.Health(near), 100.0f) << "within reach it lands";
}

TEST(GuestHitsOnTheHost, AKillIsTheSendersAndItsHitMarksHisSlot)
{
    HostRig rig;
    const std::int32_t bandit = rig.Bandit(1.0f);
    rig.session.player.playerBody.position = {500.0f, kFloor + 1.0f, 0.0f};  // the host is far away
    rig.GuestHits(bandit, 50.0f);
    rig.ApplyHits();
    // A health of 1 against 50 damage: the creature is removed from the world, not merely left at
    // zero.
    EXPECT_EQ(rig.Creatures().FindCreatureById(bandit), nullptr);
    EXPECT_TRUE(rig.session.combat.receivedKills.empty()) << "nor the host's own, nor shared with him";
    EXPECT_TRUE(rig.session.combat.frameKills.empty());
}

TEST(GuestActionsOnTheHost, ATameIsForItsSenderStandingAtTheActionsPoint)
{
    struct Case {
        const char* what;
        float a;
        float b;
        float creatureAway;  // from the sender, along x
        bool tamed;
    };
    const float lure = 5.0f;  // the pets' lure radius
    // The sender stands at x 12, z 12. With a lure radius of 5 the limit is 5 + 4 = 9 blocks: 8.5
    // is tamed and 11 is not. The last two rows keep the creature close and spoil the point
    // instead, so the point's distance to the sender is checked separately.
    const Case cases[] = {
        {"at the sender, beside him", 12.0f, 12.0f, 1.0f, true},
        {"at the sender, within the lure radius + 4", 12.0f, 12.0f, lure + 3.5f, true},
        {"2 blocks beyond the lure radius + 4", 12.0f, 12.0f, lure + 6.0f, false},
        {"a point 5 blocks from the sender", 17.0f, 12.0f, 1.0f, false},
        {"a point that is not a number", std::nanf(""), 12.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        HostRig rig;
        rig.session.rules.pets.lureRadius = lure;
        // Without this part in its species a deer could not be tamed in any row.
        rig.models.creatureDefinitions[kill_testing::kDeer].tame.present = true;
        const std::int32_t deer =
            rig.SpawnAt(kill_testing::kDeer, {12.0f + c.creatureAway, kFloor + 1.0f, 12.0f});
        ASSERT_NE(rig.Creatures().FindCreatureById(deer), nullptr);
        rig.Creatures().FindCreatureById(deer)->oneOff = 0;  // one of the wild herd
        rig.GuestActs(deer, 6, c.a, c.b);
        // In the message index 4 held the type; in the queued record it holds the slot the host
        // filled in. With an empty queue at() throws, which fails the test.
        ASSERT_EQ(rig.session.lanSession.queues.statusEffects.at(0)[4], kGuest) << "the sender's slot is kept";
        rig.ApplyActions();
        // A creature that is tamed leaves the host's world, so its absence is the sign of success.
        EXPECT_EQ(rig.Creatures().FindCreatureById(deer) == nullptr, c.tamed) << c.what;
        EXPECT_TRUE(rig.session.lanSession.queues.statusEffects.empty());
    }
}

// Another guest nearer the action's point does not make the tame his: the host knows who sent
// it, and only the sender's own distance to the creature counts.
TEST(GuestActionsOnTheHost, ATameStaysItsSendersWhenAnotherGuestStandsNearerThePoint)
{
    struct Case {
        const char* what;
        float creatureX;  // the sender stands at x 12, the other guest at x 14.5
        bool tamed;
    };
    const float lure = 5.0f;
    // The reach is again 9 blocks. At x 3.5 the deer is 8.5 from the sender and 11 from the other
    // guest; at x 23 it is 11 from the sender and 8.5 from the other. Choosing the guest by
    // nearness would turn both results around.
    const Case cases[] = {
        {"near the sender, out of the other's reach", 12.0f - (lure + 3.5f), true},
        {"near the other guest, out of the sender's reach", 14.5f + (lure + 3.5f), false},
    };
    for (const Case& c : cases) {
        HostRig rig;
        SeatGuest(rig.session.lanSession, 3, {}, {14.5f, kFloor + 1.0f, 12.0f});
        rig.session.rules.pets.lureRadius = lure;
        rig.models.creatureDefinitions[kill_testing::kDeer].tame.present = true;
        const std::int32_t deer = rig.SpawnAt(kill_testing::kDeer, {c.creatureX, kFloor + 1.0f, 12.0f});
        ASSERT_NE(rig.Creatures().FindCreatureById(deer), nullptr);
        rig.Creatures().FindCreatureById(deer)->oneOff = 0;
        rig.GuestActs(deer, 6, 14.0f, 12.0f);  // 2 blocks from the sender, half a block from the other
        rig.ApplyActions();
        EXPECT_EQ(rig.Creatures().FindCreatureById(deer) == nullptr, c.tamed) << c.what;
    }
}

TEST(GuestActionsOnTheHost, AStatusNeedsTheCreatureWithinReachOfItsSender)
{
    HostRig rig;
    const std::int32_t near = rig.Bandit(100.0f);
    rig.GuestActs(near, 3, 2.0f, 0.0f);  // a stun of 2 s
    rig.ApplyActions();
    EXPECT_GT(rig.Creatures().GetCombatStats(near)->frozenTimer, 0.0f);

    const std::int32_t far = rig.Bandit(100.0f);
    // The sender is now 200 blocks from the bandit, while the message differs from the first in
    // the creature's id alone.
    rig.session.lanSession.slots[kGuest].position = {11.5f + 200.0f, kFloor + 1.0f, 11.5f};
    rig.GuestActs(far, 3, 2.0f, 0.0f);
    rig.ApplyActions();
    EXPECT_EQ(rig.Creatures().GetCombatStats(far)->frozenTimer, 0.0f);
}

// A guest in slot 3.
struct GuestRig : CombatSession {
    // The kills already heard, by id. The map belongs to the rig and not to a call, so it carries
    // over from one Hear to the next.
    std::unordered_map<std::uint32_t, float> seen;
    GuestRig()
    {
        GiveLanRole(session.lanSession, LanRole::kClient, LanClientState::kConnected);
        session.lanSession.mySlot = 3;
    }

    // Queues one kill as the host sends it and lets the guest credit it. The distance is taken
    // from the player's own position, and seconds is the time that passes for the remembered ids.
    void Hear(std::int32_t event, std::uint8_t killer, std::uint32_t mask, float away, float seconds = 0.0f)
    {
        game::KillRecord kill;
        kill.targetId = event;
        kill.speciesIndex = kill_testing::kBandit;
        kill.level = 4;
        kill.position = session.player.playerBody.position + Vector3(away, 0.0f, 0.0f);
        kill.attackerMask = mask;
        // The encoded event is copied to the front and the remaining bytes stay zero.
        LanBytes<32> bytes{};
        const auto encoded = EncodeKillEvent(kill, killer);
        std::copy(encoded.begin(), encoded.end(), bytes.begin());
        std::vector<LanBytes<32>> queue{bytes, bytes};  // the host sends each twice
        CreditHostKills(CombatWorldOf(session), queue, seen, seconds);
        EXPECT_TRUE(queue.empty());
    }

    // Empties the list as it counts, so a result covers the kills since the last call.
    std::size_t Credited()
    {
        const std::size_t n = session.combat.receivedKills.size();
        session.combat.receivedKills.clear();
        return n;
    }
};

TEST(KillCreditsOnAGuest, EachIsHeardOnceInThirtySeconds)
{
    GuestRig rig;
    rig.Hear(900, 3, 0, 2.0f);
    EXPECT_EQ(rig.Credited(), 1u) << "the second copy is the same kill";
    // Being heard again does not renew the memory: the id is 29 s old here and 31 s old after the
    // next call. If this copy restarted the time, the last check would find it just 2 s old and
    // refuse it.
    rig.Hear(900, 3, 0, 2.0f, 29.0f);
    EXPECT_EQ(rig.Credited(), 0u) << "29 s later it is still remembered";
    rig.Hear(901, 3, 0, 2.0f, 2.0f);  // meanwhile the first one is forgotten
    EXPECT_EQ(rig.Credited(), 1u);
    rig.Hear(900, 3, 0, 2.0f);
    EXPECT_EQ(rig.Credited(), 1u) << "past 30 s the id may come again";
}

TEST(KillCreditsOnAGuest, AFarKillCountsOnlyForItsKiller)
{
    struct Case {
        const char* what;
        std::uint8_t killer;
        std::uint32_t mask;
        float away;
        std::size_t credited;
    };
    // A mask of 0 shares the kill with everyone; otherwise bit n stands for slot n, so 0b10 is
    // slot 1 and 0b1000 is this guest in slot 3. Distance is irrelevant for the killer himself and
    // excludes the others at 50 blocks.
    const Case cases[] = {
        {"own kill 50 blocks away", 3, 0, 50.0f, 1},
        {"another's kill 50 blocks away", 1, 0, 50.0f, 0},
        {"another's kill nearby, shared with everyone", 1, 0, 10.0f, 1},
        {"another's kill nearby, not shared with slot 3", 1, 0b10, 10.0f, 0},
        {"another's kill nearby, shared with slot 3", 1, 0b1000, 10.0f, 1},
        {"the host's kill nearby", 0, 0, 10.0f, 1},
    };
    std::int32_t event = 1;
    for (const Case& c : cases) {
        // A new guest per row remembers no kills and starts in slot 3.
        GuestRig rig;
        rig.Hear(event++, c.killer, c.mask, c.away);
        EXPECT_EQ(rig.Credited(), c.credited) << c.what;
    }
    GuestRig last;
    last.session.lanSession.mySlot = 31;
    // The highest bit of the mask, which requires the shift to be done on an unsigned value.
    last.Hear(7, 1, 0x80000000u, 10.0f);
    EXPECT_EQ(last.Credited(), 1u) << "bit 31 is slot 31";
    last.session.player.playerDead = true;
    // His own kill, one block away, would be credited on both counts; being dead overrides that.
    last.Hear(8, 31, 0, 1.0f);
    EXPECT_EQ(last.Credited(), 0u) << "the dead take no credit";
}

TEST(RelayedCreatureHits, APureBlowIsTakenAsPhysical)
{
    // Sends one hit of 40 with the given kind through the relay and returns the health it cost.
    // Each call has its own guest, so the two results start from equal terms.
    const auto taken = [](std::uint8_t kind) {
        GuestRig rig;
        game::CombatStats& player = rig.session.player.playerCombat;
        player.maxHealth = player.health = 1000.0f;
        // Armour is what separates the kinds: a physical blow loses part of its 40 to it, while a
        // pure one let through as such would take all 40.
        player.armor = 200.0f;
        LanBytes<35> bytes{};
        PutF32(bytes, 6, 40.0f);
        const Vector3 at = rig.session.player.playerBody.position + Vector3(1.0f, 0.0f, 0.0f);
        PutF32(bytes, 10, at.x);
        PutF32(bytes, 14, at.y);
        PutF32(bytes, 18, at.z);
        PutU16(bytes, 22, 1);
        bytes[24] = kind;
        std::vector<LanBytes<35>> queue{bytes};
        // Taking the hits just moves them from the network queue to the creature world. The player
        // loses health in the next step, so both are needed in this order.
        TakeRelayedCreatureHits(rig.Creatures(), queue);
        EXPECT_TRUE(queue.empty());
        ApplyCreatureHitsToPlayer(PlayerHitWorldOf(rig.session));
        return 1000.0f - player.health;
    };
    const float physical = taken(0);
    ASSERT_GT(physical, 0.0f);
    ASSERT_LT(physical, 40.0f) << "the armour took its share";
    // Kind 2 costs the same as kind 0, so the relayed kind does not get past the armour.
    EXPECT_FLOAT_EQ(taken(2), physical);
}

TEST(CreatureStatesToGuests, GoTwentyTimesASecondAndASlowFrameSendsOnce)
{
    HostRig rig;
    NetworkCreaturesState state;
    // The step is 1 / 20 = 0.05 s. The first 0.03 s is too short and is kept in the timer.
    SendCreatureStatesToGuests(rig.Creatures(), rig.session.lanSession, state, 0.03, 1);
    EXPECT_FLOAT_EQ(state.creatureSyncTimer, 0.03f);
    SendCreatureStatesToGuests(rig.Creatures(), rig.session.lanSession, state, 0.03, 2);
    // 0.03 + 0.03 = 0.06 passes the step, and the 0.01 left over is carried on, which keeps the
    // average rate at twenty a second.
    EXPECT_NEAR(state.creatureSyncTimer, 0.01f, 1e-6f);
    // 0.01 + 0.3 = 0.31 holds six steps. Subtracting one would leave 0.26 and cause a send in each
    // of the following frames, so the timer goes to zero.
    SendCreatureStatesToGuests(rig.Creatures(), rig.session.lanSession, state, 0.3, 3);
    EXPECT_EQ(state.creatureSyncTimer, 0.0f) << "the backlog is dropped";
}

}  // namespace
