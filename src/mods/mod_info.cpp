#include "mods/mod_info.h"

#include <string_view>

#include "core/file_read.h"
#include "core/json_value.h"
#include "core/text_encoding.h"
#include "mods/mod_files.h"
#include "mods/mod_paths.h"
#include "mods/shown_text.h"

namespace mods {

namespace {

constexpr std::string_view kPackDataFolder = "mods";
constexpr std::string_view kModJsonName = "mod.json";
constexpr std::string_view kFallbackId = "mod";
constexpr std::string_view kDigitIdPrefix = "mod_";
constexpr std::size_t kIdMaxChars = 24;

// The texts mod.json gives: English key first, the Spanish key overrides it when it is a string.
struct ModText {
    std::string ModInfo::*field;
    std::string_view key;
    std::string_view overridingKey;  // empty: none
};
constexpr ModText kModTexts[] = {
    {&ModInfo::name, "name", "nombre"},
    {&ModInfo::author, "author", "autor"},
    {&ModInfo::version, "version", ""},
    {&ModInfo::summary, "summary", "resumen"},
    {&ModInfo::madeFor, "game", "juego"},
};

// Accented small letters (after lowering) and the plain letter each folds to.
struct AccentFold {
    char16_t accented;
    char plain;
};
constexpr AccentFold kAccentFolds[] = {
    {u'á', 'a'}, {u'à', 'a'}, {u'ä', 'a'}, {u'â', 'a'}, {u'ã', 'a'},
    {u'é', 'e'}, {u'è', 'e'}, {u'ë', 'e'}, {u'ê', 'e'},
    {u'í', 'i'}, {u'ì', 'i'}, {u'ï', 'i'}, {u'î', 'i'},
    {u'ó', 'o'}, {u'ò', 'o'}, {u'ö', 'o'}, {u'ô', 'o'}, {u'õ', 'o'},
    {u'ú', 'u'}, {u'ù', 'u'}, {u'ü', 'u'}, {u'û', 'u'},
    {u'ñ', 'n'}, {u'ç', 'c'},
};

// The id character a UTF-16 unit gives, or 0 when it is none of a-z and 0-9.
char IdCharOf(char16_t unit)
{
    for (const AccentFold& fold : kAccentFolds) {
        if (fold.accented == unit)
            return fold.plain;
    }
    if ((unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9'))
        return static_cast<char>(unit);
    return 0;
}

void DropTrailingUnderscores(std::string& id)
{
    while (!id.empty() && id.back() == '_')
        id.pop_back();
}

// A broken or missing mod.json leaves every text empty; a key of another kind is passed over.
void ReadModTexts(const std::string& folder, ModInfo& mod)
{
    std::string text;
    if (!ReadWholeFile(JoinPath(folder, kModJsonName), text))
        return;
    data::JsonValue root;
    data::JsonError error;
    if (!data::ParseJson(text, root, error) || !root.IsObject())
        return;
    for (const ModText& entry : kModTexts) {
        if (const data::JsonValue* value = root.Find(entry.key); value != nullptr && value->IsString())
            mod.*entry.field = value->Text();
        if (entry.overridingKey.empty())
            continue;
        if (const data::JsonValue* value = root.Find(entry.overridingKey); value != nullptr && value->IsString())
            mod.*entry.field = value->Text();
    }
}

}  // namespace

bool ReadModInfo(const std::string& folder, ModInfo& out)
{
    // No folder is no pack: joined to nothing, "mods" would name the working folder's data folder.
    if (folder.empty())
        return false;
    const std::string dataFolder = JoinPath(folder, kPackDataFolder);
    if (!IsFolderOfView(dataFolder))
        return false;
    ModInfo mod;
    mod.folder = folder;
    ReadModTexts(folder, mod);
    mod.id = MakeModId(FileNameOf(folder));
    if (mod.id.empty())
        mod.id = kFallbackId;
    if (mod.name.empty())
        mod.name = mod.id;
    // The name and author are shown on one line wherever the pack appears, whatever mod.json holds.
    mod.name = ShownText(mod.name, kShownNameMaxBytes);
    mod.author = ShownText(mod.author, kShownNameMaxBytes);
    WalkModFiles(dataFolder, "", mod.files);
    SortByUtf16CodeUnits(mod.files);
    out = std::move(mod);
    return true;
}

std::string MakeModId(const std::string& text)
{
    std::string id;
    for (char16_t unit : Utf8ToUtf16(LowerPath(text))) {
        const char c = IdCharOf(unit);
        if (c != 0)
            id.push_back(c);
        else if (!id.empty() && id.back() != '_')
            id.push_back('_');
    }
    DropTrailingUnderscores(id);
    if (id.size() > kIdMaxChars)
        id.resize(kIdMaxChars);
    DropTrailingUnderscores(id);
    if (!id.empty() && id.front() >= '0' && id.front() <= '9')
        id.insert(0, kDigitIdPrefix);
    return id;
}

}  // namespace mods
