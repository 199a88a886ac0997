/*
 * Converts a hero's ranking facts to and from the "ranking" member of the character file. The
 * writer leaves out several members that hold their default, and the reader supplies the same
 * default for an absent one, so the two must be changed together. Small helpers turn a missing or
 * mistyped member into 0, false or empty text, so damaged data weakens single facts but does not
 * fail the read. The lists have upper limits when read.
 */
#include "saves/ranking_record.h"

#include <algorithm>
#include <cmath>

#include "core/json_value.h"
#include "core/json_writer.h"
#include "saves/json_members.h"

namespace {

// A number strictly between these counts; anything else reads as 0.
constexpr double kRankingNumberLimit = 1e12;

// The position of a name here is its index in secondsBy. Both functions walk the two together, so
// their size and order have to match.
constexpr const char* kChallengeNames[3] = {"novice", "adventurer", "darkvelk"};

// Null, another kind and a number at or beyond the limit all give 0. NaN does too, because it
// fails both comparisons.
double NumberInRange(const data::JsonValue* value)
{
    if (value == nullptr || value->kind != data::kJsonNumber)
        return 0.0;
    const double number = value->number;
    return (number > -kRankingNumberLimit && number < kRankingNumberLimit) ? number : 0.0;
}

double MemberNumber(const data::JsonValue& object, std::string_view key)
{
    return NumberInRange(object.Find(key));
}

// Only a real JSON true counts; the number 1 or the text "true" reads as false.
bool MemberBool(const data::JsonValue& object, std::string_view key)
{
    const data::JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == data::kJsonBool && value->boolean;
}

// Missing text and text of the wrong kind both come back empty, so a caller cannot tell them from
// a stored empty string.
std::string MemberString(const data::JsonValue& object, std::string_view key)
{
    const data::JsonValue* value = object.Find(key);
    return (value != nullptr && value->kind == data::kJsonString) ? value->text : std::string();
}

void WriteKeyDouble(data::JsonTextWriter& writer, std::string_view key, double value)
{
    WriteMemberKey(writer, key);
    data::WriteJsonDouble(writer, value);
}

}  // namespace

// The caller must have the root object open, and this function closes every container it opens
// itself. Whether the record was read from a file (`present`) plays no part in what is written.
void WriteRankingRecord(data::JsonTextWriter& writer, const RankingRecord& record)
{
    WriteMemberKey(writer, "ranking");
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyInteger(writer, "version", 1);
    if (record.tampered)
        data::WriteJsonKeyBool(writer, "tampered", true);
    // The level and date go with the flag: without it they are not stored and read back as 0 and
    // empty.
    if (record.legacy) {
        data::WriteJsonKeyBool(writer, "legacy", true);
        data::WriteJsonKeyInteger(writer, "legacyLevel", record.legacyLevel);
        WriteMemberText(writer, "legacyDate", record.legacyDate);
    }
    WriteKeyDouble(writer, "seconds", record.seconds);
    WriteMemberKey(writer, "secondsBy");
    data::BeginJsonObject(writer, true);
    for (std::size_t i = 0; i < record.secondsBy.size(); ++i)
        WriteKeyDouble(writer, kChallengeNames[i], record.secondsBy[i]);
    data::EndJsonContainer(writer, '}');
    data::WriteJsonKeyBool(writer, "cheated", record.cheated);
    data::WriteJsonKeyBool(writer, "cheatWorld", record.cheatWorld);
    data::WriteJsonKeyBool(writer, "creative", record.creative);
    WriteMemberKey(writer, "commands");
    data::BeginJsonArray(writer, false);
    for (const RankingCommand& command : record.commands) {
        data::BeginJsonObject(writer, true);
        WriteMemberText(writer, "c", command.text);
        WriteKeyDouble(writer, "s", command.seconds);
        if (command.net)
            data::WriteJsonKeyBool(writer, "net", true);
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, ']');
    // A count of 0 is left out, which the reader turns back into 0.
    if (record.commandsDropped != 0)
        data::WriteJsonKeyInteger(writer, "commandsDropped", record.commandsDropped);
    WriteMemberKey(writer, "milestones");
    data::BeginJsonObject(writer, true);
    // Each milestone becomes a member named after itself, in list order, while commands and worlds
    // are arrays of objects.
    for (const auto& [name, seconds] : record.milestones)
        WriteKeyDouble(writer, name, seconds);
    data::EndJsonContainer(writer, '}');
    WriteMemberKey(writer, "worlds");
    data::BeginJsonArray(writer, false);
    for (const RankingWorld& world : record.worlds) {
        data::BeginJsonObject(writer, true);
        WriteMemberText(writer, "id", world.id);
        WriteMemberText(writer, "challenge", world.challenge);
        if (world.net)
            data::WriteJsonKeyBool(writer, "net", true);
        WriteKeyDouble(writer, "s", world.seconds);
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, ']');
    // There is no separate flag in the file: the presence of this object is what sets
    // hardLinkPresent on reading.
    if (record.hardLinkPresent) {
        WriteMemberKey(writer, "darkvelk");
        data::BeginJsonObject(writer, true);
        data::WriteJsonKeyInteger(writer, "level", record.hardLinkLevel);
        WriteKeyDouble(writer, "s", record.hardLinkSeconds);
        WriteMemberText(writer, "date", record.hardLinkDate);
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, '}');
}

// Meant for a fresh record. Most single values are overwritten even when their member is missing,
// but secondsBy and the hard link fields keep what they held if their object is absent, and the
// lists grow.
void ReadRankingRecord(const data::JsonValue& root, RankingRecord& record)
{
    const data::JsonValue* ranking = root.Find("ranking");
    if (ranking == nullptr || ranking->kind != data::kJsonObject)
        return;
    record.present = true;
    record.tampered = MemberBool(*ranking, "tampered");
    record.legacy = MemberBool(*ranking, "legacy");
    record.cheated = MemberBool(*ranking, "cheated");
    record.cheatWorld = MemberBool(*ranking, "cheatWorld");
    record.creative = MemberBool(*ranking, "creative");
    // Clamped in double before the cast, so no value read is out of the integer range.
    const auto toInt32 = [](double value) {
        // Fractions are cut toward zero: -2.7 gives -2. 5000000000 gives 2147483647, while a
        // number of 1e12 or more has already become 0 in NumberInRange.
        return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
    };
    record.legacyLevel = toInt32(MemberNumber(*ranking, "legacyLevel"));
    record.legacyDate = MemberString(*ranking, "legacyDate");
    record.seconds = MemberNumber(*ranking, "seconds");
    if (const data::JsonValue* by = ranking->Find("secondsBy"); by != nullptr && by->kind == data::kJsonObject)
        for (std::size_t i = 0; i < record.secondsBy.size(); ++i)
            record.secondsBy[i] = MemberNumber(*by, kChallengeNames[i]);
    if (const data::JsonValue* commands = ranking->Find("commands");
        commands != nullptr && commands->kind == data::kJsonArray) {
        for (const data::JsonValue& element : commands->values) {
            // Entries already in the record count toward the limit. Once it is reached the rest of
            // the array is not looked at, so the earliest commands are the ones kept.
            if (record.commands.size() >= kRankingMaxCommands)
                break;
            if (element.kind != data::kJsonObject)
                continue;
            // The values follow the field order of RankingCommand: text, seconds, net. Reordering
            // that struct would need a change here.
            record.commands.push_back({MemberString(element, "c"), MemberNumber(element, "s"), MemberBool(element, "net")});
        }
    }
    // The same clamping for an unsigned count: -3 gives 0 and 3.9 gives 3.
    record.commandsDropped =
        static_cast<std::uint32_t>(std::clamp(std::trunc(MemberNumber(*ranking, "commandsDropped")), 0.0, 4294967295.0));
    if (const data::JsonValue* milestones = ranking->Find("milestones");
        milestones != nullptr && milestones->kind == data::kJsonObject) {
        const std::size_t count = std::min(milestones->keys.size(), milestones->values.size());
        // Stops at the shorter of the two parallel lists or at the milestone limit, whichever
        // comes first.
        for (std::size_t i = 0; i < count && i < kRankingMaxMilestones; ++i) {
            const data::JsonValue& value = milestones->values[i];
            // A value that is no number still keeps its milestone, with 0 seconds, so the fact
            // that it was reached is not lost.
            record.milestones.emplace_back(milestones->keys[i], value.kind == data::kJsonNumber ? value.number : 0.0);
        }
    }
    if (const data::JsonValue* worlds = ranking->Find("worlds"); worlds != nullptr && worlds->kind == data::kJsonArray) {
        for (const data::JsonValue& element : worlds->values) {
            if (record.worlds.size() >= kRankingMaxWorlds)
                break;
            if (element.kind != data::kJsonObject)
                continue;
            // Again in field order, which differs from the commands: net comes before seconds
            // here.
            record.worlds.push_back({MemberString(element, "id"), MemberString(element, "challenge"),
                                     MemberBool(element, "net"), MemberNumber(element, "s")});
        }
    }
    if (const data::JsonValue* link = ranking->Find("darkvelk"); link != nullptr && link->kind == data::kJsonObject) {
        record.hardLinkPresent = true;
        record.hardLinkLevel = toInt32(MemberNumber(*link, "level"));
        record.hardLinkSeconds = MemberNumber(*link, "s");
        record.hardLinkDate = MemberString(*link, "date");
    }
}
