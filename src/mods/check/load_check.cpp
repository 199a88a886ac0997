/*
 * Finds what a pack changes in the game's content by loading everything twice, without and with
 * the pack, and keeping the loader complaints that are new. LoadWithAndWithoutPack builds the
 * PackLoads that the other checks share: CheckItemModels adds model errors to its messages, and
 * CheckDungeonReferences looks ids up in its second content set. AddLoaderMessages has to run
 * after them, because it turns the messages collected so far into findings.
 */
#include "mods/check/load_check.h"

#include <algorithm>
#include <map>

#include "content_load/content_set.h"
#include "core/data_redirection.h"
#include "core/json_value.h"
#include "core/translation.h"
#include "mods/check/pack_redirect.h"

namespace mods {

namespace {

// Besides being the replacement text in ShortenGamePaths, its length of 4 decides whether the
// search there may start over.
constexpr std::string_view kShortDataFolder = "mods";

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The text before the first ':' when it is a file name a folder loader puts first: at least
// 6 bytes, ending ".json", no folder separator and no blank.
bool BeginsWithBareFileName(std::string_view problem)
{
    const std::size_t colon = problem.find(':');
    // The extension takes 5 bytes, so a colon at 6 or later leaves at least one byte for the name:
    // "x.json:" passes and ".json:" does not.
    if (colon == std::string_view::npos || colon < 6)
        return false;
    const std::string_view head = problem.substr(0, colon);
    return head.ends_with(".json") && head.find_first_of("/\\ ") == std::string_view::npos;
}

// The string of a member, empty when it is absent or not a string.
std::string StringMember(const data::JsonValue& object, std::string_view key)
{
    const data::JsonValue* value = object.Find(key);
    // Callers can't tell a missing member from one of the wrong type; both are handled as not
    // given.
    return value != nullptr && value->IsString() ? value->Text() : std::string();
}

// A loader message that only repeats the syntax error of a pack file the first pass reported.
bool RepeatsBrokenFile(std::string_view message, const std::vector<std::string>& brokenFileNames)
{
    for (const std::string& name : brokenFileNames) {
        const std::string withColon = name + ":";
        const std::size_t at = message.find(withColon);
        if (at != std::string_view::npos) {
            const std::size_t next = at + withColon.size();
            // A digit right after the colon marks the form that carries a position. With x.json
            // broken, "x.json:3" counts as a repeat, while "x.json: " followed by other text goes
            // on to the test below. The length test covers a message that ends at the colon.
            if (next < message.size() && IsDecimalDigit(message[next]))
                return true;
        }
        if (message.find(name + ": JSON inválido") != std::string_view::npos)
            return true;
    }
    return false;
}

// Normal and colossal dungeons share one id space here, so the same id once in each list counts as
// 2.
std::size_t CountDungeonsWithId(const ContentSet& content, const std::string& id)
{
    const auto sameId = [&id](const DungeonDefinition& dungeon) { return dungeon.id == id; };
    return static_cast<std::size_t>(std::count_if(content.dungeons.begin(), content.dungeons.end(), sameId) +
                                    std::count_if(content.colossal.begin(), content.colossal.end(), sameId));
}

const game::CreatureSpecies* LastCreatureWithId(const ContentSet& content, const std::string& id)
{
    // Searching from the back makes the last definition win when an id occurs more than once. The
    // pointer refers to an element of content.creatures and is valid only while that container is
    // left unchanged.
    const auto found = std::find_if(content.creatures.rbegin(), content.creatures.rend(),
                                    [&id](const game::CreatureSpecies& species) { return species.id == id; });
    return found == content.creatures.rend() ? nullptr : &*found;
}

bool HasHorde(const ContentSet& content, const std::string& id)
{
    return std::any_of(content.hordes.begin(), content.hordes.end(),
                       [&id](const creatures::HordeDefinition& horde) { return horde.id == id; });
}

}  // namespace


std::string PlaceProblemInArea(const std::string& problem, std::string_view area)
{
    // Without an area there is no folder to name, and a problem that already starts with a path
    // must not get a second one.
    if (area.empty() || !BeginsWithBareFileName(problem))
        return problem;
    return "mods/" + ShownPath(area) + "/" + problem;
}

PackLoads LoadWithAndWithoutPack(const ModPaths& paths, const ModInfo& mod, const InstallRecordBrief* ownRecord)
{
    PackLoads loads;
    // Both loads get ownRecord, so an installed copy of the pack is undone in each. Otherwise the
    // complaints of an active pack would also be in the first load and cancel themselves out.
    loads.withoutPack = LoadContentThroughPack(paths, nullptr, ownRecord);
    loads.withPack = LoadContentThroughPack(paths, &mod, ownRecord);

    // Each text of the first load cancels one equal text of the second.
    std::map<std::string, std::size_t> baseline;
    // Counting matters because the same text can occur several times: twice in the first load and
    // three times in the second leaves one new message.
    for (const std::string& problem : loads.withoutPack->problems)
        ++baseline[problem];
    const ContentSet& second = *loads.withPack;
    for (std::size_t i = 0; i < second.problems.size(); ++i) {
        const std::string& problem = second.problems[i];
        const auto known = baseline.find(problem);
        if (known != baseline.end() && known->second > 0) {
            --known->second;
            continue;
        }
        // The areas are matched to the problems by index. The list may be shorter, and a problem
        // past its end gets an empty area and is kept as written.
        const std::string_view area = i < second.problemAreas.size() ? second.problemAreas[i] : std::string_view();
        loads.newLoaderMessages.push_back(PlaceProblemInArea(problem, area));
    }
    return loads;
}

void CheckItemModels(const ModPaths& paths, const ModInfo& mod, const InstallRecordBrief* ownRecord,
                     const data::JsonValue& file, const std::string& shownPath, PackLoads& loads)
{
    const auto checkItem = [&](const data::JsonValue& item) {
        if (!item.IsObject())
            return;
        const std::string model = StringMember(item, "model");
        if (model.empty())
            return;
        const std::string id = StringMember(item, "id");
        std::vector<std::string> errors;
        {
            // The library reads the model file through the view of the second load.
            RedirectScope scope(paths.gameDataFolder);
            // The redirects of the second load ended with the scope inside LoadContentThroughPack,
            // so they are built again before the library reads. Without them a model that exists
            // only in the pack's folder would be looked for in the game's.
            BuildPackRedirect(paths, &mod, ownRecord);
            loads.withPack->models.GetOrLoad(model, 0, errors);
        }
        for (const std::string& error : errors)
            loads.newLoaderMessages.push_back(shownPath + ": '" + id + "': " + error);
    };
    // A file may hold a list of items or a single item as its root; checkItem passes over anything
    // that is not an object.
    if (file.IsArray()) {
        for (const data::JsonValue& item : file.Items())
            checkItem(item);
    } else {
        checkItem(file);
    }
}

void CheckDungeonReferences(const data::JsonValue& file, const std::string& shownPath, PackLoads& loads,
                            ModCheckFindings& findings)
{
    if (!file.IsObject())
        return;
    const ContentSet& second = *loads.withPack;
    const std::string id = StringMember(file, "id");
    const std::string faction = StringMember(file, "faction");
    const std::string boss = StringMember(file, "boss");

    // The set lives in loads and so remembers ids across calls. The first file with an id is
    // accepted and a later one is reported.
    if (!id.empty() && !loads.dungeonIds.insert(id).second)
        findings.errors.push_back(shownPath + PickText(": la mazmorra '" + id + "' está repetida",
                                                       ": the dungeon '" + id + "' is repeated"));
    // The second load already includes the pack, so one match is the dungeon itself and only a
    // second one is a clash.
    if (CountDungeonsWithId(second, id) > 1)
        findings.errors.push_back(shownPath + PickText(": ya hay otra mazmorra con el id '" + id + "'",
                                                       ": another dungeon already has the id '" + id + "'"));

    if (faction.empty()) {
        findings.warnings.push_back(shownPath + PickText(": sin 'faction', la mazmorra no tendrá enemigos",
                                                         ": without 'faction', the dungeon will have no enemies"));
    } else if (!HasHorde(second, faction)) {
        // A faction that is named but unknown is an error, while a missing one above is just a
        // warning.
        findings.errors.push_back(
            shownPath +
            PickText(": 'faction' es '" + faction +
                         "', y no hay ninguna horda con ese id en mods/horde/hordes: la mazmorra saldrá vacía",
                     ": 'faction' is '" + faction +
                         "', and there's no horde with that id in mods/horde/hordes: the dungeon will be empty"));
    }

    if (boss.empty())
        return;
    // The block tested below has to come from the last definition, since a pack may bring a
    // creature whose id is already in the list.
    const game::CreatureSpecies* bossSpecies = LastCreatureWithId(second, boss);
    if (bossSpecies == nullptr) {
        findings.errors.push_back(
            shownPath +
            PickText(": 'boss' es '" + boss + "', y no hay ninguna criatura con ese id: la mazmorra no tendrá jefe",
                     ": 'boss' is '" + boss + "', and there's no creature with that id: the dungeon will have no boss"));
    } else if (!bossSpecies->boss.present) {
        findings.warnings.push_back(
            shownPath +
            PickText(": '" + boss + "' no tiene bloque \"boss\": saldrá como una criatura normal, sin barra de jefe",
                     ": '" + boss + "' has no \"boss\" block: it will show up as a normal creature, with no boss bar"));
    }
}

void AddLoaderMessages(const ModPaths& paths, const PackLoads& loads, const std::vector<std::string>& brokenFileNames,
                       ModCheckFindings& findings)
{
    const bool english = InterfaceIsEnglish();
    for (const std::string& message : loads.newLoaderMessages) {
        // The filter needs the message as the loader wrote it: RepeatsBrokenFile looks for Spanish
        // text, which would be gone after the translation below.
        if (RepeatsBrokenFile(message, brokenFileNames))
            continue;
        std::string shown = ShortenGamePaths(paths, message);
        findings.errors.push_back(english ? TranslateString(shown) : std::move(shown));
    }
}

std::string ShortenGamePaths(const ModPaths& paths, std::string_view text)
{
    const std::string& folder = paths.gameDataFolder;
    std::string result(text);
    // An empty folder is found at every position, so the loop below would insert "mods" without
    // end.
    if (folder.empty() || folder.size() > result.size())
        return result;
    // Each search starts again from the beginning, so a path that a replacement completes is
    // shortened too; a folder no longer than "mods" resumes after the replacement instead,
    // where starting again could find its own replacement for ever.
    const bool restartFromBeginning = folder.size() > kShortDataFolder.size();
    std::size_t from = 0;
    for (std::size_t at = result.find(folder); at != std::string::npos; at = result.find(folder, from)) {
        // With a folder longer than 4 bytes each replacement shortens the text, so starting over
        // must come to an end. For the folder "modsx", the text "modsxx" becomes "modsx" and then
        // "mods".
        result.replace(at, folder.size(), kShortDataFolder);
        from = restartFromBeginning ? 0 : at + kShortDataFolder.size();
    }
    return result;
}

}  // namespace mods
