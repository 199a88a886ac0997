/*
 * Checks the steps that load the game with and without a pack and turn the difference into
 * findings. LoadWithAndWithoutPack fills a PackLoads with both content sets and the messages only
 * the pack caused. CheckItemModels adds to that same message list, and AddLoaderMessages turns the
 * list into errors, so models have to be checked before the messages are handed over.
 * CheckDungeonReferences reads the content loaded with the pack and writes to the findings
 * directly. The text helpers are tested alone, with tables of cases.
 */
#include "mods/check/load_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content_load/content_set.h"
#include "core/translation.h"
#include "mods/check/check_findings.h"
#include "support/json_text.h"
#include "support/temp_folder.h"
#include "check_fixture.h"

namespace {

using testing_support::ParseJsonText;

TEST(ShortenGamePaths, ReplacesTheDataFolderWhereverItAppears)
{
    struct Case {
        const char* folder;
        const char* text;
        const char* expected;
    };
    // In "/g//g/mods/x.json" the first match is the inner "/g/mods". Replacing it leaves
    // "/g/mods/x.json", which matches again and becomes "mods/x.json". An empty folder name has to
    // be left out of the search, because empty text is found everywhere.
    const Case cases[] = {
        {"/juego/mods", "/juego/mods/items/a.json: roto", "mods/items/a.json: roto"},
        {"/juego/mods", "/juego/mods/a.json y /juego/mods/b.json", "mods/a.json y mods/b.json"},
        // A replacement can complete another occurrence: the search starts again.
        {"/g/mods", "/g//g/mods/x.json", "mods/x.json"},
        {"", "/juego/mods/a.json", "/juego/mods/a.json"},
        {"/una/carpeta/muy/larga/mods", "corto", "corto"},
        {"/juego/mods", "sin ruta", "sin ruta"},
        // A folder that its own replacement contains ends instead of looping.
        {"mods", "mods/a.json", "mods/a.json"},
        {"m", "m/a", "mods/a"},
    };
    for (const Case& c : cases) {
        mods::ModPaths paths;
        paths.gameDataFolder = c.folder;
        EXPECT_EQ(mods::ShortenGamePaths(paths, c.text), c.expected) << c.folder << " | " << c.text;
    }
}

TEST(PlaceProblemInArea, PutsTheAreaBeforeABareFileName)
{
    struct Case {
        const char* problem;
        const char* area;
        const char* expected;
    };
    // The area is added only when the problem starts with a bare name ending in ".json" and
    // followed by a colon. A slash, a backslash or a blank in the name, a capital extension, a
    // missing colon or an empty area leaves the text as it was. Backslashes inside the area become
    // slashes.
    const Case cases[] = {
        {"x.json: 'a': material desconocido 'b'", "recipes", "mods/recipes/x.json: 'a': material desconocido 'b'"},
        {"orcos.json: tropa desconocida", "horde/hordes", "mods/horde/hordes/orcos.json: tropa desconocida"},
        {"orcos.json: tropa desconocida", "horde\\hordes", "mods/horde/hordes/orcos.json: tropa desconocida"},
        {"a.json: corto", "items", "mods/items/a.json: corto"},
        {".json: demasiado corto", "items", ".json: demasiado corto"},
        {"items\\x.json: ya lleva carpeta", "items", "items\\x.json: ya lleva carpeta"},
        {"items/x.json: ya lleva carpeta", "items", "items/x.json: ya lleva carpeta"},
        {"mi archivo.json: con blanco", "items", "mi archivo.json: con blanco"},
        {"x.JSON: otra caja", "items", "x.JSON: otra caja"},
        {"rules.txt: no es json", "combat", "rules.txt: no es json"},
        {"x.json sin dos puntos", "items", "x.json sin dos puntos"},
        {"x.json: sin área", "", "x.json: sin área"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mods::PlaceProblemInArea(c.problem, c.area), c.expected) << c.problem;
}

game::CreatureSpecies Creature(const std::string& id, bool boss)
{
    game::CreatureSpecies species;
    species.id = id;
    species.boss.present = boss;
    return species;
}

// The second load of a check, made by hand: what the dungeon step reads of it.
mods::PackLoads LoadsWithDungeonContent()
{
    mods::PackLoads loads;
    loads.withPack = std::make_unique<ContentSet>();
    ContentSet& content = *loads.withPack;
    // "sapo" is there twice, first with a boss block and then without, for the case where the
    // later definition decides.
    content.creatures = {Creature("ogro", true), Creature("rata", false), Creature("sapo", true), Creature("sapo", false)};
    creatures::HordeDefinition goblins;
    goblins.id = "goblins";
    content.hordes = {goblins};
    DungeonDefinition mine;
    mine.id = "mina";
    DungeonDefinition crypt;
    crypt.id = "cripta";
    ColossalDefinition colossalCrypt;
    colossalCrypt.id = "cripta";
    // "cripta" is in both lists and "mina" in one. The dungeon under test is itself part of this
    // load, so one definition of its id is normal and only a second one means a clash.
    content.dungeons = {mine, crypt};
    content.colossal = {colossalCrypt};
    return loads;
}

TEST(CheckDungeonReferences, NamesWhatTheDungeonLacks)
{
    const std::string path = "mods/dungeons/d.json";
    struct Case {
        const char* json;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    // A 'faction' that isn't text counts as absent, as the case with 7 shows. A dungeon without a
    // 'boss' gets no warning, and a root that isn't an object gives no finding at all.
    const Case cases[] = {
        {R"({"id":"mina","faction":"goblins","boss":"ogro"})", {}, {}},
        {R"({"id":"mina","faction":"goblins"})", {}, {}},
        {R"({"id":"mina","boss":"ogro"})", {}, {path + ": sin 'faction', la mazmorra no tendrá enemigos"}},
        {R"({"id":"mina","faction":7,"boss":"ogro"})", {}, {path + ": sin 'faction', la mazmorra no tendrá enemigos"}},
        {R"({"id":"mina","faction":"orcos","boss":"ogro"})",
         {path + ": 'faction' es 'orcos', y no hay ninguna horda con ese id en mods/horde/hordes: la mazmorra saldrá vacía"},
         {}},
        {R"({"id":"mina","faction":"goblins","boss":"rata"})",
         {},
         {path + ": 'rata' no tiene bloque \"boss\": saldrá como una criatura normal, sin barra de jefe"}},
        // The last definition of an id is the one the game keeps.
        {R"({"id":"mina","faction":"goblins","boss":"sapo"})",
         {},
         {path + ": 'sapo' no tiene bloque \"boss\": saldrá como una criatura normal, sin barra de jefe"}},
        {R"({"id":"mina","faction":"goblins","boss":"dragon"})",
         {path + ": 'boss' es 'dragon', y no hay ninguna criatura con ese id: la mazmorra no tendrá jefe"},
         {}},
        // The colossal definitions count too.
        {R"({"id":"cripta","faction":"goblins"})", {path + ": ya hay otra mazmorra con el id 'cripta'"}, {}},
        {R"(["no es un objeto"])", {}, {}},
    };
    for (const Case& c : cases) {
        // Built anew for each case: ids already checked are remembered between calls, so with
        // shared loads the second "mina" would be reported as repeated.
        mods::PackLoads loads = LoadsWithDungeonContent();
        mods::ModCheckFindings findings;
        mods::CheckDungeonReferences(ParseJsonText(c.json), path, loads, findings);
        EXPECT_EQ(findings.errors, c.errors) << c.json;
        EXPECT_EQ(findings.warnings, c.warnings) << c.json;
        EXPECT_TRUE(findings.notes.empty());
    }
}

TEST(CheckDungeonReferences, TheSecondFileWithAnIdIsRepeated)
{
    mods::PackLoads loads = LoadsWithDungeonContent();
    mods::ModCheckFindings findings;
    const data::JsonValue dungeon = ParseJsonText(R"({"id":"mina","faction":"goblins"})");
    // The content holds "mina" only once, so this call finds nothing wrong. The error comes from
    // the next call, which meets the same id under another path.
    mods::CheckDungeonReferences(dungeon, "mods/dungeons/a.json", loads, findings);
    mods::CheckDungeonReferences(dungeon, "mods/dungeons/b.json", loads, findings);
    EXPECT_EQ(findings.errors, std::vector<std::string>{"mods/dungeons/b.json: la mazmorra 'mina' está repetida"});
}

TEST(AddLoaderMessages, DropsRepeatsOfBrokenFilesAndShortensTheRest)
{
    mods::ModPaths paths;
    paths.gameDataFolder = "/juego/mods";
    mods::PackLoads loads;
    // The first two messages repeat the syntax error of a file already known as broken, one giving
    // line and column and the other saying "JSON inválido". The third names the same file but
    // complains about a value, so it stays. The last has a line number too, but hacha.json isn't
    // on the broken list.
    loads.newLoaderMessages = {
        "espada.json:3:14: se esperaba ','",
        "mods\\items\\espada.json: JSON inválido",
        "espada.json: 'espada': 'damage' fuera de rango",
        "/juego/mods/recipes/r.json: 'r': material desconocido 'x'",
        "mods\\items\\hacha.json:7: otro",
    };
    mods::ModCheckFindings findings;
    // The broken files are given by bare name, the form in which CheckPackFiles collects them. The
    // second message shows that a name must match behind a folder as well.
    mods::AddLoaderMessages(paths, loads, {"espada.json"}, findings);
    const std::vector<std::string> expected = {
        "espada.json: 'espada': 'damage' fuera de rango",
        "mods/recipes/r.json: 'r': material desconocido 'x'",
        "mods\\items\\hacha.json:7: otro",
    };
    EXPECT_EQ(findings.errors, expected);
    EXPECT_TRUE(findings.warnings.empty());
}

TEST(AddLoaderMessages, InEnglishTheShortenedMessageIsTranslated)
{
    const check_testing::EnglishInterface english;
    const std::string shortened = "mods/recipes/r.json: 'r': material desconocido 'x'";
    const std::string translated = "mods/recipes/r.json: 'r': unknown material 'x'";
    LanguageTable& table = GetLanguageTable();
    // The key is the shortened text. A lookup made before the data folder is cut from the path
    // would miss it, so this fixes the order: shorten first, then translate.
    table.exact[shortened] = translated;
    mods::ModPaths paths;
    paths.gameDataFolder = "/juego/mods";
    mods::PackLoads loads;
    loads.newLoaderMessages = {"/juego/mods/recipes/r.json: 'r': material desconocido 'x'"};
    mods::ModCheckFindings findings;
    mods::AddLoaderMessages(paths, loads, {}, findings);
    // The table is shared by the whole program, so the entry goes out again before the result is
    // checked.
    table.exact.erase(shortened);
    EXPECT_EQ(findings.errors, std::vector<std::string>{translated});
}

// A small game whose own recipe already makes its loader complain.
struct SmallGame : check_testing::CheckFolders {
    SmallGame()
    {
        // Only "tabla" exists, so the recipe's ingredient "nada_de_nada" gives the loader
        // something to complain about even with no pack.
        GameFile("items/base.json", R"([{"id":"tabla","name":"Tabla"}])");
        GameFile("recipes/base.json",
                 R"([{"id":"roto","result":"tabla","ingredients":[{"item":"nada_de_nada","count":1}]}])");
    }
};

TEST(LoadWithAndWithoutPack, TheGamesOwnComplaintsCancelOut)
{
    SmallGame game;
    // A file that brings no content: both loads should then complain about the same things.
    game.PackFile("ui/notas.txt", "nada que cargar");
    const mods::PackLoads loads = mods::LoadWithAndWithoutPack(game.paths, game.pack, nullptr);
    ASSERT_NE(loads.withoutPack, nullptr);
    ASSERT_NE(loads.withPack, nullptr);
    // Without a complaint in the first load, an empty difference would prove nothing.
    EXPECT_FALSE(loads.withoutPack->problems.empty()) << "the game's own recipe should complain";
    // The text after << is evaluated only when the check fails, and then the list has a first
    // element.
    EXPECT_TRUE(loads.newLoaderMessages.empty()) << loads.newLoaderMessages.front();
}

TEST(LoadWithAndWithoutPack, KeepsWhatOnlyThePackBroughtWithItsArea)
{
    SmallGame game;
    // The result exists and the ingredient doesn't, so the pack adds exactly one complaint to the
    // game's own. The loader's message gets its area in front, which gives
    // "mods/recipes/nueva.json".
    game.PackFile("recipes/nueva.json",
                     R"([{"id":"nueva","result":"tabla","ingredients":[{"item":"no_existe","count":1}]}])");
    const mods::PackLoads loads = mods::LoadWithAndWithoutPack(game.paths, game.pack, nullptr);
    ASSERT_EQ(loads.newLoaderMessages.size(), 1u);
    EXPECT_TRUE(loads.newLoaderMessages[0].starts_with("mods/recipes/nueva.json: ")) << loads.newLoaderMessages[0];
    EXPECT_NE(loads.newLoaderMessages[0].find("no_existe"), std::string::npos) << loads.newLoaderMessages[0];
}

TEST(CheckItemModels, AModelTheGameCannotFindIsAnError)
{
    SmallGame game;
    // The second item names no model and must add no message, so one is expected for the two.
    const std::string items = R"([{"id":"hacha","name":"Hacha","model":"hacha_perdida"},{"id":"sin","name":"Sin"}])";
    game.PackFile("items/hachas.json", items);
    mods::PackLoads loads = mods::LoadWithAndWithoutPack(game.paths, game.pack, nullptr);
    // Emptied so that whatever is in the list afterwards came from CheckItemModels.
    loads.newLoaderMessages.clear();
    mods::CheckItemModels(game.paths, game.pack, nullptr, ParseJsonText(items), "mods/items/hachas.json", loads);
    ASSERT_EQ(loads.newLoaderMessages.size(), 1u);
    EXPECT_TRUE(loads.newLoaderMessages[0].starts_with("mods/items/hachas.json: 'hacha': Modelo 'hacha_perdida': "))
        << loads.newLoaderMessages[0];
}

TEST(CheckItemModels, ReadsThePacksModelThroughTheView)
{
    SmallGame game;
    // A model only the pack ships: the library reads it through the pack's view.
    const std::string items = R"({"id":"hacha","name":"Hacha","model":"hacha_nueva"})";
    game.PackFile("items/hacha.json", items);
    std::filesystem::path anyModel;
    // Borrows the first .vox file met among the shipped models. The order of the walk isn't fixed,
    // so the test can't depend on which one it gets.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testing_support::SourceFolder() / "mods/models")) {
        if (entry.path().extension() == ".vox") {
            anyModel = entry.path();
            break;
        }
    }
    ASSERT_FALSE(anyModel.empty());
    // Written to the pack and not to the game folder, so finding the model proves that the pack's
    // files were looked at.
    game.PackFile("models/hacha_nueva.vox", testing_support::ReadBytes(anyModel));
    mods::PackLoads loads = mods::LoadWithAndWithoutPack(game.paths, game.pack, nullptr);
    loads.newLoaderMessages.clear();
    mods::CheckItemModels(game.paths, game.pack, nullptr, ParseJsonText(items), "mods/items/hacha.json", loads);
    EXPECT_TRUE(loads.newLoaderMessages.empty()) << loads.newLoaderMessages.front();
}

}  // namespace
