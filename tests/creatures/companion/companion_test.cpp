/*
 * Checks the companion's work from waking to its first stone: scanning, walking, felling, picking
 * up, crafting, mining and talking. CompanionScene joins a small world, a ground that records
 * drops, the companion and a player position, and advances them together one fixed step at a time.
 * Most tests build blocks, call Wake and step until a task or counter shows the stage wanted; the
 * crafting and scan tests set the state by hand and run a single step or scan. What is broken
 * first lies in ListGround and reaches the inventory only through Take.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "creatures/creature_ai_scene.h"
#include "creatures/companion/companion.h"
#include "creatures/companion/companion_scan.h"
#include "support/shipped_item_registry.h"
#include "world/block_ids.h"

namespace creatures {
namespace {

using ai_testing::kStep;

constexpr float kFeet = 64.0f;  // standing on the stone floor

// The ground as a plain list: what fell, and a take that removes the nearest within 3 blocks.
class ListGround final : public CompanionGround {
public:
    struct Item {
        Vector3 point;
        std::uint16_t item;
    };
    std::vector<Item> lying;

    void Drop(const Vector3& point, std::uint16_t item) override { lying.push_back({point, item}); }
    // Goes through the items in the order they fell and removes the first with this id at 3 blocks
    // or less; false tells the companion that there was nothing to collect.
    bool Take(const Vector3& point, std::uint16_t item) override
    {
        for (std::size_t i = 0; i < lying.size(); ++i) {
            if (lying[i].item == item && (lying[i].point - point).Length() <= 3.0f) {
                lying.erase(lying.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    std::size_t Count(std::uint16_t item) const
    {
        std::size_t n = 0;
        for (const Item& i : lying) n += i.item == item ? 1 : 0;
        return n;
    }
};

std::uint16_t Id(const char* name) { return ShippedItemId(name); }

std::uint32_t Held(const Companion& c, const char* name)
{
    // Sums over all slots, because an item may be spread over several stacks.
    std::uint32_t n = 0;
    for (std::uint32_t i = 0; i < kCompanionSlots; ++i)
        if (c.inventory.slots[i].item == Id(name)) n += c.inventory.slots[i].count;
    return n;
}

struct CompanionScene {
    ai_testing::AiScene scene;
    ListGround ground;
    Companion companion = CreateCompanion();
    // 7 blocks from the usual waking place at z 0.5, along -z and away from the trees at z 0.
    Vector3 player{0.5f, kFeet, -6.5f};
    float clock = 0.0f;

    void Wake(const Vector3& at) { CompanionWakeUp(companion, at, 0, kCompanionName); }
    void Step()
    {
        CompanionSurvivalStep(companion, kStep, {scene.world, ShippedItemRegistry(), nullptr, ground, player});
        // Counts simulated time, so the tests can measure delays without a real clock.
        clock += kStep;
    }
    // Steps until the condition holds; false when it never did within the seconds.
    template <typename Condition>
    bool StepUntil(Condition condition, float seconds)
    {
        // The condition is looked at after a step, once for each, and never before the first. A
        // condition may therefore record things as it goes, as the one in BlowTimes does.
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            Step();
            if (condition()) return true;
        }
        return false;
    }
    void Tree(std::int32_t x, std::int32_t z, std::int32_t height)
    {
        // The floor ends at y 63, so the trunk starts at 64, level with the companion's feet.
        for (std::int32_t y = 64; y < 64 + height; ++y) scene.Put(x, y, z, blocks::kWood);
    }
};

TEST(CompanionChain, FellsOneLogCraftsThreeTimesAndEndsWithTheWoodenPickaxe)
{
    CompanionScene s;
    s.Tree(6, 0, 3);
    s.Wake({0.5f, kFeet, 0.5f});
    // One log is just enough for the three crafts: 1 log gives 4 planks; 1 plank gives 4 sticks; 3
    // planks and 2 sticks give the pickaxe. That leaves 0 planks and 2 sticks, as checked below.
    ASSERT_TRUE(s.StepUntil([&] { return s.companion.itemsCrafted == 3; }, 30.0f));
    // A reference, so the checks after the further step see the companion as it is then.
    const Companion& c = s.companion;
    EXPECT_EQ(c.logsCut, 1u);
    EXPECT_EQ(c.heldItem, Id("wooden_pickaxe"));
    EXPECT_EQ(Held(c, "wooden_pickaxe"), 1u);
    EXPECT_EQ(Held(c, "planks"), 0u);
    EXPECT_EQ(Held(c, "stick"), 2u);
    EXPECT_EQ(Held(c, "wood_log"), 0u);
    EXPECT_EQ(c.speech, "¡Miren mi nuevo pico de madera! Ahora a picar piedra.");
    // Its next decision, mining, keeps quiet while the pickaxe line still shows.
    s.Step();
    EXPECT_EQ(c.task, CompanionTask::kMineStone);
    EXPECT_EQ(c.speech, "¡Miren mi nuevo pico de madera! Ahora a picar piedra.");
    // Its one log came off the ground: nothing of it is left lying there.
    EXPECT_EQ(s.ground.Count(Id("wood_log")), 0u);
    // The lowest block of the trunk is the nearest one; it is gone.
    EXPECT_EQ(s.scene.world.GetBlock(6, 64, 0), blocks::kAir);
    EXPECT_EQ(s.scene.world.GetBlock(6, 65, 0), blocks::kWood);
}

TEST(CompanionChain, ABrokenBlockGivesOneItemEvenWhenItIsNotThereToTake)
{
    struct Case {
        bool takenBySomeoneElse;
        std::uint32_t logsAfter;
    };
    for (const Case& k : {Case{false, 1u}, Case{true, 0u}}) {
        CompanionScene s;
        s.Tree(6, 0, 1);
        s.Wake({0.5f, kFeet, 0.5f});
        ASSERT_TRUE(s.StepUntil([&] { return s.companion.logsCut == 1; }, 20.0f));
        // The broken block lies on the ground first; cutting alone puts nothing in the inventory.
        ASSERT_EQ(s.ground.Count(Id("wood_log")), 1u);
        // Removes the log between the break and the pickup. The companion must then give up within
        // the 5 seconds below and must not credit itself with an item.
        if (k.takenBySomeoneElse) s.ground.lying.clear();
        ASSERT_TRUE(s.StepUntil([&] { return s.companion.task != CompanionTask::kPickUp; }, 5.0f));
        const Companion& c = s.companion;
        // Once collected, a log becomes 4 planks on the next craft; count both.
        EXPECT_EQ(Held(c, "wood_log") + Held(c, "planks") / 4, k.logsAfter) << k.takenBySomeoneElse;
        EXPECT_EQ(s.ground.Count(Id("wood_log")), 0u);
    }
}

// The blows as step times, until the block at the point is air.
std::vector<float> BlowTimes(CompanionScene& s, std::int32_t x, std::int32_t y, std::int32_t z, float seconds)
{
    std::vector<float> blows;
    // The blow is noted before the block is tested, so the one that breaks it is included. If time
    // runs out, the blows so far are returned without a sign of it; the callers check their
    // number.
    s.StepUntil(
        [&] {
            if (s.companion.swing) blows.push_back(s.clock);
            return s.scene.world.GetBlock(x, y, z) == blocks::kAir;
        },
        seconds);
    return blows;
}

TEST(CompanionBlows, ATreeBlockFallsOnTheThirdBlowAndStoneOnTheFourth)
{
    {
        CompanionScene s;
        s.Tree(6, 0, 1);
        s.Wake({0.5f, kFeet, 0.5f});
        // Waits out the waking line and the walk, so that only blows at the trunk are timed.
        ASSERT_TRUE(s.StepUntil([&] { return s.companion.task == CompanionTask::kFellTree; }, 10.0f));
        const std::vector<float> blows = BlowTimes(s, 6, 64, 0, 5.0f);
        ASSERT_EQ(blows.size(), 3u);
        // Three blows have two gaps, so 0.8 means 0.4 s between blows. Blows fall on whole steps,
        // which the tolerance of 1.5 steps allows for.
        EXPECT_NEAR(blows[2] - blows[0], 0.8f, 1.5f * kStep);
        EXPECT_EQ(s.scene.world.GetBlock(6, 64, 0), blocks::kAir);
    }
    {
        // A companion that already holds its pickaxe goes for the floor's stone.
        CompanionScene s;
        s.Wake({0.5f, kFeet, 0.5f});
        s.companion.inventory.AddItems(Id("wooden_pickaxe"), 1, ShippedItemRegistry());
        ASSERT_TRUE(s.StepUntil([&] { return s.companion.task == CompanionTask::kMineStone; }, 8.0f));
        // A copy, because the companion's target may change once the block is gone. It is a point
        // inside a block, and floor turns it into block coordinates also below zero: -0.5 belongs
        // to block -1, where a plain cast would give 0.
        const Vector3 stone = s.companion.target;
        const std::int32_t x = static_cast<std::int32_t>(std::floor(stone.x));
        const std::int32_t y = static_cast<std::int32_t>(std::floor(stone.y));
        const std::int32_t z = static_cast<std::int32_t>(std::floor(stone.z));
        ASSERT_EQ(s.scene.world.GetBlock(x, y, z), blocks::kStone);
        const std::vector<float> blows = BlowTimes(s, x, y, z, 5.0f);
        ASSERT_EQ(blows.size(), 4u);
        // Three gaps between four blows: 0.96 / 3 = 0.32 s, quicker than the 0.4 s at the tree.
        EXPECT_NEAR(blows[3] - blows[0], 0.96f, 1.5f * kStep);
        EXPECT_EQ(s.companion.stonesMined, 1u);
        EXPECT_EQ(s.companion.heldItem, Id("wooden_pickaxe"));
    }
}

TEST(CompanionCraft, EachStepMakesTheFirstRecipeItsCountsAllow)
{
    struct Case {
        std::uint32_t logs, planks, sticks;
        std::uint32_t planksAfter, sticksAfter, pickaxesAfter;
        const char* line;  // empty: nothing made
    };
    // A pickaxe takes 3 planks, so the fourth row, with 2, makes nothing, and having sticks
    // already it makes no more of them. In the last row both a log and planks are ready: the
    // sticks come first and the log stays for later.
    const Case cases[] = {
        {1, 0, 0, 4, 0, 0, "¡Madera procesada en 4 tablones!"},
        {0, 4, 0, 3, 4, 0, "¡Palos listos! Ahora forjare un pico de madera."},
        {0, 3, 4, 0, 2, 1, "¡Miren mi nuevo pico de madera! Ahora a picar piedra."},
        {0, 2, 4, 2, 4, 0, ""},
        {1, 4, 0, 3, 4, 0, "¡Palos listos! Ahora forjare un pico de madera."},
    };
    const game::ItemRegistry& items = ShippedItemRegistry();
    for (const Case& k : cases) {
        CompanionScene s;
        s.Wake({0.5f, kFeet, 0.5f});
        Companion& c = s.companion;
        // Waking leaves a line in the bubble. It must go, or the row that makes nothing could not
        // expect an empty text.
        c.speech.clear();
        c.speechTimer = 0.0f;
        // A birch log, where the other tests use wood_log: more than one kind of log can become
        // planks.
        if (k.logs > 0) c.inventory.AddItems(Id("birch_log"), k.logs, items);
        if (k.planks > 0) c.inventory.AddItems(Id("planks"), k.planks, items);
        if (k.sticks > 0) c.inventory.AddItems(Id("stick"), k.sticks, items);
        // Goes straight to crafting, so the single step below makes at most one recipe.
        c.task = CompanionTask::kCraft;
        s.Step();
        const std::string label = std::to_string(k.logs) + "/" + std::to_string(k.planks) + "/" +
                                  std::to_string(k.sticks);
        EXPECT_EQ(Held(c, "planks"), k.planksAfter) << label;
        EXPECT_EQ(Held(c, "stick"), k.sticksAfter) << label;
        EXPECT_EQ(Held(c, "wooden_pickaxe"), k.pickaxesAfter) << label;
        EXPECT_EQ(c.itemsCrafted, k.line[0] != '\0' ? 1u : 0u) << label;
        EXPECT_EQ(c.speech, k.line) << label;
    }
}

TEST(CompanionWatch, WithoutATreeItWalksToThePlayerAndStandsThere)
{
    CompanionScene s;
    s.player = {20.5f, kFeet, 0.5f};
    s.Wake({0.5f, kFeet, 0.5f});
    for (int i = 0; i < 10 * 60; ++i) s.Step();
    const Companion& c = s.companion;
    // The stone floor is within reach all the time, but without a pickaxe it gives the companion
    // nothing to do.
    EXPECT_EQ(c.task, CompanionTask::kWatchPlayer);
    const float d = std::hypot(c.position.x - s.player.x, c.position.z - s.player.z);
    // It stops short of the player, between 3 and 5 blocks away, rather than walking up to the
    // same spot.
    EXPECT_LE(d, 5.0f);
    EXPECT_GE(d, 3.0f);
    EXPECT_NEAR(c.position.y, kFeet, 0.05f);
}

TEST(CompanionSpeech, ItWatchesThePlayerUntilItsWakingLineFadesThenAnActionReplacesTheBubble)
{
    CompanionScene s;
    s.Tree(4, 0, 1);
    s.Wake({0.5f, kFeet, 0.5f});
    // Its first decision comes before its first look around; it then waits for quiet.
    s.Step();
    EXPECT_EQ(s.companion.task, CompanionTask::kWatchPlayer);
    ASSERT_TRUE(s.StepUntil([&] { return s.companion.task == CompanionTask::kGoToTree; }, 8.0f));
    // The tree is only 4 blocks off, so the wait is for the waking line and not for the search.
    EXPECT_GE(s.clock, 5.0f);
    EXPECT_EQ(s.companion.speech, "Vi un arbol. Voy a talar madera.");
    ASSERT_TRUE(s.StepUntil([&] { return s.companion.task == CompanionTask::kFellTree; }, 5.0f));
    EXPECT_EQ(s.companion.speech, "Talaré este tronco con mis propias manos.");
    // The full 4.5 shows that the line was set in this very step, replacing the tree line before
    // that one had run out.
    EXPECT_FLOAT_EQ(s.companion.speechTimer, 4.5f);
}

TEST(CompanionScan, FindsTheNearestOpenBlockOfEachKind)
{
    struct Case {
        const char* name;
        bool wallTree;      // stone above the trunk and on its +z, +x and -x sides
        bool openMinusX;    // but leave -x open
        bool treeFound;
    };
    // The -z side is open air in all three rows, and the walled trunk is still not found, so air
    // on that side does not make a block reachable for the scan. The third row shows that one open
    // side of those listed is enough.
    const Case cases[] = {
        {"open trunk", false, false, true},
        {"walled trunk", true, false, false},
        {"walled but for -x", true, true, true},
    };
    for (const Case& k : cases) {
        CompanionScene s;
        s.scene.Put(3, 64, 0, blocks::kWood);
        if (k.wallTree) {
            s.scene.Put(3, 65, 0, blocks::kDirt);
            s.scene.Put(3, 64, 1, blocks::kDirt);
            s.scene.Put(4, 64, 0, blocks::kDirt);
            if (!k.openMinusX) s.scene.Put(2, 64, 0, blocks::kDirt);
        }
        // Set directly, without waking: the scan works from the position alone.
        s.companion.position = {0.5f, kFeet, 0.5f};
        ScanAroundCompanion(s.companion, s.scene.world);
        EXPECT_EQ(s.companion.treeFound, k.treeFound) << k.name;
        if (k.treeFound) {
            // Found points are block centres, so block x 3 gives 3.5.
            EXPECT_FLOAT_EQ(s.companion.treePoint.x, 3.5f) << k.name;
            EXPECT_FLOAT_EQ(s.companion.treePoint.y, 64.5f) << k.name;
        }
        // The floor under its feet is the nearest stone with air above.
        EXPECT_TRUE(s.companion.stoneFound) << k.name;
        EXPECT_FLOAT_EQ(s.companion.stonePoint.y, 63.5f) << k.name;
        EXPECT_FLOAT_EQ(s.companion.stonePoint.x, 0.5f) << k.name;
    }
}

TEST(CompanionScan, ATieKeepsTheBlockFoundFirst)
{
    CompanionScene s;
    // Both at distance 3: the scan runs z before x within a row, so z = -3 comes first.
    s.scene.Put(0, 64, -3, blocks::kWood);
    // A different wood, which counts as a tree just the same. Its centre at x 3.5 is 3 from the
    // companion, as is the other's at z -2.5. A later block must be strictly nearer to replace an
    // earlier one, or this one would win.
    s.scene.Put(3, 64, 0, blocks::kPineWood);
    s.companion.position = {0.5f, kFeet, 0.5f};
    ScanAroundCompanion(s.companion, s.scene.world);
    ASSERT_TRUE(s.companion.treeFound);
    EXPECT_FLOAT_EQ(s.companion.treePoint.z, -2.5f);
    EXPECT_FLOAT_EQ(s.companion.treePoint.x, 0.5f);
}

}  // namespace
}  // namespace creatures
