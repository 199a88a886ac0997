#include "core/json_value.h"

#include <utility>

namespace data {

JsonValue::JsonValue(JsonValue&& other) noexcept
    : kind(other.kind),
      boolean(other.boolean),
      number(other.number),
      text(std::move(other.text)),
      values(std::move(other.values)),
      keys(std::move(other.keys))
{
    // A moved-from string or vector is only "valid"; make the source plainly empty.
    other.text.clear();
    other.values.clear();
    other.keys.clear();
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    kind = other.kind;
    boolean = other.boolean;
    number = other.number;
    text = std::move(other.text);
    values = std::move(other.values);
    keys = std::move(other.keys);
    other.text.clear();
    other.values.clear();
    other.keys.clear();
    return *this;
}

const JsonValue* JsonValue::Find(std::string_view key) const
{
    if (kind != kJsonObject) {
        return nullptr;
    }
    // keys and values are parallel; a partial tree may have fewer values than keys.
    const std::size_t count = keys.size() < values.size() ? keys.size() : values.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (keys[i] == key) {
            return &values[i];
        }
    }
    return nullptr;
}

std::string_view JsonValue::GetString(std::string_view key, std::string_view fallback) const
{
    const JsonValue* member = Find(key);
    if (member == nullptr || member->kind != kJsonString) {
        return fallback;
    }
    return member->text;
}

double JsonValue::GetNumber(std::string_view key, double fallback) const
{
    const JsonValue* member = Find(key);
    return member == nullptr ? fallback : member->NumberOr(fallback);
}

bool JsonValue::GetBool(std::string_view key, bool fallback) const
{
    const JsonValue* member = Find(key);
    if (member == nullptr || member->kind != kJsonBool) {
        return fallback;
    }
    return member->boolean;
}

double JsonValue::NumberOr(double fallback) const
{
    return kind == kJsonNumber ? number : fallback;
}

JsonValue& JsonValue::PushBack()
{
    return values.emplace_back();
}

}  // namespace data
