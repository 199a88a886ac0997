// The river level tables every generator of one world hands to the others, so a worker
// thread new to an area finds the levels another one already made there.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// The level tables span this many cells on x and on z (as powers of two), the threads' own
// and the shared ones alike.
inline constexpr int kRiverCellTableBitsX = 9;
inline constexpr int kRiverCellTableBitsZ = 9;
inline constexpr int kRiverDiscTableBitsX = 8;
inline constexpr int kRiverDiscTableBitsZ = 8;

// One slot per cell, chosen by the low bits of its coordinates; each slot is one word holding
// the cell's other coordinate bits and the code of its level, read and written whole, so a
// reader finds a level some generator made for that very cell or nothing. A level is a
// function of its cell and the tables' inputs alone: which generator wrote it changes nothing.
template <int kBitsX, int kBitsZ>
class SharedLevelTable {
public:
    static constexpr int kCodeBits = 14;
    static constexpr std::uint32_t kCodeLimit = 1u << kCodeBits;
    static_assert((32 - kBitsX) + (32 - kBitsZ) + kCodeBits <= 64);

    // True with `code` (1 .. kCodeLimit - 1) set when the cell of `key` has a level here.
    bool Find(std::uint64_t key, std::uint32_t& code) const
    {
        const std::uint64_t word = slots_[Index(key)].load(std::memory_order_relaxed);
        const auto found = static_cast<std::uint32_t>(word & (kCodeLimit - 1u));
        if (found == 0 || (word >> kCodeBits) != Tag(key)) return false;
        code = found;
        return true;
    }
    void Put(std::uint64_t key, std::uint32_t code)
    {
        slots_[Index(key)].store((Tag(key) << kCodeBits) | code, std::memory_order_relaxed);
    }

private:
    static std::uint32_t X(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
    static std::uint32_t Z(std::uint64_t key) { return static_cast<std::uint32_t>(key); }
    static std::size_t Index(std::uint64_t key)
    {
        return (X(key) & ((1u << kBitsX) - 1u)) | ((Z(key) & ((1u << kBitsZ) - 1u)) << kBitsX);
    }
    static std::uint64_t Tag(std::uint64_t key)
    {
        return (static_cast<std::uint64_t>(X(key) >> kBitsX) << (32 - kBitsZ)) | (Z(key) >> kBitsZ);
    }
    std::vector<std::atomic<std::uint64_t>> slots_ =
        std::vector<std::atomic<std::uint64_t>>(std::size_t{1} << (kBitsX + kBitsZ));
};

struct SharedRiverTables {
    SharedLevelTable<kRiverCellTableBitsX, kRiverCellTableBitsZ> cell;
    SharedLevelTable<kRiverDiscTableBitsX, kRiverDiscTableBitsZ> disc;
    SharedLevelTable<kRiverDiscTableBitsX, kRiverDiscTableBitsZ> settled;
};

// The tables of one set of inputs (a fingerprint of everything the levels depend on); a
// generator with other inputs gets new empty tables, and those who still hold the old ones
// go on using them alone.
class SharedRiverLevels {
public:
    std::shared_ptr<SharedRiverTables> TablesFor(std::uint64_t inputs)
    {
        std::lock_guard lock(mutex_);
        if (tables_ == nullptr || inputs != inputs_) {
            tables_ = std::make_shared<SharedRiverTables>();
            inputs_ = inputs;
        }
        return tables_;
    }

private:
    std::mutex mutex_;
    std::uint64_t inputs_ = 0;
    std::shared_ptr<SharedRiverTables> tables_;
};
