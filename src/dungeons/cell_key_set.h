#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A set of 64-bit cell keys in one flat table (open addressing, linear probing), for the
// furnisher's sets of taken cells: a key costs no allocation of its own, and emptying the set
// for the next room keeps its table. Only membership is asked, never an order.
class FlatCellKeySet {
public:
    // True when `key` was not in the set yet.
    bool Insert(std::uint64_t key)
    {
        if (2 * (count_ + 1) > keys_.size()) Grow();
        std::size_t i = Start(key, keys_.size());
        while (stamps_[i] == stamp_) {
            if (keys_[i] == key) return false;
            i = (i + 1) & (keys_.size() - 1);
        }
        keys_[i] = key;
        stamps_[i] = stamp_;
        ++count_;
        return true;
    }

    template <typename Iterator>
    void Insert(Iterator first, Iterator last)
    {
        for (; first != last; ++first) Insert(*first);
    }

    bool Contains(std::uint64_t key) const
    {
        if (count_ == 0) return false;
        for (std::size_t i = Start(key, keys_.size());; i = (i + 1) & (keys_.size() - 1)) {
            if (stamps_[i] != stamp_) return false;
            if (keys_[i] == key) return true;
        }
    }

    void Clear()
    {
        count_ = 0;
        if (++stamp_ == 0) {
            std::fill(stamps_.begin(), stamps_.end(), 0u);
            stamp_ = 1;
        }
    }

private:
    static constexpr std::size_t kFirstSlots = 64;

    static std::size_t Start(std::uint64_t key, std::size_t slots)
    {
        key ^= key >> 33;
        key *= 0xFF51AFD7ED558CCDull;
        key ^= key >> 33;
        return static_cast<std::size_t>(key) & (slots - 1);
    }

    void Grow()
    {
        std::vector<std::uint64_t> keys = std::move(keys_);
        std::vector<std::uint32_t> stamps = std::move(stamps_);
        const std::uint32_t stamp = stamp_;
        const std::size_t slots = keys.empty() ? kFirstSlots : 2 * keys.size();
        keys_.assign(slots, 0);
        stamps_.assign(slots, 0);
        stamp_ = 1;
        count_ = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (stamps[i] == stamp) Insert(keys[i]);
        }
    }

    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> stamps_;  // a slot holds a key of the set when its stamp is the set's
    std::uint32_t stamp_ = 1;
    std::size_t count_ = 0;
};
