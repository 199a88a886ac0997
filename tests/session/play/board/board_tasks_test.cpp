/*
 * Plays the two kinds of notice board, hunting contracts and village tasks, through a combat
 * session. Open chooses the kind and builds the offer and active lists; Act rebuilds them and
 * hands one action to HandleBoardTask, which changes the character's contracts, inventory and
 * messages. The tests then read that state back. An action carries only an index into the list
 * just built, so lists and contracts must keep the same order.
 */
#include "session/play/board/board_tasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/kill_fixture.h"
#include "rules/coins.h"
#include "rules/goals.h"
#include "session/frame/loop/combat_world_of.h"
#include "session/frame/loop/kill_rewards_phase.h"

namespace {

using kill_testing::CombatSession;
using screens::BoardAction;
using screens::BoardActionKind;

// The fixture's session at an open board: the unique wraith "Espectro" is the only
// unique, a log item can be gathered and iron ore pays the contracts.
struct BoardSession : CombatSession {
    // Both ids stay kNoItem until the constructor has registered the items, and they are what the
    // tests put into stacks and ore tiers.
    std::uint16_t log = game::kNoItem;
    std::uint16_t ironOre = game::kNoItem;

    BoardSession()
    {
        std::string message;
        // One definition serves both items: Register is called between the changes, and only the
        // id and the name differ.
        game::ItemDefinition definition;
        definition.id = "log";
        definition.name = "troncos";
        log = items.Register(definition, message);
        definition.id = "iron_ore";
        definition.name = "Mena de hierro";
        ironOre = items.Register(definition, message);
        session.use.panels.board.cell = {4, kill_testing::kFloor + 1, 4};
    }

    // Made afresh on each call but always around the session's own panel, so what
    // BuildBoardEntries writes through it can be read with View().
    BoardWorld Board() { return {CombatWorldOf(session), session.use.panels.board}; }
    BoardView& View() { return session.use.panels.board; }

    void Open(std::uint8_t kind)
    {
        View().kind = kind;
        BuildBoardEntries(Board());
    }

    // The rebuild comes first so that the index refers to the current contracts. The helper does
    // not rebuild after the action, so a test that needs the lists as they stand afterwards calls
    // Open again.
    void Act(BoardActionKind kind, std::uint32_t index)
    {
        BuildBoardEntries(Board());
        HandleBoardTask(Board(), BoardAction{kind, index});
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const HudMessage& message : session.panels.hudMessages.entries) texts.push_back(message.text);
        return texts;
    }

    std::vector<HuntContract>& Contracts() { return session.character.huntContracts; }

    // The target is the item id log, which the constructor registers; the name is only the word
    // used in the title. Only the amount varies between tests.
    game::BoardQuest GatherTask(std::uint32_t count)
    {
        game::BoardQuest task;
        task.kind = game::QuestKind::kGather;
        task.target = "log";
        task.name = "troncos";
        task.count = count;
        task.level = 3;
        task.copper = 120;
        task.xp = 40;
        return task;
    }
};

TEST(HuntingBoard, AContractOnAUniqueThatFellLatelyWaitsForItsReturn)
{
    struct Case {
        std::uint32_t fellOn;
        std::uint32_t today;
        bool accepted;
    };
    // On day 10 a unique that fell on day 8 or on day 10 itself is still away, while one that fell
    // on day 3 is back. The wait therefore ends somewhere after 2 days and by 7.
    for (const Case& c : {Case{8, 10, false}, Case{3, 10, true}, Case{10, 10, false}}) {
        BoardSession fixture;
        fixture.session.rules.uniques.defeats.push_back({"espectro", 0, 0, c.fellOn});
        fixture.session.world.clock.day = c.today;
        fixture.Open(0);
        // The unique is still offered while it is away; the refusal comes only on accepting.
        ASSERT_EQ(fixture.View().offers.size(), 1u);
        fixture.Act(BoardActionKind::kAccept, 0);
        ASSERT_EQ(fixture.Contracts().size(), c.accepted ? 1u : 0u) << c.fellOn;
        // One message either way: accepting and refusing each tell the player once.
        ASSERT_EQ(fixture.Messages().size(), 1u);
        if (c.accepted) {
            EXPECT_TRUE(fixture.Messages()[0].starts_with("Cacería aceptada: Espectro. ")) << fixture.Messages()[0];
            EXPECT_EQ(fixture.Contracts()[0].day, c.today);
        } else {
            EXPECT_EQ(fixture.Messages()[0], "Espectro cayó hace poco: su contrato vuelve cuando reaparezca");
        }
    }
}

TEST(HuntingBoard, AHeldContractIsNotTakenTwiceNorPastTheLimit)
{
    BoardSession fixture;
    fixture.Open(0);
    fixture.Act(BoardActionKind::kAccept, 0);
    // The second attempt must change nothing and say nothing, so one contract and one message
    // remain.
    fixture.Act(BoardActionKind::kAccept, 0);
    EXPECT_EQ(fixture.Contracts().size(), 1u);
    EXPECT_EQ(fixture.Messages().size(), 1u);
    // The flag on an offer marks that it is already held.
    EXPECT_TRUE(fixture.View().offers[0].flag);

    BoardSession full;
    // With a limit of one and an unrelated contract already held, accepting is refused in silence.
    full.session.rules.bounties.maxActive = 1;
    full.Contracts().push_back({"otro", 5, 0, false});
    full.Open(0);
    full.Act(BoardActionKind::kAccept, 0);
    EXPECT_EQ(full.Contracts().size(), 1u);
    EXPECT_TRUE(full.Messages().empty());
}

TEST(HuntingBoard, TheFallOfTheUniqueClosesItsContractAtTheLowestLevelSeen)
{
    BoardSession fixture;
    GameSession& session = fixture.session;
    // Both contracts start at level 30, so the one that must not react can be told from the one
    // that does.
    fixture.Contracts() = {{"espectro", 30, 0, false}, {"lobo", 30, 0, false}};
    game::KillRecord kill;
    kill.targetId = 9;
    kill.speciesIndex = kill_testing::kWraith;
    // Far below the contract's 30: the contract must come out at 5, the lower of the two levels.
    kill.level = 5;
    kill.position = session.player.playerBody.position;
    kill.attackerMask = 1;
    // The kill is queued as the combat step would leave it, since RunSessionKillRewards takes its
    // work from frameKills.
    session.combat.frameKills.push_back(kill);
    RunSessionKillRewards(session);
    EXPECT_TRUE(fixture.Contracts()[0].done);
    EXPECT_EQ(fixture.Contracts()[0].level, 5);
    EXPECT_FALSE(fixture.Contracts()[1].done);
    const std::vector<std::string> shown = fixture.Messages();
    ASSERT_FALSE(shown.empty());
    // Only the last message is compared, because the kill's other rewards may have been told
    // before it.
    EXPECT_EQ(shown.back(), "Contrato cumplido: Espectro. Cóbralo en un tablón de cacerías");

    // The board is built after the kill, so its list shows the lowered level and the flag that the
    // contract can be collected.
    fixture.Open(0);
    ASSERT_EQ(fixture.View().active.size(), 2u);
    EXPECT_TRUE(fixture.View().active[0].flag);
    EXPECT_EQ(fixture.View().active[0].title, "Espectro (nivel 5)");
}

TEST(HuntingBoard, CollectingPaysTheOreAndTheExperienceEvenWithoutCoins)
{
    BoardSession fixture;
    GameSession& session = fixture.session;
    // The tier reaches level 100, so the level 10 contract falls into it and pays 4 ore.
    session.rules.bounties.oreTiers = {{100, fixture.ironOre, 4}};
    fixture.Contracts() = {{"espectro", 10, 0, true}};
    const std::uint64_t xpBefore = session.character.state.experienceCurve.xp;
    const std::int32_t levelBefore = session.character.state.experienceCurve.level;
    fixture.Open(0);
    fixture.Act(BoardActionKind::kClaim, 0);
    EXPECT_TRUE(fixture.Contracts().empty());
    EXPECT_EQ(session.character.hero.inventory.CountPlain(fixture.ironOre), 4u);
    const game::LevelProgress& after = session.character.state.experienceCurve;
    // Either one is enough: if the reward crosses a level, the experience left over may be lower
    // than before.
    EXPECT_TRUE(after.level > levelBefore || after.xp > xpBefore);
    const std::vector<std::string> shown = fixture.Messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Cobras la cacería: 8 de plata y 45 de cobre · Mena de hierro x4"),
              shown.end());
}

TEST(HuntingBoard, AnOpenContractCannotBeCollectedButCanBeAbandoned)
{
    BoardSession fixture;
    fixture.Contracts() = {{"espectro", 10, 0, false}, {"fantasma", 12, 0, false}};
    fixture.Open(0);
    // The contract is not done, so claiming leaves both in place; the single message checked at
    // the end shows that the refusal is silent too.
    fixture.Act(BoardActionKind::kClaim, 0);
    EXPECT_EQ(fixture.Contracts().size(), 2u);
    // A species gone from the data folder still shows, and can still be let go.
    EXPECT_EQ(fixture.View().active[1].title, "fantasma (nivel 12)");
    EXPECT_EQ(fixture.View().active[1].detail, "Ya no está en los mods");
    // Index 1 is the place in the active list, which follows the order of the contracts, so
    // fantasma goes and espectro stays.
    fixture.Act(BoardActionKind::kAbandon, 1);
    ASSERT_EQ(fixture.Contracts().size(), 1u);
    EXPECT_EQ(fixture.Messages(), std::vector<std::string>{"Abandonas la cacería de fantasma"});
}

TEST(VillageBoard, AGatherTaskCountsAndTakesOnlyPlainStacks)
{
    BoardSession fixture;
    GameSession& session = fixture.session;
    game::Inventory& inventory = session.character.hero.inventory;
    // Two plain stacks hold 4 + 3 = 7 logs, more than the 5 asked for; the worn stack of 9 must be
    // left out of both the count and the payment.
    inventory.slots[3] = game::ItemStack{fixture.log, 4};
    inventory.slots[40] = game::ItemStack{fixture.log, 3};
    game::ItemStack worn{fixture.log, 9};
    worn.wear = 1;
    inventory.slots[50] = worn;
    session.character.state.contracts = {{fixture.GatherTask(5), true}};
    fixture.Open(kVillageBoardKind);
    ASSERT_EQ(fixture.View().active.size(), 1u);
    // The progress is capped at what is asked, so 7 logs read as 5/5.
    EXPECT_EQ(fixture.View().active[0].title, "Trae 5 troncos (5/5)");
    EXPECT_EQ(fixture.View().active[0].detail, "Listo");
    EXPECT_EQ(fixture.View().active[0].claimLabel, "Entregar");
    EXPECT_TRUE(fixture.View().active[0].flag);

    fixture.Act(BoardActionKind::kClaim, 0);
    EXPECT_TRUE(session.character.state.contracts.empty());
    // Slot 40 gives its 3 logs first and slot 3 the other 2, which leaves 2 of its 4.
    EXPECT_EQ(inventory.slots[3].count, 2u) << "taken from the last slot down";
    EXPECT_TRUE(inventory.slots[40].IsEmpty());
    EXPECT_EQ(inventory.slots[50].count, 9u);
    // Handing in the task also feeds the goal counters, under its kind.
    EXPECT_EQ(game::GoalCounter(session.character.hero.goals, "quest", "gather"), 1u);
    const std::vector<std::string> shown = fixture.Messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.front().starts_with("Encargo cumplido: ")) << shown.front();
    EXPECT_TRUE(shown.front().ends_with(" y 40 EXP")) << shown.front();
}

TEST(VillageBoard, AnUnfinishedTaskIsNotPaid)
{
    BoardSession fixture;
    fixture.session.character.hero.inventory.slots[0] = game::ItemStack{fixture.log, 2};
    fixture.session.character.state.contracts = {{fixture.GatherTask(5), true}};
    fixture.Open(kVillageBoardKind);
    // With 2 of 5 logs the claim is refused without a message, and the logs already gathered stay
    // in the bag.
    EXPECT_EQ(fixture.View().active[0].title, "Trae 5 troncos (2/5)");
    EXPECT_EQ(fixture.View().active[0].detail, "En curso");
    fixture.Act(BoardActionKind::kClaim, 0);
    EXPECT_EQ(fixture.session.character.state.contracts.size(), 1u);
    EXPECT_EQ(fixture.session.character.hero.inventory.slots[0].count, 2u);
    EXPECT_TRUE(fixture.Messages().empty());
}

TEST(VillageBoard, AnOfferTakenHereOnceWaitsForTheNextPeriod)
{
    BoardSession fixture;
    GameSession& session = fixture.session;
    // A gather rule that names the registered log lets the village board make up an offer of its
    // own.
    session.rules.files.goals.quests.gather.push_back({1, {fixture.log}, 5, 5});
    fixture.Open(kVillageBoardKind);
    ASSERT_FALSE(fixture.View().offers.empty());
    // Copied now, because reopening the board rebuilds the offers it is read from.
    const std::string title = fixture.View().offers[0].title;
    fixture.Act(BoardActionKind::kAccept, 0);
    ASSERT_EQ(session.character.state.contracts.size(), 1u);
    EXPECT_EQ(fixture.Messages().back(), "Encargo aceptado: " + title);
    // Reopened so that the offer shows its new flag and the contract appears among the active
    // ones.
    fixture.Open(kVillageBoardKind);
    EXPECT_TRUE(fixture.View().offers[0].flag);
    fixture.Act(BoardActionKind::kAbandon, 0);
    EXPECT_TRUE(session.character.state.contracts.empty());
    EXPECT_EQ(fixture.Messages().back(), "Abandonas el encargo: " + title);

    // Abandoning does not free the offer: the character holds no contract any more, yet this board
    // still remembers that it was taken.
    fixture.Act(BoardActionKind::kAccept, 0);
    EXPECT_TRUE(session.character.state.contracts.empty());
    EXPECT_EQ(fixture.Messages().back(), "Ya cogiste este encargo aquí: vuelve dentro de unos días");
}

TEST(VillageBoard, TheTaskRewardReadsCoinsAndExperience)
{
    game::PriceRules prices;
    game::BoardQuest offer;
    offer.copper = 845;
    offer.xp = 60;
    // The expected coin part comes from CoinText itself, so only the joining and the experience
    // are fixed here.
    EXPECT_EQ(FormatTaskReward(prices, offer), game::CoinText(845, prices) + " · 60 EXP");
}

}  // namespace
