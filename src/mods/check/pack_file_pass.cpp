/*
 * Makes the first pass over a pack, before any game content is loaded. ReadPackRecords condenses
 * the install records into lookups keyed by RedirectKey, and CheckPackFiles tests every listed
 * file against them, then checks its JSON syntax and its place. Lookups must use the same key
 * form, or a path spelled differently would be missed. The names of files with broken syntax go
 * back to the caller, which uses them to drop loader messages that repeat the error.
 */
#include "mods/check/pack_file_pass.h"

#include <algorithm>

#include "core/data_redirection.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "mods/check/json_error_text.h"
#include "mods/check/place_rules.h"

namespace mods {

namespace {

// The name the clash text gives another pack; a record whose folder is gone says so.
std::string RecordLabel(const InstallRecordBrief& record)
{
    // A record without a name is shown by its id, so the clash text still says which pack is
    // meant.
    std::string label = record.name.empty() ? record.id : record.name;
    if (record.folder.empty() || !FolderExists(record.folder)) {
        label += PickText("» (sin carpeta en mis_mods: si es una versión antigua de este mod, quítala del juego",
                          "' (no folder in mis_mods: if it's an old version of this mod, remove it from the game");
    }
    return label;
}

// The advice depends on gameHasCopy: when the game has the file, both packs change it and renaming
// would not help, so the text proposes merging; otherwise a new name is enough.
std::string ClashText(const std::string& label, bool gameHasCopy)
{
    if (gameHasCopy) {
        return PickText(": ya lo puso el mod «" + label +
                            "». Dos mods no pueden cambiar el mismo archivo del juego; quita uno o junta sus cambios en un mod.",
                        ": the mod '" + label +
                            "' already put it in. Two mods can't change the same game file; remove one or put both changes in one mod.");
    }
    return PickText(": ya lo puso el mod «" + label + "». Dos mods no pueden traer el mismo archivo; cambia el nombre de uno.",
                    ": the mod '" + label + "' already put it in. Two mods can't ship the same file; rename one.");
}

// Reading and syntax of one .json pack file; its name joins brokenFileNames when it does not parse.
void CheckJsonFile(const std::string& packModsFolder, const std::string& relativePath, const std::string& shown,
                   ModCheckFindings& findings, std::vector<std::string>& brokenFileNames)
{
    std::string text;
    if (!ReadPackText(JoinPath(packModsFolder, relativePath), text)) {
        findings.errors.push_back(shown + PickText(": no se puede leer", ": can't be read"));
        return;
    }
    // A file of exactly the cap still goes on to the parser. Stopping here keeps an oversized file
    // to one finding, without a syntax error on top.
    if (text.size() > kJsonFileCapBytes) {
        findings.errors.push_back(shown + PickText(": pasa de 1 MB y el juego no lo lee; pártelo en varios archivos",
                                                   ": over 1 MB, the game won't read it; split it into several files"));
        return;
    }
    data::JsonValue value;
    data::JsonError error;
    // Only success or failure matters here; the parsed value is dropped and CheckParsedFiles
    // parses the file again.
    if (data::ParseJson(text, value, error)) return;
    findings.errors.push_back(shown + ", " + JsonErrorPosition(error) + ": " + ExplainJsonError(error.message));
    // The folder is left off because the loader messages are later searched for the bare name
    // followed by a colon.
    brokenFileNames.push_back(FileNameOf(relativePath));
}

void AddPlaceFinding(const std::string& shown, PlaceFinding place, ModCheckFindings& findings)
{
    // A place of any other kind adds nothing, so the caller can pass on the result of CheckPlace
    // untested.
    if (place.kind == PlaceFindingKind::Warning) findings.warnings.push_back(shown + place.text);
    if (place.kind == PlaceFindingKind::Note) findings.notes.push_back(shown + place.text);
}

bool ListsFile(const ModInfo& mod, std::string_view normalized)
{
    // Only the listed side is normalized here, so the argument must already be in RedirectKey
    // form.
    return std::any_of(mod.files.begin(), mod.files.end(),
                       [&](const std::string& file) { return RedirectKey(file) == normalized; });
}

}  // namespace

PackRecordsView ReadPackRecords(const ModPaths& paths, const std::string& modId)
{
    PackRecordsView view;
    for (const InstallRecordBrief& record : ListInstallRecordsBrief(paths)) {
        // The pack's own record is left out, or an active pack would clash with itself on each
        // file it installed.
        if (record.id == modId) continue;
        const std::string label = RecordLabel(record);
        // Added and replaced paths both count as taken. If several records name the same path, the
        // label of the last one read stays.
        for (const std::string& path : record.added) view.clashMap[RedirectKey(path)] = label;
        for (const std::string& path : record.replaced) view.clashMap[RedirectKey(path)] = label;
    }
    InstallRecordBrief own;
    if (ReadInstallRecordBrief(paths, modId, own)) {
        // The keys are collected before the move below, which may leave own.added empty.
        for (const std::string& path : own.added) view.ownAdded.insert(RedirectKey(path));
        view.ownRecord = std::move(own);
    }
    return view;
}

void CheckPackFiles(const ModPaths& paths, const ModInfo& mod, const PackRecordsView& records,
                    ModCheckFindings& findings, std::vector<std::string>& brokenFileNames)
{
    // Points into records and is null when the pack is not active, so records must outlive its
    // use.
    const InstallRecordBrief* ownRecord = records.ownRecord ? &*records.ownRecord : nullptr;
    PlaceContext place;
    place.gameDataFolder = paths.gameDataFolder;
    place.packModsFolder = JoinPath(mod.folder, "mods");
    // Worked out once for the whole pack, since it depends on the folders and on whether the pack
    // ships the structure list, not on the file being checked.
    place.namedStructures =
        NamedStructureModels(place.gameDataFolder, place.packModsFolder, ListsFile(mod, kStructureListFile));
    for (const std::string& file : mod.files) {
        const std::string shown = DisplayPath(file);
        const std::string normalized = RedirectKey(file);
        const auto clash = records.clashMap.find(normalized);
        if (clash != records.clashMap.end()) {
            // A clash does not end the checks on this file; its syntax and place can add findings
            // of their own.
            findings.errors.push_back(shown + ClashText(clash->second, !GameCopyOf(paths, ownRecord, file).empty()));
        }
        const bool replacesGameFile =
            !ExistingFileIn(paths.gameDataFolder, file).empty() && records.ownAdded.count(normalized) == 0;
        if (replacesGameFile) {
            findings.notes.push_back(shown + PickText(": cambia el archivo del juego (se guarda una copia y vuelve al quitar el mod)",
                                                      ": changes the game's file (a copy is kept and comes back when the mod is removed)"));
        }
        if (FileExtension(normalized) == ".json") {
            CheckJsonFile(place.packModsFolder, file, shown, findings, brokenFileNames);
        }
        // A path the game already uses needs no check of its place, so this is left to files that
        // are new to the game.
        if (!replacesGameFile) AddPlaceFinding(shown, CheckPlace(file, place), findings);
    }
}

}  // namespace mods
