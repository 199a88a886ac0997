/*
 * Covers what a networked game takes in and sends out in a step. Chest records arrive as packed
 * 16-byte stacks, are checked while being unpacked, and on the host replace the chest only if the
 * sender holds its lock; the others then hear the new contents. Sculpt texts travel in records of
 * their own and are found again by the packed stack's bytes, so they must arrive before the chest
 * that uses them. In the other direction the player's input, clocks and looks are reduced to
 * flags, small counters and bytes on the LAN session. The last test decodes the byte in which a
 * host announces its rules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "net/lan_session.h"
#include "net/wire_bytes.h"
#include "rules/rarity_rules.h"
#include "session/frame/game_session.h"
#include "session/frame/network/network_step_frame.h"
#include "session/play/network/chest_contents.h"
#include "session/play/network/host_settings.h"
#include "session/play/network/local_player_state.h"
#include "session/play/network/sculpt_names.h"
#include "session/play/use/use_locks.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/saving/save_timers.h"
#include "session/state/use/use_locks.h"
#include "session/state/world_objects/shared_ground_objects.h"
#include "support/lan_loopback.h"
#include "world/placed_furniture.h"

namespace {

// A host with a guest in every slot, the items stone (stacks to 99) and sword, five rarities
// and four affix stats, and a chest at (3, 40, -7) holding 12 stone.
struct ChestRig : ::testing::Test {
    game::ItemRegistry items;
    game::RarityRules rarity;
    std::uint16_t stone = game::kNoItem;
    std::uint16_t sword = game::kNoItem;
    ContainerMap<game::ItemStack> containers;
    UseLocks locks;
    SharedObjectState shared;
    LanSession lan;
    LanListeners listeners;
    SharedObjectLink link;
    std::vector<game::ItemStack> lastContents;
    SaveTimers saves;
    const Vector3i cell{3, 40, -7};

    ChestRig()
    {
        // The listeners stand in for the guests and keep what the host sends, which is how the
        // tests see who was told.
        listeners.Listen(lan, LanRole::kHost);
        stone = Add("stone", 99);
        sword = Add("sword", 1);
        rarity.rarities.resize(5);
        // Sets the upper limits the unpacking checks against: rarities 0 to 4, and affix numbers 1
        // to 4, where 0 is an empty affix.
        rarity.affixes.resize(4);
        link.role = LanRole::kHost;
        link.lan = &lan;
        Chest().assign(2, game::ItemStack{});
        Chest()[0] = {stone, 12};
    }
    std::uint16_t Add(const char* id, std::uint16_t maxStack)
    {
        game::ItemDefinition item;
        item.id = id;
        item.maxStack = maxStack;
        std::string message;
        return items.Register(std::move(item), message);
    }
    // Looks the list up on each call, so no test holds a reference to it while a record is being
    // applied.
    ContainerSlotList<game::ItemStack>& Chest()
    {
        return containers[MakeBlockPosKey(cell.x, cell.y, cell.z)];
    }
    ChestNetwork Network(bool panelOpen = false)
    {
        return {containers, locks, items, rarity, shared, link, lan, panelOpen, cell, lastContents, saves};
    }
    ContainerUpdate Record(int sender, std::vector<CompactStack> entries) const
    {
        ContainerUpdate record;
        record.senderSlot = sender;
        record.x = cell.x;
        record.y = cell.y;
        record.z = cell.z;
        record.entries = std::move(entries);
        return record;
    }
    void Apply(const ContainerUpdate& record, bool panelOpen = false)
    {
        ChestNetwork network = Network(panelOpen);
        ApplyReceivedChests(network, std::span<const ContainerUpdate>(&record, 1));
    }
    // The type-37 records the guest in `slot` heard.
    std::vector<HeardRecord> HeardBy(int slot)
    {
        std::vector<HeardRecord> heard;
        for (const HeardRecord& record : listeners.Heard())
            if (record.toSlot == slot && IsLanMessage(record.bytes, 37, 18)) heard.push_back(record);
        return heard;
    }
};

// Builds a stack as it travels, low byte first: count 500 becomes 244 and 1, since 1 * 256 + 244 =
// 500. Byte 4 holds the level in its low five bits and the wear in the top three. The bytes after
// the rarity, affixes and rolls among them, stay 0.
CompactStack Packed(std::uint16_t item, std::uint16_t count, std::uint8_t levelBits = 0, std::uint8_t rarity = 0)
{
    CompactStack bytes{};
    bytes[0] = static_cast<std::uint8_t>(item);
    bytes[1] = static_cast<std::uint8_t>(item >> 8);
    bytes[2] = static_cast<std::uint8_t>(count);
    bytes[3] = static_cast<std::uint8_t>(count >> 8);
    bytes[4] = levelBits;
    bytes[5] = rarity;
    return bytes;
}

// Values from the wire are brought within the tables: an unknown item or a count of 0 empties the
// slot, a count too high is cut to the stack size, and a level too high to 20. A rarity past the
// table becomes 0 instead of emptying the slot.
TEST_F(ChestRig, EveryReceivedSlotIsCheckedAsItIsUnpacked)
{
    struct Case {
        const char* what;
        CompactStack entry;
        std::uint16_t item;
        std::uint16_t count;
        std::uint8_t level;
        std::uint8_t rarity;
    };
    CompactStack affixes = Packed(sword, 1);
    // The affix numbers start at byte 6 and their rolls at byte 11, so bytes 7 and 12 belong to
    // the second affix.
    affixes[6] = 4;  // the last affix stat: kept with its roll
    affixes[11] = 33;
    affixes[7] = 5;  // one past it: cleared with its roll
    affixes[12] = 44;
    const Case cases[] = {
        {"an item past the table", Packed(500, 3), game::kNoItem, 0, 0, 0},
        {"count 0", Packed(stone, 0), game::kNoItem, 0, 0, 0},
        {"count 500 of a 99-stack", Packed(stone, 500), stone, 99, 0, 0},
        {"level bits 31", Packed(sword, 1, 31), sword, 1, 20, 0},
        {"wear in the top bits", Packed(sword, 1, (5 << 5) | 7), sword, 1, 7, 0},
        {"rarity 9 of 5", Packed(sword, 1, 0, 9), sword, 1, 0, 0},
        {"rarity 4 of 5", Packed(sword, 1, 0, 4), sword, 1, 0, 4},
    };
    for (const Case& c : cases) {
        const std::vector<game::ItemStack> slots = UnpackChestEntries(std::vector<LanBytes<16>>{c.entry}, items, rarity,
                                                                      shared.sculptTexts);
        ASSERT_EQ(slots.size(), 1u) << c.what;
        EXPECT_EQ(slots[0].IsEmpty(), c.item == game::kNoItem) << c.what;
        // An emptied slot is only required to be empty; its other fields are not compared.
        if (c.item == game::kNoItem) continue;
        EXPECT_EQ(slots[0].item, c.item) << c.what;
        EXPECT_EQ(slots[0].count, c.count) << c.what;
        EXPECT_EQ(slots[0].level, c.level) << c.what;
        EXPECT_EQ(slots[0].rarity, c.rarity) << c.what;
    }
    // (5 << 5) | 7 is 167: the low five bits give level 7, checked above, and the top three give
    // wear 5.
    EXPECT_EQ(UnpackChestEntries(std::vector<LanBytes<16>>{Packed(sword, 1, (5 << 5) | 7)}, items, rarity,
                                 shared.sculptTexts)[0].wear, 5u);
    const game::ItemStack withAffixes =
        UnpackChestEntries(std::vector<LanBytes<16>>{affixes}, items, rarity, shared.sculptTexts)[0];
    EXPECT_EQ(withAffixes.affixes[0], 4u);
    EXPECT_EQ(withAffixes.affixRolls[0], 33u);
    EXPECT_EQ(withAffixes.affixes[1], 0u);
    EXPECT_EQ(withAffixes.affixRolls[1], 0u);
}

// The host is the authority, and holding the lock is what entitles a guest to replace the
// contents. The chest grows from two slots to the three received, and the stack with count 0 stays
// as an empty third slot so that positions are kept.
TEST_F(ChestRig, TheLockHoldersContentsReplaceTheChestAndReachTheOthers)
{
    GrantUseLock(locks, cell, 2);
    Apply(Record(2, {Packed(sword, 1), Packed(stone, 5), Packed(stone, 0)}));
    ASSERT_EQ(Chest().size(), 3u);
    EXPECT_EQ(Chest()[0].item, sword);
    EXPECT_EQ(Chest()[1].count, 5u);
    EXPECT_TRUE(Chest()[2].IsEmpty());
    EXPECT_TRUE(HeardBy(2).empty()) << "never back to the sender";
    ASSERT_EQ(HeardBy(3).size(), 1u);
    EXPECT_TRUE(HeardBy(3)[0].reliable);
    // Byte 17 is the number of entries, empty ones included.
    EXPECT_EQ(HeardBy(3)[0].bytes[17], 3u);
    // An accepted change starts the delay after which the guests' changes are saved.
    EXPECT_EQ(saves.guestSaveTimer, kGuestSaveDelaySeconds);
}

// The guest that holds no lock on the chest, or the lock of another chest, changes nothing:
// it is told what the chest really holds, and nobody else hears of it.
TEST_F(ChestRig, ContentsWithoutTheLockAreDroppedAndTheRealOnesGoBack)
{
    struct Case {
        const char* what;
        std::vector<UseLock> locks;
    };
    // The record below comes from slot 5, so the second case has the right chest with the wrong
    // guest, and the third the right guest with a chest one block higher.
    const Case cases[] = {
        {"no lock at all", {}},
        {"another guest's lock", {{{3, 40, -7}, 4}}},
        {"its lock on another chest", {{{3, 41, -7}, 5}}},
    };
    for (const Case& c : cases) {
        // The rig is shared by the cases, so earlier messages and locks are cleared; the chest
        // needs no reset because a refused record leaves it as it was.
        listeners.Forget();
        locks.locks.clear();
        for (const UseLock& lock : c.locks) GrantUseLock(locks, lock.cell, lock.slot);
        Apply(Record(5, {Packed(sword, 1)}));
        ASSERT_EQ(Chest().size(), 2u) << c.what;
        EXPECT_EQ(Chest()[0].item, stone) << c.what;
        EXPECT_EQ(Chest()[0].count, 12u) << c.what;
        const std::vector<HeardRecord> back = HeardBy(5);
        ASSERT_EQ(back.size(), 1u) << c.what;
        // The cell follows as three 32-bit values at bytes 5, 9 and 13; the cast to a signed type
        // is what brings -7 back.
        EXPECT_EQ(static_cast<std::int32_t>(GetU32(back[0].bytes, 5)), 3);
        EXPECT_EQ(static_cast<std::int32_t>(GetU32(back[0].bytes, 9)), 40);
        EXPECT_EQ(static_cast<std::int32_t>(GetU32(back[0].bytes, 13)), -7);
        ASSERT_EQ(back[0].bytes[17], 2u) << c.what;
        // The entries start at byte 18, each laid out as in Packed: item first, count two bytes
        // later.
        EXPECT_EQ(GetU16(back[0].bytes, 18), stone);
        EXPECT_EQ(GetU16(back[0].bytes, 20), 12u);
        EXPECT_TRUE(HeardBy(3).empty()) << c.what;
        // A refused record must not start the save delay, so the timer stays below zero.
        EXPECT_LT(saves.guestSaveTimer, 0.0f) << c.what;
    }
}

// A guest accepts the host's record without any lock, since the host has already decided. It sends
// nothing on, or the contents would travel back to where they came from.
TEST_F(ChestRig, OnAGuestTheHostsContentsCountAndTheOpenChestKeepsThemAsItsOwn)
{
    LanSession guest;
    LanListeners hostSide;
    hostSide.Listen(guest, LanRole::kClient);
    SharedObjectLink guestLink;
    guestLink.role = LanRole::kClient;
    guestLink.connected = true;
    guestLink.lan = &guest;
    // Built by hand because Network() would pass the host's link and session; the panel is open on
    // the very chest the record is about.
    ChestNetwork network{containers, locks, items, rarity, shared, guestLink, guest, true, cell, lastContents, saves};
    const ContainerUpdate record = Record(0, {Packed(sword, 1)});
    ApplyReceivedChests(network, std::span<const ContainerUpdate>(&record, 1));
    ASSERT_EQ(Chest().size(), 1u);
    EXPECT_EQ(Chest()[0].item, sword);
    // The remembered contents take the received ones too, so the host's change does not look like
    // one made in the open panel.
    ASSERT_EQ(lastContents.size(), 1u);
    EXPECT_EQ(lastContents[0].item, sword);
    EXPECT_TRUE(hostSide.Heard().empty());
}

TEST_F(ChestRig, ASculptedStackTakesItsTextFromTheSculptNames)
{
    // The record holds the 16 key bytes from 5, the text length at 21 and the text from 23, which
    // leaves 535 - 23 = 512 bytes for it.
    LanBytes<535> name{};
    const CompactStack key = Packed(sword, 1);
    std::copy(key.begin(), key.end(), name.begin() + 5);
    PutU16(name, 21, 4);
    std::copy_n("a1b2", 4, name.begin() + 23);
    ApplyReceivedSculptNames(shared.sculptTexts, std::span(&name, 1));
    GrantUseLock(locks, cell, 2);
    // The entry is the same 16 bytes as the key, which is how the text finds its stack.
    Apply(Record(2, {key}));
    EXPECT_EQ(Chest()[0].sculpt, "a1b2");
}

// The length field keeps the value asked for even when the text does not fit: for 600 only 512
// bytes are filled, so the record claims more text than it carries.
LanBytes<535> SculptName(std::uint8_t keyByte, std::uint16_t length, char fill)
{
    LanBytes<535> record{};
    record[5] = keyByte;
    record[6] = static_cast<std::uint8_t>(length);  // keys differ in two bytes
    PutU16(record, 21, length);
    std::fill_n(record.begin() + 23, std::min<std::size_t>(length, 512), static_cast<std::uint8_t>(fill));
    return record;
}

TEST(SculptNames, ATextIsCutAt512AndAFullTableOnlyUpdatesWhatItHas)
{
    SculptTextTable table;
    const std::vector<LanBytes<535>> first{SculptName(1, 3, 'a'), SculptName(2, 600, 'b')};
    ApplyReceivedSculptNames(table, first);
    ASSERT_EQ(table.entries.size(), 2u);
    EXPECT_EQ(table.entries[0].text, "aaa");
    EXPECT_EQ(table.entries[1].text, std::string(512, 'b'));

    // The same length matters here: it is part of the key, so another one would add an entry
    // instead of replacing the text.
    const std::vector<LanBytes<535>> again{SculptName(1, 3, 'z')};
    ApplyReceivedSculptNames(table, again);
    EXPECT_EQ(table.entries.size(), 2u);
    EXPECT_EQ(table.entries[0].text, "zzz");

    while (table.entries.size() < kSculptTextsKept) {
        CompactStack key{};
        // First byte 9 keeps the fillers apart from the real keys, and the index in bytes 2 and 3
        // keeps them apart from each other.
        key[0] = 9;
        key[2] = static_cast<std::uint8_t>(table.entries.size());
        key[3] = static_cast<std::uint8_t>(table.entries.size() >> 8);
        table.entries.push_back({key, "x"});
    }
    // The new name comes first on purpose: it finds no room, yet the known one after it must still
    // be updated.
    const std::vector<LanBytes<535>> late{SculptName(3, 2, 'n'), SculptName(1, 3, 'y')};
    ApplyReceivedSculptNames(table, late);
    EXPECT_EQ(table.entries.size(), kSculptTextsKept);
    EXPECT_EQ(table.entries[0].text, "yyy");
    CompactStack newKey{};
    // The key SculptName(3, 2, 'n') carried: key byte 3, then the length 2.
    newKey[0] = 3;
    newKey[1] = 2;
    EXPECT_EQ(FindSculptText(table, newKey), nullptr);
}

// The bits add up, as in 64 for seated plus 2 for attack = 66. Attack is held back by an open
// panel, a raised shield or an open stall, and jump by the sculpt forge.
TEST(LocalPlayerFlags, EachBitSaysWhatThePlayerDoes)
{
    struct Case {
        const char* what;
        LocalPlayerFlagsInput input;
        std::uint8_t flags;
    };
    auto with = [](auto set) {
        LocalPlayerFlagsInput input;
        set(input);
        return input;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"seated, no key held", with([](auto& i) { i.seated = true; }), 64},
        {"seated, attack held over a panel", with([](auto& i) { i.seated = i.attackHeld = i.panelOpen = true; }), 64},
        {"seated, attack held", with([](auto& i) { i.seated = i.attackHeld = true; }), 66},
        {"attack behind a raised shield", with([](auto& i) { i.attackHeld = i.shieldRaised = true; }), 0},
        {"attack at the open stall", with([](auto& i) { i.attackHeld = i.stallOpen = true; }), 32},
        {"jump", with([](auto& i) { i.jumpHeld = true; }), 1},
        {"jump in the sculpt forge", with([](auto& i) { i.jumpHeld = i.forgeOpen = true; }), 0},
        {"sprint, glide and glider", with([](auto& i) { i.sprinting = i.gliding = i.gliderOpen = true; }), 4 | 8 | 16},
        {"riding a vehicle", with([](auto& i) { i.ridingVehicle = true; }), 64},
        {"in bed", with([](auto& i) { i.inBed = true; }), 128},
        {"the sleep probe", with([](auto& i) { i.sleepProbe = true; }), 128},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalPlayerFlags(c.input), c.flags) << c.what;
}

// The clocks hold the time since each action began, so a fall means it was started again.
// Comparing with the previous value catches a restart that a test for zero could miss.
TEST(ActionCounters, ACounterStepsWhenItsClockFallsNotWhenItRises)
{
    ActionCounters counters;
    StepActionCounters(counters, {0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(counters.counts, (std::array<std::uint8_t, 4>{1, 1, 1, 1})) << "the first frame steps every counter";
    StepActionCounters(counters, {0.5f, 0.2f, 0.1f, 0.1f});
    EXPECT_EQ(counters.counts, (std::array<std::uint8_t, 4>{1, 1, 1, 1}));
    // A roll started when the previous roll's clock stood at its highest: one step.
    StepActionCounters(counters, {0.0f, 0.3f, 0.2f, 0.2f});
    StepActionCounters(counters, {0.1f, 0.4f, 0.3f, 0.3f});
    EXPECT_EQ(counters.counts, (std::array<std::uint8_t, 4>{2, 1, 1, 1}));
    // Each round lets the roll clock rise, which counts nothing, and fall, which counts once: 2 +
    // 15 = 17, and 17 modulo 16 is 1.
    for (int i = 0; i < 15; ++i) {
        StepActionCounters(counters, {1.0f, 1.0f, 1.0f, 1.0f});
        StepActionCounters(counters, {0.0f, 1.0f, 1.0f, 1.0f});
    }
    EXPECT_EQ(counters.counts[0], 1u) << "modulo 16";
}

TEST(ActionCounters, TheNextSessionOfTheRunCountsOnFromTheLast)
{
    AppContext app;
    GameStart start;
    {
        GameSession first(app, start);
        first.player.step.rollElapsed = 5.0f;
        HandLocalPlayerToNetwork(first);
    }
    EXPECT_EQ(app.actionCounters.counts[0], 1u);
    GameSession next(app, start);
    next.player.step.rollElapsed = 0.1f;  // a roll starts in the next world
    HandLocalPlayerToNetwork(next);
    EXPECT_EQ(app.actionCounters.counts[0], 2u) << "a peer would see the counter go back";
}

// A quarter turn is 64 and a half turn 127, the most a signed byte holds. Whole turns drop out
// first: 1.5 pi is the same as -pi / 2 and gives -64, and 100 pi + 0.5 leaves 0.5, about 20. NaN
// gives 0, as it has no direction to convert.
TEST(ActionCounters, TheRollDirectionIsReducedToAHalfTurnEachWay)
{
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        float yaw;
        std::int8_t wire;
    };
    for (const Case c : {Case{0.0f, 0}, Case{pi / 2.0f, 64}, Case{-pi / 2.0f, -64}, Case{1.5f * pi, -64},
                         Case{-2.5f * pi, -64}, Case{pi, 127}, Case{100.0f * pi + 0.5f, 20}, Case{NAN, 0}}) {
        EXPECT_EQ(EncodeRollDirection(c.yaw), c.wire) << c.yaw;
    }
}

TEST(LocalPlayerLooks, TheLooksAndCountersGoIntoThePlayersStateBytes)
{
    LanSession lan;
    LocalPlayerLooks looks;
    looks.race = 7;
    looks.heldItem = 301;
    looks.dance = 3;
    looks.danceStarts = 9;
    looks.counters = {1, 2, 3, 15};
    looks.rollYaw = -std::numbers::pi_v<float> / 2.0f;
    HandLooksToLan(lan, looks);
    EXPECT_EQ(lan.stateWord, 7);
    EXPECT_EQ(lan.heldItem, 301);
    // Two counters share a byte, the first in the low four bits: 1 + 2 * 16 = 33 and 3 + 15 * 16 =
    // 243. This is why they run modulo 16. The last byte is the roll direction for minus a quarter
    // turn.
    EXPECT_EQ(lan.stateBytes, (std::array<std::uint8_t, 5>{3, 9, 1 + 2 * 16, 3 + 15 * 16, static_cast<std::uint8_t>(-64)}));
    HandHostStateToLan(lan, {23.5f, 12, 0xC1, 0x92});
    EXPECT_EQ(lan.timeOfDay, 23.5f);
    EXPECT_EQ(lan.dayValue, 12u);
    EXPECT_EQ(lan.weather, 0xC1);
    EXPECT_EQ(lan.worldOptions, 0x92);
}

// One byte carries it all: the death difficulty in the low bits, the challenge in bits 4 and 5,
// and the forced mark in bit 7. 0x92 is 128 + 16 + 2, so forced, challenge 1, difficulty 2. Values
// out of range are handled differently: difficulty 7 is cut to 4, while challenge 3 in 0x30 counts
// as none.
TEST(HostSettings, AGuestTakesTheHostsDifficultyAndChallenge)
{
    struct Case {
        std::uint8_t announcement;
        std::uint8_t death;
        bool forced;
        std::uint8_t challenge;
    };
    const Case cases[] = {{0x00, 0, false, 0}, {0x03, 3, false, 0}, {0x07, 4, false, 0},
                          {0x92, 2, true, 1}, {0x21, 1, false, 2},  {0x30, 0, false, 0}};
    for (const Case& c : cases) {
        SessionRuleState rules;
        rules.challengeSource = "la del mundo";
        // Gives row 1 a value that can be recognised, to show that the active row is taken from
        // the rules already loaded and not from the announcement.
        rules.files.world.challenge.rows[1].mobHealth = 1.5f;
        ApplyHostAnnouncement(rules, c.announcement, 5.0f);
        EXPECT_EQ(rules.death.deathDifficulty, c.death) << int(c.announcement);
        EXPECT_EQ(rules.death.forced, c.forced) << int(c.announcement);
        EXPECT_EQ(rules.challenge.challenge, c.challenge) << int(c.announcement);
        // The source text changes only when the host announces a challenge; otherwise the world's
        // own stays in place.
        EXPECT_EQ(rules.challengeSource, c.challenge != 0 ? "la del anfitrión, al conectarse" : "la del mundo")
            << int(c.announcement);
        if (c.challenge == 1) EXPECT_EQ(rules.challenge.activeRow.mobHealth, 1.5f);
    }
}

}  // namespace
