/*
 * Puts PvP hit records into a client's queue, runs DrainPlayerHits and checks both ends of the
 * exchange. A plain hit wounds the local player and sends a report back to the attacker through
 * the host channel; a record flagged kPvpReport only floats a damage number over the struck
 * player. PvpSession supplies the connected client, Receive fills the queue and Sent reads what
 * went out. Nothing happens to a received record until DrainPlayerHits runs.
 */
#include "session/play/network/player_hits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "net/pvp_hits.h"
#include "session/frame/network/player_hits_frame.h"
#include "session/combat_fixture.h"
#include "support/lan_loopback.h"

namespace {

using combat_testing::CombatSession;

constexpr std::uint8_t kMySlot = 4;
constexpr std::uint8_t kAna = 1;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A client in slot 4 of a game where players may fight; Ana (slot 1) stands two blocks in
// front of him, along his view.
struct PvpSession : CombatSession {
    PvpSession()
    {
        GiveLanRole(session.lanSession, LanRole::kClient, LanClientState::kConnected);
        session.lanSession.mySlot = kMySlot;
        session.lanSession.pvpAllowed = true;
        std::memcpy(session.lanSession.peerNames[kAna].data(), "Ana", 3);
        session.character.hero.level = 12;
        session.player.step.stamina.stamina = 50.0f;
    }

    // Static because Receive uses it as a default argument, where a member function that needs an
    // object is not allowed.
    static Vector3 AnaFeet() { return Feet() + Vector3{0.0f, 0.0f, 2.0f}; }

    // A record from Ana as the host passes it on.
    void Receive(float damage, std::uint8_t kind = 0, std::uint8_t flags = 0, const Vector3& from = AnaFeet())
    {
        PvpHitRecord record;
        record.targetSlot = kMySlot;
        record.senderSlot = kAna;
        record.kind = kind;
        record.flags = flags;
        record.damage = damage;
        record.level = 12;
        record.position = from;
        // The record is queued in its byte form, so the drain has to decode it just as it would
        // one from the network.
        session.lanSession.queues.pvpHits.push_back(PvpHitBytes(record));
    }

    // The records this client sent to its host.
    std::vector<PvpHitRecord> Sent() const
    {
        // Reads the payloads the host has not acknowledged. No acknowledgement arrives in these
        // tests, so the list grows over the whole life of a fixture and earlier reports are
        // counted again. Payloads that do not decode as a hit are skipped.
        std::vector<PvpHitRecord> sent;
        for (const std::vector<std::uint8_t>& payload : UnackedPayloads(session.lanSession.hostChannel))
            if (const std::optional<PvpHitRecord> record = PvpHitFromBytes(payload)) sent.push_back(*record);
        return sent;
    }
};

TEST(PlayerHits, AHitIsTakenAndReportedOnlyWhenPlayersMayFightAndItDeals)
{
    struct Case {
        const char* what;
        bool pvp;
        bool dead;
        float damage;
        bool dealt;
    };
    // After the plain hit, each case breaks one condition only, so a failure points to the check
    // concerned. NaN needs care because every ordered comparison with it is false, so a test for
    // damage <= 0 alone would let it through.
    const Case cases[] = {
        {"a plain hit", true, false, 10.0f, true},
        {"players may not fight", false, false, 10.0f, false},
        {"the player is dead", true, true, 10.0f, false},
        {"damage that is not a number", true, false, kNaN, false},
        {"infinite damage", true, false, std::numeric_limits<float>::infinity(), false},
        {"no damage", true, false, 0.0f, false},
        {"negative damage", true, false, -50.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PvpSession fixture;
        GameSession& session = fixture.session;
        session.lanSession.pvpAllowed = c.pvp;
        session.player.playerDead = c.dead;
        fixture.Receive(c.damage);
        DrainPlayerHits(session);
        // The queue must be empty even when the hit is refused, or the same record would be
        // handled again on the next drain.
        EXPECT_TRUE(session.lanSession.queues.pvpHits.empty());
        // The player starts with 30 health, so anything lower means that the hit dealt.
        EXPECT_EQ(fixture.Health() < 30.0f, c.dealt);
        EXPECT_EQ(session.player.hurtFlash > 0.0f, c.dealt) << "the flash only for a hit that dealt";
        const std::vector<PvpHitRecord> sent = fixture.Sent();
        ASSERT_EQ(sent.size(), c.dealt ? 1u : 0u) << "a report only for a hit that dealt";
        // Without a hit the list is empty and sent[0] below would read past its end.
        if (!c.dealt) continue;
        EXPECT_EQ(sent[0].targetSlot, kAna) << "back to the attacker";
        EXPECT_EQ(sent[0].flags, kPvpReport);
        // The reported amount is the health actually lost, which the combat rules can make
        // different from the 10 carried in the record.
        EXPECT_FLOAT_EQ(sent[0].damage, 30.0f - fixture.Health()) << "what was dealt, not what was carried";
        EXPECT_EQ(sent[0].level, 12);
        EXPECT_EQ(sent[0].position.z, CombatSession::Feet().z) << "the victim's own position";
    }
}

TEST(PlayerHits, AKillingHitKillsReportsWithFlagsThreeAndClosesTheInventory)
{
    PvpSession fixture;
    GameSession& session = fixture.session;
    session.use.panels.inventoryOpen = true;
    // A value other than zero at the start makes the reset on death visible.
    session.player.step.secondsSinceDeath = 7.0f;
    fixture.Receive(500.0f);
    DrainPlayerHits(session);
    EXPECT_TRUE(session.player.playerDead);
    EXPECT_EQ(session.player.step.secondsSinceDeath, 0.0f);
    EXPECT_FALSE(session.use.panels.inventoryOpen);
    const std::vector<PvpHitRecord> sent = fixture.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].flags, kPvpReport | kPvpVictimDied);

    // The first report is still unacknowledged and stays in the list, so a size of 1 means that
    // this second hit added none.
    fixture.Receive(10.0f);
    DrainPlayerHits(session);
    EXPECT_EQ(fixture.Sent().size(), 1u) << "the dead take no further hits";
}

TEST(PlayerHits, ARaisedShieldStopsPartOfAPhysicalHitFromTheFrontButNotFire)
{
    struct Case {
        const char* what;
        std::uint8_t kind;
        float stamina;
        Vector3 from;
        bool blocked;
    };
    // Ana stands at +2 on z, along the player's view, so -2 lies at his back and outside the arc
    // of the shield.
    const Vector3 behind = CombatSession::Feet() + Vector3{0.0f, 0.0f, -2.0f};
    const Case cases[] = {
        {"physical from the front with 5 stamina", 0, 5.0f, PvpSession::AnaFeet(), true},
        {"fire from the front", 1, 5.0f, PvpSession::AnaFeet(), false},
        {"physical from behind", 0, 5.0f, behind, false},
        {"physical with no stamina", 0, 0.0f, PvpSession::AnaFeet(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PvpSession fixture;
        GameSession& session = fixture.session;
        game::ItemDefinition shield;
        shield.equipStats[game::StatId::kBlock] = 0.5f;
        shield.equipStats[game::StatId::kBlockArc] = 120.0f;
        // The session keeps only the address, so shield has to stay alive until DrainPlayerHits
        // has run.
        session.progression.totals.shield = &shield;
        session.hits.shieldRaised = true;
        session.player.step.stamina.stamina = c.stamina;

        // What the hit would deal with half or all of its damage.
        game::CombatStats expected = session.player.playerCombat;
        game::IncomingHit incoming;
        // The shield's block of 0.5 halves the 10 damage to 5 before the combat rules are applied;
        // an unblocked hit goes in whole.
        incoming.amount = c.blocked ? 5.0f : 10.0f;
        incoming.attackerLevel = 12;
        incoming.kind = static_cast<game::DamageKind>(c.kind);
        // The expected health comes from the same TakeDamage on a copy of the player's stats, so
        // the test holds when the rules' numbers change. The copy must be made before the drain,
        // which alters the original.
        game::TakeDamage(expected, incoming, fixture.rules);

        fixture.Receive(10.0f, c.kind, 0, c.from);
        DrainPlayerHits(session);
        EXPECT_FLOAT_EQ(fixture.Health(), expected.health);
        // A block uses up stamina and stops at zero: the 5 here falls to 0. With none left the
        // shield does not block, and a hit that is not blocked costs no stamina.
        EXPECT_FLOAT_EQ(session.player.step.stamina.stamina, c.blocked ? 0.0f : c.stamina);
        EXPECT_EQ(session.upkeep.particles.particles.empty(), !c.blocked) << "sparks only from a block";
    }
}

TEST(PlayerHits, AReportFloatsItsNumberOverTheStruckPlayer)
{
    struct Case {
        const char* what;
        float damage;
        std::uint8_t kind;
        std::uint8_t flags;
        bool shown;
    };
    // A report is judged much like a hit: zero or NaN damage and an unknown kind show nothing,
    // while the kill flag is passed on to the number.
    const Case cases[] = {
        {"a report", 12.0f, 1, kPvpReport, true},
        {"a report of a kill", 40.0f, 0, kPvpReport | kPvpVictimDied, true},
        {"a report of nothing", 0.0f, 0, kPvpReport, false},
        {"a report that is not a number", kNaN, 0, kPvpReport, false},
        {"a report of kind 9", 12.0f, 9, kPvpReport, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PvpSession fixture;
        GameSession& session = fixture.session;
        fixture.Receive(c.damage, c.kind, c.flags);
        DrainPlayerHits(session);
        EXPECT_FLOAT_EQ(fixture.Health(), 30.0f) << "a report never hurts the one who reads it";
        // This has to be an ASSERT, since the checks below index the first number and would read
        // an empty list.
        ASSERT_EQ(session.combat.damageNumbers.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        const game::HitEvent& number = session.combat.damageNumbers[0];
        // The number starts 2.1 above the feet position carried in the report, which is the struck
        // player's place and not the reader's.
        EXPECT_FLOAT_EQ(number.position.y, PvpSession::AnaFeet().y + 2.1f);
        EXPECT_FLOAT_EQ(number.amount, c.damage);
        EXPECT_FLOAT_EQ(number.life, 1.1f);
        EXPECT_EQ(static_cast<std::uint8_t>(number.kind), c.kind);
        EXPECT_EQ(number.killed, (c.flags & kPvpVictimDied) != 0);
        EXPECT_FALSE(number.emphasised);
    }
}

TEST(PlayerHits, AHitOfAKindAboveSevenOrFromNowhereIsDropped)
{
    const Vector3 nowhere{kNaN, 71.0f, 10.0f};
    // The damage of 10 is valid in both rounds, so only the kind or the position can cause the
    // drop. One NaN coordinate is enough, even though the other two are ordinary.
    for (const auto& [kind, from] : {std::pair{std::uint8_t{9}, PvpSession::AnaFeet()}, std::pair{std::uint8_t{0}, nowhere}}) {
        PvpSession fixture;
        fixture.Receive(10.0f, kind, 0, from);
        DrainPlayerHits(fixture.session);
        EXPECT_FLOAT_EQ(fixture.Health(), 30.0f) << static_cast<int>(kind);
        // A dropped hit sends no report either, so the attacker sees no number for it.
        EXPECT_TRUE(fixture.Sent().empty());
    }
}

}  // namespace
