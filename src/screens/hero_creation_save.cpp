/*
 * Turns the filled-in form into a character file. SaveNewHero drives the rest: it picks a name,
 * refuses one that is taken, builds the hero with its starting kit and writes it. The result goes
 * back as a HeroSaveOutcome with the notice to show. The form itself is changed only when the name
 * is refused.
 */
#include <algorithm>

#include "content/starting_kit.h"
#include "core/file_read.h"
#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "models/races/race_forms.h"
#include "rules/difficulty.h"
#include "saves/save_files.h"
#include "screens/hero_creation.h"
#include "screens/race_texts.h"

namespace screens {
namespace {

constexpr float kTakenNoticeSeconds = 4.0f;
constexpr float kSavedNoticeSeconds = 4.0f;
constexpr float kSaveFailedNoticeSeconds = 5.0f;
constexpr char kStartingKitFile[] = "player/starting_kit.json";

// Works on single bytes and touches only A-Z, so accented letters keep their case: "ÁNA" becomes
// "Ána".
std::string LowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

// The name is expected in its sanitised form, as ChooseNewHeroName returns it, because only the
// listed names are sanitised here. The list check catches what the file check can miss: "ana" is
// taken when "Ana" is listed.
bool CharacterNameTaken(const std::string& charactersFolder, const std::vector<CharacterSummary>& heroes,
                        const std::string& name)
{
    if (FileExists(JoinPath(charactersFolder, name + ".json")))
        return true;
    const std::string lowered = LowerAscii(name);
    return std::any_of(heroes.begin(), heroes.end(), [&lowered](const CharacterSummary& hero) {
        return LowerAscii(SanitizeFileName(hero.name)) == lowered;
    });
}

// A typed name is returned even when taken; SaveNewHero does the refusing. For a blank text, with
// "Aventurero" and "Aventurero 2" taken, the loop moves on to "Aventurero 3" and stops there
// because it is free.
std::string ChooseNewHeroName(const std::string& typed, const std::string& charactersFolder,
                              const std::vector<CharacterSummary>& heroes)
{
    const bool blank = IsBlankText(typed);
    std::string name = SanitizeFileName(blank ? std::string(kBlankHeroName) : typed);
    if (!blank)
        return name;
    // A blank name takes the first free "Aventurero N"; past the limit the save meets the
    // plain name as taken and is refused.
    for (int number = 2; number <= kBlankHeroNumberLimit && CharacterNameTaken(charactersFolder, heroes, name);
         ++number)
        name = std::string(kBlankHeroName) + " " + std::to_string(number);
    return name;
}

Character BuildNewHero(const HeroCreationForm& form, const ModelAssets& races, const game::ItemRegistry& items,
                       const std::string& dataFolder, const std::string& name)
{
    Character hero;
    hero.name = name;
    // With no race at this index, hero.race keeps the value a new Character has.
    if (const game::CreatureSpecies* race = game::RaceByIndex(races, form.raceIndex))
        hero.race = race->id;
    hero.appearance = form.choices;
    // The form's flag counts only if the race has a female variant. hero.race stays the base race,
    // so the body is stored in this flag alone.
    hero.female = form.female && FormHasFemale(form, races);
    hero.level = 1;
    hero.xp = 0;
    hero.inventory.selectedSlot = 0;
    hero.difficulty = std::string(game::DifficultyIdName(form.difficulty));
    if (!dataFolder.empty()) {
        // Kit problems are not shown: the hero starts with what could be added.
        std::vector<std::string> problems;
        game::LoadStartingKit(JoinPath(dataFolder, kStartingKitFile), items, hero.inventory, problems);
    }
    return hero;
}

HeroSaveOutcome SaveNewHero(HeroCreationForm& form, const ModelAssets& races, const game::ItemRegistry& items,
                            const std::string& charactersFolder, const std::string& dataFolder,
                            const std::vector<CharacterSummary>& heroes)
{
    HeroSaveOutcome outcome;
    outcome.name = ChooseNewHeroName(form.name.text, charactersFolder, heroes);
    if (CharacterNameTaken(charactersFolder, heroes, outcome.name)) {
        outcome.notice = TranslateString("Ya hay un personaje que se llama «" + outcome.name + "»");
        outcome.noticeSeconds = kTakenNoticeSeconds;
        // Puts the focus on the name so the player can type another at once. A failed write leaves
        // the focus where it was.
        form.section = kFormSectionName;
        return outcome;
    }
    const Character hero = BuildNewHero(form, races, items, dataFolder, outcome.name);
    std::string error;
    if (!SaveCharacterFile(charactersFolder, hero, items, error)) {
        outcome.notice = TranslateString("Error al guardar personaje: ") + error;
        outcome.noticeSeconds = kSaveFailedNoticeSeconds;
        return outcome;
    }
    outcome.saved = true;
    outcome.notice = TranslateString("¡Héroe «" + outcome.name + "» creado y guardado con éxito!");
    outcome.noticeSeconds = kSavedNoticeSeconds;
    return outcome;
}

}  // namespace screens
