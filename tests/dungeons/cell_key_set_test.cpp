#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "dungeons/cell_key_set.h"

namespace {

// Keys that share their low bits, keys past the first table and the same keys again after the
// set was emptied: the set answers as an ordered set of the same inserts does.
TEST(CellKeySet, AnswersAsASetOfTheSameKeysAcrossGrowthAndEmptying)
{
    std::vector<std::uint64_t> keys;
    for (std::uint64_t i = 0; i < 300; ++i) keys.push_back(i << 40);  // low bits all zero
    for (std::uint64_t i = 0; i < 300; ++i) keys.push_back(0xFFFFFFFFFFFFFFFFull - 7 * i);
    keys.push_back(0);

    FlatCellKeySet set;
    std::set<std::uint64_t> expected;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = round; i < keys.size(); i += 2) {
            EXPECT_EQ(set.Insert(keys[i]), expected.insert(keys[i]).second) << round << " " << i;
            EXPECT_FALSE(set.Insert(keys[i]));
        }
        for (const std::uint64_t key : keys) EXPECT_EQ(set.Contains(key), expected.count(key) != 0) << key;
        EXPECT_FALSE(set.Contains(12345));
        set.Clear();
        expected.clear();
        for (const std::uint64_t key : keys) EXPECT_FALSE(set.Contains(key)) << key;
    }
}

}  // namespace
