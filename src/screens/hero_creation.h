// The creation form of the heroes screen: name, base race, appearance and body, difficulty,
// and the save of a new hero with the starting kit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "render/menu_list.h"
#include "render/text_field.h"
#include "saves/character_files.h"

struct MenuInput;
struct ModelAssets;
struct UiBatch;
namespace game {
struct ItemRegistry;
struct RaceTable;
}  // namespace game

namespace screens {

inline constexpr std::uint64_t kHeroNameMaxBytes = 20;
inline constexpr char kBlankHeroName[] = "Aventurero";
inline constexpr int kBlankHeroNumberLimit = 999;
inline constexpr std::uint8_t kDefaultHeroDifficulty = 1;  // "Normal"

// Focused sections, in Tab order.
inline constexpr std::uint8_t kFormSectionName = 0;
inline constexpr std::uint8_t kFormSectionRace = 1;
inline constexpr std::uint8_t kFormSectionAppearance = 2;
inline constexpr std::uint8_t kFormSectionDifficulty = 3;
inline constexpr std::uint8_t kFormSectionButtons = 4;
inline constexpr std::uint8_t kFormSectionCount = 5;

inline constexpr std::int32_t kCreationMenuSave = 0;
inline constexpr std::int32_t kCreationMenuCancel = 1;

struct HeroCreationForm {
    TextField name{kBlankHeroName, kHeroNameMaxBytes};
    std::int32_t raceIndex = 0;          // among the base races
    std::vector<std::uint8_t> choices;   // one per appearance option of the race
    std::int32_t appearanceRow = 0;
    bool female = false;
    std::uint8_t difficulty = kDefaultHeroDifficulty;
    std::uint8_t section = kFormSectionName;
    MenuList menu;
};

// Where the form lies on the screen, in UI units.
struct HeroFormPlace {
    float left = 0.0f;        // the list column
    float width = 0.0f;
    float rowsTop = 0.0f;
    float menuCentreX = 0.0f;  // the creation menu, in the preview column
    float menuTop = 0.0f;
    float menuWidth = 0.0f;
};

// The form's boxes from the rows top down, shared by its input and its drawing.
struct HeroFormGeometry {
    float raceLabelTop = 0.0f;
    float raceBoxTop = 0.0f;
    float raceButtonTop = 0.0f;
    float appearanceLabelTop = 0.0f;
    float appearanceTop = 0.0f;  // A
    float appearanceBottom = 0.0f;
    float difficultyLabelTop = 0.0f;
    float difficultyTop = 0.0f;  // D
    float rowButtonLeft = 0.0f;   // the "<" of an appearance row
    float rowButtonRight = 0.0f;  // its ">"
};
HeroFormGeometry ComputeHeroFormGeometry(const HeroFormPlace& place, std::int32_t appearanceRows);

enum class HeroFormOutcome { None, Save, Cancel };

// The base races there are records for.
std::int32_t HeroBaseRaceCount(const ModelAssets& races);

// The form at its defaults: the default race, no choices made, "Normal", the name section.
void PrepareHeroCreationForm(HeroCreationForm& form, const ModelAssets& races);
// From the list's "Crear nuevo héroe": the name section, "Guardar Personaje" selected, the
// name "Aventurero" and the appearance reset; race, body and difficulty stay.
void EnterHeroCreation(HeroCreationForm& form, const ModelAssets& races);

bool FormHasFemale(const HeroCreationForm& form, const ModelAssets& races);
// The appearance rows: one per option, plus the body row first when the race has a female variant.
std::int32_t FormAppearanceRows(const HeroCreationForm& form, const ModelAssets& races);
// The race drawn and saved as the body: the female variant when chosen and present.
std::int32_t FormEffectiveRace(const HeroCreationForm& form, const ModelAssets& races);

void ResetAppearanceChoices(HeroCreationForm& form, const ModelAssets& races);
// Steps the race by -1 or +1 among the base races, wrapping, and resets the appearance.
void CycleFormRace(HeroCreationForm& form, const ModelAssets& races, int step);
void CycleAppearanceRow(HeroCreationForm& form, const ModelAssets& races, std::int32_t row, int step);
void CycleDifficulty(HeroCreationForm& form, int step);

// One frame of the form: the keyboard by section, clicks in the list column and the creation
// menu. Save and Cancel are for the screen to carry out.
HeroFormOutcome UpdateHeroCreationForm(HeroCreationForm& form, const ModelAssets& races, const MenuInput& input,
                                       std::u16string_view typed, const HeroFormPlace& place);

// A file of that name exists, or a listed hero's sanitised name equals it with A-Z lowered.
bool CharacterNameTaken(const std::string& charactersFolder, const std::vector<CharacterSummary>& heroes,
                        const std::string& name);
// The name a save uses: the typed text sanitised, or for a blank text "Aventurero", numbered
// from 2 while taken.
std::string ChooseNewHeroName(const std::string& typed, const std::string& charactersFolder,
                              const std::vector<CharacterSummary>& heroes);
// The new hero of the form with the starting kit of the data folder (none when it is empty).
Character BuildNewHero(const HeroCreationForm& form, const ModelAssets& races, const game::ItemRegistry& items,
                       const std::string& dataFolder, const std::string& name);

// What a save did: the hero's name, whether it was written, and the notice to show.
struct HeroSaveOutcome {
    bool saved = false;
    std::string name;
    std::string notice;
    float noticeSeconds = 0.0f;
};
// Saves the form's hero unless its name is taken (the name section then gets the focus).
HeroSaveOutcome SaveNewHero(HeroCreationForm& form, const ModelAssets& races, const game::ItemRegistry& items,
                            const std::string& charactersFolder, const std::string& dataFolder,
                            const std::vector<CharacterSummary>& heroes);

// The form in the list column and its menu in the preview column.
void DrawHeroCreationForm(const HeroCreationForm& form, const ModelAssets& races, const game::RaceTable* raceRules,
                          UiBatch& batch, const HeroFormPlace& place, float mouseX, float mouseY,
                          double elapsedSeconds);

}  // namespace screens
