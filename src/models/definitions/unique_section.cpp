/*
 * Checks a creature's unique object and fills a UniqueSpec from it, stopping at the first fault.
 * ParseUniqueSection reads the plain keys itself, hands the two number pairs to ParseUniqueRange
 * and the trigger to ReadTrigger, and all three report through Fail. Fields are written as they
 * are read, so after a false return the spec may be partly filled; valid is set last and marks a
 * complete one.
 */
#include "models/definitions/unique_section.h"

#include <algorithm>
#include <array>

#include "core/list_keys.h"
#include "models/definitions/section_reading.h"

namespace game {

namespace {

// The result is false whatever the message, so a caller can store the error and leave in one
// statement.
bool Fail(std::string& error, std::string message)
{
    error = std::move(message);
    return false;
}

bool ReadTrigger(const data::JsonValue& trigger, UniqueSpec& spec, std::string& error)
{
    if (trigger.kind != data::kJsonObject) {
        return Fail(error, "'unique.trigger' debe ser un objeto {...}");
    }
    constexpr std::array<std::string_view, 4> kKinds = {"break", "throw", "explode", "altar"};
    const data::JsonValue* on = trigger.Find("on");
    // A missing or non-text "on" ends at kKinds.end() just like an unknown word, so the one test
    // below covers all three.
    const auto kind = on != nullptr && on->kind == data::kJsonString
                          ? std::find(kKinds.begin(), kKinds.end(), on->text)
                          : kKinds.end();
    if (kind == kKinds.end()) {
        return Fail(error, "'unique.trigger.on' debe ser break, throw, explode o altar");
    }
    // The number is the word's place in kKinds plus one, which keeps 0 for no trigger: "throw" at
    // index 1 gives 2. Reordering the array would change what spec.trigger means.
    spec.trigger = static_cast<std::uint8_t>(kind - kKinds.begin() + 1);
    if (const data::JsonValue* what = trigger.Find("what")) {
        if (what->kind != data::kJsonArray) {
            return Fail(error, "'unique.trigger.what' debe ser una lista de ids");
        }
        for (const data::JsonValue& id : what->values) {
            if (id.kind != data::kJsonString || !IsLowercaseId(id.text)) {
                return Fail(error, "'unique.trigger.what': cada uno es un id en minúsculas");
            }
            spec.triggerWhat.push_back(id.text);
        }
    }
    // Only explode (3) may go without a list; an empty "what" array is refused like an absent one.
    // Here on cannot be null, because a kind was found in it.
    if (spec.trigger != 3 && spec.triggerWhat.empty()) {
        return Fail(error, "'unique.trigger' de " + on->text + " necesita 'what'");
    }
    const double count = trigger.GetNumber("count", 1.0);
    const double minutes = trigger.GetNumber("minutes", 5.0);
    if (!(count >= 1.0 && count <= 1000.0)) {
        return Fail(error, "'unique.trigger.count' de 1 a 1000");
    }
    if (!(minutes > 0.0 && minutes <= 1440.0)) {
        return Fail(error, "'unique.trigger.minutes' de 0 a 1440");
    }
    // The cast drops the fraction, so a count of 2.7 is stored as 2.
    spec.triggerCount = static_cast<std::int32_t>(count);
    spec.triggerMinutes = static_cast<float>(minutes);
    const data::JsonValue* only = trigger.Find("only");
    // Only an explicit false turns this off; an absent key or a value that is not a boolean leaves
    // it true.
    spec.triggerOnly = only == nullptr || only->kind != data::kJsonBool || only->boolean;
    return true;
}

}  // namespace

bool ParseUniqueRange(const data::JsonValue& unique, std::string_view key, float low, float high, float& from,
                      float& to, std::string& error)
{
    const data::JsonValue* value = unique.Find(key);
    if (value == nullptr) {
        return true;
    }
    if (value->kind != data::kJsonArray || value->values.size() != 2 || value->values[0].kind != data::kJsonNumber ||
        value->values[1].kind != data::kJsonNumber) {
        return Fail(error, "'unique." + std::string(key) + "' debe ser [desde, hasta]");
    }
    const double a = value->values[0].number;
    const double b = value->values[1].number;
    // Both ends must lie within the limits, but no order is asked of them: hours of [22, 4] pass,
    // as a window across midnight needs.
    if (!(a >= low && a <= high && b >= low && b <= high)) {
        return Fail(error, "'unique." + std::string(key) + "' fuera de rango");
    }
    from = static_cast<float>(a);
    to = static_cast<float>(b);
    return true;
}

bool ParseUniqueSection(const data::JsonValue& unique, UniqueSpec& spec, std::string& error)
{
    spec = UniqueSpec{};
    if (unique.kind != data::kJsonObject) {
        return Fail(error, "'unique' debe ser un objeto {...}");
    }
    if (const std::string* key =
            FirstUnknownKey(unique, {"biomes", "hours", "weather", "y", "chance", "trigger", "cosmic"})) {
        return Fail(error, "'unique." + *key + "' no existe");
    }
    const data::JsonValue* biomes = unique.Find("biomes");
    if (biomes == nullptr || biomes->kind != data::kJsonArray || biomes->values.empty()) {
        return Fail(error, "'unique' necesita 'biomes' (dónde aparece)");
    }
    for (const data::JsonValue& biome : biomes->values) {
        if (biome.kind != data::kJsonString || !IsLowercaseId(biome.text)) {
            return Fail(error, "'unique.biomes': cada bioma es un id en minúsculas");
        }
        spec.biomes.push_back(biome.text);
    }
    if (!ParseUniqueRange(unique, "hours", 0.0f, 24.0f, spec.hoursFrom, spec.hoursTo, error) ||
        !ParseUniqueRange(unique, "y", -512.0f, 512.0f, spec.yMin, spec.yMax, error)) {
        return false;
    }
    // Unlike hours, a height range cannot wrap, so its order is checked here. With "y" absent the
    // defaults of -1e9 and 1e9 pass.
    if (spec.yMin > spec.yMax) {
        return Fail(error, "'unique.y': la mínima es mayor que la máxima");
    }
    if (const data::JsonValue* weather = unique.Find("weather"); weather != nullptr && weather->kind == data::kJsonString) {
        if (weather->text == "any") {
            spec.weather = 0;
        } else if (weather->text == "wet") {
            spec.weather = 1;
        } else if (weather->text == "dry") {
            spec.weather = 2;
        } else {
            return Fail(error, "'unique.weather' debe ser any, wet o dry");
        }
    }
    if (const data::JsonValue* chance = unique.Find("chance"); chance != nullptr && chance->kind == data::kJsonNumber) {
        // The lower bound is open and the upper one closed: 0 is refused, 1 is accepted.
        if (!(chance->number > 0.0 && chance->number <= 1.0)) {
            return Fail(error, "'unique.chance' debe estar entre 0 y 1");
        }
        spec.chance = static_cast<float>(chance->number);
    }
    const data::JsonValue* cosmic = unique.Find("cosmic");
    spec.cosmic = cosmic != nullptr && cosmic->kind == data::kJsonBool && cosmic->boolean;
    if (const data::JsonValue* trigger = unique.Find("trigger")) {
        if (!ReadTrigger(*trigger, spec, error)) {
            return false;
        }
    }
    spec.valid = true;
    return true;
}

}  // namespace game
