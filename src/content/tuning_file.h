// The reading shared by the session's small tuning files (climate, combat feel, sculpt
// rules, day length, fares, incursion groups, meteors): their problem lines name the file
// and give the parser's message without line and column, and an unreadable file is
// skipped without a message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"

namespace game {

// How one tuning file was read.
enum class TuningFileRead {
    kSkipped,  // missing, unreadable or over the 1 MB cap: nothing reported
    kBad,      // not JSON, or its top level is not an object
    kRead,     // `root` holds the file's object
};

// Reads and parses the file at `path` whole under the 1 MB cap; `error` keeps the
// parser's message when it failed.
TuningFileRead ReadTuningFile(const std::string& path, data::JsonValue& root, data::JsonError& error);

// The same, adding "<fileName>: <parser message>" (or "se esperaba un objeto" when the
// parser gave none) for a file that is not a JSON object. True when `root` holds it.
bool ReadTuningObject(const std::string& path, std::string_view fileName, data::JsonValue& root,
                      std::vector<std::string>& problems);

// What a ranged key of a tuning file holds.
enum class TuningValue {
    kAbsent,  // no such member: the field keeps its value silently
    kBad,     // not a number, not-a-number or outside [low, high]
    kTaken,   // `number` holds a value inside the range
};

// The first member `key` of `object` tested against the inclusive range [low, high].
TuningValue TakeTuningNumber(const data::JsonValue& object, std::string_view key, double low, double high,
                             double& number);

// "<fileName>: '<key>'<tail>": the wording of a bad key.
std::string TuningKeyProblem(std::string_view fileName, std::string_view key, std::string_view tail);

}  // namespace game
