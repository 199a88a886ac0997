// The common pattern of the rule files: a loader keeps built-in defaults,
// reads an optional JSON file, and every missing, mistyped or out-of-range
// value keeps its default and adds one Spanish line to the caller's problem
// list. These are the file read and the value validators all loaders share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"

// In every validator an absent key (or a value that is not an object) is
// silent, the bounds are inclusive, a value of another JSON kind is invalid,
// and on failure the field keeps what it held. Numbers become integers only
// after their range test, so no huge value is ever converted.
namespace game {

// The ordered lines loaders append to; a loader never clears or reorders it.
using ProblemList = std::vector<std::string>;

// The largest rule file read whole.
inline constexpr std::uint64_t kRuleFileCapBytes = 1048576;

enum class RuleFileRead {
    kMissing,     // no file (or a folder) at the path: defaults stand, nothing to report
    kUnreadable,  // cannot be opened or read, or larger than the cap
    kUnparsable,  // not strict JSON; the reader's error is filled
    kNotObject,   // parsed, but the top level is not an object
    kRead,        // the root holds the file's object
};

// Reads and parses one rule file; reports nothing, so each loader words its own lines.
RuleFileRead ReadRuleFile(const std::string& path, data::JsonValue& root, data::JsonError& error);

// The whole skeleton with the common wording: "<name>: no se pudo leer<fallback>",
// "<name>:<line>:<column>: <message><fallback>" and "<name>: se esperaba un
// objeto<fallback>", where the fallback phrase starts with "; " (or is empty).
// True when `root` holds an object to read keys from.
bool LoadRuleFileObject(const std::string& path, std::string_view displayName, std::string_view fallbackPhrase,
                        data::JsonValue& root, ProblemList& problems);

// The skeleton with the positioned wording: "<name>: no se pudo leer",
// "<name>:<line>:<column>: <message>" and "<name>:0:0: se esperaba un objeto".
// kRead when `root` holds an object to read keys from; a missing file adds no line.
RuleFileRead LoadPositionedRuleFile(const std::string& path, std::string_view displayName, data::JsonValue& root,
                                    ProblemList& problems);

// "<name>:<line>:<column>: <message><fallback>".
std::string FormatRuleParseProblem(std::string_view displayName, const data::JsonError& error,
                                   std::string_view fallbackPhrase);

// A bound of the brace forms: a whole value as a signed 64-bit integer ("0",
// "1000000"), else the shortest text that reads back as the same double ("0.95").
std::string FormatRuleBound(double bound);

// Brace number form into a float (nearest float):
// "{prefix}: '{key}' debe ser un número entre {lower} y {upper}".
void ReadRuleNumber(const data::JsonValue& object, const char* key, double lower, double upper, float& field,
                    std::string_view prefix, ProblemList& problems);
// The same message, stored as a double.
void ReadRuleDouble(const data::JsonValue& object, const char* key, double lower, double upper, double& field,
                    std::string_view prefix, ProblemList& problems);
// The same message where only a number is required: stored truncated toward
// zero as a 32-bit integer. The bounds must lie within the 32-bit range.
void ReadRuleTruncated(const data::JsonValue& object, const char* key, double lower, double upper,
                       std::int32_t& field, std::string_view prefix, ProblemList& problems);

// Integer form: the value must equal its floor.
// "{prefix}: '{key}' debe ser un entero entre {lower} y {upper}".
void ReadRuleInteger(const data::JsonValue& object, const char* key, std::int32_t lower, std::int32_t upper,
                     std::int32_t& field, std::string_view prefix, ProblemList& problems);

// Kind-word form: "{prefix}: '{key}' debe ser un número entre {lower} y {upper}"
// for the float and "... debe ser un entero entre ..." for the integer, bounds
// as FormatRuleBound writes them.
void ReadRuleWordNumber(const data::JsonValue& object, const char* key, double lower, double upper, float& field,
                        std::string_view prefix, ProblemList& problems);
void ReadRuleWordInteger(const data::JsonValue& object, const char* key, double lower, double upper,
                         std::int32_t& field, std::string_view prefix, ProblemList& problems);

// Printf form: "{prefix}'{key}' debe estar entre %g y %g; se usa el valor por
// defecto" (the prefix holds its own ": "). False on a fault, so a loader can
// note that its file was not wholly valid.
bool ReadRulePrintfNumber(const data::JsonValue& object, const char* key, double lower, double upper, float& field,
                          std::string_view prefix, ProblemList& problems);

// The printf form where only a number is required: range-tested, then stored
// truncated toward zero as a 32-bit integer. The bounds must lie within the 32-bit range.
bool ReadRulePrintfTruncated(const data::JsonValue& object, const char* key, double lower, double upper,
                             std::int32_t& field, std::string_view prefix, ProblemList& problems);

// True when the value is a number within [lower, upper] that equals its floor:
// the test every integer passes before it is converted.
bool IsRuleIntegerWithin(const data::JsonValue& value, double lower, double upper);

// printf's "%g" in the C locale, for the printf-form messages.
std::string FormatRuleGeneral(double number);

}  // namespace game
