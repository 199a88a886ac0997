/*
 * Turns the JSON files of a folder into a FurnitureCatalog of pieces and materials, and answers
 * lookups on it. LoadFurniture empties the catalog and hands each file to LoadFurnitureFile, which
 * goes through "pieces", "collection" and "materials" in turn. Each list element is parsed into a
 * fresh object and joins the catalog only if it is valid and its id is new; otherwise it leaves
 * one problem line and reading goes on. The item lookups at the end depend on `items` and
 * `itemIndex`, which loading leaves empty, so they find nothing until the furniture items are
 * registered.
 */
#include "content/furniture_catalog.h"

#include <cmath>
#include <limits>

#include "content/file_problem.h"
#include "core/file_read.h"

namespace game {
namespace {

// With the ten characters of kModelFolder, the longest id gives a default model name of 50, inside
// kMaxModelLength.
constexpr std::size_t kMaxFurnitureIdLength = 40;
constexpr std::size_t kMaxModelLength = 64;
// Counted in bytes of the stored text, so a letter that UTF-8 encodes in two bytes uses up two.
constexpr std::size_t kMaxNoteBytes = 160;
constexpr std::size_t kSizeAxes = 3;
// The numeric limits are doubles because values are tested as the JSON number, before any
// narrowing. Sides and slots must stay within 255 and the other limits within 65535, the ranges of
// the fields they end up in.
constexpr double kMaxSide = 4.0;
constexpr double kMaxSlots = 54.0;
constexpr std::uint8_t kDefaultStorageSlots = 9;
constexpr double kMaxCount = 64.0;
constexpr double kMaxStack = 999.0;
constexpr double kMaxCost = 99.0;
constexpr std::string_view kDefaultStation = "workbench";
constexpr std::string_view kModelFolder = "furniture/";

struct UseRow {
    FurnitureUse use;
    std::string_view name;
};

// Read in both directions: ParseUse goes from name to value and FurnitureUseName from value to
// name. A use without a row here is refused in files and has an empty name.
constexpr UseRow kUseNames[] = {
    {FurnitureUse::kNone, "none"},       {FurnitureUse::kSeat, "seat"},   {FurnitureUse::kStorage, "storage"},
    {FurnitureUse::kBed, "bed"},         {FurnitureUse::kBounty, "bounty"}, {FurnitureUse::kAltar, "altar"},
    {FurnitureUse::kTomb, "tomb"},       {FurnitureUse::kMerchant, "merchant"}, {FurnitureUse::kDoor, "door"},
    {FurnitureUse::kTravel, "travel"},
};

struct SlotRow {
    ColorSlot slot;
    std::string_view name;
};

// Serves ParseColorSlot and ColorSlotName alike, so one row keeps reading and naming in step.
constexpr SlotRow kSlotNames[] = {
    {ColorSlot::kLight, "light"},     {ColorSlot::kMain, "main"},          {ColorSlot::kDark, "dark"},
    {ColorSlot::kTrim, "trim"},       {ColorSlot::kTrimDark, "trim_dark"}, {ColorSlot::kCloth, "cloth"},
    {ColorSlot::kClothDark, "cloth_dark"}, {ColorSlot::kGlass, "glass"},
};

// Compares ASCII ranges directly, so the result does not depend on the locale and accented or
// uppercase letters are refused.
bool IsIdCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsFurnitureId(std::string_view text)
{
    if (text.empty() || text.size() > kMaxFurnitureIdLength) return false;
    for (char c : text) {
        if (!IsIdCharacter(c)) return false;
    }
    return true;
}

// Same alphabet as an id plus '/', so a model may sit in a subfolder, but a dot, and with it a
// file extension, is refused.
bool IsModelName(std::string_view text)
{
    if (text.empty() || text.size() > kMaxModelLength) return false;
    for (char c : text) {
        if (!IsIdCharacter(c) && c != '/') return false;
    }
    return true;
}

// Both ends count as inside. NaN fails both comparisons, so it is out of every range, and callers
// can convert a value that passed to an integer.
bool InRange(double value, double smallest, double largest)
{
    return value >= smallest && value <= largest;
}

// A missing key (null) and a value of another kind both come back empty, so callers can pass the
// result of Find directly and need one emptiness test. The view points into the JSON value, so
// callers copy it into their own string.
std::string_view StringOf(const data::JsonValue* value)
{
    return value != nullptr && value->kind == data::kJsonString ? std::string_view(value->text) : std::string_view();
}

// A value of the wrong kind counts as absent: "cost": "5" gives the fallback, not an error.
double NumberKey(const data::JsonValue& object, std::string_view key, double fallback)
{
    const data::JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == data::kJsonNumber ? value->number : fallback;
}

// An integer key as the piece stores it: truncated toward zero, still as a double, so the
// range test sees the stored value (54.9 slots are 54) before any integer conversion.
double WholeKey(const data::JsonValue& object, std::string_view key, double fallback)
{
    return std::trunc(NumberKey(object, key, fallback));
}

bool BoolKey(const data::JsonValue& object, std::string_view key, bool fallback)
{
    const data::JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == data::kJsonBool ? value->boolean : fallback;
}

// A file number kept as a float: clamped to the float range so the narrowing is defined.
float ToFloat(double value)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    // NaN would pass both comparisons below and reach the cast, so it is settled first.
    if (std::isnan(value)) return 0.0f;
    // Converting a double beyond the float range is undefined, so 1e300 becomes the largest float
    // instead.
    if (value > kLargest) return std::numeric_limits<float>::max();
    if (value < -kLargest) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

// The match is exact and case-sensitive; `use` keeps its old value when nothing matches.
bool ParseUse(std::string_view text, FurnitureUse& use)
{
    for (const UseRow& row : kUseNames) {
        if (row.name == text) {
            use = row.use;
            return true;
        }
    }
    return false;
}

bool ParseColorSlot(std::string_view text, ColorSlot& slot)
{
    for (const SlotRow& row : kSlotNames) {
        if (row.name == text) {
            slot = row.slot;
            return true;
        }
    }
    return false;
}

// Gives 0 to 15, or -1 for any other character, which ParseHexColour tests before combining two
// digits.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "RRGGBB" with an optional leading "#", digits in either case.
bool ParseHexColour(std::string_view text, std::uint8_t (&rgb)[3])
{
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Checked after the '#' is dropped, so both "C08040" and "#C08040" pass, and the indexing
    // below stays inside the text.
    if (text.size() != 6) return false;
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        // Two digits make one byte: "C0" is 12 * 16 + 0 = 192. Bytes are stored as they are read,
        // so on false `rgb` may hold the first ones of a bad colour and must not be used.
        rgb[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

// Unlike WholeKey, a fraction is refused and not cut off: 2.0 passes, 2.5 does not.
bool IsWholeSide(const data::JsonValue& value)
{
    return value.kind == data::kJsonNumber && InRange(value.number, 1.0, kMaxSide) &&
           std::trunc(value.number) == value.number;
}

// The `size` key: three whole sides from 1 to 4, or the message.
bool ReadSize(const data::JsonValue& object, FurniturePiece& piece, std::string& error)
{
    const data::JsonValue* size = object.Find("size");
    // Without the key the piece keeps the 1 x 1 x 1 it was reset to.
    if (size == nullptr) return true;
    if (size->kind != data::kJsonArray || size->values.size() != kSizeAxes) {
        error = "'" + piece.id + "': 'size' es [ancho, fondo, alto]";
        return false;
    }
    for (const data::JsonValue& side : size->values) {
        if (!IsWholeSide(side)) {
            error = "'" + piece.id + "': cada lado de 'size' es un entero de 1 a " + "4";
            return false;
        }
    }
    // Reached only when all three sides passed, so a bad size never leaves the piece half changed.
    // The file order is width, depth, height.
    piece.width = static_cast<std::uint8_t>(size->values[0].number);
    piece.depth = static_cast<std::uint8_t>(size->values[1].number);
    piece.height = static_cast<std::uint8_t>(size->values[2].number);
    return true;
}

// Grip is optional detail and never rejects a piece. A list of the wrong length is ignored whole,
// while a single entry that is not a number keeps that axis's default: [1, "x", 0] gives 1, 2, 0
// from the default 2, 2, 0.5.
void ReadGrip(const data::JsonValue& object, FurniturePiece& piece)
{
    const data::JsonValue* grip = object.Find("grip");
    if (grip == nullptr || grip->kind != data::kJsonArray || grip->values.size() != kSizeAxes) return;
    for (std::size_t axis = 0; axis < kSizeAxes; ++axis) {
        const data::JsonValue& value = grip->values[axis];
        if (value.kind == data::kJsonNumber) piece.grip[axis] = ToFloat(value.number);
    }
}

// A missing or non-text station means the workbench; only a text that ParseStationName refuses
// makes this fail. Pieces of "collection" and materials share it.
bool ReadStation(const data::JsonValue& object, CraftStation& station)
{
    const data::JsonValue* value = object.Find("station");
    const std::string_view name =
        value != nullptr && value->kind == data::kJsonString ? std::string_view(value->text) : kDefaultStation;
    return ParseStationName(name, station);
}

// The keys only a piece of "pieces" reads.
bool ReadMaterialPieceKeys(const data::JsonValue& object, FurniturePiece& piece, std::string& error)
{
    // Truncation comes before the range test, so 0.9 becomes 0 and is refused, while 99.9 becomes
    // 99 and is accepted.
    const double cost = WholeKey(object, "cost", 1.0);
    if (!InRange(cost, 1.0, kMaxCost)) {
        error = "'" + piece.id + "': 'cost' de 1 a 99";
        return false;
    }
    piece.cost = static_cast<std::uint16_t>(cost);
    const data::JsonValue* extra = object.Find("extra");
    // Extras are optional because registration already adds `cost` units of the material's item to
    // the recipe.
    if (extra == nullptr) return true;
    std::string message;
    if (!ReadIngredientNames(*extra, piece.ingredients, message)) {
        error = "'" + piece.id + "': " + message;
        return false;
    }
    return true;
}

// The keys only a piece of "collection" reads.
bool ReadCollectionPieceKeys(const data::JsonValue& object, FurniturePiece& piece, std::string& error)
{
    if (!ReadStation(object, piece.station)) {
        error = "'" + piece.id + "': 'station' desconocida";
        return false;
    }
    const data::JsonValue* ingredients = object.Find("ingredients");
    // A collection piece has no material to supply an ingredient, so both a missing list and,
    // further down, an empty one are errors.
    if (ingredients == nullptr) {
        error = "'" + piece.id + "': una pieza de colección necesita 'ingredients'";
        return false;
    }
    std::string message;
    if (!ReadIngredientNames(*ingredients, piece.ingredients, message)) {
        error = "'" + piece.id + "': " + message;
        return false;
    }
    if (piece.ingredients.empty()) {
        error = "'" + piece.id + "': 'ingredients' vacío";
        return false;
    }
    return true;
}

// Appends to `material.colors`, which ParseFurnitureMaterial has just reset. The first bad slot or
// colour stops it; the entries already added go away with the rejected material.
bool ReadColors(const data::JsonValue& object, FurnitureMaterial& material, std::string& error)
{
    const data::JsonValue* colors = object.Find("colors");
    if (colors == nullptr || colors->kind != data::kJsonObject) {
        error = "'" + material.id + "': falta 'colors' {ranura: \"RRGGBB\"}";
        return false;
    }
    // `keys` and `values` run in parallel: the value of keys[i] is values[i].
    for (std::size_t i = 0; i < colors->keys.size(); ++i) {
        const std::string& key = colors->keys[i];
        ColorSlot slot{};
        if (!ParseColorSlot(key, slot)) {
            error = "'" + material.id + "': ranura de color desconocida '" + key + "'";
            return false;
        }
        std::uint8_t rgb[3] = {};
        const data::JsonValue& value = colors->values[i];
        if (value.kind != data::kJsonString || !ParseHexColour(value.text, rgb)) {
            error = "'" + material.id + "': el color de '" + key + "' debe ser \"RRGGBB\"";
            return false;
        }
        // The slot's enum value is itself the palette index, so "cloth": "C08040" is stored as 6,
        // 192, 128, 64, 255. Renumbering ColorSlot would recolour other entries.
        material.colors.push_back({static_cast<std::uint8_t>(slot), rgb[0], rgb[1], rgb[2], 255});
    }
    if (colors->keys.empty()) {
        error = "'" + material.id + "': 'colors' vacío";
        return false;
    }
    return true;
}

// Looks through the pieces of both lists and of the files read so far, so an id used in "pieces"
// cannot come back in "collection" or in a later file.
bool HasPiece(const FurnitureCatalog& catalog, std::string_view id)
{
    for (const FurniturePiece& piece : catalog.pieces) {
        if (piece.id == id) return true;
    }
    return false;
}

bool HasMaterial(const FurnitureCatalog& catalog, std::string_view id)
{
    for (const FurnitureMaterial& material : catalog.materials) {
        if (material.id == id) return true;
    }
    return false;
}

void ReadMaterialList(const data::JsonValue& root, std::string_view fileName, FurnitureCatalog& catalog,
                      std::vector<std::string>& problems)
{
    const data::JsonValue* list = root.Find("materials");
    if (list == nullptr) return;
    if (list->kind != data::kJsonArray) {
        problems.push_back(FormatFileProblem(fileName, "'materials' debe ser una lista"));
        return;
    }
    for (const data::JsonValue& element : list->values) {
        FurnitureMaterial material;
        std::string error;
        // The duplicate test needs a valid id, so it comes after parsing. The first material with
        // an id stays and later ones are reported.
        if (!ParseFurnitureMaterial(element, material, error)) {
            problems.push_back(FormatFileProblem(fileName, error));
        } else if (HasMaterial(catalog, material.id)) {
            problems.push_back(FormatFileProblem(fileName, "material '" + material.id + "' repetido"));
        } else {
            catalog.materials.push_back(std::move(material));
        }
    }
}

// An unreadable file, a syntax error, a root that is not an object or a wrong format gives one
// problem line and adds nothing from this file; the other files still load.
void LoadFurnitureFile(const std::string& path, FurnitureCatalog& catalog, std::vector<std::string>& problems)
{
    const std::string_view fileName = ProblemFileName(path);
    std::string text;
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) {
        problems.push_back(FormatFileProblem(fileName, "no se pudo leer"));
        return;
    }
    data::JsonValue root;
    data::JsonError parseError;
    if (!data::ParseJson(text, root, parseError)) {
        // Built by hand because a syntax error also has a position, giving file:line:column:
        // message.
        problems.push_back(std::string(fileName) + ":" + std::to_string(parseError.line) + ":" +
                           std::to_string(parseError.column) + ": " + parseError.message);
        return;
    }
    if (root.kind != data::kJsonObject) {
        problems.push_back(FormatFileProblem(fileName, "debe ser un {...}"));
        return;
    }
    // A file without a numeric "format" counts as format 1. The test comes before the lists so
    // that no part of another format is read.
    const double format = NumberKey(root, "format", 1.0);
    if (format != 1.0) {
        problems.push_back(FormatFileProblem(
            fileName, "formato " + std::to_string(FurnitureFormatNumber(format)) + " más nuevo que el del juego"));
        return;
    }
    ReadFurniturePieceList(root, "pieces", true, fileName, catalog, problems);
    ReadFurniturePieceList(root, "collection", false, fileName, catalog, problems);
    ReadMaterialList(root, fileName, catalog, problems);
}

}  // namespace

std::string_view FurnitureUseName(FurnitureUse use)
{
    for (const UseRow& row : kUseNames) {
        if (row.use == use) return row.name;
    }
    return {};
}

std::string_view ColorSlotName(ColorSlot slot)
{
    for (const SlotRow& row : kSlotNames) {
        if (row.slot == slot) return row.name;
    }
    return {};
}

std::int32_t FurnitureFormatNumber(double value)
{
    constexpr double kLowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double kHighest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // NaN would slip through both clamps and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // The limits are compared as doubles, which hold every 32-bit integer exactly, so whatever
    // gets past both tests fits the cast.
    if (value <= kLowest) return std::numeric_limits<std::int32_t>::min();
    if (value >= kHighest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

const FurnitureItem* FurnitureCatalog::FindByItem(std::uint16_t item) const
{
    const auto found = itemIndex.find(item);
    // The position is also checked against `items`, so an index entry that points past the vector
    // reads as "no furniture".
    if (found == itemIndex.end() || found->second >= items.size()) return nullptr;
    return &items[found->second];
}

// Goes from item id to the record in `items`, then to the piece by its index. The pointer leads
// into `catalog.pieces` and lasts only until that vector changes.
const FurniturePiece* FindPieceByItem(const FurnitureCatalog& catalog, std::uint16_t item)
{
    const FurnitureItem* found = catalog.FindByItem(item);
    if (found == nullptr || found->piece >= catalog.pieces.size()) return nullptr;
    return &catalog.pieces[found->piece];
}

// Only the three sides are written; the other fields of `out` stay as the caller set them.
bool CopyFurnitureFootprint(const FurnitureCatalog& catalog, std::uint16_t item, PlacedFurniture& out)
{
    const FurniturePiece* found = FindPieceByItem(catalog, item);
    if (found == nullptr) return false;
    const FurniturePiece& piece = *found;
    out.width = piece.width;
    out.depth = piece.depth;
    out.height = piece.height;
    return true;
}

// Checks run in order and stop at the first failure, so `error` holds one message and `piece` may
// be partly filled; use it only on true. Some steps need earlier ones: messages quote the id, the
// seat limit needs the height, and the slot default needs the use.
bool ParseFurniturePiece(const data::JsonValue& value, bool usesMaterials, FurniturePiece& piece, std::string& error)
{
    // Clears whatever the caller's object held, so keys missing from the file get the struct's
    // defaults.
    piece = FurniturePiece{};
    piece.usesMaterials = usesMaterials;
    if (value.kind != data::kJsonObject) {
        error = "cada pieza debe ser un {...}";
        return false;
    }
    piece.id = std::string(StringOf(value.Find("id")));
    if (!IsFurnitureId(piece.id)) {
        error = "'id' ausente o inválido (a-z, 0-9 y _, máx. 40)";
        return false;
    }
    piece.name = std::string(StringOf(value.Find("name")));
    if (piece.name.empty()) {
        error = "'" + piece.id + "': falta 'name'";
        return false;
    }
    piece.model = std::string(StringOf(value.Find("model")));
    piece.note = std::string(StringOf(value.Find("note")));
    if (piece.note.size() > kMaxNoteBytes) {
        error = "'" + piece.id + "': 'note' de 160 letras como mucho";
        return false;
    }
    // An absent, empty or non-text model falls back to the id: "chair" becomes "furniture/chair".
    // Filling it in before the check lets one test cover both cases.
    if (piece.model.empty()) piece.model = std::string(kModelFolder) + piece.id;
    if (!IsModelName(piece.model)) {
        error = "'" + piece.id + "': 'model' inválido";
        return false;
    }
    if (!ReadSize(value, piece, error)) return false;
    const data::JsonValue* use = value.Find("use");
    // A use that is missing or not text reads as "none"; only an unknown word is an error.
    const bool useIsText = use != nullptr && use->kind == data::kJsonString;
    if (!ParseUse(useIsText ? std::string_view(use->text) : std::string_view("none"), piece.use)) {
        error = "'" + piece.id + "': 'use' debe ser none, seat, storage, bed, bounty, altar, tomb, merchant o door";
        return false;
    }
    piece.solid = BoolKey(value, "solid", true);
    const double seat = NumberKey(value, "seat", 0.5);
    // The seat may not be higher than the piece, which is why ReadSize runs first. With the
    // default height of 1, a seat of 1.0 passes and 1.2 is refused.
    if (!InRange(seat, 0.0, static_cast<double>(piece.height))) {
        error = "'" + piece.id + "': 'seat' fuera de la pieza";
        return false;
    }
    piece.seatHeight = static_cast<float>(seat);
    // Storage and tomb default to 9 slots, other uses to 0. An explicit "slots" is kept for any
    // use.
    const bool keepsThings = piece.use == FurnitureUse::kStorage || piece.use == FurnitureUse::kTomb;
    const double slots = WholeKey(value, "slots", keepsThings ? kDefaultStorageSlots : 0.0);
    if (!InRange(slots, 0.0, kMaxSlots)) {
        error = "'" + piece.id + "': 'slots' de 0 a 54";
        return false;
    }
    piece.slots = static_cast<std::uint8_t>(slots);
    // Catches an explicit 0 and also a fraction such as 0.5, which truncation has turned into 0.
    if (keepsThings && piece.slots == 0) {
        error = "'" + piece.id + "': guarda cosas pero no tiene 'slots'";
        return false;
    }
    piece.light = BoolKey(value, "light", false);
    const double count = WholeKey(value, "count", 1.0);
    const double maxStack = WholeKey(value, "maxStack", 16.0);
    if (!InRange(count, 1.0, kMaxCount)) {
        error = "'" + piece.id + "': 'count' de 1 a 64";
        return false;
    }
    if (!InRange(maxStack, 1.0, kMaxStack)) {
        error = "'" + piece.id + "': 'maxStack' de 1 a 999";
        return false;
    }
    piece.count = static_cast<std::uint16_t>(count);
    piece.maxStack = static_cast<std::uint16_t>(maxStack);
    piece.held = BoolKey(value, "held", false);
    ReadGrip(value, piece);
    // Last step: the list the piece came from decides which remaining keys are read. "cost" and
    // "extra" are ignored in a collection piece, "station" and "ingredients" in a material piece.
    return usesMaterials ? ReadMaterialPieceKeys(value, piece, error) : ReadCollectionPieceKeys(value, piece, error);
}

// A missing list is fine, since a file may hold just some of the three; a key of another kind is
// reported. `usesMaterials` is passed on to each piece and must agree with `key`.
void ReadFurniturePieceList(const data::JsonValue& root, std::string_view key, bool usesMaterials,
                            std::string_view fileName, FurnitureCatalog& catalog, std::vector<std::string>& problems)
{
    const data::JsonValue* list = root.Find(key);
    if (list == nullptr) return;
    if (list->kind != data::kJsonArray) {
        problems.push_back(FormatFileProblem(fileName, "'" + std::string(key) + "' debe ser una lista"));
        return;
    }
    for (const data::JsonValue& element : list->values) {
        FurniturePiece piece;
        std::string error;
        if (!ParseFurniturePiece(element, usesMaterials, piece, error)) {
            problems.push_back(FormatFileProblem(fileName, error));
        } else if (HasPiece(catalog, piece.id)) {
            problems.push_back(FormatFileProblem(fileName, "'" + piece.id + "' repetida"));
        } else {
            catalog.pieces.push_back(std::move(piece));
        }
    }
}

// Works like ParseFurniturePiece: reset, then the first failure ends it with one message and a
// partly filled object.
bool ParseFurnitureMaterial(const data::JsonValue& value, FurnitureMaterial& material, std::string& error)
{
    material = FurnitureMaterial{};
    if (value.kind != data::kJsonObject) {
        error = "cada material debe ser un {...}";
        return false;
    }
    material.id = std::string(StringOf(value.Find("id")));
    if (!IsFurnitureId(material.id)) {
        error = "'id' ausente o inválido";
        return false;
    }
    material.name = std::string(StringOf(value.Find("name")));
    if (material.name.empty()) {
        error = "'" + material.id + "': falta 'name'";
        return false;
    }
    material.item = std::string(StringOf(value.Find("item")));
    // Only the spelling is checked here; whether such an item exists is found out when the
    // furniture is registered.
    if (!IsFurnitureId(material.item)) {
        error = "'" + material.id + "': falta 'item' (el material que gasta)";
        return false;
    }
    if (!ReadStation(value, material.station)) {
        error = "'" + material.id + "': 'station' desconocida";
        return false;
    }
    return ReadColors(value, material, error);
}

void LoadFurniture(FurnitureCatalog& catalog, const std::string& folder, std::vector<std::string>& problems)
{
    // Also drops the old `items` and `itemIndex`, whose piece and material indices would not fit
    // the new lists. Pointers from earlier lookups are no longer valid after this.
    catalog = FurnitureCatalog{};
    for (const std::string& path : ListFiles(folder, "*.json")) {
        LoadFurnitureFile(path, catalog, problems);
    }
}

}  // namespace game
