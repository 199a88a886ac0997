/*
 * Runs the new-world form, whose whole state lives in one NewWorldForm: OpenNewWorldForm resets
 * it, UpdateNewWorldForm changes it one frame at a time and DrawNewWorldForm only reads it. The
 * option rows hold text copies of the mode, challenge and minimum difficulty, so code that changes
 * one of these must call RefreshFormEntries afterwards, as the toggle and cycle functions do. On
 * "Crear y jugar" the fields pass through NewWorldInfo into a WorldInfo, which goes to
 * CreateWorld. EffectiveWorldName serves both that record and the folder preview, which keeps the
 * two on the same name.
 */
#include "screens/new_world_form.h"

#include <cstdlib>

#include "core/data_redirection.h"
#include "core/file_read.h"
#include "core/translation.h"
#include "render/menu_chrome.h"
#include "render/menu_input.h"
#include "render/ui_batch.h"
#include "rules/difficulty.h"
#include "saves/save_files.h"
#include "saves/world_folders.h"
#include "screens/world_choices.h"
#include "screens/worlds_layout.h"

namespace screens {
namespace {

constexpr int kDefaultNameLimit = 999;
// The default name is "Mundo 1" or its English, "World 1": the number follows the word.
constexpr char kDefaultNameWord[] = "Mundo";
constexpr char kAllNamesTaken[] = "Mundo nuevo";
constexpr char kCreateFailed[] = "No se pudo crear el mundo: ";

constexpr float kFieldHeight = 58.0f;
// Offsets count down from contentTop: clicks hit the name box from 0 to 58 and the seed box from
// 80 to 138, and the seed line starts at 150. Drawing and hit testing share these values, so a
// click in the 22 units between the boxes moves no focus.
constexpr float kSeedFieldOffset = 80.0f;
constexpr float kSeedLineOffset = 150.0f;
constexpr float kFolderLineGap = 6.0f;
constexpr float kPanelPadding = 16.0f;
constexpr float kLeftPanelExtra = 186.0f;
constexpr float kOptionsPanelOffset = 24.0f;
constexpr float kOptionsPanelWidth = 412.0f;
constexpr std::uint32_t kSeedLineColor = 0xffc8e6c8u;
constexpr std::uint32_t kFolderLineColor = 0xffc8beb4u;

bool HoldsMoreThanBlanks(const std::string& text) { return text.find_first_not_of(" \t") != std::string::npos; }

std::string LastComponent(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Drops only the keys that move through and confirm in the list; the mouse fields stay, so the
// option rows still answer to the pointer while a text field has the focus.
MenuInput WithoutKeys(MenuInput input)
{
    input.up = false;
    input.down = false;
    input.confirm = false;
    return input;
}

// The order must match the kOption row numbers, since clicks and refreshes go by index. The three
// blank rows get their texts from RefreshFormEntries.
std::vector<MenuEntry> FormOptions()
{
    return {
        {"Crear y jugar", "", true},
        {"", "", true},
        {"", "", true},
        {"", "", true},
        {"Cancelar", "", true},
    };
}

FormOutcome CreateFromForm(NewWorldForm& form, const std::string& savesFolder, std::string& createdFolder,
                           std::string& message)
{
    std::string error;
    std::string folder;
    // A failure leaves `createdFolder` and the form untouched, so the player can correct a field
    // and try again.
    if (!CreateWorld(savesFolder, NewWorldInfo(form, savesFolder), folder, error)) {
        message = TranslateString(kCreateFailed) + error;
        return FormOutcome::Stays;
    }
    createdFolder = folder;
    return FormOutcome::Created;
}

}  // namespace

std::string DefaultWorldName(const std::string& savesFolder)
{
    for (int number = 1; number <= kDefaultNameLimit; ++number) {
        std::string name = TranslateString(kDefaultNameWord) + " " + std::to_string(number);
        const std::string folder = JoinPath(savesFolder, SanitizeFileName(name));
        // Tests the sanitized folder name, not the display name, because two names may share a
        // folder. With "Mundo 1" and "Mundo 2" taken and 3 free, the result is "Mundo 3"; a gap
        // left by a deleted world is filled first.
        if (!FolderExists(folder) && !mods::IsRedirectedDirectory(folder))
            return name;
    }
    return TranslateString(kAllNamesTaken);
}

void RefreshFormEntries(NewWorldForm& form)
{
    // The highest row written below is kOptionMinDifficulty, so a list of three rows or fewer,
    // such as one not yet filled, is left alone instead of being indexed past its end.
    if (form.options.entries.size() <= static_cast<std::size_t>(kOptionMinDifficulty))
        return;
    MenuEntry& mode = form.options.entries[kOptionMode];
    mode.text = TranslateString(form.creative ? "Modo: creativo" : "Modo: supervivencia");
    mode.description = form.creative ? "Fabricas sin materiales ni estación" : "Fabricar gasta materiales";
    MenuEntry& challenge = form.options.entries[kOptionChallenge];
    challenge.text = TranslateString("Dificultad del mundo: ") + TranslateString(WorldChallengeLabel(form.challenge));
    challenge.description = WorldChallengeDescription(form.challenge);
    MenuEntry& difficulty = form.options.entries[kOptionMinDifficulty];
    difficulty.text = TranslateString("Dificultad mínima: ") + TranslateString(MinDifficultyLabel(form.minDifficulty));
    // This description depends on the challenge as well as the minimum, which is why a new
    // challenge has to refresh this row too.
    difficulty.description = MinDifficultyDescription(form.challenge, form.minDifficulty);
}

void OpenNewWorldForm(NewWorldForm& form, const std::string& savesFolder)
{
    form.name.text = DefaultWorldName(savesFolder);
    form.seed.text.clear();
    form.creative = false;
    form.minDifficulty = kDifficultyPeaceful;
    form.challenge = 0;
    // The variable is read at each opening of the form. When it is unset or its name does not
    // parse, challenge 0 and the peaceful minimum stay.
    if (const char* value = std::getenv(kChallengeVariable)) {
        std::uint8_t challenge = 0;
        if (game::ParseChallengeName(value, challenge)) {
            form.challenge = challenge;
            form.minDifficulty = RaiseForChallenge(challenge, form.minDifficulty);
        }
    }
    // The rows must exist before RefreshFormEntries can fill them, and it needs the final
    // challenge and minimum, so both are settled above.
    SetMenuEntries(form.options, FormOptions());
    RefreshFormEntries(form);
    form.focus = kFocusName;
    SelectMenuEntry(form.options, kOptionCreate);
}

void ToggleCreative(NewWorldForm& form)
{
    form.creative = !form.creative;
    RefreshFormEntries(form);
}

void CycleChallenge(NewWorldForm& form)
{
    form.challenge = NextWorldChallenge(form.challenge);
    // Works from the challenge just chosen, so the minimum is adjusted to the new value and not to
    // the one being left.
    form.minDifficulty = RaiseForChallenge(form.challenge, form.minDifficulty);
    RefreshFormEntries(form);
}

void CycleMinDifficulty(NewWorldForm& form)
{
    form.minDifficulty = NextMinDifficulty(form.challenge, form.minDifficulty);
    RefreshFormEntries(form);
}

std::string EffectiveWorldName(const NewWorldForm& form, const std::string& savesFolder)
{
    // The typed name is returned as it stands, with its outer blanks; only a name made wholly of
    // blanks and tabs, or an empty one, gives way to the default.
    return HoldsMoreThanBlanks(form.name.text) ? form.name.text : DefaultWorldName(savesFolder);
}

WorldInfo NewWorldInfo(const NewWorldForm& form, const std::string& savesFolder)
{
    WorldInfo info;
    info.name = EffectiveWorldName(form, savesFolder);
    std::uint32_t seed = 0;
    // A seed field of only blanks reads as no seed, as its seed line says.
    if (ParseSeedText(form.seed.text, seed)) {
        info.seed = seed;
        // The original text is kept beside the number only when it gave the seed; a random seed
        // leaves `seedText` at its initial value.
        info.seedText = form.seed.text;
    } else {
        info.seed = NewWorldSeed();
    }
    info.generatorVersion = kGeneratorVersionCurrent;
    info.creative = form.creative;
    // For the peaceful minimum the field keeps the value WorldInfo starts with, and no name is
    // written.
    if (form.minDifficulty != kDifficultyPeaceful)
        info.minDifficulty = std::string(game::DifficultyIdName(form.minDifficulty));
    info.challenge = std::string(game::ChallengeIdName(form.challenge));
    return info;
}

std::string SeedLine(std::string_view seedText)
{
    std::uint32_t seed = 0;
    if (!ParseSeedText(seedText, seed))
        return TranslateString("Semilla: al azar");
    const std::string decimal = std::to_string(seed);
    std::string line = TranslateString("Semilla: ") + decimal;
    // Compares text, not value: "42" read as 42 gets no suffix, while "007" would get one whatever
    // its seed, because to_string writes no leading zeros.
    if (decimal != seedText)
        line += TranslateString(", calculada a partir del texto");
    return line;
}

std::string FolderLine(const NewWorldForm& form, const std::string& savesFolder)
{
    const std::string folder = UniqueWorldFolder(savesFolder, EffectiveWorldName(form, savesFolder));
    return TranslateString("Se guardará en saves/") + LastComponent(folder);
}

FormOutcome UpdateNewWorldForm(NewWorldForm& form, const MenuInput& input, std::u16string_view typed,
                               const WorldsLayout& layout, const std::string& savesFolder, std::string& createdFolder,
                               std::string& message)
{
    // Remembers where the frame began, because the focus may move below and the key that moves it
    // must not act a second time in the list.
    const bool beganInField = form.focus != kFocusOptions;
    if (form.focus == kFocusName)
        EditTextField(form.name, typed);
    else if (form.focus == kFocusSeed)
        EditTextField(form.seed, typed);
    // Checked ahead of the list, so going back wins over a click on "Crear y jugar" in the same
    // frame.
    if (input.back)
        return FormOutcome::Cancelled;

    if (input.tab) {
        // Cycles name, seed, options and back to name: 0, 1, 2, 0.
        form.focus = static_cast<std::uint8_t>((form.focus + 1) % 3);
    } else if (beganInField) {
        // The step cannot pass kFocusOptions, since this branch starts from 0 or 1. Confirming in
        // the name field therefore leads to the seed, and from there to the options, without
        // creating the world.
        if (input.down || input.confirm)
            form.focus = static_cast<std::uint8_t>(form.focus + 1);
        else if (input.up && form.focus > kFocusName)
            form.focus = static_cast<std::uint8_t>(form.focus - 1);
    }

    const float x = layout.left;
    const float top = layout.contentTop;
    if (input.click && input.mouseX >= x && input.mouseX < x + layout.columnWidth) {
        if (input.mouseY >= top && input.mouseY < top + kFieldHeight)
            form.focus = kFocusName;
        else if (input.mouseY >= top + kSeedFieldOffset && input.mouseY < top + kSeedFieldOffset + kFieldHeight)
            form.focus = kFocusSeed;
    }

    // Both ends of the frame must be in the list. Enter in the seed field moves the focus to the
    // options, but without the second test it would also press the selected "Crear y jugar" at
    // once.
    const bool listHasKeys = form.focus == kFocusOptions && !beganInField;
    const std::int32_t chosen =
        UpdateMenuList(form.options, listHasKeys ? input : WithoutKeys(input), layout.actionsCentre, top);
    switch (chosen) {
    case kOptionCreate:
        return CreateFromForm(form, savesFolder, createdFolder, message);
    case kOptionMode:
        ToggleCreative(form);
        break;
    case kOptionChallenge:
        CycleChallenge(form);
        break;
    case kOptionMinDifficulty:
        CycleMinDifficulty(form);
        break;
    case kOptionCancel:
        return FormOutcome::Cancelled;
    default:
        break;
    }
    return FormOutcome::Stays;
}

void DrawNewWorldForm(const NewWorldForm& form, UiBatch& batch, const WorldsLayout& layout, float lineHeight,
                      const std::string& savesFolder, double runningSeconds)
{
    const float x = layout.left;
    const float top = layout.contentTop;
    const float width = layout.columnWidth;
    // The folder line ends at 156 plus two line heights below `top`, and the panel at 174 plus
    // two, so 18 units remain under the text at any line height.
    batch.DrawPanel(x - kPanelPadding, top - kPanelPadding, width + 2.0f * kPanelPadding,
                    2.0f * (lineHeight + 2.0f) + kLeftPanelExtra);
    // The left panel ends 16 units past the column and this one starts at 24, leaving a gap of 8.
    batch.DrawPanel(x + width + kOptionsPanelOffset, top - kPanelPadding, kOptionsPanelWidth,
                    MenuListHeight(form.options) + 2.0f * kPanelPadding);
    DrawTextField(form.name, batch, x, top, width, "Nombre", "Mundo", form.focus == kFocusName, runningSeconds);
    DrawTextField(form.seed, batch, x, top + kSeedFieldOffset, width, "Semilla (opcional)", "Vacía: al azar",
                  form.focus == kFocusSeed, runningSeconds);
    // Both lines are translated already; the batch leaves known outputs alone.
    const std::string seedLine = FitTextToWidth(batch, SeedLine(form.seed.text).c_str(), width, 1.0f);
    batch.DrawTextShadowed(x, top + kSeedLineOffset, seedLine.c_str(), kSeedLineColor, 1.0f);
    const std::string folderLine = FitTextToWidth(batch, FolderLine(form, savesFolder).c_str(), width, 1.0f);
    batch.DrawTextShadowed(x, top + kSeedLineOffset + lineHeight + kFolderLineGap, folderLine.c_str(),
                           kFolderLineColor, 1.0f);
    DrawMenuList(form.options, batch, form.focus == kFocusOptions);
}

}  // namespace screens
