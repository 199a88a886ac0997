// The vector-like element and key lists inside a parsed JSON value, kept in the document's arena.
// Only JsonValue and the parser build or grow them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace data {

class JsonValue;
struct JsonParser;

// Moves one element to uninitialised storage and ends the source's lifetime.
// A value moved this way keeps pointing into the document it came from, so it
// is only used where the element stays inside the same tree.
void RelocateJsonElement(JsonValue* from, JsonValue* to) noexcept;
inline void RelocateJsonElement(std::string* from, std::string* to) noexcept
{
    new (to) std::string(std::move(*from));
    from->~basic_string();
}

// The element list of a JSON value (`values` and `keys`): contiguous, indexed
// and iterated like a vector. A parsed document keeps its lists in one block
// of storage owned by the value it was parsed into; a list that grows moves
// its elements to a buffer of its own. Lists are copied and moved only as part
// of their value. At most 2^32 - 1 elements.
template <typename T>
class JsonList {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    JsonList() = default;
    JsonList(const JsonList&) = delete;
    JsonList& operator=(const JsonList&) = delete;
    ~JsonList() { Reset(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](std::size_t index) { return data_[index]; }
    const T& operator[](std::size_t index) const { return data_[index]; }
    T& at(std::size_t index)
    {
        CheckIndex(index);
        return data_[index];
    }
    const T& at(std::size_t index) const
    {
        CheckIndex(index);
        return data_[index];
    }
    T& front() { return data_[0]; }
    const T& front() const { return data_[0]; }
    T& back() { return data_[size_ - 1]; }
    const T& back() const { return data_[size_ - 1]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    const T* cbegin() const { return data_; }
    const T* cend() const { return data_ + size_; }

    template <typename... Args>
    T& emplace_back(Args&&... args)
    {
        if (size_ < capacity_) {
            T* slot = new (data_ + size_) T(std::forward<Args>(args)...);
            ++size_;
            return *slot;
        }
        return GrowAndEmplace(std::forward<Args>(args)...);
    }
    void push_back(const T& element) { emplace_back(element); }
    void push_back(T&& element) { emplace_back(std::move(element)); }
    void pop_back()
    {
        --size_;
        data_[size_].~T();
    }
    // Destroys the elements; a buffer of the list's own is kept for reuse.
    void clear() noexcept
    {
        for (std::size_t i = 0; i < size_; ++i) {
            data_[i].~T();
        }
        size_ = 0;
        if (capacity_ == 0) {
            data_ = nullptr;
        }
    }

private:
    friend class JsonValue;
    friend struct JsonParser;

    T* data_ = nullptr;
    std::uint32_t size_ = 0;
    // Room in the list's own buffer; 0 while the elements live in the
    // document's storage, which the list never frees.
    std::uint32_t capacity_ = 0;

    void CheckIndex(std::size_t index) const
    {
        if (index >= size_) {
            throw std::out_of_range("JsonList::at");
        }
    }

    // Destroys the elements and frees the list's own buffer.
    void Reset() noexcept
    {
        clear();
        if (capacity_ != 0) {
            ::operator delete(data_);
            data_ = nullptr;
            capacity_ = 0;
        }
    }

    template <typename... Args>
    T& GrowAndEmplace(Args&&... args)
    {
        constexpr std::size_t kFirstCapacity = 4;
        constexpr std::size_t kMaxCapacity = std::numeric_limits<std::uint32_t>::max();
        if (size_ == kMaxCapacity) {
            throw std::length_error("JsonList");
        }
        const std::size_t grown = std::min<std::size_t>(std::max<std::size_t>(kFirstCapacity, 2 * std::size_t{size_}),
                                                        kMaxCapacity);
        T* buffer = static_cast<T*>(::operator new(grown * sizeof(T)));
        // The new element first: the arguments may refer to an old element.
        T* slot = nullptr;
        try {
            slot = new (buffer + size_) T(std::forward<Args>(args)...);
        } catch (...) {
            ::operator delete(buffer);
            throw;
        }
        for (std::size_t i = 0; i < size_; ++i) {
            RelocateJsonElement(data_ + i, buffer + i);
        }
        if (capacity_ != 0) {
            ::operator delete(data_);
        }
        data_ = buffer;
        capacity_ = static_cast<std::uint32_t>(grown);
        ++size_;
        return *slot;
    }
};

template <typename T>
bool operator==(const JsonList<T>& a, const JsonList<T>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

template <typename T>
bool operator==(const JsonList<T>& a, const std::vector<T>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace data
