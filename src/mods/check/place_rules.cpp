/*
 * Decides whether a pack file that replaces no game file lies where a loader reads it, and words
 * the finding when it doesn't. CheckPlace normalizes the path, splits off its folder and hands
 * both to the rule for the file's extension; an extension without a rule goes straight to the
 * misplaced warning. The rules check the tables of folders and files first and fall back to
 * MisplacedWarning, which may suggest a similar folder name. An empty finding means the place is
 * fine. NamedStructureModels has to run beforehand, because the model rule looks its result up in
 * the PlaceContext.
 */
#include "mods/check/place_rules.h"

#include <algorithm>

#include "audio/sound_types.h"
#include "core/data_redirection.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "mods/check/check_findings.h"
#include "mods/check/edit_distance.h"
#include "mods/mod_paths.h"

namespace mods {

namespace {

// The names a misplaced file's first folder is compared with: the kind folders' first parts,
// then the media folders.
constexpr auto kSuggestionCandidates = std::to_array<std::string_view>({
    "items",    "recipes",   "furniture", "farming", "fishing",  "races", "skills", "mobs",       "factions",
    "villagers", "horde",    "dungeons",  "vehicles", "models",  "lang",  "audio",  "structures",
});
// Nearer than this, a candidate is offered.
constexpr std::size_t kSuggestionDistanceLimit = 3;

// Files outside the kind folders that the loaders read by name.
constexpr auto kLoaderFiles = std::to_array<std::string_view>({
    "combat/rules.json",       "combat/juice.json",        "progression/xp.json",
    "equipment/rarity.json",   "equipment/sculpt.json",    "equipment/pouch.json",
    "equipment/sets.json",     "horde/rules.json",         "structures/meta/structures.json",
    "world/generation.json",   "world/light.json",         "world/block_names.json",
    "world/time.json",         "world/uniques.json",       "world/bounties.json",
    "world/zone_loot.json",    "world/challenge.json",     "world/dungeon_loot.json",
    "world/chest_loot.json",   "world/climate.json",       "world/mining.json",
    "world/vehicle_fit.json",  "world/incursions.json",    "world/meteors.json",
    "world/danger.json",       "world/ores.json",          "world/gpu_tiers.json",
    "player/starting_kit.json", "player/movement.json",    "player/difficulty.json",
    "player/pets.json",        "player/thermals.json",     "player/vitals.json",
    "player/stats.json",       "stickers/stickers.json",   "guide/guide.json",
    "guide/achievements.json", "guide/quests.json",        "guide/guia_rana.json",
    "guide/guia_rana_retrato.json", "guide/guia_tabernero.json", "guide/guia_tabernero_retrato.json",
    "guide/guia_caballerizo.json", "guide/guia_caballerizo_retrato.json", "economy/transport.json",
    "economy/prices.json",     "economy/merchants.json",   "economy/stall.json",
    "ui/tips.json",
});
// Folders whose every .json file directly in them a loader reads, besides the kind folders.
constexpr auto kLoaderJsonFolders =
    std::to_array<std::string_view>({"lang/en", "dungeons/colosales", "evolutions", "models/meta"});

// The final slash keeps a folder such as "lang/english" from matching, and the length is also what
// PlaceOfJson cuts off to get the translated file's path.
constexpr std::string_view kTranslationFolder = "lang/en/";
constexpr std::string_view kStructuresFolder = "structures";

// Whole entries are compared, so "items/swords" doesn't match "items".
template <std::size_t N>
bool IsIn(const std::array<std::string_view, N>& table, std::string_view text)
{
    return std::find(table.begin(), table.end(), text) != table.end();
}

// One path of the sound and music tables (the audio engine reads those by name).
bool IsSoundTableFile(std::string_view normalizedPath)
{
    // Each counter must be able to hold its table's count, or its loop would never end.
    for (std::uint16_t id = 0; id < audio::kSoundIdCount; ++id) {
        if (normalizedPath == audio::SoundFileName(id)) return true;
    }
    // Starts at 1, so the file name of track 0 is not accepted here.
    for (std::uint8_t track = 1; track < audio::kMusicTrackCount; ++track) {
        if (normalizedPath == audio::MusicFileName(track)) return true;
    }
    return false;
}

// The facts about one pack file that the rules below read.
struct PlacedFile {
    // Both views point into the string that CheckPlace holds, so a rule has to copy whatever it
    // puts into its finding.
    std::string_view path;    // normalized
    std::string_view folder;  // normalized, empty directly in "mods"
};

PlaceFinding Warning(std::string text)
{
    return {PlaceFindingKind::Warning, std::move(text)};
}

PlaceFinding Note(std::string text)
{
    return {PlaceFindingKind::Note, std::move(text)};
}

// Compares only the first folder of the path with the candidates, since a wrong name there is what
// puts a file out of the loaders' reach. For "item/sword.json" the first folder is "item", one
// edit from "items", so the text ends by offering mods/items.
PlaceFinding MisplacedWarning(const PlacedFile& file)
{
    std::string text = PickText(": el juego no lee este archivo en esa carpeta", ": the game doesn't read this file in that folder");
    // Without a '/', find gives npos and substr keeps the whole folder name.
    const std::string_view first = file.folder.substr(0, file.folder.find('/'));
    std::size_t best = kSuggestionDistanceLimit;
    std::string_view suggestion;
    for (std::string_view candidate : kSuggestionCandidates) {
        const std::size_t distance = EditDistance(candidate, first);
        // Distance 0 is left out because offering the folder the file is already in would help
        // nobody. The strict comparison accepts distances 1 and 2 and keeps the earlier candidate
        // on a tie.
        if (distance >= 1 && distance < best) {
            best = distance;
            suggestion = candidate;
        }
    }
    if (!suggestion.empty()) {
        const std::string name(suggestion);
        text += PickText(" (¿quisiste decir mods/" + name + "?)", " (did you mean mods/" + name + "?)");
    }
    return Warning(std::move(text));
}

// The tables are matched on the exact folder or path, so a .json in a sub-folder of a kind folder
// counts as misplaced unless it is listed itself. Files below lang/en are judged by the file they
// translate.
PlaceFinding PlaceOfJson(const PlacedFile& file, const PlaceContext& context)
{
    if (IsIn(kKindFolders, file.folder) || IsIn(kLoaderJsonFolders, file.folder) || IsIn(kLoaderFiles, file.path)) {
        return {};
    }
    if (!file.folder.starts_with(kTranslationFolder)) return MisplacedWarning(file);
    // "lang/en/items/sword.json" becomes "items/sword.json", which has to exist in the game's data
    // or in the pack itself, so a pack may translate its own new files.
    const std::string translated(file.path.substr(kTranslationFolder.size()));
    if (!ExistingFileIn(context.gameDataFolder, translated).empty() || !ExistingFileIn(context.packModsFolder, translated).empty()) {
        return {};
    }
    const std::string shown = ShownPath(translated);
    return Warning(PickText(": es una traducción de mods/" + shown + ", que no existe (ni en el juego ni en el mod)",
                            ": is a translation of mods/" + shown + ", which doesn't exist (neither in the game nor in the mod)"));
}

// A race's skin part: skins/<race>/<part>.vox.
bool IsSkinFolder(std::string_view folder)
{
    constexpr std::string_view kSkins = "skins/";
    return folder.starts_with(kSkins) && folder.size() > kSkins.size() && folder.find('/', kSkins.size()) == std::string_view::npos;
}

// Models are accepted at any depth below "models", but not directly in it, because of the slash in
// the prefix. In the structures folder the place is right and only the list entry can be absent,
// hence a note instead of a warning.
PlaceFinding PlaceOfModel(const PlacedFile& file, const PlaceContext& context)
{
    if (file.folder.starts_with("models/") || IsSkinFolder(file.folder)) return {};
    if (file.folder == kStructuresFolder || file.folder.starts_with("structures/")) {
        // Both sides went through RedirectKey, so a plain lookup is enough.
        if (context.namedStructures.count(std::string(file.path)) != 0) return {};
        return Note(PickText(": una estructura nueva necesita su entrada en mods/structures/meta/structures.json",
                             ": a new structure needs its entry in mods/structures/meta/structures.json"));
    }
    return MisplacedWarning(file);
}

// The table is asked first: a file it names needs no note, while any other sound below "audio/"
// may still be named by a .json that isn't looked at here.
PlaceFinding PlaceOfSound(const PlacedFile& file, const PlaceContext&)
{
    if (IsSoundTableFile(file.path)) return {};
    if (!file.folder.starts_with("audio/")) return MisplacedWarning(file);
    return Note(PickText(": un sonido con nombre nuevo sólo suena si un .json de audio lo nombra",
                         ": a sound with a new name only plays if an audio .json names it"));
}

// Sticker images: the sticker list names them inside the stickers folder (this game's are BMP).
PlaceFinding PlaceOfImage(const PlacedFile& file, const PlaceContext&)
{
    if (file.folder.starts_with("stickers")) return {};
    return MisplacedWarning(file);
}

// One signature serves the whole table, which is why the sound and image rules take a context they
// don't use.
struct ExtensionRule {
    std::string_view extension;
    PlaceFinding (*check)(const PlacedFile& file, const PlaceContext& context);
};

constexpr std::array<ExtensionRule, 6> kExtensionRules = {{
    {".json", PlaceOfJson},
    {".vox", PlaceOfModel},
    {".wav", PlaceOfSound},
    {".ogg", PlaceOfSound},
    {".png", PlaceOfImage},
    {".bmp", PlaceOfImage},
}};

}  // namespace

// The dot must come after the last slash: "items/sword.json" has its slash at 5 and its dot at 11
// and gives ".json", while "v1.2/readme" gives an empty view. The result points into the argument.
std::string_view FileExtension(std::string_view normalizedPath)
{
    const std::size_t slash = normalizedPath.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = normalizedPath.rfind('.');
    if (dot == std::string_view::npos || dot < nameStart) return {};
    return normalizedPath.substr(dot);
}

// The character after the kind's name must be '/', so "items/swords" gives "items" but "itemsold"
// gives nothing. The size is tested first to keep that index in range. The result points into the
// constant table and stays valid after the argument is gone.
std::string_view KindFolderOf(std::string_view normalizedFolder)
{
    std::string_view found;
    for (std::string_view kind : kKindFolders) {
        if (normalizedFolder == kind ||
            (normalizedFolder.size() > kind.size() && normalizedFolder.starts_with(kind) && normalizedFolder[kind.size()] == '/')) {
            found = kind;
        }
    }
    return found;
}

// Reads a single list, the pack's when it ships one and the game's otherwise; the two are never
// merged. A list that is absent, unreadable or malformed gives an empty set, and PlaceOfModel then
// adds its note to each new structure model.
std::set<std::string> NamedStructureModels(const std::string& gameDataFolder, const std::string& packModsFolder,
                                           bool packShipsList)
{
    std::set<std::string> named;
    std::string text;
    const std::string listFile = ExistingFileIn(packShipsList ? packModsFolder : gameDataFolder, kStructureListFile);
    if (listFile.empty() || !ReadPackText(listFile, text)) return named;
    data::JsonValue document;
    data::JsonError error;
    if (!data::ParseJson(text, document, error)) return named;
    const data::JsonValue* list = document.Find("structures");
    if (list == nullptr || !list->IsArray()) return named;
    for (const data::JsonValue& entry : list->Items()) {
        const data::JsonValue* file = entry.Find("file");
        // An entry without a text "file" is skipped and the rest still count. The folder is put in
        // front so that the key has the same form as PlacedFile::path.
        if (file != nullptr && file->IsString()) named.insert(RedirectKey(std::string(kStructuresFolder) + "/" + file->Text()));
    }
    return named;
}

PlaceFinding CheckPlace(std::string_view relativePath, const PlaceContext& context)
{
    // Must stay alive until the rule returns, since the folder and extension are views into it.
    const std::string path = RedirectKey(relativePath);
    const std::size_t slash = path.rfind('/');
    const PlacedFile file{path, slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash)};
    const std::string_view extension = FileExtension(path);
    for (const ExtensionRule& rule : kExtensionRules) {
        if (rule.extension == extension) return rule.check(file, context);
    }
    // Reached for an extension without a rule even in a proper folder: "items/notes.txt" gets the
    // warning, with no suggestion because "items" itself is at distance 0.
    return MisplacedWarning(file);
}

}  // namespace mods
