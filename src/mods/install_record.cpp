/*
 * Keeps one text file per installed mod, from which its changes to the game's data folder can be
 * undone. RecordText writes an InstallRecord as tab-separated lines and ApplyRecordLine reads them
 * back one by one, so the two must agree on keys and field order. ListInstallRecords takes the ids
 * from the file names and loads each through ReadInstallRecord. ForgetInstallRecord deletes the
 * record together with the folder of the same id beside it.
 */
#include "mods/install_record.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/file_read.h"
#include "platform/file_system.h"

namespace mods {

namespace {

// Each of these lines must start with '#', the mark by which ApplyRecordLine skips them.
constexpr std::string_view kRecordHeader =
    "# Kit de mods de Velk Orvane: lo que instaló este mod en la carpeta mods del juego.\r\n"
    "# No lo borres: «Quitar» lo usa para dejarlo todo como estaba.\r\n";
constexpr std::string_view kLineEnd = "\r\n";
constexpr char kFieldSeparator = '\t';
constexpr std::string_view kRecordPattern = "*.txt";
constexpr std::string_view kRecordExtension = ".txt";

// The keys are part of the format on disk: after a rename, lines already written under the old key
// would be ignored. This one is written for people to read, while the id itself is taken from the
// file name.
constexpr std::string_view kKeyMod = "mod";
constexpr std::string_view kKeyName = "nombre";
constexpr std::string_view kKeyFolder = "carpeta";
constexpr std::string_view kKeyDate = "fecha";
constexpr std::string_view kKeyAdded = "nuevo";
constexpr std::string_view kKeyReplaced = "sustituido";
constexpr std::string_view kKeyCreatedFolder = "carpeta_creada";

// An id that names one record file and one backup folder right inside mods_instalados:
// an empty id, "." or ".." would make forgetting it take the whole folder with it.
bool IsSafeRecordId(const std::string& id)
{
    return IsSafeRelativeName(id) && id.find_first_of("/\\") == std::string::npos;
}

void AppendField(std::string& text, std::string_view key, std::string_view value)
{
    text.append(key);
    text.push_back(kFieldSeparator);
    text.append(value);
    text.append(kLineEnd);
}

// Writes key, path and, when known, the hash as a third field. A file has no hash until it has
// been copied into the game, so a record saved just before the copy has a two-field line for it.
void AppendFileLines(std::string& text, std::string_view key, const std::vector<std::string>& paths,
                     const std::map<std::string, std::string>& hashes)
{
    for (const std::string& path : paths) {
        text.append(key);
        text.push_back(kFieldSeparator);
        text.append(path);
        // The map is keyed by LowerPath, so the lookup must lower the path too; the line itself
        // keeps the path's own case.
        const auto hash = hashes.find(LowerPath(path));
        if (hash != hashes.end() && !hash->second.empty()) {
            text.push_back(kFieldSeparator);
            text.append(hash->second);
        }
        text.append(kLineEnd);
    }
}

std::string RecordText(const InstallRecord& record)
{
    std::string text(kRecordHeader);
    AppendField(text, kKeyMod, record.id);
    // A line break inside the name would end its line early, and the rest would be read back as a
    // separate line with a key of its own.
    AppendField(text, kKeyName, OneLineText(record.name));
    AppendField(text, kKeyFolder, record.folder);
    AppendField(text, kKeyDate, record.date);
    AppendFileLines(text, kKeyAdded, record.added, record.hashes);
    AppendFileLines(text, kKeyReplaced, record.replaced, record.hashes);
    for (const std::string& folder : record.createdFolders)
        AppendField(text, kKeyCreatedFolder, folder);
    return text;
}

// One "key<TAB>value" line. A relative path that would leave the data folder is dropped:
// whoever acts on the record later must never delete or write outside it.
void ApplyRecordLine(std::string_view line, InstallRecord& record)
{
    const std::size_t tab = line.find(kFieldSeparator);
    if (line.empty() || line.front() == '#' || tab == std::string_view::npos)
        return;
    // Splits at the first tab only. A file line "nuevo<TAB>a/b.vox<TAB>1f" leaves "a/b.vox<TAB>1f"
    // as the value, which the next step divides into path and hash.
    const std::string_view key = line.substr(0, tab);
    std::string_view value = line.substr(tab + 1);

    const bool isFileLine = key == kKeyAdded || key == kKeyReplaced;
    if (isFileLine) {
        const std::size_t hashTab = value.find(kFieldSeparator);
        if (hashTab != std::string_view::npos) {
            const std::string_view path = value.substr(0, hashTab);
            if (IsSafeRelativeName(path))
                record.hashes[LowerPath(std::string(path))] = std::string(value.substr(hashTab + 1));
            // From here on the value is the path alone, so the check and the list below never see
            // the hash.
            value = path;
        }
    }
    if (key == kKeyName) {
        record.name = value;
    } else if (key == kKeyFolder) {
        record.folder = value;
    } else if (key == kKeyDate) {
        record.date = value;
    } else if ((isFileLine || key == kKeyCreatedFolder) && IsSafeRelativeName(value)) {
        // Paths are added in the order of the lines. This keeps createdFolders as it was noted,
        // with the deepest folder of each file before its parents.
        std::vector<std::string>& list = key == kKeyAdded      ? record.added
                                         : key == kKeyReplaced ? record.replaced
                                                               : record.createdFolders;
        list.emplace_back(value);
    }
}

// Removes an empty folder itself (never through a link); fails harmlessly while it holds anything.
void RemoveEmptyFolder(const std::string& path)
{
    // The error_code overloads keep a missing path or a folder still in use from throwing; the
    // result is simply dropped.
    std::error_code error;
    const std::filesystem::path folder(path);
    if (std::filesystem::is_directory(std::filesystem::symlink_status(folder, error)))
        std::filesystem::remove(folder, error);
}

}  // namespace

bool WriteInstallRecord(const ModPaths& paths, const InstallRecord& record)
{
    // The file is rewritten whole each time, so activation can call this before and after each
    // copy with a record that keeps growing.
    return WriteWholeFile(InstallRecordPath(paths, record.id), RecordText(record));
}

// Fills `out` only on success; when the file can't be read it is left untouched. Lines that make
// no sense are skipped, so an empty file still succeeds and gives a record with just its id.
bool ReadInstallRecord(const ModPaths& paths, const std::string& modId, InstallRecord& out)
{
    std::string text;
    if (!ReadWholeFile(InstallRecordPath(paths, modId), text))
        return false;
    InstallRecord record;
    record.id = modId;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last line may lack a line end. For "a\r\nb" the first pass takes 0 to 2 and drops
        // the '\r', the second starts at 3 and ends at the size, 4, and start then becomes 5,
        // which stops the loop.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ApplyRecordLine(line, record);
        start = end + 1;
    }
    out = std::move(record);
    return true;
}

std::vector<InstallRecord> ListInstallRecords(const ModPaths& paths)
{
    std::vector<InstallRecord> records;
    for (const std::string& file : ListFiles(paths.installedFolder, kRecordPattern)) {
        const std::string name = FileNameOf(file);
        // The cut below removes four characters whatever they are, so the ending must be certain
        // first. The comparison ignores case: "Espada.TXT" gives the id "Espada".
        if (!LowerPath(name).ends_with(kRecordExtension))
            continue;
        const std::string id = name.substr(0, name.size() - kRecordExtension.size());
        InstallRecord record;
        if (IsSafeRecordId(id) && ReadInstallRecord(paths, id, record))
            records.push_back(std::move(record));
    }
    return records;
}

void ForgetInstallRecord(const ModPaths& paths, const std::string& modId)
{
    if (!IsSafeRecordId(modId))
        return;
    // This folder holds the game's earlier bytes, so the mod's replaced files must have been put
    // back before this is called.
    RemoveFolderTree(JoinPath(paths.installedFolder, modId));
    std::error_code error;
    std::filesystem::remove(std::filesystem::path(InstallRecordPath(paths, modId)), error);
    // Comes last because it works only once nothing is left inside; the record of another mod
    // keeps the folder in place.
    RemoveEmptyFolder(paths.installedFolder);
}

std::string NowText()
{
    const platform::LocalDateTime now = platform::LocalDateTimeNow();
    char text[32];
    // Zero padding gives every part a fixed width, so hour 9 and minute 5 read "09:05" and the
    // texts sort in order of time.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", now.year, now.month, now.day, now.hour, now.minute);
    return text;
}

std::string OneLineText(std::string text)
{
    // Swaps one byte for one byte, so "\r\n" becomes two spaces. The bytes of a longer UTF-8
    // character are never equal to these three, so accented letters stay whole.
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

}  // namespace mods
