/*
 * Runs the form that creates a hero: name, race, appearance, difficulty and the two closing
 * buttons. Each frame UpdateHeroCreationForm gives the keys to the focused section, then applies a
 * click, then updates the button menu, and returns whether to save, cancel or go on. All state
 * lives in the HeroCreationForm, whose choices must match the appearance options of its race, so a
 * change of race resets them. Clicks are tested against the boxes from ComputeHeroFormGeometry,
 * which move with the number of appearance rows. PrepareHeroCreationForm has to run before the
 * other steps, as it fills the menu.
 */
#include "screens/hero_creation.h"

#include <algorithm>

#include "models/assets/model_assets.h"
#include "models/races/race_forms.h"
#include "render/menu_input.h"
#include "rules/difficulty.h"

namespace screens {
namespace {

constexpr float kNameFieldHeight = 58.0f;
// The offsets down to the appearance box count from the top of the rows. What lies below that box
// uses gaps from its bottom instead, because its height varies.
constexpr float kRaceLabelOffset = 68.0f;
constexpr float kRaceBoxOffset = 90.0f;
constexpr float kRaceBoxHeight = 112.0f;
constexpr float kRaceButtonOffset = 98.0f;
constexpr float kRaceButtonWidth = 38.0f;
constexpr float kRaceButtonHeight = 32.0f;
constexpr float kRaceButtonInset = 12.0f;
constexpr float kAppearanceLabelOffset = 212.0f;
constexpr float kAppearanceBoxOffset = 234.0f;
constexpr float kAppearanceRowPitch = 26.0f;
constexpr float kAppearanceRowInset = 5.0f;
constexpr float kAppearanceEmptyHeight = 34.0f;
constexpr float kAppearancePadding = 10.0f;
constexpr float kRowButtonWidth = 26.0f;
// Right insets run from the column's right edge to the button's left edge, so they include the
// button: 36 is 26 of button and 10 of margin.
constexpr float kRowButtonRightInset = 36.0f;
constexpr float kRowButtonColumn = 0.4f;
constexpr float kDifficultyLabelGap = 10.0f;
constexpr float kDifficultyBoxGap = 32.0f;
constexpr float kDifficultyBoxHeight = 54.0f;
constexpr float kDifficultyButtonWidth = 30.0f;
constexpr float kDifficultyButtonHeight = 26.0f;
constexpr float kDifficultyButtonInset = 4.0f;
constexpr float kDifficultyLeftInset = 12.0f;
// 30 of button and 12 of margin, which mirrors the left inset.
constexpr float kDifficultyRightInset = 42.0f;

// The order matters: these positions must agree with kCreationMenuSave and kCreationMenuCancel,
// which the update compares with the activated entry.
std::vector<MenuEntry> CreationEntries()
{
    return {
        {"Guardar Personaje", "Lo añade a la lista con su kit inicial", true},
        {"Cancelar", "Vuelve a la lista de personajes", true},
    };
}

// Looks up the base race even when the female variant is chosen, so the appearance options come
// from the base race. The result can be null, and callers test for that.
const game::CreatureSpecies* FormRace(const HeroCreationForm& form, const ModelAssets& races)
{
    return game::RaceByIndex(races, form.raceIndex);
}

// Both ends count as inside, so where two ranges touch, the one tested first wins.
bool Within(float value, float from, float to) { return value >= from && value <= to; }

// The step of a click on a "<" (-1) or ">" (+1) button of the given width, else 0.
int ButtonStep(float x, float leftButton, float rightButton, float width)
{
    if (Within(x, leftButton, leftButton + width))
        return -1;
    if (Within(x, rightButton, rightButton + width))
        return 1;
    return 0;
}

void UpdateNameSection(HeroCreationForm& form, const MenuInput& input, std::u16string_view typed)
{
    // The typed text is applied before the focus moves, so characters arriving in the same frame
    // as Enter still reach the name.
    EditTextField(form.name, typed);
    if (input.down || input.confirm)
        form.section = kFormSectionRace;
}

void UpdateRaceSection(HeroCreationForm& form, const ModelAssets& races, const MenuInput& input)
{
    if (input.left)
        CycleFormRace(form, races, -1);
    if (input.right)
        CycleFormRace(form, races, 1);
    if (input.up) {
        form.section = kFormSectionName;
    } else if (input.down || input.confirm) {
        form.section = kFormSectionAppearance;
        // Coming from above starts at the first row; coming back up from the difficulty keeps the
        // row that was left.
        form.appearanceRow = 0;
    }
}

void UpdateAppearanceSection(HeroCreationForm& form, const ModelAssets& races, const MenuInput& input)
{
    if (input.left)
        CycleAppearanceRow(form, races, form.appearanceRow, -1);
    if (input.right)
        CycleAppearanceRow(form, races, form.appearanceRow, 1);
    // With three rows, Down on row 2 leaves for the difficulty. With none, row 0 is already past
    // the last index of -1, so one Down passes through the empty section.
    const std::int32_t rows = FormAppearanceRows(form, races);
    if (input.up) {
        if (form.appearanceRow <= 0)
            form.section = kFormSectionRace;
        else
            --form.appearanceRow;
    } else if (input.down) {
        if (form.appearanceRow >= rows - 1)
            form.section = kFormSectionDifficulty;
        else
            ++form.appearanceRow;
    } else if (input.confirm) {
        form.section = kFormSectionDifficulty;
    }
}

// True when the section became the buttons through this frame's Down or Enter.
bool UpdateDifficultySection(HeroCreationForm& form, const MenuInput& input)
{
    if (input.left)
        CycleDifficulty(form, -1);
    if (input.right)
        CycleDifficulty(form, 1);
    if (input.up) {
        form.section = kFormSectionAppearance;
    } else if (input.down || input.confirm) {
        form.section = kFormSectionButtons;
        // Tells the caller that the focus arrived in this very frame, so that the same Down does
        // not also move the menu's selection.
        return true;
    }
    return false;
}

// A click in the list column; true when it hit a difficulty button.
bool ClickForm(HeroCreationForm& form, const ModelAssets& races, float x, float y, const HeroFormPlace& place)
{
    if (!Within(x, place.left, place.left + place.width))
        return false;
    const float top = place.rowsTop;
    // The boxes are computed before the click changes anything, so the click is judged by the rows
    // the form had when it arrived.
    const HeroFormGeometry box = ComputeHeroFormGeometry(place, FormAppearanceRows(form, races));
    if (Within(y, top, top + kNameFieldHeight)) {
        form.section = kFormSectionName;
    } else if (Within(y, box.raceLabelTop, box.raceBoxTop + kRaceBoxHeight)) {
        // A click anywhere in the box takes the focus; only the strip with the buttons can also
        // change the race.
        form.section = kFormSectionRace;
        if (Within(y, box.raceButtonTop, box.raceButtonTop + kRaceButtonHeight)) {
            const int step = ButtonStep(x, place.left + kRaceButtonInset,
                                        place.left + place.width - kRaceButtonInset - kRaceButtonWidth,
                                        kRaceButtonWidth);
            if (step != 0)
                CycleFormRace(form, races, step);
        }
    } else if (Within(y, box.appearanceLabelTop, box.appearanceBottom)) {
        form.section = kFormSectionAppearance;
        // A click 60 below the top of the box gives (60 - 5) / 26 = 2.1, so row 2.
        const float rowPosition = (y - box.appearanceTop - kAppearanceRowInset) / kAppearanceRowPitch;
        const std::int32_t rows = FormAppearanceRows(form, races);
        // The sign is tested before the cast, because truncation would turn -0.2 into 0 and let
        // the padding above the rows select the first one.
        if (rowPosition >= 0.0f && static_cast<std::int32_t>(rowPosition) < rows) {
            form.appearanceRow = static_cast<std::int32_t>(rowPosition);
            const int step = ButtonStep(x, box.rowButtonLeft, box.rowButtonRight, kRowButtonWidth);
            if (step != 0)
                CycleAppearanceRow(form, races, form.appearanceRow, step);
        }
    } else if (Within(y, box.difficultyLabelTop, box.difficultyTop + kDifficultyBoxHeight)) {
        form.section = kFormSectionDifficulty;
        const float buttonTop = box.difficultyTop + kDifficultyButtonInset;
        if (Within(y, buttonTop, buttonTop + kDifficultyButtonHeight)) {
            const int step = ButtonStep(x, place.left + kDifficultyLeftInset,
                                        place.left + place.width - kDifficultyRightInset, kDifficultyButtonWidth);
            if (step != 0) {
                CycleDifficulty(form, step);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// The clamp keeps the count within the loaded records, so an index below it is valid in
// raceDefinitions: a reported 12 with 9 records gives 9.
std::int32_t HeroBaseRaceCount(const ModelAssets& races)
{
    const auto records = static_cast<std::int32_t>(races.raceDefinitions.size());
    return std::clamp(BaseRaceCount(races), 0, records);
}

HeroFormGeometry ComputeHeroFormGeometry(const HeroFormPlace& place, std::int32_t appearanceRows)
{
    HeroFormGeometry box;
    const float top = place.rowsTop;
    box.raceLabelTop = top + kRaceLabelOffset;
    box.raceBoxTop = top + kRaceBoxOffset;
    box.raceButtonTop = top + kRaceButtonOffset;
    box.appearanceLabelTop = top + kAppearanceLabelOffset;
    box.appearanceTop = top + kAppearanceBoxOffset;
    // Three rows give 3 x 26 + 10 = 88, so with the rows starting at 0 the box runs from 234 to
    // 322, the difficulty label stands at 332 and its box at 354. Without rows a fixed height of
    // 34 is kept.
    const float height = appearanceRows > 0
                             ? static_cast<float>(appearanceRows) * kAppearanceRowPitch + kAppearancePadding
                             : kAppearanceEmptyHeight;
    box.appearanceBottom = box.appearanceTop + height;
    box.difficultyLabelTop = box.appearanceBottom + kDifficultyLabelGap;
    box.difficultyTop = box.appearanceBottom + kDifficultyBoxGap;
    box.rowButtonLeft = place.left + kRowButtonColumn * place.width;
    box.rowButtonRight = place.left + place.width - kRowButtonRightInset;
    return box;
}

void PrepareHeroCreationForm(HeroCreationForm& form, const ModelAssets& races)
{
    form.name.text = kBlankHeroName;
    form.name.maxLength = kHeroNameMaxBytes;
    form.raceIndex = game::DefaultRaceIndex(races);
    // The default may lie outside the base races that the form can cycle through; the first race
    // then takes its place.
    if (form.raceIndex >= HeroBaseRaceCount(races))
        form.raceIndex = 0;
    form.female = false;
    form.difficulty = kDefaultHeroDifficulty;
    form.section = kFormSectionName;
    SetMenuEntries(form.menu, CreationEntries());
    // This must follow the choice of race, since the number of choices is taken from it.
    ResetAppearanceChoices(form, races);
}

// Starts a new round on a prepared form: the name and appearance choices are cleared, while race,
// female flag and difficulty stay as last set. The name's length limit and the menu entries are
// not set here.
void EnterHeroCreation(HeroCreationForm& form, const ModelAssets& races)
{
    form.section = kFormSectionName;
    SelectMenuEntry(form.menu, kCreationMenuSave);
    form.name.text = kBlankHeroName;
    ResetAppearanceChoices(form, races);
}

bool FormHasFemale(const HeroCreationForm& form, const ModelAssets& races)
{
    if (form.raceIndex < 0 || static_cast<std::size_t>(form.raceIndex) >= races.femaleRaceIndex.size())
        return false;
    const std::int32_t variant = races.femaleRaceIndex[static_cast<std::size_t>(form.raceIndex)];
    // A race listed as its own variant counts as having none. The check against raceDefinitions
    // lets FormEffectiveRace return the variant without testing it again.
    return variant >= 0 && variant != form.raceIndex &&
           static_cast<std::size_t>(variant) < races.raceDefinitions.size();
}

std::int32_t FormAppearanceRows(const HeroCreationForm& form, const ModelAssets& races)
{
    const game::CreatureSpecies* race = FormRace(form, races);
    const std::int32_t options = race != nullptr ? static_cast<std::int32_t>(race->appearance.size()) : 0;
    // The female switch, where there is one, is an extra row on top: three options then give four
    // rows, with the switch as row 0.
    return options + (FormHasFemale(form, races) ? 1 : 0);
}

std::int32_t FormEffectiveRace(const HeroCreationForm& form, const ModelAssets& races)
{
    // The flag survives a change of race, so it can be set while the current race has no variant.
    // It then has no effect until a race with one is chosen.
    if (form.female && FormHasFemale(form, races))
        return races.femaleRaceIndex[static_cast<std::size_t>(form.raceIndex)];
    return form.raceIndex;
}

void ResetAppearanceChoices(HeroCreationForm& form, const ModelAssets& races)
{
    const game::CreatureSpecies* race = FormRace(form, races);
    // One entry per appearance option, each back at its first colour; without a race the list is
    // empty.
    form.choices.assign(race != nullptr ? race->appearance.size() : 0, 0);
    form.appearanceRow = 0;
}

void CycleFormRace(HeroCreationForm& form, const ModelAssets& races, int step)
{
    const std::int32_t count = HeroBaseRaceCount(races);
    if (count <= 0)
        return;
    // Only the sign of the step counts, and both ends wrap. With five races, going back from 0
    // gives 5 - 1 = 4, and going forward from 4 gives 5 % 5 = 0.
    if (step < 0)
        form.raceIndex = (form.raceIndex <= 0 ? count : form.raceIndex) - 1;
    else
        form.raceIndex = (form.raceIndex + 1) % count;
    ResetAppearanceChoices(form, races);
}

void CycleAppearanceRow(HeroCreationForm& form, const ModelAssets& races, std::int32_t row, int step)
{
    const bool hasFemale = FormHasFemale(form, races);
    if (hasFemale && row == 0) {
        // There are two values, so either direction simply flips the flag.
        form.female = !form.female;
        return;
    }
    // The switch shifts the options down by one: with it, row 3 is option 2; without it, row 3 is
    // option 3.
    const std::int32_t option = hasFemale ? row - 1 : row;
    if (option < 0 || static_cast<std::size_t>(option) >= form.choices.size())
        return;
    const game::CreatureSpecies* race = FormRace(form, races);
    if (race == nullptr || static_cast<std::size_t>(option) >= race->appearance.size())
        return;
    const int colours = static_cast<int>(race->appearance[static_cast<std::size_t>(option)].choiceColours.size());
    // An option without colours has nothing to cycle, and the remainder below would divide by
    // zero.
    if (colours <= 0)
        return;
    std::uint8_t& choice = form.choices[static_cast<std::size_t>(option)];
    // Adding the count first keeps the sum from going negative, as % in C++ keeps the sign: with
    // four colours, stepping back from 0 gives (4 + 0 - 1) % 4 = 3. This holds for the steps of -1
    // and 1 used here.
    choice = static_cast<std::uint8_t>((colours + choice + step) % colours);
}

void CycleDifficulty(HeroCreationForm& form, int step)
{
    const int count = static_cast<int>(game::kDifficultyCount);
    // Wraps in the same way; the count is added before the remainder so that stepping back from 0
    // lands on the last difficulty.
    form.difficulty = static_cast<std::uint8_t>((form.difficulty + step + count) % count);
}

HeroFormOutcome UpdateHeroCreationForm(HeroCreationForm& form, const ModelAssets& races, const MenuInput& input,
                                       std::u16string_view typed, const HeroFormPlace& place)
{
    if (input.back)
        return HeroFormOutcome::Cancel;
    // Tab moves on before the switch, so the new section already receives this frame's other keys
    // and typed text. After the last section it returns to the first.
    if (input.tab)
        form.section = static_cast<std::uint8_t>((form.section + 1) % kFormSectionCount);

    bool reachedButtons = false;
    switch (form.section) {
    case kFormSectionName:
        UpdateNameSection(form, input, typed);
        break;
    case kFormSectionRace:
        UpdateRaceSection(form, races, input);
        break;
    case kFormSectionAppearance:
        UpdateAppearanceSection(form, races, input);
        break;
    case kFormSectionDifficulty:
        reachedButtons = UpdateDifficultySection(form, input);
        break;
    default:
        break;
    }
    bool difficultyClicked = false;
    // The click comes after the keys, so its choice of section stands if both arrive in one frame.
    if (input.click)
        difficultyClicked = ClickForm(form, races, input.mouseX, input.mouseY, place);

    // The menu hears the keys only when the buttons already had the focus.
    MenuInput menuInput = input;
    // Only the copy loses its keys. The mouse fields stay, so Save and Cancel can be clicked from
    // any section.
    if (form.section != kFormSectionButtons || reachedButtons || difficultyClicked) {
        menuInput.up = false;
        menuInput.down = false;
        menuInput.confirm = false;
    }
    form.menu.width = place.menuWidth;
    const std::int32_t activated = UpdateMenuList(form.menu, menuInput, place.menuCentreX, place.menuTop);
    if (activated == kCreationMenuCancel)
        return HeroFormOutcome::Cancel;
    const bool enterSaves =
        form.section == kFormSectionButtons && input.confirm && form.menu.selection == kCreationMenuSave;
    if (activated == kCreationMenuSave || enterSaves)
        return HeroFormOutcome::Save;
    return HeroFormOutcome::None;
}

}  // namespace screens
