/*
 * Plays host and guest in one process: creatures placed in a host world are encoded into snapshot
 * entries and applied to a guest world, whose records are then compared with the host's. SyncRig
 * keeps one entry list between Send and Apply, so a test can alter bytes in between, or apply the
 * same list again to let time pass. TwinGuests adds a second guest that receives only the entries
 * KeepEntriesTheGuestNeeds leaves, beside one that receives them all. The checks cover order and
 * limits, encoding, timing, deaths and how long an unheard creature stays shown.
 */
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

// Used by host and guest alike, since entries are turned back into creatures with the same list.
std::vector<game::CreatureSpecies> Species()
{
    std::vector<game::CreatureSpecies> list(2);
    for (game::CreatureSpecies& s : list) game::InitCreatureSpecies(s);
    list[kWolf].id = "wolf";
    list[kWolf].speed = 4.0f;
    list[kBoss].id = "torvald";
    list[kBoss].boss.present = true;
    // The order matters: kinds 3, 7 and 9 land in slots 0, 1 and 2, so an attack of kind 9 travels
    // as slot 2.
    for (std::uint8_t kind : {3, 7, 9}) {
        game::BossAttack attack;
        attack.kind = kind;
        list[kBoss].boss.attacks.push_back(attack);
    }
    return list;
}

// Both worlds point at this rig's own species vector, so a copied rig would still point into the
// first one.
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
        // Without this mark ApplyCreatureSnapshot leaves the guest's world alone.
        guest.joinedClient = 1;
    }

    // The reference points into the host's vector and may dangle after the next Add. Tests that
    // add several creatures take the id at once or fetch the reference afterwards.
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

    // Sources must be gathered anew before each build, as they describe the host at that moment.
    // Entries and leaps replace those of the previous send. The guest stands at the origin unless
    // told otherwise.
    void Send(const Vector3& guestAt = {})
    {
        GatherSnapshotSources(host, sources, true);
        BuildCreatureSnapshot(host, sources, entries, guestAt, kCreatureStateRadius, true, &leaps);
    }

    // `stamp` is in milliseconds and `dt` in seconds. The leaps are passed without a count of
    // their own, so there must be one for each entry.
    void Apply(std::uint32_t stamp, float dt = 0.05f)
    {
        ApplyCreatureSnapshot(guest, scratch, entries.data(), static_cast<std::uint32_t>(entries.size()), species, dt,
                              leaps.data(), stamp);
    }

    // Returns null both for an unknown id and for a record that is no longer awake, which is how a
    // retired creature looks.
    const Creature* Shown(EntityId id) const
    {
        for (const Creature& c : guest.creatures)
            if (c.id == id && c.awake != 0) return &c;
        return nullptr;
    }
};

// The id fills the first four bytes, lowest byte first.
EntityId IdOf(const CreatureStateEntry& entry)
{
    return static_cast<EntityId>(entry[0] | (entry[1] << 8) | (entry[2] << 16) | (entry[3] << 24));
}

// Reads two bytes, lowest first, as a signed number, which yaw needs for its negative angles.
std::int16_t ShortAt(const CreatureStateEntry& entry, std::size_t at)
{
    return static_cast<std::int16_t>(entry[at] | (entry[at + 1] << 8));
}

// The boss at 119 blocks is still in reach and the wolf at 121 is not, so two entries remain, and
// the boss goes first although it is 118 blocks farther away.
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
    // The others stand half a block apart from 0 to 59.5. Moving the last one to 100 makes it
    // clearly the farthest while still in reach, so only the limit of entries can leave it out.
    rig.host.creatures.back().position.x = 100.0f;
    rig.Send();
    ASSERT_EQ(rig.entries.size(), kMostCreatureStates);
    for (const CreatureStateEntry& entry : rig.entries) EXPECT_NE(IdOf(entry), farthest);

    // On the guest the one it saw before stops being shown 2 s after its last entry.
    std::vector<CreatureStateEntry> all;
    // With the guest at x = 100 and a radius of 1, only the farthest wolf is in range, so the
    // guest learns of it before it is left out.
    BuildCreatureSnapshot(rig.host, rig.sources, all, {100.0f, 0.0f, 0.0f}, 1.0f, true, nullptr);
    ASSERT_EQ(all.size(), 1u);
    ApplyCreatureSnapshot(rig.guest, rig.scratch, all.data(), 1, rig.species, 0.05f, nullptr, 1);
    ASSERT_NE(rig.Shown(farthest), nullptr);
    // The list applied here holds the other 120, so the farthest one only ages. Eight steps of
    // 0.25 s make exactly 2 s, without rounding, and the limit must be passed, not just met; the
    // ninth step brings 2.25 s.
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
    // Even an empty list has to be applied, because Apply is what ages the creatures nobody
    // mentioned. A single step of 2.01 s is enough to pass the limit.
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
    // Scale is sent times 50, so 1.4 becomes 70, and even 0.01 goes as 1, not 0. Yaw is sent times
    // 5000, so 0.5 becomes 2500. Sixteen bits end near 6.55 radians, and 0.5 plus a full turn is
    // 6.78, so the angle has to be wrapped first.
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
        // Two units of slack, 0.0004 radians, absorb the float error of adding and removing whole
        // turns.
        EXPECT_NEAR(ShortAt(e, 21), c.sentYaw, 2) << c.what;
    }
}

TEST(CreatureSnapshotBuild, TheBossAttackCodeTravelsAsSlotStepAndTenths)
{
    // The duration is rounded to tenths, so 1.27 s goes as 13 and comes back as 1.3 s. That is why
    // both decoded durations are compared with 1.3.
    EXPECT_EQ(EncodeBossAttackCode(2, 2, 1.27f), 3395);
    const BossAttackCode decoded = DecodeBossAttackCode(3395);
    EXPECT_EQ(decoded.slot, 2u);
    EXPECT_EQ(decoded.step, 2);
    EXPECT_NEAR(decoded.durationSeconds, 1.3f, 1e-5f);
    // A shared attack past slot 31 keeps its high bit.
    EXPECT_EQ(DecodeBossAttackCode(EncodeBossAttackCode(33, 1, 0.0f)).slot, 33u);

    SyncRig rig;
    Creature& boss = rig.Add(kBoss, {5.0f, 0.0f, 0.0f});
    // Kind 9 is in slot 2 of the species' attack list. Only the slot is sent, and the guest has to
    // find the kind again through its own list.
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
    // The attack code took the place of the pitch, so the host's 0.3 is not sent and the guest
    // must not read the code as an angle.
    EXPECT_EQ(shown->Pitch(), 0.0f);
}

TEST(CreatureSnapshotApply, TheStampsGiveTheIntervalOfTheFollowingVelocity)
{
    struct Case {
        std::uint32_t apart;
        float interval;
    };
    // The gap between stamps is held between 0.03 and 0.25 s. For a move of 0.3 blocks, 40 ms
    // gives 7.5 blocks a second, 10 ms counts as 30 and gives 10, and 500 ms counts as 250 and
    // gives 1.2.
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
    // The two distances lie on either side of the limit for jumping. Followed over even the
    // longest interval of 0.25 s, 15 blocks would need 60 blocks a second, so the cap of 30 is
    // what shows.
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
            // A jump sets the position outright and leaves no velocity, or the creature would
            // glide on past its new place.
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
    // Fetched after both Adds, since the second may have moved the records.
    Creature& wolf = rig.host.creatures.front();
    wolf.stats.level = 9;
    rig.Send();
    ASSERT_EQ(rig.entries.size(), 2u);
    // An unknown rank falls back to 0 while the rest of the entry, such as level 9, is still used.
    // The test counts on the nearer wolf being the first entry.
    rig.entries[0][28] = 7;  // no such rank
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::uint32_t bits;
    std::memcpy(&bits, &nan, 4);
    // Writes the bits of the NaN, lowest byte first, over one float of the second wolf's position.
    // The whole entry must then be dropped.
    for (std::size_t i = 0; i < 4; ++i) rig.entries[1][13 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    rig.Apply(7);
    const Creature* shown = rig.Shown(wolf.id);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->stats.rank, 0);
    EXPECT_EQ(shown->stats.level, 9);
    EXPECT_EQ(rig.Shown(broken), nullptr) << "a position that is not a number never reaches the records";

    // A removed creature is still sent, so the guest can play its fall and does not simply lose
    // it.
    wolf.removed = 1;
    wolf.stats.health = 0.0f;
    rig.Send();
    rig.Apply(8);
    shown = rig.Shown(wolf.id);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->removed, 1);
    EXPECT_EQ(shown->shatterPending, 1) << "the guest sees it fall";

    SyncRig host;
    // Turns the guest back into an ordinary world, for which the same snapshot must create
    // nothing.
    host.guest.joinedClient = 0;
    host.Add(kWolf, {});
    host.Send();
    host.Apply(1);
    EXPECT_TRUE(host.guest.creatures.empty()) << "only a joined client follows snapshots";
}


// Two guests watch the same host: one hears every snapshot whole, as before; the other only
// what it needs. Guests that apply a batch every 0.1 s of their frame time, slow ones, so
// that the 2 s a guest keeps an unheard creature are tested at their tightest.
struct TwinGuests {
    SyncRig whole;
    CreatureWorld needed;
    SnapshotScratch neededScratch;
    // Holds what the second guest has been sent so far. It must live through all sends, because
    // each choice of what to leave out depends on it.
    GuestViewMemory memory;
    std::size_t wholeEntries = 0;
    std::size_t neededEntries = 0;

    TwinGuests()
    {
        needed.species = &whole.species;
        needed.joinedClient = 1;
    }

    void Send(std::uint32_t send, const Vector3& guestAt = {})
    {
        // The guests' frames between two sends age what they last heard, as their tick does.
        for (CreatureWorld* guest : {&whole.guest, &needed})
            for (Creature& creature : guest->creatures) creature.snapshotAge += 0.05f;
        // The order matters from here on: the first guest is served from the full list before
        // KeepEntriesTheGuestNeeds shortens that same list in place. After Send, whole.entries
        // therefore holds only what the second guest received.
        whole.Send(guestAt);
        // Stamps lie 50 ms apart, in step with the 0.05 s by which the tests move their creatures.
        const std::uint32_t stamp = 1000 + 50 * send;
        whole.Apply(stamp, 0.1f);
        wholeEntries += whole.entries.size();
        KeepEntriesTheGuestNeeds(memory, whole.entries, &whole.leaps, guestAt);
        neededEntries += whole.entries.size();
        ApplyCreatureSnapshot(needed, neededScratch, whole.entries.data(),
                              static_cast<std::uint32_t>(whole.entries.size()), whole.species, 0.1f,
                              whole.leaps.data(), stamp);
    }

    const Creature* Needed(EntityId id) const
    {
        for (const Creature& c : needed.creatures)
            if (c.id == id && c.awake != 0) return &c;
        return nullptr;
    }
};

// After each of the 100 sends both guests are compared creature by creature, so an entry held back
// too long shows at the send where it first matters.
TEST(GuestView, AGuestHearingOnlyWhatItNeedsKeepsEveryCreatureWhereTheWholeSnapshotsPutIt)
{
    struct Case {
        const char* what;
        Vector3 at;
        Vector3 velocity;      // blocks a second
        std::uint32_t stopAt;  // the send from which it stands still
        float turn;            // radians a send
    };
    // A stopAt of 0 means the creature never walks, and 1000 lies beyond the last send, so it
    // never stops. Only the sixth case stops on the way, at send 30.
    const Case cases[] = {
        {"idle near", {5.0f, 0.0f, 0.0f}, {}, 0, 0.0f},
        {"idle far", {110.0f, 0.0f, 0.0f}, {}, 0, 0.0f},
        {"walking near", {10.0f, 0.0f, 10.0f}, {3.0f, 0.0f, 0.0f}, 1000, 0.0f},
        {"walking at middle range", {0.0f, 0.0f, -60.0f}, {-2.0f, 0.0f, 0.0f}, 1000, 0.0f},
        {"walking far, towards the guest", {-100.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, 1000, 0.0f},
        {"walking, then still", {20.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, 30, 0.0f},
        {"turning on the spot", {0.0f, 0.0f, 8.0f}, {}, 0, 0.05f},
    };
    TwinGuests twins;
    std::vector<EntityId> ids;
    // Creatures are added in the order of the cases, so creatures[i] belongs to cases[i], and the
    // dying one comes last, where back() finds it.
    for (const Case& c : cases) ids.push_back(twins.whole.Add(kWolf, c.at).id);
    const EntityId dying = twins.whole.Add(kWolf, {-4.0f, 0.0f, 3.0f}).id;
    constexpr std::uint32_t kDiesAt = 50;
    constexpr std::uint32_t kSends = 100;  // five seconds, past the 2 s a guest keeps the unheard

    for (std::uint32_t send = 1; send <= kSends; ++send) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            Creature& creature = twins.whole.host.creatures[i];
            if (send < cases[i].stopAt) creature.position = creature.position + cases[i].velocity * 0.05f;
            creature.view.yaw += cases[i].turn;
        }
        // The far idle one winds up an attack: a change of flags only.
        twins.whole.host.creatures[1].windUpTimer = send >= kDiesAt + 10 ? 0.4f : 0.0f;
        Creature& falling = twins.whole.host.creatures.back();
        if (send == kDiesAt) {
            falling.removed = 1;
            falling.stats.health = 0.0f;
        }
        twins.Send(send);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Creature* before = twins.whole.Shown(ids[i]);
            const Creature* now = twins.Needed(ids[i]);
            ASSERT_NE(before, nullptr) << cases[i].what << ", send " << send;
            ASSERT_NE(now, nullptr) << cases[i].what << " vanished at send " << send;
            // A far walker is heard every fourth send: it may lag three sends of its walk.
            const float lag = cases[i].velocity.Length() * 0.15f + 0.021f;
            EXPECT_LE((now->snapshotPos - before->snapshotPos).Length(), lag) << cases[i].what << ", send " << send;
            // The turning wolf moves 0.05 radians a send, far above this tolerance, so holding
            // back even one of its entries would fail here.
            EXPECT_NEAR(now->Yaw(), before->Yaw(), 1e-3f) << cases[i].what << ", send " << send;
            EXPECT_EQ(now->windUpTimer, before->windUpTimer) << cases[i].what << ", send " << send;
        }
        const Creature* fallenBefore = twins.whole.Shown(dying);
        const Creature* fallenNow = twins.Needed(dying);
        ASSERT_NE(fallenNow, nullptr) << "send " << send;
        EXPECT_EQ(fallenNow->removed, fallenBefore->removed) << "the fall is seen in the same send, " << send;
    }
    // The one that stopped ends its glide on both guests.
    const Creature* still = twins.Needed(ids[5]);
    // Its last heard velocity must not stay: the stillness has to reach the guest as an entry of
    // its own, although nothing moves any more.
    EXPECT_EQ(still->snapshotVel.Length(), 0.0f);
    EXPECT_EQ(twins.whole.Shown(ids[5])->snapshotVel.Length(), 0.0f);
}

TEST(GuestView, ACreatureThatStopsIsSentStillSoonAfterAndTheGuestEndsItsGlide)
{
    TwinGuests twins;
    Creature& wolf = twins.whole.Add(kWolf, {6.0f, 0.0f, 0.0f});
    std::uint32_t send = 1;
    for (; send <= 10; ++send) {
        // 0.15 blocks in 0.05 s is 3 blocks a second, so the guest should show well over 2 before
        // the stop.
        wolf.position.x += 0.15f;
        twins.Send(send);
    }
    ASSERT_GT(twins.Needed(wolf.id)->snapshotVel.x, 2.0f);
    const std::uint32_t stopped = send;
    // The host's wolf no longer moves, so only the filter decides whether the guest still hears
    // that it has stopped.
    for (; send < stopped + 6; ++send) twins.Send(send);
    EXPECT_EQ(twins.Needed(wolf.id)->snapshotVel.Length(), 0.0f) << "within six sends, 0.3 s, of stopping";
}

TEST(GuestView, TheBytesOfAQuietSceneFallAndACreatureBackInViewGoesAtOnce)
{
    TwinGuests twins;
    // These 90 stand still, 4 to 93 blocks away in all directions. With the 30 walkers below they
    // make 120, the most one snapshot carries, and all stay in reach for the 40 sends.
    for (int i = 0; i < 90; ++i) {
        const float angle = static_cast<float>(i) * 0.7f;
        const float distance = 4.0f + static_cast<float>(i);
        twins.whole.Add(kWolf, {std::cos(angle) * distance, 0.0f, std::sin(angle) * distance});
    }
    for (int i = 0; i < 30; ++i)
        twins.whole.Add(kWolf, {static_cast<float>(i) * 3.8f, 0.0f, 1.0f}).moving = 1;
    for (std::uint32_t send = 1; send <= 40; ++send) {
        // The walkers start at index 90 because they were added last.
        for (std::size_t i = 90; i < twins.whole.host.creatures.size(); ++i)
            twins.whole.host.creatures[i].position.z += 0.1f;
        twins.Send(send);
    }
    ASSERT_EQ(twins.wholeEntries, 120u * 40u);
    // Fewer than 1600 of the 4800 entries may be sent.
    EXPECT_LT(twins.neededEntries * 3, twins.wholeEntries)
        << twins.neededEntries * kCreatureStateBytes << " bytes of entries against "
        << twins.wholeEntries * kCreatureStateBytes;

    // One that walked out of the guest's view and back is sent in the send it returns.
    Creature& roamer = twins.whole.host.creatures.front();
    const Vector3 home = roamer.position;
    // Puts it far out of reach for one send, so the memory has to notice that the guest did not
    // hear of it.
    roamer.position.x += 500.0f;
    twins.Send(41);
    EXPECT_TRUE(twins.whole.entries.empty() || IdOf(twins.whole.entries.front()) != roamer.id);
    roamer.position = home;
    twins.Send(42);
    bool sent = false;
    // It stands still at its old place, so an entry in this very send shows that coming back
    // counts as news even when nothing about the creature has changed.
    for (const CreatureStateEntry& entry : twins.whole.entries) sent = sent || IdOf(entry) == roamer.id;
    EXPECT_TRUE(sent);
}

}  // namespace
}  // namespace creatures
