/*
 * Handles picking, creating and deleting heroes as a small state machine kept in
 * HeroesScreenState. BeginHeroesScreen fills that state, then each UpdateHeroesScreen call passes
 * the frame's input to the handler of the current mode, which may switch mode, reread the list
 * from the characters folder or set finished. The handlers place menus and test clicks against a
 * HeroesLayout, so ComputeHeroesLayout has to run before them with the current window size. The
 * previewed hero is a full record cached by name beside the list of summaries, and
 * ChoosePreviewModel turns either that record or the creation form into a model.
 */
#include "screens/heroes_screen.h"

#include <algorithm>
#include <cmath>

#include "core/translation.h"
#include "models/assets/model_assets.h"
#include "models/races/model_sets.h"
#include "models/races/race_forms.h"
#include "render/menu_input.h"
#include "rules/difficulty.h"
#include "rules/xp_rules.h"
#include "screens/race_texts.h"

namespace screens {
namespace {

constexpr float kEnteredNoticeSeconds = 6.0f;
constexpr float kFallenNoticeSeconds = 4.0f;
constexpr float kDeletedNoticeSeconds = 3.5f;
constexpr float kDeleteFailedNoticeSeconds = 4.0f;
constexpr std::uint32_t kHotbarSlots = 9;

// The fixed part of the space above the panels, 97.5 units in all; ComputeHeroesLayout adds the
// line height and a margin that grows with the window.
constexpr float kTitleChromeUnits = 2.0f + 10.0f + 59.5f + 8.0f + 4.0f + 14.0f;
constexpr float kTitleMarginShare = 0.025f;
constexpr float kTitleMarginMinimum = 14.0f;
constexpr float kColumnGap = 32.0f;
constexpr float kColumnMargin = 28.0f;
constexpr float kFooterUnits = 2.0f + 30.0f + 14.0f;
constexpr float kPanelMinimumHeight = 400.0f;
constexpr float kPanelInset = 16.0f;
constexpr float kRowsTopOffset = 16.0f;
constexpr float kConfirmMenuOffset = 260.0f;
constexpr float kCreationMenuMaxWidth = 380.0f;
constexpr std::int32_t kListButtonCount = 4;
constexpr std::int32_t kCreationButtonCount = 2;

float MenuHeightOf(std::int32_t entries) { return static_cast<float>(entries) * kMenuRowPitch - 10.0f; }

// The order must match kHeroButtonPlay to kHeroButtonBack, because UpdateListMode compares the
// chosen entry with those constants. Adding or removing an entry also means changing
// kListButtonCount, from which the layout works out where the menu starts.
std::vector<MenuEntry> ListButtons()
{
    return {
        {"Jugar con este héroe", "Selecciona este personaje para explorar los mundos", true},
        {"Crear nuevo héroe", "Crea un nuevo personaje con nombre, raza y aspecto", true},
        {"Eliminar personaje", "Borra permanentemente el héroe seleccionado", true},
        {"Volver al Menú", "Regresa al menú principal sin cambios", true},
    };
}

// The order must match kDeleteMenuCancel and kDeleteMenuConfirm; swapping the texts alone would
// make the entry labelled as cancel delete the hero.
std::vector<MenuEntry> DeleteButtons()
{
    return {
        {"Cancelar", "Conserva el personaje y vuelve a la lista", true},
        {"Eliminar definitivamente", "Borra el personaje y todo su inventario", true},
    };
}

std::int32_t HeroCount(const HeroesScreenState& state) { return static_cast<std::int32_t>(state.heroes.size()); }

bool ValidRow(const HeroesScreenState& state, std::int32_t index) { return index >= 0 && index < HeroCount(state); }

void Finish(HeroesScreenState& state) { state.finished = true; }

// May refuse without finishing the screen, so callers test state.finished afterwards. The row is
// checked here as well because CheckHeroPlayable answers true for an index outside the list.
void PlayHero(HeroesScreenState& state, std::int32_t index)
{
    if (!ValidRow(state, index) || !CheckHeroPlayable(state, index))
        return;
    state.result.play = true;
    state.result.name = state.heroes[static_cast<std::size_t>(index)].name;
    Finish(state);
}

// Moves the window of rows just far enough to show the selection. With 5 visible rows from row 0,
// selecting row 5 makes row 1 the first; selecting row 0 again brings it back to 0.
void ScrollToSelection(HeroesScreenState& state, std::int32_t visibleRows)
{
    if (state.selected < state.firstVisible)
        state.firstVisible = state.selected;
    else if (state.selected >= state.firstVisible + visibleRows)
        state.firstVisible = state.selected - visibleRows + 1;
}

// Replaces the summaries but leaves state.selected alone, an index that may no longer fit, so the
// callers set or clamp it afterwards.
void ReloadHeroes(HeroesScreenState& state, const HeroesScreenArgs& args)
{
    state.heroes = ListCharacters(args.charactersFolder, *args.items);
}

float ListCentre(const HeroesLayout& layout) { return layout.listLeft + layout.listWidth * 0.5f; }

void ClickHeroRow(HeroesScreenState& state, const HeroesScreenArgs& args, const MenuInput& input,
                  const HeroesLayout& layout)
{
    if (input.mouseX < layout.listLeft || input.mouseX > layout.listLeft + layout.listWidth)
        return;
    for (std::int32_t k = 0; k < layout.visibleRows; ++k) {
        const std::int32_t row = state.firstVisible + k;
        const float top = layout.rowsTop + static_cast<float>(k) * kHeroRowPitch;
        // Rows are 62 units tall on a pitch of 70, so the 8 units between them belong to no row.
        // With rowsTop at 150 the second row takes clicks from 220 up to, but not including, 282.
        if (!ValidRow(state, row) || input.mouseY < top || input.mouseY >= top + kHeroRowHeight)
            continue;
        // A double click is a second click on the row already selected, within 0.35 s.
        // lastRowClick starts at -10 so that the first click of a visit cannot count as the second
        // of a pair.
        if (row == state.selected && state.elapsed - state.lastRowClick < kDoubleClickSeconds) {
            PlayHero(state, row);
            return;
        }
        state.selected = row;
        state.buttonsFocused = false;
        state.lastRowClick = state.elapsed;
        LoadPreviewCharacter(state, args, state.heroes[static_cast<std::size_t>(row)].name);
        return;
    }
}

void UpdateListMode(HeroesScreenState& state, const HeroesScreenArgs& args, const MenuInput& input,
                    const HeroesLayout& layout)
{
    if (input.back) {
        Finish(state);
        return;
    }
    const std::int32_t count = HeroCount(state);
    if (count > 0) {
        state.selected = std::clamp(state.selected, 0, count - 1);
        // Runs each frame but reads a file only when the name has changed. A selection moved by
        // the keys further down therefore reaches the preview on the next frame, while a row click
        // loads it at once.
        LoadPreviewCharacter(state, args, state.heroes[static_cast<std::size_t>(state.selected)].name);
    }
    // Without more rows than fit, the upper bound of the clamp below could be negative, which
    // std::clamp does not allow with a lower bound of 0.
    if (input.wheel != 0.0f && count > layout.visibleRows) {
        // A positive wheel value scrolls towards the top, and fractions are dropped: 0.5 moves
        // nothing, -2.0 moves two rows down. Only the view moves; the selection stays and may
        // leave it.
        state.firstVisible -= static_cast<std::int32_t>(std::trunc(input.wheel));
        state.firstVisible = std::clamp(state.firstVisible, 0, count - layout.visibleRows);
    }
    if (input.tab)
        state.buttonsFocused = !state.buttonsFocused;
    // The keys of a frame that began on the list stay with the list, even when Down moved the focus.
    const bool keysOnList = !state.buttonsFocused;
    if (keysOnList && count > 0) {
        if (input.up && state.selected > 0) {
            --state.selected;
            ScrollToSelection(state, layout.visibleRows);
        } else if (input.down) {
            // Down on the last row passes the focus to the buttons instead of wrapping to the
            // first row.
            if (state.selected >= count - 1) {
                state.buttonsFocused = true;
            } else {
                ++state.selected;
                ScrollToSelection(state, layout.visibleRows);
            }
        } else if (input.confirm) {
            PlayHero(state, state.selected);
            if (state.finished)
                return;
        }
    }
    if (input.click && count > 0) {
        ClickHeroRow(state, args, input, layout);
        if (state.finished)
            return;
    }

    // Keys reach the buttons only while they have the focus; Up on the first one gives it back.
    MenuInput buttonInput = input;
    // Only the keys are masked; the mouse position and click stay in the copy whichever part has
    // the focus.
    if (keysOnList) {
        buttonInput.up = false;
        buttonInput.down = false;
        buttonInput.confirm = false;
    } else if (input.up && state.buttons.selection == kHeroButtonPlay) {
        state.buttonsFocused = false;
        // Taken out of the copy so that one press does not both return the focus to the list and
        // act on the menu.
        buttonInput.up = false;
    }
    state.buttons.width = layout.listWidth - 2.0f * kPanelInset;
    const std::int32_t chosen = UpdateMenuList(state.buttons, buttonInput, ListCentre(layout), layout.listMenuTop);
    // With an empty list, Play and Delete are ignored, since state.selected then refers to no
    // hero.
    if (chosen == kHeroButtonPlay && count > 0) {
        PlayHero(state, state.selected);
    } else if (chosen == kHeroButtonCreate) {
        EnterHeroCreation(state.form, *args.appearance);
        state.mode = kHeroesModeCreate;
    } else if (chosen == kHeroButtonDelete && count > 0) {
        state.mode = kHeroesModeConfirmDelete;
        // Both are set again on each opening: the menu starts on Cancel, and the countdown
        // restarts so that a quick repeat of the opening press cannot confirm the deletion.
        SelectMenuEntry(state.deleteMenu, kDeleteMenuCancel);
        state.deleteArmSeconds = kDeleteArmSeconds;
    } else if (chosen == kHeroButtonBack) {
        Finish(state);
    }
}

// The caller must have checked that state.selected is a valid row. On failure the list and
// selection stay as they were and only the notice tells the player.
void DeleteSelectedHero(HeroesScreenState& state, const HeroesScreenArgs& args)
{
    // A copy, because ReloadHeroes replaces the list that holds the name and the closing notice
    // still needs it.
    const std::string name = state.heroes[static_cast<std::size_t>(state.selected)].name;
    std::string error;
    if (!DeleteCharacter(args.charactersFolder, name, error)) {
        ShowHeroesNotice(state, TranslateString("Error al borrar: ") + error, kDeleteFailedNoticeSeconds);
        state.mode = kHeroesModeList;
        return;
    }
    ReloadHeroes(state, args);
    const std::int32_t count = HeroCount(state);
    // Deleting the last of four heroes moves the selection from 3 to 2. An emptied list gives -1
    // here, which the next branch turns into 0 before opening creation.
    if (state.selected >= count)
        state.selected = count - 1;
    if (count == 0) {
        state.selected = 0;
        state.mode = kHeroesModeCreate;
    } else {
        state.mode = kHeroesModeList;
        LoadPreviewCharacter(state, args, state.heroes[static_cast<std::size_t>(state.selected)].name);
    }
    ShowHeroesNotice(state, TranslateString("Personaje «" + name + "» eliminado"), kDeletedNoticeSeconds);
}

void UpdateConfirmDeleteMode(HeroesScreenState& state, const HeroesScreenArgs& args, const MenuInput& input,
                             const HeroesLayout& layout, float dtSeconds)
{
    if (input.back) {
        state.mode = kHeroesModeList;
        return;
    }
    // A confirmation chosen before this reaches zero is dropped, not remembered, and the menu
    // stays open. With frames of 0.25 s the 0.4 s go to 0.15 and then to 0, so the second frame is
    // the first that can delete.
    state.deleteArmSeconds = std::max(state.deleteArmSeconds - dtSeconds, 0.0f);
    state.deleteMenu.width = layout.listWidth - 2.0f * kPanelInset;
    const std::int32_t chosen =
        UpdateMenuList(state.deleteMenu, input, ListCentre(layout), layout.confirmMenuTop);
    if (chosen == kDeleteMenuCancel)
        state.mode = kHeroesModeList;
    else if (chosen == kDeleteMenuConfirm && state.deleteArmSeconds <= 0.0f && ValidRow(state, state.selected))
        DeleteSelectedHero(state, args);
}

// Finds the new hero by name in the reloaded list, because its row there is not known beforehand;
// row 0 is selected if the name is not found.
void FinishSave(HeroesScreenState& state, const HeroesScreenArgs& args, const std::string& name)
{
    ReloadHeroes(state, args);
    state.selected = 0;
    for (std::int32_t i = 0; i < HeroCount(state); ++i) {
        if (state.heroes[static_cast<std::size_t>(i)].name == name) {
            state.selected = i;
            break;
        }
    }
    ScrollToSelection(state, kHeroMaxVisibleRows);
    // LoadPreviewCharacter skips a name it already holds, so the cached name is cleared to make it
    // read the file just saved.
    state.previewName.clear();
    LoadPreviewCharacter(state, args, state.heroes.empty() ? name : state.heroes[static_cast<std::size_t>(state.selected)].name);
    state.mode = kHeroesModeList;
    state.buttonsFocused = false;
    // This flag lasts for the whole visit, so a second hero saved before leaving replaces the
    // first in result.name. Playing a hero later overwrites the name too.
    if (state.listEmptyOnEntry) {
        state.result.created = true;
        state.result.name = name;
    }
}

void UpdateCreateMode(HeroesScreenState& state, const HeroesScreenArgs& args, const MenuInput& input,
                      std::u16string_view typed, const HeroesLayout& layout)
{
    const HeroFormOutcome outcome =
        UpdateHeroCreationForm(state.form, *args.appearance, input, typed, HeroesFormPlace(layout));
    if (outcome == HeroFormOutcome::Cancel) {
        // With no heroes there is no list to go back to, so cancelling creation leaves the screen.
        if (state.heroes.empty())
            Finish(state);
        else
            state.mode = kHeroesModeList;
        return;
    }
    if (outcome != HeroFormOutcome::Save)
        return;
    const HeroSaveOutcome saved = SaveNewHero(state.form, *args.appearance, *args.items, args.charactersFolder,
                                              args.dataFolder, state.heroes);
    // Shown for failure as well as success. After a failed save the mode stays on creation, so the
    // player can go on from the form.
    ShowHeroesNotice(state, saved.notice, saved.noticeSeconds);
    if (saved.saved)
        FinishSave(state, args, saved.name);
}

}  // namespace

// Searches only the first HeroBaseRaceCount rows, so the base races must come first in
// raceDefinitions; an id found only further on gives -1.
std::int32_t BaseRaceRow(const ModelAssets& races, std::string_view id)
{
    const std::int32_t count = HeroBaseRaceCount(races);
    for (std::int32_t row = 0; row < count; ++row) {
        if (races.raceDefinitions[static_cast<std::size_t>(row)].id == id)
            return row;
    }
    return -1;
}

HeroFormPlace HeroesFormPlace(const HeroesLayout& layout)
{
    HeroFormPlace place;
    place.left = layout.listLeft;
    place.width = layout.listWidth;
    place.rowsTop = layout.rowsTop;
    place.menuCentreX = layout.previewLeft + layout.previewWidth * 0.5f;
    place.menuTop = layout.creationMenuTop;
    place.menuWidth = layout.creationMenuWidth;
    return place;
}

// Fields build on earlier ones, so the order of the assignments matters. At width 1280 the list is
// capped at 540 and the preview at 460; with the gap of 32 they take 1032, so the list starts at
// 124 and the preview at 696. At width 800 they are raised to 420 and 320, and the left margin is
// held at 28.
HeroesLayout ComputeHeroesLayout(float width, float height, float lineHeight)
{
    HeroesLayout layout;
    layout.width = width;
    layout.height = height;
    // The margin is 18 units at height 720; below 560 the minimum of 14 takes over.
    layout.panelTop = lineHeight + kTitleChromeUnits + std::max(kTitleMarginShare * height, kTitleMarginMinimum);
    layout.listWidth = std::clamp(0.44f * width, 420.0f, 540.0f);
    layout.previewWidth = std::clamp(0.36f * width, 320.0f, 460.0f);
    layout.listLeft = std::max((width - (layout.previewWidth + layout.listWidth + kColumnGap)) * 0.5f, kColumnMargin);
    layout.previewLeft = layout.listLeft + layout.listWidth + kColumnGap;
    // The minimum of 400 wins over fitting the window, so in a short window the panel runs past
    // its lower edge.
    layout.panelHeight = std::max(height - layout.panelTop - (lineHeight + kFooterUnits), kPanelMinimumHeight);
    layout.panelBottom = layout.panelTop + layout.panelHeight;
    layout.rowsTop = layout.panelTop + kRowsTopOffset;
    layout.listMenuTop = layout.panelBottom - kPanelInset - MenuHeightOf(kListButtonCount);
    // The last row needs no gap after it, so n rows take 70n - 8 units and the 8 is added back
    // before dividing. A space of 272 units gives 280 / 70 = 4 rows; without the 8 it would give
    // 3.
    const auto rows = static_cast<std::int32_t>(
        std::trunc((layout.listMenuTop - 24.0f - layout.rowsTop + 8.0f) / kHeroRowPitch));
    // At least one row is needed: with none, ScrollToSelection would put the first visible row one
    // past the selection.
    layout.visibleRows = std::clamp(rows, 1, kHeroMaxVisibleRows);
    layout.confirmMenuTop = layout.panelTop + kConfirmMenuOffset;
    layout.creationMenuWidth = std::min(layout.previewWidth - 2.0f * kPanelInset, kCreationMenuMaxWidth);
    layout.creationMenuTop = layout.panelBottom - kPanelInset - MenuHeightOf(kCreationButtonCount);
    return layout;
}

// Expects a newly constructed state: finished, elapsed and lastRowClick are not reset here.
bool BeginHeroesScreen(HeroesScreenState& state, const HeroesScreenArgs& args)
{
    // Set before the check below, so that even a false return leaves the current name in the
    // result.
    state.result = HeroesResult{false, false, args.currentName};
    // The mode handlers dereference appearance and items without testing them again, so they rely
    // on this check.
    if (args.appearance == nullptr || args.items == nullptr || HeroBaseRaceCount(*args.appearance) <= 0)
        return false;
    ReloadHeroes(state, args);
    state.listEmptyOnEntry = state.heroes.empty();
    state.mode = state.heroes.empty() ? kHeroesModeCreate : kHeroesModeList;
    state.selected = 0;
    if (!args.currentName.empty()) {
        for (std::int32_t i = 0; i < HeroCount(state); ++i) {
            if (state.heroes[static_cast<std::size_t>(i)].name == args.currentName) {
                state.selected = i;
                break;
            }
        }
    }
    state.firstVisible = 0;
    state.buttonsFocused = false;
    PrepareHeroCreationForm(state.form, *args.appearance);
    SetMenuEntries(state.buttons, ListButtons());
    SetMenuEntries(state.deleteMenu, DeleteButtons());
    InitHeroPreview(state.preview);
    state.previewName.clear();
    state.previewHero = Character{};
    if (!args.notice.empty())
        ShowHeroesNotice(state, args.notice, kEnteredNoticeSeconds);
    return true;
}

bool HeroesScreenTyping(const HeroesScreenState& state)
{
    return state.mode == kHeroesModeCreate && state.form.section == kFormSectionName;
}

bool UpdateHeroesScreen(HeroesScreenState& state, const HeroesScreenArgs& args, const MenuInput& input,
                        std::u16string_view typed, const HeroesLayout& layout, float dtSeconds)
{
    if (state.finished)
        return false;
    state.elapsed += dtSeconds;
    // Counted down before the handlers run, so a notice raised this frame keeps its full time. The
    // value can end slightly below zero.
    if (state.noticeSeconds > 0.0f)
        state.noticeSeconds -= dtSeconds;
    // One handler runs per frame, and a mode it sets takes effect on the next, so the press that
    // opens the delete menu is not also given to that menu.
    switch (state.mode) {
    case kHeroesModeCreate:
        UpdateCreateMode(state, args, input, typed, layout);
        break;
    case kHeroesModeConfirmDelete:
        UpdateConfirmDeleteMode(state, args, input, layout, dtSeconds);
        break;
    default:
        UpdateListMode(state, args, input, layout);
        break;
    }
    return !state.finished;
}

void ShowHeroesNotice(HeroesScreenState& state, std::string text, float seconds)
{
    state.notice = std::move(text);
    state.noticeSeconds = seconds;
}

void LoadPreviewCharacter(HeroesScreenState& state, const HeroesScreenArgs& args, const std::string& name)
{
    // An empty previewName means nothing is cached, so an empty name must not count as a match.
    if (!name.empty() && name == state.previewName)
        return;
    // Recorded before the read, so that an unreadable file is not tried again on each frame; its
    // substitute stays until another name is asked for or previewName is cleared.
    state.previewName = name;
    std::vector<std::string> problems;
    std::string error;
    if (LoadCharacterFile(args.charactersFolder, name, *args.items, state.previewHero, problems, error) == 1)
        return;
    // Starts from a blank record so that nothing from the previous hero or a failed read remains
    // in it.
    state.previewHero = Character{};
    state.previewHero.name = name;
    state.previewHero.race = "human";
    state.previewHero.level = 1;
}

bool CheckHeroPlayable(HeroesScreenState& state, std::int32_t index)
{
    if (!ValidRow(state, index))
        return true;
    const CharacterSummary& hero = state.heroes[static_cast<std::size_t>(index)];
    if (!hero.fallen)
        return true;
    ShowHeroesNotice(state, TranslateString("«" + hero.name + "» cayó en hardcore: ya no se puede jugar"),
                     kFallenNoticeSeconds);
    return false;
}

std::string HeroRowDetails(const CharacterSummary& hero, const ModelAssets& races)
{
    const std::int32_t row = BaseRaceRow(races, hero.race);
    // Stays null when the saved race is not among the base races; the line is still built, with
    // the race name taken from the saved id.
    const game::CreatureSpecies* race = row >= 0 ? &races.raceDefinitions[static_cast<std::size_t>(row)] : nullptr;
    std::uint8_t difficulty = 0;
    if (!game::ParseDifficultyName(hero.difficulty, difficulty))
        difficulty = 0;
    std::string line = "Nv. " + std::to_string(hero.level) + " · " + RaceListName(hero.race);
    if (hero.female)
        line += " (mujer)";
    line += " · " + AppearanceLabel(race, hero.appearance);
    line += " · " + std::string(game::DifficultyDisplayName(difficulty));
    if (hero.fallen)
        line += " · CAÍDO";
    return line;
}

std::string HeroLevelLine(const Character& hero, const game::XpRules& experience, float& fraction)
{
    const std::uint64_t next = game::XpToNextLevel(hero.level, experience);
    // Zero means there is no further level; returning here also keeps it from being the divisor
    // below.
    if (next == 0) {
        fraction = 1.0f;
        return "Nivel " + std::to_string(hero.level) + " (Máximo alcanzado)";
    }
    // 50 of 200 XP fills 0.25 of the bar. XP beyond the requirement fills it to 1, while the text
    // still shows the real numbers.
    fraction = std::clamp(static_cast<float>(static_cast<double>(hero.xp) / static_cast<double>(next)), 0.0f, 1.0f);
    return "Nivel " + std::to_string(hero.level) + " · " + std::to_string(hero.xp) + " / " + std::to_string(next) +
           " XP";
}

PreviewModel ChoosePreviewModel(const HeroesScreenState& state, ModelAssets& assets, IRenderDevice* device)
{
    PreviewModel model;
    // Creation shows the form's current choices with an empty hand; the other modes show the
    // cached record of the selected hero.
    if (state.mode == kHeroesModeCreate) {
        const std::int32_t row = FormEffectiveRace(state.form, assets);
        model.race = game::RaceByIndex(assets, row);
        model.modelSet = game::BuildRaceModelSet(assets, device, row, state.form.choices);
        return model;
    }
    // The model returned here has no race, so nothing is drawn.
    if (!ValidRow(state, state.selected))
        return model;
    const Character& hero = state.previewHero;
    std::int32_t row = BaseRaceRow(assets, hero.race);
    if (row >= 0) {
        // The saved id names a base race; the body is chosen by moving from that row to its
        // variant before the model set is built.
        row = RaceVariantIndex(assets, row, hero.female);
        model.race = game::RaceByIndex(assets, row);
        model.modelSet = game::BuildRaceModelSet(assets, device, row, hero.appearance);
    } else {
        // A race no longer loaded: the default race as it comes, without the hero's looks.
        model.race = game::RaceByIndex(assets, game::DefaultRaceIndex(assets));
    }
    // Only slots 0 to 8 can put an item in the hand; a larger saved index leaves it empty and is
    // not passed to Slot. This applies to the default race as well.
    const std::uint32_t slot = hero.inventory.selectedSlot;
    if (slot < kHotbarSlots && !hero.inventory.Slot(slot).IsEmpty())
        model.hand = game::HeldItemModel(assets, hero.inventory.Slot(slot).item);
    return model;
}

}  // namespace screens
