/*
 * Runs the server's first-start dialogue against scripted answers and checks three results: what
 * the console showed, the ServerConfig that came out and the files left in a temporary folder. The
 * single questions are tried first, then RunServerSetup, then PrepareServerConfig, which also
 * reads, writes and sets aside servidor.json. The scripts depend on the order of the questions: a
 * saved world if one can be listed, then players, password, difficulty and PvP, and for a new
 * world its name, seed and challenge. A question added or moved shifts the answers after it.
 */
#include "net/server_setup.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/text_match.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The operator's answers in order; once they run out the input has ended. What the console
// showed is kept, and which answers were read as secrets.
struct ScriptedConsole {
    // Plain and secret reads draw from this one queue, so a script lists its answers in question
    // order, whichever callback asks for them.
    std::deque<std::string> answers;
    std::string shown;
    std::vector<std::string> secrets;

    explicit ScriptedConsole(std::vector<std::string> lines) : answers(lines.begin(), lines.end()) {}

    std::optional<std::string> Next()
    {
        if (answers.empty())
            return std::nullopt;
        std::string line = answers.front();
        answers.pop_front();
        return line;
    }

    // The callbacks capture this object, so the console must not outlive the script. The tests
    // pass it as a temporary within one call, and the answers already used stay used for the next
    // one.
    SetupConsole Console()
    {
        return SetupConsole{[this](std::string_view text) { shown += text; }, [this] { return Next(); },
                            [this]() -> std::optional<std::string> {
                                // Only an answer that was really there is recorded. An empty
                                // password therefore leaves one "" in the list, while an ended
                                // input leaves the list alone.
                                std::optional<std::string> line = Next();
                                if (line)
                                    secrets.push_back(*line);
                                return line;
                            }};
    }
};

// Counts without overlap, since each search resumes behind the last hit. The part must not be
// empty: an empty one is found again at the same place and the loop would not end.
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A failed ASSERT leaves only this helper, not the test that called it. The world's folder is not
// made beforehand, so the write has to create it.
void WriteWorld(const fs::path& saves, const std::string& folder, const std::string& json)
{
    ASSERT_TRUE(WriteBytes(saves / folder / "world.json", json));
}

// The whole message with its line break, because one test compares it with the very end of what
// was shown.
constexpr char kInputEnded[] =
    "Falta servidor.json o no vale: escríbelo en la carpeta de datos con \"world\" (el nombre del mundo) y, si "
    "quieres, \"port\", y vuelve a arrancar el servidor.\n";

TEST(ServerSetup, ANumberIsAskedAgainUntilItIsWholeAndInRange)
{
    struct Case {
        std::vector<std::string> answers;
        std::uint32_t expected;
        // How many answers are refused before one is accepted, each refusal showing the hint once.
        std::size_t hints;
    };
    // An empty answer takes the default 30 and leaves the "9" unread. A plus sign and blanks
    // around the number are accepted. In the last case a number too large for 64 bits, a lone sign
    // and "-0" are each refused, which makes three hints before the 1.
    const Case cases[] = {
        {{"0", "5"}, 5, 1},  {{"31", "5"}, 5, 1}, {{"-3", "5"}, 5, 1}, {{"12abc", "5"}, 5, 1},
        {{"", "9"}, 30, 0},  {{"+5"}, 5, 0},      {{" 12 \t"}, 12, 0}, {{"99999999999999999999", "+", "-0", "1"}, 1, 3},
    };
    for (const Case& c : cases) {
        ScriptedConsole script(c.answers);
        const std::optional<std::uint32_t> players =
            AskConsoleNumber(script.Console(), "Máximo de jugadores", 30, 30);
        // Taken from the case and not from the script, whose queue has been used up by now.
        const std::string label = c.answers.front();
        ASSERT_TRUE(players.has_value()) << label;
        EXPECT_EQ(*players, c.expected) << label;
        EXPECT_EQ(Occurrences(script.shown, "  Escribe un número de 1 a 30.\n"), c.hints) << label;
        // rfind with position 0 can match only at the start, so this is a prefix test: the range
        // and the default are shown before the first answer is read.
        EXPECT_EQ(script.shown.rfind("Máximo de jugadores (1-30) [30]: ", 0), 0u) << script.shown;
    }
}

TEST(ServerSetup, OnlyTheListedYesAndNoWordsAnswerAYesNoQuestion)
{
    struct Case {
        std::vector<std::string> answers;
        bool expected;
        std::size_t hints;
    };
    // Case matters beyond the first letter: "Sí", "si" and "No" are answers, "SI" and "NO" are
    // not. The first case is refused three times before " sí", with its blank ignored, gives yes.
    // An empty answer means no.
    const Case cases[] = {
        {{"SI", "NO", "yes", " sí"}, true, 3}, {{"S"}, true, 0},  {{"Sí"}, true, 0}, {{"si"}, true, 0},
        {{"n"}, false, 0},                      {{"No"}, false, 0}, {{""}, false, 0}, {{"nope", "N"}, false, 1},
    };
    for (const Case& c : cases) {
        ScriptedConsole script(c.answers);
        const std::optional<bool> pvp = AskConsoleYesNo(script.Console(), "¿PvP entre jugadores que lo acepten?");
        ASSERT_TRUE(pvp.has_value()) << c.answers.front();
        EXPECT_EQ(*pvp, c.expected) << c.answers.front();
        EXPECT_EQ(Occurrences(script.shown, "  Responde S o N.\n"), c.hints) << c.answers.front();
    }
    // The refused word is followed by the end of the input. The result has no value instead of
    // being false, so a caller can tell a missing answer from a no.
    ScriptedConsole ended({"talvez"});
    EXPECT_FALSE(AskConsoleYesNo(ended.Console(), "¿Seguro?").has_value());
}

// With every default taken on a machine without worlds, the console shows the questions one
// after the other and a new world is made with the answers' keys.
TEST(ServerSetup, TheDefaultsEverywhereMakeANewWorldAndKeepWhatIsNotAsked)
{
    TempFolder root;
    const std::string saves = root.File("saves");
    // One empty answer for each of the seven questions. Without a saved world the question for a
    // world's number is left out; with one more question the input would end and the setup would
    // fail.
    ScriptedConsole script({"", "", "", "", "", "", ""});
    ServerConfig config;
    // None of these five is asked for. They are set before the run so that the checks below notice
    // a setup that starts from a fresh config.
    config.port = 27020;
    config.sleepPercent = 50;
    config.startCoins = 500;
    config.challenge = "novato";
    config.bossesBreakBlocks = false;
    ASSERT_TRUE(RunServerSetup(script.Console(), saves, config)) << script.shown;

    // The questions run together because a scripted answer is not echoed and brings no line break.
    // The breaks that are here belong to the two lists of difficulties.
    const std::string prompts =
        "Máximo de jugadores (1-30) [30]: "
        "Contraseña (vacío = sin contraseña): "
        "Dificultad mínima del mundo: 1) Pacífico  2) Normal  3) Media  4) Difícil  5) Hardcore\n"
        "Dificultad (1-5) [2]: "
        "¿PvP entre jugadores que lo acepten? (S/N) [N]: "
        "Nombre del mundo nuevo [Servidor]: "
        "Semilla (vacío = al azar): "
        "Dificultad del mundo: 1) Novato  2) Aventurero  3) Dark Velk (como mínimo Difícil: todo a la tumba)\n"
        "Dificultad del mundo (1-3) [2]: "
        "Mundo creado: Servidor (semilla ";
    EXPECT_EQ(script.shown.rfind("\n=== Velk Orvane · Servidor ===\nPrimera vez: unas preguntas.", 0), 0u);
    // Searching for the end of the greeting joined to all the prompts also proves that nothing
    // else was shown between them.
    EXPECT_NE(script.shown.find("(bórralo para volver a empezar).\n\n" + prompts), std::string::npos)
        << script.shown;
    EXPECT_EQ(script.shown.find("Mundos guardados"), std::string::npos);
    EXPECT_EQ(script.secrets, (std::vector<std::string>{""}));  // the password, and only it, unseen

    EXPECT_EQ(config.world, "Servidor");
    EXPECT_EQ(config.maxPlayers, 30);
    EXPECT_EQ(config.password, "");
    EXPECT_EQ(config.difficulty, "normal");
    EXPECT_FALSE(config.pvp);
    EXPECT_EQ(config.port, 27020);
    EXPECT_EQ(config.sleepPercent, 50);
    EXPECT_EQ(config.startCoins, 500u);
    EXPECT_EQ(config.challenge, "novato");  // the new world's challenge goes into the world only
    EXPECT_FALSE(config.bossesBreakBlocks);

    const std::string made = ReadBytes(fs::path(saves) / "Servidor" / "world.json");
    // The default 2 of the last question becomes the key "aventurero" in the world, and the
    // server's own difficulty is written beside it as the world's least one.
    EXPECT_NE(made.find("\"challenge\": \"aventurero\""), std::string::npos) << made;
    EXPECT_NE(made.find("\"minDifficulty\": \"normal\""), std::string::npos) << made;
    EXPECT_NE(made.find("\"generatorVersion\": 125"), std::string::npos) << made;
    const std::size_t seedAt = made.find("\"seed\": ");
    ASSERT_NE(seedAt, std::string::npos) << made;
    // The searched key is 8 characters long, and the value ends at the next comma or line break.
    // With the key at 10 and the comma at 20, the value starts at 18 and is 20 - 10 - 8 = 2
    // characters long.
    const std::string seed = made.substr(seedAt + 8, made.find_first_of(",\n", seedAt) - seedAt - 8);
    // The bracket and line break behind the number make this a match of the whole seed, not of its
    // first digits.
    EXPECT_NE(script.shown.find("(semilla " + seed + ")\n"), std::string::npos) << seed;
}

TEST(ServerSetup, TypedAnswersGiveTheirKeysAndANameTakenGivesTheFolderAlone)
{
    TempFolder root;
    const std::string saves = root.File("saves");
    ASSERT_TRUE(fs::create_directories(root.Path() / "saves" / "Servidor"));  // a folder, not a world
    // In order: players, password, difficulty, PvP, the default world name, the seed and the
    // challenge. The bare folder made above is not listed as a world, so no answer is needed for a
    // list, yet its name counts as taken.
    ScriptedConsole script({"4", "sesamo", "1", "S", "", "semilla", "3"});
    ServerConfig config;
    ASSERT_TRUE(RunServerSetup(script.Console(), saves, config)) << script.shown;
    // The folder gets the number because "Servidor" exists on disk, and the config has to name the
    // folder that was really made.
    EXPECT_EQ(config.world, "Servidor (2)");
    EXPECT_EQ(config.maxPlayers, 4);
    EXPECT_EQ(config.password, "sesamo");
    EXPECT_EQ(script.secrets, (std::vector<std::string>{"sesamo"}));
    // The script never echoes answers, so the password could appear here only if the setup itself
    // showed it.
    EXPECT_EQ(script.shown.find("sesamo"), std::string::npos);
    EXPECT_EQ(config.difficulty, "peaceful");
    EXPECT_TRUE(config.pvp);
    // Dark Velk over a peaceful least difficulty: the world keeps its own difficulty, the line
    // only says what the challenge means.
    EXPECT_NE(script.shown.find("  Dark Velk: en este mundo se juega como mínimo en Difícil.\n"), std::string::npos);
    const std::string made = ReadBytes(fs::path(saves) / "Servidor (2)" / "world.json");
    EXPECT_NE(made.find("\"challenge\": \"darkvelk\""), std::string::npos) << made;
    // The answer "peaceful" stays in the server's config and is not written into this world,
    // unlike "normal" in the test of the defaults.
    EXPECT_EQ(made.find("peaceful"), std::string::npos) << made;
    EXPECT_NE(made.find("\"seedText\": \"semilla\""), std::string::npos) << made;
}

TEST(ServerSetup, OnlyLoadableWorldsAreListedAndChosenByNumber)
{
    struct Case {
        std::vector<std::string> answers;  // up to the world question's last answer
        const char* world;                 // empty: a new world
        std::size_t hints;
    };
    // The world question comes first. One world is listed, so "2" and "0" are out of range and,
    // with "Nn" and "x", make four hints before "+1" picks it. Either case of N and an empty
    // answer ask for a new world.
    const Case cases[] = {
        {{"1"}, "isla", 0},
        {{"Nn", "2", "0", "x", "+1"}, "isla", 4},
        {{"n"}, "", 0},
        {{"N"}, "", 0},
        {{""}, "", 0},
    };
    for (const Case& c : cases) {
        TempFolder root;
        const fs::path saves = root.Path() / "saves";
        // One world that loads and two that must stay out of the list: a generatorVersion of 126,
        // one above the 125 that new worlds get, and a seed that is text instead of a number.
        WriteWorld(saves, "isla", R"({"name": "La isla", "seed": 1, "generatorVersion": 125})");
        WriteWorld(saves, "futuro", R"({"name": "Del futuro", "seed": 1, "generatorVersion": 126})");
        WriteWorld(saves, "roto", R"({"seed": "roto"})");
        std::vector<std::string> answers = c.answers;
        // Four defaults for the server's questions, then name, seed and challenge. A case that
        // picks the saved world leaves the last three unread.
        answers.insert(answers.end(), {"", "", "", "", "Nuevo", "", ""});
        ScriptedConsole script(answers);
        ServerConfig config;
        ASSERT_TRUE(RunServerSetup(script.Console(), saves.string(), config)) << script.shown;
        // The question stands directly behind the single entry, so this match also rules out the
        // broken world "roto".
        EXPECT_NE(script.shown.find("Mundos guardados:\n  1) La isla  (isla)\nNúmero del mundo, o N para uno "
                                    "nuevo [N]: "),
                  std::string::npos)
            << script.shown;
        EXPECT_EQ(script.shown.find("futuro"), std::string::npos);
        EXPECT_EQ(Occurrences(script.shown, "  Escribe un número de la lista o N.\n"), c.hints) << c.answers[0];
        EXPECT_EQ(config.world, *c.world != '\0' ? c.world : "Nuevo") << c.answers[0];
        // Compares two truths: the line about a created world is missing exactly when a saved
        // world was chosen.
        EXPECT_EQ(script.shown.find("Mundo creado") == std::string::npos, *c.world != '\0') << c.answers[0];
    }
}

// An ended input is no empty answer: nothing is taken as a default, no world is made and the
// record stays as it was.
TEST(ServerSetup, AnInputThatEndsCreatesNothing)
{
    // Stops the input before each of the seven questions in turn, from no answer at all to all but
    // the last.
    for (std::size_t answered = 0; answered < 7; ++answered) {
        TempFolder root;
        const std::string saves = root.File("saves");
        std::vector<std::string> answers(answered, "");
        ScriptedConsole script(answers);
        ServerConfig config;
        config.world = "antes";
        EXPECT_FALSE(RunServerSetup(script.Console(), saves, config)) << answered;
        // The explanation has to be the last thing shown, so the tail is compared and not just
        // searched for.
        EXPECT_EQ(script.shown.substr(script.shown.size() - std::string(kInputEnded).size()), kInputEnded)
            << script.shown;
        // Answers given before the end must not reach the caller's config, not even when six of
        // the seven were there.
        EXPECT_EQ(config.world, "antes");
        EXPECT_EQ(config.maxPlayers, ServerConfig().maxPlayers);
        EXPECT_FALSE(fs::exists(root.Path() / "saves" / "Servidor")) << answered;
    }
}

TEST(ServerStart, AClosedInputWithoutAFileStartsNothingAndWritesNothing)
{
    TempFolder root;
    ScriptedConsole script({});
    ServerConfig config;
    EXPECT_FALSE(PrepareServerConfig(script.Console(), root.Path().string(), config, 1));
    EXPECT_NE(script.shown.find(kInputEnded), std::string::npos);
    EXPECT_EQ(script.shown.find("no vale ("), std::string::npos);  // a missing file is no damaged one
    // An empty folder means neither a servidor.json nor a set-aside copy nor a folder for saves
    // was left behind.
    EXPECT_TRUE(fs::is_empty(root.Path())) << script.shown;
}

TEST(ServerStart, TheAnswersAreWrittenWithThePasswordOnlyAsItsKey)
{
    TempFolder root;
    // The second question is the password; the other answers take the defaults.
    ScriptedConsole script({"", "sesamo", "", "", "", "", ""});
    ServerConfig config;
    ASSERT_TRUE(PrepareServerConfig(script.Console(), root.Path().string(), config, 1)) << script.shown;
    EXPECT_NE(script.shown.find("Guardado en servidor.json.\n"), std::string::npos);
    const fs::path file = root.Path() / "servidor.json";
    const std::string text = ReadBytes(file);
    EXPECT_EQ(text.find("sesamo"), std::string::npos) << text;
    EXPECT_NE(text.find("\"password\": \"pbkdf2-sha256$"), std::string::npos) << text;
    // Keeps only the bits for the group and for others and expects none of them: the file holds
    // the password's key, so its owner alone may have access.
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    ServerConfig read;
    std::string error;
    // Reads the file back through the server's own check, which shows that the next start will
    // accept what was written.
    ASSERT_TRUE(ValidateServerConfig(file.string(), read, error, 1)) << error;
    EXPECT_EQ(read.world, "Servidor");
    PasswordKey key;
    ASSERT_TRUE(ParsePasswordKey(read.password, key));
    // The salt and the number of rounds are stored with the key, so the test derives the key again
    // from them instead of comparing with a fixed text.
    EXPECT_EQ(key.key, StretchPassword("sesamo", key.salt, key.rounds));
}

// A file that is there but cannot be used is kept under another name with a line saying why;
// the questions keep what it still said.
TEST(ServerStart, ADamagedFileIsSetAsideWithItsReason)
{
    struct Case {
        const char* text;
        const char* reason;  // null: the JSON reader's own message
    };
    // A world of the wrong type and a key with a capital letter both count as a missing 'world',
    // since names are compared with their case. The third text is valid JSON but a list, and the
    // last one breaks off.
    const Case cases[] = {
        {R"({"world": 5, "port": 27020, "sleepPercent": 40})", "falta 'world'"},
        {R"({"World": "Isla", "port": 27020, "sleepPercent": 40})", "falta 'world'"},
        {R"(["Isla"])", "se esperaba un objeto"},
        {R"({"world": "Isla",)", nullptr},
    };
    for (const Case& c : cases) {
        TempFolder root;
        const fs::path file = root.Path() / "servidor.json";
        ASSERT_TRUE(WriteBytes(file, c.text));
        ScriptedConsole script({"", "", "", "", "", "", ""});
        ServerConfig config;
        ASSERT_TRUE(PrepareServerConfig(script.Console(), root.Path().string(), config, 1)) << script.shown;

        const std::string head = "servidor.json no vale (";
        ASSERT_EQ(script.shown.rfind(head, 0), 0u) << script.shown;
        // Takes the first line with its line break. Without a break, npos + 1 wraps to 0, the line
        // is empty and the search for the tail below fails the test.
        const std::string line = script.shown.substr(0, script.shown.find('\n') + 1);
        const std::string tail = "); queda guardado como ";
        const std::size_t reasonEnd = line.find(tail);
        ASSERT_NE(reasonEnd, std::string::npos) << line;
        const std::string reason = line.substr(head.size(), reasonEnd - head.size());
        // The reader's own wording is not fixed here; it must only say something and must not
        // speak of a line.
        if (c.reason != nullptr)
            EXPECT_EQ(reason, c.reason) << c.text;
        else
            EXPECT_TRUE(!reason.empty() && reason.find("línea") == std::string::npos) << reason;
        // What is left between the fixed text and the line break, hence the 1 taken off the
        // length.
        const std::string name = line.substr(reasonEnd + tail.size(), line.size() - 1 - reasonEnd - tail.size());
        EXPECT_TRUE(testing_support::MatchesDigitPattern(name, "servidor.roto-########-######.json")) << name;
        // The set-aside file keeps the damaged text byte for byte, so the operator can still
        // repair it by hand.
        EXPECT_EQ(ReadBytes(root.Path() / name), c.text);

        ServerConfig rewritten;
        std::string error;
        // After the move a new, valid file has to stand under the original name.
        ASSERT_TRUE(ValidateServerConfig(file.string(), rewritten, error, 1)) << error;
        EXPECT_EQ(rewritten.world, "Servidor");
        // Only these two texts were readable objects, so only they had a port and a sleep
        // percentage to carry over. The null test has to come first because a std::string cannot
        // be built from a null pointer.
        if (c.reason != nullptr && std::string(c.reason) == "falta 'world'") {
            EXPECT_EQ(rewritten.port, 27020);
            EXPECT_EQ(rewritten.sleepPercent, 40);
        }
    }
}

}  // namespace
