// The heroes screen of the front end: the saved heroes with their turning preview, creating and
// deleting a hero, and choosing one to play. The menu loop runs it and reads its result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "render/menu_list.h"
#include "render/screen_kit.h"
#include "saves/character_files.h"
#include "screens/hero_creation.h"
#include "screens/hero_preview.h"

struct GlyphAtlas;
struct MenuInput;
struct UiBatch;
struct ModelAssets;
namespace game {
struct ItemRegistry;
struct RaceTable;
struct XpRules;
}  // namespace game

namespace screens {

// What the menu loop hands the heroes screen; read only.
struct HeroesScreenArgs {
    ScreenKit kit;
    ModelAssets* appearance = nullptr;
    const game::ItemRegistry* items = nullptr;
    const game::XpRules* experience = nullptr;
    std::string charactersFolder;
    std::string dataFolder;  // may be empty: no starting kit
    std::string currentName;
    const game::RaceTable* raceRules = nullptr;  // may be null
    std::string notice;
};

struct HeroesResult {
    bool play = false;     // the player chose to play the hero in `name`
    bool created = false;  // a hero was created while the list had been empty on entry
    std::string name;      // starts as the current name
};

inline constexpr std::uint8_t kHeroesModeList = 0;
inline constexpr std::uint8_t kHeroesModeCreate = 1;
inline constexpr std::uint8_t kHeroesModeConfirmDelete = 2;

inline constexpr std::int32_t kHeroButtonPlay = 0;
inline constexpr std::int32_t kHeroButtonCreate = 1;
inline constexpr std::int32_t kHeroButtonDelete = 2;
inline constexpr std::int32_t kHeroButtonBack = 3;
inline constexpr std::int32_t kDeleteMenuCancel = 0;
inline constexpr std::int32_t kDeleteMenuConfirm = 1;

inline constexpr float kHeroRowPitch = 70.0f;
inline constexpr float kHeroRowHeight = 62.0f;
inline constexpr std::int32_t kHeroMaxVisibleRows = 5;
inline constexpr float kDoubleClickSeconds = 0.35f;
inline constexpr float kDeleteArmSeconds = 0.4f;

// The screen's columns and panels in UI units, from the window's size and the line height.
struct HeroesLayout {
    float width = 0.0f;
    float height = 0.0f;
    float panelTop = 0.0f;     // T
    float listWidth = 0.0f;    // LW
    float previewWidth = 0.0f;  // PW
    float listLeft = 0.0f;     // LX
    float previewLeft = 0.0f;  // PX
    float panelHeight = 0.0f;  // PH
    float panelBottom = 0.0f;  // B
    float rowsTop = 0.0f;      // RT
    float listMenuTop = 0.0f;
    float confirmMenuTop = 0.0f;
    float creationMenuTop = 0.0f;
    float creationMenuWidth = 0.0f;
    std::int32_t visibleRows = 1;  // V
};
HeroesLayout ComputeHeroesLayout(float width, float height, float lineHeight);

struct HeroesScreenState {
    HeroesResult result;
    bool finished = false;
    std::uint8_t mode = kHeroesModeList;
    bool listEmptyOnEntry = false;
    std::vector<CharacterSummary> heroes;
    std::int32_t selected = 0;
    std::int32_t firstVisible = 0;
    bool buttonsFocused = false;
    float lastRowClick = -10.0f;
    std::string notice;
    float noticeSeconds = 0.0f;
    float deleteArmSeconds = 0.0f;
    float elapsed = 0.0f;
    HeroPreviewState preview;
    std::string previewName;  // the hero the preview record was loaded for
    Character previewHero;
    HeroCreationForm form;
    MenuList buttons;
    MenuList deleteMenu;
};

// The entry steps after the window's: the result, the list, the mode, the form, the menus,
// the preview and the notice handed in. False when there are no base races to show.
bool BeginHeroesScreen(HeroesScreenState& state, const HeroesScreenArgs& args);
// One frame of logic, after the preview's rotation; false once the screen is over.
bool UpdateHeroesScreen(HeroesScreenState& state, const HeroesScreenArgs& args, const MenuInput& input,
                        std::u16string_view typed, const HeroesLayout& layout, float dtSeconds);
// The mode whose keys type into the name field.
bool HeroesScreenTyping(const HeroesScreenState& state);

// Makes the preview record the hero of that name (a level-1 human of that name when its file
// cannot be read); nothing when it already is.
void LoadPreviewCharacter(HeroesScreenState& state, const HeroesScreenArgs& args, const std::string& name);
// False, with the fallen notice, for a row whose hero fell in hardcore; an index outside the
// list is playable.
bool CheckHeroPlayable(HeroesScreenState& state, std::int32_t index);
void ShowHeroesNotice(HeroesScreenState& state, std::string text, float seconds);

// The first base race with that id, or -1.
std::int32_t BaseRaceRow(const ModelAssets& races, std::string_view id);
// The creation form's place in the layout: the list column, and its menu in the preview column.
HeroFormPlace HeroesFormPlace(const HeroesLayout& layout);

// The row's second line: level, race, body, appearance, difficulty and the fallen mark.
std::string HeroRowDetails(const CharacterSummary& hero, const ModelAssets& races);
// "Nivel N · xp / next XP" or the maximum line, and the bar's filled share.
std::string HeroLevelLine(const Character& hero, const game::XpRules& experience, float& fraction);

// The model the preview draws this frame (no race: nothing to draw).
PreviewModel ChoosePreviewModel(const HeroesScreenState& state, ModelAssets& assets, IRenderDevice* device);

// The pedestal's top in the current mode.
float HeroesPedestalTop(const HeroesScreenState& state, const HeroesLayout& layout);
// The first 2D half: title, the two panels and the pedestal.
void DrawHeroesScreenBack(const HeroesScreenState& state, UiBatch& batch, const GlyphAtlas& atlas,
                          const HeroesLayout& layout);
// The second 2D half: the mode's widgets, the captions, the footer and the notice.
void DrawHeroesScreenFront(const HeroesScreenState& state, const HeroesScreenArgs& args, UiBatch& batch,
                           const HeroesLayout& layout, float mouseX, float mouseY);

// The heroes screen from entry to exit; returns with the window's input reset.
HeroesResult RunHeroesScreen(const HeroesScreenArgs& args);

}  // namespace screens
