// The colossal definition files: each message, the defaults and clamps, the folder's order and
// repeated priorities, and the shipped files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Feeds small JSON texts to the definition parser and checks either the exact message of a refusal
// or the fields of the result. Tests that expect success go through one helper, which reports a
// failed parse and hands the definition back for the field checks. Another test writes files to a
// temporary folder to see which are loaded, in what order and with which problems reported. The
// last one reads the definitions the program ships and matches them against a fixed table and the
// English strings file.
struct FailCase {
    // Identifies the row when a check fails; the parser never sees it.
    const char* name;
    const char* json;
    // Compared as a whole with the parser's error, so a change of wording, accent or punctuation
    // in the parser has to be repeated here.
    const char* message;
};

// A refusal needs both halves: the parser returns false, and it leaves the message that belongs to
// this fault and not that of some other check.
TEST(ColossalDefinitionParse, EachBadFileGivesItsMessage)
{
    // Each text carries one fault and leaves the rest to the defaults, so a row also depends on
    // those. Many numbers sit just past a limit: the default shaft starts at 16, the third hall's
    // floor, so a bottom of -83 is 99 below it, one short of the 100 required. Rows without a
    // shape are raiz, which is why a bare "valle" site is refused. For the platform at -70, the
    // message puts one side at -12 and the other at -40, half a turn of 28 apart; a full turn is
    // 56, so -68 would be on the path and -70 is not.
    const FailCase cases[] = {
        {"not json", "{", "JSON inválido (línea 1)"},
        {"error on line 3", "{\n\"id\": \"a\",\n\"level\": }", "JSON inválido (línea 3)"},
        {"root not an object", "[1]", "JSON inválido (línea 1)"},
        {"no id", "{\"name\": \"x\"}", "falta 'id'"},
        {"id not a string", "{\"id\": 5}", "falta 'id'"},
        {"level 0", "{\"id\": \"a\", \"level\": 0}", "'level' debe estar entre 1 y 500"},
        {"level 501", "{\"id\": \"a\", \"level\": 501}", "'level' debe estar entre 1 y 500"},
        {"level far past int", "{\"id\": \"a\", \"level\": 1e300}", "'level' debe estar entre 1 y 500"},
        {"km of one", "{\"id\": \"a\", \"km\": [5]}", "'km' debe ser [mín, máx]"},
        {"km with text", "{\"id\": \"a\", \"km\": [5, \"x\"]}", "'km' debe ser [mín, máx]"},
        {"unknown shape", "{\"id\": \"a\", \"shape\": \"torre\"}",
         "'shape' es raiz, cielo, anillo, maelstrom, atlantida, ferrocarril, templo, fosa, caldera, columnata, "
         "canon, crater, taller, ciudad, roble, guarida, nido, dunas, cantera, forja, santuario o jotunn"},
        {"unknown site", "{\"id\": \"a\", \"site\": \"luna\"}",
         "'site' es cumbre, valle, tierra, mar, desierto, volcan o bioma"},
        {"raiz in a valley", "{\"id\": \"a\", \"site\": \"valle\"}",
         "esa 'shape' no va en ese 'site' (raiz y ferrocarril: cumbre; cielo: valle; anillo: tierra; maelstrom y "
         "atlantida: mar; templo: desierto; fosa: mar; caldera y ciudad: volcan; columnata, canon, crater y taller: "
         "valle; roble, guarida, nido, dunas, cantera, forja, santuario y jotunn: bioma)"},
        {"bioma without list", "{\"id\": \"a\", \"shape\": \"roble\"}", "el sitio 'bioma' pide su lista 'biomes'"},
        {"bioma empty list", "{\"id\": \"a\", \"shape\": \"roble\", \"biomes\": []}",
         "el sitio 'bioma' pide su lista 'biomes'"},
        {"bioma not a list", "{\"id\": \"a\", \"shape\": \"roble\", \"biomes\": \"forest\"}",
         "el sitio 'bioma' pide su lista 'biomes'"},
        {"unknown biome", "{\"id\": \"a\", \"shape\": \"roble\", \"biomes\": [\"forest\", \"luna\"]}",
         "'biomes': bioma desconocido"},
        {"biome not text", "{\"id\": \"a\", \"shape\": \"roble\", \"biomes\": [3]}", "'biomes': bioma desconocido"},
        {"priority 0", "{\"id\": \"a\", \"priority\": 0}", "'priority' entre 1 y 30"},
        {"priority 31", "{\"id\": \"a\", \"priority\": 31}", "'priority' entre 1 y 30"},
        {"priority far past int", "{\"id\": \"a\", \"priority\": -1e300}", "'priority' entre 1 y 30"},
        {"unknown theme block", "{\"id\": \"a\", \"theme\": {\"work\": \"nada\"}}",
         "theme.work: bloque desconocido 'nada'"},
        {"unknown block late in the theme", "{\"id\": \"a\", \"theme\": {\"pelt\": \"nada\"}}",
         "theme.pelt: bloque desconocido 'nada'"},
        {"unknown mound block", "{\"id\": \"a\", \"theme\": {\"mound\": [\"obsidian\", \"nada\"]}}",
         "theme.mound: bloque desconocido"},
        {"two hall floors", "{\"id\": \"a\", \"halls\": {\"floors\": [104, 60]}}", "'halls.floors' debe tener 3 cotas"},
        {"role jefe", "{\"id\": \"a\", \"shape\": \"canon\", \"platforms\": [{\"role\": \"jefe\"}]}",
         "platforms: 'role' es combate, menhir o llave"},
        {"cielo low valley", "{\"id\": \"a\", \"shape\": \"cielo\", \"sky\": {\"valley\": 150}}",
         "'sky.valley' entre 160 y 220"},
        {"cielo narrow arena", "{\"id\": \"a\", \"shape\": \"cielo\", \"sky\": {\"arenaOuter\": 45}}",
         "'sky': arenaInner 16-40 y arenaOuter de arenaInner + 20 a 90"},
        {"cielo low legs", "{\"id\": \"a\", \"shape\": \"cielo\", \"sky\": {\"legTop\": 100}}",
         "'sky': legTop desde 60, y arenaY hasta 206 y 110 por encima de legTop (caben las islas y el jefe hasta el "
         "techo)"},
        {"anillo small ring", "{\"id\": \"a\", \"shape\": \"anillo\", \"ring\": {\"radius\": 150}}",
         "'ring': radius 200-280 y tube 10-20"},
        {"anillo tall arena", "{\"id\": \"a\", \"shape\": \"anillo\", \"ring\": {\"arenaHeight\": 41}}",
         "'ring': arenaRadius 40-70 y arenaHeight 24-40"},
        {"anillo ring y -60", "{\"id\": \"a\", \"shape\": \"anillo\", \"ring\": {\"y\": -60}}",
         "'ring.y': la Mordida por debajo de -60 y el suelo por encima de -470"},
        {"raiz floors upside down", "{\"id\": \"a\", \"halls\": {\"floors\": [16, 60, 104]}}",
         "'halls.floors' va de arriba abajo"},
        {"raiz tall halls", "{\"id\": \"a\", \"halls\": {\"height\": 39}}", "'halls.height' no cabe entre las salas"},
        {"raiz high crown", "{\"id\": \"a\", \"crown\": {\"top\": 251}}",
         "'crown.top' entre lo alto de la 1.ª sala + 20 y 250"},
        {"raiz shaft off the hall", "{\"id\": \"a\", \"shaft\": {\"top\": 20}}",
         "'shaft.top' tiene que ser el suelo de la 3.ª sala"},
        {"raiz thin shaft", "{\"id\": \"a\", \"shaft\": {\"radius\": 15}}", "'shaft': radio 16-48 y paso 24-128"},
        {"raiz short shaft", "{\"id\": \"a\", \"shaft\": {\"bottom\": -83}}",
         "'shaft.bottom' entre -470 y 100 por debajo de 'top'"},
        {"raiz narrow cavern", "{\"id\": \"a\", \"cavern\": {\"radiusX\": 47}}", "'cavern': radiusX 48-150 y radiusY 32-120"},
        {"raiz cavern off the shaft", "{\"id\": \"a\", \"cavern\": {\"center\": -377}}",
         "la caverna tiene que empezar donde acaba el pozo (center + radiusY = shaft.bottom)"},
        {"raiz cavern floor above centre", "{\"id\": \"a\", \"cavern\": {\"floor\": -390}}",
         "'cavern.floor' entre el centro y su fondo, y no por debajo de -490"},
        {"raiz cavern pitch", "{\"id\": \"a\", \"cavern\": {\"pitch\": 241}}", "'cavern.pitch' 48-240"},
        {"raiz platform above the shaft", "{\"id\": \"a\", \"platforms\": [{\"y\": 8}]}",
         "una plataforma fuera del pozo (y 8)"},
        {"raiz platform off the path", "{\"id\": \"a\", \"platforms\": [{\"y\": -70}]}",
         "la plataforma de y -70 no cae en el sendero (con este paso, -12 menos vueltas enteras a +X; -40... a -X)"},
    };
    for (const FailCase& c : cases) {
        // Declared inside the loop so that no field or message left by one row can make the next
        // one pass.
        ColossalDefinition d;
        std::string error;
        EXPECT_FALSE(ParseColossalDefinition(c.json, d, error)) << c.name;
        EXPECT_EQ(error, c.message) << c.name;
    }
}

// Parses a text that is expected to be valid. It uses EXPECT because the ASSERT macros return
// without a value and so do not compile in a function that returns one; after a failure the
// caller's checks still run on whatever was filled in, and the message printed here shows the real
// cause.
ColossalDefinition Parsed(const std::string& json)
{
    ColossalDefinition d;
    std::string error;
    EXPECT_TRUE(ParseColossalDefinition(json, d, error)) << json << ": " << error;
    return d;
}

// With only an id given, the result must also pass the raiz geometry checks, so these defaults
// hang together: moving one, such as a hall floor or the shaft's depth, can make the default file
// invalid.
TEST(ColossalDefinitionParse, AFileWithOnlyAnIdIsTheDefaultRaiz)
{
    const ColossalDefinition d = Parsed("{\"id\": \"r\"}");
    // Without a "name" the id takes its place.
    EXPECT_EQ(d.name, "r");
    EXPECT_EQ(d.shape, kShapeRaiz);
    EXPECT_EQ(d.site, kSiteCumbre);
    EXPECT_EQ(d.footprintRadius, 168);
    EXPECT_EQ(d.level, 500);
    EXPECT_EQ(d.weight, 10);
    EXPECT_EQ(d.chance, 100);
    EXPECT_EQ(d.priority, 1);
    EXPECT_EQ(d.minPeak, 140);
    // All 64 bits set, so a definition without a biome list excludes none.
    EXPECT_EQ(d.biomes, ~std::uint64_t{0});
    EXPECT_EQ(d.kmMin, 20.0f);
    EXPECT_EQ(d.kmMax, 1e9f);
    EXPECT_EQ(d.floors, 1);
    EXPECT_EQ(d.rooms, 8);
    // Stops the test here if the count is wrong, since the lines below index the third element.
    ASSERT_EQ(d.platforms.size(), 3u);
    // This height fits the default path: the -X side starts at -40 and a full turn drops 56, so
    // four turns lead to -40 - 224 = -264, on side -1.
    EXPECT_EQ(d.platforms[2].y, -264);
    EXPECT_EQ(d.platforms[2].side, -1);
    EXPECT_EQ(d.platforms[2].role, kPlatformLlave);
    // Five angles in even steps of 72, which together make 360.
    EXPECT_EQ(d.fingers, (std::vector<std::int32_t>{0, 72, 144, 216, 288}));
    EXPECT_EQ(d.mound.size(), 6u);
    EXPECT_EQ(d.blocks.wind, 18);
    EXPECT_EQ(d.blocks.pelt, blocks::kClothCream);
    // The dungeon runtime's theme is made of the colossal one.
    EXPECT_EQ(d.theme.wall, blocks::kPolishedGranite);
    EXPECT_EQ(d.theme.wallAlt, blocks::kTerracottaOrange);
    EXPECT_EQ(d.theme.pillar, blocks::kVoidStone);
    EXPECT_EQ(d.theme.light, blocks::kMagmaBrick);
    EXPECT_EQ(d.theme.accent, 0);
}

// Converting a double that does not fit into an integer is undefined behaviour in C++, so the
// limits have to be applied while the value is still a double. The 1e300 rows would expose a
// conversion done first.
TEST(ColossalDefinitionParse, NumbersClampInDoubleBeforeTheyNarrow)
{
    struct Case {
        const char* json;
        std::int32_t minPeak, chance, weight;
    };
    // Out-of-range numbers are pulled to the nearest limit here, unlike "level" and "priority",
    // which are refused. Fractions are cut after that, so 55.9 gives 55 and 7.9 gives 7. Text in
    // place of a number counts as a missing key: minPeak "x" gives the default 140.
    const Case cases[] = {
        {"{\"id\": \"a\", \"minPeak\": 300, \"chance\": -5, \"weight\": 5000}", 240, 0, 1000},
        {"{\"id\": \"a\", \"minPeak\": 1e300, \"chance\": 1e300, \"weight\": -1e300}", 240, 100, 0},
        {"{\"id\": \"a\", \"minPeak\": -1e300, \"chance\": 55.9, \"weight\": 7.9}", 0, 55, 7},
        {"{\"id\": \"a\", \"level\": \"x\", \"minPeak\": \"x\"}", 140, 100, 10},
    };
    for (const Case& c : cases) {
        const ColossalDefinition d = Parsed(c.json);
        EXPECT_EQ(d.minPeak, c.minPeak) << c.json;
        EXPECT_EQ(d.chance, c.chance) << c.json;
        EXPECT_EQ(d.weight, c.weight) << c.json;
        // Holds for all the rows because none has a usable level: three leave it out and the last
        // gives text.
        EXPECT_EQ(d.level, 500) << c.json;
    }
    // Geometry rounds halves away from zero, and a huge value stays a huge value.
    const ColossalDefinition ring =
        Parsed("{\"id\": \"a\", \"shape\": \"canon\", \"ring\": {\"radius\": 250.5, \"y\": -2.5, \"tube\": 1e300}}");
    // Rounded, where chance and weight are cut: 250.5 becomes 251 and, on the negative side, -2.5
    // becomes -3 and not -2. The text uses canon because anillo would refuse this tube, whose
    // range there is 10 to 20.
    EXPECT_EQ(ring.ring.radius, 251);
    EXPECT_EQ(ring.ring.y, -3);
    // The largest 32-bit signed integer: 1e300 stops at the type's limit instead of overflowing.
    EXPECT_EQ(ring.ring.tube, 2147483647);
}

// Lists differ in how they treat a bad element, an empty list and a surplus, so a change to one of
// them must not be carried over to the others unseen.
TEST(ColossalDefinitionParse, ListsTakeTheirElementsAsWritten)
{
    const ColossalDefinition twelve =
        Parsed("{\"id\": \"a\", \"crown\": {\"fingers\": [1, 2, \"x\", 3, 4, 5, 6, 7, 8.5, 9, 10, 11]}}");
    // Text and fractions are skipped, and the limit of eight counts the values kept: "x" and 8.5
    // drop out, 9 becomes the eighth, and 10 and 11 are left over. Counting the elements read
    // would have ended the list at 5.
    EXPECT_EQ(twelve.fingers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 9}));
    // An empty list is a choice and stays empty; the five default angles come in when the key is
    // missing. Platforms behave the same way.
    EXPECT_TRUE(Parsed("{\"id\": \"a\", \"crown\": {\"fingers\": []}}").fingers.empty());
    EXPECT_TRUE(Parsed("{\"id\": \"a\", \"platforms\": []}").platforms.empty());

    const ColossalDefinition canon = Parsed(
        "{\"id\": \"a\", \"shape\": \"canon\", \"halls\": {\"floors\": [5, \"x\", 1]}, \"km\": [100, 10],"
        " \"platforms\": [{\"side\": 0, \"role\": \"menhir\"}, 7, {\"side\": -0.5, \"y\": -3.5}]}");
    // The three floors have fixed places, so text leaves a 0 in its own place instead of moving
    // the 1 forward. The result 5, 0, 1 does not descend; raiz would refuse it and canon does not
    // check.
    EXPECT_EQ(canon.hallFloors, (std::array<std::int32_t, 3>{5, 0, 1}));
    // A reversed range is kept as written, neither swapped nor refused.
    EXPECT_EQ(canon.kmMin, 100.0f);
    EXPECT_EQ(canon.kmMax, 10.0f);
    // The bare 7 in the list is not an object and is passed over without an error, which leaves
    // two of the three elements.
    ASSERT_EQ(canon.platforms.size(), 2u);
    // The side comes down to a sign: 0 counts as +1, and -0.5 further down gives -1, where cutting
    // the fraction first would have lost the minus.
    EXPECT_EQ(canon.platforms[0].side, 1);
    EXPECT_EQ(canon.platforms[0].role, kPlatformMenhir);
    EXPECT_EQ(canon.platforms[1].side, -1);
    // Heights round halves away from zero too, so -3.5 becomes -4.
    EXPECT_EQ(canon.platforms[1].y, -4);

    const ColossalDefinition mound = Parsed("{\"id\": \"a\", \"theme\": {\"mound\": [\"marble\"], \"work\": \"sand\"}}");
    // A given list replaces the six default blocks; it is not added to them.
    EXPECT_EQ(mound.mound, (std::vector<BlockId>{blocks::kMarble}));
    EXPECT_EQ(mound.blocks.work, blocks::kSand);
    // The dungeon theme's wall follows the "work" block, so overriding one in the file changes
    // both.
    EXPECT_EQ(mound.theme.wall, blocks::kSand);
    // Unlike fingers and platforms, an empty mound falls back to the six defaults.
    EXPECT_EQ(Parsed("{\"id\": \"a\", \"theme\": {\"mound\": []}}").mound.size(), 6u);
}

// Because the values run from 1 to 23 without a repeat, two keys wired to each other's fields show
// up as two wrong numbers, which equal values would hide.
TEST(ColossalDefinitionParse, EveryGeometryKeyReachesItsField)
{
    // A shape without checks, every key a different number.
    const ColossalDefinition d = Parsed(
        "{\"id\": \"a\", \"shape\": \"taller\", \"crown\": {\"top\": 1}, \"halls\": {\"height\": 2},"
        " \"shaft\": {\"radius\": 3, \"top\": 4, \"bottom\": 5, \"pitch\": 6},"
        " \"cavern\": {\"center\": 7, \"radiusY\": 8, \"radiusX\": 9, \"floor\": 10, \"pitch\": 11, \"columns\": 12,"
        " \"columnRing\": 13},"
        " \"sky\": {\"valley\": 14, \"arenaY\": 15, \"arenaInner\": 16, \"arenaOuter\": 17, \"legTop\": 18},"
        " \"ring\": {\"radius\": 19, \"y\": 20, \"tube\": 21, \"arenaRadius\": 22, \"arenaHeight\": 23}}");
    // The order here is the order of the numbers in the text and not that of the struct; note that
    // the cavern's radiusY (8) comes before its radiusX (9). A new key needs the next number in
    // the text and its field at the same place in this list.
    const std::int32_t read[] = {d.crownTop,        d.hallHeight,       d.shaft.radius,     d.shaft.top,
                                 d.shaft.bottom,    d.shaft.pitch,      d.cavern.center,    d.cavern.radiusY,
                                 d.cavern.radiusX,  d.cavern.floor,     d.cavern.pitch,     d.cavern.columns,
                                 d.cavern.columnRing, d.sky.valley,     d.sky.arenaY,       d.sky.arenaInner,
                                 d.sky.arenaOuter,  d.sky.legTop,       d.ring.radius,      d.ring.y,
                                 d.ring.tube,       d.ring.arenaRadius, d.ring.arenaHeight};
    // The element at index i holds key number i + 1, so a failure at "key number 9" points to the
    // cavern's radiusX.
    for (std::size_t i = 0; i < std::size(read); ++i)
        EXPECT_EQ(read[i], static_cast<std::int32_t>(i) + 1) << "key number " << i + 1;
}

TEST(ColossalDefinitionParse, AtMostSixteenPlatformsAreKept)
{
    // Each platform is a room and a test per shaft block: the rest of a long list is not read.
    std::string list;
    // Sixteen valid platforms at heights 0 down to -15, each followed by a comma because two more
    // entries come after them.
    for (int i = 0; i < 16; ++i)
        list += "{\"y\": " + std::to_string(-i) + "},";
    // The role "jefe" is an error when it is read, as the table of bad files shows. That this text
    // still parses proves that reading stops after the sixteenth entry, and does not merely drop
    // the surplus at the end.
    list += "{\"role\": \"jefe\"}, {\"y\": 99}";
    const ColossalDefinition d = Parsed("{\"id\": \"a\", \"shape\": \"taller\", \"platforms\": [" + list + "]}");
    ASSERT_EQ(d.platforms.size(), 16u);
    // The first sixteen are the ones kept: the last of them has the height -15 and not 99.
    EXPECT_EQ(d.platforms[15].y, -15);
}

TEST(ColossalDefinitionParse, SitesAndBiomes)
{
    // With no "site" given, the shape decides it; the next line names the same site openly and is
    // accepted too.
    EXPECT_EQ(Parsed("{\"id\": \"a\", \"shape\": \"cielo\"}").site, kSiteValle);
    EXPECT_EQ(Parsed("{\"id\": \"a\", \"shape\": \"cielo\", \"site\": \"valle\"}").footprintRadius, 236);
    EXPECT_EQ(Parsed("{\"id\": \"a\", \"shape\": \"anillo\"}").footprintRadius, 400);
    // Biomes count only for the bioma site.
    EXPECT_EQ(Parsed("{\"id\": \"a\", \"biomes\": [\"luna\"]}").biomes, ~std::uint64_t{0});
    const ColossalDefinition roble = Parsed("{\"id\": \"a\", \"shape\": \"roble\", \"biomes\": [\"forest\", \"plains\"]}");
    EXPECT_EQ(roble.site, kSiteBioma);
    // One bit per listed biome, here 8 and 4, which makes 12.
    EXPECT_EQ(roble.biomes, (std::uint64_t{1} << 3) | (std::uint64_t{1} << 2));
}

// The number of columns is limited when the geometry is made and not in the parser: both texts
// parse without an error, and 40 becomes 16 while -3 becomes 0.
TEST(ColossalDefinitionParse, RaizGeometryCapsTheCavernColumns)
{
    const RaizGeometry g = MakeRaizGeometry(Parsed("{\"id\": \"a\", \"cavern\": {\"columns\": 40}}"));
    EXPECT_EQ(g.cavernColumns, 16);
    EXPECT_EQ(g.cavernFloorBlock, -470);
    EXPECT_EQ(g.shaftBottom, -310.0f);
    EXPECT_EQ(g.hallFloors[2], 16.0f);
    // Uses canon, so the negative count reaches the geometry without passing through raiz's own
    // checks.
    EXPECT_EQ(MakeRaizGeometry(Parsed("{\"id\": \"a\", \"shape\": \"canon\", \"cavern\": {\"columns\": -3}}")).cavernColumns,
              0);
}

TEST(ColossalDefinitionFolder, SortsByPriorityAndDropsRepeatedOnes)
{
    TempFolder data;
    // The loader receives the data folder and looks for this subfolder itself, so the files must
    // be written exactly here.
    const auto folder = data.Path() / "dungeons" / "colosales";
    // File names and ids are crossed on purpose: a.json holds "b" and b.json holds "a". Among
    // equal priorities the smaller id wins, so "a" stays; if the file name decided, "b" would.
    ASSERT_TRUE(WriteBytes(folder / "a.json", "{\"id\": \"b\", \"priority\": 3}"));
    ASSERT_TRUE(WriteBytes(folder / "b.json", "{\"id\": \"a\", \"priority\": 3}"));
    ASSERT_TRUE(WriteBytes(folder / "c.json", "{\"id\": \"c\", \"priority\": 3}"));
    ASSERT_TRUE(WriteBytes(folder / "d.json", "{\"id\": \"z\", \"priority\": 1}"));
    ASSERT_TRUE(WriteBytes(folder / "x.json", "{\"id\": \"x\", \"level\": 0}"));
    // 307200 spaces. The problem expected for it is that it could not be read and not that its
    // JSON is invalid, so the size stops it before any parsing.
    ASSERT_TRUE(WriteBytes(folder / "grande.json", std::string(300 * 1024, ' ')));
    // No problem is expected for this one, although "{}" lacks an id: a name that does not end in
    // .json is passed over.
    ASSERT_TRUE(WriteBytes(folder / "notas.txt", "{}"));

    // Both outputs start with something in them, to show that the list is replaced while the
    // problems are added after those already there.
    std::vector<ColossalDefinition> list(2);
    std::vector<std::string> problems{"anterior"};
    // False means that some file was left out, not that nothing was loaded: two definitions still
    // arrive in the list.
    EXPECT_FALSE(LoadColossalDefinitions(data.Path().string(), problems, list));
    // Problems with single files come first, in the order of their names, and repeated priorities
    // follow, since those can be found only once the files have been read and sorted. Both losers
    // are reported against "a", the one that was kept.
    const std::vector<std::string> expected = {
        "anterior",
        "mods/dungeons/colosales/grande.json: no se pudo leer",
        "mods/dungeons/colosales/x.json: 'level' debe estar entre 1 y 500",
        "mods/dungeons/colosales: 'b' repite la prioridad 3 de 'a': no se carga",
        "mods/dungeons/colosales: 'c' repite la prioridad 3 de 'a': no se carga",
    };
    EXPECT_EQ(problems, expected);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "z");
    EXPECT_EQ(list[1].id, "a");

    TempFolder empty;
    std::vector<std::string> none;
    // A data folder without the subfolder is no error: the call succeeds, reports nothing and
    // empties the list that still held the two entries from above.
    EXPECT_TRUE(LoadColossalDefinitions(empty.Path().string(), none, list));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(none.empty());
}

// Works on the real data, so adding, removing or renumbering a shipped definition means changing
// the table below and the English strings as well.
TEST(ShippedColossals, LoadWithoutProblemsInTheirOrderWithEnglishNames)
{
    const std::vector<ColossalDefinition>& shipped = ColossalDefinitions();
    EXPECT_TRUE(ColossalDefinitionProblems().empty());
    struct Shipped {
        const char* id;
        ColossalShape shape;
        std::int32_t priority;
    };
    // Listed in load order, which is by priority; the numbers run from 1 to 22 without a gap or a
    // repeat.
    const Shipped order[] = {
        {"raiz", kShapeRaiz, 1},
        {"cielo", kShapeCielo, 2},
        {"anillo", kShapeAnillo, 3},
        {"ferrocarril", kShapeFerrocarril, 4},
        {"columnata", kShapeColumnata, 5},
        {"canon", kShapeCanon, 6},
        {"crater", kShapeCrater, 7},
        {"taller", kShapeTaller, 8},
        {"maelstrom", kShapeMaelstrom, 9},
        {"atlantida", kShapeAtlantida, 10},
        {"templo", kShapeTemplo, 11},
        {"fosa", kShapeFosa, 12},
        {"caldera", kShapeCaldera, 13},
        {"ciudad", kShapeCiudad, 14},
        {"roble", kShapeRoble, 15},
        {"guarida", kShapeGuarida, 16},
        {"nido", kShapeNido, 17},
        {"dunas", kShapeDunas, 18},
        {"cantera", kShapeCantera, 19},
        {"forja", kShapeForja, 20},
        {"santuario", kShapeSantuario, 21},
        {"jotunn", kShapeJotunn, 22},
    };
    // Has to stop the test on a mismatch, because the loop indexes this table with the position in
    // the shipped list and would run past its end.
    ASSERT_EQ(shipped.size(), std::size(order));

    std::string text;
    ASSERT_TRUE(ReadTextFile(JoinPath(FindDataFolder(), "lang/en/colosales.json"), text, 1 << 20));
    data::JsonValue english;
    data::JsonError error;
    ASSERT_TRUE(data::ParseJson(text, english, error));
    // Points into the parsed document, so that has to outlive the loop below.
    const data::JsonValue* strings = english.Find("strings");
    ASSERT_NE(strings, nullptr);
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        const ColossalDefinition& d = shipped[i];
        EXPECT_EQ(d.priority, order[i].priority) << d.id;
        EXPECT_EQ(d.shape, order[i].shape) << d.id;
        EXPECT_EQ(d.id, order[i].id);
        // The parser accepts a file without a faction or a boss, so this is where the shipped ones
        // are held to having both.
        EXPECT_FALSE(d.faction.empty()) << d.id;
        EXPECT_FALSE(d.boss.empty()) << d.id;
        // A file that leaves out "km" fails here, since the default minimum of 20 is far above the
        // 3 allowed.
        EXPECT_GE(d.kmMin, 2.0f) << d.id;
        EXPECT_LE(d.kmMin, 3.0f) << d.id;
        // The definition's name is itself the key in the strings file, so renaming a structure
        // means renaming its key. The check covers the key's presence and not the text behind it.
        EXPECT_NE(strings->Find(d.name), nullptr) << d.name << " has an English name";
    }
}

}  // namespace
