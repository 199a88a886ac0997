/*
 * Checks how a frame's surface phase turns goal counts into what the player sees. CountSessionGoal
 * only adds to the character's tallies; RunSessionSurfacePhase then compares them with the goals,
 * records achievements and guide steps on the hero, posts messages and refreshes the codex rows.
 * The tests therefore count first, run the phase and read the session afterwards. The last test
 * drives the same phase through the codex's scroll input.
 */
#include "session/frame/loop/session_surface_phase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "panels_fixture.h"
#include "session/play/progression/session_goals.h"

namespace {

using testing_support::PanelsRig;

// The "*" target accepts a kill of any species, so the wolves counted in the tests match it.
game::Goal KillGoal(std::uint64_t count)
{
    game::Goal goal;
    goal.event = "kill";
    goal.targets = {"*"};
    goal.count = count;
    return goal;
}

// Adds four achievements and one guide step to the session the base rig has built. The codex rows
// follow this order: a, b and c at 0 to 2 need one kill each, d at 3 needs five and is the only
// one with a title.
struct SurfaceRig : PanelsRig {
    SurfaceRig()
    {
        std::vector<game::Achievement>& achievements = session->rules.files.goals.achievements;
        for (const char* id : {"a", "b", "c"})
            achievements.push_back({id, std::string("Logro ") + id, "Mata", KillGoal(1), "", {}});
        achievements.push_back({"d", "Logro d", "Mata 5", KillGoal(5), "El Cazador", {}});
        game::GuideSteps& guide = session->rules.files.goals.guide;
        game::Goal bed;
        bed.event = "use";
        bed.targets = {"bed"};
        guide.steps.push_back({"sleep", "Duerme en una cama", "", bed, {}});
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const HudMessage& message : session->panels.hudMessages.entries)
            texts.push_back(message.text);
        return texts;
    }
    // Matches the full text, so the wording and the marks around it count too.
    bool Shows(const std::string& text) const
    {
        const std::vector<std::string> texts = Messages();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST(SessionSurfacePhase, ThreeAchievementsAtOnceShareOneNoticeAndFillTheCodexRows)
{
    SurfaceRig rig;
    GameSession& session = *rig.session;
    // One kill completes a, b and c in the same run, which is why they share a notice, and leaves
    // d at 1 of 5.
    CountSessionGoal(session.character, "kill", "wolf");
    RunSessionSurfacePhase(session);
    EXPECT_EQ(session.character.hero.achievements, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(rig.Shows("¡3 logros nuevos! Míralos en el códice (J)"));
    const std::vector<screens::CodexAchievementRow>& rows = session.goalWatch.achievementsView;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[2].unlocked);
    EXPECT_FALSE(rows[3].unlocked);
    EXPECT_EQ(rows[3].progress, 1u);

    // Nothing counted since: nothing is checked or shown again.
    session.panels.hudMessages.entries.clear();
    RunSessionSurfacePhase(session);
    EXPECT_TRUE(rig.Messages().empty());
    // The tally goes on from the earlier kill: 1 + 4 reaches the 5 of d. A lone achievement is
    // announced by name, with its title.
    CountSessionGoal(session.character, "kill", "wolf", 4);
    RunSessionSurfacePhase(session);
    EXPECT_TRUE(rig.Shows("¡Logro: Logro d!  Título «El Cazador» (J para llevarlo)"));
    EXPECT_TRUE(session.goalWatch.achievementsView[3].unlocked);
}

TEST(SessionSurfacePhase, AGuideStepIsDoneWithItsNoticeAndFlash)
{
    SurfaceRig rig;
    GameSession& session = *rig.session;
    CountSessionGoal(session.character, "use", "bed");
    RunSessionSurfacePhase(session);
    EXPECT_EQ(session.character.hero.guide.done, (std::vector<std::string>{"sleep"}));
    EXPECT_TRUE(rig.Shows("Guía: Duerme en una cama  ¡hecho!"));
    EXPECT_FLOAT_EQ(session.hud.guideFlashTimer, 1.5f);
}

TEST(SessionSurfacePhase, ADeadPlayerEarnsNothingUntilHeLivesAgain)
{
    SurfaceRig rig;
    GameSession& session = *rig.session;
    session.player.playerDead = true;
    // Counting goes on while the player is dead; only the awarding waits. After he lives again the
    // same tallies give three achievements and the guide step without any new count.
    CountSessionGoal(session.character, "kill", "wolf");
    CountSessionGoal(session.character, "use", "bed");
    RunSessionSurfacePhase(session);
    EXPECT_TRUE(session.character.hero.achievements.empty());
    EXPECT_TRUE(session.character.hero.guide.done.empty());
    session.player.playerDead = false;
    RunSessionSurfacePhase(session);
    EXPECT_EQ(session.character.hero.achievements.size(), 3u);
    EXPECT_EQ(session.character.hero.guide.done.size(), 1u);
}

TEST(SessionSurfacePhase, TheWheelMovesTheOpenCodexByARow)
{
    SurfaceRig rig;
    GameSession& session = *rig.session;
    session.goalWatch.codexPanel.height = 200.0f;  // two achievement rows fit
    session.goalWatch.codexPanel.tab = 6;          // the achievements, after the six categories
    session.panelKeys.codexOpen = true;
    // The phase is what fills the achievement rows, so one run comes before the first scroll.
    RunSessionSurfacePhase(session);
    // Three notches in one run still move a single row, from 0 to 1. The phase sets the value back
    // to zero, or the same notches would scroll again on the next run.
    session.panelKeys.codexScroll = -3.0f;
    RunSessionSurfacePhase(session);
    EXPECT_EQ(session.goalWatch.codexPanel.firstRow, 1);
    EXPECT_EQ(session.panelKeys.codexScroll, 0.0f) << "the notches are taken";
    session.panelKeys.codexScroll = -1.0f;
    RunSessionSurfacePhase(session);
    // The first row stops at 4 - 2 = 2, so this second single notch changes nothing.
    session.panelKeys.codexScroll = -1.0f;
    RunSessionSurfacePhase(session);
    EXPECT_EQ(session.goalWatch.codexPanel.firstRow, 2) << "four rows, two in view";
}

}  // namespace
