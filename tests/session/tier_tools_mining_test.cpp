// Every tool of every tier in the shipped folder, held in the hand with attack held on every
// block the mining rules grade or a tool is fast on: each breaks what its grade reaches, soon
// on its fast blocks, and never what needs a higher pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/file_read.h"
#include "rules/mining_rules.h"
#include "session/frame/game_session.h"
#include "session/frame/input/hand_frame.h"
#include "support/joined_lines.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"
#include "world/block_ids.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kY = 70;
constexpr std::int32_t kCellX = 10;
constexpr std::int32_t kCellZ = 10;
constexpr float kFrameSeconds = 1.0f / 30.0f;
// A block the tool is fast on falls within this much holding; any other block it may break,
// within the longer time; a block it may not break still stands after the longer time.
constexpr float kFastBreakSeconds = 1.5f;
constexpr float kHoldSeconds = 5.0f;

// The pick of each tier reaches the tier's grade; axes and hoes carry none, so they break
// what bare hands break, their own blocks faster.
struct TierRow {
    const char* tier;
    std::uint8_t pickGrade;
};
constexpr std::array kTiers = {
    TierRow{"wooden", 0},   TierRow{"stone", 1},   TierRow{"copper", 2},     TierRow{"steel", 3},
    TierRow{"titanium", 4}, TierRow{"mithril", 5}, TierRow{"adamantite", 6}, TierRow{"cosmic", 6},
};
constexpr std::array kToolKinds = {"pickaxe", "axe", "hoe"};

std::uint8_t ExpectedGrade(const TierRow& tier, const std::string& kind)
{
    return kind == "pickaxe" ? tier.pickGrade : 0;
}

struct HoldOutcome {
    bool broke = false;
    int hits = 0;
    float seconds = 0.0f;  // of holding until it broke
};

// A hero standing on one block of an otherwise empty column, looking straight down at it,
// with the game's own items and mining rules.
struct StandingOnABlock {
    AppContext app;
    GameStart start;
    GameSession session{app, start};
    game::ItemRegistry items = ShippedItemRegistry();
    std::vector<std::string> problems;

    StandingOnABlock()
    {
        session.items = &items;
        game::LoadMiningRules(JoinPath((testing_support::SourceFolder() / "mods").string(), "world/mining.json"),
                              Mining(), problems);
        session.world.world = std::make_unique<World>();
        world_testing::AddColumn(*session.world.world, 0, 0,
                                 [](std::int32_t, std::int32_t, std::int32_t) { return blocks::kAir; });
        session.player.playerBody.position = {kCellX + 0.5f, kY + 1.0f, kCellZ + 0.5f};
        session.player.camera.position = EyePosition(session.player.playerBody);
        session.player.camera.pitch = 1.5707964f;  // straight down
        session.timing.frameDt = kFrameSeconds;
    }

    game::MiningRules& Mining() { return session.rules.files.world.mining; }

    void Hold(std::uint16_t item)
    {
        game::ItemStack& slot = session.character.hero.inventory.slots[0];
        slot = {};
        slot.item = item;
        slot.count = 1;
    }

    // Attack held on the block from a fresh hand until it breaks or the time runs out.
    HoldOutcome HoldAttackOn(BlockId block, float seconds)
    {
        session.hand = {};
        session.panels.hudMessages.entries.clear();
        session.world.drops.clear();
        session.world.world->SetBlock(kCellX, kY, kCellZ, block);
        HandInput attack;
        attack.attackHeld = true;
        HoldOutcome outcome;
        for (int frame = 1; frame * kFrameSeconds <= seconds + 1e-4f; ++frame) {
            RunHandWithInput(session, attack);
            outcome.hits += session.hand.struckThisFrame ? 1 : 0;
            if (session.world.world->GetBlock(kCellX, kY, kCellZ) != block) {
                outcome.broke = true;
                outcome.seconds = static_cast<float>(frame) * kFrameSeconds;
                break;
            }
        }
        return outcome;
    }
};

// The blocks the mining rules give a grade or a hardness, and every block a tier tool is
// fast on.
std::vector<BlockId> GradedAndFastBlocks(const game::MiningRules& rules, const game::ItemRegistry& items)
{
    std::set<BlockId> blocks;
    for (std::size_t id = 1; id < rules.grade.size(); ++id) {
        if (rules.grade[id] > 0 || rules.hardness[id] > 0.0f) blocks.insert(static_cast<BlockId>(id));
    }
    for (const TierRow& tier : kTiers) {
        for (const char* kind : kToolKinds) {
            const game::ItemDefinition* tool = items.Get(items.FindByName(std::string(tier.tier) + "_" + kind));
            if (tool == nullptr) continue;
            for (std::size_t id = 1; id < tool->fastOnBlocks.size(); ++id) {
                if (tool->fastOnBlocks[id]) blocks.insert(static_cast<BlockId>(id));
            }
        }
    }
    return {blocks.begin(), blocks.end()};
}

std::string BlockName(BlockId block)
{
    for (const BlockNameRow& row : BlockNameTable()) {
        if (row.id == block) return std::string(row.name);
    }
    return std::to_string(block);
}

TEST(TierToolsMining, EveryToolBreaksWhatItsGradeReachesAndHoldsBeforeWhatItDoesNot)
{
    StandingOnABlock rig;
    ASSERT_TRUE(rig.problems.empty()) << testing_support::JoinedLines(rig.problems);
    const std::vector<BlockId> blocks = GradedAndFastBlocks(rig.Mining(), rig.items);
    ASSERT_FALSE(blocks.empty());
    // By tool kind and block: the seconds the previous tier took, so a later tier is never slower.
    std::map<std::pair<std::string, BlockId>, float> previousTier;
    for (const TierRow& tier : kTiers) {
        for (const std::string kind : kToolKinds) {
            const std::string id = std::string(tier.tier) + "_" + kind;
            SCOPED_TRACE(id);
            const std::uint16_t item = rig.items.FindByName(id);
            const game::ItemDefinition* tool = rig.items.Get(item);
            ASSERT_NE(tool, nullptr);
            // A weapon section would take the attack key, and the tool would never mine.
            EXPECT_EQ(tool->weaponKind, game::WeaponKind::kNone);
            const std::uint8_t grade = ExpectedGrade(tier, kind);
            EXPECT_EQ(game::ToolGrade(tool), grade);
            rig.Hold(item);
            for (const BlockId block : blocks) {
                SCOPED_TRACE(BlockName(block));
                const std::uint8_t needed = rig.Mining().grade[block];
                const HoldOutcome outcome = rig.HoldAttackOn(block, kHoldSeconds);
                if (needed > grade) {
                    EXPECT_FALSE(outcome.broke);
                    ASSERT_FALSE(rig.session.panels.hudMessages.entries.empty());
                    EXPECT_EQ(rig.session.panels.hudMessages.entries[0].text,
                              "Necesitas un pico de grado " + std::string(game::ToolGradeName(needed)) +
                                  " (llevas " + std::string(game::ToolGradeName(grade)) + ")");
                    continue;
                }
                ASSERT_TRUE(outcome.broke);
                if (tool->fastOnBlocks[block]) {
                    EXPECT_LE(outcome.seconds, kFastBreakSeconds);
                }
                const auto before = previousTier.find({kind, block});
                if (before != previousTier.end()) {
                    EXPECT_LE(outcome.seconds, before->second + 1e-4f);
                }
                previousTier[{kind, block}] = outcome.seconds;
            }
        }
    }
}

// The kit's wooden axe fells an oak log in the two hits its hardness asks for, faster than
// the wooden pick, which is not made for wood.
TEST(TierToolsMining, TheWoodenAxeBreaksAnOakLogInTwoHitsBeforeTheWoodenPick)
{
    StandingOnABlock rig;
    rig.Hold(rig.items.FindByName("wooden_axe"));
    const HoldOutcome axe = rig.HoldAttackOn(blocks::kWood, kHoldSeconds);
    ASSERT_TRUE(axe.broke);
    EXPECT_EQ(axe.hits, 2);
    ASSERT_EQ(rig.session.world.drops.size(), 1u);
    EXPECT_EQ(rig.session.world.drops[0].stack.item, rig.items.FindByName("wood_log"));

    rig.Hold(rig.items.FindByName("wooden_pickaxe"));
    const HoldOutcome pick = rig.HoldAttackOn(blocks::kWood, kHoldSeconds);
    ASSERT_TRUE(pick.broke);
    EXPECT_EQ(pick.hits, 2);
    EXPECT_LT(axe.seconds, pick.seconds);
}

}  // namespace
