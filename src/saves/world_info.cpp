/*
 * Turns the world record into JSON text and back, and keeps it in the world folder. Loading checks
 * the format version and the seed strictly, then takes the other members leniently: a bad value
 * gets a fallback or is clamped, and a bad list entry is dropped. Saving writes the changed
 * regions first, then builds the text and hands it to the atomic write. The reader and the writer
 * share member names and leave-out rules, so a member that is written only when set must have a
 * matching default on the reading side.
 */
#include "saves/world_info.h"

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_writer.h"
#include "saves/save_files.h"

namespace {

constexpr char kWorldJsonName[] = "world.json";
// Used only when the name member is missing or is not a string; an empty name in the file is kept
// as it is.
constexpr char kDefaultWorldName[] = "Mundo";
// The list limits are compared with the number of accepted entries, so malformed ones use up no
// place. Once a list is full, the rest of it is ignored.
constexpr std::size_t kMaxVillageRepairs = 20000;
constexpr std::size_t kMaxWantedTowns = 256;
constexpr std::size_t kMaxOperators = 64;
constexpr std::size_t kMaxKeptFoes = 64;
constexpr std::size_t kMaxKeptArenas = 64;
constexpr double kMaxCampSeconds = 3600.0;
// One million million, well under 2^53, so every whole fine up to this limit passes through a
// double without losing a unit.
constexpr double kMaxFine = 1000000000000.0;
constexpr double kMaxFoeAgeSeconds = 1000000.0;

// Clamped in double first, so no cast of an out-of-range value is undefined.
double Clamp(double value, double low, double high)
{
    // NaN fails both comparisons below and would come out unchanged, to be cast by the caller. It
    // becomes the low bound instead.
    if (std::isnan(value))
        return low;
    return value < low ? low : (value > high ? high : value);
}

// Narrows a double without an out-of-range cast: 1e300 becomes FLT_MAX and -1e300 becomes
// -FLT_MAX.
float ToFloat(double value)
{
    // NaN and the infinities exist in float too, so they pass through. Clamp would turn NaN into
    // -FLT_MAX, an ordinary number that later checks could not tell apart.
    if (std::isnan(value) || std::isinf(value))
        return static_cast<float>(value);
    return static_cast<float>(Clamp(value, -FLT_MAX, FLT_MAX));
}

// Truncated toward zero; a value outside the int32 range gives its lowest value.
std::int32_t TruncateToInt32(double value)
{
    // The limits are those of the truncated result, not of the input: -2147483648.5 still
    // truncates to INT32_MIN and 2147483647.9 to INT32_MAX, so both may be cast. NaN must be
    // caught here because its cast is undefined.
    if (std::isnan(value) || value <= -2147483649.0 || value >= 2147483648.0)
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

// Reads hexadecimal digits in either case, with no prefix, sign or spaces allowed. "ff" goes 15,
// then 15 * 16 + 15 = 255. The output is written only on success, so a failed parse leaves the
// caller's value alone.
bool ParseHexKey(std::string_view text, std::uint64_t& out)
{
    if (text.empty())
        return false;
    std::uint64_t value = 0;
    for (const char c : text) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        // If the top four bits are in use, the next shift would push them out and give a wrong
        // key. Testing the value instead of the text length lets extra leading zeros through.
        if (value >> 60 != 0)
            return false;
        value = (value << 4) | digit;
    }
    out = value;
    return true;
}

// Keys travel as strings because a JSON number is held here as a double, which cannot hold every
// 64-bit integer. False covers a missing member, a wrong type and bad digits alike.
bool HexMember(const data::JsonValue& object, std::string_view key, std::uint64_t& out)
{
    const data::JsonValue* member = object.Find(key);
    return member != nullptr && member->kind == data::kJsonString && ParseHexKey(member->text, out);
}

// Pads to 16 lowercase digits, so 255 becomes "00000000000000ff", which ParseHexKey reads back as
// the same value. The buffer has room for the digits and the terminator.
std::string HexKeyText(std::uint64_t key)
{
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, key);
    return text;
}

// A member of the wrong type is treated like a missing one, so the callers simply leave their list
// empty. The pointer refers into the parsed tree and is valid only as long as that tree is.
const data::JsonValue* ArrayMember(const data::JsonValue& object, std::string_view key)
{
    const data::JsonValue* member = object.Find(key);
    return member != nullptr && member->kind == data::kJsonArray ? member : nullptr;
}

// Missing and wrongly typed members both give an empty string, which is why the writer can leave
// out empty optional strings.
std::string StringMember(const data::JsonValue& object, std::string_view key)
{
    const data::JsonValue* member = object.Find(key);
    return member != nullptr && member->kind == data::kJsonString ? member->text : std::string();
}

bool IsNumber(const data::JsonValue& value)
{
    return value.kind == data::kJsonNumber;
}

// A number member, or the fallback when missing or not a number.
double NumberMember(const data::JsonValue& object, std::string_view key, double fallback)
{
    const data::JsonValue* member = object.Find(key);
    return member != nullptr && IsNumber(*member) ? member->number : fallback;
}

// Gives 0 whenever GetWholeNumber refuses the member, whatever the default in the struct is:
// without a "villageCells" member a loaded record has 0, while a fresh WorldInfo has 1. The bounds
// passed in must fit in an int32 for the cast to hold.
std::int32_t WholeInt(const data::JsonValue& object, std::string_view key, double low, double high)
{
    double value = 0.0;
    return GetWholeNumber(object, key, low, high, value) ? static_cast<std::int32_t>(value) : 0;
}

// Appends one entry per object that has a valid key and at least one usable room. Unlike the
// towns, camps and arenas, a key of 0 is accepted here.
void ReadDungeonRooms(const data::JsonValue& root, std::string_view key, std::vector<DungeonRooms>& out)
{
    const data::JsonValue* list = ArrayMember(root, key);
    if (list == nullptr)
        return;
    for (const data::JsonValue& element : list->values) {
        DungeonRooms entry;
        // The kind is tested before any member lookup, so Find is called only on objects.
        const data::JsonValue* rooms = element.kind == data::kJsonObject ? ArrayMember(element, "rooms") : nullptr;
        if (rooms == nullptr || !HexMember(element, "key", entry.key))
            continue;
        for (const data::JsonValue& room : rooms->values) {
            // Rooms are dropped, not rounded or clamped: 3.5, -1 and 65536 all disappear, since
            // changing them would mark a different room. NaN fails the equality test and is
            // dropped too.
            if (IsNumber(room) && std::floor(room.number) == room.number && room.number >= 0.0 &&
                room.number <= 65535.0)
                entry.rooms.push_back(static_cast<std::uint16_t>(room.number));
        }
        // An entry with no rooms carries no information, and WriteDungeonRooms would skip it as
        // well.
        if (!entry.rooms.empty())
            out.push_back(std::move(entry));
    }
}

// Appends to the lists of the record and measures the limits on their current size, so it expects
// a record whose lists are still empty. Duplicate entries are kept, in file order.
void ReadLists(const data::JsonValue& root, WorldInfo& info)
{
    if (const data::JsonValue* list = ArrayMember(root, "villageRepairs")) {
        for (const data::JsonValue& element : list->values) {
            if (info.villageRepairs.size() >= kMaxVillageRepairs)
                break;
            // A repair is stored as a bare array in the order x, y, z, block, time. Fewer than
            // five values rejects it and makes the indexes below valid; extra values are ignored.
            if (element.kind != data::kJsonArray || element.values.size() < 5)
                continue;
            // A value that is not a number counts as 0, so one bad item does not discard the whole
            // repair.
            const auto number = [&](std::size_t i) {
                const data::JsonValue& v = element.values[i];
                return IsNumber(v) ? v.number : 0.0;
            };
            VillageRepair repair;
            repair.x = TruncateToInt32(number(0));
            repair.y = TruncateToInt32(number(1));
            repair.z = TruncateToInt32(number(2));
            repair.block = static_cast<std::uint16_t>(Clamp(number(3), 0.0, 65535.0));
            repair.time = number(4);
            info.villageRepairs.push_back(repair);
        }
    }
    if (const data::JsonValue* list = ArrayMember(root, "wantedTowns")) {
        for (const data::JsonValue& element : list->values) {
            if (info.wantedTowns.size() >= kMaxWantedTowns)
                break;
            WantedTown town;
            // The order matters: the kind test guards the lookup, and the zero test reads the key
            // that HexMember has just filled in. A town of 0 is refused.
            if (element.kind != data::kJsonObject || !HexMember(element, "town", town.town) || town.town == 0)
                continue;
            town.x = ToFloat(NumberMember(element, "x", 0.0));
            town.y = ToFloat(NumberMember(element, "y", 0.0));
            town.z = ToFloat(NumberMember(element, "z", 0.0));
            const double radius = NumberMember(element, "radius", 48.0);
            // NaN is handled apart because Clamp would give 8, not the usual 48. Other values are
            // limited: 5 becomes 8 and 1000 becomes 256.
            town.radius = static_cast<float>(std::isnan(radius) ? 48.0 : Clamp(radius, 8.0, 256.0));
            town.until = NumberMember(element, "until", 0.0);
            // Clamped before the cast, as a negative double cannot be cast to an unsigned integer.
            // A fraction is cut off, so 12.9 becomes 12.
            town.fine = static_cast<std::uint64_t>(Clamp(NumberMember(element, "fine", 0.0), 0.0, kMaxFine));
            town.name = StringMember(element, "name");
            info.wantedTowns.push_back(std::move(town));
        }
    }
    if (const data::JsonValue* list = ArrayMember(root, "operators")) {
        for (const data::JsonValue& element : list->values) {
            if (info.operators.size() >= kMaxOperators)
                break;
            if (element.kind == data::kJsonString && !element.text.empty())
                info.operators.push_back(element.text);
        }
    }
    if (const data::JsonValue* list = ArrayMember(root, "uniquesSlain")) {
        for (const data::JsonValue& element : list->values) {
            if (element.kind != data::kJsonObject)
                continue;
            UniqueSlain slain;
            slain.id = StringMember(element, "id");
            // The id is the only required member; a missing region or day leaves 0 and the entry
            // still counts.
            if (slain.id.empty())
                continue;
            slain.regionX = WholeInt(element, "regionX", -1000000.0, 1000000.0);
            slain.regionZ = WholeInt(element, "regionZ", -1000000.0, 1000000.0);
            double day = 0.0;
            if (GetWholeNumber(element, "day", 0.0, 1000000000.0, day))
                slain.day = static_cast<std::uint32_t>(day);
            info.uniquesSlain.push_back(std::move(slain));
        }
    }
    ReadDungeonRooms(root, "dungeonsCleared", info.dungeonsCleared);
    ReadDungeonRooms(root, "dungeonsSpent", info.dungeonsSpent);
    if (const data::JsonValue* list = ArrayMember(root, "restingCamps")) {
        for (const data::JsonValue& element : list->values) {
            RestingCamp camp;
            if (element.kind != data::kJsonObject || !HexMember(element, "key", camp.key) || camp.key == 0)
                continue;
            const double left = NumberMember(element, "left", 0.0);
            // A camp with no time left is dropped instead of kept at 0. An infinite time is
            // refused here, before the cap below could turn it into a full hour.
            if (!std::isfinite(left) || left <= 0.0)
                continue;
            // Anything above the limit is cut to it, so 5000 seconds loads as 3600.
            camp.left = static_cast<float>(std::fmin(left, kMaxCampSeconds));
            info.restingCamps.push_back(camp);
        }
    }
    if (const data::JsonValue* list = ArrayMember(root, "keptFoes")) {
        for (const data::JsonValue& element : list->values) {
            if (info.keptFoes.size() >= kMaxKeptFoes)
                break;
            if (element.kind != data::kJsonObject)
                continue;
            KeptFoe foe;
            foe.id = StringMember(element, "id");
            // The fallbacks describe an unhurt foe of the lowest kind and level at age 0, so a
            // short entry with just an id still loads.
            const double kind = NumberMember(element, "kind", 1.0);
            const double level = NumberMember(element, "level", 1.0);
            const double health = NumberMember(element, "health", 1.0);
            const double age = NumberMember(element, "age", 0.0);
            const double x = NumberMember(element, "x", 0.0);
            const double y = NumberMember(element, "y", 0.0);
            const double z = NumberMember(element, "z", 0.0);
            // One non-finite number discards the whole foe. This has to come before the clamps,
            // which would hide it by turning it into a bound.
            bool finite = true;
            for (const double v : {kind, level, health, age, x, y, z})
                finite = finite && std::isfinite(v);
            if (foe.id.empty() || !finite)
                continue;
            // Clamping comes first and the cast then cuts the fraction: 2.7 gives 2, 0 gives 1 and
            // 9 gives 3.
            foe.kind = static_cast<std::uint8_t>(Clamp(kind, 1.0, 3.0));
            foe.level = static_cast<std::int32_t>(Clamp(level, 1.0, 500.0));
            // The lower bound keeps a foe from loading with no health: 0 becomes 0.01.
            foe.health = static_cast<float>(Clamp(health, 0.01, 1.0));
            foe.age = static_cast<float>(Clamp(age, 0.0, kMaxFoeAgeSeconds));
            foe.x = ToFloat(x);
            foe.y = ToFloat(y);
            foe.z = ToFloat(z);
            info.keptFoes.push_back(std::move(foe));
        }
    }
    if (const data::JsonValue* list = ArrayMember(root, "keptArenas")) {
        for (const data::JsonValue& element : list->values) {
            if (info.keptArenas.size() >= kMaxKeptArenas)
                break;
            KeptArena arena;
            if (element.kind != data::kJsonObject || !HexMember(element, "key", arena.key) || arena.key == 0)
                continue;
            arena.boss = StringMember(element, "boss");
            const double health = NumberMember(element, "health", 1.0);
            const double since = NumberMember(element, "since", 0.0);
            // An arena needs a boss name and finite numbers. Health is then held to the same range
            // as for foes, while the since value is kept unclamped.
            if (arena.boss.empty() || !std::isfinite(health) || !std::isfinite(since))
                continue;
            arena.health = static_cast<float>(Clamp(health, 0.01, 1.0));
            arena.since = since;
            info.keptArenas.push_back(std::move(arena));
        }
    }
}

// The name and colon of a member whose value is a container opened next.
void BeginMemberContainer(data::JsonTextWriter& writer, std::string_view name, bool isObject, bool compact)
{
    data::WriteJsonSeparator(writer);
    data::WriteJsonQuoted(writer, name);
    writer.output.append(": ");
    // Set before the container is opened, because the key and colon were written by hand and what
    // follows is that key's value.
    writer.afterKey = true;
    if (isObject)
        data::BeginJsonObject(writer, compact);
    else
        data::BeginJsonArray(writer, compact);
}

void WriteString(data::JsonTextWriter& writer, std::string_view name, const std::string& value)
{
    data::WriteJsonKeyString(writer, name, value);
}

// Writes the member only when some entry has rooms, so the file never holds an empty list under
// this name. The reader takes a missing member as an empty list.
void WriteDungeonRooms(data::JsonTextWriter& writer, std::string_view name, const std::vector<DungeonRooms>& list)
{
    // Found out in a first pass, because the opening bracket cannot be taken back once it has been
    // appended.
    bool any = false;
    for (const DungeonRooms& entry : list)
        any = any || !entry.rooms.empty();
    if (!any)
        return;
    BeginMemberContainer(writer, name, false, false);
    for (const DungeonRooms& entry : list) {
        if (entry.rooms.empty())
            continue;
        data::BeginJsonObject(writer, true);
        WriteString(writer, "key", HexKeyText(entry.key));
        BeginMemberContainer(writer, "rooms", false, true);
        for (const std::uint16_t room : entry.rooms)
            data::WriteJsonInteger(writer, room);
        data::EndJsonContainer(writer, ']');
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, ']');
}

}  // namespace

int LoadWorldJson(const std::string& worldFolder, WorldInfo& info, std::string& error)
{
    const std::string path = JoinPath(worldFolder, kWorldJsonName);
    // A folder in its place is a damaged world.json, not a missing one.
    if (!FileExists(path) && !FolderExists(path))
        return 0;
    data::JsonValue root;
    if (!LoadJsonFile(path, root, error))
        return 2;
    // True means refused here, with the reason already in the error.
    if (CheckFormatVersion(root, kWorldJsonFormatVersion, error, path))
        return 2;
    const data::JsonValue* seed = root.Find("seed");
    // The seed has no fallback, because another seed would remake different terrain. It must be
    // whole and between 0 and 4294967295, the largest uint32. NaN fails the floor comparison and
    // infinity the upper bound.
    if (seed == nullptr || seed->kind != data::kJsonNumber || std::floor(seed->number) != seed->number ||
        seed->number < 0.0 || seed->number > 4294967295.0) {
        error = path + ": falta la semilla o no es un entero de 32 bits";
        return 2;
    }
    // Everything is read into a separate record and moved out at the end, so each early return
    // leaves the caller's record as it was. It also gives ReadLists the empty lists it needs.
    WorldInfo read;
    read.seed = static_cast<std::uint32_t>(seed->number);
    const data::JsonValue* name = root.Find("name");
    read.name = name != nullptr && name->kind == data::kJsonString ? name->text : kDefaultWorldName;
    read.seedText = StringMember(root, "seedText");
    read.generatorVersion = WholeInt(root, "generatorVersion", 0.0, 1000000000.0);
    read.villageCells = WholeInt(root, "villageCells", 0.0, 1000000.0);
    read.colossals = WholeInt(root, "colossals", 0.0, 1000000.0);
    read.colossalTidy = WholeInt(root, "colossalTidy", 0.0, 1000000.0);
    read.creative = root.GetBool("creative", false);
    read.minDifficulty = StringMember(root, "minDifficulty");
    read.challenge = StringMember(root, "challenge");
    const double echoXp = NumberMember(root, "dvEchoXp", 0.0);
    // Only a positive, finite amount counts. Zero is also the value that makes WorldJsonText leave
    // out all four of these members.
    read.dvEchoXp = std::isfinite(echoXp) && echoXp > 0.0 ? echoXp : 0.0;
    read.dvEchoX = ToFloat(NumberMember(root, "dvEchoX", 0.0));
    read.dvEchoY = ToFloat(NumberMember(root, "dvEchoY", 0.0));
    read.dvEchoZ = ToFloat(NumberMember(root, "dvEchoZ", 0.0));
    read.cheats = root.GetBool("cheats", false);
    double day = 0.0;
    if (GetWholeNumber(root, "day", 0.0, 1000000000.0, day))
        read.day = static_cast<std::uint32_t>(day);
    const double timeOfDay = NumberMember(root, "timeOfDay", 7.5);
    const float hour = ToFloat(timeOfDay);
    // Both forms are tested because narrowing can cross a limit: 23.9999999999 rounds to 24.0f and
    // falls back to 7.5, while a tiny negative double becomes -0.0f, which would pass the float
    // test alone. NaN fails the first comparison.
    read.timeOfDay = timeOfDay >= 0.0 && hour >= 0.0f && hour < 24.0f ? hour : 7.5f;
    const double playSeconds = NumberMember(root, "playSeconds", 0.0);
    read.playSeconds = std::isfinite(playSeconds) && playSeconds >= 0.0 ? playSeconds : 0.0;
    read.lastSaved = StringMember(root, "lastSaved");
    ReadLists(root, read);
    info = std::move(read);
    return 1;
}

// Builds the whole text in memory and touches no file. The time and the edit count come from the
// parameters; info.lastSaved is not used.
std::string WorldJsonText(const WorldInfo& info, const std::string& lastSaved, std::uint64_t editCount)
{
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyInteger(writer, "formatVersion", kWorldJsonFormatVersion);
    WriteString(writer, "name", info.name);
    data::WriteJsonKeyInt(writer, "seed", info.seed);
    // Optional members are left out when empty, which reads back as the same empty string.
    if (!info.seedText.empty())
        WriteString(writer, "seedText", info.seedText);
    data::WriteJsonKeyInteger(writer, "generatorVersion", info.generatorVersion);
    data::WriteJsonKeyInteger(writer, "villageCells", info.villageCells);
    data::WriteJsonKeyInteger(writer, "colossals", info.colossals);
    data::WriteJsonKeyInteger(writer, "colossalTidy", info.colossalTidy);
    data::WriteJsonKeyBool(writer, "creative", info.creative);
    if (!info.minDifficulty.empty())
        WriteString(writer, "minDifficulty", info.minDifficulty);
    if (!info.challenge.empty())
        WriteString(writer, "challenge", info.challenge);
    // The position means nothing without an amount, so the four members are written or left out
    // together. When absent they all load as 0.
    if (info.dvEchoXp > 0.0) {
        data::WriteJsonKeyDouble(writer, "dvEchoXp", info.dvEchoXp);
        data::WriteJsonKeyFloat(writer, "dvEchoX", info.dvEchoX);
        data::WriteJsonKeyFloat(writer, "dvEchoY", info.dvEchoY);
        data::WriteJsonKeyFloat(writer, "dvEchoZ", info.dvEchoZ);
    }
    if (!info.villageRepairs.empty()) {
        BeginMemberContainer(writer, "villageRepairs", false, false);
        for (const VillageRepair& repair : info.villageRepairs) {
            // The order of these five values is the format, since ReadLists picks them out by
            // position. A new value may only go at the end.
            data::BeginJsonArray(writer, true);
            data::WriteJsonInteger(writer, repair.x);
            data::WriteJsonInteger(writer, repair.y);
            data::WriteJsonInteger(writer, repair.z);
            data::WriteJsonInteger(writer, repair.block);
            data::WriteJsonDouble(writer, repair.time);
            data::EndJsonContainer(writer, ']');
        }
        data::EndJsonContainer(writer, ']');
    }
    // Written only when true; the loader's default is false.
    if (info.cheats)
        data::WriteJsonKeyBool(writer, "cheats", true);
    if (!info.wantedTowns.empty()) {
        BeginMemberContainer(writer, "wantedTowns", false, false);
        for (const WantedTown& town : info.wantedTowns) {
            data::BeginJsonObject(writer, true);
            WriteString(writer, "town", HexKeyText(town.town));
            data::WriteJsonKeyDouble(writer, "x", town.x);
            data::WriteJsonKeyDouble(writer, "y", town.y);
            data::WriteJsonKeyDouble(writer, "z", town.z);
            data::WriteJsonKeyDouble(writer, "radius", town.radius);
            data::WriteJsonKeyDouble(writer, "until", town.until);
            // Goes through a double like other numbers. It is exact up to 2^53, far above the
            // limit applied on loading.
            data::WriteJsonKeyDouble(writer, "fine", static_cast<double>(town.fine));
            WriteString(writer, "name", town.name);
            data::EndJsonContainer(writer, '}');
        }
        data::EndJsonContainer(writer, ']');
    }
    if (!info.operators.empty()) {
        BeginMemberContainer(writer, "operators", false, true);
        for (const std::string& name : info.operators) {
            // Operators are plain strings without a key, so the separator and the quoted text are
            // written separately.
            data::WriteJsonSeparator(writer);
            data::WriteJsonQuoted(writer, name);
        }
        data::EndJsonContainer(writer, ']');
    }
    data::WriteJsonKeyInt(writer, "day", info.day);
    if (!info.uniquesSlain.empty()) {
        BeginMemberContainer(writer, "uniquesSlain", false, false);
        for (const UniqueSlain& slain : info.uniquesSlain) {
            data::BeginJsonObject(writer, true);
            WriteString(writer, "id", slain.id);
            data::WriteJsonKeyInteger(writer, "regionX", slain.regionX);
            data::WriteJsonKeyInteger(writer, "regionZ", slain.regionZ);
            data::WriteJsonKeyInt(writer, "day", slain.day);
            data::EndJsonContainer(writer, '}');
        }
        data::EndJsonContainer(writer, ']');
    }
    WriteDungeonRooms(writer, "dungeonsCleared", info.dungeonsCleared);
    WriteDungeonRooms(writer, "dungeonsSpent", info.dungeonsSpent);
    if (!info.restingCamps.empty()) {
        BeginMemberContainer(writer, "restingCamps", false, false);
        for (const RestingCamp& camp : info.restingCamps) {
            data::BeginJsonObject(writer, true);
            // Keys here and in the arenas use the hexadecimal text that HexMember expects.
            WriteString(writer, "key", HexKeyText(camp.key));
            data::WriteJsonKeyDouble(writer, "left", camp.left);
            data::EndJsonContainer(writer, '}');
        }
        data::EndJsonContainer(writer, ']');
    }
    if (!info.keptFoes.empty()) {
        BeginMemberContainer(writer, "keptFoes", false, false);
        for (const KeptFoe& foe : info.keptFoes) {
            data::BeginJsonObject(writer, true);
            WriteString(writer, "id", foe.id);
            data::WriteJsonKeyInteger(writer, "kind", foe.kind);
            data::WriteJsonKeyInteger(writer, "level", foe.level);
            data::WriteJsonKeyDouble(writer, "x", foe.x);
            data::WriteJsonKeyDouble(writer, "y", foe.y);
            data::WriteJsonKeyDouble(writer, "z", foe.z);
            data::WriteJsonKeyDouble(writer, "health", foe.health);
            data::WriteJsonKeyDouble(writer, "age", foe.age);
            data::EndJsonContainer(writer, '}');
        }
        data::EndJsonContainer(writer, ']');
    }
    if (!info.keptArenas.empty()) {
        BeginMemberContainer(writer, "keptArenas", false, false);
        for (const KeptArena& arena : info.keptArenas) {
            data::BeginJsonObject(writer, true);
            WriteString(writer, "key", HexKeyText(arena.key));
            WriteString(writer, "boss", arena.boss);
            data::WriteJsonKeyDouble(writer, "health", arena.health);
            data::WriteJsonKeyDouble(writer, "since", arena.since);
            data::EndJsonContainer(writer, '}');
        }
        data::EndJsonContainer(writer, ']');
    }
    data::WriteJsonKeyFloat(writer, "timeOfDay", info.timeOfDay);
    data::WriteJsonKeyDouble(writer, "playSeconds", info.playSeconds);
    WriteString(writer, "lastSaved", lastSaved);
    // Written for information only: LoadWorldJson does not read it back.
    data::WriteJsonKeyInteger(writer, "edits", static_cast<std::int64_t>(editCount));
    data::EndJsonContainer(writer, '}');
    // The text is a member of a local object, so without the move it would be copied.
    return std::move(writer.output);
}

bool SaveWorldJson(const std::string& worldFolder, const WorldInfo& info, const EditLists& lists,
                   RegionSaveState& regions, std::string& error)
{
    // Regions go first, so a world.json with a new save time and edit count is not written after a
    // failed region step.
    if (!WriteChangedRegions(worldFolder, info.generatorVersion, lists, regions, error))
        return false;
    // The total over all the edit lists, not just those whose regions changed in this save.
    std::uint64_t editCount = 0;
    for (const auto& entry : lists)
        editCount += entry.second.size();
    // The record is const here, so its own lastSaved keeps the earlier value; only the file gets
    // the new time.
    const std::string text = WorldJsonText(info, LocalDateTimeText(), editCount);
    return WriteFileAtomicOrQueue(JoinPath(worldFolder, kWorldJsonName), text.data(), text.size(), error);
}
