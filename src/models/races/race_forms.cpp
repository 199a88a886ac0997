/*
 * Appends extra rows to the race list, each made by parsing a race file again with a different
 * "parts" member, and records where those rows landed. LoadFemaleRaces fills one index entry per
 * race it was given. LoadEvolutions fills one table per row present when it starts, so it has to
 * run after the female rows are in the list. Within a load, files pass through ordering, race
 * lookup and the branch readers down to BuildStage, which adds the row. A file or stage that fails
 * is skipped, usually with a problem line, and the loop goes on.
 */
#include "models/races/race_forms.h"

#include <utility>

#include "core/file_read.h"
#include "models/definitions/creature_file.h"
#include "models/assets/model_assets.h"
#include "models/races/evolution_blocks.h"

namespace game {

namespace {

using data::JsonValue;

constexpr std::string_view kFemaleFileEnding = "_f.json";
constexpr std::string_view kFemaleFile = "models/meta/female.json";
constexpr std::string_view kNotAnObject = "se esperaba un objeto";

// The file name after the last separator.
std::string FileNameOf(const std::string& path)
{
    // Both separators are searched, so the label comes out the same for "a/b.json" and "a\b.json".
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ParserMessage(const data::JsonError& error)
{
    return std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
}

// Reads and parses a JSON object file; `message` gets the parser's message on a syntax error.
bool ReadObjectFile(const std::string& path, JsonValue& root, std::string& message)
{
    std::string text;
    // An unreadable file and a root that is no object both return false with `message` untouched,
    // so callers can tell a syntax error by its text.
    if (!ReadTextFile(path, text, kJsonFileCapBytes))
        return false;
    data::JsonError error;
    if (!data::ParseJson(text, root, error)) {
        message = ParserMessage(error);
        return false;
    }
    return root.kind == data::kJsonObject;
}

// Male files first, then those ending exactly in "_f.json", each group in listed order.
std::vector<std::string> EvolutionFileOrder(std::vector<std::string> paths)
{
    std::vector<std::string> ordered;
    std::vector<std::string> female;
    for (std::string& path : paths) {
        // The test is case sensitive and looks at the name alone. The "body" member decides later
        // whether the content is female.
        const bool isFemale = path.size() > kFemaleFileEnding.size() && path.ends_with(kFemaleFileEnding);
        (isFemale ? female : ordered).push_back(std::move(path));
    }
    // Male files go first because a female file fills slots in the table its male file created.
    for (std::string& path : female)
        ordered.push_back(std::move(path));
    return ordered;
}

// What one evolution file needs while its stages are built.
struct EvolutionFile {
    // The reference members borrow locals of LoadEvolutions, so an instance must not outlive the
    // loop pass that made it.
    const std::string& label;
    const JsonValue& raceRoot;
    bool female = false;
    ModelLibrary& library;
    std::vector<std::string>& problems;
    std::vector<CreatureSpecies>& races;
};

// Parses stage (b, s) from the race file with the stage's parts; the new row, or -1.
std::int32_t BuildStage(EvolutionFile& file, const JsonValue& stage, const std::string& branchId, std::size_t branch,
                        std::size_t stageIndex)
{
    CreatureSpecies record;
    InitCreatureSpecies(record);
    std::string error;
    // A stage without "voxelSize" passes 0 to the parser.
    const auto voxelSize = static_cast<float>(stage.GetNumber("voxelSize", 0.0));
    if (!ParseCreatureSpecies(file.raceRoot, file.library, record, error, file.problems, nullptr, stage.Find("parts"),
                              voxelSize)) {
        // The stage is named by its hero level: index 0 reads as 100 and index 2 as 300.
        file.problems.push_back(file.label + " (" + branchId + " " + std::to_string(100 * (stageIndex + 1)) +
                                "): " + error);
        return -1;
    }
    record.evolutionBranch = static_cast<std::uint8_t>(branch);
    record.evolutionStage = static_cast<std::uint8_t>(stageIndex);
    ReadFormBlocks(stage, file.female, file.library, record, file.problems);
    // Growing the vector can move every record, so no pointer or reference to a race row may be
    // held across this call. Row numbers stay valid because rows are only appended.
    file.races.push_back(std::move(record));
    return static_cast<std::int32_t>(file.races.size() - 1);
}

// Walks the first five elements of a branch's "evolutions", writing names and rows of branch b.
void ReadStages(EvolutionFile& file, const JsonValue& branchObject, const std::string& branchId, std::size_t branch,
                std::array<std::string, kEvolutionSlots>& names, std::array<std::int32_t, kEvolutionSlots>& rows)
{
    const JsonValue* stages = branchObject.Find("evolutions");
    if (stages == nullptr || stages->kind != data::kJsonArray)
        return;
    // The slot arrays hold five stages per branch. Without the second bound, a sixth stage would
    // land in the first slot of the next branch.
    for (std::size_t s = 0; s < stages->values.size() && s < kEvolutionStages; ++s) {
        const JsonValue& stage = stages->values[s];
        // A skipped element still uses up its index, so later stages keep the hero level their
        // position gives them.
        if (stage.kind != data::kJsonObject)
            continue;
        // The name is stored before the parts are checked, so a stage can have a name while its
        // row stays -1.
        names[EvolutionSlot(branch, s)] = std::string(stage.GetString("name", ""));
        if (stage.Find("parts") == nullptr)
            continue;
        const std::int32_t row = BuildStage(file, stage, branchId, branch, s);
        if (row >= 0)
            rows[EvolutionSlot(branch, s)] = row;
    }
}

void ReadMaleBranches(EvolutionFile& file, const JsonValue& branches, EvolutionTable& table)
{
    for (const JsonValue& branch : branches.values) {
        if (table.branchCount >= kEvolutionBranches)
            break;
        if (branch.kind != data::kJsonObject)
            continue;
        // Only object elements take an index, so the filled branches are contiguous from 0 to
        // branchCount - 1.
        const std::size_t b = table.branchCount++;
        table.branchIds[b] = std::string(branch.GetString("id", ""));
        // A branch without a name shows its id.
        table.branchNames[b] = std::string(branch.GetString("name", table.branchIds[b]));
        ReadStages(file, branch, table.branchIds[b], b, table.stageNames, table.stageRows);
    }
}

// Female branches are matched to male ones by id and not by position, so both bodies share slot
// numbers. If the first female branch has the id of male branch 2, its stage 1 goes to slot 2 * 5
// + 1 = 11.
void ReadFemaleBranches(EvolutionFile& file, const JsonValue& branches, EvolutionTable& table)
{
    for (const JsonValue& branch : branches.values) {
        if (branch.kind != data::kJsonObject)
            continue;
        const std::string id(branch.GetString("id", ""));
        std::int32_t found = -1;
        // The search runs to the end, so if two male branches share an id the later one is taken.
        for (std::uint32_t b = 0; b < table.branchCount; ++b) {
            if (table.branchIds[b] == id)
                found = static_cast<std::int32_t>(b);
        }
        if (found < 0) {
            file.problems.push_back(file.label + ": la rama '" + id + "' no está en la masculina; no se carga");
            continue;
        }
        ReadStages(file, branch, id, static_cast<std::size_t>(found), table.femaleStageNames, table.femaleStageRows);
    }
}

}  // namespace

void ReadFemaleRaceList(const std::string& dataFolder, data::JsonValue& root, const data::JsonValue*& races,
                        std::vector<std::string>& problems)
{
    // Cleared first, so each early return leaves the caller with null.
    races = nullptr;
    std::string text;
    if (!ReadTextFile(JoinPath(dataFolder, kFemaleFile), text, kJsonFileCapBytes))
        return;
    data::JsonError error;
    if (!data::ParseJson(text, root, error)) {
        problems.push_back(std::string(kFemaleFile) + ": " + (error.message.empty() ? std::string(kNotAnObject) : error.message));
        return;
    }
    if (root.kind != data::kJsonObject) {
        problems.push_back(std::string(kFemaleFile) + ": " + std::string(kNotAnObject));
        return;
    }
    // The result points into `root`, which must stay alive and unchanged for as long as `races` is
    // used.
    races = root.Find("races");
}

void LoadFemaleRaces(std::vector<CreatureSpecies>& races, const std::string& racesFolder,
                     const JsonValue* femaleRaces, ModelLibrary& library, std::vector<std::string>& problems,
                     std::vector<std::int32_t>& femaleRaceIndex)
{
    // Rows from here on are the ones this function appends. The comparison with baseCount below
    // keeps such a row from being treated as a base race.
    const std::size_t baseCount = races.size();
    femaleRaceIndex.assign(baseCount, -1);
    if (femaleRaces == nullptr || femaleRaces->kind != data::kJsonObject)
        return;
    for (const std::string& path : ListFiles(racesFolder, "*.json")) {
        JsonValue root;
        std::string unused;
        if (!ReadObjectFile(path, root, unused))
            continue;  // the race folder's loader has reported it
        const std::string id(root.GetString("id", ""));
        const std::int32_t row = FindCreatureSpecies(races, id);
        const JsonValue* female = femaleRaces->Find(id);
        if (row < 0 || static_cast<std::size_t>(row) >= baseCount || female == nullptr ||
            female->kind != data::kJsonObject || female->Find("parts") == nullptr)
            continue;
        // The whole race file is parsed again with the female parts in place of its own, so the
        // rest of the record comes from the same source as the base row.
        CreatureSpecies record;
        InitCreatureSpecies(record);
        std::string error;
        if (!ParseCreatureSpecies(root, library, record, error, problems, nullptr, female->Find("parts"), 0.0f)) {
            problems.push_back(id + " (versión femenina): " + error);
            continue;
        }
        record.female = true;
        // The size before push_back is the row number the record is about to get.
        femaleRaceIndex[static_cast<std::size_t>(row)] = static_cast<std::int32_t>(races.size());
        races.push_back(std::move(record));
    }
}

void LoadEvolutions(std::vector<CreatureSpecies>& races, const std::string& racesFolder,
                    const std::string& evolutionsFolder, ModelLibrary& library, std::vector<std::string>& problems,
                    std::vector<EvolutionTable>& raceEvolutions)
{
    // Sized once, before any form is appended. Later references into this vector stay valid
    // because only `races` grows.
    raceEvolutions.assign(races.size(), EvolutionTable{});
    // The label of the male file that gave each table: a later male file is refused.
    std::vector<std::string> maleFileOf(races.size());
    for (const std::string& path : EvolutionFileOrder(ListFiles(evolutionsFolder, "*.json"))) {
        const std::string label = "evolutions/" + FileNameOf(path);
        JsonValue root;
        std::string message;
        if (!ReadObjectFile(path, root, message)) {
            problems.push_back(label + ": no se pudo leer" + (message.empty() ? "" : " " + message));
            continue;
        }
        const std::string race(root.GetString("race", ""));
        const std::int32_t r = FindCreatureSpecies(races, race);
        // A row past the tables would be a form appended during this load, which has no table of
        // its own.
        if (r < 0 || static_cast<std::size_t>(r) >= raceEvolutions.size()) {
            problems.push_back(label + ": raza desconocida '" + race + "'");
            continue;
        }
        JsonValue raceRoot;
        std::string unused;
        // The race file is found by id, so it has to be named after it: race "human" needs
        // "human.json".
        if (!ReadObjectFile(JoinPath(racesFolder, race + ".json"), raceRoot, unused)) {
            problems.push_back(label + ": no se pudo leer races/" + race + ".json");
            continue;
        }
        const JsonValue* branches = root.Find("branches");
        if (branches == nullptr || branches->kind != data::kJsonArray) {
            problems.push_back(label + ": falta 'branches'");
            continue;
        }
        const bool female = root.GetString("body", "") == "female";
        // A reference, so that assigning it below marks the race as taken for later male files.
        std::string& firstMale = maleFileOf[static_cast<std::size_t>(r)];
        if (!female && !firstMale.empty()) {
            // A second male file would silently replace the first one's branches.
            problems.push_back(label + ": la raza '" + race + "' ya tiene evoluciones en " + firstMale +
                               "; se ignora");
            continue;
        }
        for (CreatureSpecies& record : races) {
            // Only unevolved rows of the same body take the base adjustments. Forms added earlier
            // in this load can carry the same race id and are told apart by their branch, which is
            // no longer 0xFF.
            if (record.id != race || record.female != female || record.evolutionBranch != 0xFF)
                continue;
            if (const JsonValue* fit = root.Find("baseArmorFit"))
                ReadArmorFit(*fit, record.armorFitScale, record.armorFitOffset);
            ReadPoseBlocks(root.Find("baseSleep"), root.Find("baseDeath"), nullptr, library, record, problems);
        }
        EvolutionTable& existing = raceEvolutions[static_cast<std::size_t>(r)];
        // Female branches need male ids to match against, so an empty table means there is nothing
        // to attach them to.
        if (female && existing.branchCount == 0) {
            problems.push_back(label + ": la versión femenina necesita antes la masculina de " + race);
            continue;
        }
        EvolutionFile file{label, raceRoot, female, library, problems, races};
        if (female) {
            ReadFemaleBranches(file, *branches, existing);
        } else {
            // Set before the branches are read, so a male file claims its race even if none of its
            // branches turns out usable.
            firstMale = label;
            EvolutionTable table;
            ReadMaleBranches(file, *branches, table);
            raceEvolutions[static_cast<std::size_t>(r)] = std::move(table);
        }
    }
}

// The pointer goes into the race list and is no longer valid once rows are appended.
const CreatureSpecies* RaceByIndex(const ModelAssets& assets, std::int32_t row)
{
    if (assets.raceDefinitions.empty())
        return nullptr;
    const bool inside = row >= 0 && static_cast<std::size_t>(row) < assets.raceDefinitions.size();
    return &assets.raceDefinitions[inside ? static_cast<std::size_t>(row) : 0];
}

std::int32_t DefaultRaceIndex(const ModelAssets& assets)
{
    const std::int32_t row = FindCreatureSpecies(assets.raceDefinitions, "human");
    // An empty list also gives 0, so the result is not proof that a row exists. RaceByIndex covers
    // that case by returning null.
    return row < 0 ? 0 : row;
}

}  // namespace game
