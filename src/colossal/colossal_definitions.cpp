/*
 * Turns the JSON files of the colossal folder into checked definitions and keeps the resulting
 * list for the whole process. A parse starts from the constructor's defaults; the header, theme
 * and geometry readers then overwrite what the file gives, and the shapes raiz, cielo and anillo
 * have their numbers checked against each other. The loader skips a file that fails, adds a
 * problem line for it, sorts the rest by priority and drops repeated priorities. The registry at
 * the end runs that load once, on first use, and its problem list is filled by the same run.
 */
#include "colossal/colossal_definitions.h"

#include <algorithm>
#include <cmath>

#include "content/biome_names.h"
#include "content/content_ids.h"
#include "content/file_problem.h"
#include "content/number_text.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "dungeons/dungeon_definitions.h"

namespace {

// Two spellings of the folder: this one is what problem lines show, while kFolder is joined to the
// data folder to find the files on disk.
constexpr std::string_view kProblemFolder = "mods/dungeons/colosales";
constexpr std::string_view kFolder = "dungeons/colosales";

struct ShapeRow {
    std::string_view name;
    ColossalSite site;
    std::int32_t footprintRadius;
};

// Indexed by the shape byte: its file name, the only site it takes and its plan box half-side.
constexpr std::array<ShapeRow, kColossalShapeCount> kShapes = {{
    {"raiz", kSiteCumbre, 168},      {"cielo", kSiteValle, 236},     {"anillo", kSiteTierra, 400},
    {"maelstrom", kSiteMar, 236},    {"atlantida", kSiteMar, 212},   {"ferrocarril", kSiteCumbre, 240},
    {"templo", kSiteDesierto, 120},  {"fosa", kSiteMar, 240},        {"caldera", kSiteVolcan, 215},
    {"columnata", kSiteValle, 245},  {"canon", kSiteValle, 225},     {"crater", kSiteValle, 224},
    {"taller", kSiteValle, 230},     {"ciudad", kSiteVolcan, 224},   {"roble", kSiteBioma, 100},
    {"guarida", kSiteBioma, 216},    {"nido", kSiteBioma, 150},      {"dunas", kSiteBioma, 110},
    {"cantera", kSiteBioma, 100},    {"forja", kSiteBioma, 140},     {"santuario", kSiteBioma, 150},
    {"jotunn", kSiteBioma, 160},
}};

// ReadHeader casts the position found here straight to ColossalSite, so the order has to follow
// that enum.
constexpr std::array<std::string_view, 7> kSiteNames = {"cumbre", "valle", "tierra", "mar",
                                                        "desierto", "volcan", "bioma"};
// The position is cast to PlatformRole in ReadPlatforms; reordering the names would silently
// change the role a file asks for.
constexpr std::array<std::string_view, 3> kRoleNames = {"combate", "menhir", "llave"};

using ThemeMember = BlockId ColossalTheme::*;
// Pairs a JSON key with the block field it fills, so one loop can read a whole table and a new
// theme block needs just one more row.
struct ThemeKey {
    std::string_view key;
    ThemeMember member;
};

// The theme is split in two tables because ReadTheme reads the "mound" list between them. The
// order decides which problem is reported when a file has several, since reading stops at the
// first.
constexpr std::array<ThemeKey, 7> kThemeFirst = {{
    {"work", &ColossalTheme::work}, {"trim", &ColossalTheme::trim}, {"glyph", &ColossalTheme::glyph},
    {"path", &ColossalTheme::path}, {"chain", &ColossalTheme::chain}, {"column", &ColossalTheme::column},
    {"relic", &ColossalTheme::relic},
}};
constexpr std::array<ThemeKey, 35> kThemeRest = {{
    {"marble", &ColossalTheme::marble},   {"marbleDark", &ColossalTheme::marbleDark},
    {"gold", &ColossalTheme::gold},       {"grav", &ColossalTheme::grav},
    {"roots", &ColossalTheme::roots},     {"wind", &ColossalTheme::wind},
    {"scales", &ColossalTheme::scales},   {"skin", &ColossalTheme::skin},
    {"rune", &ColossalTheme::rune},       {"sand", &ColossalTheme::sand},
    {"coral", &ColossalTheme::coral},     {"coralDark", &ColossalTheme::coralDark},
    {"wood", &ColossalTheme::wood},       {"woodDark", &ColossalTheme::woodDark},
    {"cloth", &ColossalTheme::cloth},     {"roof", &ColossalTheme::roof},
    {"sun", &ColossalTheme::sun},         {"verdin", &ColossalTheme::verdin},
    {"seal", &ColossalTheme::seal},       {"brick", &ColossalTheme::brick},
    {"iron", &ColossalTheme::iron},       {"ember", &ColossalTheme::ember},
    {"leaf", &ColossalTheme::leaf},       {"leafAlt", &ColossalTheme::leafAlt},
    {"honey", &ColossalTheme::honey},     {"comb", &ColossalTheme::comb},
    {"straw", &ColossalTheme::straw},     {"ice", &ColossalTheme::ice},
    {"iceDark", &ColossalTheme::iceDark}, {"iceGlow", &ColossalTheme::iceGlow},
    {"snow", &ColossalTheme::snow},       {"trail", &ColossalTheme::trail},
    {"pine", &ColossalTheme::pine},       {"pineLeaf", &ColossalTheme::pineLeaf},
    {"pelt", &ColossalTheme::pelt},
}};

// A static object, so that ObjectOr can return a reference that stays valid. Lookups in it find
// nothing, which makes an absent section behave like one with no keys.
const data::JsonValue& EmptyObject()
{
    static const data::JsonValue kEmpty = [] {
        data::JsonValue v;
        v.kind = data::kJsonObject;
        return v;
    }();
    return kEmpty;
}

// A value of the wrong kind counts as absent. With "level": "20", a string, the lookup for a
// number gives null and the default level stays, with no problem reported. Readers that want to
// refuse a wrong kind call Find themselves.
const data::JsonValue* Member(const data::JsonValue& root, std::string_view key, std::uint8_t kind)
{
    const data::JsonValue* v = root.Find(key);
    return v != nullptr && v->kind == kind ? v : nullptr;
}

// An object member, or an empty object for anything else.
const data::JsonValue& ObjectOr(const data::JsonValue& root, std::string_view key)
{
    const data::JsonValue* v = Member(root, key, data::kJsonObject);
    return v != nullptr ? *v : EmptyObject();
}

// Returns a copy, so the result does not depend on the JSON tree staying alive.
std::string StringOr(const data::JsonValue& root, std::string_view key, const std::string& fallback)
{
    const data::JsonValue* v = Member(root, key, data::kJsonString);
    return v != nullptr ? v->text : fallback;
}

// Nearest whole number, halves away from zero, clamped in double before it becomes an int.
std::int32_t Rounded(double number) { return ClampToInt32(std::round(number)); }

// Leaves `out` alone when the key is missing, which is how the constructor's defaults survive. A
// value of -68.5 is stored as -69.
void ReadRounded(const data::JsonValue& block, std::string_view key, std::int32_t& out)
{
    if (const data::JsonValue* v = Member(block, key, data::kJsonNumber))
        out = Rounded(v->number);
}

// The number keys of one geometry block and the fields they fill.
template <typename Block>
struct NumberKey {
    std::string_view key;
    std::int32_t Block::*field;
};

constexpr std::array<NumberKey<ColossalShaft>, 4> kShaftKeys = {{
    {"radius", &ColossalShaft::radius}, {"top", &ColossalShaft::top},
    {"bottom", &ColossalShaft::bottom}, {"pitch", &ColossalShaft::pitch},
}};
constexpr std::array<NumberKey<ColossalCavern>, 7> kCavernKeys = {{
    {"center", &ColossalCavern::center}, {"radiusY", &ColossalCavern::radiusY},
    {"radiusX", &ColossalCavern::radiusX}, {"floor", &ColossalCavern::floor},
    {"pitch", &ColossalCavern::pitch},   {"columns", &ColossalCavern::columns},
    {"columnRing", &ColossalCavern::columnRing},
}};
constexpr std::array<NumberKey<ColossalSky>, 5> kSkyKeys = {{
    {"valley", &ColossalSky::valley},         {"arenaY", &ColossalSky::arenaY},
    {"arenaInner", &ColossalSky::arenaInner}, {"arenaOuter", &ColossalSky::arenaOuter},
    {"legTop", &ColossalSky::legTop},
}};
constexpr std::array<NumberKey<ColossalRing>, 5> kRingKeys = {{
    {"radius", &ColossalRing::radius},           {"y", &ColossalRing::y},
    {"tube", &ColossalRing::tube},               {"arenaRadius", &ColossalRing::arenaRadius},
    {"arenaHeight", &ColossalRing::arenaHeight},
}};

// Block is deduced from both the destination and the table, so passing the keys of another
// geometry block does not compile.
template <typename Block, std::size_t N>
void ReadNumbers(const data::JsonValue& object, Block& out, const std::array<NumberKey<Block>, N>& keys)
{
    for (const NumberKey<Block>& k : keys)
        ReadRounded(object, k.key, out.*k.field);
}

// Exact, case-sensitive match. `out` is written on success alone, so callers can load it with
// their default first.
template <std::size_t N>
bool FindName(const std::array<std::string_view, N>& names, std::string_view name, std::size_t& out)
{
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) {
            out = i;
            return true;
        }
    return false;
}

// The row number found becomes the ColossalShape value in ReadHeader, so a new row must sit at the
// place its enum value has.
bool FindShape(std::string_view name, std::size_t& out)
{
    for (std::size_t i = 0; i < kShapes.size(); ++i)
        if (kShapes[i].name == name) {
            out = i;
            return true;
        }
    return false;
}

// Stops at the first key that ParseBlockTheme refuses. The fields read before it stay changed, so
// a definition that failed must be thrown away whole.
template <std::size_t N>
bool ReadThemeKeys(const data::JsonValue& theme, const std::array<ThemeKey, N>& keys, ColossalTheme& blocks,
                   std::string& error)
{
    for (const ThemeKey& k : keys)
        if (!ParseBlockTheme(theme, k.key, blocks.*k.member, blocks.*k.member, error))
            return false;
    return true;
}

// With no "theme" object each lookup runs on the empty object. The mound list is strict where most
// other lists are lenient: one element that is not a known block name rejects the file.
bool ReadTheme(const data::JsonValue& root, ColossalDefinition& out, std::string& error)
{
    const data::JsonValue& theme = ObjectOr(root, "theme");
    if (!ReadThemeKeys(theme, kThemeFirst, out.blocks, error))
        return false;
    if (const data::JsonValue* mound = Member(theme, "mound", data::kJsonArray)) {
        out.mound.clear();
        for (const data::JsonValue& element : mound->values) {
            BlockId id = 0;
            if (element.kind != data::kJsonString || !FindBlockByName(element.text, id)) {
                error = "theme.mound: bloque desconocido";
                return false;
            }
            out.mound.push_back(id);
        }
        // An empty array brings back the default blocks, so the mound list still has at least one
        // entry after this.
        if (out.mound.empty())
            out.mound = ColossalDefinition{}.mound;
    }
    return ReadThemeKeys(theme, kThemeRest, out.blocks, error);
}

// A missing list keeps the default platforms, but a list that is present replaces them even when
// it is empty: "platforms": [] gives a definition with none.
bool ReadPlatforms(const data::JsonValue& root, ColossalDefinition& out, std::string& error)
{
    const data::JsonValue* list = Member(root, "platforms", data::kJsonArray);
    if (list == nullptr)
        return true;
    out.platforms.clear();
    for (const data::JsonValue& element : list->values) {
        // Skipped elements do not count towards the limit tested next. Entries past the limit are
        // not looked at, so a bad role there raises no error.
        if (element.kind != data::kJsonObject)
            continue;
        // Each platform is a room and a test per shaft block: the first ones are kept.
        if (out.platforms.size() >= kMaxColossalPlatforms)
            break;
        ColossalPlatform platform;
        ReadRounded(element, "y", platform.y);
        // Just the sign is kept: -3 becomes -1, while 0 and 7 both become 1. CheckRaiz relies on
        // the two values to pick the half turn.
        if (const data::JsonValue* side = Member(element, "side", data::kJsonNumber))
            platform.side = side->number < 0.0 ? -1 : 1;
        // A platform without a role text gets this one; a text that matches no name is an error
        // instead.
        std::size_t role = kPlatformCombate;
        if (const data::JsonValue* v = Member(element, "role", data::kJsonString)) {
            if (!FindName(kRoleNames, v->text, role)) {
                error = "platforms: 'role' es combate, menhir o llave";
                return false;
            }
        }
        platform.role = static_cast<PlatformRole>(role);
        out.platforms.push_back(platform);
    }
    return true;
}

// Reads the numbers without judging how they fit together; ParseColossalDefinition runs the checks
// afterwards, once the sections they compare are filled. The blocks are read whatever the shape
// is.
bool ReadGeometry(const data::JsonValue& root, ColossalDefinition& out, std::string& error)
{
    const data::JsonValue& crown = ObjectOr(root, "crown");
    ReadRounded(crown, "top", out.crownTop);
    // A present list replaces the default one, so [] leaves no fingers. Numbers beyond the limit
    // and elements of another kind are dropped without a problem line.
    if (const data::JsonValue* fingers = Member(crown, "fingers", data::kJsonArray)) {
        out.fingers.clear();
        for (const data::JsonValue& element : fingers->values)
            if (element.kind == data::kJsonNumber && out.fingers.size() < kMaxCrownFingers)
                out.fingers.push_back(Rounded(element.number));
    }

    const data::JsonValue& halls = ObjectOr(root, "halls");
    // Uses Find rather than Member so that a value of the wrong kind is refused instead of passing
    // for a missing key. The three heights are read by index, so the length must be exactly 3.
    if (const data::JsonValue* floors = halls.Find("floors")) {
        if (floors->kind != data::kJsonArray || floors->values.size() != 3) {
            error = "'halls.floors' debe tener 3 cotas";
            return false;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const data::JsonValue& f = floors->values[i];
            // An element that is not a number becomes height 0, not the default of that hall.
            out.hallFloors[i] = f.kind == data::kJsonNumber ? Rounded(f.number) : 0;
        }
    }
    ReadRounded(halls, "height", out.hallHeight);

    ReadNumbers(ObjectOr(root, "shaft"), out.shaft, kShaftKeys);
    ReadNumbers(ObjectOr(root, "cavern"), out.cavern, kCavernKeys);
    if (!ReadPlatforms(root, out, error))
        return false;
    ReadNumbers(ObjectOr(root, "sky"), out.sky, kSkyKeys);
    ReadNumbers(ObjectOr(root, "ring"), out.ring, kRingKeys);
    return true;
}

// Returns false so that a check can set its message and leave in a single statement.
bool Fail(std::string& error, std::string message)
{
    error = std::move(message);
    return false;
}

// Sums in 64 bits: the geometry numbers are whole 32-bit values and their sums must not wrap.
bool CheckCielo(const ColossalSky& s, std::string& error)
{
    if (s.valley < 160 || s.valley > 220)
        return Fail(error, "'sky.valley' entre 160 y 220");
    // The outer radius needs 20 more than the inner one: with arenaInner 30, arenaOuter can go
    // from 50 to 90. Widening before the addition matters, because these fields hold whatever the
    // file wrote.
    if (s.arenaInner < 16 || s.arenaInner > 40 || std::int64_t{s.arenaOuter} < std::int64_t{s.arenaInner} + 20 ||
        s.arenaOuter > 90)
        return Fail(error, "'sky': arenaInner 16-40 y arenaOuter de arenaInner + 20 a 90");
    // Together the three limits leave legTop the range 60 to 96: at 60 arenaY may be 170 to 206,
    // and at 96 just 206 is left.
    if (s.arenaY > 206 || std::int64_t{s.arenaY} < std::int64_t{s.legTop} + 110 || s.legTop < 60)
        return Fail(error, "'sky': legTop desde 60, y arenaY hasta 206 y 110 por encima de legTop (caben las islas y el "
                           "jefe hasta el techo)");
    return true;
}

// The radius, tube and arena limits are tested first, so the height test that follows works with
// an arenaHeight already known to be 24 to 40.
bool CheckAnillo(const ColossalRing& r, std::string& error)
{
    if (r.radius < 200 || r.radius > 280 || r.tube < 10 || r.tube > 20)
        return Fail(error, "'ring': radius 200-280 y tube 10-20");
    if (r.arenaRadius < 40 || r.arenaRadius > 70 || r.arenaHeight < 24 || r.arenaHeight > 40)
        return Fail(error, "'ring': arenaRadius 40-70 y arenaHeight 24-40");
    // The span runs from y - 10 up to y + 18 + arenaHeight. With arenaHeight 24, y can go from
    // -460 to -102; with 40 the upper end falls to -118.
    if (std::int64_t{r.y} + 18 + r.arenaHeight > -60 || std::int64_t{r.y} - 10 < -470)
        return Fail(error, "'ring.y': la Mordida por debajo de -60 y el suelo por encima de -470");
    return true;
}

// Checks the halls, the shaft, the cavern and the platforms from top to bottom, each against the
// numbers accepted before it. The order matters: the pitch must have passed its range test before
// the platform loop divides by it.
bool CheckRaiz(const ColossalDefinition& d, std::string& error)
{
    const std::int64_t f0 = d.hallFloors[0];
    const std::int64_t f1 = d.hallFloors[1];
    const std::int64_t f2 = d.hallFloors[2];
    const std::int64_t height = d.hallHeight;
    const ColossalShaft& s = d.shaft;
    const ColossalCavern& c = d.cavern;
    if (!(f0 > f1 && f1 > f2))
        return Fail(error, "'halls.floors' va de arriba abajo");
    if (height < 12 || height > f1 - f2 - 6)
        return Fail(error, "'halls.height' no cabe entre las salas");
    // The crown needs 20 blocks over the first hall's ceiling. With f0 at 100 and height 20,
    // crown.top goes from 140 to 250.
    if (d.crownTop > 250 || d.crownTop < f0 + height + 20)
        return Fail(error, "'crown.top' entre lo alto de la 1.ª sala + 20 y 250");
    // Floor heights and shaft top come from different sections of the file, so this keeps them
    // equal: the shaft starts exactly at the third hall's floor.
    if (s.top != f2)
        return Fail(error, "'shaft.top' tiene que ser el suelo de la 3.ª sala");
    if (s.radius < 16 || s.radius > 48 || s.pitch < 24 || s.pitch > 128)
        return Fail(error, "'shaft': radio 16-48 y paso 24-128");
    if (std::int64_t{s.bottom} > std::int64_t{s.top} - 100 || s.bottom < -470)
        return Fail(error, "'shaft.bottom' entre -470 y 100 por debajo de 'top'");
    if (c.radiusX < 48 || c.radiusX > 150 || c.radiusY < 32 || c.radiusY > 120)
        return Fail(error, "'cavern': radiusX 48-150 y radiusY 32-120");
    // The cavern's top may miss the shaft's bottom by up to 12 blocks either way. With bottom -300
    // and center -360, radiusY 60 meets it exactly, 72 still passes and 73 is refused.
    if (std::llabs(std::int64_t{c.center} + c.radiusY - s.bottom) > 12)
        return Fail(error, "la caverna tiene que empezar donde acaba el pozo (center + radiusY = shaft.bottom)");
    // With center -360 and radiusY 60 the floor can lie from -420 to -361: under the centre, and
    // no lower than the cavern's own bottom.
    if (!(c.floor < c.center) || std::int64_t{c.floor} < std::int64_t{c.center} - c.radiusY || c.floor < -490)
        return Fail(error, "'cavern.floor' entre el centro y su fondo, y no por debajo de -490");
    if (c.pitch < 48 || c.pitch > 240)
        return Fail(error, "'cavern.pitch' 48-240");
    // Runs on the default platforms too when the file gives none. A raiz file that changes the
    // shaft's top or pitch therefore usually has to list its own.
    for (const ColossalPlatform& p : d.platforms) {
        if (!(std::int64_t{p.y} > std::int64_t{s.bottom} + 8 && std::int64_t{p.y} < std::int64_t{s.top} - 8))
            return Fail(error, "una plataforma fuera del pozo (y " + std::to_string(p.y) + ")");
        // Turns of the path below the shaft's top, less half a turn for side 1; a platform on the
        // path gives a whole number. With top -40 and pitch 56, y -68 on side 1 gives 0.5 - 0.5 =
        // 0, and y -264 on side -1 gives 224 / 56 = 4.
        const double t = static_cast<double>(std::int64_t{s.top} - p.y) / s.pitch - (p.side == 1 ? 0.5 : 0.0);
        // The margin is a fraction of a turn and makes room for odd pitches, whose half turn falls
        // between two blocks: with pitch 51, a platform 25 blocks down on side 1 gives about -0.01
        // and passes.
        if (std::fabs(t - std::round(t)) > 0.02)
            return Fail(error, "la plataforma de y " + std::to_string(p.y) + " no cae en el sendero (con este paso, " +
                                   std::to_string(s.top - s.pitch / 2) + " menos vueltas enteras a +X; " +
                                   std::to_string(s.top - s.pitch) + "... a -X)");
    }
    return true;
}

// Steps 1 to 11: the header, shape, site, biomes, priority and the three tuning numbers.
bool ReadHeader(const data::JsonValue& root, ColossalDefinition& out, std::string& error)
{
    out.id = StringOr(root, "id", "");
    if (out.id.empty())
        return Fail(error, "falta 'id'");
    // Falls back to the id, so the id has to be read first.
    out.name = StringOr(root, "name", out.id);
    out.faction = StringOr(root, "faction", "");
    out.boss = StringOr(root, "boss", "");

    // Every number is clamped in double before it narrows: 1e300 never reaches an int.
    if (const data::JsonValue* v = Member(root, "level", data::kJsonNumber)) {
        const std::int32_t level = ClampToInt32(v->number);
        if (level < 1 || level > 500)
            return Fail(error, "'level' debe estar entre 1 y 500");
        out.level = level;
    }
    // Out-of-range weights are pulled to the nearest limit, 5000 to 1000, where a bad level
    // rejects the file.
    if (const data::JsonValue* v = Member(root, "weight", data::kJsonNumber))
        out.weight = ClampToInt32(std::clamp(v->number, 0.0, 1000.0));

    // Looked up with Find so that a "km" of the wrong form is reported rather than ignored.
    if (const data::JsonValue* km = root.Find("km")) {
        if (km->kind != data::kJsonArray || km->values.size() != 2 || km->values[0].kind != data::kJsonNumber ||
            km->values[1].kind != data::kJsonNumber)
            return Fail(error, "'km' debe ser [mín, máx]");
        out.kmMin = static_cast<float>(km->values[0].number);
        out.kmMax = static_cast<float>(km->values[1].number);
    }

    // The shape a file gets when it names none. It must be settled before the site, whose default
    // and allowed value both come from the shape's row.
    std::size_t shape = kShapeRaiz;
    if (const data::JsonValue* v = Member(root, "shape", data::kJsonString)) {
        if (!FindShape(v->text, shape))
            return Fail(error, "'shape' es raiz, cielo, anillo, maelstrom, atlantida, ferrocarril, templo, fosa, "
                               "caldera, columnata, canon, crater, taller, ciudad, roble, guarida, nido, dunas, "
                               "cantera, forja, santuario o jotunn");
    }
    out.shape = static_cast<ColossalShape>(shape);
    // Starting from the row's own site lets a file leave "site" out. Writing it adds no choice,
    // since the comparison below refuses a different one; it just states the intent.
    std::size_t site = kShapes[shape].site;
    if (const data::JsonValue* v = Member(root, "site", data::kJsonString)) {
        if (!FindName(kSiteNames, v->text, site))
            return Fail(error, "'site' es cumbre, valle, tierra, mar, desierto, volcan o bioma");
    }
    out.site = static_cast<ColossalSite>(site);
    // Taken from the table alone; no JSON key changes it.
    out.footprintRadius = kShapes[shape].footprintRadius;
    if (out.site != kShapes[shape].site)
        return Fail(error, "esa 'shape' no va en ese 'site' (raiz y ferrocarril: cumbre; cielo: valle; anillo: tierra; "
                           "maelstrom y atlantida: mar; templo: desierto; fosa: mar; caldera y ciudad: volcan; "
                           "columnata, canon, crater y taller: valle; roble, guarida, nido, dunas, cantera, forja, "
                           "santuario y jotunn: bioma)");

    // The mask is emptied first because the constructor sets all its bits. Each named biome then
    // sets the bit of its id: ids 3 and 5 give 8 + 32 = 40, and a repeated name changes nothing.
    // For the other sites "biomes" is not read and the mask stays full.
    if (out.site == kSiteBioma) {
        out.biomes = 0;
        if (const data::JsonValue* list = Member(root, "biomes", data::kJsonArray)) {
            for (const data::JsonValue& element : list->values) {
                BiomeId biome = 0;
                // The mask has 64 bits, and shifting by 64 or more is undefined, so larger ids are
                // refused before the shift.
                if (element.kind != data::kJsonString || !ParseBiomeName(element.text, biome) || biome >= 64)
                    return Fail(error, "'biomes': bioma desconocido");
                out.biomes |= std::uint64_t{1} << biome;
            }
        }
        // Reached with a missing list as well as an empty one; a zero mask would match no biome.
        if (out.biomes == 0)
            return Fail(error, "el sitio 'bioma' pide su lista 'biomes'");
    }

    // Priorities have to differ between files, because the loader keeps one definition for each.
    // Two files that both leave this out share the default, and one of them is dropped.
    if (const data::JsonValue* v = Member(root, "priority", data::kJsonNumber)) {
        const std::int32_t priority = ClampToInt32(v->number);
        if (priority < 1 || priority > 30)
            return Fail(error, "'priority' entre 1 y 30");
        out.priority = priority;
    }
    // Like the weight, these last two are clamped rather than refused: a minPeak of 300 becomes
    // 240 and a negative chance becomes 0.
    if (const data::JsonValue* v = Member(root, "minPeak", data::kJsonNumber))
        out.minPeak = std::clamp(ClampToInt32(v->number), 0, 240);
    if (const data::JsonValue* v = Member(root, "chance", data::kJsonNumber))
        out.chance = ClampToInt32(std::clamp(v->number, 0.0, 100.0));
    return true;
}

std::vector<std::string>& RegistryProblems()
{
    // Process-wide with the definitions it speaks of: start-up shows them once.
    static std::vector<std::string> problems;
    return problems;
}

}  // namespace

// These values are what a file gets for the keys it leaves out, since each parse begins with a
// fresh definition. Changing one changes the existing files that rely on it.
ColossalDefinition::ColossalDefinition()
{
    level = 500;
    kmMin = 20.0f;
    kmMax = 1e9f;
    floors = 1;
    rooms = 8;
    weight = 10;
    biomes = ~std::uint64_t{0};
    mound = {blocks::kObsidian,     blocks::kPolishedBasalt, blocks::kAdamantineSlab,
             blocks::kAstralQuartz, blocks::kMagmaBrick,     blocks::kTerracottaOrange};
    fingers = {0, 72, 144, 216, 288};
    // Order of the fields: height, side, role. A raiz file without "platforms" has these tested
    // against its own shaft, so they must be kept in step with the shaft's defaults.
    platforms = {{-68, 1, kPlatformCombate}, {-180, 1, kPlatformMenhir}, {-264, -1, kPlatformLlave}};
}

// Copies the whole-number definition into the floats used as raiz geometry. CheckRaiz keeps the
// values it tests small enough for a float to hold exactly.
RaizGeometry MakeRaizGeometry(const ColossalDefinition& d)
{
    RaizGeometry g;
    g.crownTop = static_cast<float>(d.crownTop);
    g.hallHeight = static_cast<float>(d.hallHeight);
    for (std::size_t i = 0; i < 3; ++i)
        g.hallFloors[i] = static_cast<float>(d.hallFloors[i]);
    g.shaftRadius = static_cast<float>(d.shaft.radius);
    g.shaftTop = static_cast<float>(d.shaft.top);
    g.shaftBottom = static_cast<float>(d.shaft.bottom);
    g.shaftPitch = static_cast<float>(d.shaft.pitch);
    g.cavernCenter = static_cast<float>(d.cavern.center);
    g.cavernRadiusY = static_cast<float>(d.cavern.radiusY);
    g.cavernRadiusX = static_cast<float>(d.cavern.radiusX);
    g.cavernFloor = static_cast<float>(d.cavern.floor);
    g.cavernPitch = static_cast<float>(d.cavern.pitch);
    g.cavernColumnRing = static_cast<float>(d.cavern.columnRing);
    // The same floor as cavernFloor, kept whole as well, so block heights can be compared without
    // a conversion.
    g.cavernFloorBlock = d.cavern.floor;
    // CheckRaiz does not test the column count, so the limit is applied here: 40 becomes 16 and a
    // negative number becomes 0.
    g.cavernColumns = std::clamp(d.cavern.columns, 0, 16);
    return g;
}

// Resets `out` first, so nothing of an earlier parse remains. On failure `out` holds whatever was
// read up to that point and `error` the first problem met. The theme slots are copied from the
// blocks at the end, after ReadTheme has settled them.
bool ParseColossalDefinition(std::string_view text, ColossalDefinition& out, std::string& error)
{
    out = ColossalDefinition{};
    data::JsonValue root;
    data::JsonError jsonError;
    const bool parsed = data::ParseJson(text, root, jsonError);
    if (!parsed || root.kind != data::kJsonObject)
        return Fail(error, "JSON inválido (línea " + std::to_string(parsed ? 1 : jsonError.line) + ")");
    if (!ReadHeader(root, out, error) || !ReadTheme(root, out, error) || !ReadGeometry(root, out, error))
        return false;
    if (out.shape == kShapeCielo && !CheckCielo(out.sky, error))
        return false;
    if (out.shape == kShapeAnillo && !CheckAnillo(out.ring, error))
        return false;
    if (out.shape == kShapeRaiz && !CheckRaiz(out, error))
        return false;
    // The dungeon runtime's nine theme slots.
    out.theme = {out.blocks.work, out.blocks.trim, out.blocks.work, out.blocks.work, out.blocks.column,
                 out.blocks.glyph, 0, 0, 0};
    return true;
}

// Replaces `out` but appends to `problems`. The result is true when this call added no problem
// line; on false, `out` can still hold the definitions that did load.
bool LoadColossalDefinitions(const std::string& dataFolder, std::vector<std::string>& problems,
                             std::vector<ColossalDefinition>& out)
{
    out.clear();
    const std::size_t before = problems.size();
    for (const std::string& path : ListFiles(JoinPath(dataFolder, kFolder), "*.json")) {
        const std::string line = std::string(kProblemFolder) + "/" + std::string(ProblemFileName(path));
        std::string text;
        // A file that cannot be read within the size limit costs one problem line, and the loop
        // goes on with the next.
        if (!ReadTextFile(path, text, kColossalFileCapBytes)) {
            problems.push_back(FormatFileProblem(line, "no se pudo leer"));
            continue;
        }
        ColossalDefinition definition;
        std::string error;
        if (!ParseColossalDefinition(text, definition, error)) {
            problems.push_back(FormatFileProblem(line, error));
            continue;
        }
        out.push_back(std::move(definition));
    }
    // The id breaks ties, so which of two files with the same priority survives depends on their
    // ids and not on the order the folder is listed in. It also puts equal priorities side by side
    // for the pass below.
    std::stable_sort(out.begin(), out.end(), [](const ColossalDefinition& a, const ColossalDefinition& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.id < b.id;
    });
    // The index moves on just when nothing was erased, because erasing brings the next element to
    // the same place. With a, b and c all at priority 5, b goes first, then c is compared with a
    // and goes too. What remains has strictly rising priorities.
    for (std::size_t i = 1; i < out.size();) {
        if (out[i].priority != out[i - 1].priority) {
            ++i;
            continue;
        }
        problems.push_back(std::string(kProblemFolder) + ": '" + out[i].id + "' repite la prioridad " +
                           std::to_string(out[i].priority) + " de '" + out[i - 1].id + "': no se carga");
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return problems.size() == before;
}

// The reference stays valid until the process ends, and files changed after the first call are not
// picked up. Without a data folder the list is empty and no problem is added.
const std::vector<ColossalDefinition>& ColossalDefinitions()
{
    // Function-local static: the first caller loads, any other thread waits for it.
    static const std::vector<ColossalDefinition> definitions = [] {
        std::vector<ColossalDefinition> loaded;
        const std::string folder = FindDataFolder();
        if (!folder.empty())
            LoadColossalDefinitions(folder, RegistryProblems(), loaded);
        return loaded;
    }();
    return definitions;
}

const std::vector<std::string>& ColossalDefinitionProblems()
{
    // Called for its effect: it makes sure the load has run, since before that the problem list
    // would be empty.
    ColossalDefinitions();
    return RegistryProblems();
}
