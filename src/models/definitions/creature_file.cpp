/*
 * Turns the JSON tree of one creature into a CreatureSpecies. ParseCreatureSpecies walks the
 * root's sections in a fixed order and hands them to helpers that check values and store them in
 * the species. The first fault ends the parse with false and one Spanish message in `error`,
 * leaving earlier sections filled in; `problems` is passed along for notes that do not stop it.
 * The order matters: style and movement are known before behavior and anim, which check against
 * them, and spawn comes before faction, which may clear the spawn count.
 */
#include "models/definitions/creature_file.h"

#include <algorithm>
#include <cmath>

#include "content/biome_names.h"
#include "models/definitions/creature_parts.h"
#include "models/model_library.h"
#include "models/voxel_model.h"
#include "rules/stats_loot.h"

namespace game {

namespace {

using data::JsonValue;

// A member of the given kind; a member of another kind counts as absent.
const JsonValue* Member(const JsonValue& object, std::string_view key, std::uint8_t kind)
{
    const JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == kind ? value : nullptr;
}

const JsonValue* Number(const JsonValue& object, std::string_view key)
{
    return Member(object, key, data::kJsonNumber);
}

// The fallback covers a value of the wrong kind as well as a missing key, so "speed": "5" gives
// the default speed without a message. Range checks are left to the caller.
float NumberOr(const JsonValue& object, std::string_view key, float fallback)
{
    const JsonValue* value = Number(object, key);
    return value != nullptr ? static_cast<float>(value->number) : fallback;
}

bool BoolOr(const JsonValue& object, std::string_view key, bool fallback)
{
    const JsonValue* value = Member(object, key, data::kJsonBool);
    return value != nullptr ? value->boolean : fallback;
}

// A string member looked up in a name table: the index, -1 for an unknown name, -2 when
// the member is absent or not a string.
template <std::size_t N>
int NameIndex(const JsonValue& object, std::string_view key, const std::array<std::string_view, N>& names)
{
    const JsonValue* value = Member(object, key, data::kJsonString);
    if (value == nullptr) {
        return -2;
    }
    // Callers tell the two negative results apart: -1 is reported as a fault, while -2 is turned
    // into a default, often by std::max(index, 0), which picks the first name.
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == value->text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A list of exactly three numbers within the bounds.
bool ReadPoint(const JsonValue* value, float low, float high, Vector3& out)
{
    // Null is accepted, so a Find result can be passed straight in; an absent list then fails like
    // a malformed one.
    if (value == nullptr || value->kind != data::kJsonArray || value->values.size() != 3) {
        return false;
    }
    // The numbers are gathered here first so that `out` changes only when all three are good; [1,
    // 2, "x"] leaves it as it was.
    float v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const JsonValue& element = value->values[i];
        if (element.kind != data::kJsonNumber || !std::isfinite(element.number) || element.number < low ||
            element.number > high) {
            return false;
        }
        v[i] = static_cast<float>(element.number);
    }
    out = {v[0], v[1], v[2]};
    return true;
}

// Two numbers [a, b].
bool ReadPair(const JsonValue& value, double& a, double& b)
{
    // Checks the shape alone. Order and limits are up to the caller, which is why each use is
    // followed by its own range test. Neither output is written on failure.
    if (value.kind != data::kJsonArray || value.values.size() != 2 || value.values[0].kind != data::kJsonNumber ||
        value.values[1].kind != data::kJsonNumber) {
        return false;
    }
    a = value.values[0].number;
    b = value.values[1].number;
    return true;
}

// The result is false so that a caller can set the message and leave in one statement, return
// Fail(...).
bool Fail(std::string& error, std::string_view message)
{
    error = message;
    return false;
}

// The position of a name in this table and the next three is cast straight to BodyStyle, Temper,
// MovementType or WanderBehavior. Their order must therefore follow those enums, and the first
// entry is also what an absent key selects.
constexpr std::array<std::string_view, 6> kStyleNames = {"biped", "quadruped", "hopper", "flyer", "insect", "swim"};
constexpr std::array<std::string_view, 3> kTemperNames = {"passive", "defensive", "hostile"};
constexpr std::array<std::string_view, 3> kMovementTypeNames = {"ground", "air", "water"};
constexpr std::array<std::string_view, 4> kBehaviorNames = {"wander", "flowers", "trail", "hover"};
// A position here is a bit number in spawnCaves, which is built through an 8-bit cast. Seven names
// use bits 0 to 6, so there is room for one more before the mask has to widen.
constexpr std::array<std::string_view, 7> kCaveNames = {"limestone", "fault",  "geode", "glacial",
                                                        "fungal",    "magma", "void"};
// Runs parallel to kRangedModels: one index picks both the RangedKind and the model path, so the
// two tables must grow and be reordered together.
constexpr std::array<std::string_view, 9> kRangedNames = {"none",      "arrow",     "dart", "boulder", "nature",
                                                          "shadow",    "lightning", "fire", "ice"};
// The empty first entry keeps the indices aligned with "none". It is not loaded, because
// ReadFaction asks for a model only when the index is above 0.
constexpr std::array<std::string_view, 9> kRangedModels = {"",
                                                           "items/arrow",
                                                           "items/dart",
                                                           "items/boulder",
                                                           "fx/orb_nature",
                                                           "fx/orb_shadow",
                                                           "fx/orb_lightning",
                                                           "fx/orb_fire",
                                                           "fx/orb_ice"};
// Stored as index + 1, unlike the other enum tables, so "warrior" becomes 1 and "villager" 6.
constexpr std::array<std::string_view, 6> kRoleNames = {"warrior", "shieldbearer", "shooter",
                                                        "caster",  "leader",       "villager"};

struct PoseName {
    std::string_view name;
    FactionPose pose;
};
// Each name carries its pose, so this table can be reordered freely, which the tables matched by
// position cannot.
constexpr std::array<PoseName, 8> kPoseNames = {{{"none", FactionPose::kNone},
                                                 {"slash", FactionPose::kSlash},
                                                 {"heavy", FactionPose::kHeavy},
                                                 {"thrust", FactionPose::kThrust},
                                                 {"bow", FactionPose::kBow},
                                                 {"gun", FactionPose::kGun},
                                                 {"staff", FactionPose::kStaff},
                                                 {"block", FactionPose::kBlock}}};

// The body a dungeon-boss animation set needs.
struct DungeonNeed {
    BossAnimation animation;
    BodyStyle style;
    int movement;  // -1 any
    std::string_view message;
};
constexpr std::string_view kBipedOnly = "'anim.dungeon' sólo vale para bípedos";
// Looked up by the position of the name in kBossAnimationNames, not by searching for the number in
// the first column. Row 0 holds animation 1, row 1 holds 2 and so on, so the rows must stay in the
// order of that list and cover all of it; the index is not checked against this table's size.
constexpr std::array<DungeonNeed, 30> kDungeonNeeds = {{
    {1, BodyStyle::kBiped, -1, kBipedOnly},
    {2, BodyStyle::kBiped, -1, kBipedOnly},
    {3, BodyStyle::kBiped, -1, kBipedOnly},
    {4, BodyStyle::kSwim, -1, "'anim.dungeon': escila sólo vale para los que nadan (swim)"},
    {5, BodyStyle::kBiped, -1, kBipedOnly},
    {6, BodyStyle::kQuadruped, -1, "'anim.dungeon': excavadora sólo vale para cuadrúpedos"},
    {7, BodyStyle::kSwim, -1, "'anim.dungeon': gorgona sólo vale para los que nadan (swim)"},
    {8, BodyStyle::kBiped, -1, kBipedOnly},
    {9, BodyStyle::kBiped, -1, kBipedOnly},
    {10, BodyStyle::kSwim, -1, "'anim.dungeon': rey_triton sólo vale para los que nadan (swim)"},
    {11, BodyStyle::kFlyer, 1, "'anim.dungeon': kukulcan sólo vale para voladores (flyer, movement.type air)"},
    {12, BodyStyle::kQuadruped, -1, "'anim.dungeon': hrimfaxi sólo vale para cuadrúpedos"},
    {13, BodyStyle::kBiped, -1, kBipedOnly},
    {14, BodyStyle::kBiped, -1, kBipedOnly},
    {15, BodyStyle::kQuadruped, -1, "'anim.dungeon': vorgrath sólo vale para cuadrúpedos"},
    {16, BodyStyle::kSwim, -1, "'anim.dungeon': leviatan sólo vale para los que nadan (swim)"},
    {17, BodyStyle::kBiped, -1, kBipedOnly},
    {18, BodyStyle::kBiped, -1, kBipedOnly},
    {19, BodyStyle::kBiped, -1, kBipedOnly},
    {20, BodyStyle::kBiped, -1, kBipedOnly},
    {21, BodyStyle::kFlyer, 1, "'anim.dungeon': zephyros sólo vale para voladores (flyer, movement.type air)"},
    {22, BodyStyle::kHopper, 0, "'anim.dungeon': ouroboros sólo vale para los que ruedan (hopper, de tierra)"},
    {23, BodyStyle::kSwim, 2, "'anim.dungeon': karybdis sólo vale para los que nadan (swim, movement.type water)"},
    {24, BodyStyle::kBiped, 0, "'anim.dungeon': thorkael sólo vale para bípedos de tierra"},
    {25, BodyStyle::kHopper, 0, "'anim.dungeon': ankhor sólo vale para los que se deslizan (hopper, de tierra)"},
    {26, BodyStyle::kQuadruped, 0, "'anim.dungeon': behemoth sólo vale para cuadrúpedos de tierra"},
    {27, BodyStyle::kFlyer, 1, "'anim.dungeon': aethelgard sólo vale para voladores (flyer, movement.type air)"},
    {28, BodyStyle::kSwim, 2, "'anim.dungeon': kraken sólo vale para los que nadan (swim, movement.type water)"},
    {29, BodyStyle::kBiped, 0, "'anim.dungeon': golem_origen y demiurgo sólo valen para bípedos de tierra"},
    {30, BodyStyle::kBiped, 0, "'anim.dungeon': golem_origen y demiurgo sólo valen para bípedos de tierra"},
}};

// Once a movement block exists, a key missing from it takes the default written here, not the
// value the species already held. Without the block the species keeps its own values.
bool ReadMovement(const JsonValue& movement, CreatureSpecies& s, std::string& error)
{
    const float speed = NumberOr(movement, "speed", 3.0f);
    const float width = NumberOr(movement, "width", 0.8f);
    const float height = NumberOr(movement, "height", 0.9f);
    // Written as the negation of the accepted ranges so that NaN, for which every comparison is
    // false, is refused too. The speed must lie strictly above its lower limit, while the other
    // limits are inclusive: a width of 0.2 in the file casts to the same float as 0.2f and passes.
    if (!(speed > kLeastCreatureSpeed && speed <= kMostCreatureSpeed && width >= 0.2f && width <= 3.0f &&
          height >= 0.2f && height <= 4.0f)) {
        return Fail(error, "'movement' fuera de rango (speed 0-20, width 0.2-3, height 0.2-4)");
    }
    s.speed = speed;
    s.width = width;
    s.height = height;
    s.swimmer = BoolOr(movement, "swimmer", false);
    // Checked whether or not the creature is a swimmer, so a bad floatDepth is a fault on a land
    // animal as well.
    const float floatDepth = NumberOr(movement, "floatDepth", 0.7f);
    if (!(floatDepth >= 0.2f && floatDepth <= 0.95f)) {
        return Fail(error, "'movement.floatDepth' debe estar entre 0.2 y 0.95");
    }
    s.floatDepth = floatDepth;
    const int type = NameIndex(movement, "type", kMovementTypeNames);
    if (type == -1) {
        return Fail(error, "'movement.type' debe ser ground, air o water");
    }
    // An absent type gives -2, which max raises to 0, ground. An unknown name has already been
    // refused, so a typo cannot pass as ground.
    s.movementType = static_cast<MovementType>(std::max(type, 0));
    const float depthMin = NumberOr(movement, "depthMin", 1.0f);
    const float depthMax = NumberOr(movement, "depthMax", 8.0f);
    // The two defaults take part in the check. A file giving only depthMin 10 fails, because
    // depthMax is then 8 and the pair is out of order.
    if (!(depthMin >= 0.0f && depthMin <= depthMax && depthMax <= 256.0f)) {
        return Fail(error, "'movement.depthMin/depthMax' fuera de rango (0 <= mín <= máx <= 256)");
    }
    s.depthMin = depthMin;
    s.depthMax = depthMax;
    // Uses Find rather than Member, so a value of the wrong kind is reported instead of being
    // taken as absent. If the key is missing, the species keeps its flight heights.
    if (const JsonValue* fly = movement.Find("flyHeight")) {
        double low = 0.0;
        double high = 0.0;
        if (!ReadPair(*fly, low, high)) {
            return Fail(error, "'movement.flyHeight' debe ser [mín, máx] en metros");
        }
        if (!(low >= 0.1 && low <= high && high <= 40.0)) {
            return Fail(error, "'movement.flyHeight' fuera de rango (0.1 <= mín <= máx <= 40)");
        }
        s.flyHeightMin = static_cast<float>(low);
        s.flyHeightMax = static_cast<float>(high);
    }
    return true;
}

bool ReadSpawn(const JsonValue& spawn, CreatureSpecies& s, std::string& error)
{
    const double count = spawn.GetNumber("count", 2.0);
    const double group = spawn.GetNumber("group", 1.0);
    // The limits are tested before the casts below, which keeps the conversion to an integer
    // within range. Fractions are then cut off: a count of 2.9 is stored as 2.
    if (!(count >= 0.0 && count <= kMostSpawnCount && group >= kLeastSpawnGroup && group <= kMostSpawnGroup)) {
        return Fail(error, "'spawn' fuera de rango (count 0-64, group 1-16)");
    }
    s.spawnCount = static_cast<std::int32_t>(count);
    s.spawnGroup = static_cast<std::int32_t>(group);
    s.farFromStart = BoolOr(spawn, "farFromStart", false);
    if (const JsonValue* hours = spawn.Find("hours")) {
        double from = 0.0;
        double to = 0.0;
        // Both hours must lie in 0 to 24 but need not ascend: [20, 6] is accepted and stored as
        // given, so code using the window must handle a start later than its end.
        if (!ReadPair(*hours, from, to) || from < 0.0 || from > 24.0 || to < 0.0 || to > 24.0) {
            return Fail(error, "'spawn.hours' debe ser [desde, hasta] entre 0 y 24");
        }
        s.spawnHoursFrom = static_cast<float>(from);
        s.spawnHoursTo = static_cast<float>(to);
    }
    // Kept outside the block because the caves section below needs to know whether the file had a
    // biome list at all.
    const JsonValue* biomes = spawn.Find("biomes");
    if (biomes != nullptr) {
        if (biomes->kind != data::kJsonArray || biomes->values.empty()) {
            return Fail(error, "'spawn.biomes' debe ser una lista de biomas");
        }
        // An explicit list replaces the species' mask instead of adding to it. An empty list was
        // refused above, so the mask ends up with at least one biome.
        s.spawnBiomes = 0;
        for (const JsonValue& element : biomes->values) {
            BiomeId biome = 0;
            if (element.kind != data::kJsonString || !ParseBiomeName(element.text, biome)) {
                return Fail(error,
                            "'spawn.biomes': bioma desconocido (ocean, beach, plains, forest, swamp, mountains, "
                            "snowy, river, savanna, desert, jungle)");
            }
            // One bit per biome: id 5 sets the value 32, and naming a biome twice changes nothing.
            // The & 63 keeps the shift count below the width of the 64-bit mask, since a larger
            // shift is undefined in C++.
            s.spawnBiomes |= std::uint64_t{1} << (biome & 63);
        }
    }
    if (const JsonValue* caves = spawn.Find("caves")) {
        if (caves->kind != data::kJsonArray || caves->values.empty()) {
            return Fail(error, "'spawn.caves' debe ser una lista de estratos");
        }
        for (const JsonValue& element : caves->values) {
            // A non-string element is mapped to end() as well, so it shares the unknown-name
            // message below.
            const auto found = element.kind == data::kJsonString
                                   ? std::find(kCaveNames.begin(), kCaveNames.end(), element.text)
                                   : kCaveNames.end();
            if (found == kCaveNames.end()) {
                return Fail(error,
                            "'spawn.caves': estrato desconocido (limestone, fault, geode, glacial, fungal, magma, void)");
            }
            // The table position becomes the bit: "geode" is at 2 and adds 4, "void" is at 6 and
            // adds 64, so both together give 68. The bits are added to whatever the mask already
            // held.
            s.spawnCaves |= static_cast<std::uint8_t>(1u << (found - kCaveNames.begin()));
        }
        // A creature that lists caves but no biomes loses its biome mask, so it does not keep the
        // default biomes beside its caves. When both lists are given, both masks stand.
        if (biomes == nullptr) {
            s.spawnBiomes = 0;
        }
    }
    for (const std::string_view key : {std::string_view("temperature"), std::string_view("humidity")}) {
        const JsonValue* range = spawn.Find(key);
        if (range == nullptr) {
            continue;
        }
        double low = 0.0;
        double high = 0.0;
        // ReadPair comes first, so the limits are compared only after both numbers have been read.
        // The two keys share one message, whichever is at fault.
        if (!ReadPair(*range, low, high) || !(low >= -1.0 && low <= high && high <= 1.0)) {
            return Fail(error, "'spawn.temperature' y 'spawn.humidity' deben ser [mín, máx] entre -1 y 1");
        }
        // References choose the target fields, which lets one loop body serve both keys. An absent
        // key has already moved on to the next, leaving its pair untouched.
        float& min = key == "temperature" ? s.temperatureMin : s.humidityMin;
        float& max = key == "temperature" ? s.temperatureMax : s.humidityMax;
        min = static_cast<float>(low);
        max = static_cast<float>(high);
    }
    return true;
}

// A variant index of the anim block: -1 or 1..15, stored truncated.
bool ReadVariantIndex(const JsonValue& anim, std::string_view key, std::int32_t& out, std::string& error)
{
    const JsonValue* value = Number(anim, key);
    // Both cases leave `out` as it is: -1 is not stored but means that the species' current value
    // stays.
    if (value == nullptr || value->number == -1.0) {
        return true;
    }
    // The range is tested before the fraction is dropped, so 3.7 becomes 3, while 0.5 and 15.5 are
    // refused even though 15.5 would truncate to 15.
    if (!(value->number >= 1.0 && value->number <= 15.0)) {
        return Fail(error, "'anim." + std::string(key) + "' debe estar entre 1 y 15");
    }
    out = static_cast<std::int32_t>(value->number);
    return true;
}

// A string member that is one fixed word: 1 for it, 0 for empty or missing, -1 otherwise.
int OneWord(const JsonValue& object, std::string_view key, std::string_view word)
{
    // A value that is not a string counts as missing and gives 0. Callers treat a negative result
    // as a fault and store 0 or 1 directly.
    const JsonValue* value = Member(object, key, data::kJsonString);
    if (value == nullptr || value->text.empty()) {
        return 0;
    }
    return value->text == word ? 1 : -1;
}

bool ReadAnim(const JsonValue& anim, CreatureSpecies& s, std::string& error)
{
    // Unlike in the movement block, the fallbacks are the species' current values, so an absent
    // key keeps them. The check below applies to those kept values too.
    const float flapRate = NumberOr(anim, "flapRate", s.flapRate);
    const float flapAngle = NumberOr(anim, "flapAngle", s.flapAngle);
    if (!(flapRate >= 0.5f && flapRate <= 40.0f && flapAngle >= 0.05f && flapAngle <= 1.6f)) {
        return Fail(error, "'anim' fuera de rango (flapRate 0.5-40, flapAngle 0.05-1.6)");
    }
    s.flapRate = flapRate;
    s.flapAngle = flapAngle;
    if (const JsonValue* gait = Member(anim, "gait", data::kJsonString)) {
        constexpr std::array<std::string_view, 4> kGaits = {"trot", "amble", "bound", "trot_bound"};
        const auto found = std::find(kGaits.begin(), kGaits.end(), gait->text);
        if (!gait->text.empty() && found == kGaits.end()) {
            return Fail(error, "'anim.gait' debe ser trot, amble, bound o trot_bound");
        }
        // The empty text has to be tested again here. It is not in the table, so `found` is end()
        // and the subtraction would give 4, past the last gait. Empty gives 0, the same as "trot".
        s.gait = gait->text.empty() ? 0 : static_cast<std::uint8_t>(found - kGaits.begin());
    }
    // "idle" may be a boolean or a string. This reads the boolean form; for a string it keeps the
    // current value, and the string branch further down decides.
    s.idle = BoolOr(anim, "idle", s.idle);
    // The failing call has already written the message, so a plain false is enough. The || also
    // skips the second read after a fault, which keeps the first message.
    if (!ReadVariantIndex(anim, "furyVariant", s.furyVariant, error) ||
        !ReadVariantIndex(anim, "attackVariant", s.attackVariant, error)) {
        return false;
    }
    s.furyPiece = BoolOr(anim, "furyPiece", false);
    const int trail = OneWord(anim, "trail", "frost");
    if (trail < 0) {
        return Fail(error, "'anim.trail' sólo puede ser frost");
    }
    s.trail = static_cast<std::uint8_t>(trail);
    if (const JsonValue* idle = Member(anim, "idle", data::kJsonString)) {
        if (idle->text == "wolf") {
            s.idle = true;
            s.wolfIdle = true;
        } else if (idle->text == "bear") {
            // "bear" turns on the idle without setting wolfIdle; that flag alone tells the two
            // string forms apart.
            s.idle = true;
        } else {
            return Fail(error, "'anim.idle' debe ser true, \"bear\" o \"wolf\"");
        }
    }
    if (const JsonValue* mouth = anim.Find("mouth")) {
        // ReadPoint would refuse these shapes too. Testing them first gives a wrong shape its own
        // message, apart from that for numbers out of bounds.
        if (mouth->kind != data::kJsonArray || mouth->values.size() != 3) {
            return Fail(error, "'anim.mouth' debe ser [x, y, z] (vóxeles desde la cabeza)");
        }
        if (!ReadPoint(mouth, -64.0f, 64.0f, s.mouth)) {
            return Fail(error, "'anim.mouth': números entre -64 y 64");
        }
    }
    if (const JsonValue* flight = Member(anim, "flight", data::kJsonString); flight != nullptr && !flight->text.empty()) {
        if (flight->text == "roc") {
            s.flight = 1;
        } else if (flight->text == "dragon") {
            // The style comes from ReadIdentity, which runs before any anim block is read. "roc"
            // has no such requirement and is accepted for every style.
            if (s.style != BodyStyle::kFlyer) {
                return Fail(error, "'anim.flight': dragon sólo vale para voladores (flyer)");
            }
            s.flight = 2;
        } else {
            return Fail(error, "'anim.flight' debe ser roc o dragon");
        }
    }
    const int crawl = OneWord(anim, "crawl", "centipede");
    if (crawl < 0) {
        return Fail(error, "'anim.crawl' sólo puede ser centipede");
    }
    s.crawl = static_cast<std::uint8_t>(crawl);
    const int giant = OneWord(anim, "giant", "jotunn");
    if (giant < 0) {
        return Fail(error, "'anim.giant' sólo puede ser jotunn");
    }
    if (giant == 1 && s.style != BodyStyle::kBiped) {
        return Fail(error, "'anim.giant' sólo vale para bípedos");
    }
    s.giant = static_cast<std::uint8_t>(giant);
    if (!ReadVariantIndex(anim, "heartVariant", s.heartVariant, error)) {
        return false;
    }
    if (const JsonValue* heart = anim.Find("heart")) {
        if (heart->kind != data::kJsonArray || heart->values.size() != 3) {
            return Fail(error, "'anim.heart' debe ser [x, y, z] (vóxeles desde los pies)");
        }
        if (!ReadPoint(heart, -128.0f, 128.0f, s.heart)) {
            return Fail(error, "'anim.heart': números entre -128 y 128");
        }
    }
    if (const JsonValue* dungeon = Member(anim, "dungeon", data::kJsonString);
        dungeon != nullptr && !dungeon->text.empty()) {
        // The empty string was excluded by the condition above and means no dungeon animation; any
        // other text must match a name exactly.
        const auto found = std::find(kBossAnimationNames.begin(), kBossAnimationNames.end(), dungeon->text);
        if (found == kBossAnimationNames.end()) {
            return Fail(error,
                        "'anim.dungeon' debe ser torvald, griknash, van_der_meer, escila, golem_supervisor, "
                        "excavadora, gorgona, morkath, akhen_sun, rey_triton, kukulcan, hrimfaxi, vulcanus, "
                        "morrigan, vorgrath, leviatan, carillon, kharra, poseidon, rey_enano, zephyros, "
                        "ouroboros, karybdis, thorkael, ankhor, behemoth, aethelgard, kraken, golem_origen o "
                        "demiurgo");
        }
        const DungeonNeed& need = kDungeonNeeds[static_cast<std::size_t>(found - kBossAnimationNames.begin())];
        // A movement of -1 in the table skips the second test. Row 11 asks for a flyer and
        // movement 1, which is air; a flyer whose movement block names no type has 0, ground, and
        // is refused with that row's message.
        if (s.style != need.style ||
            (need.movement >= 0 && static_cast<int>(s.movementType) != need.movement)) {
            return Fail(error, need.message);
        }
        s.dungeon = need.animation;
    }
    return true;
}

bool ReadHalo(const JsonValue& halo, CreatureSpecies& s, std::string& error)
{
    constexpr std::string_view kMessage = "'halo' necesita \"color\": \"RRGGBB\", size 0-8 y pulse 0-10";
    if (halo.kind != data::kJsonObject) {
        return Fail(error, kMessage);
    }
    const JsonValue* color = Member(halo, "color", data::kJsonString);
    std::uint32_t packed = 0;
    const float size = NumberOr(halo, "size", 0.5f);
    const float pulse = NumberOr(halo, "pulse", 0.5f);
    // The color is required, while size and pulse have defaults. Size must be above 0, whereas a
    // pulse of exactly 0 is allowed. Nothing is stored until all three pass.
    if (color == nullptr || !ParseColourString(color->text, packed) || !(size > 0.0f && size <= 8.0f) ||
        !(pulse >= 0.0f && pulse <= 10.0f)) {
        return Fail(error, kMessage);
    }
    // Swaps the first and third bytes, keeps the second and drops the top one, so the halo colour
    // has another byte order than the packed value. For example, 0xFF332211 becomes 0x112233.
    s.haloColour = ((packed & 0xFFu) << 16) | (packed & 0xFF00u) | ((packed >> 16) & 0xFFu);
    s.haloSize = size;
    s.haloPulse = pulse;
    return true;
}

bool ReadOnHit(const JsonValue& abilities, CreatureSpecies& s, std::string& error)
{
    const JsonValue* onHit = Member(abilities, "onHit", data::kJsonObject);
    // No onHit object simply means no ability. Once the object is present its type becomes
    // mandatory, and a missing or unknown one is a fault.
    if (onHit == nullptr) {
        return true;
    }
    const JsonValue* type = Member(*onHit, "type", data::kJsonString);
    OnHitAbility ability = OnHitAbility::kNone;
    if (type != nullptr && type->text == "steal") {
        ability = OnHitAbility::kSteal;
    } else if (type != nullptr && type->text == "blind") {
        ability = OnHitAbility::kBlind;
    } else if (type != nullptr && type->text == "invert") {
        ability = OnHitAbility::kInvert;
    } else {
        return Fail(error, "'abilities.onHit.type' debe ser steal, blind o invert");
    }
    const float seconds = NumberOr(*onHit, "seconds", 3.0f);
    const float chance = NumberOr(*onHit, "chance", 0.3f);
    if (!(seconds >= 0.3f && seconds <= 20.0f && chance >= 0.0f && chance <= 1.0f)) {
        return Fail(error, "'abilities.onHit': 'seconds' va de 0,3 a 20 y 'chance' de 0 a 1");
    }
    s.onHit = ability;
    s.onHitSeconds = seconds;
    s.onHitChance = chance;
    return true;
}

// A hand that is left out is fine, but one that is present must have a valid grip. The model is
// optional, and the result of loading it is not tested here, so only the grip can make this return
// false.
bool ReadHand(const JsonValue& faction, std::string_view side, ModelLibrary& library, HandHold& hand,
              std::vector<std::string>& problems, std::string& error)
{
    const JsonValue* value = faction.Find(side);
    if (value == nullptr) {
        return true;
    }
    if (const JsonValue* model = Member(*value, "model", data::kJsonString)) {
        hand.model = library.GetOrLoad(model->text, 0, problems);
    }
    if (!ReadPoint(value->Find("grip"), -64.0f, 64.0f, hand.grip)) {
        return Fail(error, "'faction." + std::string(side) + ".grip' debe ser [x, y, z]");
    }
    return true;
}

bool ReadFaction(const JsonValue& faction, ModelLibrary& library, CreatureSpecies& s,
                 std::vector<std::string>& problems, std::string& error)
{
    const JsonValue* id = Member(faction, "id", data::kJsonString);
    if (id == nullptr || !IsValidCreatureId(id->text)) {
        return Fail(error, "'faction.id' ausente o inválido");
    }
    s.factionId = id->text;
    const int role = NameIndex(faction, "role", kRoleNames);
    if (role == -1) {
        return Fail(error, "'faction.role' debe ser warrior, shieldbearer, shooter, caster, leader o villager");
    }
    // Shifts the index by one: "shooter" is at 2 and is stored as 3. An absent role gives 1, the
    // same as "warrior", so this never stores 0.
    s.factionRole = static_cast<FactionRole>(role < 0 ? 1 : role + 1);
    s.factionPose = FactionPose::kSlash;
    if (const JsonValue* pose = Member(faction, "pose", data::kJsonString)) {
        const auto found = std::find_if(kPoseNames.begin(), kPoseNames.end(),
                                        [&](const PoseName& entry) { return entry.name == pose->text; });
        if (found == kPoseNames.end()) {
            return Fail(error, "'faction.pose' debe ser none, slash, heavy, thrust, bow, gun, staff o block");
        }
        s.factionPose = found->pose;
    }
    if (!ReadHand(faction, "right", library, s.rightHand, problems, error) ||
        !ReadHand(faction, "left", library, s.leftHand, problems, error)) {
        return false;
    }
    if (const JsonValue* ranged = faction.Find("ranged")) {
        // An absent key is fine, but one that is present and not a string is a fault here, unlike
        // for "role" and "pose", where it falls back to the default.
        const int kind = ranged->kind == data::kJsonString ? NameIndex(faction, "ranged", kRangedNames) : -1;
        if (kind < 0) {
            return Fail(error,
                        "'faction.ranged' debe ser none, arrow, dart, boulder, nature, shadow, lightning, fire o ice");
        }
        // With "none" the ranged fields stay as they were and "range" is neither read nor checked,
        // so a bad range goes unnoticed there.
        if (kind > 0) {
            s.rangedKind = static_cast<RangedKind>(kind);
            s.rangedModel = library.GetOrLoad(kRangedModels[static_cast<std::size_t>(kind)], 0, problems);
            const float range = NumberOr(faction, "range", 14.0f);
            if (!(range >= 4.0f && range <= 40.0f)) {
                return Fail(error, "'faction.range' debe estar entre 4 y 40");
            }
            s.rangedRange = range;
        }
    }
    // Faction members do not spawn on their own unless "roam" is true. This overrides the count
    // read from the spawn block, so it has to run after ReadSpawn, which would otherwise write the
    // count back.
    if (!BoolOr(faction, "roam", false)) {
        s.spawnCount = 0;
    }
    return true;
}

bool ReadAppearance(const JsonValue& list, CreatureSpecies& s, std::string& error)
{
    // Stands in for list elements that are not objects. They then read as an option with no id,
    // indices or choices and end in the shared fault below, without a branch of their own.
    static const JsonValue kEmpty;
    for (const JsonValue& element : list.values) {
        const JsonValue& option = element.kind == data::kJsonObject ? element : kEmpty;
        AppearanceOption out;
        if (const JsonValue* id = Member(option, "id", data::kJsonString)) {
            out.id = id->text;
        }
        const JsonValue* name = Member(option, "name", data::kJsonString);
        out.name = name != nullptr ? name->text : out.id;
        if (const JsonValue* indices = Member(option, "indices", data::kJsonArray)) {
            for (const JsonValue& index : indices->values) {
                // Numbers outside 1 to 255 and other kinds are dropped without a message, which
                // keeps the cast to 8 bits from wrapping: 256 is skipped rather than becoming 0.
                if (index.kind == data::kJsonNumber && index.number >= 1.0 && index.number <= 255.0) {
                    out.indices.push_back(static_cast<std::uint8_t>(index.number));
                }
            }
        }
        if (const JsonValue* choices = Member(option, "choices", data::kJsonArray)) {
            for (const JsonValue& choice : choices->values) {
                const JsonValue* color = choice.kind == data::kJsonObject ? Member(choice, "color", data::kJsonString)
                                                                          : nullptr;
                std::uint32_t colour = 0;
                // A choice without a readable color is skipped before either list grows, so
                // choiceNames and choiceColours keep the same length.
                if (color == nullptr || !ParseColourString(color->text, colour)) {
                    continue;
                }
                const JsonValue* choiceName = Member(choice, "name", data::kJsonString);
                // An empty name is stored when none is given, because the two lists are matched by
                // index and a gap would shift the later names onto the wrong colours.
                out.choiceNames.push_back(choiceName != nullptr ? choiceName->text : std::string());
                out.choiceColours.push_back(colour);
            }
        }
        // Counts what survived the filtering, not what the file listed: three choices of which two
        // have bad colours leave one, and the option is refused.
        if (out.id.empty() || out.indices.empty() || out.choiceColours.size() < 2) {
            return Fail(error,
                        "'appearance': cada opción necesita id, índices y al menos dos elecciones con color RRGGBB");
        }
        s.appearance.push_back(std::move(out));
    }
    return true;
}

bool ReadTags(const JsonValue& tags, CreatureSpecies& s, std::string& error)
{
    if (tags.kind != data::kJsonArray) {
        return Fail(error, "'tags' debe ser una lista de etiquetas");
    }
    // Tags are appended in file order and repeats are kept. An empty list is valid, and tags read
    // before a bad one stay in the species.
    for (const JsonValue& tag : tags.values) {
        if (tag.kind != data::kJsonString || tag.text.empty()) {
            return Fail(error, "cada etiqueta de 'tags' es un texto");
        }
        s.tags.push_back(tag.text);
    }
    return true;
}

// Cannot fail. The mere presence of the block turns both leap and demolish on, even as {}; a file
// has to set them to false to switch them off.
void ReadBossAbilities(const JsonValue& abilities, CreatureSpecies& s)
{
    s.leap = BoolOr(abilities, "leap", true);
    s.demolish = BoolOr(abilities, "demolish", true);
    if (const JsonValue* minions = Member(abilities, "minions", data::kJsonArray)) {
        for (const JsonValue& minion : minions->values) {
            // Takes the first four strings and ignores the rest without a message. Elements of
            // other kinds do not use up a place.
            if (s.minions.size() < 4 && minion.kind == data::kJsonString) {
                s.minions.push_back(minion.text);
            }
        }
    }
}

// The keys from "id" to "loot".
bool ReadIdentity(const JsonValue& root, CreatureSpecies& s, std::string& error, float voxelSize)
{
    const JsonValue* id = Member(root, "id", data::kJsonString);
    if (id == nullptr || !IsValidCreatureId(id->text)) {
        return Fail(error, "'id' ausente o inválido (sólo a-z, 0-9 y _, máx. 48)");
    }
    s.id = id->text;
    const JsonValue* name = Member(root, "name", data::kJsonString);
    s.name = name != nullptr ? name->text : s.id;
    if (const JsonValue* description = Member(root, "description", data::kJsonString)) {
        s.description = description->text;
    }
    const int style = NameIndex(root, "style", kStyleNames);
    if (style == -1) {
        return Fail(error, "'style' debe ser biped, quadruped, hopper, flyer, insect o swim");
    }
    s.style = static_cast<BodyStyle>(std::max(style, 0));
    // A positive size from the caller wins over the file's key; zero or less means the file
    // decides, with 0.1 as the default. Either way the value goes through the same range check.
    float size = voxelSize > 0.0f ? voxelSize : NumberOr(root, "voxelSize", 0.1f);
    if (!(size >= kLeastVoxelSize && size <= kMostVoxelSize)) {
        return Fail(error, "'voxelSize' debe estar entre 0.02 y 0.5");
    }
    s.voxelSize = size;
    return true;
}

}  // namespace

// Also used for faction ids. The length limit is 48 bytes, and the explicit ranges accept plain
// ASCII whatever the locale, so capitals, spaces, accents and path characters are refused.
bool IsValidCreatureId(std::string_view id)
{
    if (id.empty() || id.size() > 48) {
        return false;
    }
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

bool ParseColourString(std::string_view text, std::uint32_t& colour)
{
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    // Measured after the optional '#' is removed, so "#FF8000" and "FF8000" both pass, while
    // three-digit and eight-digit forms do not.
    if (text.size() != 6) {
        return false;
    }
    std::uint32_t rgb = 0;
    for (const char c : text) {
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            return false;
        }
        // Each digit moves the earlier ones up four bits: "1A" goes from 0x1 to 0x1A. Six digits
        // fill 24 bits, so nothing is shifted out.
        rgb = (rgb << 4) | digit;
    }
    // `colour` is written only here, so a failed parse leaves the caller's value alone. The
    // shifted values are not masked: for FF8000, rgb >> 8 is 0xFF80, with red still above green,
    // so this relies on PackRgba taking the low byte of each argument.
    colour = ::PackRgba(rgb >> 16, rgb >> 8, rgb, 255u);
    return true;
}

// Reports nothing: a missing slot, or a list that does not have three elements, leaves that slot's
// vector as it was. The order of kSlots fixes the array index, so helmet is 0 and boots is 3.
void ReadArmorFit(const JsonValue& fit, std::array<Vector3, 4>& scale, std::array<Vector3, 4>& offset)
{
    constexpr std::array<std::string_view, 4> kSlots = {"helmet", "chest", "legs", "boots"};
    const auto readSlots = [&](const JsonValue& object, std::array<Vector3, 4>& out, float low, float high) {
        for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
            const JsonValue* list = Member(object, kSlots[slot], data::kJsonArray);
            if (list == nullptr || list->values.size() != 3) {
                continue;
            }
            float v[3];
            for (std::size_t i = 0; i < 3; ++i) {
                const JsonValue& element = list->values[i];
                const double number = element.kind == data::kJsonNumber ? element.number : 1.0;
                // Out-of-range numbers are pulled to the nearest limit instead of being refused; a
                // scale of 3 is stored as 2.
                v[i] = std::clamp(static_cast<float>(number), low, high);
            }
            out[slot] = {v[0], v[1], v[2]};
        }
    };
    if (fit.kind != data::kJsonObject) {
        return;
    }
    // The scales sit directly under the slot names in `fit`, while the offsets use the same names
    // one level down, inside "offset". One lambda therefore reads both, with different limits.
    readSlots(fit, scale, 0.5f, 2.0f);
    if (const JsonValue* offsets = Member(fit, "offset", data::kJsonObject)) {
        readSlots(*offsets, offset, -8.0f, 8.0f);
    }
}

// The species is not reset here, and tags, minions, appearance options and cave bits are added to
// what it holds, so the caller should pass a fresh one. `items` and `parts` may be null, and a
// voxelSize of zero or less leaves the size to the file. After false, the species is only partly
// filled and should not be used.
bool ParseCreatureSpecies(const JsonValue& root, ModelLibrary& library, CreatureSpecies& s, std::string& error,
                          std::vector<std::string>& problems, const ItemRegistry* items, const JsonValue* parts,
                          float voxelSize)
{
    if (root.kind != data::kJsonObject) {
        return Fail(error, "el archivo debe ser un objeto {...}");
    }
    // Runs first because later steps need its results: the id is passed to the stats and loot
    // parsers along with `problems`, and the style is checked by the anim block.
    if (!ReadIdentity(root, s, error, voxelSize)) {
        return false;
    }
    if (const JsonValue* fit = root.Find("armorFit")) {
        ReadArmorFit(*fit, s.armorFitScale, s.armorFitOffset);
    }
    if (const JsonValue* movement = Member(root, "movement", data::kJsonObject)) {
        if (!ReadMovement(*movement, s, error)) {
            return false;
        }
    }
    const int temper = NameIndex(root, "temper", kTemperNames);
    if (temper == -1) {
        return Fail(error, "'temper' debe ser passive, defensive o hostile");
    }
    s.temper = static_cast<Temper>(std::max(temper, 0));
    if (const JsonValue* stats = root.Find("stats")) {
        // No result is checked here or for loot, so these two sections do not stop the parse; they
        // are given `problems` instead of `error`.
        ParseCreatureStats(*stats, s.stats, s.id, problems);
    }
    // Without an item registry the loot section is skipped entirely, and the species keeps the
    // loot it came with.
    if (const JsonValue* loot = root.Find("loot"); loot != nullptr && items != nullptr) {
        ParseLootSection(*loot, *items, s.loot, s.id, problems);
    }
    if (const JsonValue* unique = root.Find("unique")) {
        if (!ParseUniqueSection(*unique, s.unique, error)) {
            return false;
        }
    }
    if (const JsonValue* tame = root.Find("tame")) {
        if (!ParseTameSection(*tame, items, s.tame, error)) {
            return false;
        }
    }
    if (const JsonValue* boss = root.Find("boss")) {
        // ParseBossSection resets s.boss before reading, so nothing from an earlier value
        // survives. A fault in the boss section rejects the whole creature.
        if (!ParseBossSection(*boss, s.boss, error)) {
            return false;
        }
    }
    if (const JsonValue* effects = root.Find("effects")) {
        if (!ParseEffectList(*effects, s.effects, error)) {
            return false;
        }
    }
    if (const JsonValue* tags = root.Find("tags")) {
        if (!ReadTags(*tags, s, error)) {
            return false;
        }
    }
    const int behavior = NameIndex(root, "behavior", kBehaviorNames);
    if (behavior == -1) {
        return Fail(error, "'behavior' debe ser wander, flowers, trail o hover");
    }
    s.behavior = static_cast<WanderBehavior>(std::max(behavior, 0));
    // Needs the movement type read above. "flowers" without an air type is refused, while
    // "wander", which is also the default, and "trail" go with any type.
    if ((s.behavior == WanderBehavior::kFlowers || s.behavior == WanderBehavior::kHover) &&
        s.movementType != MovementType::kAir) {
        return Fail(error, "'behavior' flowers y hover necesitan 'movement.type': 'air'");
    }
    if (const JsonValue* spawn = Member(root, "spawn", data::kJsonObject)) {
        if (!ReadSpawn(*spawn, s, error)) {
            return false;
        }
    }
    const float drawDistance = NumberOr(root, "drawDistance", 64.0f);
    if (!(drawDistance >= 4.0f && drawDistance <= 256.0f)) {
        return Fail(error, "'drawDistance' debe estar entre 4 y 256");
    }
    s.drawDistance = drawDistance;
    if (const JsonValue* anim = Member(root, "anim", data::kJsonObject)) {
        if (!ReadAnim(*anim, s, error)) {
            return false;
        }
    }
    if (const JsonValue* halo = root.Find("halo")) {
        if (!ReadHalo(*halo, s, error)) {
            return false;
        }
    }
    if (const JsonValue* npc = Member(root, "npc", data::kJsonObject)) {
        const JsonValue* kind = Member(*npc, "kind", data::kJsonString);
        // Any other kind, or none, just gives false; an unknown word here is not a fault.
        s.npcGuide = kind != nullptr && kind->text == "guide";
        s.npcUnique = BoolOr(*npc, "unique", false);
        s.npcInvulnerable = BoolOr(*npc, "invulnerable", false);
    }
    if (const JsonValue* abilities = Member(root, "boss_abilities", data::kJsonObject)) {
        ReadBossAbilities(*abilities, s);
    }
    if (const JsonValue* abilities = Member(root, "abilities", data::kJsonObject)) {
        if (!ReadOnHit(*abilities, s, error)) {
            return false;
        }
    }
    // Must stay after the spawn block, since a faction without "roam" sets the spawn count to 0.
    if (const JsonValue* faction = root.Find("faction")) {
        if (!ReadFaction(*faction, library, s, problems, error)) {
            return false;
        }
    }
    if (const JsonValue* appearance = Member(root, "appearance", data::kJsonArray)) {
        if (!ReadAppearance(*appearance, s, error)) {
            return false;
        }
    }
    // A list supplied by the caller replaces the file's own "parts" completely; the two are not
    // merged. If neither exists, null is passed on and ReadCreatureParts has to deal with it.
    const JsonValue* partList = parts != nullptr ? parts : root.Find("parts");
    if (!ReadCreatureParts(partList, library, s, error, problems)) {
        return false;
    }
    // Comes last because it works on the parts just read. Its result is the result of the whole
    // parse, so a fault found here still rejects the creature.
    return FinishCreatureParts(root, library, s, error);
}

}  // namespace game
