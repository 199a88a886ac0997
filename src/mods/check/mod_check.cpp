/*
 * Runs the whole check of one pack and gathers its findings. CheckModFolder reads the install
 * records, compares versions, looks at each file on its own, loads the game with and without the
 * pack, and then goes through the parsed files again with that content at hand. The version
 * helpers reduce free text to a list of numbers, so that only major and minor are compared.
 */
#include "mods/check/mod_check.h"

#include <limits>

#include "core/data_redirection.h"
#include "core/file_read.h"
#include "core/game_version.h"
#include "core/json_value.h"
#include "mods/check/load_check.h"
#include "mods/check/pack_file_pass.h"
#include "mods/check/unknown_keys.h"

namespace mods {

namespace {

bool IsVersionDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The second look at the pack's .json files that read and parse, with the second load at hand.
void CheckParsedFiles(const ModPaths& paths, const ModInfo& mod, const PackRecordsView& records, PackLoads& loads,
                      ModCheckFindings& findings)
{
    const InstallRecordBrief* ownRecord = records.ownRecord ? &*records.ownRecord : nullptr;
    const KeyCheckInputs keyInputs{paths, ownRecord, records.ownAdded};
    const std::string packModsFolder = JoinPath(mod.folder, "mods");
    ReferenceCache references;
    for (const std::string& file : mod.files) {
        // The normalized form serves for the tests on extension and folder; the path as listed is
        // used to open the file.
        const std::string normalized = RedirectKey(file);
        if (!IsJsonFilePath(normalized)) continue;
        std::string text;
        data::JsonValue value;
        data::JsonError error;
        // A file that fails here was already reported by CheckPackFiles, so it is passed over
        // without a second finding.
        if (!ReadPackText(JoinPath(packModsFolder, file), text) || !data::ParseJson(text, value, error)) continue;
        CheckUnknownKeys(keyInputs, file, value, references, findings);
        const std::string folder = ParentPath(normalized);
        const std::string shown = DisplayPath(file);
        // The whole parent path is compared, so a file in a subfolder of "items" gets no model
        // check.
        if (folder == "items") CheckItemModels(paths, mod, ownRecord, value, shown, loads);
        if (folder == "dungeons") CheckDungeonReferences(value, shown, loads, findings);
    }
}

}  // namespace

std::vector<unsigned long long> ParseVersionNumber(std::string_view text)
{
    std::vector<unsigned long long> numbers;
    std::size_t pos = 0;
    while (pos < text.size() && !IsVersionDigit(text[pos])) ++pos;
    while (pos < text.size() && IsVersionDigit(text[pos])) {
        unsigned long long number = 0;
        constexpr unsigned long long kMax = std::numeric_limits<unsigned long long>::max();
        for (; pos < text.size() && IsVersionDigit(text[pos]); ++pos) {
            const unsigned digit = static_cast<unsigned>(text[pos] - '0');
            // The test comes before the multiplication, which would otherwise wrap round. With a
            // 64-bit maximum of 18446744073709551615, the number 1844674407370955161 still takes a
            // 5 but goes to the maximum on a 6, and further digits leave it there.
            number = number > (kMax - digit) / 10 ? kMax : number * 10 + digit;  // a huge number stays the largest
        }
        numbers.push_back(number);
        // The dot counts only with a digit behind it: "v1.20.3-b" gives 1, 20, 3, while "1..2"
        // gives just 1.
        if (pos + 1 >= text.size() || text[pos] != '.' || !IsVersionDigit(text[pos + 1])) break;
        ++pos;
    }
    return numbers;
}

std::string MajorMinorText(std::string_view text)
{
    const std::vector<unsigned long long> numbers = ParseVersionNumber(text);
    if (numbers.size() < 2) return {};
    return std::to_string(numbers[0]) + "." + std::to_string(numbers[1]);
}

std::string GameVersionWarning(std::string_view packVersion, std::string_view gameVersion)
{
    const std::vector<unsigned long long> pack = ParseVersionNumber(packVersion);
    const std::vector<unsigned long long> game = ParseVersionNumber(gameVersion);
    if (pack.size() < 2 || game.size() < 2) return {};
    // Pairs compare major first and then minor, as numbers: 1.10 is newer than 1.9. A third number
    // plays no part, so 1.4.9 on a 1.4.0 game gives no warning.
    if (std::pair(pack[0], pack[1]) <= std::pair(game[0], game[1])) return {};
    const std::string made = MajorMinorText(packVersion);
    const std::string running = MajorMinorText(gameVersion);
    return PickText("mod.json: el mod es para la versión " + made + " del juego y este juego es la " + running +
                        "; puede usar cosas que este juego aún no tiene",
                    "mod.json: the mod is for version " + made + " of the game and this game is " + running +
                        "; it may use things this game doesn't have yet");
}

ModCheckFindings CheckModFolder(const ModPaths& paths, const ModInfo& mod)
{
    ModCheckFindings findings;
    const PackRecordsView records = ReadPackRecords(paths, mod.id);
    if (mod.files.empty()) {
        findings.errors.push_back(PickText("La carpeta mods del mod está vacía: no hay nada que poner en el juego.",
                                           "The mod's mods folder is empty: there's nothing to put in the game."));
        // With no files there is nothing to compare, so both full loads are skipped.
        return findings;
    }
    std::string versionWarning = GameVersionWarning(mod.madeFor, kGameVersionText);
    if (!versionWarning.empty()) findings.warnings.push_back(std::move(versionWarning));
    std::vector<std::string> brokenFileNames;
    // This order matters. The first pass fills brokenFileNames, which AddLoaderMessages needs to
    // drop repeats, and CheckParsedFiles still adds model errors to loads, so the messages are
    // turned into findings last.
    CheckPackFiles(paths, mod, records, findings, brokenFileNames);
    const InstallRecordBrief* ownRecord = records.ownRecord ? &*records.ownRecord : nullptr;
    PackLoads loads = LoadWithAndWithoutPack(paths, mod, ownRecord);
    CheckParsedFiles(paths, mod, records, loads, findings);
    AddLoaderMessages(paths, loads, brokenFileNames, findings);
    return findings;
}

}  // namespace mods
