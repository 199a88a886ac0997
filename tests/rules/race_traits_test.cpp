/*
 * Parses races from JSON text and from a folder, and checks the factors that their traits give. A
 * bad value costs only that value: it adds a line to the problems, the field keeps what it had,
 * and the rest of the race is still read. Races loaded from a folder go into a table, and a lookup
 * there gives a neutral race for ids it does not hold.
 */
#include "rules/race_traits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/json_text.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ParseJsonText;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(RaceTraits, ModifiersAndTraitsWithTheirFaults)
{
    struct Case {
        const char* json;
        float health;
        std::array<float, game::kRaceTraitCount> traits;
        std::vector<std::string> lines;
    };
    // Modifier lines come in a fixed order, with unknown names last: health is reported before
    // mana although mana is written first. Trait lines follow the file. Limits are inclusive, so
    // health 5 passes. A repeated trait is applied twice in order: true then false ends at 0,
    // while floraRegen 1 then 9 reports the 9 and keeps the 1. For fallImmune a number other than
    // 0, such as 0.5, is stored as 1.
    const Case cases[] = {
        {R"({"id": "elf", "modifiers": {"health": 5, "speed": 1.2}, "traits": {"swimSpeed": 3}})",
         5.0f, {0, 0, 3, 0, 0, 0, 0, 0, 0}, {}},
        {R"({"id": "elf", "modifiers": {"mana": 2, "health": 0.05}})",
         1.0f, {},
         {"raza elf.json: 'modifiers.health' debe ser un número entre 0.1 y 5",
          "raza elf.json: 'modifiers.mana' no existe (health, damage, armor, regen, speed)"}},
        {R"({"id": "elf", "modifiers": 3, "traits": [1]})",
         1.0f, {},
         {"raza elf.json: 'modifiers' debe ser un objeto",
          "raza elf.json: 'traits' debe ser un objeto {\"xpBonus\": 0.15, \"fallImmune\": true}"}},
        {R"({"id": "elf", "traits": {"breathHold": 12, "xpBonus": "0.1", "flight": 1, "jumpBoost": 2,
                                     "battleThirst": 2.5, "nightVigor": 1e300}})",
         1.0f, {0, 0, 0, 2, 0, 0, 0, 0, 0},
         {"raza elf.json: el rasgo 'breathHold' debe ser un número entre 0 y 10",
          "raza elf.json: el rasgo 'xpBonus' debe ser un número entre 0 y 1",
          "raza elf.json: el rasgo 'flight' no existe; se ignora",
          "raza elf.json: el rasgo 'battleThirst' debe ser un número entre 0 y 2",
          "raza elf.json: el rasgo 'nightVigor' debe ser un número entre 0 y 1"}},
        {R"({"id": "elf", "traits": {"fallImmune": 0.5}})", 1.0f, {0, 0, 0, 0, 0, 0, 1, 0, 0}, {}},
        {R"({"id": "elf", "traits": {"fallImmune": true, "fallImmune": false}})", 1.0f, {}, {}},
        {R"({"id": "elf", "traits": {"fallImmune": "si"}})",
         1.0f, {},
         {"raza elf.json: el rasgo 'fallImmune' es de sí o no (true o false)"}},
        {R"({"id": "elf", "traits": {"floraRegen": 1, "floraRegen": 9}})",
         1.0f, {0, 0, 0, 0, 0, 0, 0, 1, 0},
         {"raza elf.json: el rasgo 'floraRegen' debe ser un número entre 0 y 3"}},
    };
    for (const Case& c : cases) {
        game::RaceTraits race;
        std::vector<std::string> problems;
        game::ParseRaceTraits(ParseJsonText(c.json), race, "raza elf.json", problems);
        // The JSON text is printed on failure, as it is the only thing that names the case.
        EXPECT_EQ(problems, c.lines) << c.json;
        EXPECT_EQ(race.health, c.health) << c.json;
        EXPECT_EQ(race.traits, c.traits) << c.json;
        EXPECT_EQ(race.id, "elf");
        EXPECT_EQ(race.name, "elf");  // named by its id
    }
}

TEST(RaceTraits, FactorsFromNightWoodsAndBreath)
{
    game::RaceTraits race;
    race.traits[game::kTraitNightVigor] = 0.5f;
    race.traits[game::kTraitFloraRegen] = 1.0f;
    race.traits[game::kTraitBreathHold] = 4.0f;
    EXPECT_EQ(game::NightVigorFactor(race, true), 1.5f);
    EXPECT_EQ(game::NightVigorFactor(race, false), 1.0f);
    // Night and woods multiply: (1 + 0.5) * (1 + 1) is 3. By day only the woods count, which gives
    // 2.
    EXPECT_EQ(game::RaceRegenFactor(race, true, true), 3.0f);
    EXPECT_EQ(game::RaceRegenFactor(race, false, true), 2.0f);
    EXPECT_EQ(game::RaceRegenFactor(race, false, false), 1.0f);
    // The trait is an addition to the normal breath, so 4 means five times as long.
    EXPECT_EQ(game::BreathHoldFactor(race), 5.0f);
    EXPECT_EQ(game::TraitDisplayName(0), "Mente Adaptable");
    EXPECT_EQ(game::TraitDisplayName(6), "Alas");
    EXPECT_EQ(game::TraitDisplayName(8), "Aliento Largo");
    // The last trait is 8; an index past it gives a placeholder.
    EXPECT_EQ(game::TraitDisplayName(9), "?");
}

TEST(RaceTraits, TheFolderLoadsInNameOrderAndUnknownIdsGiveTheNeutralRace)
{
    TempFolder folder;
    // Written before a_elf.json, so the result cannot come from the order of creation.
    WriteBytes(folder.Path() / "b_elf.json", R"({"id": "elf", "name": "Elfo", "modifiers": {"health": 0.8}})");
    WriteBytes(folder.Path() / "a_elf.json", R"({"id": "elf", "name": "Primero", "modifiers": {"damage": 9}})");
    WriteBytes(folder.Path() / "c_noid.json", R"({"name": "Nadie"})");
    // This broken file, the list after it and the race without an id add no line to the problems,
    // and the dwarf that follows them still loads.
    WriteBytes(folder.Path() / "d_broken.json", R"({"id": "orc",)");
    WriteBytes(folder.Path() / "e_list.json", R"([{"id": "orc"}])");
    WriteBytes(folder.Path() / "f_dwarf.json", R"({"id": "dwarf"})");
    WriteBytes(folder.Path() / "notes.txt", R"({"id": "txt"})");

    game::RaceTable table;
    // Must be gone after the load, which starts from an empty list.
    table.races.push_back(game::RaceTraits{"stale"});
    std::vector<std::string> problems;
    game::LoadRaces(table, folder.Path().string(), problems);
    EXPECT_EQ(problems, std::vector<std::string>{"raza a_elf.json: 'modifiers.damage' debe ser un número entre 0.1 y 5"});
    ASSERT_EQ(table.races.size(), 3u);
    // Both files claim the id elf, and the lookup gives the one from a_elf.json. Its damage of 9
    // was refused, but that does not reject the race.
    EXPECT_EQ(game::FindRace(table, "elf")->name, "Primero");
    EXPECT_EQ(game::FindRace(table, "dwarf")->name, "dwarf");
    const game::RaceTraits* neutral = game::FindRace(table, "Elf");
    // Ids are matched with their case, so "Elf" is unknown. The address is compared to show that
    // the table's own neutral race is returned, not a copy.
    EXPECT_EQ(neutral, &table.defaultRace);
    EXPECT_EQ(game::FindRace(table, "stale"), &table.defaultRace);
    EXPECT_EQ(neutral->health, 1.0f);
    EXPECT_EQ(neutral->traits, (std::array<float, game::kRaceTraitCount>{}));

    // A folder that does not exist still clears the table, so every lookup then gives the neutral
    // race.
    game::LoadRaces(table, (folder.Path() / "none").string(), problems);
    EXPECT_TRUE(table.races.empty());
    EXPECT_EQ(game::FindRace(table, "elf"), &table.defaultRace);
}

}  // namespace
