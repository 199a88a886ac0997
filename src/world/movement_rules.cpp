/*
 * Loads swimming and climbing tunables from a JSON file and copies them into a PhysicsBody. Each
 * loader starts from its record's defaults, reads the file itself and walks a table of keys,
 * ranges and fields, where ReadRangedFloat replaces a default only with a number in range. A bad
 * file or value therefore leaves defaults standing instead of stopping the load.
 * ApplyMovementRules is a separate last step, for when both records are filled.
 */
#include "world/movement_rules.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/file_read.h"
#include "world/body_movement.h"

namespace {

struct RangedKey {
    std::string_view key;
    float min;
    float max;
};

// The member pointer ties a JSON key to the field it fills, so one loop serves a whole record. A
// new tunable needs a row in its table and a line in ApplyMovementRules.
template <typename Rules>
struct RulesKey {
    RangedKey range;
    float Rules::*field;
};

constexpr RulesKey<SwimmingRules> kSwimmingKeys[] = {
    {{"speed", 0.5f, 30.0f}, &SwimmingRules::speed},
    {{"sprintMultiplier", 1.0f, 4.0f}, &SwimmingRules::sprintMultiplier},
    {{"floatDepth", 0.1f, 1.0f}, &SwimmingRules::floatDepth},
    {{"drag", 0.0f, 20.0f}, &SwimmingRules::drag},
    {{"upAcceleration", 0.0f, 100.0f}, &SwimmingRules::upAcceleration},
    {{"diveAcceleration", 0.0f, 200.0f}, &SwimmingRules::diveAcceleration},
    {{"climbOutSpeed", 0.0f, 30.0f}, &SwimmingRules::climbOutSpeed},
    {{"swimDepth", 0.0f, 1.0f}, &SwimmingRules::swimDepth},
    {{"underwaterView", 2.0f, 200.0f}, &SwimmingRules::underwaterView},
};

constexpr RulesKey<ClimbingRules> kClimbingKeys[] = {
    {{"speed", 0.5f, 20.0f}, &ClimbingRules::speed},
    {{"fall", 0.5f, 30.0f}, &ClimbingRules::fall},
};

// The shortest decimal that reads back as the same float, in the C locale.
std::string ShortestFloat(float value)
{
    // The shortest form of a float fits easily in 32 characters, so the result needs no error
    // check. to_chars writes no terminating null, hence the string ends at result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

enum class FileRead { kMissing, kUnreadable, kNotJson, kRead };

// root is meant to be used only after kRead, and error only after kNotJson.
FileRead ReadRulesFile(const std::string& path, data::JsonValue& root, data::JsonError& error)
{
    // Tested first so that a missing file, which is silent, is told apart from an unreadable one,
    // which LoadSwimmingRules reports.
    if (!FileExists(path)) return FileRead::kMissing;
    std::string text;
    if (!ReadTextFile(path, text, kJsonFileCapBytes)) return FileRead::kUnreadable;
    if (!data::ParseJson(text, root, error)) return FileRead::kNotJson;
    return FileRead::kRead;
}

}  // namespace

std::string MovementRulesPath(std::string_view dataFolder) { return JoinPath(dataFolder, kMovementRulesFileName); }

void ReadRangedFloat(const data::JsonValue& object, std::string_view key, float min, float max, float& target,
                     std::string_view fileName, std::vector<std::string>& problems)
{
    const data::JsonValue* value = object.Find(key);
    if (value == nullptr) return;
    // The bounds are floats: the value is compared as the float it will be stored as, so a
    // bound such as 0.1, which no float holds exactly, is accepted when the file writes it.
    // A number beyond every float is out of range whatever the bounds.
    if (value->kind == data::kJsonNumber && std::fabs(value->number) <= std::numeric_limits<float>::max()) {
        // The magnitude test above keeps this cast defined. It also turns NaN away, which the
        // negated comparisons below would let through.
        const auto number = static_cast<float>(value->number);
        if (!(number < min) && !(number > max)) {
            target = number;
            return;
        }
    }
    // target is unwritten on this path, so the message names the value still in use: a drag of 25
    // over the defaults lists 0, 20 and 3.5.
    problems.push_back(std::string(fileName) + ": '" + std::string(key) + "' debe estar entre " + ShortestFloat(min) +
                       " y " + ShortestFloat(max) + "; se usa " + ShortestFloat(target));
}

void LoadSwimmingRules(const std::string& path, SwimmingRules& out, std::vector<std::string>& problems)
{
    // Reset before any return, so values from an earlier load do not survive a failed one.
    out = SwimmingRules{};
    data::JsonValue root;
    data::JsonError error;
    switch (ReadRulesFile(path, root, error)) {
    case FileRead::kMissing:
        return;
    case FileRead::kUnreadable:
        problems.push_back(path + ": no se pudo leer; nado por defecto");
        return;
    case FileRead::kNotJson:
        problems.push_back(path + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
                           error.message + "; nado por defecto");
        return;
    case FileRead::kRead:
        break;
    }
    if (root.kind != data::kJsonObject) return;
    const data::JsonValue* swimming = root.Find("swimming");
    if (swimming == nullptr) return;
    if (swimming->kind != data::kJsonObject) {
        problems.push_back(path + ": 'swimming' debe ser un objeto; nado por defecto");
        return;
    }
    // Keys are judged one by one: a bad value costs its own field and one problem line, and the
    // rest still load.
    for (const auto& entry : kSwimmingKeys) {
        ReadRangedFloat(*swimming, entry.range.key, entry.range.min, entry.range.max, out.*entry.field, path,
                        problems);
    }
}

void LoadClimbingRules(const std::string& path, ClimbingRules& out, std::vector<std::string>& problems)
{
    out = ClimbingRules{};
    data::JsonValue root;
    data::JsonError error;
    // These cases keep the defaults silently; LoadSwimmingRules, given the same path, reports an
    // unreadable or malformed file.
    if (ReadRulesFile(path, root, error) != FileRead::kRead || root.kind != data::kJsonObject) return;
    const data::JsonValue* climbing = root.Find("climbing");
    if (climbing == nullptr) return;
    if (climbing->kind != data::kJsonObject) {
        problems.push_back(path + ": 'climbing' debe ser un objeto; escaleras por defecto");
        return;
    }
    for (const auto& entry : kClimbingKeys) {
        ReadRangedFloat(*climbing, entry.range.key, entry.range.min, entry.range.max, out.*entry.field, path,
                        problems);
    }
}

// Copies without range checks, so the tables' limits hold only for records that came through the
// loaders. The body's other fields stay as they are.
void ApplyMovementRules(const SwimmingRules& swimming, const ClimbingRules& climbing, PhysicsBody& body)
{
    body.swimSpeed = swimming.speed;
    body.swimSprintMultiplier = swimming.sprintMultiplier;
    body.floatDepth = swimming.floatDepth;
    body.drag = swimming.drag;
    body.upAcceleration = swimming.upAcceleration;
    body.diveAcceleration = swimming.diveAcceleration;
    body.climbOutSpeed = swimming.climbOutSpeed;
    body.swimDepth = swimming.swimDepth;
    body.underwaterView = swimming.underwaterView;
    body.climbSpeed = climbing.speed;
    body.climbFall = climbing.fall;
}
