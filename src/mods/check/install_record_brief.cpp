/*
 * Reads install records, which are text lines of a key, a tab and a value, and uses them to find
 * the game's own copy of a file. ListInstallRecordsBrief finds the record files and loads them
 * through ReadInstallRecordBrief, which parses into a fresh record. GameCopyOf compares a path
 * with the recorded ones by RedirectKey, so both sides must pass through it.
 */
#include "mods/check/install_record_brief.h"

#include <string_view>

#include "core/data_redirection.h"
#include "core/file_read.h"
#include "mods/check/check_findings.h"

namespace mods {

namespace {

constexpr std::string_view kRecordExtension = ".txt";

bool EndsWithRecordExtension(std::string_view name)
{
    if (name.size() <= kRecordExtension.size()) return false;
    return RedirectKey(name.substr(name.size() - kRecordExtension.size())) == kRecordExtension;
}

// The next line of text from `pos` on, without its '\n' and one trailing '\r'.
std::string_view NextLine(std::string_view text, std::size_t& pos)
{
    const std::size_t end = text.find('\n', pos);
    std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    // Stepping past the '\n' is what ends the caller's loop: for "a\r\nb" pos goes 0, 3, 4 and the
    // lines are "a" and "b".
    pos = end == std::string_view::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Only the path of a "nuevo" or "sustituido" line counts; a path that would leave the data
// folder is never followed.
void AppendRecordedPath(std::string_view value, std::vector<std::string>& paths)
{
    // Text after a second tab is dropped; without one, find gives npos and the whole value is the
    // path.
    const std::string_view path = value.substr(0, value.find('\t'));
    if (IsSafeRelativeName(path)) paths.emplace_back(path);
}

void ReadRecordLines(std::string_view text, InstallRecordBrief& record)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view line = NextLine(text, pos);
        const std::size_t tab = line.find('\t');
        // Blank lines, # comments and lines with no tab are skipped instead of failing the record.
        // Unknown keys are ignored likewise; a repeated name or folder overwrites the earlier one,
        // while paths add up.
        if (line.empty() || line.front() == '#' || tab == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, tab);
        const std::string_view value = line.substr(tab + 1);
        if (key == "nombre") {
            record.name = value;
        } else if (key == "carpeta") {
            record.folder = value;
        } else if (key == "nuevo") {
            AppendRecordedPath(value, record.added);
        } else if (key == "sustituido") {
            AppendRecordedPath(value, record.replaced);
        }
    }
}

bool ListsPath(const std::vector<std::string>& paths, const std::string& normalized)
{
    for (const std::string& path : paths) {
        if (RedirectKey(path) == normalized) return true;
    }
    return false;
}

}  // namespace

std::vector<InstallRecordBrief> ListInstallRecordsBrief(const ModPaths& paths)
{
    std::vector<InstallRecordBrief> records;
    for (const std::string& file : ListFiles(paths.installedFolder, "*.txt")) {
        const std::string name = FileNameOf(file);
        if (!EndsWithRecordExtension(name)) continue;
        InstallRecordBrief record;
        // A record that cannot be read is left out and the listing goes on.
        if (ReadInstallRecordBrief(paths, name.substr(0, name.size() - kRecordExtension.size()), record)) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

bool ReadInstallRecordBrief(const ModPaths& paths, const std::string& id, InstallRecordBrief& out)
{
    // The id becomes part of a file path, so separators and unsafe names are refused before any
    // file is opened.
    if (id.empty() || id.find_first_of("/\\") != std::string::npos || !IsSafeRelativeName(id)) return false;
    std::string text;
    if (!ReadTextFile(InstallRecordPath(paths, id), text, kInstallRecordCapBytes)) return false;
    InstallRecordBrief record;
    record.id = id;
    ReadRecordLines(text, record);
    out = std::move(record);
    return true;
}

std::string GameCopyOf(const ModPaths& paths, const InstallRecordBrief* ownRecord, const std::string& relativePath)
{
    const std::string normalized = RedirectKey(relativePath);
    if (ownRecord != nullptr) {
        // Tested before the data folder, where the pack's own file may lie under this path.
        if (ListsPath(ownRecord->added, normalized)) return {};
        for (const std::string& replaced : ownRecord->replaced) {
            if (RedirectKey(replaced) != normalized) continue;
            // There is no fall back to the data folder when the backup is missing: a file found
            // there would be the replacement.
            return ExistingFileIn(BackupFolder(paths, ownRecord->id), replaced);
        }
    }
    return ExistingFileIn(paths.gameDataFolder, relativePath);
}

}  // namespace mods
