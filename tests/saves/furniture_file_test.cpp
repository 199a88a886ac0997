/*
 * Checks that a world's furniture, chest contents, looted marks and dormant entries survive saving
 * and loading, and that bad input is handled as agreed. The fixture holds one world folder in a
 * temporary place, a registry that tests swap to take a mod away or bring it back, and the store
 * that loading fills and saving writes. Entries whose item is unknown go to the dormant list,
 * which the next save must receive or they would be lost from the file. A failed load leaves the
 * store as it was, with the reason in the error text.
 */
#include "saves/furniture_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "support/json_text.h"
#include "support/temp_folder.h"
#include "support/world_file_fixture.h"
#include "world/container_slots.h"

namespace {

using testing_support::DamagedCopiesOf;
using testing_support::MakeItemRegistry;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Items 0 "piedra", 1 "cofre", 2 "mesa" (two cells wide), 3 "gema"; the world without the
// mod of "gema" and "farol" has only the first three.
const std::vector<std::pair<std::string, std::uint16_t>> kBaseItems = {{"piedra", 99}, {"cofre", 1}, {"mesa", 1}};

game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

// The members are initialised in the order they are declared, so the folder must stay above the
// two paths taken from it. Loading and saving share the dormant list, so what one load could not
// place reaches the next save.
class FurnitureFile : public ::testing::Test {
protected:
    TempFolder root;
    std::string world = root.File("mundo");
    std::string path = root.File("mundo/furniture.json");
    game::ItemRegistry registry = MakeItemRegistry(kBaseItems);
    // Gives a piece its size from its item id and refuses items that are not furniture, here
    // "piedra". It looks in the fixture's registry at each call, so a test that replaces the
    // registry need not replace this too. "mesa" gets width 2 and the other ids width 1.
    FurnitureFootprint footprint = [this](std::uint16_t item, PlacedFurniture& piece) {
        const std::string& id = registry.Get(item)->id;
        if (id == "piedra") return false;
        piece.width = id == "mesa" ? 2 : 1;
        piece.depth = 1;
        piece.height = 1;
        return true;
    };
    FurnitureStore store;
    std::vector<DormantEntry> dormant;
    std::vector<std::string> problems;
    std::string error;

    // A failed assertion here ends only this helper; the calling test goes on, with the failure
    // recorded.
    void Write(const std::string& text) { ASSERT_TRUE(WriteBytes(path, text)); }
    std::uint8_t Load() { return LoadFurnitureFile(world, registry, footprint, store, problems, error, &dormant); }
    bool Save() { return SaveFurnitureFile(world, store, registry, error, &dormant); }
};

// The file's bytes, with a chest's stacks as compact slot objects that skip the empty slots.
TEST_F(FurnitureFile, TheFileIsWrittenByteForByte)
{
    // "open" and "generated" are missing from the expected text because they are unset, and the
    // first stack shows the same for "level" and "wear". "facing" is written even when it is 0.
    PlacedFurniture chest;
    chest.x = 4;
    chest.y = 64;
    chest.z = -7;
    chest.item = 1;
    ASSERT_TRUE(AddPlacedFurniture(store, chest));
    // Slot 1 stays empty, so the text jumps from slot 0 to slot 2. Each stack carries its own slot
    // number, which is what lets the gap survive a reload.
    ContainerSlotList<game::ItemStack> slots(3);
    slots[0] = Stack(0, 99);
    slots[2] = Stack(2, 1);
    slots[2].level = 7;
    slots[2].wear = 2;
    SetContainerSlots(store.containers, MakeBlockPosKey(4, 64, -7), slots);
    EXPECT_EQ(SaveFurnitureJson(store, registry, nullptr),
              "{\n"
              "  \"formatVersion\": 2,\n"
              "  \"furniture\": [\n"
              "    { \"item\": \"cofre\", \"x\": 4, \"y\": 64, \"z\": -7, \"facing\": 0 }\n"
              "  ],\n"
              "  \"contents\": [\n"
              "    {\n"
              "      \"x\": 4,\n"
              "      \"y\": 64,\n"
              "      \"z\": -7,\n"
              "      \"items\": [\n"
              "        { \"slot\": 0, \"item\": \"piedra\", \"count\": 99 },\n"
              "        { \"slot\": 2, \"item\": \"mesa\", \"count\": 1, \"level\": 7, \"wear\": 2 }\n"
              "      ]\n"
              "    }\n"
              "  ],\n"
              "  \"looted\": []\n"
              "}\n");
}

TEST_F(FurnitureFile, SavedFurnitureReadsBackEqual)
{
    PlacedFurniture table;
    // -8000000 and -32768 are the lowest x and y that a load accepts, and the chest's z of 8000000
    // is the highest. One step further, the piece would be dropped on reading.
    table.x = -8000000;
    table.y = -32768;
    table.z = 12;
    table.item = 2;
    // Set by hand because the piece is added without the footprint function. On loading, that
    // function gives "mesa" width 2, and the occupied cells compared below match only if both
    // agree.
    table.width = 2;
    table.facing = 3;
    table.open = 1;
    ASSERT_TRUE(AddPlacedFurniture(store, table));
    PlacedFurniture chest;
    chest.x = 4;
    chest.y = 64;
    chest.z = 8000000;
    chest.item = 1;
    chest.generated = 1;  // the world generator's; the table is a player's
    ASSERT_TRUE(AddPlacedFurniture(store, chest));
    // The last slot is filled on purpose: a list read from the file reaches only as far as its
    // highest stack, so slot 4 is what brings back five slots.
    ContainerSlotList<game::ItemStack> slots(5);
    slots[0] = Stack(0, 99);
    slots[4] = Stack(1, 1);
    slots[4].level = 7;
    slots[4].wear = 2;
    SetContainerSlots(store.containers, MakeBlockPosKey(4, 64, 8000000), slots);
    // No piece stands at this position; a looted mark is kept by itself, without a chest.
    store.looted.insert(MakeBlockPosKey(-1, -2, -3));
    ASSERT_TRUE(Save()) << error;

    FurnitureStore saved = std::move(store);
    // A moved-from store has no promised contents, so it is replaced with a new one before
    // loading. What is found afterwards can then only come from the file.
    store = FurnitureStore();
    ASSERT_EQ(Load(), kSideFileLoaded) << error;
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(store.pieces.pieces.size(), 2u);
    for (const auto& [key, piece] : saved.pieces.pieces) {
        const PlacedFurniture& read = store.pieces.pieces.at(key);
        EXPECT_EQ(read.item, piece.item);
        EXPECT_EQ(read.facing, piece.facing);
        EXPECT_EQ(read.width, piece.width);
        EXPECT_EQ(read.open, piece.open);
        EXPECT_EQ(read.generated, piece.generated);
    }
    // The cell and open-piece indexes are not in the file. Comparing them shows that loading
    // builds them again from the pieces.
    EXPECT_EQ(store.pieces.pieceCells, saved.pieces.pieceCells);
    EXPECT_EQ(store.pieces.openPieces, saved.pieces.openPieces);
    const ContainerSlotList<game::ItemStack>* read = FindContainer(store.containers, MakeBlockPosKey(4, 64, 8000000));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->size(), 5u);
    EXPECT_EQ((*read)[0].count, 99);
    EXPECT_TRUE((*read)[1].IsEmpty());
    EXPECT_EQ((*read)[4].level, 7);
    EXPECT_EQ((*read)[4].wear, 2);
    EXPECT_EQ(store.looted, saved.looted);
    // A second save of what was read writes the same text.
    const std::string first = ReadBytes(path);
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadBytes(path), first);
}

TEST_F(FurnitureFile, PieceValuesAreCheckedOneByOne)
{
    // A bad position loses the piece, a bad detail only falls back to 0. The first three entries
    // go without a problem line: y is below -32768, x is above 8000000, and 2.5 is not whole.
    // Facings 4 and -1 lie outside 0 to 3 and become 0, and "open" counts only as true, so the
    // number 1 leaves the piece closed.
    Write(R"({"furniture": [
        {"item": "cofre", "x": 0, "y": -32769, "z": 0},
        {"item": "cofre", "x": 8000001, "y": 0, "z": 0},
        {"item": "cofre", "x": 2.5, "y": 0, "z": 0},
        {"item": "cofre", "x": -8000000, "y": 0, "z": 0, "facing": 4, "open": 1},
        {"item": "cofre", "x": 10, "y": 0, "z": 0, "facing": -1, "open": true, "generated": 1},
        {"item": "cofre", "x": 20, "y": 0, "z": 0, "facing": 2, "generated": true}]})");
    ASSERT_EQ(Load(), kSideFileLoaded) << error;
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(store.pieces.pieces.size(), 3u);
    const PlacedFurniture& far = store.pieces.pieces.at(MakeBlockPosKey(-8000000, 0, 0));
    EXPECT_EQ(far.facing, 0);
    EXPECT_EQ(far.open, 0);
    const PlacedFurniture& open = store.pieces.pieces.at(MakeBlockPosKey(10, 0, 0));
    EXPECT_EQ(open.facing, 0);
    EXPECT_EQ(open.open, 1);
    EXPECT_EQ(store.pieces.pieces.at(MakeBlockPosKey(20, 0, 0)).facing, 2);
    // Only a true mark makes a piece the generator's; a file without marks is all the players'.
    EXPECT_EQ(far.generated, 0);
    EXPECT_EQ(open.generated, 0);
    EXPECT_EQ(store.pieces.pieces.at(MakeBlockPosKey(20, 0, 0)).generated, 1);
}

TEST_F(FurnitureFile, OverlappingPieceIsDroppedWithALine)
{
    // The table at x 0 is two cells wide and covers x 0 and 1, so the chest at x 1 collides with
    // it. The piece that comes first in the file keeps its place.
    Write(R"({"furniture": [{"item": "mesa", "x": 0, "y": 0, "z": 0}, {"item": "cofre", "x": 1, "y": 0, "z": 0}]})");
    ASSERT_EQ(Load(), kSideFileLoaded);
    ASSERT_EQ(store.pieces.pieces.size(), 1u);
    EXPECT_EQ(store.pieces.pieces.begin()->second.item, 2);
    EXPECT_EQ(problems, std::vector<std::string>{"Muebles: 1 solapados con otro; se han saltado"});
}

TEST_F(FurnitureFile, UnknownPieceStaysDormantAndReturnsWithItsMod)
{
    Write(R"({"furniture": [{"item": "farol", "x": 3, "y": 4, "z": 5, "facing": 1}]})");
    ASSERT_EQ(Load(), kSideFileLoaded);
    EXPECT_TRUE(store.pieces.pieces.empty());
    ASSERT_EQ(dormant.size(), 1u);
    EXPECT_TRUE(dormant[0].isFurniture);
    ASSERT_EQ(problems.size(), 1u);
    // Searching backwards from position 0 finds the text only at the very start, so this checks
    // the beginning of the line and leaves the rest free.
    EXPECT_EQ(problems[0].rfind("Muebles: 1 ya no existen en los mods; se guardan aparte", 0), 0u);

    PlacedFurniture chest;
    chest.item = 1;
    ASSERT_TRUE(AddPlacedFurniture(store, chest));
    ASSERT_TRUE(Save());
    const data::JsonValue written = testing_support::ParseJsonText(ReadBytes(path));
    const data::JsonValue* pieces = written.Find("furniture");
    ASSERT_NE(pieces, nullptr);
    // The dormant piece goes back into the ordinary "furniture" list, after the live ones. It
    // needs no mark of its own, since the next load looks its item up again.
    ASSERT_EQ(pieces->values.size(), 2u);
    EXPECT_EQ(pieces->values[1].GetString("item", ""), "farol");

    // The new item is added at the end so that the numbers of the first three stay the same; the
    // store still refers to items by number.
    registry = MakeItemRegistry({{"piedra", 99}, {"cofre", 1}, {"mesa", 1}, {"farol", 1}});
    dormant.clear();
    problems.clear();
    ASSERT_EQ(Load(), kSideFileLoaded);
    EXPECT_TRUE(dormant.empty());
    ASSERT_EQ(store.pieces.pieces.count(MakeBlockPosKey(3, 4, 5)), 1u);
    EXPECT_EQ(store.pieces.pieces.at(MakeBlockPosKey(3, 4, 5)).facing, 1);
}

TEST_F(FurnitureFile, UnknownChestStacksAreKeptAndReturnToTheirSlots)
{
    // "gema" is not registered, so its two stacks go to the dormant list, each with its slot
    // number, while "piedra" stays in slot 1. Slot 0 is left empty and nothing moves up to fill
    // it.
    Write(R"({"furniture": [{"item": "cofre", "x": 1, "y": 2, "z": 3}],
              "contents": [{"x": 1, "y": 2, "z": 3, "items": [
                  {"slot": 0, "item": "gema", "count": 3}, {"slot": 1, "item": "piedra", "count": 5},
                  {"slot": 2, "item": "gema", "count": 4, "level": 2}]}]})");
    ASSERT_EQ(Load(), kSideFileLoaded);
    const ContainerSlotList<game::ItemStack>* chest = FindContainer(store.containers, MakeBlockPosKey(1, 2, 3));
    ASSERT_NE(chest, nullptr);
    ASSERT_GE(chest->size(), 2u);
    EXPECT_TRUE((*chest)[0].IsEmpty());
    EXPECT_EQ((*chest)[1].count, 5);
    EXPECT_EQ(dormant.size(), 2u);
    EXPECT_EQ(problems, std::vector<std::string>{"Cofres: 2 pilas de objetos que ya no existen en los mods se guardan "
                                                 "aparte: vuelven si vuelve su mod"});
    ASSERT_TRUE(Save());
    const data::JsonValue written = testing_support::ParseJsonText(ReadBytes(path));
    ASSERT_NE(written.Find("dormant"), nullptr);
    ASSERT_EQ(written.Find("dormant")->values.size(), 2u);
    // Position and stack are stored apart: the position beside "entry", the slot and the item's
    // own members inside it.
    EXPECT_EQ(written.Find("dormant")->values[1].Find("entry")->GetNumber("slot", -1), 2);

    // The mod returns; slot 0 has been filled meanwhile, so its stack takes the first empty slot.
    registry = MakeItemRegistry({{"piedra", 99}, {"cofre", 1}, {"mesa", 1}, {"gema", 10}});
    // Only the contents are replaced; the chest itself is still in the store from the first load.
    // The new list has slots 0 and 3 filled, leaving 1 and 2 free for the two returning stacks.
    store.containers.clear();
    ContainerSlotList<game::ItemStack> slots(4);
    slots[0] = Stack(0, 1);
    slots[3] = Stack(0, 2);
    SetContainerSlots(store.containers, MakeBlockPosKey(1, 2, 3), slots);
    ASSERT_TRUE(Save());
    // Cleared only after saving, because the save takes the two stacks from this list and the load
    // then reads them from the file. Clearing earlier would write a file without them.
    dormant.clear();
    problems.clear();
    ASSERT_EQ(Load(), kSideFileLoaded);
    chest = FindContainer(store.containers, MakeBlockPosKey(1, 2, 3));
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->size(), 4u);
    EXPECT_EQ((*chest)[0].item, 0);
    EXPECT_EQ((*chest)[3].count, 2);
    // The stack of 3 wanted slot 0, found it taken and went to slot 1. The stack of 4 found its
    // own slot 2 free and kept its level.
    EXPECT_EQ((*chest)[1].count, 3);
    EXPECT_EQ((*chest)[2].count, 4);
    EXPECT_EQ((*chest)[2].level, 2);
    EXPECT_TRUE(dormant.empty());
    EXPECT_EQ(problems, std::vector<std::string>{"Cofres: 2 pilas de un mod que ha vuelto están otra vez en su cofre"});
}

TEST_F(FurnitureFile, DormantStackWithoutRoomOrChestStaysDormant)
{
    registry = MakeItemRegistry({{"piedra", 99}, {"cofre", 1}, {"mesa", 1}, {"gema", 10}});
    // The item is registered, so only the place is lacking. The chest's list has a single slot,
    // already filled, and is not made longer for a returning stack. Nothing is stored at 9, 9, 9
    // for the second entry, and the third has no "entry" and is dropped, which leaves two dormant.
    Write(R"({"furniture": [{"item": "cofre", "x": 1, "y": 2, "z": 3}],
              "contents": [{"x": 1, "y": 2, "z": 3, "items": [{"slot": 0, "item": "piedra", "count": 1}]}],
              "dormant": [{"x": 1, "y": 2, "z": 3, "entry": {"slot": 0, "item": "gema", "count": 1}},
                          {"x": 9, "y": 9, "z": 9, "entry": {"slot": 0, "item": "gema", "count": 1}},
                          {"x": 9, "y": 9, "z": 9}]})");
    ASSERT_EQ(Load(), kSideFileLoaded);
    EXPECT_EQ(FindContainer(store.containers, MakeBlockPosKey(1, 2, 3))->size(), 1u);
    EXPECT_EQ(dormant.size(), 2u);
    EXPECT_TRUE(problems.empty());
}

TEST_F(FurnitureFile, LootedTriplesAreCutTowardZero)
{
    // Fractions are cut here, where a furniture piece would be dropped: 1.9 becomes 1 and -3.5
    // becomes -3, not -4. The other four entries are skipped for having two or four members, a
    // text among the numbers, or an x above 8000000.
    Write(R"({"looted": [[1.9, 64, -3.5], [1, 2], [1, 2, 3, 4], [0, "a", 0], [8000001, 0, 0]]})");
    ASSERT_EQ(Load(), kSideFileLoaded);
    ASSERT_EQ(store.looted.size(), 1u);
    EXPECT_EQ(*store.looted.begin(), MakeBlockPosKey(1, 64, -3));
}

TEST_F(FurnitureFile, FormatVersionsUpToTwoAreRead)
{
    // A version that is not a number does not stop the load, so the text "7" is read although the
    // number 3 is refused below.
    for (const char* version : {"1", "2", "\"7\""}) {
        Write(std::string("{\"formatVersion\": ") + version + ", \"looted\": [[1, 2, 3]]}");
        EXPECT_EQ(Load(), kSideFileLoaded) << version;
    }
    const std::string newer = "{\"formatVersion\": 3, \"looted\": []}";
    Write(newer);
    EXPECT_EQ(Load(), kSideFileFailed);
    EXPECT_EQ(error, path + ": guardado con una versión más nueva del juego (formato 3)");
    // The mark from the last good load is still there, so a refused file does not empty the store.
    // The file also keeps its bytes and its name: being newer does not count as damage.
    EXPECT_EQ(store.looted.size(), 1u);
    EXPECT_EQ(ReadBytes(path), newer);
    EXPECT_TRUE(DamagedCopiesOf(root.Path() / "mundo", "furniture.json").empty());
}

TEST_F(FurnitureFile, DamagedFileIsSetAsideAndTheStoreKept)
{
    store.looted.insert(MakeBlockPosKey(1, 1, 1));
    // The text breaks off inside the list, so it cannot be parsed. Unlike a file of a newer
    // format, it is moved to a copy under another name, and the path is free afterwards.
    Write("{\"furniture\": [");
    EXPECT_EQ(Load(), kSideFileFailed);
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u);
    EXPECT_EQ(store.looted.size(), 1u);
    const std::vector<std::string> copies = DamagedCopiesOf(root.Path() / "mundo", "furniture.json");
    ASSERT_EQ(copies.size(), 1u);
    // The caller's one line about the file says where it went.
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(testing_support::SomeLineNames({error}, copies[0])) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(FurnitureFile, EmptyWorldWritesNoFileButAnExistingOneIsEmptied)
{
    EXPECT_EQ(Load(), kSideFileNone);
    ASSERT_TRUE(Save());
    EXPECT_FALSE(std::filesystem::exists(path));
    // This mark is written after the load, so the store does not know it. Saving the empty store
    // must still replace the file, or the old mark would come back with the next load.
    Write(R"({"looted": [[1, 2, 3]]})");
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadBytes(path), "{\n  \"formatVersion\": 2,\n  \"furniture\": [],\n  \"contents\": [],\n  \"looted\": []\n}\n");
}

TEST_F(FurnitureFile, HostTextKeepsNothingDormant)
{
    const std::string text = R"({"furniture": [{"item": "farol", "x": 0, "y": 0, "z": 0}]})";
    // Text from a host is read without a dormant list. The unknown piece is still reported in one
    // line, but it is kept nowhere.
    ASSERT_EQ(LoadFurnitureJson(text, kHostFurnitureSource, registry, footprint, store, problems, error, nullptr),
              kSideFileLoaded);
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(LoadFurnitureJson("[]", kHostFurnitureSource, registry, footprint, store, problems, error, nullptr),
              kSideFileFailed);
    // With no file behind the text, the source name takes the place of the path at the start of
    // the error.
    EXPECT_EQ(error, "muebles del anfitrión: se esperaba un objeto");
}

}  // namespace
