/*
 * Checks the furniture catalog from whole folders down to single values: a temporary folder of
 * JSON files goes through LoadFurniture, while single pieces and materials go straight to their
 * parse functions. A fault in one entry costs that entry, or its file when the file itself is
 * refused, and loading goes on with the rest, adding a line to a shared problem list. Messages are
 * compared as exact Spanish text, so rewording one in the loader means changing it here too. The
 * remaining tests pin the numeric values behind use and color slot names, and the lookup from an
 * item number to the size of its piece.
 */
#include "content/furniture_catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"
#include "support/json_text.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ParseJsonText;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The line the loader gives for a file the parser refuses, built from the parser's own error.
std::string ParseProblem(std::string_view fileName, std::string_view text)
{
    // The parsed value is not looked at; the parser just needs somewhere to put it.
    data::JsonValue value;
    data::JsonError error;
    // The text has to fail, since only a failed parse gives an error whose line and column mean
    // anything.
    EXPECT_FALSE(data::ParseJson(text, value, error));
    // Gives "name:line:column: message", so the test need not repeat the parser's wording or count
    // columns by hand.
    return std::string(fileName) + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
           error.message;
}

// File names start with a, b, c and so on, so the expected lines follow name order. Most files
// hold one kind of fault, and the last two JSON files mix good and bad entries to show that a bad
// entry does not stop its neighbours.
TEST(FurnitureCatalog, AFolderWithFaultsGivesItsLinesInFileOrder)
{
    // A folder of its own keeps other files out of the load, which would add pieces or problem
    // lines to the exact lists below.
    TempFolder folder;
    const auto write = [&](std::string_view name, std::string_view text) {
        ASSERT_TRUE(WriteBytes(folder.Path() / std::string(name), text));
    };
    // Kept in a variable because the same bytes are written to disk and later parsed again for the
    // expected line; two differing copies would give differing columns.
    const std::string badSyntax = "{\"pieces\": [}";
    write("a_array.json", R"([{"pieces": []}])");
    write("b_format2.json", R"({"format": 2, "pieces": [{"id": "stool", "name": "Taburete"}]})");
    write("c_format_huge.json", R"({"format": 1e300, "pieces": [{"id": "stool", "name": "Taburete"}]})");
    // A format that is not a whole number is refused as well, and its message shows it cut to 0.
    write("d_format_half.json", R"({"format": 0.5})");
    // A format given as text is not held against the file: no line is expected for it, and its
    // chair loads. That chair is why the one in h_lists.json counts as repeated.
    write("e_format_text.json", R"({"format": "2", "pieces": [{"id": "chair", "name": "Silla"}]})");
    write("f_syntax.json", badSyntax);
    // One byte over 1 MiB (1024 * 1024 = 1048576). The expected line reports a failed read and not
    // a syntax error with line and column, so the size stops the file before its blanks reach the
    // parser.
    write("g_big.json", std::string(1048576 + 1, ' '));
    // The lists stand in the order materials, collection, pieces, the reverse of the order in
    // which their problems are expected, so the result cannot come from simply following the file.
    // Chair with a capital fails on its id, chair is already taken, table fails on its cost, and
    // bed is good.
    write("h_lists.json", R"({
        "materials": [
            {"id": "oak", "name": "Roble", "item": "planks", "colors": {"main": "#8B5A2B", "trim": "c0c0c0"}},
            {"id": "birch", "name": "Abedul", "item": "planks", "colors": {"wood": "ffffff"}}
        ],
        "collection": [
            {"id": "chest", "name": "Cofre", "use": "storage", "ingredients": [{"item": "planks", "count": 8}]},
            {"id": "crate", "name": "Caja", "use": "storage"}
        ],
        "pieces": [
            {"id": "Chair", "name": "Silla"},
            {"id": "chair", "name": "Otra silla"},
            {"id": "table", "name": "Mesa", "cost": 0},
            {"id": "bed", "name": "Cama", "size": [2, 1, 1]}
        ]
    })");
    // A wrong 'pieces' does not end the file: the collection and materials after it are still
    // read. The bed and oak clash with those of h_lists.json, which shows that ids are compared
    // across files, while pine is new and loads.
    write("i_more.json", R"({
        "pieces": {"id": "sofa"},
        "collection": [{"id": "bed", "name": "Cama", "ingredients": [{"item": "wool"}]}],
        "materials": [{"id": "oak", "name": "Roble otra vez", "item": "logs", "colors": {"main": "000000"}},
                      {"id": "pine", "name": "Pino", "item": "pine_planks", "station": "loom",
                       "colors": {"dark": "102030"}}]
    })");
    // Not even JSON, yet no line is expected for it: a file with another extension is passed over.
    write("j_not_json.txt", "not furniture");

    game::FurnitureCatalog catalog;
    // Both the item list and its index get stale data, because clearing just one would leave the
    // index pointing at entries that are gone.
    catalog.items.push_back({});  // a reload starts from nothing
    catalog.itemIndex[7] = 0;
    std::vector<std::string> problems;
    game::LoadFurniture(catalog, folder.Path().string(), problems);

    // Within a file the lines follow the lists, and within a list the entries. Good entries leave
    // no line.
    const std::vector<std::string> expected = {
        "a_array.json: debe ser un {...}",
        "b_format2.json: formato 2 más nuevo que el del juego",
        "c_format_huge.json: formato 2147483647 más nuevo que el del juego",
        "d_format_half.json: formato 0 más nuevo que el del juego",
        ParseProblem("f_syntax.json", badSyntax),
        "g_big.json: no se pudo leer",
        // A file's pieces come before its collection, both before its materials.
        "h_lists.json: 'id' ausente o inválido (a-z, 0-9 y _, máx. 40)",
        "h_lists.json: 'chair' repetida",
        "h_lists.json: 'table': 'cost' de 1 a 99",
        "h_lists.json: 'crate': una pieza de colección necesita 'ingredients'",
        "h_lists.json: 'birch': ranura de color desconocida 'wood'",
        "i_more.json: 'pieces' debe ser una lista",
        "i_more.json: 'bed' repetida",
        "i_more.json: material 'oak' repetido",
    };
    // Comparing the whole list also catches an extra line or a changed order, which looking for
    // single messages would miss.
    EXPECT_EQ(problems, expected);

    // Stops the test here on a wrong count, since the lines below index into the list. The three
    // are chair from e_format_text.json, then bed and chest from h_lists.json.
    ASSERT_EQ(catalog.pieces.size(), 3u);
    EXPECT_EQ(catalog.pieces[0].id, "chair");
    EXPECT_TRUE(catalog.pieces[0].usesMaterials);
    EXPECT_EQ(catalog.pieces[1].id, "bed");
    EXPECT_EQ(catalog.pieces[1].width, 2);
    EXPECT_EQ(catalog.pieces[2].id, "chest");
    // False marks a piece from the 'collection' list, which is made from its own ingredients;
    // those from 'pieces' have it true.
    EXPECT_FALSE(catalog.pieces[2].usesMaterials);
    // The file gives the chest no 'slots'; nine is what a storage piece gets by default.
    EXPECT_EQ(catalog.pieces[2].slots, 9);
    ASSERT_EQ(catalog.pieces[2].ingredients.size(), 1u);
    EXPECT_EQ(catalog.pieces[2].ingredients[0].item, "planks");
    EXPECT_EQ(catalog.pieces[2].ingredients[0].count, 8);

    ASSERT_EQ(catalog.materials.size(), 2u);
    EXPECT_EQ(catalog.materials[0].id, "oak");
    EXPECT_EQ(catalog.materials[0].name, "Roble");  // the first definition stays
    EXPECT_EQ(catalog.materials[0].station, game::CraftStation::kWorkbench);
    // The first number is the color slot, 2 for main and 4 for trim, and the last is an alpha of
    // 255, which the file never gives. "#8B5A2B" splits into 0x8B, 0x5A, 0x2B, and "c0c0c0" shows
    // that the leading # and the letter case do not matter.
    const std::vector<game::FurnitureColor> oakColors = {{2, 0x8B, 0x5A, 0x2B, 255}, {4, 0xC0, 0xC0, 0xC0, 255}};
    EXPECT_EQ(catalog.materials[0].colors, oakColors);
    EXPECT_EQ(catalog.materials[1].id, "pine");
    EXPECT_EQ(catalog.materials[1].station, game::CraftStation::kLoom);

    // The planted entries are gone and none took their place: loading fills pieces and materials
    // but leaves the item list and its index empty.
    EXPECT_TRUE(catalog.items.empty());
    EXPECT_TRUE(catalog.itemIndex.empty());
}

// Neither a folder without JSON files nor a missing one counts as a problem. The readme holds
// valid JSON, so it is its extension that keeps it out.
TEST(FurnitureCatalog, AnEmptyOrMissingFolderGivesAnEmptyCatalog)
{
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.Path() / "readme.txt", "{}"));
    game::FurnitureCatalog catalog;
    std::vector<std::string> problems;
    game::LoadFurniture(catalog, folder.Path().string(), problems);
    // Adds to the same problem list as the first load, so the single check below covers both.
    game::LoadFurniture(catalog, (folder.Path() / "missing").string(), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(catalog.pieces.empty());
    EXPECT_TRUE(catalog.materials.empty());
}

// Fractions are cut toward zero, so 1.5 gives 1 and -7.9 gives -7. Values past either end stop at
// that end and NaN gives 0; in C++ a plain cast of such values to a 32-bit integer is undefined,
// so the clamp has to come before the cast.
TEST(FurnitureCatalog, TheFormatMessageClampsItsNumberToThirtyTwoBits)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The lowest value is written as -2147483647 - 1 because 2147483648 alone does not fit a
    // 32-bit int, and the minus sign is applied only after the literal is read.
    const struct {
        double value;
        std::int32_t shown;
    } cases[] = {
        {2.0, 2},
        {1.5, 1},
        {0.5, 0},
        {-0.5, 0},
        {-7.9, -7},
        {2147483647.5, 2147483647},
        {1e300, 2147483647},
        {-1e300, -2147483647 - 1},
        {kInfinity, 2147483647},
        {-kInfinity, -2147483647 - 1},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::FurnitureFormatNumber(c.value), c.shown) << c.value;
    }
}

// One row of the table below: a JSON text, the kind of piece it is read as, and the result wanted.
struct PieceCase {
    const char* json;
    // Passed to the parser, since the JSON text does not say which list it came from. It decides
    // which keys count: 'cost' and 'extra' when true, 'station' and 'ingredients' when false.
    bool usesMaterials;
    const char* error;  // empty when the piece is accepted
};

TEST(FurnitureCatalog, PieceFaultsGiveTheirMessage)
{
    // Exactly at the limit, so this note must pass.
    const std::string longNote(160, 'a');
    std::string wideNote;
    // The note limit counts bytes, not letters: ñ takes two bytes in UTF-8, so 81 of them make 162
    // and go over 160.
    for (int i = 0; i < 81; ++i) wideNote += "ñ";
    // These texts need names of their own: the table keeps bare pointers from c_str(), which would
    // dangle if the strings were temporaries.
    const std::string noteOk = R"({"id": "sign", "name": "Letrero", "note": ")" + longNote + "\"}";
    const std::string noteLong = R"({"id": "sign", "name": "Letrero", "note": ")" + wideNote + "\"}";
    // One character over the 40 allowed, with every character valid, so only the length can be the
    // fault.
    const std::string id41 = R"({"id": ")" + std::string(41, 'a') + R"(", "name": "X"})";
    const PieceCase cases[] = {
        {"[]", true, "cada pieza debe ser un {...}"},
        {R"({"name": "Silla"})", true, "'id' ausente o inválido (a-z, 0-9 y _, máx. 40)"},
        {R"({"id": 3, "name": "Silla"})", true, "'id' ausente o inválido (a-z, 0-9 y _, máx. 40)"},
        {R"({"id": "Chair", "name": "Silla"})", true, "'id' ausente o inválido (a-z, 0-9 y _, máx. 40)"},
        {id41.c_str(), true, "'id' ausente o inválido (a-z, 0-9 y _, máx. 40)"},
        {R"({"id": "chair", "name": ""})", true, "'chair': falta 'name'"},
        {noteOk.c_str(), true, ""},
        {noteLong.c_str(), true, "'sign': 'note' de 160 letras como mucho"},
        {R"({"id": "bed", "name": "Cama", "model": "Furniture/bed"})", true, "'bed': 'model' inválido"},
        {R"({"id": "bed", "name": "Cama", "model": "furniture/bed-2"})", true, "'bed': 'model' inválido"},
        {R"({"id": "bed", "name": "Cama", "size": [2, 1]})", true, "'bed': 'size' es [ancho, fondo, alto]"},
        {R"({"id": "bed", "name": "Cama", "size": [2, 1, 3, 1]})", true, "'bed': 'size' es [ancho, fondo, alto]"},
        {R"({"id": "bed", "name": "Cama", "size": "2x1"})", true, "'bed': 'size' es [ancho, fondo, alto]"},
        {R"({"id": "bed", "name": "Cama", "size": [2, 1.5, 3]})", true,
         "'bed': cada lado de 'size' es un entero de 1 a 4"},
        {R"({"id": "bed", "name": "Cama", "size": [0, 1, 1]})", true,
         "'bed': cada lado de 'size' es un entero de 1 a 4"},
        {R"({"id": "bed", "name": "Cama", "size": [1, 1, 5]})", true,
         "'bed': cada lado de 'size' es un entero de 1 a 4"},
        {R"({"id": "box", "name": "Caja", "use": "chest"})", true,
         "'box': 'use' debe ser none, seat, storage, bed, bounty, altar, tomb, merchant o door"},
        {R"({"id": "box", "name": "Caja", "use": ""})", true,
         "'box': 'use' debe ser none, seat, storage, bed, bounty, altar, tomb, merchant o door"},
        {R"({"id": "bed", "name": "Cama", "use": "bed", "size": [2, 1, 1], "seat": 1.5})", true,
         "'bed': 'seat' fuera de la pieza"},
        {R"({"id": "bed", "name": "Cama", "seat": -0.1})", true, "'bed': 'seat' fuera de la pieza"},
        {R"({"id": "box", "name": "Caja", "use": "storage", "slots": 0})", true,
         "'box': guarda cosas pero no tiene 'slots'"},
        {R"({"id": "box", "name": "Caja", "use": "tomb", "slots": 0.5})", true,
         "'box': guarda cosas pero no tiene 'slots'"},
        {R"({"id": "box", "name": "Caja", "use": "storage", "slots": 55})", true, "'box': 'slots' de 0 a 54"},
        {R"({"id": "box", "name": "Caja", "slots": -1})", true, "'box': 'slots' de 0 a 54"},
        {R"({"id": "box", "name": "Caja", "count": 0})", true, "'box': 'count' de 1 a 64"},
        {R"({"id": "box", "name": "Caja", "count": 65})", true, "'box': 'count' de 1 a 64"},
        {R"({"id": "box", "name": "Caja", "count": 1e300})", true, "'box': 'count' de 1 a 64"},
        {R"({"id": "box", "name": "Caja", "slots": 54.9, "count": 64.9, "cost": 99.9})", true, ""},
        {R"({"id": "box", "name": "Caja", "maxStack": 1000})", true, "'box': 'maxStack' de 1 a 999"},
        {R"({"id": "box", "name": "Caja", "maxStack": 0.5})", true, "'box': 'maxStack' de 1 a 999"},
        {R"({"id": "box", "name": "Caja", "cost": 0})", true, "'box': 'cost' de 1 a 99"},
        {R"({"id": "box", "name": "Caja", "cost": 100})", true, "'box': 'cost' de 1 a 99"},
        {R"({"id": "box", "name": "Caja", "extra": 3})", true, "'box': 'ingredients' debe ser una lista"},
        {R"({"id": "box", "name": "Caja", "extra": [{"item": "Nail"}]})", true,
         "'box': ingrediente inválido (item y count de 1 a 999)"},
        // A material piece ignores the keys of a collection piece.
        {R"({"id": "box", "name": "Caja", "station": "nowhere", "ingredients": 5})", true, ""},
        {R"({"id": "box", "name": "Caja"})", false, "'box': una pieza de colección necesita 'ingredients'"},
        {R"({"id": "box", "name": "Caja", "ingredients": []})", false, "'box': 'ingredients' vacío"},
        {R"({"id": "box", "name": "Caja", "ingredients": {}})", false, "'box': 'ingredients' debe ser una lista"},
        {R"({"id": "box", "name": "Caja", "station": "nowhere", "ingredients": [{"item": "planks"}]})", false,
         "'box': 'station' desconocida"},
        {R"({"id": "box", "name": "Caja", "station": "Forge", "ingredients": [{"item": "planks"}]})", false,
         "'box': 'station' desconocida"},
        // A collection piece ignores the keys of a material piece.
        {R"({"id": "box", "name": "Caja", "cost": 0, "extra": 1, "ingredients": [{"item": "planks"}]})", false, ""},
    };
    for (const PieceCase& c : cases) {
        game::FurniturePiece piece;
        // A leftover id would show up if the parser put the old id in front of a message, as in
        // the rows where the new id is missing or invalid.
        piece.id = "leftover";
        std::string error;
        const bool ok = game::ParseFurniturePiece(ParseJsonText(c.json), c.usesMaterials, piece, error);
        // An empty message in the table stands for acceptance, so one column gives both the result
        // and the text.
        EXPECT_EQ(ok, *c.error == '\0') << c.json;
        if (!ok) {
            EXPECT_EQ(error, c.error) << c.json;
        }
        // Checked for refused pieces too, even for "[]", which is no object: the flag is set from
        // the argument before any fault can end the parse.
        EXPECT_EQ(piece.usesMaterials, c.usesMaterials) << c.json;
    }
}

// One piece object is reused through the whole test, so a value left over from an earlier parse
// would show up as a wrong default later on.
TEST(FurnitureCatalog, PieceValuesAndTheirDefaults)
{
    std::string error;
    game::FurniturePiece piece;
    // Only the two required keys are given, so what follows is the default of the others; the
    // model path is built from the id.
    ASSERT_TRUE(game::ParseFurniturePiece(ParseJsonText(R"({"id": "stool", "name": "Taburete"})"), true, piece, error));
    EXPECT_EQ(piece.model, "furniture/stool");
    EXPECT_EQ(piece.width, 1);
    EXPECT_EQ(piece.depth, 1);
    EXPECT_EQ(piece.height, 1);
    EXPECT_EQ(piece.use, game::FurnitureUse::kNone);
    EXPECT_EQ(piece.seatHeight, 0.5f);
    EXPECT_EQ(piece.slots, 0);
    EXPECT_TRUE(piece.solid);
    EXPECT_FALSE(piece.light);
    EXPECT_EQ(piece.cost, 1);
    EXPECT_EQ(piece.count, 1);
    EXPECT_EQ(piece.maxStack, 16);
    EXPECT_FALSE(piece.held);
    EXPECT_EQ(piece.grip, (std::array<float, 3>{2.0f, 2.0f, 0.5f}));
    EXPECT_TRUE(piece.ingredients.empty());

    // Sets the optional keys to values away from their defaults, some at their limits: the seat of
    // 3 equals the height of 3 and still passes. Fractions are cut, so 54.9 slots give 54, a count
    // of 2.7 gives 2 and a cost of 4.5 gives 4.
    ASSERT_TRUE(game::ParseFurniturePiece(ParseJsonText(R"({"id": "bed", "name": "Cama", "model": "beds/big_2",
        "size": [2, 1, 3], "use": "bed", "seat": 3, "solid": false, "light": true, "slots": 54.9,
        "count": 2.7, "maxStack": 999, "held": true, "grip": [1, "a", 3], "cost": 4.5,
        "note": "Se duerme bien", "extra": [{"item": "wool", "count": 2}]})"),
                                          true, piece, error))
        << error;
    EXPECT_EQ(piece.model, "beds/big_2");
    EXPECT_EQ(piece.width, 2);
    EXPECT_EQ(piece.depth, 1);
    EXPECT_EQ(piece.height, 3);
    EXPECT_EQ(piece.use, game::FurnitureUse::kBed);
    EXPECT_EQ(piece.seatHeight, 3.0f);
    EXPECT_FALSE(piece.solid);
    EXPECT_TRUE(piece.light);
    EXPECT_EQ(piece.slots, 54);
    EXPECT_EQ(piece.count, 2);
    EXPECT_EQ(piece.maxStack, 999);
    EXPECT_TRUE(piece.held);
    // The middle value was the text "a", so that axis alone falls back to its default of 2 while 1
    // and 3 are taken.
    EXPECT_EQ(piece.grip, (std::array<float, 3>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(piece.cost, 4);
    EXPECT_EQ(piece.note, "Se duerme bien");
    ASSERT_EQ(piece.ingredients.size(), 1u);
    EXPECT_EQ(piece.ingredients[0].item, "wool");
    EXPECT_EQ(piece.ingredients[0].count, 2);

    // Storage gets nine slots unless it says; a use that is no text counts as none; travel is accepted;
    // a grip that is not three values keeps all three defaults.
    const struct {
        const char* json;
        game::FurnitureUse use;
        std::uint8_t slots;
    } uses[] = {
        {R"({"id": "box", "name": "Caja", "use": "storage", "grip": [1, 2]})", game::FurnitureUse::kStorage, 9},
        {R"({"id": "box", "name": "Caja", "use": "tomb", "slots": 27})", game::FurnitureUse::kTomb, 27},
        {R"({"id": "box", "name": "Caja", "use": 3})", game::FurnitureUse::kNone, 0},
        {R"({"id": "box", "name": "Caja", "use": "travel"})", game::FurnitureUse::kTravel, 0},
        {R"({"id": "box", "name": "Caja", "use": "merchant", "slots": "9"})", game::FurnitureUse::kMerchant, 0},
    };
    // The bed parsed before left 54 slots and a grip of 1, 2, 3 in the piece, so the zeros and
    // default grips expected here also prove that a parse resets them. Slots given as the text "9"
    // count as not given.
    for (const auto& c : uses) {
        ASSERT_TRUE(game::ParseFurniturePiece(ParseJsonText(c.json), true, piece, error)) << c.json << ": " << error;
        EXPECT_EQ(piece.use, c.use) << c.json;
        EXPECT_EQ(piece.slots, c.slots) << c.json;
        EXPECT_EQ(piece.grip, (std::array<float, 3>{2.0f, 2.0f, 0.5f})) << c.json;
    }

    // Read as a collection piece, the kind for which 'station' and 'ingredients' are used.
    ASSERT_TRUE(game::ParseFurniturePiece(ParseJsonText(R"({"id": "shrine", "name": "Altar", "station": "creation_altar",
        "count": 3, "ingredients": [{"item": "stone", "count": 10}, {"item": "gold_coin"}]})"),
                                          false, piece, error))
        << error;
    EXPECT_EQ(piece.station, game::CraftStation::kCreationAltar);
    EXPECT_EQ(piece.count, 3);
    ASSERT_EQ(piece.ingredients.size(), 2u);
    EXPECT_EQ(piece.ingredients[1].item, "gold_coin");
    // An ingredient without a count needs one of its item.
    EXPECT_EQ(piece.ingredients[1].count, 1);
}

// Only the first fault found is reported, in the order id, name, item, station, colors: the row
// with just an id also lacks the item and the colors, yet hears only of its name.
TEST(FurnitureCatalog, MaterialFaultsGiveTheirMessage)
{
    // The color rows miss the six hex digits in different ways: five digits, a second # after the
    // one allowed, a G, and a number. 9132587 equals 0x8B5A2B, but a color must be text.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {"5", "cada material debe ser un {...}"},
        {R"({"id": "Oak", "name": "Roble"})", "'id' ausente o inválido"},
        {R"({"id": "oak"})", "'oak': falta 'name'"},
        {R"({"id": "oak", "name": "Roble", "colors": {"main": "000000"}})", "'oak': falta 'item' (el material que gasta)"},
        {R"({"id": "oak", "name": "Roble", "item": "Planks", "colors": {"main": "000000"}})",
         "'oak': falta 'item' (el material que gasta)"},
        {R"({"id": "oak", "name": "Roble", "item": "planks", "station": "mill", "colors": {"main": "000000"}})",
         "'oak': 'station' desconocida"},
        {R"({"id": "oak", "name": "Roble", "item": "planks"})", "'oak': falta 'colors' {ranura: \"RRGGBB\"}"},
        {R"({"id": "oak", "name": "Roble", "item": "planks", "colors": ["000000"]})",
         "'oak': falta 'colors' {ranura: \"RRGGBB\"}"},
        {R"({"id": "oak", "name": "Roble", "item": "planks", "colors": {}})", "'oak': 'colors' vacío"},
        {R"({"id": "oak", "name": "Roble", "item": "planks", "colors": {"wood": "000000"}})",
         "'oak': ranura de color desconocida 'wood'"},
        {R"({"id": "oak", "name": "Roble", "item": "planks", "colors": {"main": "8B5A2"}})",
         "'oak': el color de 'main' debe ser \"RRGGBB\""},
        {R"({"id": "oak", "name": "Roble", "item": "planks", "colors": {"main": "##8B5A2B"}})",
         "'oak': el color de 'main' debe ser \"RRGGBB\""},
        {R"({"id": "oak", "name": "Roble", "item": "planks", "colors": {"main": "8G5A2B"}})",
         "'oak': el color de 'main' debe ser \"RRGGBB\""},
        {R"({"id": "oak", "name": "Roble", "item": "planks", "colors": {"main": 9132587}})",
         "'oak': el color de 'main' debe ser \"RRGGBB\""},
    };
    for (const auto& c : cases) {
        // A new material for each row, so nothing carries over from the row before.
        game::FurnitureMaterial material;
        std::string error;
        EXPECT_FALSE(game::ParseFurnitureMaterial(ParseJsonText(c.json), material, error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }

    game::FurnitureMaterial material;
    std::string error;
    ASSERT_TRUE(game::ParseFurnitureMaterial(
        ParseJsonText(R"({"id": "marble", "name": "Mármol", "item": "marble_block", "station": "anvil",
                  "colors": {"glass": "#aBcDeF", "light": "010203", "glass": "FFFFFF", "cloth_dark": "#000000"}})"),
        material, error))
        << error;
    EXPECT_EQ(material.item, "marble_block");
    EXPECT_EQ(material.station, game::CraftStation::kAnvil);
    // Colors keep the order of the file and a repeated slot is not merged: glass, slot 8, appears
    // first as AB CD EF and again as white. Hex digits may mix upper and lower case.
    const std::vector<game::FurnitureColor> colors = {
        {8, 0xAB, 0xCD, 0xEF, 255}, {1, 1, 2, 3, 255}, {8, 255, 255, 255, 255}, {7, 0, 0, 0, 255}};
    EXPECT_EQ(material.colors, colors);
}

// Ties each name to its number, so reordering either enumeration without its names fails here.
TEST(FurnitureCatalog, UseAndSlotNamesFollowTheirValues)
{
    // The position in this list is the numeric value of the use, from none at 0 to travel at 9.
    const char* uses[] = {"none", "seat", "storage", "bed", "bounty", "altar", "tomb", "merchant", "door", "travel"};
    for (std::uint8_t i = 0; i < 10; ++i) {
        EXPECT_EQ(game::FurnitureUseName(static_cast<game::FurnitureUse>(i)), uses[i]);
    }
    const char* slots[] = {"light", "main", "dark", "trim", "trim_dark", "cloth", "cloth_dark", "glass"};
    // Slots are numbered from 1, hence the i - 1: main is slot 2 and stands at position 1.
    for (std::uint8_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(game::ColorSlotName(static_cast<game::ColorSlot>(i)), slots[i - 1]);
    }
    // Zero is no slot, and its name is empty rather than that of a neighbour.
    EXPECT_TRUE(game::ColorSlotName(static_cast<game::ColorSlot>(0)).empty());
}

// Follows the two steps of the lookup: the index turns an item number into a place in the item
// list, and the entry there names the piece whose size is copied.
TEST(FurnitureCatalog, FootprintOfAnItemIsCopiedOnlyForFurniture)
{
    game::FurnitureCatalog catalog;
    catalog.pieces.resize(2);
    catalog.pieces[1].width = 3;
    catalog.pieces[1].depth = 2;
    catalog.pieces[1].height = 4;
    // The leading 1 picks pieces[1], the one given a size of 3 by 2 by 4. Item 700 is found
    // through itemIndex, which gives place 0 in the list, so mixing up the two positions would
    // copy the default size of pieces[0].
    catalog.items.push_back({1, game::kNoFurnitureMaterial, 700});
    catalog.itemIndex[700] = 0;

    PlacedFurniture placed;
    // Nine differs from the sizes in the catalog, so a stray write by the failed lookup would be
    // seen.
    placed.width = 9, placed.depth = 9, placed.height = 9;
    // Item 701 is not in the index: the call returns false and leaves the target as it was.
    EXPECT_FALSE(game::CopyFurnitureFootprint(catalog, 701, placed));
    EXPECT_EQ(placed.width, 9);  // untouched
    EXPECT_EQ(placed.height, 9);
    ASSERT_TRUE(game::CopyFurnitureFootprint(catalog, 700, placed));
    EXPECT_EQ(placed.width, 3);
    EXPECT_EQ(placed.depth, 2);
    EXPECT_EQ(placed.height, 4);
}

}  // namespace
