/*
 * Exercises the item registry in two stages: first by direct calls that register items, look them
 * up and assign block drops, then through a loader that fills a registry from a folder of JSON
 * files. The direct tests pin the rules the loader builds on: indices run from 0 in order of
 * registration, and both an id and a block belong to the first that claims them. The folder tests
 * write real files under a temporary folder, load them, then compare the full list of problems and
 * a text dump of the registry, so an extra, missing or reordered entry fails.
 */
#include "content/item_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "content/content_ids.h"
#include "core/file_read.h"
#include "support/temp_folder.h"

namespace {

using game::ItemDefinition;
using game::ItemRegistry;
using game::kNoItem;

// These numbers must agree with the ids that the names "stone", "dirt" and "sand" resolve to,
// because the folder tests claim blocks by name in JSON and then query them by these constants.
constexpr std::uint32_t kStone = 3;
constexpr std::uint32_t kDirt = 2;
constexpr std::uint32_t kSand = 5;

// The name is a copy of the id; fields not set here, such as the category, keep the defaults of
// ItemDefinition.
ItemDefinition Item(const std::string& id, std::uint16_t maxStack = 99)
{
    ItemDefinition item;
    item.id = id;
    item.name = id;
    item.maxStack = maxStack;
    return item;
}

// One line per item: index, id, category, maxStack; then the item stone drops.
std::string Dump(const ItemRegistry& registry)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < registry.Count(); ++i) {
        // Get returns null from Count() upwards, so the loop bound is what makes the dereference
        // below valid.
        const ItemDefinition* item = registry.Get(static_cast<std::uint16_t>(i));
        out << i << ' ' << item->id << ' ' << static_cast<int>(item->category) << ' ' << item->maxStack << '\n';
    }
    out << "stone drops " << registry.ItemForBlock(kStone) << '\n';
    return out.str();
}

TEST(ItemRegistry, StartsEmptyWithNoDrops)
{
    const ItemRegistry registry;
    EXPECT_EQ(registry.Count(), 0u);
    EXPECT_EQ(registry.Get(0), nullptr);
    EXPECT_EQ(registry.FindByName("stone"), kNoItem);
    EXPECT_EQ(registry.FindByName(""), kNoItem);
    // Block ids wrap at 256, so this range covers every distinct drop slot.
    for (std::uint32_t block = 0; block < 256; ++block) {
        EXPECT_EQ(registry.ItemForBlock(block), kNoItem);
    }
    EXPECT_EQ(registry.rarity, nullptr);
}

TEST(ItemRegistry, RegisterKeepsTheFirstDefinitionOfAnId)
{
    ItemRegistry registry;
    std::string message;
    EXPECT_EQ(registry.Register(Item("planks", 64), message), 0);
    EXPECT_EQ(registry.Register(Item("oak_bed", 0), message), 1);
    EXPECT_EQ(registry.Get(1)->maxStack, 1) << "a stack size of 0 becomes 1";

    // A refused Register returns kNoItem and explains itself through message, leaving the stored
    // item untouched: the stack size stays 64, not 5.
    EXPECT_EQ(registry.Register(Item("planks", 5), message), kNoItem);
    EXPECT_EQ(message, "'planks' ya estaba definido");
    EXPECT_EQ(registry.Get(0)->maxStack, 64) << "the earlier definition stays";

    // Cleared so that the text compared next can only come from the following call.
    message.clear();
    // An empty id is refused with the same wording as a duplicate, even though no item holds it.
    EXPECT_EQ(registry.Register(Item(""), message), kNoItem);
    EXPECT_EQ(message, "'' ya estaba definido");

    // The two refusals used up no index, so index 2 is still free.
    EXPECT_EQ(registry.Count(), 2u);
    EXPECT_EQ(registry.FindByName("oak_bed"), 1);
    // Only the whole id matches: one character short or one too many finds nothing.
    EXPECT_EQ(registry.FindByName("oak_be"), kNoItem);
    EXPECT_EQ(registry.FindByName("oak_bed_"), kNoItem);
    EXPECT_EQ(registry.FindByName(""), kNoItem);
    EXPECT_EQ(registry.Get(2), nullptr);
    EXPECT_EQ(registry.Get(kNoItem), nullptr);
}

TEST(ItemRegistry, ABlockDropsTheFirstItemThatClaimsIt)
{
    ItemRegistry registry;
    // The registry is still empty here, so a drop can be set to index 4 before any item exists at
    // that index.
    EXPECT_TRUE(registry.SetBlockDrop(kStone, 4));
    EXPECT_FALSE(registry.SetBlockDrop(kStone, 7));
    EXPECT_EQ(registry.ItemForBlock(kStone), 4);
    // 256 + 3 is 259, which wraps back to slot 3.
    EXPECT_EQ(registry.ItemForBlock(256 + kStone), 4) << "block ids are taken modulo 256";
    EXPECT_EQ(registry.ItemForBlock(kDirt), kNoItem);
}

TEST(ItemRegistry, EveryIdIsFoundAtItsIndexAsTheRegistryGrows)
{
    ItemRegistry registry;
    std::string message;
    constexpr int kIds = 5000;
    for (int i = 0; i < kIds; ++i) {
        ASSERT_EQ(registry.Register(Item("it" + std::to_string(i)), message), i);
        // A repeat is refused at every size, also right after the id table grows.
        ASSERT_EQ(registry.Register(Item("it" + std::to_string(i / 2)), message), kNoItem) << i;
    }
    for (int i = 0; i < kIds; ++i) {
        ASSERT_EQ(registry.FindByName("it" + std::to_string(i)), i);
    }
    EXPECT_EQ(registry.FindByName("it" + std::to_string(kIds)), kNoItem);
    EXPECT_EQ(registry.FindByName("it"), kNoItem);
    EXPECT_EQ(registry.FindByName("It0"), kNoItem);
}

// Gives each test its own folder path. temp has to be declared before folder, since members are
// initialised in declaration order and folder is built from it.
class ItemsFolder : public ::testing::Test {
protected:
    testing_support::TempFolder temp;
    std::string folder = temp.File("items");

    void Write(const std::string& name, const std::string& text)
    {
        // A failed ASSERT here leaves only Write, not the test that called it, so the test goes on
        // with the file missing.
        ASSERT_TRUE(testing_support::WriteBytes(std::filesystem::path(folder) / name, text));
    }

    std::vector<std::string> Load(ItemRegistry& registry)
    {
        // A fresh list for each call, so the result holds only the problems of that load even when
        // the registry is reused.
        std::vector<std::string> problems;
        game::LoadItemDefinitions(registry, folder, problems);
        return problems;
    }
};

TEST_F(ItemsFolder, MissingOrEmptyFolderLoadsNothingQuietly)
{
    ItemRegistry registry;
    EXPECT_TRUE(Load(registry).empty());
    // The first load ran with no folder at all; this one runs with a folder that has no files.
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(Load(registry).empty());
    EXPECT_EQ(registry.Count(), 0u);
}

// Faults of every kind across files, reported in file order, the first definition kept.
TEST_F(ItemsFolder, FaultyFilesGiveTheirLinesInOrder)
{
    // Ordinal order: upper case first, so "Basics.json" is read before "a_more.json".
    Write("Basics.json", R"([
        {"id": "stone", "category": "block", "placesBlock": "stone", "droppedBy": ["stone"]},
        {"id": "dirt", "category": "block", "maxStack": 64, "droppedBy": ["dirt", "air", 5, "no_such_block", "dirt"]},
        {"id": "Bad"},
        {"id": "sand", "droppedBy": "sand"},
        7
    ])");
    Write("a_more.json", R"([
        {"id": "cobble", "category": "block", "droppedBy": ["stone", "gravel"]},
        {"id": "stone", "maxStack": 5},
        {"id": "pick", "category": "tool", "maxStack": 1, "tool": {"mineInterval": 0.5}}
    ])");
    // The stray bracket follows a newline and two spaces, hence position 2:3 in the expected
    // message. Nothing from a file that fails to parse is registered, so "x" is absent from the
    // dump.
    Write("b_broken.json", "[{\"id\": \"x\",\n  ]");
    Write("c_number.json", "42");
    Write("d_empty.json", "[]");
    // A single object outside a list is accepted as one item, while the bare number and the empty
    // list above give a problem and silence respectively.
    Write("e_one.json", R"({"id": "stick", "maxStack": 999})");
    // One byte over the cap.
    std::string big = R"({"id": "huge"})";
    // Padding with spaces keeps the JSON valid, so size alone decides whether this file and the
    // next are accepted.
    big.resize(kJsonFileCapBytes + 1, ' ');
    Write("f_big.json", big);
    // Exactly the cap is still read.
    std::string full = R"({"id": "full"})";
    full.resize(kJsonFileCapBytes, ' ');
    Write("g_full.json", full);
    // Neither a file without the .json extension nor one in a subfolder is read, and neither is
    // reported: both are missing from the problems and from the dump.
    Write("notes.txt", R"({"id": "not_an_item"})");
    Write("sub/h_nested.json", R"({"id": "nested"})");

    ItemRegistry registry;
    const std::vector<std::string> problems = Load(registry);
    // For dirt, the first "dirt" claims the block; "air", 5 and "no_such_block" give the three
    // unknown-block lines, and the second "dirt" is refused although the same item holds the
    // claim. None of these stops dirt from being registered.
    const std::vector<std::string> expected = {
        "Basics.json: 'dirt': bloque desconocido en 'droppedBy'",
        "Basics.json: 'dirt': bloque desconocido en 'droppedBy'",
        "Basics.json: 'dirt': bloque desconocido en 'droppedBy'",
        "Basics.json: 'dirt': ese bloque ya suelta otro objeto",
        "Basics.json: 'id' ausente o inválido (sólo a-z, 0-9 y _, máx. 48)",
        "Basics.json: cada objeto debe ser un {...}",
        "a_more.json: 'cobble': ese bloque ya suelta otro objeto",
        "a_more.json: 'stone' ya estaba definido; se ignora",
        "b_broken.json:2:3: se esperaba el nombre de una clave entre comillas",
        "c_number.json: cada objeto debe ser un {...}",
        "f_big.json: no se pudo leer (¿más de 1 MB?)",
    };
    EXPECT_EQ(problems, expected);

    // Refused entries leave no gaps in the indices: cobble follows sand directly. Stone keeps the
    // default stack of 99 because the later definition with 5 was ignored.
    EXPECT_EQ(Dump(registry),
              "0 stone 1 99\n"
              "1 dirt 1 64\n"
              "2 sand 0 99\n"
              "3 cobble 1 99\n"
              "4 pick 2 1\n"
              "5 stick 0 999\n"
              "6 full 0 99\n"
              "stone drops 0\n");
    EXPECT_EQ(registry.ItemForBlock(kDirt), 1);
    EXPECT_EQ(registry.ItemForBlock(kSand), kNoItem) << "a droppedBy that is no list names nothing";
    BlockId gravel = 0;
    ASSERT_TRUE(FindBlockByName("gravel", gravel));
    EXPECT_EQ(registry.ItemForBlock(gravel), 3) << "the refused stone does not stop cobble's other drops";
}

// The index 0xFFFF means no item, so 65534 definitions are all there can be.
TEST_F(ItemsFolder, AFullRegistryEndsTheLoad)
{
    ItemRegistry registry;
    std::string message;
    // Stops one short of the limit, filling indices 0 to 65532, so exactly one place is left for
    // the files.
    for (std::size_t i = 0; i + 1 < game::kMaxItemDefinitions; ++i) {
        ASSERT_NE(registry.Register(Item("f" + std::to_string(i)), message), kNoItem);
    }
    Write("a.json", R"([{"id": "last_one"}, {"id": "one_too_many"}, {"id": "never_read"}])");
    Write("b.json", R"({"id": "b_item"})");
    const std::vector<std::string> problems = Load(registry);
    // One message for the whole load: the first item that does not fit ends it, so neither the
    // third item nor b.json adds a line.
    EXPECT_EQ(problems, std::vector<std::string>{"a.json: demasiados objetos registrados"});
    EXPECT_EQ(registry.Count(), game::kMaxItemDefinitions);
    EXPECT_EQ(registry.FindByName("last_one"), 65533);
    EXPECT_EQ(registry.FindByName("one_too_many"), kNoItem);
    EXPECT_EQ(registry.FindByName("b_item"), kNoItem);
    // Items were registered in counting order, so the number in the id is also its index, even in
    // a full registry.
    EXPECT_EQ(registry.FindByName("f12345"), 12345);

    // Called directly, Register gives the bare message; the file name in the earlier problem comes
    // from the loader.
    EXPECT_EQ(registry.Register(Item("furniture_piece"), message), kNoItem);
    EXPECT_EQ(message, "demasiados objetos registrados");
}

}  // namespace
