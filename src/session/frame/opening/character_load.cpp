/*
 * Decides which copy of a hero a session plays and loads it. On a host that keeps characters,
 * KeepHostCopy compares the save count inside the host's copy with a counter stored beside the
 * local one, then writes the host's copy, keeps the local one or reports a problem.
 * LoadSessionCharacter reads the hero from the folder that was settled on, or starts one with the
 * starting kit. An empty server folder links the two: it means the host's copy has no place on
 * disk, and then a server-kept hero is neither read nor saved.
 */
#include "session/frame/opening/character_load.h"

#include <algorithm>
#include <cmath>

#include "content/item_registry.h"
#include "content/starting_kit.h"
#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_value.h"
#include "core/log.h"
#include "saves/character_files.h"
#include "saves/save_files.h"
#include "saves/save_folders.h"

namespace {

// Ample for a counter, since a 64-bit number has at most 20 digits.
constexpr std::uint64_t kCounterReadCapBytes = 64;
constexpr std::uint64_t kLocalCopyReadCapBytes = 64ull * 1024 * 1024;
constexpr std::uint32_t kHotbarSlots = 9;

bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The host's save count of its copy; missing or below 0 is 0.
std::uint64_t HostCopySaves(const std::string& json)
{
    data::JsonValue document;
    data::JsonError error;
    if (!data::ParseJson(json, document, error) || document.kind != data::kJsonObject)
        return 0;
    const double saves = document.GetNumber("serverSaves", 0.0);
    // The comparison rejects negatives and NaN, and the finite check keeps infinity out of the
    // integer cast. A fraction is cut: 12.7 becomes 12.
    return saves > 0.0 && std::isfinite(saves) ? static_cast<std::uint64_t>(saves) : 0;
}

// Takes the leading digits and stops at the first other character, so "42" followed by a line
// break gives 42. A missing or unreadable file and a text without leading digits all give 0, which
// no host copy can be older than.
std::uint64_t ReadCounter(const std::string& path)
{
    std::string text;
    if (!ReadTextFile(path, text, kCounterReadCapBytes))
        return 0;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

// A copy of the local hero under the backup name; empty when it could not be made.
std::string BackUpLocalCopy(const std::string& copyPath)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadBinaryFile(copyPath, bytes, kLocalCopyReadCapBytes))
        return {};
    std::string stamp = LocalTimeStamp();  // YYYYMMDD-HHMMSS
    // The stamp is split around its dash and the seconds are left off, giving a suffix of date,
    // underscore, hours and minutes.
    const std::string backup = copyPath + ".respaldo_" + stamp.substr(0, 8) + "_" + stamp.substr(9, 4);
    std::string error;
    return WriteFileAtomicOrQueue(backup, bytes.data(), bytes.size(), error) ? backup : std::string();
}

}  // namespace

// The name takes bytes 9 to 32 and the text bytes 33 to 156, so the record must hold at least 157
// bytes. The first nine are left at zero here.
std::array<std::uint8_t, kOlderCopyRecordBytes> OlderCopyRecord(std::string_view playerName, std::uint64_t hostSaves,
                                                                 std::uint64_t localSaves)
{
    constexpr std::size_t kNameOffset = 9;
    constexpr std::size_t kNameBytes = 24;
    constexpr std::size_t kTextOffset = 33;
    constexpr std::size_t kTextBytes = 124;
    std::array<std::uint8_t, kOlderCopyRecordBytes> record{};
    const auto put = [&record](std::string_view text, std::size_t offset, std::size_t field) {
        // A 30-byte name is cut to 23 bytes, which leaves a terminating zero in its 24-byte field.
        const std::size_t length = std::min(text.size(), field - 1);  // the last byte stays zero
        std::copy_n(text.data(), length, record.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    put(playerName, kNameOffset, kNameBytes);
    put("AVISO: este servidor me manda una copia vieja de mi personaje (guardado " + std::to_string(hostSaves) +
            "; yo jugué el " + std::to_string(localSaves) + "). ¿Se abrió desde otra carpeta?",
        kTextOffset, kTextBytes);
    return record;
}

// The seed in front keeps apart hosts that share a name but not a world. Seed 42 with the name "Mi
// Casa!" gives "42_Mi_Casa_". The length limit only stops characters of the name from being added;
// the seed is never cut.
std::string ServerFolderName(std::uint32_t hostWorldSeed, std::string_view hostName)
{
    std::string name = std::to_string(hostWorldSeed) + "_";
    for (char c : hostName) {
        if (name.size() >= kServerFolderNameLimit)
            break;
        // Works byte by byte, so an accented letter in UTF-8 becomes one underscore for each of
        // its bytes.
        name.push_back(IsAsciiAlnum(c) ? c : '_');
    }
    return name;
}

// The folder is filled in first and emptied again only for NotWritable. Failing to write the
// counter is merely logged, while failing to write the hero's copy goes to the problems and costs
// the session its saving.
HostCopyResult KeepHostCopy(const HostCopyRequest& request, std::string& serverFolder,
                            std::vector<std::string>& problems, std::string& notice)
{
    serverFolder = request.dataRoot + "/servidores/" + ServerFolderName(request.hostWorldSeed, request.hostName);
    const std::string file = serverFolder + "/" + SanitizeFileName(request.playerName);
    std::string error;
    // With the counter at 0, whatever number the host sends next time cannot count as older.
    if (request.playLocalCopy) {
        // The host counts again from its next stored upload.
        const std::string counter = "0";
        if (!CreateFolders(serverFolder) ||
            !WriteFileAtomicOrQueue(file + ".contador", counter.data(), counter.size(), error))
            LogPrintf("Servidor: no se pudo apuntar el número de la copia (%s)", error.c_str());
    } else if (!request.hostCharacterJson.empty()) {
        const std::uint64_t hostSaves = HostCopySaves(request.hostCharacterJson);
        const std::uint64_t localSaves = ReadCounter(file + ".contador");
        // Only a strictly smaller number is older. With 15 played here, a host copy at 12 is
        // refused for this join, while one at 15 is accepted.
        if (hostSaves < localSaves) {
            // The local copy is left in place as well, because this branch returns before the
            // host's copy would be written over it. A failed backup therefore loses nothing now,
            // and the notice tells the player where the good copy is in either case.
            const std::string backup = BackUpLocalCopy(file + ".json");
            LogPrintf("Servidor: «%s» manda una copia de «%s» más vieja (guardado %llu) que la que jugaste aquí "
                      "(%llu); copia de seguridad: %s",
                      request.hostName.c_str(), request.playerName.c_str(),
                      static_cast<unsigned long long>(hostSaves), static_cast<unsigned long long>(localSaves),
                      backup.empty() ? "no se pudo" : backup.c_str());
            notice = "«" + request.hostName + "» te ha mandado una copia de tu personaje MÁS VIEJA que la que "
                     "jugaste ahí (guardado " + std::to_string(hostSaves) + "; tú ibas por el " +
                     std::to_string(localSaves) +
                     "). Puede que el servidor se haya abierto desde otra carpeta: avisa al dueño. Tu copia buena " +
                     (backup.empty() ? std::string("sigue en «servidores»")
                                     : "está guardada aparte (" + backup + ")") +
                     ". Si vuelves a entrar, jugarás la del servidor";
            // The counter drops to the host's, so the next join plays the host's copy.
            const std::string counter = std::to_string(hostSaves);
            if (!CreateFolders(serverFolder) ||
                !WriteFileAtomicOrQueue(file + ".contador", counter.data(), counter.size(), error))
                LogPrintf("Servidor: no se pudo apuntar el número de la copia (%s)", error.c_str());
            return HostCopyResult::OlderCopy;
        }
        // From here on the host's number is the one to beat, also when the local copy is played
        // below.
        const std::string counter = std::to_string(hostSaves);
        if (!CreateFolders(serverFolder) ||
            !WriteFileAtomicOrQueue(file + ".contador", counter.data(), counter.size(), error))
            LogPrintf("Servidor: no se pudo apuntar el número de la copia (%s)", error.c_str());
        // The host stores the next upload over its copy and counts on from it.
        if (FileExists(file + kNotUploadedSuffix) && FileExists(file + ".json")) {
            LogPrintf("Servidor: la copia de «%s» guardada aquí es más nueva que la de «%s» (no se pudo subir); "
                      "se juega la de aquí",
                      request.playerName.c_str(), request.hostName.c_str());
            return HostCopyResult::LocalNewer;
        }
    }
    // A failed counter write may have left its text here, and it must not show up in the problem
    // reported below.
    error.clear();
    bool kept = CreateFolders(serverFolder);
    if (!kept)
        error = "no se pudo crear " + serverFolder;
    else if (!request.hostCharacterJson.empty())
        kept = WriteFileAtomicOrQueue(file + ".json", request.hostCharacterJson.data(),
                                      request.hostCharacterJson.size(), error);
    if (!kept) {
        problems.push_back("Servidor: no se pudo dejar la copia de tu personaje (" + error +
                           "); esta sesión no lo guarda");
        // LoadSessionCharacter reads the empty folder as a sign not to load or save a server-kept
        // hero.
        serverFolder.clear();
        return HostCopyResult::NotWritable;
    }
    return HostCopyResult::Kept;
}

// Reads the counter from disk, so it has to run before KeepHostCopy lowers that counter to the
// host's number. Afterwards both numbers in the message would be equal.
std::array<std::uint8_t, kOlderCopyRecordBytes> OlderCopyRecordFor(const HostCopyRequest& request)
{
    const std::string file = request.dataRoot + "/servidores/" +
                             ServerFolderName(request.hostWorldSeed, request.hostName) + "/" +
                             SanitizeFileName(request.playerName);
    return OlderCopyRecord(request.playerName, HostCopySaves(request.hostCharacterJson),
                           ReadCounter(file + ".contador"));
}

// Expects load.serverFolder and serverKeptCharacter to be settled beforehand, since they choose
// the folder and decide whether anything is read or saved.
void LoadSessionCharacter(const CharacterLoadRequest& request, const game::ItemRegistry& items,
                          SessionCharacter& character, std::vector<std::string>& problems)
{
    CharacterLoadState& load = character.load;
    const std::string charactersFolder = CharactersFolder(request.dataRoot);
    load.characterFolder = load.serverFolder.empty() ? charactersFolder : load.serverFolder;
    character.hero = Character{};
    // The last condition protects the player's own hero: without a server folder the path falls
    // back to the local characters folder, and a server-kept hero saved there would overwrite it.
    load.saveCharacterAtExit =
        !(request.noSave || request.dedicatedServer || (character.serverKeptCharacter && load.serverFolder.empty()));

    const bool hostCopyComes = !request.hostCharacterJson.empty() || request.playLocalCopy;
    // A server-kept hero is read only when a copy was sent or the local one is to be played, and
    // there is a folder holding it. Otherwise the result stays 0 and the hero starts new.
    const bool skipLoad =
        request.noSave || (character.serverKeptCharacter && (!hostCopyComes || load.serverFolder.empty()));
    // 1 means the hero was loaded and 2 that loading failed with an error worth reporting;
    // anything else starts a new hero without complaint.
    std::uint8_t result = 0;
    std::string error;
    std::vector<std::string> loaderProblems;
    if (!skipLoad)
        result = LoadCharacterFile(load.characterFolder, request.playerName, items, character.hero, loaderProblems,
                                   error);
    // The hero's own inventory is the one the session plays with and saves.
    game::Inventory& inventory = character.hero.inventory;
    if (result == 1) {
        // The capacity is worked out again from the registry, not taken from the file. A selected
        // slot of 9 or more lies outside the hotbar and goes back to 0.
        inventory.UpdateBagCapacity(items);
        if (inventory.selectedSlot >= kHotbarSlots)
            inventory.selectedSlot = 0;
    } else {
        if (result == 2) {
            // The file that could not be loaded stays as it is, because the starting hero is never
            // saved over it.
            load.saveCharacterAtExit = false;
            problems.push_back("Personaje: " + error + ". No se guardará encima; empiezas con el kit inicial");
        }
        // Cleared first, so nothing a failed load left behind mixes with the starting kit.
        inventory = game::Inventory{};
        if (!request.dataFolder.empty())
            game::LoadStartingKit(request.dataFolder + "/player/starting_kit.json", items, inventory, problems);
    }
    problems.insert(problems.end(), loaderProblems.begin(), loaderProblems.end());

    // A hero new to a keeping host looks like the local one but starts its progress fresh.
    if (character.serverKeptCharacter && request.hostCharacterJson.empty() && !(request.playLocalCopy && result == 1)) {
        // The local hero is read into a scratch character, and only its looks and difficulty are
        // carried over; inventory, level and experience stay behind. Its loading problems are
        // dropped, since failing here just leaves the default looks. A local copy that was asked
        // for and did load never comes this way, so it keeps its progress.
        Character local;
        std::vector<std::string> ignored;
        std::string localError;
        if (!request.noSave &&
            LoadCharacterFile(charactersFolder, request.playerName, items, local, ignored, localError) == 1) {
            character.hero.race = local.race;
            character.hero.hairColor = local.hairColor;
            character.hero.appearance = local.appearance;
            character.hero.female = local.female;
            character.hero.difficulty = local.difficulty;
        }
        character.hero.name = request.playerName;
        // Replaces whatever purse the starting kit gave; 0 leaves the kit's amount alone. The
        // inventory is a reference into the hero, so the coins are saved with it.
        if (request.startingCoins != 0) {
            inventory.purse = request.startingCoins;
            LogPrintf("Servidor: empiezas con %llu de cobre", static_cast<unsigned long long>(request.startingCoins));
        }
    }
    // Copied last, once it is settled whether the hero was loaded or is new.
    load.level = character.hero.level;
    load.experience = character.hero.xp;
}
