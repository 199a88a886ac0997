/*
 * Manages the memory of JSON trees and answers lookups by member name. A list lives either in an
 * arena or in its own buffer, and one with a size but capacity 0 lives in an arena. Copying
 * measures the subtree, creates one arena and fills it. Moving hands over the arena, or gives a
 * value nested in another's arena separate buffers. Assignments detach the new contents first and
 * release the old ones second, because freeing an arena ends the lists inside it.
 */
#include "core/json_value.h"

#include <cstddef>
#include <new>
#include <utility>

#include "core/json_arena.h"

namespace data {

namespace {

// Bytes of arena a deep copy of `value`'s children needs.
std::size_t SubtreeStorageBytes(const JsonValue& value)
{
    // Every non-empty list is a separate allocation, so each adds one alignment's worth of slack:
    // an array of three numbers needs 3 * sizeof(JsonValue) + kJsonArenaAlignment, a scalar 0.
    // Characters that strings keep on the heap are not counted.
    std::size_t bytes = 0;
    if (!value.values.empty()) {
        bytes += value.values.size() * sizeof(JsonValue) + kJsonArenaAlignment;
        for (const JsonValue& element : value.values) {
            bytes += SubtreeStorageBytes(element);
        }
    }
    if (!value.keys.empty()) {
        bytes += value.keys.size() * sizeof(std::string) + kJsonArenaAlignment;
    }
    return bytes;
}

}  // namespace

void JsonValue::CopyChildren(const JsonValue& from, JsonValue& to, JsonArena& arena)
{
    if (!from.values.empty()) {
        const std::uint32_t count = from.values.size_;
        to.values.data_ = static_cast<JsonValue*>(AllocateFromJsonArena(arena, count, sizeof(JsonValue)));
        for (std::uint32_t i = 0; i < count; ++i) {
            const JsonValue& source = from.values.data_[i];
            JsonValue* copy = new (to.values.data_ + i) JsonValue();
            // Counted once constructed and before the text copy, which may throw, so
            // ReleaseStorage destroys exactly the elements that exist. capacity_ stays 0, which
            // marks the list as arena memory.
            ++to.values.size_;
            copy->kind = source.kind;
            copy->boolean = source.boolean;
            copy->number = source.number;
            copy->text = source.text;
            CopyChildren(source, *copy, arena);
        }
    }
    if (!from.keys.empty()) {
        const std::uint32_t count = from.keys.size_;
        to.keys.data_ = static_cast<std::string*>(AllocateFromJsonArena(arena, count, sizeof(std::string)));
        for (std::uint32_t i = 0; i < count; ++i) {
            new (to.keys.data_ + i) std::string(from.keys.data_[i]);
            ++to.keys.size_;
        }
    }
}

// The pointers are copied but not cleared in the source, so both values briefly refer to the same
// lists; running the source's destructor would release them a second time.
JsonValue::JsonValue(RelocationTag, JsonValue& other) noexcept
    : kind(other.kind), boolean(other.boolean), number(other.number), text(std::move(other.text)), arena_(other.arena_)
{
    values.data_ = other.values.data_;
    values.size_ = other.values.size_;
    values.capacity_ = other.values.capacity_;
    keys.data_ = other.keys.data_;
    keys.size_ = other.keys.size_;
    keys.capacity_ = other.keys.capacity_;
}

void RelocateJsonElement(JsonValue* from, JsonValue* to) noexcept
{
    // The source's lists and arena now belong to the new value, so of the
    // source only its (moved-from) text is destroyed.
    new (to) JsonValue(JsonValue::RelocationTag{}, *from);
    from->text.~basic_string();
}

void JsonValue::TakeContents(JsonValue& other) noexcept
{
    kind = other.kind;
    boolean = other.boolean;
    number = other.number;
    text = std::move(other.text);
    other.text.clear();
    values.data_ = std::exchange(other.values.data_, nullptr);
    values.size_ = std::exchange(other.values.size_, 0);
    values.capacity_ = std::exchange(other.values.capacity_, 0);
    keys.data_ = std::exchange(other.keys.data_, nullptr);
    keys.size_ = std::exchange(other.keys.size_, 0);
    keys.capacity_ = std::exchange(other.keys.capacity_, 0);
    arena_ = std::exchange(other.arena_, nullptr);
}

void JsonValue::OwnStorage()
{
    if (arena_ != nullptr) {
        return;
    }
    // Size without capacity means the elements lie in an arena owned above. They move to a buffer
    // of exactly that size; the old bytes stay with the arena until it is freed.
    if (values.capacity_ == 0 && values.size_ != 0) {
        auto* buffer = static_cast<JsonValue*>(::operator new(values.size_ * sizeof(JsonValue)));
        for (std::uint32_t i = 0; i < values.size_; ++i) {
            RelocateJsonElement(values.data_ + i, buffer + i);
        }
        values.data_ = buffer;
        values.capacity_ = values.size_;
    }
    // Relocation copies each element's list pointers unchanged, so the children may still point
    // into the arena and need the same treatment.
    for (JsonValue& element : values) {
        element.OwnStorage();
    }
    if (keys.capacity_ == 0 && keys.size_ != 0) {
        auto* buffer = static_cast<std::string*>(::operator new(keys.size_ * sizeof(std::string)));
        for (std::uint32_t i = 0; i < keys.size_; ++i) {
            RelocateJsonElement(keys.data_ + i, buffer + i);
        }
        keys.data_ = buffer;
        keys.capacity_ = keys.size_;
    }
}

void JsonValue::ReleaseStorage() noexcept
{
    // Most elements are scalars: of those only the text may hold memory.
    for (JsonValue& element : values) {
        if (element.values.data_ == nullptr && element.keys.data_ == nullptr && element.arena_ == nullptr) {
            element.text.~basic_string();
        } else {
            element.~JsonValue();
        }
    }
    // The loop has already destroyed the elements, so the list must count none before Reset
    // handles its buffer.
    values.size_ = 0;
    values.Reset();
    keys.Reset();
    if (arena_ != nullptr) {
        DestroyJsonArena(std::exchange(arena_, nullptr));
    }
}

JsonValue::JsonValue(const JsonValue& other)
    : kind(other.kind), boolean(other.boolean), number(other.number), text(other.text)
{
    const std::size_t bytes = SubtreeStorageBytes(other);
    if (bytes == 0) {
        return;
    }
    arena_ = CreateJsonArena(bytes);
    // The destructor does not run for a constructor that throws, so the half-built children and
    // the arena are released here.
    try {
        CopyChildren(other, *this, *arena_);
    } catch (...) {
        ReleaseStorage();
        throw;
    }
}

// The copy is finished before this value changes, so a failed allocation leaves the old contents
// intact.
JsonValue& JsonValue::operator=(const JsonValue& other)
{
    if (this != &other) {
        JsonValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

JsonValue::JsonValue(JsonValue&& other) noexcept
{
    // The source keeps its kind, boolean and number; its text and lists are emptied.
    TakeContents(other);
    OwnStorage();
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    // Taken out first: `other` may live inside this value.
    JsonValue taken(std::move(other));
    // The move constructor has given `taken` its own arena or buffers, so freeing this value's
    // tree cannot reach them. TakeContents then empties `taken`, leaving its destructor nothing to
    // release.
    ReleaseStorage();
    TakeContents(taken);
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

// The view points into the member's text or the fallback's characters and must not outlive them. A
// member holding an empty string returns that, not the fallback.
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

}  // namespace data
