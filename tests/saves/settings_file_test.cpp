/*
 * Follows the settings record between memory, JSON text and disk. The first tests give
 * ParseSettings small texts and compare the result code, the exact problem lines and the resulting
 * values. The next ones pin what WriteSettingsJson produces and that reading it back loses nothing
 * it stores. The last group works in a temporary folder, where LoadSettings marks an unusable file
 * through the record's damaged flag and SaveSettings must move that file aside before it writes.
 * The flag links the two calls, so those tests load first and save the same record afterwards.
 */
#include "saves/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/json_value.h"
#include "saves/key_bindings.h"
#include "support/temp_folder.h"
#include "support/text_match.h"
#include "support/wait_until.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Bundles the three outputs of one ParseSettings call, so that a test can check the code, the
// record and the problem lines together.
struct Parsed {
    Settings settings;
    std::vector<std::string> problems;
    std::uint8_t result = 255;
};

Parsed Parse(std::string_view text)
{
    Parsed parsed;
    parsed.result = ParseSettings(text, parsed.settings, parsed.problems);
    return parsed;
}

// A settings text with formatVersion 1 and the given members after it.
std::string WithVersion(const std::string& members)
{
    // Without members no comma is added, because a trailing comma would make the whole text
    // unusable instead of testing a single option.
    return "{\"formatVersion\": 1" + (members.empty() ? std::string() : ", " + members) + "}";
}

// Names of the files in a folder.
std::vector<std::string> FileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order. After sorting, "settings.json" comes before any
    // "settings.json.damaged-..." name because it is a prefix of it, and tests rely on that when
    // they use names[0] and names[1].
    std::sort(names.begin(), names.end());
    return names;
}

bool IsDamagedName(const std::string& name)
{
    // Each # stands for one digit, eight for the date and six for the time.
    return testing_support::MatchesDigitPattern(name, "settings.json.damaged-########-######");
}

// The local time stamp of a set-aside name, for a moment in seconds since 1970.
std::string StampAt(std::time_t when)
{
    std::tm local {};
    localtime_r(&when, &local);
    char stamp[32];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions. The fifth of March 2024
    // at 07:08:09 becomes "20240305-070809", zero-padded so that every field keeps its width.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return stamp;
}

// A record where every written option differs from its default.
Settings UnusualSettings()
{
    // The values also lie inside the accepted ranges and steps, for example 1.75 for guiScale,
    // which is a multiple of a quarter. A clamped or rounded value would not come back equal and
    // would break the round-trip tests. A new written option needs a line here too, or its loss
    // could go unnoticed.
    Settings s;
    s.viewDistance = 7;
    s.mouseSensitivity = 0.7f;
    s.fov = 95;
    s.backend = kBackendD3D11;
    s.captureMouse = false;
    s.wheelHotbar = false;
    s.language = "en";
    s.devMode = true;
    s.lodFrom = 4;
    s.lodFarFrom = 9;
    s.minimalShading = true;
    s.meshAO = false;
    s.plantLevel = 2;
    s.creatureRange = 0;
    s.critters = false;
    s.particles = 0;
    s.clouds = false;
    s.terrainLoad = 1;
    s.renderScale = 0.8f;
    s.guiScale = 1.75f;
    s.master = 0.1f;
    s.music = 0.2f;
    s.sfx = 0.3f;
    s.creatures = 0.4f;
    s.environment = 0.55f;
    s.graphics = GraphicsOptions {0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 8, 4};
    s.maxFps = 144;
    s.gpuBackendChecked = true;
    s.discordPresence = false;
    s.blockNames = false;
    s.colorFilter = 3;
    s.colorFilterStrength = 0.3f;
    // One action loses its key, one that has none by default gains one, and a third changes, so
    // both directions between "no key" and "a key" are covered.
    s.keys[4] = 0;
    s.keys[45] = 226;
    s.keys[7] = 5;
    return s;
}

TEST(SettingsFile, WholeFileRefusals)
{
    // The second text carries an explicit length because it starts with a zero byte, which would
    // otherwise end the string at once. In the third, column 21 is the closing brace that follows
    // the trailing comma. The last one is well formed, but its version is above 1, so its
    // viewDistance of 5 must not be taken over.
    const struct {
        std::string text;
        std::string problem;  // a problem line starts with this
    } cases[] = {
        {"", "settings.json: línea 1, columna 1: "},
        {std::string("\x00\x9f\xff\x01{", 5), "settings.json: línea 1, columna 1: "},
        {"{\"formatVersion\": 1,}", "settings.json: línea 1, columna 21: "},
        {"[1]", "settings.json: se esperaba un objeto {...}. Se usan las opciones por defecto"},
        {"{}", "settings.json: falta formatVersion o no es válido. Se usan las opciones por defecto"},
        {"{\"formatVersion\": 1.5}", "settings.json: falta formatVersion o no es válido. Se usan las opciones por defecto"},
        {"{\"formatVersion\": \"1\"}", "settings.json: falta formatVersion o no es válido. Se usan las opciones por defecto"},
        {"{\"formatVersion\": 0}", "settings.json: falta formatVersion o no es válido. Se usan las opciones por defecto"},
        {"{\"viewDistance\": 5, \"formatVersion\": 2}",
         "settings.json: es de una versión más nueva del juego (formato 2). Se usan las opciones por defecto"},
    };
    for (const auto& c : cases) {
        Parsed parsed;
        parsed.settings.viewDistance = 3;  // reset even on refusal
        parsed.result = ParseSettings(c.text, parsed.settings, parsed.problems);
        EXPECT_EQ(parsed.result, kSettingsUnusable) << c.text;
        // Stops the test unless there is exactly one line, since the checks below index the first
        // element.
        ASSERT_EQ(parsed.problems.size(), 1u) << c.text;
        EXPECT_EQ(parsed.problems[0].rfind(c.problem, 0), 0u) << parsed.problems[0];
        // Syntax faults carry parser text between the position and this ending. Start and end are
        // therefore checked separately, without fixing the words in the middle.
        const std::string tail = ". Se usan las opciones por defecto";
        EXPECT_TRUE(parsed.problems[0].size() > tail.size() &&
                    parsed.problems[0].compare(parsed.problems[0].size() - tail.size(), tail.size(), tail) == 0)
            << parsed.problems[0];
        EXPECT_EQ(parsed.settings.viewDistance, 12) << c.text;
    }
}

// One bad member never makes the file unusable: every row still has to give kSettingsLoaded. An
// option is taken as written, silently brought into range, or replaced along with a problem line.
// Which of these applies differs by option: viewDistance 17 is reported and becomes 12, while
// lodFrom 40 silently becomes 32.
TEST(SettingsFile, SingleValuesAreTakenClampedOrReplaced)
{
    using Check = std::function<bool(const Settings&)>;
    // guiScale goes to the nearest quarter, with halves going up, so 1.3 and 1.125 both give 1.25.
    // lodFarFrom and particles drop the fraction: 7.9 gives 7 and 0.7 gives 0. A repeated
    // viewDistance keeps the first value, 8, but a repeated graphics.msaa keeps the last, also 8.
    // An unknown backend name gives kBackendD3D11, although a fresh record starts with OpenGL.
    const struct {
        const char* members;
        // A null entry is a check of its own: it demands that the value was accepted or corrected
        // without any message, as for a numeric colorFilter or an audio member that is not an
        // object.
        const char* problem;  // null: no problem line
        // A predicate rather than one expected value, because the options differ in type and some
        // rows look at several fields, such as the three audio volumes clamped to 1, clamped to 0
        // and left at 1.
        Check check;
    } cases[] = {
        {R"("viewDistance": 16)", nullptr, [](const Settings& s) { return s.viewDistance == 16; }},
        {R"("viewDistance": 2)", nullptr, [](const Settings& s) { return s.viewDistance == 2; }},
        {R"("viewDistance": 17)", "viewDistance debe ser un entero entre 2 y 16; se usa 12",
         [](const Settings& s) { return s.viewDistance == 12; }},
        {R"("viewDistance": 12.5)", "viewDistance debe ser un entero entre 2 y 16; se usa 12",
         [](const Settings& s) { return s.viewDistance == 12; }},
        {R"("viewDistance": "8")", "viewDistance debe ser un entero entre 2 y 16; se usa 12",
         [](const Settings& s) { return s.viewDistance == 12; }},
        {R"("viewDistance": 8, "viewDistance": 40)", nullptr, [](const Settings& s) { return s.viewDistance == 8; }},
        {R"("fov": 49)", "fov debe ser un entero entre 50 y 110; se usa 70",
         [](const Settings& s) { return s.fov == 70; }},
        {R"("guiScale": 0.5)", "guiScale debe ser 0 (automático) o estar entre 1 y 3; se usa automático",
         [](const Settings& s) { return s.guiScale == 0.0f; }},
        {R"("guiScale": 1.3)", nullptr, [](const Settings& s) { return s.guiScale == 1.25f; }},
        {R"("guiScale": 1.125)", nullptr, [](const Settings& s) { return s.guiScale == 1.25f; }},
        {R"("guiScale": 3)", nullptr, [](const Settings& s) { return s.guiScale == 3.0f; }},
        {R"("maxFps": 75)", "maxFps debe ser 30, 60, 90, 120, 144 o 0 (sin límite); se usa 60",
         [](const Settings& s) { return s.maxFps == 60; }},
        {R"("maxFps": 0)", nullptr, [](const Settings& s) { return s.maxFps == 0; }},
        {R"("mouseSensitivity": 0.2)", nullptr, [](const Settings& s) { return s.mouseSensitivity == 0.2f; }},
        {R"("mouseSensitivity": 3)", nullptr, [](const Settings& s) { return s.mouseSensitivity == 3.0f; }},
        {R"("mouseSensitivity": 0.19)", "mouseSensitivity debe estar entre 0.2 y 3; se usa 1",
         [](const Settings& s) { return s.mouseSensitivity == 1.0f; }},
        {R"("mouseSensitivity": 3.5)", "mouseSensitivity debe estar entre 0.2 y 3; se usa 1",
         [](const Settings& s) { return s.mouseSensitivity == 1.0f; }},
        {R"("captureMouse": 1)", "captureMouse debe ser true o false; se usa true",
         [](const Settings& s) { return s.captureMouse; }},
        {R"("wheelHotbar": false)", nullptr, [](const Settings& s) { return !s.wheelHotbar; }},
        {R"("language": "fr")", R"(language debe ser "auto", "es" o "en"; se usa "auto")",
         [](const Settings& s) { return s.language == "auto"; }},
        {R"("language": "es")", nullptr, [](const Settings& s) { return s.language == "es"; }},
        {R"("gpuBackendChecked": "yes")", nullptr, [](const Settings& s) { return !s.gpuBackendChecked; }},
        {R"("colorFilter": "rojo")", "colorFilter debe ser no, deuteranopia, protanopia o tritanopia; se usa no",
         [](const Settings& s) { return s.colorFilter == 0; }},
        {R"("colorFilter": 2)", nullptr, [](const Settings& s) { return s.colorFilter == 0; }},
        {R"("colorFilter": "protanopia")", nullptr, [](const Settings& s) { return s.colorFilter == 2; }},
        {R"("colorFilterStrength": 0)", nullptr, [](const Settings& s) { return s.colorFilterStrength == 0.1f; }},
        {R"("lodFrom": 40)", nullptr, [](const Settings& s) { return s.lodFrom == 32; }},
        {R"("lodFarFrom": 7.9)", nullptr, [](const Settings& s) { return s.lodFarFrom == 7; }},
        {R"("minimalShading": null)", "minimalShading debe ser true o false; se usa false",
         [](const Settings& s) { return !s.minimalShading; }},
        {R"("meshAO": "no")", "meshAO debe ser true o false; se usa true",
         [](const Settings& s) { return s.meshAO; }},
        {R"("plantLevel": 5)", nullptr, [](const Settings& s) { return s.plantLevel == 3; }},
        {R"("plantLevel": "all")", "plantLevel debe ser un número de -1 a 3; se usa -1 (lo de serie)",
         [](const Settings& s) { return s.plantLevel == -1; }},
        {R"("creatureRange": -3)", nullptr, [](const Settings& s) { return s.creatureRange == -1; }},
        {R"("particles": 0.7)", nullptr, [](const Settings& s) { return s.particles == 0; }},
        {R"("terrainLoad": 9)", nullptr, [](const Settings& s) { return s.terrainLoad == 1; }},
        {R"("renderScale": 2)", nullptr, [](const Settings& s) { return s.renderScale == 1.0f; }},
        {R"("renderScale": 0.1)", nullptr, [](const Settings& s) { return s.renderScale == 0.5f; }},
        {R"("devMode": 0)", "devMode debe ser true o false; se usa false",
         [](const Settings& s) { return !s.devMode; }},
        {R"("backend": "d3d11")", nullptr, [](const Settings& s) { return s.backend == kBackendD3D11; }},
        {R"("backend": "vulkan")", R"(backend debe ser "d3d11" u "opengl"; se usa d3d11)",
         [](const Settings& s) { return s.backend == kBackendD3D11; }},
        {R"("audio": 0.5)", nullptr, [](const Settings& s) { return s.master == 0.8f; }},
        {R"("audio": {"master": 1.5, "music": -1, "sfx": "loud"})", nullptr,
         [](const Settings& s) { return s.master == 1.0f && s.music == 0.0f && s.sfx == 1.0f; }},
        {R"("graphics": [])", "graphics debe ser un objeto {...}; se usa la calidad alta",
         [](const Settings& s) { return SameStateKey(s.graphics, GraphicsOptions()); }},
        {R"("graphics": {"sunShadows": 1})", "graphics.sunShadows debe ser true o false; se deja encendido",
         [](const Settings& s) { return s.graphics.sunShadows == 1; }},
        {R"("graphics": {"bloom": true})", "el efecto gráfico «bloom» no existe; se ignora",
         [](const Settings& s) { return SameStateKey(s.graphics, GraphicsOptions()); }},
        {R"("graphics": {"msaa": 3})", "graphics.msaa debe ser 0, 2, 4 u 8; se deja en 0",
         [](const Settings& s) { return s.graphics.msaa == 0; }},
        {R"("graphics": {"horizonKm": 2.5})", "graphics.horizonKm debe ser un entero de 0 a 4; se deja en 0",
         [](const Settings& s) { return s.graphics.horizonKm == 0; }},
        {R"("graphics": {"msaa": 4, "msaa": 8, "farLife": true, "skyAmbient": false})", nullptr,
         [](const Settings& s) { return s.graphics.msaa == 8 && s.graphics.farLife == 1 && s.graphics.skyAmbient == 0; }},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(WithVersion(c.members));
        EXPECT_EQ(parsed.result, kSettingsLoaded) << c.members;
        // Whole lists are compared, so a surplus line fails the row just as a missing one does.
        std::vector<std::string> expected;
        if (c.problem != nullptr) {
            expected.push_back(std::string("settings.json: ") + c.problem);
        }
        EXPECT_EQ(parsed.problems, expected) << c.members;
        EXPECT_TRUE(c.check(parsed.settings)) << c.members;
    }
}

TEST(SettingsFile, FreshRecordIsWrittenInTheFixedOrder)
{
    // The start is compared as one block, which fixes the indentation, the position of
    // formatVersion and the printing of a whole float as 1 rather than 1.0.
    const std::string text = WriteSettingsJson(Settings());
    EXPECT_EQ(text.rfind("{\n  \"formatVersion\": 1,\n  \"viewDistance\": 12,\n  \"mouseSensitivity\": 1,\n", 0), 0u)
        << text;
    // The surrounding newlines and commas are part of what is tested. An entry without a comma,
    // such as horizonKm or lock_on, must be the last of its object, and an action without a key is
    // written as an empty text instead of being left out.
    for (const char* line : {"\n  \"creatureRange\": -1,\n", "\n  \"terrainLoad\": -1,\n", "\n  \"renderScale\": 1,\n",
                             "\n  \"guiScale\": 0,\n", "\n  \"colorFilter\": \"no\",\n", "\n  \"backend\": \"opengl\",\n",
                             "\n  \"audio\": {\n    \"master\": 0.8,\n    \"music\": 0.65,\n",
                             "\n    \"sunShadows\": false,\n", "\n    \"msaa\": 0,\n    \"horizonKm\": 0\n  },\n",
                             "\n    \"jump\": \"Space\",\n", "\n    \"view_farther\": \"Plus\",\n",
                             "\n    \"pet_release\": \"\",\n", "\n    \"lock_on\": \"I\"\n  }\n}\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    data::JsonValue document;
    data::JsonError error;
    ASSERT_TRUE(data::ParseJson(text, document, error)) << error.message;
    // Parsing the text again gives the top-level names in document order, so this catches moved,
    // missing and extra members. lodFrom, lodFarFrom and plantLevel are absent because a fresh
    // record leaves them at -1, which is not written; creatureRange is written even at -1.
    const std::vector<std::string> order = {
        "formatVersion", "viewDistance", "mouseSensitivity", "fov", "captureMouse", "wheelHotbar", "language",
        "devMode", "meshAO", "creatureRange", "critters", "particles", "clouds", "terrainLoad", "renderScale",
        "minimalShading", "guiScale", "maxFps", "gpuBackendChecked", "discordPresence", "blockNames", "colorFilter",
        "colorFilterStrength", "backend", "audio", "graphics", "keys"};
    EXPECT_EQ(document.keys, order);
    // Must stop the test when the member is missing, since the next line dereferences the result.
    ASSERT_NE(document.Find("keys"), nullptr);
    EXPECT_EQ(document.Find("keys")->keys.size(), kKeyActionCount);
}

TEST(SettingsFile, OptionalMembersAndWideningOnWrite)
{
    Settings settings;
    // Zero is a real choice and has to be written; only the untouched lodFarFrom is left out.
    settings.lodFrom = 0;
    settings.plantLevel = 3;
    settings.renderScale = 0.8f;
    // No filter has this number, so the writer falls back to the name "no" rather than storing
    // something the reader would reject.
    settings.colorFilter = 9;
    // Unlike renderScale, this float is written in its short decimal form: 0.7, without the digits
    // that widening to double adds.
    settings.mouseSensitivity = 0.7f;
    const std::string text = WriteSettingsJson(settings);
    EXPECT_NE(text.find("\n  \"lodFrom\": 0,\n"), std::string::npos);
    EXPECT_EQ(text.find("lodFarFrom"), std::string::npos);
    EXPECT_NE(text.find("\n  \"plantLevel\": 3,\n"), std::string::npos);
    // The float widened to double keeps its binary value, not its short decimal one.
    EXPECT_NE(text.find("\n  \"renderScale\": 0.800000011920929,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  \"mouseSensitivity\": 0.7,\n"), std::string::npos);
    EXPECT_NE(text.find("\n  \"colorFilter\": \"no\",\n"), std::string::npos);
}

TEST(SettingsFile, WrittenRecordReadsBackTheSame)
{
    Settings written = UnusualSettings();
    // Set away from its default on purpose, to show below that this option does not travel through
    // the text.
    written.caveCulling = false;
    const std::string text = WriteSettingsJson(written);
    const Parsed parsed = Parse(text);
    EXPECT_EQ(parsed.result, kSettingsLoaded);
    // The streamed part is evaluated only when the check fails, that is, when there is a first
    // problem line to show.
    EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
    // Writing the parsed record again compares all stored options at once, including ones not
    // named below.
    EXPECT_EQ(WriteSettingsJson(parsed.settings), text);
    // The longer decimal 0.800000011920929 in the text narrows back to exactly the float it came
    // from, so exact equality holds.
    EXPECT_EQ(parsed.settings.renderScale, 0.8f);
    EXPECT_EQ(parsed.settings.mouseSensitivity, 0.7f);
    EXPECT_EQ(parsed.settings.keys, written.keys);
    EXPECT_TRUE(SameStateKey(parsed.settings.graphics, written.graphics));
    EXPECT_TRUE(parsed.settings.caveCulling);  // not stored: back to its default

    // lodFrom -5 is read as -1 and is then not written back.
    const Parsed clamped = Parse(WithVersion(R"("lodFrom": -5)"));
    EXPECT_EQ(clamped.settings.lodFrom, -1);
    EXPECT_EQ(WriteSettingsJson(clamped.settings).find("lodFrom"), std::string::npos);
}

TEST(SettingsFile, SaveThenLoadGivesTheSameRecord)
{
    TempFolder folder;
    const std::string path = folder.File("settings.json");
    // Starting from unusual values makes the reset visible: a missing file must give the defaults,
    // not keep what the record held before.
    Settings saved = UnusualSettings();
    std::vector<std::string> problems;
    EXPECT_EQ(LoadSettings(saved, path, problems), kSettingsNoFile);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(saved.path, path);
    EXPECT_EQ(saved.viewDistance, 12);  // reset by the load
    // Brings the options back after the reset without touching the path that LoadSettings has just
    // stored, which is where the save below writes.
    saved.CopyOptions(UnusualSettings());
    std::string error;
    ASSERT_TRUE(SaveSettings(saved, error)) << error;
    // The file holds exactly the writer's text, with nothing added around it.
    EXPECT_EQ(ReadBytes(path), WriteSettingsJson(saved));

    Settings loaded;
    EXPECT_EQ(LoadSettings(loaded, path, problems), kSettingsLoaded);
    EXPECT_TRUE(problems.empty());
    EXPECT_FALSE(loaded.damaged);
    EXPECT_EQ(WriteSettingsJson(loaded), WriteSettingsJson(saved));
    // Also shows that saving leaves no helper file behind and that an undamaged file is not set
    // aside.
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string> {"settings.json"});
}

TEST(SettingsFile, NoPathMeansDefaultsAndNothingWritten)
{
    Settings settings = UnusualSettings();
    // A flag left over from an earlier load must be cleared too, or a later save would try to move
    // a file aside.
    settings.damaged = true;
    std::vector<std::string> problems;
    EXPECT_EQ(LoadSettings(settings, "", problems), kSettingsNoFile);
    EXPECT_EQ(WriteSettingsJson(settings), WriteSettingsJson(Settings()));
    EXPECT_FALSE(settings.damaged);
    EXPECT_TRUE(problems.empty());
    std::string error;
    // With no path there is nowhere to write, and that counts as success, not as an error to show
    // the player.
    EXPECT_TRUE(SaveSettings(settings, error));
    EXPECT_TRUE(error.empty());
}

TEST(SettingsFile, FileOverTheCapIsUnusable)
{
    TempFolder folder;
    const std::string path = folder.File("settings.json");
    const std::string body = WithVersion(R"("fov": 99)");
    // Padding whitespace up to exactly the cap is still read.
    std::string text = body + std::string(kSettingsFileCapBytes - body.size(), ' ');
    ASSERT_TRUE(WriteBytes(path, text));
    Settings settings;
    std::vector<std::string> problems;
    EXPECT_EQ(LoadSettings(settings, path, problems), kSettingsLoaded);
    EXPECT_EQ(settings.fov, 99);
    EXPECT_FALSE(settings.damaged);

    text.push_back(' ');
    ASSERT_TRUE(WriteBytes(path, text));
    // One byte more and nothing is taken from the file: fov falls from 99 back to 70, and the flag
    // tells the next save to move the file aside first.
    EXPECT_EQ(LoadSettings(settings, path, problems), kSettingsUnusable);
    EXPECT_EQ(problems, std::vector<std::string> {"settings.json: no se pudo leer. Se usan las opciones por defecto"});
    EXPECT_EQ(settings.fov, 70);
    EXPECT_TRUE(settings.damaged);
}

TEST(SettingsFile, DamagedFileIsMovedAsideBeforeTheDefaultsAreWritten)
{
    TempFolder folder;
    const std::string path = folder.File("settings.json");
    const std::string damaged = "{\"formatVersion\": 1, \"fov\": \x01\xfe}";
    ASSERT_TRUE(WriteBytes(path, damaged));
    Settings settings;
    std::vector<std::string> problems;
    EXPECT_EQ(LoadSettings(settings, path, problems), kSettingsUnusable);
    EXPECT_TRUE(settings.damaged);
    ASSERT_EQ(problems.size(), 1u);
    // Loading alone leaves the file as it was.
    EXPECT_EQ(ReadBytes(path), damaged);

    std::string error;
    // Saving moves the unreadable file away, writes the defaults under the free name and then
    // clears the flag, so the next save finds nothing left to move.
    ASSERT_TRUE(SaveSettings(settings, error)) << error;
    EXPECT_FALSE(settings.damaged);
    const std::vector<std::string> names = FileNames(folder.Path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "settings.json");
    EXPECT_TRUE(IsDamagedName(names[1])) << names[1];
    // The moved copy must keep the original bytes, since it is the only remaining trace of the
    // player's settings.
    EXPECT_EQ(ReadBytes(folder.Path() / names[1]), damaged);
    EXPECT_EQ(ReadBytes(path), WriteSettingsJson(Settings()));
}

TEST(SettingsFile, AFolderInTheFilesPlaceIsAnUnusableFileMovedAsideAtTheSave)
{
    TempFolder folder;
    const std::string path = folder.File("settings.json");
    // Writing a file below this path turns settings.json itself into a folder, which cannot be
    // read as a settings text.
    ASSERT_TRUE(WriteBytes(std::filesystem::path(path) / "dentro.txt", "del jugador"));
    Settings settings;
    std::vector<std::string> problems;
    EXPECT_EQ(LoadSettings(settings, path, problems), kSettingsUnusable);
    EXPECT_EQ(problems, std::vector<std::string>{"settings.json: no se pudo leer. Se usan las opciones por defecto"});

    std::string error;
    ASSERT_TRUE(SaveSettings(settings, error)) << error;
    const std::vector<std::string> names = FileNames(folder.Path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(IsDamagedName(names[1])) << names[1];
    // The folder is moved with its contents; deleting it to make room would lose the player's
    // file.
    EXPECT_EQ(ReadBytes(folder.Path() / names[1] / "dentro.txt"), "del jugador");
    EXPECT_EQ(ReadBytes(path), WriteSettingsJson(Settings()));
}

TEST(SettingsFile, DamagedFileThatCannotBeMovedIsNotWrittenOver)
{
    TempFolder folder;
    const std::string path = folder.File("settings.json");
    // This is valid JSON from a newer format. It counts as unusable in the same way as broken
    // text, so it is also protected from being overwritten.
    const std::string damaged = "{\"formatVersion\": 7}";
    ASSERT_TRUE(WriteBytes(path, damaged));
    Settings settings;
    std::vector<std::string> problems;
    ASSERT_EQ(LoadSettings(settings, path, problems), kSettingsUnusable);
    // The set-aside name of every second the save may run in is taken already, however late
    // it runs.
    std::vector<std::string> taken;
    const std::time_t now = std::time(nullptr);
    // One file is created per second, from two seconds before now up to the hang bound after it.
    // Whichever second the save runs in, the name it wants exists already. StampAt must therefore
    // build its stamps just as the save does.
    for (std::time_t second = now - 2; second <= now + testing_support::kHangBound.count(); ++second) {
        taken.push_back(folder.File("settings.json.damaged-" + StampAt(second)));
        ASSERT_TRUE(WriteBytes(taken.back(), "older"));
    }
    std::string error;
    EXPECT_FALSE(SaveSettings(settings, error));
    EXPECT_EQ(error, "no se pudo apartar el settings.json dañado; no se escribe encima");
    // The flag stays set after the refusal, so the record still knows that the file on disk has
    // not been moved.
    EXPECT_TRUE(settings.damaged);
    EXPECT_EQ(ReadBytes(path), damaged);
    for (const std::string& name : taken)
        EXPECT_EQ(ReadBytes(name), "older") << name;
}

TEST(SettingsFile, DamagedFileGoneBeforeTheSaveIsNoError)
{
    TempFolder folder;
    const std::string path = folder.File("settings.json");
    ASSERT_TRUE(WriteBytes(path, "nonsense"));
    Settings settings;
    std::vector<std::string> problems;
    ASSERT_EQ(LoadSettings(settings, path, problems), kSettingsUnusable);
    // With the file gone there is nothing left to protect, so the save goes ahead, clears the flag
    // and creates no set-aside copy.
    std::filesystem::remove(path);
    std::string error;
    EXPECT_TRUE(SaveSettings(settings, error)) << error;
    EXPECT_FALSE(settings.damaged);
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string> {"settings.json"});
}

}  // namespace
