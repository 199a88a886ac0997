/*
 * Settles the configuration the server starts with: PrepareServerConfig takes the stored file if
 * it validates, otherwise sets a rejected one aside, runs the questions and saves the answers.
 * Each question goes through Ask, and an ended input travels up as an empty optional, then as
 * SetupOutcome::kInputEnded, until RunServerSetup returns false. The console is a set of
 * functions, so the questions do not depend on a real terminal. With ServerSetupConsole they read
 * standard input directly, so they must be over before the console reader thread starts.
 */
#include "net/server_setup.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/file_read.h"
#include "core/file_write.h"
#include "net/server_console.h"
#include "net/server_input.h"
#include "platform/file_system.h"
#include "saves/save_files.h"
#include "saves/save_folders.h"
#include "saves/world_folders.h"
#include "saves/world_list.h"

namespace {

constexpr char kConfigFileName[] = "servidor.json";
constexpr char kSetAsidePrefix[] = "servidor.roto-";
constexpr char kSetAsideExtension[] = ".json";
constexpr std::uint32_t kMostPlayers = 30;
constexpr std::uint32_t kDefaultPlayersAsked = 30;
constexpr std::uint32_t kDefaultDifficultyChoice = 2;
constexpr std::uint32_t kDefaultChallengeChoice = 2;
constexpr char kDefaultNewWorldName[] = "Servidor";
constexpr char kPeaceful[] = "peaceful";
constexpr char kDarkVelk[] = "darkvelk";
// Written when the console's input ends before the questions are answered: a server started
// without a terminal cannot be set up this way.
constexpr char kInputEndedMessage[] =
    "Falta servidor.json o no vale: escríbelo en la carpeta de datos con \"world\" (el nombre del mundo) y, si "
    "quieres, \"port\", y vuelve a arrancar el servidor.\n";

// The order matches the numbers printed in the prompts: choice n takes entry n - 1. Moving an
// entry here without changing the prompt would store a different key than the one chosen.
constexpr std::array<const char*, 5> kDifficultyKeys = {"peaceful", "normal", "medium", "hard", "hardcore"};
constexpr std::array<const char*, 3> kChallengeKeys = {"novato", "aventurero", "darkvelk"};
// Answers are compared byte for byte, so each accepted spelling is listed; "SI" is not among them
// and the question is asked again.
constexpr std::array<std::string_view, 6> kYesAnswers = {"S", "s", "Si", "si", "Sí", "sí"};
constexpr std::array<std::string_view, 4> kNoAnswers = {"N", "n", "No", "no"};

bool IsOneOf(std::string_view answer, std::span<const std::string_view> words)
{
    for (std::string_view word : words)
        if (answer == word)
            return true;
    return false;
}

// A whole decimal number with an optional sign, as an unsigned value; none for anything else.
// A negative number never fits a range that starts at 1.
std::optional<std::uint64_t> WholeNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    // The cap, 2^40, is above every 32-bit maximum, and ten times it plus nine still fits 64 bits.
    // However many digits are typed, the value stops there instead of wrapping round into the
    // accepted range.
    constexpr std::uint64_t kPastAnyRange = std::uint64_t{1} << 40;
    for (char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = std::min(value * 10 + static_cast<std::uint64_t>(digit - '0'), kPastAnyRange);
    }
    // "-3" becomes the cap and so fails the range check, while "-0" stays 0, which a range
    // starting at 1 refuses as well.
    if (negative && value != 0)
        return kPastAnyRange;
    return value;
}

// Shared by plain and secret questions, which differ only in the `read` they pass.
std::optional<std::string> Ask(const SetupConsole& console, const std::function<std::optional<std::string>()>& read,
                               std::string_view question, std::string_view fallback)
{
    std::string prompt(question);
    if (!fallback.empty())
        prompt.append(" [").append(fallback).append("]");
    prompt.append(": ");
    console.write(prompt);
    const std::optional<std::string> line = read();
    if (!line)
        return std::nullopt;
    std::string answer = TrimInputLine(*line);
    // A line of blanks trims to empty and takes the fallback too. With an empty fallback the
    // result is an empty string, which callers must keep apart from none.
    return answer.empty() ? std::string(fallback) : answer;
}

// `folderName` is filled only when an existing world is chosen; for a new one it stays empty until
// CreateAskedWorld puts the name in the configuration.
struct WorldChoice {
    bool createNew = true;
    std::string folderName;
};

// The loadable worlds listed and one chosen, or a new one; none when the input ended.
std::optional<WorldChoice> AskWorld(const SetupConsole& console, const std::string& savesFolder)
{
    // The numbers shown and typed refer to this filtered list, not to what ListWorlds returned, so
    // a world that cannot be opened never takes a number.
    std::vector<WorldListEntry> worlds;
    for (WorldListEntry& entry : ListWorlds(savesFolder, kGeneratorVersionCurrent))
        if (entry.state == kWorldOpenable)
            worlds.push_back(std::move(entry));
    // With nothing to choose from, the question is skipped and a new world is taken.
    if (worlds.empty())
        return WorldChoice{};
    console.write("Mundos guardados:\n");
    for (std::size_t index = 0; index < worlds.size(); ++index)
        console.write("  " + std::to_string(index + 1) + ") " + worlds[index].info.name + "  (" +
                      worlds[index].folderName + ")\n");
    for (;;) {
        const std::optional<std::string> answer = AskConsole(console, "Número del mundo, o N para uno nuevo", "N");
        if (!answer)
            return std::nullopt;
        if (*answer == "N" || *answer == "n")
            return WorldChoice{};
        const std::optional<std::uint64_t> number = WholeNumber(*answer);
        // With three worlds, "2" picks index 1, while "0", "4" and "-1" ask again. Checking for at
        // least 1 first keeps the unsigned subtraction from wrapping.
        if (number && *number >= 1 && *number <= worlds.size())
            return WorldChoice{false, worlds[*number - 1].folderName};
        console.write("  Escribe un número de la lista o N.\n");
    }
}

enum class SetupOutcome { kAnswered, kInputEnded, kWorldNotMade };

// Asks for the new world's name, seed and challenge, then creates it in `savesFolder`.
SetupOutcome CreateAskedWorld(const SetupConsole& console, const std::string& savesFolder, ServerConfig& config)
{
    WorldInfo info;
    const std::optional<std::string> name = AskConsole(console, "Nombre del mundo nuevo", kDefaultNewWorldName);
    if (!name)
        return SetupOutcome::kInputEnded;
    info.name = *name;
    const std::optional<std::string> seedText = AskConsole(console, "Semilla (vacío = al azar)", "");
    if (!seedText)
        return SetupOutcome::kInputEnded;
    // The typed text is kept only when it gave the seed; otherwise the seed comes from
    // NewWorldSeed and `seedText` is left alone.
    if (ParseSeedText(*seedText, info.seed))
        info.seedText = *seedText;
    else
        info.seed = NewWorldSeed();
    info.generatorVersion = kGeneratorVersionCurrent;
    // "peaceful" is the lowest choice and sets no minimum, so the field keeps its default.
    if (config.difficulty != kPeaceful)
        info.minDifficulty = config.difficulty;
    console.write("Dificultad del mundo: 1) Novato  2) Aventurero  3) Dark Velk (como mínimo Difícil: todo a la "
                  "tumba)\n");
    const std::optional<std::uint32_t> challenge =
        AskConsoleNumber(console, "Dificultad del mundo", kChallengeKeys.size(), kDefaultChallengeChoice);
    if (!challenge)
        return SetupOutcome::kInputEnded;
    // Enter alone gives choice 2, so index 1, "aventurero".
    info.challenge = kChallengeKeys[*challenge - 1];
    if (info.challenge == kDarkVelk)
        console.write("  Dark Velk: en este mundo se juega como mínimo en Difícil.\n");

    std::string folder;
    std::string error;
    // A failure here has its own message and outcome, so RunServerSetup does not also report an
    // ended input.
    if (!CreateWorld(savesFolder, info, folder, error)) {
        console.write("No se pudo crear el mundo: " + error + "\n");
        return SetupOutcome::kWorldNotMade;
    }
    // The configuration names a world by its folder alone, the same form a listed world's
    // `folderName` has.
    config.world = std::string(PathLastComponent(folder));
    console.write("Mundo creado: " + info.name + " (semilla " + std::to_string(info.seed) + ")\n");
    return SetupOutcome::kAnswered;
}

// The questions in their order, the new world created last.
SetupOutcome AskEverything(const SetupConsole& console, const std::string& savesFolder, ServerConfig& config)
{
    // Only the choice is made here; a new world reaches the disk after all the other answers, so
    // input that ends midway leaves no half-configured world behind.
    const std::optional<WorldChoice> world = AskWorld(console, savesFolder);
    if (!world)
        return SetupOutcome::kInputEnded;
    const std::optional<std::uint32_t> players =
        AskConsoleNumber(console, "Máximo de jugadores", kMostPlayers, kDefaultPlayersAsked);
    if (!players)
        return SetupOutcome::kInputEnded;
    // Ask is called directly because AskConsole reads with `readLine`, which would show the
    // password. The answer is trimmed like the others, so blanks at either end are not part of it.
    const std::optional<std::string> password =
        Ask(console, console.readSecret, "Contraseña (vacío = sin contraseña)", "");
    if (!password)
        return SetupOutcome::kInputEnded;
    console.write("Dificultad mínima del mundo: 1) Pacífico  2) Normal  3) Media  4) Difícil  5) Hardcore\n");
    const std::optional<std::uint32_t> difficulty =
        AskConsoleNumber(console, "Dificultad", kDifficultyKeys.size(), kDefaultDifficultyChoice);
    if (!difficulty)
        return SetupOutcome::kInputEnded;
    const std::optional<bool> pvp = AskConsoleYesNo(console, "¿PvP entre jugadores que lo acepten?");
    if (!pvp)
        return SetupOutcome::kInputEnded;
    // The answers go into `config` together, before CreateAskedWorld, which reads the difficulty.
    // The player count is at most 30, so the cast to a signed type keeps it.
    config.maxPlayers = static_cast<std::int32_t>(*players);
    config.password = *password;
    // Choice 4 takes index 3, "hard", the entry the prompt calls Difícil.
    config.difficulty = kDifficultyKeys[*difficulty - 1];
    config.pvp = *pvp;
    if (!world->createNew) {
        config.world = world->folderName;
        return SetupOutcome::kAnswered;
    }
    return CreateAskedWorld(console, savesFolder, config);
}

}  // namespace

SetupConsole ServerSetupConsole()
{
    return SetupConsole{ConsoleWrite, ReadConsoleLine, ReadConsoleSecretLine};
}

std::optional<std::string> AskConsole(const SetupConsole& console, std::string_view question,
                                      std::string_view fallback)
{
    return Ask(console, console.readLine, question, fallback);
}

std::optional<bool> AskConsoleYesNo(const SetupConsole& console, std::string_view question)
{
    const std::string asked = std::string(question) + " (S/N)";
    for (;;) {
        // Enter alone comes back as "N", which is among the no answers, so it means false and does
        // not repeat the question.
        const std::optional<std::string> answer = AskConsole(console, asked, "N");
        if (!answer)
            return std::nullopt;
        if (IsOneOf(*answer, kYesAnswers))
            return true;
        if (IsOneOf(*answer, kNoAnswers))
            return false;
        console.write("  Responde S o N.\n");
    }
}

// `fallback` must lie between 1 and `maximum`: it goes through the same check as a typed answer,
// so one outside the range would make Enter repeat the question.
std::optional<std::uint32_t> AskConsoleNumber(const SetupConsole& console, std::string_view question,
                                              std::uint32_t maximum, std::uint32_t fallback)
{
    const std::string range = std::to_string(maximum);
    const std::string asked = std::string(question) + " (1-" + range + ")";
    for (;;) {
        const std::optional<std::string> answer = AskConsole(console, asked, std::to_string(fallback));
        if (!answer)
            return std::nullopt;
        const std::optional<std::uint64_t> number = WholeNumber(*answer);
        // The range check comes before the cast, so the number is known to fit 32 bits.
        if (number && *number >= 1 && *number <= maximum)
            return static_cast<std::uint32_t>(*number);
        console.write("  Escribe un número de 1 a " + range + ".\n");
    }
}

bool RunServerSetup(const SetupConsole& console, const std::string& savesFolder, ServerConfig& config)
{
    console.write("\n=== Velk Orvane · Servidor ===\n");
    console.write("Primera vez: unas preguntas. Las respuestas se guardan en servidor.json (bórralo para volver a "
                  "empezar).\n\n");
    // The record changes only once every answer is in: an ended input leaves it as it was.
    ServerConfig answered = config;
    const SetupOutcome outcome = AskEverything(console, savesFolder, answered);
    // Only an ended input gets this message; a world that could not be made was already reported.
    if (outcome == SetupOutcome::kInputEnded)
        console.write(std::string("\n") + kInputEndedMessage);
    if (outcome != SetupOutcome::kAnswered)
        return false;
    config = answered;
    return true;
}

bool PrepareServerConfig(const SetupConsole& console, const std::string& dataRoot, ServerConfig& config,
                         std::uint32_t passwordRounds)
{
    const std::string path = JoinPath(dataRoot, kConfigFileName);
    std::string error;
    if (ValidateServerConfig(path, config, error, passwordRounds))
        return true;
    // Validation fails for a missing file as well as an unusable one; only the second has
    // something to keep.
    if (FileExists(path)) {
        // Never replaced unseen: the operator finds the old file beside the new one.
        const std::string name = kSetAsidePrefix + LocalTimeStamp() + kSetAsideExtension;
        // The move never overwrites an earlier set-aside file. If it fails the start stops here,
        // since going on would save the new answers over the operator's file.
        if (platform::RenameNoReplace(path, JoinPath(dataRoot, name)) != 0) {
            console.write("servidor.json no vale (" + error + ") y no se pudo guardar aparte como " + name +
                          ": arréglalo o apártalo tú.\n");
            return false;
        }
        console.write("servidor.json no vale (" + error + "); queda guardado como " + name + "\n");
    }
    if (!RunServerSetup(console, SavesFolder(dataRoot), config))
        return false;
    // A failed save is reported but does not stop the start: the server runs on the answers held
    // in `config`.
    if (SaveServerConfig(path, config, error))
        console.write("Guardado en servidor.json.\n");
    else
        console.write("No se pudo guardar servidor.json: " + error + "\n");
    return true;
}
