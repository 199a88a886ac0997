/*
 * Checks how a World turns a change of a colossal plan's stage into carved sections, and how it
 * finds the structure a player stands in. A stub terrain source hands the world fixed plans and a
 * block rule, so the results depend on the numbers set here. SetColossalStage stores the stage and
 * queues a record of column and slot pairs; AdvanceStageRegeneration then works through that
 * record frame by frame, asking the source for each new block. UpdateCurrentColossal is tested
 * apart from this, with a player position as its input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "world/world.h"

namespace {

using StageRule = std::function<BlockId(const ColossalFootprint& plan, std::int32_t stage, std::int32_t x,
                                        std::int32_t y, std::int32_t z, BlockId current)>;

// A terrain source whose only structures are the hand-made colossal plans it is given.
class ColossalSource : public ColumnSource {
public:
    // Handed out whole and in this order, whatever position is asked for, so the world itself has
    // to reject plans that don't contain the player.
    std::vector<ColossalFootprintRef> plans;
    StageRule rule;  // none: every shape keeps the current block
    // The x, z and margin of each CollectColossalsNear call, in call order.
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> asks;

    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&) override {}
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
    void CollectColossalsNear(std::int32_t x, std::int32_t z, std::int32_t margin,
                              std::vector<ColossalFootprintRef>& out) override
    {
        asks.emplace_back(x, z, margin);
        // Assigning replaces what the caller's list held, so plans from an earlier call can't
        // linger in it.
        out = plans;
    }
    BlockId ColossalStageBlockAt(const ColossalFootprint& plan, std::int32_t stage, std::int32_t x, std::int32_t y,
                                 std::int32_t z, BlockId current) const override
    {
        // An empty std::function would throw when called, so a missing rule has to be tested for
        // first.
        return rule ? rule(plan, stage, x, y, z, current) : current;
    }
};

struct ColossalWorld {
    // Not owned: it points at the generator inside world and is valid as long as that generator
    // stays in place.
    ColossalSource* source = nullptr;
    World world;

    ColossalWorld()
    {
        auto owned = std::make_unique<ColossalSource>();
        // The raw pointer has to be taken before the move, because owned is null afterwards.
        source = owned.get();
        world.generator = std::move(owned);
    }

    // A column whose ready slots hold all-stone sections, except the slots of emptyMask
    // (ready, all air, no section); the other slots are not ready.
    ChunkColumn& AddStoneColumn(std::int32_t cx, std::int32_t cz, std::uint32_t readyMask = 0xFFFFFFu,
                                std::uint32_t emptyMask = 0)
    {
        // The subscript creates the column if it is absent. A second call for the same key reuses
        // it and leaves the slots outside readyMask as they were.
        ChunkColumn& column = world.blocks.columns[ColumnKey(cx, cz)];
        for (int s = 0; s < kColumnSlotCount; ++s) {
            if ((readyMask & (1u << s)) == 0) continue;
            column.slots[s].ready = 1;
            // The slot is already marked ready here, which gives the state "ready without a
            // section" that stands for all air.
            if (emptyMask & (1u << s)) continue;
            // Slots count up from the bottom of the world while sections count from y 0: slot 14
            // is section 0 and slot 0 is section -14, starting at y -448.
            auto section = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
            section->blocks.fill(blocks::kStone);
            // Filling the array directly bypasses the bookkeeping of Set, so the count has to be
            // given by hand.
            section->nonAirCount = kSectionBlockCount;
            // Starts at 0 so that a later 1 shows that the section was touched.
            section->dirty = 0;
            column.slots[s].section = std::move(section);
        }
        return column;
    }
};

// A colossal plan over x 32..64 and z -32..-1: columns (1, -1) and (2, -1).
std::shared_ptr<ColossalFootprint> Plan(std::uint64_t id, bool details = true, std::uint8_t shape = 3,
                                        std::int32_t referenceHeight = 0)
{
    auto plan = std::make_shared<ColossalFootprint>();
    plan->id = id;
    plan->minX = 32;
    // Column 1 ends at x 63, so this inclusive edge reaches just one block into column 2. An
    // off-by-one in the box test would lose that column.
    plan->maxX = 64;
    plan->minZ = -32;
    plan->maxZ = -1;
    plan->minY = -448;
    plan->topHeight = 300;
    plan->hasDetails = details;
    plan->shapeCode = shape;
    plan->referenceHeight = referenceHeight;
    return plan;
}

// Keeps the order of the record, so comparing with Descending checks the carving order as well as
// the choice of slots.
std::vector<int> SlotsOf(const StageRegeneration& record, std::uint64_t key)
{
    std::vector<int> slots;
    for (const auto& [k, s] : record.sections)
        if (k == key) slots.push_back(s);
    return slots;
}

// Both ends are included: Descending(16, 19) gives 19, 18, 17, 16.
std::vector<int> Descending(int from, int to, std::vector<int> skip = {})
{
    std::vector<int> slots;
    for (int s = to; s >= from; --s)
        if (std::find(skip.begin(), skip.end(), s) == skip.end()) slots.push_back(s);
    return slots;
}

// Walks one plan through a chain of stages where each step starts from the stage the last one
// left. The clamp to 0..255 comes before the comparison: asking for 255 after 300 is no change,
// and neither is -7 after -2.
TEST(ColossalStages, StageIsClampedAndAnUnchangedStageQueuesNothing)
{
    ColossalWorld cw;
    World& world = cw.world;
    cw.AddStoneColumn(1, -1);
    const auto plan = Plan(42);
    EXPECT_EQ(world.ColossalStage(42), 0);

    struct Step {
        std::int32_t asked;
        std::int32_t stored;
        bool changes;
    };
    const Step steps[] = {{3, 3, true}, {3, 3, false}, {300, 255, true}, {255, 255, false},
                          {-2, 0, true}, {0, 0, false}, {-7, 0, false}};
    for (const Step& step : steps) {
        // Known values are put back before each step, so that a reset centre, a dropped parked
        // column or a new record can be laid to this step alone.
        world.streaming.centreCx = 4;
        world.streaming.centreCz = 4;
        world.streaming.parkedColumns[ColumnKey(9, 9)];
        world.zones.regenerationQueue.clear();
        const std::int32_t epoch = world.streaming.jobPool.epoch;
        // This holds a reference to the old list, so it stays alive and its address can't be
        // reused by the new one.
        const auto before = world.zones.colossalStages;

        world.SetColossalStage(plan, step.asked);

        EXPECT_EQ(world.ColossalStage(42), step.stored) << step.asked;
        EXPECT_EQ(world.streaming.jobPool.epoch, epoch + (step.changes ? 1 : 0)) << step.asked;
        EXPECT_EQ(world.zones.regenerationQueue.size(), step.changes ? 1u : 0u) << step.asked;
        EXPECT_EQ(world.streaming.centreCx, step.changes ? kUnknownCentre : 4) << step.asked;
        EXPECT_EQ(world.streaming.centreCz, step.changes ? kUnknownCentre : 4) << step.asked;
        EXPECT_EQ(world.streaming.parkedColumns.empty(), step.changes) << step.asked;
        EXPECT_EQ(world.streaming.jobPool.params.colossalStages, world.zones.colossalStages) << "the workers get the same list";
        if (step.changes) {
            EXPECT_EQ(world.zones.regenerationQueue[0].stage, step.stored);
            // The list the workers held before is never changed.
            EXPECT_NE(before, world.zones.colossalStages);
            if (before) {
                // Would fail if the list had been edited in place, since the old list would then
                // show the new stage.
                EXPECT_NE(FindColossalStage(before.get(), 42), step.stored);
            }
        }
    }
    ASSERT_TRUE(world.zones.colossalStages);
    // The last steps went back to stage 0, yet the pair is still there: returning to 0 stores a 0
    // and doesn't remove the plan.
    EXPECT_EQ(world.zones.colossalStages->size(), 1u) << "one pair per plan";

    // A null plan is ignored and adds no pair.
    world.SetColossalStage(nullptr, 5);
    EXPECT_EQ(world.zones.colossalStages->size(), 1u);
    EXPECT_EQ(world.ColossalStage(43), 0);
}

TEST(ColossalStages, StagesOfSeveralPlansLiveSideBySide)
{
    ColossalWorld cw;
    cw.world.SetColossalStage(Plan(1), 2);
    cw.world.SetColossalStage(Plan(2), 7);
    // This is a new footprint object with the id of the first, so stages are matched by id and not
    // by pointer.
    cw.world.SetColossalStage(Plan(1), 4);
    EXPECT_EQ(cw.world.ColossalStage(1), 4);
    EXPECT_EQ(cw.world.ColossalStage(2), 7);
    EXPECT_EQ(cw.world.ColossalStage(3), 0);
    EXPECT_EQ(cw.world.zones.colossalStages->size(), 2u);
}

// Slot s covers y -448 + 32 * s and the 31 blocks above, so "below y 128" ends with slot 17 (y
// 96..127). Shape 14 takes a band of slots round its reference height instead: 96 lies in slot 17
// and gives 16..19, while 84 lies in slot 16 and gives 15..19.
TEST(ColossalStages, RecarvedSectionsFollowThePlanShapeAndBox)
{
    // Slot 10 is not ready and slot 11 is ready without a section: neither is taken.
    const std::uint32_t ready = 0xFFFFFFu & ~(1u << 10);
    const std::uint32_t empty = 1u << 11;
    struct Case {
        const char* name;
        bool details;
        std::uint8_t shape;
        std::int32_t referenceHeight;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"plain plan: below y 128", false, 0, 0, Descending(0, 17, {10, 11})},
        {"ordinary shape: below y 128", true, 3, 500, Descending(0, 17, {10, 11})},
        {"shape 14 around height 96", true, 14, 96, Descending(16, 19)},
        {"shape 14 around height 84", true, 14, 84, Descending(15, 19)},
        {"shape 14 deep down", true, 14, -300, Descending(3, 7)},
        {"shape 15: never", true, 15, 0, {}},
    };
    for (const Case& c : cases) {
        ColossalWorld cw;
        // Columns 1 and 2 at z -1 lie under the box. The other four touch it from each side and
        // must stay out of the record.
        const std::pair<std::int32_t, std::int32_t> columns[] = {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {1, 0}, {1, -2}};
        for (const auto& [cx, cz] : columns) cw.AddStoneColumn(cx, cz, ready, empty);
        cw.world.SetColossalStage(Plan(5, c.details, c.shape, c.referenceHeight), 1);
        // A record is queued even for shape 15, whose list of sections is empty.
        ASSERT_EQ(cw.world.zones.regenerationQueue.size(), 1u) << c.name;
        const StageRegeneration& record = cw.world.zones.regenerationQueue[0];
        EXPECT_EQ(record.next, 0u);
        EXPECT_EQ(SlotsOf(record, ColumnKey(1, -1)), c.slots) << c.name;
        EXPECT_EQ(SlotsOf(record, ColumnKey(2, -1)), c.slots) << c.name;
        EXPECT_EQ(record.sections.size(), 2 * c.slots.size()) << c.name << ": only the columns over the box";
        // The order holds across both columns together: the top slot of each comes before the next
        // slot down of either.
        EXPECT_TRUE(std::is_sorted(record.sections.begin(), record.sections.end(),
                                   [](const auto& a, const auto& b) { return a.second > b.second; }))
            << c.name << ": highest slot first";
    }
}

// The older record of plan 1 is removed and the new one goes to the back, so the queue ends as
// orphan, b, a and not as orphan, a, b.
TEST(ColossalStages, NewerChangeOfAPlanReplacesItsQueuedRecord)
{
    ColossalWorld cw;
    World& world = cw.world;
    cw.AddStoneColumn(1, -1);
    StageRegeneration orphan;  // a record whose plan is gone stays
    world.zones.regenerationQueue.push_back(orphan);
    const auto a = Plan(1);
    const auto b = Plan(2);
    world.SetColossalStage(a, 1);
    world.SetColossalStage(b, 1);
    world.SetColossalStage(a, 2);
    ASSERT_EQ(world.zones.regenerationQueue.size(), 3u);
    EXPECT_FALSE(world.zones.regenerationQueue[0].plan);
    EXPECT_EQ(world.zones.regenerationQueue[1].plan, b);
    EXPECT_EQ(world.zones.regenerationQueue[2].plan, a);
    EXPECT_EQ(world.zones.regenerationQueue[2].stage, 2);
}

// Every fourth x becomes air, air becomes dirt; nothing changes before stage 1.
BlockId DrainRule(const ColossalFootprint&, std::int32_t stage, std::int32_t x, std::int32_t, std::int32_t,
                  BlockId current)
{
    if (stage < 1) return current;
    // Tested before the air case, so air at a multiple of 4 stays air. A section thus ends with
    // exactly three quarters of its blocks, whether it held stone or air before.
    if ((x & 3) == 0) return blocks::kAir;
    return current == blocks::kAir ? blocks::kDirt : current;
}

// Counts afresh from the blocks, as a check on the count the section keeps for itself.
std::int32_t CountNonAir(const ChunkSection& section)
{
    return static_cast<std::int32_t>(
        std::count_if(section.blocks.begin(), section.blocks.end(), [](BlockId b) { return b != blocks::kAir; }));
}

// The record holds five pairs, so the first frame takes slots 19, 18 and 17 and the second takes
// 16 and 15, after which the record leaves the queue.
TEST(ColossalStages, RegenerationCarvesThreeSectionsAFrameFromTheTop)
{
    ColossalWorld cw;
    World& world = cw.world;
    cw.source->rule = DrainRule;
    ChunkColumn& column = cw.AddStoneColumn(1, -1);
    // One layer of air in each slot to be carved gives the rule something to turn into dirt, so
    // blocks get added as well as removed.
    for (int s = 15; s <= 19; ++s)
        for (int i = 0; i < 32 * 32; ++i) column.slots[s].section->Set(i & 31, 5, i >> 5, blocks::kAir);
    const std::uint64_t key = ColumnKey(1, -1);

    world.SetColossalStage(Plan(8, true, 14, 84), 1);  // slots 19 down to 15
    world.streaming.pendingMeshRequests.clear();

    world.AdvanceStageRegeneration();
    // Each carved section asks for itself, then the slot below, then the slot above, since their
    // faces at the border may have changed. Repeats are kept: slot 18 appears three times.
    const SectionKeyList firstFrame = {{key, 19}, {key, 18}, {key, 20}, {key, 18}, {key, 17}, {key, 19},
                                       {key, 17}, {key, 16}, {key, 18}};
    EXPECT_EQ(world.streaming.pendingMeshRequests, firstFrame);
    ASSERT_EQ(world.zones.regenerationQueue.size(), 1u);
    EXPECT_EQ(world.zones.regenerationQueue[0].next, 3u);
    for (int s = 17; s <= 19; ++s) {
        const ChunkSection& section = *column.slots[s].section;
        EXPECT_EQ(section.dirty, 1) << s;
        EXPECT_EQ(section.nonAirCount, CountNonAir(section)) << s;
        EXPECT_EQ(section.nonAirCount, kSectionBlockCount * 3 / 4) << s;
        // This cell was air, and x 1 isn't a multiple of 4, so it is dirt now.
        EXPECT_EQ(section.blocks[SectionIndex(1, 5, 0)], blocks::kDirt) << s;
        EXPECT_EQ(section.blocks[SectionIndex(0, 6, 7)], blocks::kAir) << s;
    }
    EXPECT_EQ(column.slots[16].section->blocks[SectionIndex(0, 6, 7)], blocks::kStone) << "not yet";

    world.streaming.pendingMeshRequests.clear();
    world.AdvanceStageRegeneration();
    // Slots 14 and 17 are asked for as neighbours, although slot 14 is outside the shape and slot
    // 17 was carved a frame earlier.
    const SectionKeyList secondFrame = {{key, 16}, {key, 15}, {key, 17}, {key, 15}, {key, 14}, {key, 16}};
    EXPECT_EQ(world.streaming.pendingMeshRequests, secondFrame);
    EXPECT_TRUE(world.zones.regenerationQueue.empty());
    EXPECT_EQ(column.slots[15].section->nonAirCount, kSectionBlockCount * 3 / 4);
    EXPECT_EQ(column.slots[20].section->nonAirCount, kSectionBlockCount) << "outside the shape's slots";

    world.streaming.pendingMeshRequests.clear();
    world.AdvanceStageRegeneration();  // nothing queued
    EXPECT_TRUE(world.streaming.pendingMeshRequests.empty());
}

TEST(ColossalStages, SectionsGoneBeforeTheirTurnAreSkippedButCounted)
{
    ColossalWorld cw;
    World& world = cw.world;
    cw.source->rule = DrainRule;
    ChunkColumn& column = cw.AddStoneColumn(1, -1);
    world.SetColossalStage(Plan(8, true, 14, 84), 1);  // slots 19 down to 15
    world.streaming.pendingMeshRequests.clear();
    // Two ways for a section to drop out after being queued: slot 19 keeps its blocks but is no
    // longer ready, and slot 18 stays ready but has no section.
    column.slots[19].ready = 0;
    column.slots[18].section.reset();

    world.AdvanceStageRegeneration();
    const std::uint64_t key = ColumnKey(1, -1);
    const SectionKeyList onlySlot17 = {{key, 17}, {key, 16}, {key, 18}};
    EXPECT_EQ(world.streaming.pendingMeshRequests, onlySlot17);
    // Pairs 19, 18 and 17 made up the frame although just one was carved, so slot 16 has to wait
    // for the next one.
    EXPECT_EQ(column.slots[16].section->nonAirCount, kSectionBlockCount) << "three pairs were used up";
    EXPECT_EQ(column.slots[19].section->nonAirCount, kSectionBlockCount);

}

// The record stores column keys, so the column is looked up again at carving time. Five pairs
// still take two frames, three and then two.
TEST(ColossalStages, PairsOfAnUnloadedColumnRunOutWithoutCarving)
{
    ColossalWorld cw;
    World& world = cw.world;
    cw.source->rule = DrainRule;
    cw.AddStoneColumn(1, -1);
    world.SetColossalStage(Plan(9, true, 14, 84), 1);  // five pairs
    world.blocks.columns.clear();
    world.streaming.pendingMeshRequests.clear();
    world.AdvanceStageRegeneration();
    ASSERT_EQ(world.zones.regenerationQueue.size(), 1u);
    EXPECT_EQ(world.zones.regenerationQueue[0].next, 3u);
    world.AdvanceStageRegeneration();
    EXPECT_TRUE(world.zones.regenerationQueue.empty());
    EXPECT_TRUE(world.streaming.pendingMeshRequests.empty());
}

TEST(ColossalStages, ShapeWithoutStagesRemeshesNothing)
{
    ColossalWorld cw;
    World& world = cw.world;
    ChunkColumn& column = cw.AddStoneColumn(1, -1);
    // Slots 17 down to 0 at three a frame make the six frames expected below.
    world.SetColossalStage(Plan(8), 3);  // 18 sections, no stage rule
    world.streaming.pendingMeshRequests.clear();
    int frames = 0;
    // The limit of 100 ends the loop if the queue doesn't drain.
    while (!world.zones.regenerationQueue.empty() && frames < 100) {
        world.AdvanceStageRegeneration();
        ++frames;
    }
    EXPECT_EQ(frames, 6);
    // The source returned each block as it was, so no section changed and none was marked dirty or
    // meshed again.
    EXPECT_TRUE(world.streaming.pendingMeshRequests.empty());
    EXPECT_EQ(column.slots[0].section->dirty, 0);
    EXPECT_EQ(column.slots[17].section->nonAirCount, kSectionBlockCount);
}

// The expected slots fit a window from six below the player's slot to five above, cut to 0..23.
// The counts fit that window without the slots within two of the player and without those whose
// reach is 0 or less. For slot 14 the window is 8..19; leaving out 12..16 and slot 17 gives six.
TEST(CurrentColossal, PlayerInsideAStructureWidensTheSlotsItKeeps)
{
    auto plan = std::make_shared<ColossalFootprint>();
    plan->id = 7;
    plan->minX = -100;
    plan->maxX = 100;
    plan->minZ = -50;
    plan->maxZ = 50;
    plan->minY = -448;
    plan->topHeight = 300;
    plan->hasDetails = true;
    plan->slotReach.fill(40);
    // Zero and a negative reach, to show that neither slot is counted.
    plan->slotReach[16] = 0;
    plan->slotReach[17] = -3;
    auto plain = std::make_shared<ColossalFootprint>(*plan);  // contains everything but has no details
    plain->id = 1;
    plain->hasDetails = false;
    plain->minX = plain->minZ = -100000;
    plain->maxX = plain->maxZ = 100000;
    auto elsewhere = std::make_shared<ColossalFootprint>(*plan);
    elsewhere->id = 2;
    elsewhere->minX = 5000;
    elsewhere->maxX = 6000;
    auto later = std::make_shared<ColossalFootprint>(*plan);  // contains the points too, but comes after
    later->id = 9;

    struct Case {
        const char* name;
        Vector3 position;
        std::uint64_t inside;  // plan id, 0 for none
        std::int32_t first;
        std::int32_t last;
        std::int32_t count;
    };
    // Positions are floored to blocks and the box edges are inclusive: x 100.9 is block 100 and
    // inside, while -100.5 is block -101 and outside. Upwards the last block inside is 296, four
    // below the top height.
    const Case cases[] = {
        {"slot 2", {0.0f, -380.0f, 0.0f}, 7, 0, 7, 3},
        {"slot 21", {0.0f, 230.0f, 0.0f}, 7, 15, 23, 2},
        {"slot 14, on the box edges", {100.9f, 0.0f, -50.0f}, 7, 8, 19, 6},
        {"top height - 4", {0.0f, 296.9f, 0.0f}, 7, 17, 23, 3},
        {"above top height - 4", {0.0f, 297.0f, 0.0f}, 0, 0, -1, 0},
        {"past max x", {101.0f, 0.0f, 0.0f}, 0, 0, -1, 0},
        {"before min x (floored)", {-100.5f, 0.0f, 0.0f}, 0, 0, -1, 0},
        {"past max z", {0.0f, 0.0f, 51.0f}, 0, 0, -1, 0},
        {"below min y (floored)", {0.0f, -448.5f, 0.0f}, 0, 0, -1, 0},
        {"lowest block", {0.0f, -448.0f, 0.0f}, 7, 0, 5, 3},
    };
    for (const Case& c : cases) {
        ColossalWorld cw;
        World& world = cw.world;
        // Plan 7 has to win as the first that has details and contains the player: the two before
        // it fail one test each, and the one after it comes too late.
        cw.source->plans = {plain, elsewhere, plan, later};
        // What an earlier frame found is always cleared first.
        world.zones.currentColossal = later;
        world.zones.firstExtraSlot = 3;
        world.zones.lastExtraSlot = 4;
        world.zones.extraSlotCount = 9;

        world.UpdateCurrentColossal(c.position);

        // Id 0 stands for "none" here, so no plan in the list may use it.
        EXPECT_EQ(world.GetCurrentColossal() ? world.GetCurrentColossal()->id : 0u, c.inside) << c.name;
        EXPECT_EQ(world.GetFirstExtraSlot(), c.first) << c.name;
        EXPECT_EQ(world.GetLastExtraSlot(), c.last) << c.name;
        EXPECT_EQ(world.GetExtraSlotCount(), c.count) << c.name;
        ASSERT_EQ(cw.source->asks.size(), 1u);
        const auto expectedAsk = std::make_tuple(static_cast<std::int32_t>(std::floor(c.position.x)),
                                                 static_cast<std::int32_t>(std::floor(c.position.z)), 0);
        EXPECT_EQ(cw.source->asks[0], expectedAsk) << c.name;
    }
}

TEST(CurrentColossal, NoStructureAroundMeansNone)
{
    ColossalWorld cw;
    cw.world.UpdateCurrentColossal(Vector3(10.0f, 70.0f, 10.0f));
    EXPECT_EQ(cw.world.GetCurrentColossal(), nullptr);
    EXPECT_EQ(cw.world.GetLastExtraSlot(), -1);

    World bare;  // without a generator nothing can be found
    bare.UpdateCurrentColossal(Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(bare.GetCurrentColossal(), nullptr);
}

}  // namespace
