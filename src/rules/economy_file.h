// What the three economy rule files (prices, merchants, stall) share: reading the
// file as an object, reading one number, and reporting a problem.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json_value.h"
#include "rules/rule_values.h"

namespace game {

// One loader's run: its display name, where lines go, and whether every value was valid.
struct EconomyFileContext {
    std::string_view displayName;
    ProblemList& problems;
    bool allValid = true;
};

// Reads `path` whole under the rule-file cap and parses it. False, with one line, when
// it cannot be read ("<name>: no se pudo leer"), does not parse ("<name>:<line>:<column>:
// <message>") or is no object ("<name>:0:0: se esperaba un objeto").
bool ReadEconomyFile(std::string_view displayName, const std::string& path, data::JsonValue& root,
                     ProblemList& problems);

// Appends "<name>: <text>" and clears the all-valid flag.
void ReportEconomyProblem(EconomyFileContext& context, std::string_view text);

// The printf form: an absent key is silent; a number within the inclusive bounds is
// stored; anything else keeps the field and reports "<prefix>'<key>' debe estar entre
// %g y %g; se usa el valor por defecto".
void ReadEconomyNumber(EconomyFileContext& context, const data::JsonValue& object, const char* key, float& field,
                       double lower, double upper, std::string_view prefix = {});

// The same for a whole-number field: the value is range-tested as a number first and
// only then cut toward zero, so a huge value gives its line and never converts.
void ReadEconomyWholeNumber(EconomyFileContext& context, const data::JsonValue& object, const char* key,
                            std::int32_t& field, double lower, double upper, std::string_view prefix = {});

// A double narrowed to a float without overflow: beyond the float range it becomes the
// largest float of its sign.
float NarrowToFloat(double value);

// The whole part of a number clamped to the signed 32-bit range first; NaN gives 0.
std::int32_t TruncateToInt32(double value);

}  // namespace game
