/*
 * Runs the upgrade probe against a small session built in memory and checks both the tally it
 * returns and the lines it leaves in the log. A rig registers a handful of items, puts a blade in
 * the hero's slot 0 and a pile of pebbles on the pointer, and the run tests then look at whether
 * those came through unchanged. Which items the rig registers decides how a run goes: with repair
 * material it can climb, without it the copy breaks, and without a blessing jewel no attempt is
 * made. Log lines outlive a test, so expectations look at the end of the log or after a marker
 * line the test prints itself.
 */
#include "session/play/upkeep/upgrade_probe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "core/log.h"
#include "models/assets/model_assets.h"
#include "session/frame/game_session.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/upkeep/test_probes.h"
#include "session/state/app_context.h"

// The upgrade probe on a copy of the first slot's blade: a run up to +20 with the cracks
// repaired at the forge, a run that breaks the copy when no repair material exists, and the
// look only; the hero's own blade stays as it was.

namespace {

// The app keeps raw pointers to items and assets, and the session is built from the app. The
// session is declared last of these, so it is destroyed first, while what it was built from still
// exists. The pointers also mean a rig has to stay where it was constructed.
struct ProbeRig {
    game::ItemRegistry items;
    ModelAssets assets;
    AppContext app;
    GameStart start;
    std::unique_ptr<GameSession> session;
    std::uint16_t blade = game::kNoItem;
    std::uint16_t pebble = game::kNoItem;

    // The id doubles as the display name, which is why the log lines can be compared with plain
    // ids such as "blade". Weapons stack to 1 and everything else to 999, so the pointer can hold
    // 7 pebbles.
    std::uint16_t Add(const std::string& id, game::ItemCategory category, game::JewelKind jewel)
    {
        game::ItemDefinition item;
        item.id = id;
        item.name = id;
        item.category = category;
        item.jewel = jewel;
        item.maxStack = category == game::ItemCategory::kWeapon ? 1 : 999;
        if (category == game::ItemCategory::kWeapon) item.weaponKind = game::WeaponKind::kMelee;
        std::string message;
        return items.Register(std::move(item), message);
    }

    // The two flags leave an item out of the registry altogether rather than out of the inventory:
    // the probe then has no such material or jewel to find in the content.
    explicit ProbeRig(bool repairMaterial, bool blessing = true)
    {
        blade = Add("blade", game::ItemCategory::kWeapon, game::JewelKind::kNone);
        pebble = Add("pebble", game::ItemCategory::kMaterial, game::JewelKind::kNone);
        if (blessing) Add("gem_blessing", game::ItemCategory::kMaterial, game::JewelKind::kBlessing);
        Add("gem_soul", game::ItemCategory::kMaterial, game::JewelKind::kSoul);
        Add("gem_chaos", game::ItemCategory::kMaterial, game::JewelKind::kChaos);
        if (repairMaterial) Add("copper_ingot", game::ItemCategory::kMaterial, game::JewelKind::kNone);
        app.items = &items;
        app.models = &assets;
        // The app's pointers have to be set before this line, because the session receives the app
        // in its constructor.
        session = std::make_unique<GameSession>(app, start);
        // The list is sized from the registry's count, so every Add has to come before it; an item
        // registered later would have no zone entry.
        session->rules.priceBook.zones.assign(items.Count(), 1);  // copper repairs a zone-1 piece
        Slot().item = blade;
        Slot().count = 1;
        // A pointer stack that differs from anything the probe needs shows whether the probe puts
        // back what it found there.
        session->inventory.cursorStack.item = pebble;
        session->inventory.cursorStack.count = 7;
    }
    // Returns a reference into the live session, so reading it after Run shows what the probe left
    // in the slot, not a copy from before.
    game::ItemStack& Slot() { return session->character.hero.inventory.slots[0]; }
    UpgradeProbeTally Run() { return RunUpgradeProbe(ProgressionOf(*session), CommandsOf(*session)); }
};

// The probe's own lines among the last ones logged, without their time.
std::vector<std::string> ProbeLines()
{
    std::vector<std::string> lines;
    for (const std::string& line : GetRecentLogLines()) {
        const std::size_t at = line.find("SONDA mejora: ");
        // Cutting from the prefix onwards drops whatever the logger wrote before it, so lines can
        // be compared as whole strings.
        if (at != std::string::npos) lines.push_back(line.substr(at));
    }
    return lines;
}

// The probe's lines logged after the marker line.
std::vector<std::string> LinesAfter(const std::string& marker)
{
    std::vector<std::string> lines;
    bool after = false;
    for (const std::string& line : GetRecentLogLines()) {
        const std::size_t at = line.find("SONDA mejora: ");
        // The marker line itself is not collected, and probe lines logged before it, for instance
        // by an earlier test, are passed over.
        if (line.find(marker) != std::string::npos) after = true;
        else if (after && at != std::string::npos) lines.push_back(line.substr(at));
    }
    return lines;
}

// The probe writes its verdict on a rule into the line, "(bien)" or "(mal)", so a single "(mal)"
// is enough to fail a run.
bool AnyWrongRule(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        if (line.find("(mal)") != std::string::npos) return true;
    return false;
}

TEST(UpgradeProbe, RepairsAtTheForgeAndClimbsToTwenty)
{
    ProbeRig rig(true);
    const UpgradeProbeTally tally = rig.Run();
    EXPECT_FALSE(tally.broke);
    EXPECT_EQ(tally.level, 20);
    // The piece may end with some cracks left, but with fewer than the number at which the probe
    // goes to repair it.
    EXPECT_LT(tally.wear, kUpgradeProbeRepairWear);
    EXPECT_EQ(rig.Slot().item, rig.blade) << "the hero's own piece is never the probe's";
    EXPECT_EQ(rig.Slot().level, 0);
    EXPECT_EQ(rig.Slot().wear, 0);
    EXPECT_GT(tally.cracksRepaired, 0u) << "a run to +20 fails often enough to crack six times";
    // An attempt either rises or fails, with no third outcome, so the two counts have to add up to
    // the attempts.
    EXPECT_EQ(tally.attempts, tally.risen + tally.failed);
    // Twenty is a lower bound rather than an exact count, so a run that has to win a level back
    // still passes.
    EXPECT_GE(tally.risen, 20u);
    EXPECT_LE(tally.attempts, kUpgradeProbeAttempts);
    const std::vector<std::string> lines = ProbeLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(AnyWrongRule(lines));
    // The numbers come from the tally because the test does not fix how many attempts a run takes;
    // what is checked is that the log and the tally agree.
    EXPECT_EQ(lines.back(), "SONDA mejora: fin: " + std::to_string(tally.attempts) + " intentos (" +
                                std::to_string(tally.risen) + " suben, " + std::to_string(tally.failed) + " fallan), " +
                                std::to_string(tally.cracksRepaired) + " grietas reparadas; queda +20 con " +
                                std::to_string(tally.wear) + " grietas (llegó a +20)");
    EXPECT_EQ(rig.session->inventory.cursorStack.item, rig.pebble) << "the pointer's own stack comes back";
    EXPECT_EQ(rig.session->inventory.cursorStack.count, 7);
}

TEST(UpgradeProbe, WithoutRepairMaterialTheEighthCrackBreaksThePiece)
{
    // Only the copper ingot is left out; the blessing keeps its default of true, so the run does
    // start.
    ProbeRig rig(false);
    const UpgradeProbeTally tally = rig.Run();
    EXPECT_TRUE(tally.broke);
    EXPECT_EQ(rig.Slot().item, rig.blade) << "only the probe's copy breaks";
    EXPECT_EQ(rig.Slot().count, 1);
    EXPECT_EQ(tally.cracksRepaired, 0u);
    EXPECT_EQ(tally.failed, 8u) << "every failure cracks it once; the eighth breaks it";
    const std::vector<std::string> lines = ProbeLines();
    // The next check indexes size() - 2, which would wrap around to a huge index with fewer than
    // two lines, so the test stops here in that case.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "SONDA mejora: la pieza se rompió tras " + std::to_string(tally.attempts) +
                                           " intentos");
    // Once the piece has broken, the closing line reports +0 and 0 cracks, although eight failures
    // were counted and some levels may have been gained before.
    EXPECT_EQ(lines.back(), "SONDA mejora: fin: " + std::to_string(tally.attempts) + " intentos (" +
                                std::to_string(tally.risen) + " suben, 8 fallan), 0 grietas reparadas; queda +0 con 0 grietas");
}

// At +0 a chaos jewel is tried first and must stay on the pointer; with no blessing jewel
// in the content no run follows.
TEST(UpgradeProbe, TheWrongJewelIsKeptAndNothingRunsWithoutTheNeededOne)
{
    ProbeRig rig(true, false);
    LogPrintf("-- without a blessing --");
    const UpgradeProbeTally tally = rig.Run();
    // Trying the wrong jewel is not counted as an attempt, so the tally stays at zero although a
    // jewel was clicked.
    EXPECT_EQ(tally.attempts, 0u);
    EXPECT_EQ(LinesAfter("-- without a blessing --"),
              (std::vector<std::string>{"SONDA mejora: joya equivocada (Caos a +0): no la gasta (bien)",
                                        "SONDA mejora: fin: 0 intentos (0 suben, 0 fallan), 0 grietas reparadas; "
                                        "queda +0 con 0 grietas"}));
    EXPECT_EQ(rig.Slot().item, rig.blade);
    EXPECT_EQ(rig.session->inventory.cursorStack.item, rig.pebble);
}

TEST(UpgradeProbe, TheFrameProbeLogsTheSlotAndRunsOnlyWhenAskedAndFilled)
{
    struct Case {
        const char* name;
        bool lookOnly;
        bool emptySlot;
        const char* slotLine;
        std::size_t lines;  // the slot's, then the wrong jewel's and the closing one of a run
    };
    const Case cases[] = {
        {"runs", false, false, "SONDA mejora: ranura 0 = blade, +0, 0 grietas", 3},
        {"ver: the slot only", true, false, "SONDA mejora: ranura 0 = blade, +0, 0 grietas", 1},
        {"an empty slot", false, true, "SONDA mejora: ranura 0 = (vacía), +0, 0 grietas", 1},
    };
    for (const Case& c : cases) {
        ProbeRig rig(true, false);  // a run without blessings is two lines long
        // Clearing happens after the rig has filled the slot, and the probe must then log the slot
        // as empty and start no run.
        if (c.emptySlot) rig.Slot().Clear();
        ProbeSwitches switches;
        switches.upgrade = true;
        switches.upgradeLookOnly = c.lookOnly;
        // The same worlds serve all three calls. What makes the probe run once is the done flag
        // kept in the session's upkeep state, not anything in these objects.
        const ProgressionWorld world = ProgressionOf(*rig.session);
        const CommandWorld chat = CommandsOf(*rig.session);
        RunTestProbes({world, chat, rig.session->upkeep.probes}, 9.9, switches);
        EXPECT_FALSE(rig.session->upkeep.probes.upgradeProbeDone) << c.name << ": not before 10 s";
        // The marker is printed after the 9.9 s call and before the 10.0 s one, so the lines
        // counted below come from the last two calls alone.
        LogPrintf("-- %s --", c.name);
        RunTestProbes({world, chat, rig.session->upkeep.probes}, 10.0, switches);
        RunTestProbes({world, chat, rig.session->upkeep.probes}, 20.0, switches);  // once
        const std::vector<std::string> lines = LinesAfter(std::string("-- ") + c.name + " --");
        ASSERT_FALSE(lines.empty()) << c.name;
        EXPECT_EQ(lines.front(), c.slotLine) << c.name;
        // The count also covers the call at 20 s: a second run would turn the 3 lines of the first
        // case into more.
        EXPECT_EQ(lines.size(), c.lines) << c.name << ": once, at 10 s";
    }
}

}  // namespace

namespace {

// Each click starts from a plain pile: nothing of what the pointer held before survives.
TEST(UpgradeProbe, TheProbeStackForgetsEverythingButItsItemAndCount)
{
    game::ItemStack stack;
    // Every field gets a value other than a plain stack's, so one that SetProbeStack forgot to
    // reset would show in the comparison below.
    stack.item = 7;
    stack.count = 64;
    stack.level = 9;
    stack.rarity = 3;
    stack.affixes = {1, 2, 3, 4, 5};
    stack.affixRolls = {200, 100, 50, 25, 12};
    stack.sculpt = "a1b2c3";
    stack.wear = 5;
    SetProbeStack(stack, 42, 3);
    game::ItemStack expected;
    expected.item = 42;
    expected.count = 3;
    // The expected stack has nothing but its item and count set, so matching it means the level,
    // rolls and other extras are gone. The count is checked on its own line.
    EXPECT_TRUE(stack.SameItemAs(expected));
    EXPECT_EQ(stack.count, 3);
    EXPECT_TRUE(stack.IsPlain());
}

}  // namespace
