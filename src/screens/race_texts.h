// The words the heroes screen and its creation form use for races and heroes: names,
// descriptions, the one-line summary of a race's rule bonuses and a hero's appearance label.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {
struct CreatureSpecies;
struct RaceTable;
}  // namespace game

namespace screens {

struct BuiltinRaceText {
    std::string_view id;
    std::string_view name;
    std::string_view description;
    std::string_view bonus;
};

// The row of the built-in race texts with exactly this id, or null.
const BuiltinRaceText* FindBuiltinRaceText(std::string_view raceId);

// The name in list rows and hero details: the built-in name, else the id itself.
std::string RaceListName(std::string_view raceId);
// The name on the creation form: the built-in name, else the race file's own name.
std::string RaceFormName(const game::CreatureSpecies& race);
// The built-in description, else the race file's; empty when neither has one.
std::string RaceDescription(const game::CreatureSpecies& race);

// The rule bonuses as "+20% vida · Sigilo" pieces; without rules, the fallback text.
std::string BuildRaceBonusLine(const game::RaceTable* raceRules, std::string_view raceId,
                               std::string_view fallbackText);
// The same with the built-in bonus text of the race as the fallback.
std::string RaceBonusText(const game::RaceTable* raceRules, std::string_view raceId);
// Appends "+N% word" (after " · " when the line holds something) unless m is within 0.001 of 1.
void AppendModifierPercent(std::string& line, std::string_view word, float multiplier);

// "Option: Choice" for the first option whose choice is not the first; "aspecto original"
// when none is, or without a race.
std::string AppearanceLabel(const game::CreatureSpecies* race, const std::vector<std::uint8_t>& choices);

// True for an empty text or one made only of spaces, tabs, line feeds and carriage returns.
bool IsBlankText(std::string_view text);

}  // namespace screens
