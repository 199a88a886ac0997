/*
 * Follows a player's looks in both directions. BuildOwnAppearance packs inventory, title and pet
 * into a byte record, which SendOwnLooks sends to a loopback guest; ApplyReceivedAppearances and
 * ApplyReceivedSculptures unpack such records into the assets by player slot, and ClearLeftPlayers
 * empties the slot again. LooksRunMemory lives across calls and lets repeated data be told from a
 * change. Many checks search the shared recent log, so those about repeats compare counts before
 * and after.
 */
#include "session/play/network/other_players_looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/inventory.h"
#include "core/log.h"
#include "models/character_fixtures.h"
#include "models/draw/remote_slots.h"
#include "net/lan_session.h"
#include "net/wire_bytes.h"
#include "support/lan_loopback.h"

namespace {

namespace at = appearance_bytes;

// The log may already hold lines from earlier calls, so a test that expects exactly one new line,
// or none, must take this count first and compare.
std::size_t LinesWith(const std::string& text)
{
    const std::vector<std::string> lines = GetRecentLogLines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

bool LoggedLine(const std::string& text) { return LinesWith(text) > 0; }

game::ItemStack Stack(std::uint16_t item, std::uint8_t level = 0, std::uint8_t rarity = 0)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = 1;
    stack.level = level;
    stack.rarity = rarity;
    return stack;
}

std::string TitleOf(const AppearanceMessage& record)
{
    // Reading stops at the first zero byte, so this works only because a title in the record is
    // followed by one.
    return std::string(reinterpret_cast<const char*>(record.data() + at::kTitle));
}

TEST(OtherPlayersLooks, ALongTitleTravelsAsItsFirst47BytesCutBackToAWholeCharacter)
{
    const std::string ascii(60, 'T');
    // 46 plain bytes, then a two-byte letter across the 47th and 48th.
    const std::string straddling = std::string(46, 'a') + "ñ" + std::string(12, 'b');
    struct Case {
        const char* name;
        std::string title;
        std::string travels;
    } const cases[] = {
        {"short", "Héroe", "Héroe"},
        {"60 plain bytes", ascii, std::string(47, 'T')},
        {"a letter across the cut", straddling, std::string(46, 'a')},
        {"exactly 47", std::string(47, 'x'), std::string(47, 'x')},
    };
    game::Inventory inventory;
    for (const Case& c : cases) {
        // The helper and the finished record are both checked, so a record built without the cut
        // would also fail. In UTF-8 the ñ takes two bytes; keeping 47 would leave half of it, so
        // the result drops to 46.
        EXPECT_EQ(TravellingTitle(c.title), c.travels) << c.name;
        const AppearanceMessage record = BuildOwnAppearance(3, {{}, inventory, 0, c.title, {}});
        EXPECT_EQ(TitleOf(record), c.travels) << c.name;
        EXPECT_LE(TitleOf(record).size(), 47u) << c.name;
    }
}

TEST(OtherPlayersLooks, HiddenArmourGoesOutAsNoPieceAndThePetFieldsFollowThePet)
{
    character_test::Rig rig;
    game::Inventory inventory;
    // All four places hold the same piece, so any difference between them in the record comes from
    // the hiding mask.
    for (std::size_t i = 0; i < 4; ++i) inventory.equipment[i] = Stack(rig.helmet, 7, 2);
    OwnPetLooks pet;
    pet.out = true;
    pet.ridden = true;
    pet.species = 70000;
    pet.variant = 300;
    pet.scale = 1.5f;
    pet.riderLift = 0.8f;
    const std::uint8_t colours[] = {4, 5, 6};
    // The mask 5 is binary 101, one bit per armour place, so places 0 and 2 are hidden.
    const AppearanceMessage record = BuildOwnAppearance(2, {colours, inventory, 5, "", pet});
    for (std::size_t i = 0; i < 4; ++i) {
        const bool hidden = i == 0 || i == 2;
        // Each worn piece takes four bytes in the record and its item number is the first two of
        // them, hence the step of 4 * i.
        EXPECT_EQ(GetU16(record, at::kWorn + 4 * i), hidden ? game::kNoItem : rig.helmet) << i;
    }
    EXPECT_EQ(record[at::kSlot], 2);
    EXPECT_EQ(record[at::kColourCount], 3);
    // Species 70000 does not fit in 16 bits and is limited to 0xFFFE rather than 0xFFFF, because
    // 0xFFFF means no pet, as the second record shows. Variant 300 is limited to 255 in its single
    // byte, and flags 3 combine out and ridden.
    EXPECT_EQ(GetU16(record, at::kPetSpecies), 0xFFFE);
    EXPECT_EQ(record[at::kPetVariant], 255);
    EXPECT_EQ(record[at::kPetFlags], 3);
    EXPECT_FLOAT_EQ(GetF32(record, at::kRiderLift), 0.8f);

    const AppearanceMessage noPet = BuildOwnAppearance(2, {colours, inventory, 0, "", {}});
    EXPECT_EQ(GetU16(noPet, at::kPetSpecies), 0xFFFF);
    EXPECT_EQ(noPet[at::kPetFlags], 0);
}

TEST(OtherPlayersLooks, AReceivedTitleLosesItsControlBytesBeforeTheLogAndTheScreen)
{
    character_test::Rig rig;
    AppearanceMessage looks = character_test::Looks(6);
    // Only the control bytes 0x1b, newline and 0x7f are dropped. The printable rest of the escape
    // sequence, [2J, stays as harmless text, which is why it appears in the expected title.
    const std::string title = "Rey\x1b[2J\n\x7f de todo";
    std::copy(title.begin(), title.end(), looks.begin() + at::kTitle);
    std::vector<LanBytes<131>> records{looks};
    ApplyReceivedAppearances(records, rig.assets, rig.items);
    EXPECT_EQ(RemoteTitle(rig.assets, 6), "Rey[2J de todo");
    // The log counts players from one, so slot 6 is written as player 7.
    EXPECT_TRUE(LoggedLine("Aspecto del jugador 7: 0 piezas, hasta +0, rareza hasta 0, título «Rey[2J de todo», "
                           "mascota ninguna, colores [0]"));
}

TEST(OtherPlayersLooks, OnlyAChangeOfWhatIsWornOrShownIsLoggedNotOfTheHeldItem)
{
    character_test::Rig rig;
    AppearanceMessage looks = character_test::Looks(4);
    character_test::PutStack(looks, 0, rig.helmet, 12, 3);
    // The highest level and the highest rarity come from different pieces: +30 from this one,
    // rarity 3 from the one before. The log line must take each maximum on its own.
    character_test::PutStack(looks, 5, rig.helmet, 30, 1);
    character_test::PutPet(looks, rig.wolf, false, 1.0f, 0.0f);
    std::vector<LanBytes<131>> records{looks};
    ApplyReceivedAppearances(records, rig.assets, rig.items);
    const std::string line = "Aspecto del jugador 5: 2 piezas, hasta +30, rareza hasta 3, título «», mascota suelta";
    EXPECT_TRUE(LoggedLine(line));

    const std::size_t before = LinesWith("Aspecto del jugador 5:");
    character_test::PutStack(looks, character_test::kHeldStack, rig.sword, 0, 0);
    // The vector holds copies, so it must be filled again after looks changes.
    records = {looks};
    ApplyReceivedAppearances(records, rig.assets, rig.items);
    EXPECT_EQ(LinesWith("Aspecto del jugador 5:"), before);
    // The missing log line does not mean the record was ignored: the new held item is stored all
    // the same.
    EXPECT_EQ(GetU16(rig.assets.characters.remoteAppearance[4], at::kHeld), rig.sword);
}

TEST(OtherPlayersLooks, ASculptureReplacesTheSlotsCutsAndAChangedCountIsLoggedOnce)
{
    character_test::Rig rig;
    LooksRunMemory memory;
    LanBytes<263> record{};
    // Byte 5 is the player's slot, byte 6 the number of cuts, and from byte 7 each cut takes four
    // bytes, so two cuts need the eight cells below.
    record[5] = 9;
    record[6] = 2;
    const std::uint8_t cells[] = {1, 2, 3, 4, 0xFF, 0, 0, 200};
    std::copy(std::begin(cells), std::end(cells), record.begin() + 7);
    // The same record comes twice in one batch; the second has the same count as the one
    // remembered, so only the first is logged.
    const std::vector<LanBytes<263>> records{record, record};
    const std::size_t before = LinesWith("Escultura del jugador 9: 2 cubitos");
    ApplyReceivedSculptures(records, rig.assets, memory);
    EXPECT_EQ(LinesWith("Escultura del jugador 9: 2 cubitos"), before + 1);
    // The first byte of a cut is read as signed, so 0xFF becomes -1, and 200 in the fourth byte
    // comes out as 8.
    const std::vector<SculptCut> expected{{1, 2, 3, 4}, {-1, 0, 0, 8}};
    EXPECT_EQ(rig.assets.remoteSculptCuts[9], expected);
}

TEST(OtherPlayersLooks, ChangingOnlyTheHeldItemIsSentAtOnceAndTheSameLooksWaitForTheRepeat)
{
    LanSession lan;
    LoopbackPeer guest;
    OpenLoopbackHost(lan);
    SeatGuest(lan, 1, guest.Address());
    OtherPlayersState state;
    LooksRunMemory memory;
    game::Inventory inventory;
    // Each call counts only what arrived since the previous call, so every send below must be
    // followed by its own count. Byte 4 of an unwrapped datagram is the message type, which keeps
    // other traffic out of the count.
    const auto appearancesHeard = [&] {
        std::size_t count = 0;
        for (const auto& datagram : guest.Received()) count += Unwrapped(datagram)[4] == kAppearanceMessageType;
        return count;
    };
    SendOwnLooks(lan, state, memory, {{}, inventory, 0, "", {}}, 0.016f);
    EXPECT_EQ(appearancesHeard(), 1u);
    SendOwnLooks(lan, state, memory, {{}, inventory, 0, "", {}}, 0.016f);
    EXPECT_EQ(appearancesHeard(), 0u);
    // Nothing but this stack changes, and just 0.016 s pass, so the send that follows cannot come
    // from the repeat timer.
    inventory.slots[0] = Stack(7);
    SendOwnLooks(lan, state, memory, {{}, inventory, 0, "", {}}, 0.016f);
    EXPECT_EQ(appearancesHeard(), 1u);
    // The looks are the same as last time, but 3 s are enough for the repeat to be due.
    SendOwnLooks(lan, state, memory, {{}, inventory, 0, "", {}}, 3.0f);
    EXPECT_EQ(appearancesHeard(), 1u);
    lan.Close();
}

TEST(OtherPlayersLooks, APlayerWhoLeftTakesItsLooksAlong)
{
    character_test::Rig rig;
    LanSession lan;
    OtherPlayersState state;
    ListPlayer(lan, 3, true, {});
    ASSERT_TRUE(SetRemoteAppearance(rig.assets, 3, character_test::Looks(3), rig.items));
    rig.assets.remoteSculptCuts[3] = {{1, 1, 1, 1}};
    // The player is still listed, so this first call must change nothing; without it, a function
    // that cleared every slot would pass too.
    ClearLeftPlayers(lan, rig.assets, state, nullptr);
    EXPECT_EQ(rig.assets.characters.hasRemoteAppearance[3], 1);
    ListPlayer(lan, 3, false, {});
    ClearLeftPlayers(lan, rig.assets, state, nullptr);
    EXPECT_EQ(rig.assets.characters.hasRemoteAppearance[3], 0);
    EXPECT_TRUE(rig.assets.remoteSculptCuts[3].empty());
}

}  // namespace
