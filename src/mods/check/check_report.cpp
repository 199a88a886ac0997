/*
 * Turns the findings of a pack check into display lines and writes them to the log. RunModCheck
 * takes the findings from CheckModFolder, hands them to BuildCheckReport, fills in the elapsed
 * time and only then logs. BuildCheckReport puts the summary first, then the errors with their
 * hints, then warnings and notes. Summary and hints are picked in the interface language while the
 * report is built, so a later language change does not alter a finished report.
 */
#include "mods/check/check_report.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "core/log.h"
#include "mods/check/mod_check.h"

namespace mods {

namespace {

// The piece is matched against the error's own wording, so rewording a loader message without its
// row here silently loses the hint.
struct ErrorHintRow {
    std::string_view piece;  // the loaders' Spanish wording
    std::string_view spanish;
    std::string_view english;
};

constexpr std::string_view kIdHintEs =
    "Ese id ya lo usa el juego u otro archivo. Cámbialo: empieza los ids por el prefijo de tu mod.";
constexpr std::string_view kIdHintEn =
    "That id is already used by the game or another file. Change it: start ids with your mod's prefix.";
constexpr std::string_view kBlockHintEs =
    "Ese nombre de bloque no existe. Copia uno de un archivo del juego (stone, iron_ore...).";
constexpr std::string_view kBlockHintEn = "That block name doesn't exist. Copy one from a game file (stone, iron_ore...).";

// Searched in this order; the first row whose piece occurs in the error applies.
constexpr std::array<ErrorHintRow, 13> kErrorHintTable{{
    {"material desconocido",
     "Ese ingrediente no existe. Escribe el id exacto de un objeto (los del juego están en su carpeta mods/items y "
     "en la wiki).",
     "That ingredient doesn't exist. Write the exact id of an item (the game's are in its mods/items folder and on "
     "the wiki)."},
    {"no es un objeto conocido",
     "La receta fabrica un objeto que no existe: \"result\" tiene que ser el id de un objeto de mods/items.",
     "The recipe makes an item that doesn't exist: \"result\" must be the id of an item in mods/items."},
    {"' no existe",
     "La criatura suelta un objeto que no existe: en \"loot\", \"item\" tiene que ser el id de un objeto.",
     "The creature drops an item that doesn't exist: in \"loot\", \"item\" must be the id of an item."},
    {"tropa desconocida",
     "La horda nombra una criatura que no existe: usa el id de una criatura de mods/mobs o mods/factions.",
     "The horde names a creature that doesn't exist: use the id of a creature from mods/mobs or mods/factions."},
    {"bioma desconocido", "Ese bioma no existe. La lista está en la wiki (tutoriales de mods).",
     "That biome doesn't exist. The list is on the wiki (mod tutorials)."},
    {"ya estaba definido", kIdHintEs, kIdHintEn},
    {"repetida", kIdHintEs, kIdHintEn},
    {"debe nombrar un bloque", kBlockHintEs, kBlockHintEn},
    {"bloque desconocido", kBlockHintEs, kBlockHintEn},
    {"ni un modelo integrado",
     "No encuentra el modelo. Comprueba que el .vox está en mods/models con ese nombre (en el campo va sin «.vox»).",
     "The model can't be found. Check the .vox is in mods/models with that name (the field goes without '.vox')."},
    {"debe estar entre", "Ese número se sale de lo permitido. La wiki dice entre qué valores va.",
     "That number is out of range. The wiki says which values it takes."},
    {"fuera de rango", "Algún número se sale de lo permitido. La wiki dice entre qué valores va cada uno.",
     "Some number is out of range. The wiki says which values each one takes."},
    {"ausente o inválido",
     "Falta el \"id\" o lleva algo no permitido: sólo minúsculas, cifras y _ (sin espacios ni tildes).",
     "The \"id\" is missing or has something not allowed: only lowercase letters, digits and _ (no spaces or "
     "accents)."},
}};

CheckReportLine SummaryLine(const ModCheckFindings& findings)
{
    // Errors outrank warnings, and notes do not change the summary: a pack with 2 warnings and 5
    // notes gets the warnings text.
    if (!findings.errors.empty()) {
        const std::string count = std::to_string(findings.errors.size());
        // PickText receives views of two temporary strings; they live until the full expression
        // ends, and the result is its own copy.
        return {ReportLineKind::ErrorSummary,
                PickText(count + " error(es): el juego se saltará lo que esté mal. Arréglalo y vuelve a revisar.",
                         count + " error(s): the game will skip whatever is wrong. Fix it and check again.")};
    }
    // The kind stays AllClear with warnings present, so a caller that needs to tell the two cases
    // apart must look at warningCount.
    if (!findings.warnings.empty())
        return {ReportLineKind::AllClear, PickText("Sin errores. Echa un vistazo a los avisos por si acaso.",
                                                   "No errors. Have a look at the warnings just in case.")};
    return {ReportLineKind::AllClear,
            PickText("Todo bien: el juego lo carga sin ningún aviso.", "All good: the game loads it with no warnings.")};
}

void LogCheckReport(const ModInfo& mod, const CheckReport& report)
{
    LogPrintf("Mods: revisado «%s» en %.1f s: %u error(es), %u aviso(s), %u nota(s)", mod.name.c_str(),
              report.seconds, report.errorCount, report.warningCount, report.noteCount);
    for (std::size_t i = 1; i < report.lines.size(); ++i)
        LogPrintf("Mods:   %s", report.lines[i].text.c_str());
}

}  // namespace

std::string ErrorHint(std::string_view errorText)
{
    // The order of the rows decides: a text with both "bloque desconocido" and "fuera de rango"
    // gets the block hint, as that row comes first. The search is case-sensitive and finds the
    // piece anywhere in the text.
    for (const ErrorHintRow& row : kErrorHintTable) {
        if (errorText.find(row.piece) != std::string_view::npos)
            return PickText(row.spanish, row.english);
    }
    return {};
}

CheckReport BuildCheckReport(const ModCheckFindings& findings)
{
    CheckReport report;
    report.errorCount = static_cast<std::uint32_t>(findings.errors.size());
    report.warningCount = static_cast<std::uint32_t>(findings.warnings.size());
    report.noteCount = static_cast<std::uint32_t>(findings.notes.size());

    // Must stay the first line, as LogCheckReport skips index 0.
    report.lines.push_back(SummaryLine(findings));
    // With 75 errors, 60 are listed, the extra line says 15 and errorCount stays 75.
    const std::size_t listed = std::min(findings.errors.size(), kMaxListedErrors);
    for (std::size_t i = 0; i < listed; ++i) {
        const std::string& error = findings.errors[i];
        report.lines.push_back({ReportLineKind::Error, error});
        // The hint is pushed straight after its error because a Hint line has no other link to the
        // error it explains.
        std::string hint = ErrorHint(error);
        if (!hint.empty())
            report.lines.push_back({ReportLineKind::Hint, std::move(hint)});
    }
    if (findings.errors.size() > kMaxListedErrors) {
        const std::string left = std::to_string(findings.errors.size() - kMaxListedErrors);
        // Not included in noteCount, which counts only the findings' own notes.
        report.lines.push_back({ReportLineKind::Note,
                                PickText("... y " + left + " errores más. Arregla estos primero y vuelve a revisar.",
                                         "... and " + left + " more errors. Fix these first and check again.")});
    }
    for (const std::string& warning : findings.warnings)
        report.lines.push_back({ReportLineKind::Warning, warning});
    for (const std::string& note : findings.notes)
        report.lines.push_back({ReportLineKind::Note, note});
    return report;
}

CheckReport RunModCheck(const ModPaths& paths, const ModInfo& mod)
{
    // The steady clock is not moved by system time changes, so the difference cannot be negative.
    const auto started = std::chrono::steady_clock::now();
    const ModCheckFindings findings = CheckModFolder(paths, mod);
    CheckReport report = BuildCheckReport(findings);
    // Read before logging, so the time covers the check and the building of the report but not the
    // log writes.
    const auto elapsed = std::chrono::steady_clock::now() - started;
    report.seconds = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / 1e9;
    // Comes last, as it prints the seconds: 1,500,000,000 ns is logged as 1.5 s.
    LogCheckReport(mod, report);
    return report;
}

}  // namespace mods
