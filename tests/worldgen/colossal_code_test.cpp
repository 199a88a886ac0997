// The generator hands the colossal code each column twice over: the whole column with its
// surface heights (where the clean-up runs), and each section below height 0 alone, without
// heights. The colossal carving frame relies on exactly these calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "column_fixture.h"
#include "worldgen/world_generator.h"

namespace {

struct CarveCall {
    std::int32_t cx, cz, yMin, yMax;
    bool heights;
    std::vector<int> slots;
};

// What the recording carver saw on this thread.
thread_local std::vector<CarveCall> calls;

void RecordCarve(WorldGenerator&, std::int32_t cx, std::int32_t cz, const std::array<ChunkSection*, kColumnSlotCount>& sections,
                 std::int32_t yMin, std::int32_t yMax, const std::int32_t* heights)
{
    CarveCall call{cx, cz, yMin, yMax, heights != nullptr, {}};
    for (int s = 0; s < kColumnSlotCount; ++s)
        if (sections[static_cast<std::size_t>(s)] != nullptr)
            call.slots.push_back(s);
    calls.push_back(call);
}

TEST(ColossalCode, EveryColumnIsHandedWholeOnceAndEachDeepSectionAlone)
{
    WorldGenerator generator(777);
    generator.lowHeight = false;
    generator.colossal.carveColumn = RecordCarve;
    calls.clear();
    TestColumn column(-3, 5, 0, kColumnSlotCount - 1);
    generator.GenerateColumn(-3, 5, column.slots);

    std::size_t whole = 0;
    std::vector<int> deepSlots;
    for (const CarveCall& call : calls) {
        EXPECT_EQ(call.cx, -3);
        EXPECT_EQ(call.cz, 5);
        if (call.heights) {
            ++whole;
            EXPECT_EQ(call.yMin, 0);
            EXPECT_EQ(call.yMax, 320);
            EXPECT_EQ(call.slots.size(), static_cast<std::size_t>(kColumnSlotCount));
        } else {
            ASSERT_EQ(call.slots.size(), 1u) << "a deep section comes alone";
            EXPECT_EQ(call.yMin, -448 + 32 * call.slots[0]);
            EXPECT_EQ(call.yMax, call.yMin + 32);
            EXPECT_LT(call.yMin, 0);
            deepSlots.push_back(call.slots[0]);
        }
    }
    EXPECT_EQ(whole, 1u);
    EXPECT_EQ(deepSlots.size(), 14u) << "every section below height 0";
}

}  // namespace
