// The Mods screen's menu for each view, a pack's card and relisting the packs.
#include <algorithm>
#include <cstddef>

#include "core/file_read.h"
#include "core/translation.h"
#include "mods/mod_contents.h"
#include "mods/mod_list.h"
#include "mods/screen/mods_screen_state.h"

namespace screens {
namespace {

// One count phrase ("3 modelos") in English through its keyed entry ("@cuenta:{0} modelos"):
// keyed, so the count wording never matches other texts that end in the same word.
std::string ShownCountPhrase(const std::string& phrase)
{
    const std::size_t blank = phrase.find(' ');
    if (blank == std::string::npos)
        return TranslateString(phrase);
    const std::string key = "@cuenta:{0}" + phrase.substr(blank);
    return TranslateKeyed(key, {std::string_view(phrase).substr(0, blank)});
}

// The contents summary in the interface language. In English its phrases are translated one
// by one, so the joined summary is never taken for a single count.
std::string ShownContents(const mods::ModInfo& mod)
{
    if (GetLanguage() != 1)
        return mods::DescribeModContents(mod);
    std::vector<std::string> phrases = mods::ContentPhrases(mod);
    if (phrases.empty())
        return TranslateString("nada todavía");
    for (std::string& phrase : phrases)
        phrase = ShownCountPhrase(phrase);
    return mods::JoinContentPhrases(phrases, " " + TranslateString("y") + " ");
}

// A row's detail line (mods::ModStateText) with its summary as ShownContents gives it.
std::string ShownStateText(const mods::ModInfo& mod)
{
    if (GetLanguage() != 1)
        return mods::ModStateText(mod);
    std::string text = TranslateString(mods::ModStateWord(mod.state));
    if (!mod.author.empty())
        text += " · " + mod.author;
    return text + " · " + ShownContents(mod);
}

struct ModsMenuRow {
    MenuEntry entry;
    std::int32_t action;
};

void AddRow(std::vector<ModsMenuRow>& rows, std::string text, std::string description, std::int32_t action,
            bool enabled = true)
{
    rows.push_back({MenuEntry{std::move(text), std::move(description), enabled}, action});
}

void AddRestartRow(std::vector<ModsMenuRow>& rows)
{
    AddRow(rows, "Reiniciar el juego ahora", "los mods activos se leen al arrancar", kModsActionRestart);
}

void AddListRows(const ModsScreenState& state, std::vector<ModsMenuRow>& rows)
{
    for (std::size_t i = 0; i < state.mods.size(); ++i) {
        const mods::ModInfo& mod = state.mods[i];
        AddRow(rows, mods::StateCheckBox(mod.state) + mod.name, ShownStateText(mod),
               kModsActionFirstRow + static_cast<std::int32_t>(i));
    }
    AddRow(rows, "Nuevo mod", "hazlo aquí: objetos, criaturas, razas, mazmorras...", kModsActionNewMod);
    AddRow(rows, "Añadir mods", "abre la carpeta mis_mods: copia ahí el .zip o la carpeta de un mod y vuelve a entrar",
           kModsActionOpenFolder);
    if (state.modsChanged)
        AddRestartRow(rows);
    AddRow(rows, "Listo", state.modsChanged ? "los cambios valen al volver a abrir el juego" : "", kModsActionDone);
}

void AddReportRows(std::vector<ModsMenuRow>& rows)
{
    AddRow(rows, "Revisar otra vez", "tras cambiar algo en el editor o en su carpeta", kModsActionCheck);
    AddRow(rows, "Volver a la ficha", "", kModsActionBack);
}

void AddCardRows(const ModsScreenState& state, const mods::ModInfo& mod, std::vector<ModsMenuRow>& rows)
{
    const bool hasFiles = !mod.files.empty();
    AddRow(rows, "Editar", "sus objetos, criaturas, razas... y añadir más", kModsActionEdit,
           FolderExists(JoinPath(mod.folder, "mods")));
    if (mod.state == mods::ModStateKind::ActiveChanged)
        AddRow(rows, "Poner al día", "su carpeta cambió desde que se activó", kModsActionUpdate, hasFiles);
    if (mod.state != mods::ModStateKind::NotActive)
        AddRow(rows, "Quitar del juego", "el juego vuelve a quedar como estaba; vale al reiniciar", kModsActionToggle);
    else
        AddRow(rows, "Activar", "se pone en el juego; vale al reiniciar", kModsActionToggle, hasFiles);
    AddRow(rows, "Revisar", "el juego lo carga sin el mod y con él, y te dice qué está mal", kModsActionCheck,
           hasFiles);
    AddRow(rows, "Compartir (.zip)", "lo deja en mis_mods/compartir para pasarlo a otros", kModsActionShare, hasFiles);
    AddRow(rows, state.deleteArmed ? "¿Seguro? Toca otra vez para borrarlo" : "Borrar el mod",
           "se quita del juego y se borra su carpeta", kModsActionDelete);
    if (state.modsChanged)
        AddRestartRow(rows);
    AddRow(rows, "Volver", "", kModsActionBack);
}

// "De <author> · versión <version>", "De <author>", "Versión <version>" or nothing.
std::string AuthorAndVersionLine(const mods::ModInfo& mod)
{
    std::string line;
    if (!mod.author.empty())
        line = "De " + mod.author;
    if (!mod.version.empty())
        line += (line.empty() ? "Versión " : " · versión ") + mod.version;
    return line;
}

void AddListedProblems(const std::vector<std::string>& problems, std::vector<std::string>& lines)
{
    for (std::size_t i = 0; i < problems.size() && i < kModsCardShownProblems; ++i)
        lines.push_back("  " + problems[i]);
}

// The line that says how the pack loaded, and the problems under it. Each names its load: the
// check just run, or the game's start, which loaded the active packs (a file that no longer
// reads counts with it).
void AddLoadLines(const ModsScreenState& state, const mods::ModInfo& mod, const mods::CheckReport* check,
                  std::vector<std::string>& lines)
{
    if (check != nullptr) {
        std::vector<std::string> errors;
        for (const mods::CheckReportLine& line : check->lines)
            if (line.kind == mods::ReportLineKind::Error)
                errors.push_back(line.text);
        if (check->errorCount == 0) {
            lines.push_back("Revisado ahora: sin errores");
            return;
        }
        lines.push_back("Revisado ahora: " + std::to_string(check->errorCount) +
                        " problema(s): el juego se salta lo que está mal");
        AddListedProblems(errors, lines);
        return;
    }
    std::vector<std::string> problems = mods::CheckJsonFile(mod);
    if (mod.state != mods::ModStateKind::NotActive) {
        std::vector<std::string> loadProblems = mods::LoadProblemsOfMod(mod, state.gameProblems);
        problems.insert(problems.end(), loadProblems.begin(), loadProblems.end());
    }
    if (!problems.empty()) {
        lines.push_back(std::to_string(problems.size()) + " problema(s): el juego se salta lo que está mal");
        AddListedProblems(problems, lines);
    } else if (mod.state == mods::ModStateKind::Active) {
        lines.push_back("Sin problemas al arrancar el juego");
    }
}

// The card's lines: what the pack is, then how it loaded (AddLoadLines).
void FillCardLines(ModsScreenState& state, const mods::ModInfo& mod, const mods::CheckReport* check)
{
    std::vector<std::string>& lines = state.detailLines;
    lines.clear();
    if (!mod.summary.empty())
        lines.push_back(mod.summary);
    if (std::string line = AuthorAndVersionLine(mod); !line.empty())
        lines.push_back(std::move(line));
    // Keyed: drawn as it stands, the line would be taken for another text's «Trae {0} {1}».
    lines.push_back(TranslateKeyed("Trae {0}", {ShownContents(mod)}));
    if (mod.files.empty())
        lines.push_back("No se encuentra su carpeta: sólo se puede quitar del juego");
    AddLoadLines(state, mod, check, lines);
}

}  // namespace

void SetModsStatus(ModsStatus& status, std::string text, bool ok)
{
    status.text = std::move(text);
    status.color = ok ? kModsOkColor : kModsWarnColor;
    status.secondsLeft = kModsStatusSeconds;
}

void RebuildModsMenu(ModsScreenState& state, std::int32_t entryToSelect)
{
    // A card whose pack is no longer listed falls back to the list.
    if (state.selectedMod >= static_cast<std::int32_t>(state.mods.size()))
        state.selectedMod = -1;
    std::vector<ModsMenuRow> rows;
    if (state.selectedMod < 0)
        AddListRows(state, rows);
    else if (state.reportShown)
        AddReportRows(rows);
    else
        AddCardRows(state, state.mods[static_cast<std::size_t>(state.selectedMod)], rows);

    std::vector<MenuEntry> entries;
    state.actions.clear();
    for (ModsMenuRow& row : rows) {
        entries.push_back(std::move(row.entry));
        state.actions.push_back(row.action);
    }
    SetMenuEntries(state.menu, std::move(entries));
    const std::int32_t last = static_cast<std::int32_t>(state.menu.entries.size()) - 1;
    SelectMenuEntry(state.menu, std::clamp(entryToSelect, 0, std::max(last, 0)));
}

void ShowModDetails(ModsScreenState& state, std::int32_t modIndex)
{
    state.selectedMod = modIndex;
    state.deleteArmed = false;
    state.reportShown = false;
    FillCardLines(state, state.mods[static_cast<std::size_t>(modIndex)], nullptr);
    RebuildModsMenu(state, 0);
}

void ShowCheckOnCard(ModsScreenState& state)
{
    state.reportShown = false;
    FillCardLines(state, state.mods[static_cast<std::size_t>(state.selectedMod)], &state.report);
    RebuildModsMenu(state, 0);
}

std::int32_t ReloadModList(ModsScreenState& state, const std::string& modId)
{
    state.mods = mods::ListMods(state.paths);
    std::int32_t found = -1;
    for (std::size_t i = 0; i < state.mods.size(); ++i)
        if (state.mods[i].id == modId)
            found = static_cast<std::int32_t>(i);
    return found;
}

}  // namespace screens
