#pragma once

// Races and heroes for the heroes screen tests: three base races (a human with two
// appearance options, an elf with a female variant and no options, a dwarf with neither),
// the elf's female row after them, and hero files written into a temporary folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/assets/model_assets.h"
#include "saves/character_files.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"

namespace hero_fixture {

inline game::AppearanceOption Option(const std::string& name, std::vector<std::string> choices)
{
    game::AppearanceOption option;
    option.id = name;
    option.name = name;
    option.indices = {1};
    for (std::size_t i = 0; i < choices.size(); ++i)
        option.choiceColours.push_back(0xFF000000u | static_cast<std::uint32_t>(0x202020u * (i + 1)));
    option.choiceNames = std::move(choices);
    return option;
}

inline game::CreatureSpecies Race(const std::string& id, const std::string& name)
{
    game::CreatureSpecies race;
    race.id = id;
    race.name = name;
    return race;
}

inline void FillRaces(ModelAssets& assets)
{
    game::CreatureSpecies human = Race("human", "Humano");
    human.appearance = {Option("Piel", {"Clara", "Morena", "Oscura"}), Option("Pelo", {"Castaño", "Rubio"})};
    assets.raceDefinitions = {human, Race("elf", "Elfo"), Race("dwarf", "Enano"), Race("elf_f", "Elfa")};
    assets.raceDefinitions.back().female = true;
    assets.baseRaceCount = 3;
    assets.femaleRaceIndex = {-1, 3, -1};
}

inline Character Hero(const std::string& name, const std::string& race = "human")
{
    Character hero;
    hero.name = name;
    hero.race = race;
    hero.difficulty = "normal";
    return hero;
}

inline void WriteHero(const testing_support::TempFolder& folder, const Character& hero)
{
    std::string error;
    ASSERT_TRUE(SaveCharacterFile(folder.Path().string(), hero, ShippedItemRegistry(), error)) << error;
}

}  // namespace hero_fixture
