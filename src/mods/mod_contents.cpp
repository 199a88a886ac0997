/*
 * Sorts a pack's file paths into kinds and turns the counts into the Spanish summary of its row,
 * working from names alone. DescribeModContents gets the phrases from ContentPhrases, which
 * classifies each path with KindOfFile, and JoinContentPhrases makes one text of them;
 * ModStateText puts the state word and the author in front. Two separate checks look for trouble:
 * CheckJsonFile opens and parses the pack's own JSON files, while LoadProblemsOfMod searches the
 * given problem lines for their names. The functions share constant tables and keep no state
 * between calls.
 */
#include "mods/mod_contents.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "core/file_read.h"
#include "core/json_value.h"
#include "mods/mod_paths.h"

namespace mods {
namespace {

// A JSON file is read whole; a bigger one counts as unreadable.
constexpr std::uint64_t kJsonCheckCapBytes = 64u * 1024u * 1024u;

// The values index both the counters of ContentPhrases and kKindWords, so a new kind needs its
// words at the same position there. kContentKindCount sizes both arrays and must stay last.
enum ContentKind : std::size_t {
    kPrograms,
    kItems,
    kRecipes,
    kCreatures,
    kHordes,
    kDungeons,
    kRaces,
    kModels,
    kTranslations,
    kOtherFiles,
    kContentKindCount
};

struct KindWords {
    const char* singular;
    const char* plural;
};

// In the order the summary names them.
constexpr std::array<KindWords, kContentKindCount> kKindWords = {{
    {"PROGRAMA (.dll): sólo si confías en el autor", "PROGRAMAS (.dll): sólo si confías en el autor"},
    {"archivo de objetos", "archivos de objetos"},
    {"archivo de recetas", "archivos de recetas"},
    {"criatura", "criaturas"},
    {"horda", "hordas"},
    {"mazmorra", "mazmorras"},
    {"raza", "razas"},
    {"modelo", "modelos"},
    {"traducción", "traducciones"},
    {"ajuste u otro archivo", "ajustes u otros archivos"},
}};

// `folder` is compared with the whole lowered, '/'-joined parent path, so entries must be written
// that way, as "horde/hordes" is.
struct JsonFolderKind {
    std::string_view folder;
    ContentKind kind;
};

// The folders whose JSON files the game reads as one kind of content (directly inside only).
constexpr std::array<JsonFolderKind, 8> kJsonFolderKinds = {{
    {"items", kItems},
    {"recipes", kRecipes},
    {"mobs", kCreatures},
    {"factions", kCreatures},
    {"villagers", kCreatures},
    {"horde/hordes", kHordes},
    {"dungeons", kDungeons},
    {"races", kRaces},
}};

constexpr std::array<std::string_view, 3> kProgramEndings = {".dll", ".so", ".dylib"};

bool IsJsonName(std::string_view lowered)
{
    return lowered.ends_with(".json");
}

// The path with '\' read as '/', so a list written either way classifies alike.
std::string SlashPath(std::string path)
{
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

// The same path with '\': a loader line written on another system names the file that way.
std::string BackslashPath(std::string path)
{
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// A byte that can sit inside a file or folder name, so a key found right after it is only
// the end of a longer name ("otra.json" does not name "a.json").
bool IsNameByte(unsigned char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '_' || byte == '-' || byte >= 0x80;
}

// Tries each occurrence, because a rejected one may be followed by a real one: for the key
// "a.json", the line "otra.json, a.json" fails at position 3, after an 'r', and matches at 11,
// after a space. The line must already be lowered, since IsNameByte does not count capitals as
// name bytes.
bool NamesKey(const std::string& line, const std::string& key)
{
    for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1))
        if (at == 0 || !IsNameByte(static_cast<unsigned char>(line[at - 1])))
            return true;
    return false;
}

// The order of the tests decides. A program is reported as one wherever it lies, so "lang/x.dll"
// counts under kPrograms and its warning is not hidden among the translations. Next comes the
// folder, then the .vox ending, and the rest falls to kOtherFiles, including a JSON file one level
// too deep such as "items/extra/a.json".
ContentKind KindOfFile(const std::string& path)
{
    const std::string lowered = SlashPath(LowerPath(path));
    for (std::string_view ending : kProgramEndings)
        if (lowered.ends_with(ending))
            return kPrograms;
    const std::string parent = ParentPath(lowered);
    // A prefix test: subfolders of "lang" count too, as does any other folder whose path begins
    // with those letters, whatever the file's ending.
    if (parent.starts_with("lang"))
        return kTranslations;
    if (IsJsonName(lowered))
        for (const JsonFolderKind& entry : kJsonFolderKinds)
            if (parent == entry.folder)
                return entry.kind;
    if (lowered.ends_with(".vox"))
        return kModels;
    return kOtherFiles;
}

}  // namespace

const char* ModStateWord(ModStateKind state)
{
    switch (state) {
    case ModStateKind::Active:
        return "activo";
    case ModStateKind::ActiveChanged:
        return "activo, con cambios sin poner";
    default:
        return "sin activar";
    }
}

void AppendCountPhrase(std::vector<std::string>& phrases, unsigned count, const char* singular, const char* plural)
{
    if (count == 0)
        return;
    phrases.push_back(std::to_string(count) + " " + (count == 1 ? singular : plural));
}

// Phrases follow the order of ContentKind, not that of the files: "model.vox", "mobs/a.json" and
// "mobs/b.json" give "2 criaturas" and then "1 modelo". Kinds with no file add nothing, so a pack
// without files gives an empty list.
std::vector<std::string> ContentPhrases(const ModInfo& mod)
{
    std::array<unsigned, kContentKindCount> counts{};
    for (const std::string& path : mod.files)
        ++counts[KindOfFile(path)];
    std::vector<std::string> phrases;
    for (std::size_t kind = 0; kind < kContentKindCount; ++kind)
        AppendCountPhrase(phrases, counts[kind], kKindWords[kind].singular, kKindWords[kind].plural);
    return phrases;
}

std::string JoinContentPhrases(const std::vector<std::string>& phrases, std::string_view lastJoiner)
{
    std::string joined;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        // The last joiner goes before the final phrase only: three phrases read "a, b y c", two
        // read "a y b", and a single one gets no joiner.
        if (i > 0)
            joined += i + 1 == phrases.size() ? lastJoiner : std::string_view(", ");
        joined += phrases[i];
    }
    return joined;
}

std::string DescribeModContents(const ModInfo& mod)
{
    const std::vector<std::string> phrases = ContentPhrases(mod);
    return phrases.empty() ? std::string("nada todavía") : JoinContentPhrases(phrases, " y ");
}

std::vector<std::string> CheckJsonFile(const ModInfo& mod)
{
    std::vector<std::string> problems;
    const std::string modsFolder = JoinPath(mod.folder, "mods");
    for (const std::string& path : mod.files) {
        // The name is lowered just for this test; the file is opened and shown with the letter
        // case it was listed with.
        if (!IsJsonName(LowerPath(path)))
            continue;
        std::vector<std::uint8_t> bytes;
        // A file that cannot be read gets this one line and is not parsed, so it never yields a
        // second, misleading syntax error.
        if (!ReadBinaryFile(JoinPath(modsFolder, path), bytes, kJsonCheckCapBytes)) {
            problems.push_back(ShownPath(path) + ": no se puede leer");
            continue;
        }
        data::JsonValue parsed;
        data::JsonError error;
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!data::ParseJson(text, parsed, error))
            problems.push_back(ShownPath(path) + ", línea " + std::to_string(error.line) + ": " + error.message);
    }
    return problems;
}

std::vector<std::string> LoadProblemsOfMod(const ModInfo& mod, const std::vector<std::string>& loadProblems)
{
    // Each JSON file is looked for as written with '/', as written with '\' and by its name.
    std::vector<std::string> keys;
    for (const std::string& path : mod.files) {
        const std::string lowered = SlashPath(LowerPath(path));
        if (!IsJsonName(lowered))
            continue;
        keys.push_back(lowered);
        keys.push_back(BackslashPath(lowered));
        // The bare name lets a line that gives no folder match as well. It also matches a file of
        // the same name in another folder, because the '/' before it is not a name byte.
        keys.push_back(FileNameOf(lowered));
    }
    std::vector<std::string> selected;
    // A pack without JSON files has nothing to look for, so the problem lines are not even
    // lowered.
    if (keys.empty())
        return selected;
    for (const std::string& line : loadProblems) {
        const std::string lowered = LowerPath(line);
        for (const std::string& key : keys) {
            if (NamesKey(lowered, key)) {
                selected.push_back(line);
                // One match is enough; going on would add the same line again, since a full path
                // and its bare name usually both match.
                break;
            }
        }
    }
    return selected;
}

const char* StateCheckBox(ModStateKind state)
{
    switch (state) {
    case ModStateKind::Active:
        return "[x] ";
    case ModStateKind::ActiveChanged:
        return "[~] ";
    // NotActive lands here, as would any value added later without its own case.
    default:
        return "[  ] ";
    }
}

std::string ModStateText(const ModInfo& mod)
{
    std::string text = ModStateWord(mod.state);
    if (!mod.author.empty())
        text += " · " + mod.author;
    text += " · " + DescribeModContents(mod);
    return text;
}

}  // namespace mods
