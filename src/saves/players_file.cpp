/*
 * Turns a world folder's players.json into one record per hero and back into text. Reading goes
 * from the parsed document to its "players" object and then to ParsePlayerRecord, where a bad
 * position or angle fails the record, while the Read helpers quietly drop or limit the optional
 * parts. Writing replaces the whole file: a store or a removal first reads what is on disk,
 * collects the other heroes with OtherHeroes and hands the new list to SavePlayersJson. Nothing is
 * kept in memory between calls.
 */
#include "saves/players_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/json_writer.h"
#include "saves/item_stack_file.h"
#include "saves/json_members.h"
#include "saves/save_files.h"
#include "saves/world_file_support.h"

namespace {

// Sixteen digits of four bits fill a 64-bit key exactly, so ParseDiscoveredKey cannot shift a set
// bit out. The same count sizes the text buffer in WriteRecordObject.
constexpr std::size_t kMaxDiscoveredDigits = 16;
// This limit and the day limit below fit the 32-bit fields of PlayerBounty, so a number accepted
// within them can be cast without overflow.
constexpr double kMaxBountyLevel = 100000.0;
constexpr double kMaxBountyDay = 1e9;
constexpr double kBedCoordinateLimit = 1e8;  // exclusive, both signs
// Speeds outside these limits are pulled to the nearest one, not refused: a stored fall speed of
// -75 loads as -60.
constexpr float kMinFallSpeed = -60.0f;
constexpr float kMaxFallSpeed = 30.0f;
constexpr float kMaxGliderSpeed = 64.0f;

// Takes null as well, so the result of Find can be passed straight in.
bool IsNumber(const data::JsonValue* value)
{
    return value != nullptr && value->kind == data::kJsonNumber;
}

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit; 'c' and 'C' both give 12.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 1 to 16 hexadecimal digits of either case.
bool ParseDiscoveredKey(const std::string& text, std::uint64_t& key)
{
    if (text.empty() || text.size() > kMaxDiscoveredDigits) return false;
    // Built up in a local, so `key` keeps its old value when a later character turns out to be
    // bad.
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return false;
        // Each digit moves the earlier ones up four bits: "1f" gives 1, then 16 | 15 = 31.
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    key = value;
    return true;
}

// Empties the list first, so a missing or wrong member means nothing discovered. An element that
// is no string or no valid key is skipped on its own; the rest keep their file order, repeats
// included.
void ReadDiscovered(const data::JsonValue& member, PlayerWorldRecord& record)
{
    record.discovered.clear();
    const data::JsonValue* list = member.Find("discovered");
    if (list == nullptr || list->kind != data::kJsonArray) return;
    for (std::size_t i = 0; i < list->values.size(); ++i) {
        const data::JsonValue& element = list->values[i];
        std::uint64_t key = 0;
        if (element.kind == data::kJsonString && ParseDiscoveredKey(element.text, key)) record.discovered.push_back(key);
    }
}

// Replaces the record's bounties with those that can be read. One bad element costs only itself,
// and a missing or wrong list leaves none.
void ReadBounties(const data::JsonValue& member, PlayerWorldRecord& record)
{
    record.bounties.clear();
    const data::JsonValue* list = member.Find("bounties");
    if (list == nullptr || list->kind != data::kJsonArray) return;
    for (std::size_t i = 0; i < list->values.size(); ++i) {
        const data::JsonValue& element = list->values[i];
        if (element.kind != data::kJsonObject) continue;
        const data::JsonValue* unique = element.Find("unique");
        // The id is the one thing a bounty cannot do without; the other members have defaults.
        if (unique == nullptr || unique->kind != data::kJsonString || unique->text.empty()) continue;
        PlayerBounty bounty;
        bounty.unique = unique->text;
        double value = 0.0;
        // A level or day that GetWholeNumber does not accept leaves the default from PlayerBounty
        // in place: level 1, day 0.
        if (GetWholeNumber(element, "level", 1.0, kMaxBountyLevel, value)) bounty.level = static_cast<std::int32_t>(value);
        if (GetWholeNumber(element, "day", 0.0, kMaxBountyDay, value)) bounty.day = static_cast<std::uint32_t>(value);
        bounty.done = element.GetBool("done", false);
        record.bounties.push_back(std::move(bounty));
    }
}

// A bed counts only when all three coordinates pass; one bad value means no bed. Without one,
// bedX, bedY and bedZ are not reset, so they mean something only while hasBed is true.
void ReadBed(const data::JsonValue& member, PlayerWorldRecord& record)
{
    record.hasBed = false;
    const data::JsonValue* bed = member.Find("bed");
    if (bed == nullptr || bed->kind != data::kJsonArray || bed->values.size() != 3) return;
    std::int32_t coordinates[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const data::JsonValue& element = bed->values[i];
        // The floor comparison refuses fractions and NaN, and the negated limit test refuses
        // infinities too. 99999999 passes and 100000000 does not, so what remains fits the 32-bit
        // cast below.
        if (element.kind != data::kJsonNumber || element.number != std::floor(element.number) ||
            !(std::fabs(element.number) < kBedCoordinateLimit)) {
            return;
        }
        coordinates[i] = static_cast<std::int32_t>(element.number);
    }
    record.hasBed = true;
    record.bedX = coordinates[0];
    record.bedY = coordinates[1];
    record.bedZ = coordinates[2];
}

// Starts from a hero standing on the ground and leaves it so unless "air" is an object with usable
// speeds. The object's presence is what marks the hero airborne: an empty one gives airborne with
// both speeds 0.
void ReadAir(const data::JsonValue& member, PlayerWorldRecord& record)
{
    record.airborne = false;
    record.fallSpeed = 0.0f;
    record.gliding = false;
    record.gliderSpeed = 0.0f;
    const data::JsonValue* air = member.Find("air");
    if (air == nullptr || air->kind != data::kJsonObject) return;
    const double fallSpeed = air->GetNumber("fallSpeed", 0.0);
    const double gliderSpeed = air->GetNumber("gliderSpeed", 0.0);
    if (!std::isfinite(fallSpeed) || !std::isfinite(gliderSpeed)) return;
    record.airborne = true;
    // Two clamps, because a double can be too large for a float: the inner one makes the cast
    // valid, the outer one applies the game's range. 1e300 becomes 1e9 and then 30.
    record.fallSpeed = std::clamp(static_cast<float>(std::clamp(fallSpeed, -1e9, 1e9)), kMinFallSpeed, kMaxFallSpeed);
    record.gliding = air->GetBool("glider", false);
    record.gliderSpeed = std::clamp(static_cast<float>(std::clamp(gliderSpeed, -1e9, 1e9)), 0.0f, kMaxGliderSpeed);
}

void WriteFloatArray(data::JsonTextWriter& writer, std::string_view name, std::initializer_list<float> values)
{
    WriteMemberKey(writer, name);
    data::BeginJsonArray(writer, true);
    for (float value : values) data::WriteJsonFloat(writer, value);
    data::EndJsonContainer(writer, ']');
}

// Leaves out the bed, air, discovered and bounties members when the record has nothing for them.
// ParsePlayerRecord reads each absence back as no bed, on the ground or an empty list, so the two
// must keep agreeing on these defaults.
void WriteRecordObject(data::JsonTextWriter& writer, const PlayerWorldRecord& record)
{
    data::BeginJsonObject(writer, true);
    WriteFloatArray(writer, "position", {record.x, record.y, record.z});
    data::WriteJsonKeyFloat(writer, "yaw", record.yaw);
    data::WriteJsonKeyFloat(writer, "pitch", record.pitch);
    if (record.hasBed) {
        WriteMemberKey(writer, "bed");
        data::BeginJsonArray(writer, true);
        data::WriteJsonInteger(writer, record.bedX);
        data::WriteJsonInteger(writer, record.bedY);
        data::WriteJsonInteger(writer, record.bedZ);
        data::EndJsonContainer(writer, ']');
    }
    if (record.airborne) {
        WriteMemberKey(writer, "air");
        data::BeginJsonObject(writer, true);
        data::WriteJsonKeyFloat(writer, "fallSpeed", record.fallSpeed);
        // The glider speed is stored only while gliding; a speed left in a record that is not
        // gliding reads back as 0.
        if (record.gliding) {
            data::WriteJsonKeyBool(writer, "glider", true);
            data::WriteJsonKeyFloat(writer, "gliderSpeed", record.gliderSpeed);
        }
        data::EndJsonContainer(writer, '}');
    }
    if (!record.discovered.empty()) {
        WriteMemberKey(writer, "discovered");
        data::BeginJsonArray(writer, true);
        for (std::uint64_t key : record.discovered) {
            // Room for sixteen digits and the terminating zero, the longest text a 64-bit key can
            // give.
            char digits[kMaxDiscoveredDigits + 1];
            // No leading zeros are written: key 31 becomes "1f", and ParseDiscoveredKey accepts
            // any length from 1 to 16.
            std::snprintf(digits, sizeof digits, "%llx", static_cast<unsigned long long>(key));
            data::WriteJsonSeparator(writer);
            data::WriteJsonQuoted(writer, digits);
        }
        data::EndJsonContainer(writer, ']');
    }
    if (!record.bounties.empty()) {
        // One bounty per line inside the otherwise one-line hero object.
        WriteMemberKey(writer, "bounties");
        data::BeginJsonArray(writer, false);
        for (const PlayerBounty& bounty : record.bounties) {
            data::BeginJsonObject(writer, true);
            WriteMemberText(writer, "unique", bounty.unique);
            data::WriteJsonKeyInteger(writer, "level", bounty.level);
            data::WriteJsonKeyInteger(writer, "day", bounty.day);
            data::WriteJsonKeyBool(writer, "done", bounty.done);
            data::EndJsonContainer(writer, '}');
        }
        data::EndJsonContainer(writer, ']');
    }
    data::EndJsonContainer(writer, '}');
}

// The members of a `players` object other than this hero's, in file order: those that
// read as records rebuilt, the others as they were read.
std::vector<PlayerRecordEntry> OtherHeroes(const data::JsonValue& players, std::string_view heroName)
{
    std::vector<PlayerRecordEntry> entries;
    // Names and values are parallel lists, so the shorter one bounds the walk and no index runs
    // past either.
    const std::size_t count = std::min(players.keys.size(), players.values.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (players.keys[i] == heroName) continue;
        PlayerRecordEntry entry;
        entry.name = players.keys[i];
        // A failed parse may already have filled part of entry.record. That does no harm, since
        // BuildPlayersJson looks at asRead first and then leaves the record alone.
        if (!ParsePlayerRecord(players.values[i], entry.record)) entry.asRead = players.values[i];
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Gives null both when "players" is missing and when it is no object, so callers have one case to
// handle. The result belongs to the document, which has to outlive its use.
const data::JsonValue* PlayersObject(const data::JsonValue& document)
{
    const data::JsonValue* players = document.Find("players");
    return players != nullptr && players->kind == data::kJsonObject ? players : nullptr;
}

}  // namespace

// All three coordinates are checked before the record is touched, so a bad position leaves it as
// it was. Bad angles are reported only at the end, when the record is already filled; after false
// its contents should not be used.
bool ParsePlayerRecord(const data::JsonValue& member, PlayerWorldRecord& record)
{
    if (member.kind != data::kJsonObject) return false;
    const data::JsonValue* position = member.Find("position");
    if (position == nullptr || position->kind != data::kJsonArray || position->values.size() != 3) return false;
    float coordinates[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const data::JsonValue& element = position->values[i];
        // A value finite as a double can still overflow the float it is kept in.
        if (element.kind != data::kJsonNumber || !std::isfinite(element.number) ||
            !std::isfinite(static_cast<float>(element.number))) {
            return false;
        }
        coordinates[i] = static_cast<float>(element.number);
    }
    record.x = coordinates[0];
    record.y = coordinates[1];
    record.z = coordinates[2];
    const data::JsonValue* yaw = member.Find("yaw");
    const data::JsonValue* pitch = member.Find("pitch");
    // A missing angle, or one that is no number, takes the default of PlayerWorldRecord and does
    // not fail the record.
    record.yaw = IsNumber(yaw) ? static_cast<float>(yaw->number) : 0.0f;
    record.pitch = IsNumber(pitch) ? static_cast<float>(pitch->number) : 0.35f;
    // Each of these four resets the lists or flags it owns before reading, so a reused record
    // carries none of them over. They return nothing: a bad optional part cannot make the hero
    // unreadable.
    ReadDiscovered(member, record);
    ReadBounties(member, record);
    ReadBed(member, record);
    ReadAir(member, record);
    return std::isfinite(record.yaw) && std::isfinite(record.pitch);
}

// A missing file and a file without this hero both give kPlayerRecordNone, the case of a hero new
// to the world. A member that exists but does not parse gives kPlayerRecordUnusable with the file
// left in place and no line in `problems`.
std::uint8_t LoadPlayersJson(const std::string& worldFolder, std::string_view heroName, PlayerWorldRecord& record,
                             std::vector<std::string>& problems)
{
    const std::string path = WorldFilePath(worldFolder, kPlayersFileName);
    if (!WorldFileThere(path)) return kPlayerRecordNone;
    data::JsonValue document;
    std::string error;
    if (!LoadJsonFile(path, document, error)) {
        SetDamagedWorldFileAside(path, error);
        problems.push_back(error);
        return kPlayerRecordUnusable;
    }
    // True means the version is refused. The file stays under its own name here, unlike the
    // damaged cases before and after, because its contents may be sound.
    if (CheckFormatVersion(document, kPlayersFormatVersion, error, path)) {
        problems.push_back(error);
        return kPlayerRecordUnusable;
    }
    const data::JsonValue* players = PlayersObject(document);
    if (players == nullptr) {
        error = path + ": falta el objeto players";
        SetDamagedWorldFileAside(path, error);
        problems.push_back(error);
        return kPlayerRecordUnusable;
    }
    const data::JsonValue* member = players->Find(heroName);
    if (member == nullptr) return kPlayerRecordNone;
    return ParsePlayerRecord(*member, record) ? kPlayerRecordRead : kPlayerRecordUnusable;
}

// Names are written as given, with no check for repeats; the callers here that rebuild a file
// filter the old entry out first.
std::string BuildPlayersJson(const std::vector<PlayerRecordEntry>& entries)
{
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyInteger(writer, "formatVersion", kPlayersFormatVersion);
    WriteMemberKey(writer, "players");
    data::BeginJsonObject(writer, false);
    for (const PlayerRecordEntry& entry : entries) {
        WriteMemberKey(writer, entry.name);
        // The kept value wins over the record, which for such an entry is incomplete.
        if (entry.asRead) {
            WriteJsonValue(writer, *entry.asRead);
        } else {
            WriteRecordObject(writer, entry.record);
        }
    }
    data::EndJsonContainer(writer, '}');
    data::EndJsonContainer(writer, '}');
    return std::move(writer.output);
}

bool SavePlayersJson(const std::string& worldFolder, const std::vector<PlayerRecordEntry>& entries,
                     std::string& error)
{
    // The folder comes first, since the file is written inside it; a failure here ends the save
    // before any text is built.
    if (!CreateWorldFolder(worldFolder, error)) return false;
    const std::string text = BuildPlayersJson(entries);
    return WriteFileAtomicOrQueue(WorldFilePath(worldFolder, kPlayersFileName), text.data(), text.size(), error);
}

bool StorePlayerRecord(const std::string& worldFolder, std::string_view heroName, const PlayerWorldRecord& record,
                       std::vector<std::string>& problems, std::string& error)
{
    const std::string path = WorldFilePath(worldFolder, kPlayersFileName);
    // Stays empty when there is no file, or when a damaged one was moved away, and the new file
    // then holds this hero alone.
    std::vector<PlayerRecordEntry> entries;
    if (WorldFileThere(path)) {
        data::JsonValue document;
        std::string readError;
        const bool read = LoadJsonFile(path, document, readError);
        // Asked only of a document that was read. The refusal goes to `error`, not to `problems`,
        // and comes before anything is moved or written.
        if (read && CheckFormatVersion(document, kPlayersFormatVersion, error, path)) return false;
        // An unreadable file and one without a "players" object both end up as null and share the
        // path below.
        const data::JsonValue* players = read ? PlayersObject(document) : nullptr;
        if (players == nullptr) {
            // The other heroes' records cannot be carried over: keep the file aside
            // rather than replace it.
            std::string line = read ? path + ": falta el objeto players" : readError;
            const bool moved = SetDamagedWorldFileAside(path, line);
            problems.push_back(line);
            if (!moved) {
                error = line;
                return false;
            }
        } else {
            entries = OtherHeroes(*players, heroName);
        }
    }
    PlayerRecordEntry own;
    own.name = std::string(heroName);
    own.record = record;
    // OtherHeroes has already left out the hero's old member, so the name appears once. Storing A
    // into a file with A, B, C gives B, C, A.
    entries.push_back(std::move(own));
    return SavePlayersJson(worldFolder, entries, error);
}

// Works like StorePlayerRecord without the new entry, but a file that cannot be read is reported
// and not moved aside.
bool RemovePlayerRecord(const std::string& worldFolder, std::string_view heroName, std::string& error)
{
    const std::string path = WorldFilePath(worldFolder, kPlayersFileName);
    if (!FileExists(path)) return true;
    data::JsonValue document;
    if (!LoadJsonFile(path, document, error)) return false;
    if (CheckFormatVersion(document, kPlayersFormatVersion, error, path)) return false;
    const data::JsonValue* players = PlayersObject(document);
    // Returning here spares a rewrite of the file when there is nothing to drop.
    if (players == nullptr || players->Find(heroName) == nullptr) return true;
    // Removing the last hero leaves a file with an empty "players" object, not a missing file.
    return SavePlayersJson(worldFolder, OtherHeroes(*players, heroName), error);
}
