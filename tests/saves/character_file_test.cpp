/*
 * Checks how heroes are saved to signed JSON files, read back, repaired, listed and deleted. Most
 * tests go through the fixture: Save writes a hero and returns the bytes, WriteFile plants chosen
 * text, and Load reads a file by hero name into a Character and the list of repair messages. Items
 * that cannot be placed move between the inventory, the set-aside stacks and the kept entries, and
 * the tests follow them through a load and the save after it. The last test covers the file name
 * rules alone.
 */
#include "saves/character_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_read.h"
#include "core/json_value.h"
#include "saves/character_signature.h"
#include "saves/hero_test_items.h"
#include "saves/save_files.h"
#include "support/temp_folder.h"

namespace {

using namespace hero_test;

// Load returns 1 for a hero that was read, 0 when there is no file and 2 when the file cannot be
// used.
class CharacterFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FillRegistry(registry));
        // The registry keeps a pointer to rules, so rules must outlive it. Declaring rules first
        // does that, since members are destroyed in reverse order.
        registry.rarity = &rules;
        folder = temp.File("characters");
    }

    std::string Save(const Character& hero)
    {
        // This local error hides the member, so a save leaves the text of the last load alone.
        std::string error;
        EXPECT_TRUE(SaveCharacterFile(folder, hero, registry, error)) << error;
        return testing_support::ReadBytes(CharacterFilePath(folder, hero.name));
    }

    std::uint8_t Load(const std::string& name, Character& hero)
    {
        // Both are emptied first, so after Load they speak of that load only.
        problems.clear();
        error.clear();
        return LoadCharacterFile(folder, name, registry, hero, problems, error);
    }

    // Writes a hand-made file for `name`, unsigned.
    void WriteFile(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(testing_support::WriteBytes(CharacterFilePath(folder, name), text));
    }

    static game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
    {
        game::ItemStack stack;
        stack.item = item;
        stack.count = count;
        return stack;
    }

    game::RarityRules rules = MakeRarityRules();
    game::ItemRegistry registry;
    testing_support::TempFolder temp;
    std::string folder;
    std::vector<std::string> problems;
    std::string error;
};

// An unset ratio is held as -1 and left out of the file, while 0 is a real value and must be
// written. Empty equipment and an empty inventory are still written as members.
TEST_F(CharacterFile, ANewHeroWritesNoRatiosAndEvoSkinOnlyWhenCleared)
{
    Character hero;
    hero.name = "Aria";
    std::string text = Save(hero);
    EXPECT_EQ(text.find("Ratio"), std::string::npos);
    EXPECT_EQ(text.find("evoSkin"), std::string::npos);
    EXPECT_NE(text.find("  \"equipment\": {},\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  \"inventory\": [],\n"), std::string::npos) << text;
    hero.evoSkin = false;
    hero.healthRatio = 0.0f;
    text = Save(hero);
    EXPECT_NE(text.find("  \"evoSkin\": false,\n"), std::string::npos);
    EXPECT_NE(text.find("  \"healthRatio\": 0,\n"), std::string::npos);
    EXPECT_EQ(text.find("manaRatio"), std::string::npos);
}

TEST_F(CharacterFile, AHeroSavedAndReadBackIsTheSameHero)
{
    Character hero;
    hero.name = "Brann: el Rojo";
    hero.race = "enano";
    hero.hairColor = 3;
    hero.appearance = {3, 250, 0};
    hero.female = true;
    hero.highestLevel = 40;
    hero.lastTravel = 1700000000;
    hero.guideRead = {"minar"};
    hero.hideArmor = 5;
    hero.blocked = {"Troll"};
    hero.inventory.selectedSlot = 4;
    // The purse and the experience are both above 2^32, so a 32-bit step anywhere on the way would
    // change them.
    hero.inventory.purse = 123456789012;
    hero.level = 37;
    hero.xp = 9000000000;
    hero.biomes = {"bosque", "desierto"};
    hero.skills = {{"guerrero", {{"golpe", 3}, {"escudo", 1}}}};
    hero.evoTiers = {"fuego"};
    hero.hasPet = true;
    hero.pet = {"lobo", "Gris", 7, 300, 12.5f, 2};
    hero.petStored = true;
    hero.eaten = {"apple"};
    hero.healthRatio = 0.5f;
    hero.foodBuff = "stew";
    hero.foodBuffSeconds = 30.5f;
    hero.difficulty = "hardcore";
    hero.goals.journal = {{"kill:wolf", 12}, {"mine:stone", 3}};
    hero.guide = {{"paso1"}, true};
    hero.achievements = {"primero"};
    hero.title = "Matalobos";
    CharacterQuest quest;
    quest.kind = "hunt";
    quest.target = "wolf";
    quest.count = 5;
    quest.copper = 40;
    quest.zoned = true;
    hero.quests = {quest};
    hero.inventory.slots[0] = Stack(kStone, 64);
    // 116 is the last of the 117 inventory slots.
    hero.inventory.slots[116] = Stack(kRing, 1);
    hero.inventory.slots[116].rarity = 1;
    hero.inventory.slots[116].affixes = {2, 0, 0, 0, 0};
    hero.inventory.slots[116].affixRolls = {200, 0, 0, 0, 0};
    hero.inventory.equipment[0] = Stack(kHelmet, 1);
    hero.inventory.equipment[3] = Stack(kBoots, 1);
    hero.inventory.equipment[3].level = 1;
    hero.setAside = {Stack(kStone, 9)};
    hero.ranking.seconds = 3600.5;
    hero.ranking.milestones = {{"level100", -1.0}};
    hero.ranking.commands = {{"/give", 12.0, true}};

    const std::string text = Save(hero);
    // An equipped item with nothing special is written as a bare name; one with a level needs the
    // object form.
    EXPECT_NE(text.find("  \"helmet\": \"helmet\","), std::string::npos) << text;
    EXPECT_NE(text.find("  \"boots\": { \"item\": \"boots\", \"level\": 1 }"), std::string::npos) << text;
    EXPECT_EQ(CheckCharacterSignature(text), 1);
    // The file is named by the safe form of the name; the member keeps the name as typed.
    EXPECT_TRUE(FileExists(JoinPath(folder, "Brann_ el Rojo.json")));

    Character read;
    ASSERT_EQ(Load(hero.name, read), 1) << error;
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(read.name, hero.name);
    EXPECT_EQ(read.appearance, hero.appearance);
    EXPECT_TRUE(read.female);
    EXPECT_EQ(read.lastTravel, hero.lastTravel);
    EXPECT_EQ(read.hideArmor, 5);
    EXPECT_EQ(read.inventory.selectedSlot, 4u);
    EXPECT_EQ(read.inventory.purse, hero.inventory.purse);
    EXPECT_EQ(read.xp, hero.xp);
    ASSERT_EQ(read.skills.size(), 1u);
    EXPECT_EQ(read.skills[0].ranks, hero.skills[0].ranks);
    EXPECT_TRUE(read.hasPet && read.petStored);
    EXPECT_EQ(read.pet.name, "Gris");
    EXPECT_EQ(read.pet.storedHealth, 12.5f);
    EXPECT_EQ(read.healthRatio, 0.5f);
    // The mana ratio was never set, so it is missing from the file and must come back as unset,
    // not as 0.
    EXPECT_EQ(read.manaRatio, -1.0f);
    EXPECT_EQ(read.foodBuffSeconds, 30.5f);
    EXPECT_EQ(read.goals.journal, hero.goals.journal);
    EXPECT_TRUE(read.guide.hidden);
    ASSERT_EQ(read.quests.size(), 1u);
    EXPECT_EQ(read.quests[0].count, 5u);
    EXPECT_TRUE(read.quests[0].zoned);
    EXPECT_TRUE(read.inventory.slots[0].SameItemAs(hero.inventory.slots[0]));
    EXPECT_EQ(read.inventory.slots[0].count, 64);
    EXPECT_TRUE(read.inventory.slots[116].SameItemAs(hero.inventory.slots[116]));
    EXPECT_TRUE(read.inventory.equipment[0].SameItemAs(hero.inventory.equipment[0]));
    EXPECT_TRUE(read.inventory.equipment[3].SameItemAs(hero.inventory.equipment[3]));
    ASSERT_EQ(read.setAside.size(), 1u);
    EXPECT_EQ(read.setAside[0].count, 9);
    // Sixteen characters is a date and time to the minute.
    EXPECT_EQ(read.lastSaved.size(), 16u);
    EXPECT_TRUE(read.ranking.present);
    EXPECT_FALSE(read.ranking.tampered);
    EXPECT_EQ(read.ranking.seconds, 3600.5);
    EXPECT_EQ(read.ranking.milestones, hero.ranking.milestones);
    ASSERT_EQ(read.ranking.commands.size(), 1u);
    EXPECT_TRUE(read.ranking.commands[0].net);

    // Written again, only the save time (and with it the signature) may differ.
    const std::string again = CharacterFileText(read, registry, read.lastSaved);
    const std::string first = CharacterFileText(hero, registry, read.lastSaved);
    EXPECT_EQ(again, first);
}

TEST_F(CharacterFile, OnlyAChangedOrUnsignedFileWithARankingIsMarkedTampered)
{
    Character hero;
    hero.name = "Aria";
    hero.level = 12;
    const std::string good = Save(hero);
    // Converting line ends must not count as a change, so the signature has to hold for both
    // forms.
    std::string crlf;
    for (const char c : good)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string changed = good;
    // The new text has the same length, so one digit is the whole difference.
    changed.replace(changed.find("\"level\": 12"), 11, "\"level\": 13");
    const std::size_t marker = good.find(kSignatureMarker);
    // Cutting at the marker also removes the closing brace. Adding it again keeps the JSON valid,
    // so the case tests the missing signature and not a parse error.
    const std::string noSignature = good.substr(0, marker) + "\n}\n";
    const std::size_t ranking = noSignature.find(",\n  \"ranking\"");
    const std::string noRanking = noSignature.substr(0, ranking) + "\n}\n";
    struct Case {
        const char* what;
        std::string text;
        bool tampered;
    };
    // A missing signature matters only when a ranking is there to protect. A file with neither
    // counts as an ordinary unsigned hero.
    const Case cases[] = {
        {"as written", good, false},
        {"carriage returns", crlf, false},
        {"byte-order mark", "\xEF\xBB\xBF" + good, false},
        {"one byte changed", changed, true},
        {"signature removed", noSignature, true},
        {"neither signature nor ranking", noRanking, false},
    };
    for (const Case& c : cases) {
        WriteFile("Aria", c.text);
        Character read;
        ASSERT_EQ(Load("Aria", read), 1) << c.what << ": " << error;
        EXPECT_EQ(read.ranking.tampered, c.tampered) << c.what;
        // A changed file still loads with its changed level, 13; only the ranking is marked.
        EXPECT_EQ(read.level, c.text == changed ? 13 : 12) << c.what;
    }
    // A mark once set is written back and never cleared.
    WriteFile("Aria", changed);
    Character marked;
    ASSERT_EQ(Load("Aria", marked), 1);
    // This save signs the file anew, so its signature matches again. Only the stored mark can
    // still tell the next load.
    Save(marked);
    Character again;
    ASSERT_EQ(Load("Aria", again), 1);
    EXPECT_TRUE(again.ranking.tampered);
}

TEST_F(CharacterFile, TheReaderRepairsWhatItCanAndSaysSo)
{
    // Slot 5 twice, 150 stones, boots under helmet, an entry kept for a missing
    // pack returning, a missing item, a bad slot and a bad equipment slot.
    WriteFile("Aria", R"({
  "formatVersion": 9,
  "name": "Aria",
  "inventory": [
    { "slot": 5, "item": "stone", "count": 3 },
    { "slot": 5, "item": "ring", "count": 1 },
    { "slot": 6, "item": "stone", "count": 150 },
    { "slot": 7, "item": "gone", "count": 1 },
    { "slot": 7, "item": "stone", "count": 2 },
    { "slot": 8, "item": "stone", "count": 1000001 },
    { "slot": 9, "item": "stone", "count": 1, "rarity": "rare" }
  ],
  "equipment": {
    "helmet": "boots",
    "ring_1": "ghost_ring",
    "cape": "ring"
  },
  "dormant": [
    { "item": "ring", "count": 1 },
    { "item": "still_gone", "count": 2 }
  ]
})");
    Character hero;
    ASSERT_EQ(Load("Aria", hero), 1) << error;
    // Messages come in reading order: inventory, equipment, dormant. The second entry for slot 7
    // gives none, because the kept 'gone' does not occupy the slot. Neither does 'still_gone',
    // which was already waiting and stays so.
    const std::vector<std::string> expected = {
        "Personaje: la ranura 5 aparece dos veces; se queda la primera",
        "Personaje: 150 de 'stone' superan su apilado máximo; se recortan a 99",
        "Personaje: el objeto 'gone' ya no existe en los mods; se guarda aparte hasta que vuelva su mod",
        "Personaje: una ranura del inventario está mal escrita; se ignora",
        "Personaje: 'boots' ya no va en la ranura 'helmet'; se pasa a la mochila",
        "Personaje: el objeto 'ghost_ring' ya no existe en los mods; se guarda aparte hasta que vuelva su mod",
        "Personaje: la ranura de equipo 'cape' no existe o está mal escrita; se ignora",
        "Personaje: 'ring' vuelve a existir: está en la mochila",
    };
    EXPECT_EQ(problems, expected);
    // The first entry for a slot wins, so the ring listed second for slot 5 is dropped.
    EXPECT_EQ(hero.inventory.slots[5].item, kStone);
    EXPECT_EQ(hero.inventory.slots[5].count, 3);
    EXPECT_EQ(hero.inventory.slots[6].count, 99);
    EXPECT_EQ(hero.inventory.slots[7].item, kStone);
    EXPECT_EQ(hero.inventory.slots[9].rarity, 0);  // a block takes no rarity, silently
    EXPECT_TRUE(hero.inventory.equipment[0].IsEmpty());
    // The boots went where the inventory put them, the returning ring to the first empty slot.
    int boots = 0;
    int rings = 0;
    for (const game::ItemStack& stack : hero.inventory.slots) {
        boots += stack.item == kBoots ? 1 : 0;
        rings += stack.item == kRing ? 1 : 0;
    }
    // The boots must exist once, neither lost nor doubled by the move. The file names three rings,
    // but those of slot 5 and cape are ignored, so only the returning one counts.
    EXPECT_EQ(boots, 1);
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(hero.inventory.slots[0].item, kBoots);
    EXPECT_EQ(hero.inventory.slots[1].item, kRing);
    // The order is gone, ghost_ring, still_gone. The equipment entry was a bare name and is kept
    // as an object with a count of 1, so that it can be written as a dormant entry.
    ASSERT_EQ(hero.keptEntries.size(), 3u);
    EXPECT_EQ(hero.keptEntries[1].GetString("item", ""), "ghost_ring");
    EXPECT_EQ(hero.keptEntries[1].GetNumber("count", 0), 1);

    // The kept entries go back to the file as dormant entries.
    const std::string text = Save(hero);
    EXPECT_NE(text.find("    { \"slot\": 7, \"item\": \"gone\", \"count\": 1 },\n"
                        "    { \"item\": \"ghost_ring\", \"count\": 1 },\n"
                        "    { \"item\": \"still_gone\", \"count\": 2 }\n"),
              std::string::npos)
        << text;
}

TEST_F(CharacterFile, NoHeroItemVanishes)
{
    // Boots under the helmet with a full inventory are set aside, not lost.
    std::string inventory;
    // Every slot holds a full stack of 99, so there is neither an empty slot nor room to merge.
    for (int slot = 0; slot < 117; ++slot)
        inventory += std::string(slot == 0 ? "" : ",\n") + "{ \"slot\": " + std::to_string(slot) +
                     ", \"item\": \"stone\", \"count\": 99 }";
    WriteFile("Lleno", "{\n\"inventory\": [" + inventory +
                           "],\n\"equipment\": { \"helmet\": \"boots\" },\n"
                           "\"dormant\": [{ \"item\": \"ring\", \"count\": 1 }]\n}\n");
    Character hero;
    ASSERT_EQ(Load("Lleno", hero), 1) << error;
    ASSERT_EQ(hero.setAside.size(), 1u);
    EXPECT_EQ(hero.setAside[0].item, kBoots);
    EXPECT_EQ(problems.back(), "Personaje: no cabe en la mochila; se guarda aparte");
    // A returning entry with no empty slot stays kept.
    ASSERT_EQ(hero.keptEntries.size(), 1u);
    EXPECT_EQ(hero.keptEntries[0].GetString("item", ""), "ring");

    // Set-aside stacks past the 64th come back through the dormant entries.
    Character many;
    many.name = "Muchos";
    // The stacks hold 1 to 70 stones, so each has its own count and a lost one shows in the sum.
    for (int i = 0; i < 70; ++i)
        many.setAside.push_back(Stack(kStone, static_cast<std::uint16_t>(i + 1)));
    Save(many);
    Character read;
    ASSERT_EQ(Load("Muchos", read), 1) << error;
    ASSERT_EQ(read.setAside.size(), 64u);
    std::uint32_t total = 0;
    for (const game::ItemStack& stack : read.setAside)
        total += stack.count;
    // Stacks 65 to 70 hold 405 stones and return to the inventory. With the 2080 of the first 64
    // that makes 2485, which is 70 * 71 / 2.
    for (const game::ItemStack& stack : read.inventory.slots)
        total += stack.IsEmpty() ? 0 : stack.count;
    EXPECT_EQ(total, 70u * 71u / 2u);
    // One message for each of the six stacks that came back.
    EXPECT_EQ(problems.size(), 6u);
}

// The stacks' part of the file, byte for byte: the inventory and the set-aside slots as slot
// objects, the set-aside stacks past the file's slots as dormant entries.
TEST_F(CharacterFile, TheStacksAreWrittenByteForByte)
{
    Character hero;
    hero.name = "Bytes";
    hero.inventory.slots[3] = Stack(kStone, 40);
    hero.inventory.slots[9] = Stack(kRing, 1);
    hero.inventory.slots[9].level = 2;
    hero.inventory.slots[9].rarity = 1;
    hero.inventory.slots[9].affixes = {2, 0, 0, 0, 0};
    // A roll is stored as a byte and written as its share of 255: 200 / 255 = 0.78431374.
    hero.inventory.slots[9].affixRolls = {200, 0, 0, 0, 0};
    // Of the 66 places, 0 to 63 fit the overflow list and keep their slot number. 64 and 65 go to
    // the dormant list without one. Empty places are skipped.
    hero.setAside.resize(66);
    hero.setAside[1] = Stack(kStone, 7);
    hero.setAside[64] = Stack(kBoots, 1);
    hero.setAside[64].level = 3;
    hero.setAside[65] = Stack(kStone, 5);
    hero.setAside[65].wear = 5;
    const std::string text = CharacterFileText(hero, registry, "2026-01-02 03:04:05");
    const std::size_t from = text.find("  \"inventory\"");
    ASSERT_NE(from, std::string::npos) << text;
    // The slice ends before the ranking, so neither the ranking nor the signature after it has a
    // part in the comparison.
    const std::size_t to = text.find("  \"ranking\"", from);
    ASSERT_NE(to, std::string::npos) << text;
    EXPECT_EQ(text.substr(from, to - from), 
              "  \"inventory\": [\n"
              "    { \"slot\": 3, \"item\": \"stone\", \"count\": 40 },\n"
              "    { \"slot\": 9, \"item\": \"ring\", \"count\": 1, \"level\": 2, \"rarity\": \"rare\", \"affixes\": [{ \"stat\": \"health\", \"roll\": 0.78431374 }] }\n"
              "  ],\n"
              "  \"overflow\": [\n"
              "    { \"slot\": 1, \"item\": \"stone\", \"count\": 7 }\n"
              "  ],\n"
              "  \"equipment\": {},\n"
              "  \"dormant\": [\n"
              "    { \"item\": \"boots\", \"count\": 1, \"level\": 3 },\n"
              "    { \"item\": \"stone\", \"count\": 5, \"wear\": 5 }\n"
              "  ],\n");
}

TEST_F(CharacterFile, MembersTakeTheirRangesAndDefaults)
{
    // Out-of-range values are treated in two ways. highestLevel, healthRatio, hideArmor and
    // potionSickness are pulled to their nearest limit, while xp 2.5, wallet 9e15 and the pet's
    // health 1e12 fall back to their defaults.
    WriteFile("Viejo", R"({"formatVersion": 3, "hairColor": 7, "level": 0, "xp": 2.5, "wallet": 9e15,
        "highestLevel": 1e20, "lastTravel": -5, "healthRatio": 3, "hideArmor": 99.7, "potionSickness": 1e9,
        "evoTiers": ["a", "", "c"], "journal": {"kill:wolf": 2.9, "nocolon": 3, "mine:x": -1, "big:y": 1e300},
        "quests": [{"kind": "steal", "target": "x"}, {"kind": "gather", "count": 0, "level": 1e9, "day": 1e20}],
        "pet": {"species": "lobo", "health": 1e12, "level": 0}, "appearance": "x"})");
    Character hero;
    ASSERT_EQ(Load("Viejo", hero), 1) << error;
    // The file has no name member, so the hero takes the name it was asked for by.
    EXPECT_EQ(hero.name, "Viejo");
    // The appearance is not a list, so it is built from hairColor 7 alone.
    EXPECT_EQ(hero.appearance, std::vector<std::uint8_t>{7});
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.xp, 0u);
    EXPECT_EQ(hero.inventory.purse, 0u);
    EXPECT_EQ(hero.highestLevel, 100000);
    EXPECT_EQ(hero.lastTravel, 0);
    EXPECT_EQ(hero.healthRatio, 1.0f);
    EXPECT_EQ(hero.hideArmor, 15);
    EXPECT_EQ(hero.potionSickness, 600.0f);
    // The list ends at the first empty tier, so "c" is lost as well.
    EXPECT_EQ(hero.evoTiers, std::vector<std::string>{"a"});
    // Counts lose their fraction, so 2.9 becomes 2. 1e300 becomes the largest double below 2^64,
    // because a larger one could not be converted. A key without a colon and a negative count are
    // dropped.
    const std::map<std::string, std::uint64_t, std::less<>> journal = {{"big:y", 18446744073709549568ull}, {"kill:wolf", 2}};
    EXPECT_EQ(hero.goals.journal, journal);
    // An unknown kind such as 'steal' drops the whole quest, whereas bad numbers in a known kind
    // are only pulled into range.
    ASSERT_EQ(hero.quests.size(), 1u);
    EXPECT_EQ(hero.quests[0].count, 1u);
    EXPECT_EQ(hero.quests[0].level, 100000);
    EXPECT_EQ(hero.quests[0].day, 4294967295u);
    EXPECT_TRUE(hero.hasPet);
    EXPECT_EQ(hero.pet.storedHealth, -1.0f);
    EXPECT_EQ(hero.pet.level, 1);
}

TEST_F(CharacterFile, UnusableFilesGiveTheirReason)
{
    Character hero;
    hero.name = "Sin tocar";
    const std::string path = CharacterFilePath(folder, "Aria");
    struct Case {
        const char* text;
        std::string error;
    };
    // Format 9 still loads in the repair test, so 10 is the first one refused.
    const Case cases[] = {
        {R"({"inventory": {}})", path + ": 'inventory' debe ser una lista"},
        {R"({"formatVersion": 10})", path + ": guardado con una versión más nueva del juego (formato 10)"},
        {"[1]", path + ": se esperaba un objeto {...}"},
    };
    for (const Case& c : cases) {
        WriteFile("Aria", c.text);
        EXPECT_EQ(Load("Aria", hero), 2) << c.text;
        EXPECT_EQ(error, c.error);
        // A failed load must leave the caller's hero as it was.
        EXPECT_EQ(hero.name, "Sin tocar");
    }
    // A missing file is not an error: it has its own result and no text.
    EXPECT_EQ(Load("Nadie", hero), 0);
    EXPECT_TRUE(error.empty());
}

TEST_F(CharacterFile, HeroesListNewestFirstAndUnreadableOnesLast)
{
    // The save time is passed in, so the order of the list does not depend on the clock.
    const auto saveAt = [&](const std::string& name, const std::string& time) {
        Character hero;
        hero.name = name;
        hero.biomes = {"bosque"};
        hero.inventory.slots[3] = Stack(kStone, 1);
        hero.inventory.equipment[0] = Stack(kHelmet, 1);
        WriteFile(name, CharacterFileText(hero, registry, time));
    };
    saveAt("Ana", "2024-01-02 10:00");
    saveAt("Bea", "2024-03-01 09:00");
    saveAt("Cid", "2024-01-02 10:00");
    saveAt("Dan", "2023-12-31 23:59");
    WriteFile("Eco", "{ roto");
    ASSERT_TRUE(testing_support::WriteBytes(JoinPath(folder, "FIN.JSON"), "{}"));
    ASSERT_TRUE(testing_support::WriteBytes(JoinPath(folder, "notas.txt"), "{}"));

    const std::vector<CharacterSummary> list = ListCharacters(folder, registry);
    std::vector<std::string> names;
    for (const CharacterSummary& summary : list)
        names.push_back(summary.name);
    // Ana and Cid share a time and come in name order. Eco and FIN.JSON have no usable time and go
    // last. The extension counts in capitals too, while notas.txt is not listed.
    EXPECT_EQ(names, (std::vector<std::string>{"Bea", "Ana", "Cid", "Dan", "Eco", "FIN.JSON"}));
    ASSERT_EQ(list.size(), 6u);
    // The stone in the inventory and the equipped helmet both count.
    EXPECT_EQ(list[0].occupiedSlots, 2);
    EXPECT_EQ(list[0].biomesFound, 1);
    EXPECT_EQ(list[4].loadResult, 2);
    // The word after the brace starts at column 3, where the reader gives up.
    EXPECT_NE(list[4].loadError.find("Eco.json:1:3: "), std::string::npos) << list[4].loadError;
    EXPECT_EQ(list[5].loadResult, 0);
    EXPECT_TRUE(ListCharacters(temp.File("nada"), registry).empty());
}

TEST_F(CharacterFile, DeletingAHeroRemovesItsRecordFromEveryWorld)
{
    Character hero;
    hero.name = "Aria";
    Save(hero);
    const std::string players =
        "{\n  \"formatVersion\": 1,\n  \"players\": {\n"
        "    \"Aria\": { \"position\": [1, 2, 3], \"yaw\": 0, \"pitch\": 0.35 },\n"
        "    \"Bea\": { \"position\": [4, 5, 6], \"yaw\": 0, \"pitch\": 0.35 }\n  }\n}\n";
    // The worlds lie beside the characters folder, under saves and lan, and DeleteCharacter is
    // given only that folder. It has to find both places from there.
    for (const char* world : {"saves/Isla", "lan/Remoto"})
        ASSERT_TRUE(testing_support::WriteBytes(temp.Path() / world / "players.json", players));

    std::string error;
    ASSERT_TRUE(DeleteCharacter(folder, "Aria", error)) << error;
    EXPECT_FALSE(FileExists(CharacterFilePath(folder, "Aria")));
    for (const char* world : {"saves/Isla", "lan/Remoto"}) {
        const std::string left = testing_support::ReadBytes(temp.Path() / world / "players.json");
        EXPECT_EQ(left.find("\"Aria\""), std::string::npos) << world;
        // Only the deleted hero's record may go; the other player's must survive the rewrite.
        EXPECT_NE(left.find("\"Bea\""), std::string::npos) << world;
    }
    EXPECT_FALSE(DeleteCharacter(folder, "Aria", error));
    EXPECT_EQ(error, "el archivo de personaje no existe");
}

TEST(SanitizeFileName, MakesSafeNames)
{
    std::string seventyBytes;
    for (int i = 0; i < 35; ++i)
        seventyBytes += "é";
    std::string sixtyTwoBytes;
    for (int i = 0; i < 31; ++i)
        sixtyTwoBytes += "é";
    const std::string sixtyThree(63, 'a');
    struct Case {
        std::string name;
        std::string expected;
    };
    // Names are cut to 63 bytes without splitting a character. Each é takes two bytes in UTF-8, so
    // 31 of them make 62 and another would pass the limit. Windows device names get an underscore
    // in front, in any case and with an extension, but 'auxiliar' only starts like one. Dots and
    // spaces are trimmed at the end, yet a leading dot stays. If nothing is left, the name is
    // 'sin_nombre'.
    const Case cases[] = {
        {"  Mi mundo. ", "Mi mundo"},
        {"a/b:c", "a_b_c"},
        {"<>:\"/\\|?*", "_________"},
        {"tab\there", "tab_here"},
        {"...", "sin_nombre"},
        {"", "sin_nombre"},
        {".oculto", ".oculto"},
        {"aux", "_aux"},
        {"con.txt", "_con.txt"},
        {"Lpt1", "_Lpt1"},
        {"COM9", "_COM9"},
        {"auxiliar", "auxiliar"},
        {seventyBytes, sixtyTwoBytes},
        {sixtyThree + "é", sixtyThree},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SanitizeFileName(c.name), c.expected) << c.name;
}

}  // namespace
