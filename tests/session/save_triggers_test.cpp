// The saves one frame triggers: the autosave on play time, the delayed saves on frame
// time, the save key, and a failed background write. The rig runs what is due as the saving
// room does, with a save that only records its reason and shows its notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/state/saving/save_timers.h"

namespace {

// A quarter of a second has an exact binary form, so adding frames up brings no rounding: 1200 of
// them are exactly 300 s, and a test can name the very frame in which a save falls due.
constexpr double kFrame = 0.25;

// Keeps what outlives a frame: the timers, the status line and the write errors still to be shown.
// Tests step it with Frame, or set a timer by hand to put a save just short of its due time.
struct TriggerRig {
    SaveTimers timers;
    std::string statusText;
    float statusTimer = 0.0f;
    std::vector<std::string> saves;
    std::vector<std::string> pendingErrors;
    bool savesShowNotice = true;  // what a successful save shows

    void Save(std::string_view reason)
    {
        saves.emplace_back(reason);
        if (!savesShowNotice)
            return;
        statusText = std::string(reason);
        statusTimer = 2.5f;
    }

    // Play time is given apart from frame time: with play at 0 the game is paused, yet the status
    // line and the delayed saves go on counting.
    void Frame(double play = kFrame, bool noSave = false, bool saveKey = false)
    {
        SaveTriggerFrame frame;
        frame.frameSeconds = kFrame;
        frame.playSeconds = play;
        frame.noSave = noSave;
        frame.saveKeyPressed = saveKey;
        const DueSaves due = TakeDueSaves(timers, frame);
        for (const DueSave& save : due.Listed()) {
            Save(save.reason);
            // Quietens straight after its own save, before the next one runs. Done after the loop,
            // it would also wipe the notice of an autosave made in the same frame.
            if (save.quiet)
                QuietenSaveNotice(statusTimer);
        }
        if (due.noSaveNotice)
            ShowNoSaveNotice(statusText, statusTimer);
        // Comes after the saves, so a failure replaces the notice of a save made in the same
        // frame. One error is taken per frame; later ones wait their turn.
        if (!pendingErrors.empty()) {
            ShowFailedWrite(statusText, statusTimer, pendingErrors.front());
            pendingErrors.erase(pendingErrors.begin());
        }
        // Runs last, so a notice set in this frame has already lost 0.25 s when a test reads it:
        // 2.5 reads as 2.25.
        CountStatusDown(statusTimer, frame.frameSeconds);
    }
    void Frames(int count, double play = kFrame, bool noSave = false)
    {
        for (int i = 0; i < count; ++i)
            Frame(play, noSave);
    }
};

TEST(SaveTriggers, TheAutosaveComesAfter300SecondsOfPlayAndItsNoticeStays)
{
    TriggerRig rig;
    rig.Frames(1199);  // 299.75 s
    EXPECT_TRUE(rig.saves.empty());
    rig.Frame();
    ASSERT_EQ(rig.saves, std::vector<std::string>{"Guardado automático"});
    EXPECT_DOUBLE_EQ(rig.timers.autosaveClock, 0.0);
    EXPECT_EQ(rig.statusText, "Guardado automático");
    EXPECT_GT(rig.statusTimer, 2.0f);
}

TEST(SaveTriggers, APausedSoloGameCountsNoPlayTimeAndTheClockResumesWhereItStopped)
{
    TriggerRig rig;
    rig.Frames(400);  // 100 s of play
    // 2400 frames are 600 s of frame time but add no play time, so the clock stays at 100 s and
    // the 800 frames below, 200 s, bring it to 300.
    rig.Frames(2400, 0.0);  // ten minutes with the pause menu open
    EXPECT_TRUE(rig.saves.empty());
    EXPECT_DOUBLE_EQ(rig.timers.autosaveClock, 100.0);
    rig.Frames(800);
    EXPECT_EQ(rig.saves.size(), 1u);
}

TEST(SaveTriggers, TwoHandOversASecondApartSaveOnceTwoSecondsAfterTheFirstAndQuietly)
{
    TriggerRig rig;
    ArmHandoverSave(rig.timers);
    rig.Frames(4);
    // Arming again must not restart the delay. If it did, the save would come a second later and
    // the ninth frame below would find nothing due.
    ArmHandoverSave(rig.timers);
    rig.Frames(4);
    EXPECT_TRUE(rig.saves.empty());
    // Eight frames use up the 2 s exactly and nothing is saved yet; the save comes in the frame
    // that passes the delay.
    rig.Frame();  // 2.25 s after the first
    ASSERT_EQ(rig.saves, std::vector<std::string>{"Guardado tras pasar objetos"});
    EXPECT_EQ(rig.statusTimer, 0.0f) << "a delayed save that worked leaves no notice";
    rig.Frames(40);
    EXPECT_EQ(rig.saves.size(), 1u);
}

TEST(SaveTriggers, AGuestChangingTheWorldAllTheTimeCausesAtMostOneSaveEvery65Seconds)
{
    TriggerRig rig;
    std::vector<int> saveFrames;
    for (int frame = 0; frame < 4 * 140; ++frame) {
        // Armed before every frame for 140 s, as if changes never stopped. The first save may wait
        // about 5 s, and the next must stay 65 s, or 260 frames, behind it.
        ArmGuestSave(rig.timers);
        const std::size_t before = rig.saves.size();
        rig.Frame();
        if (rig.saves.size() > before)
            saveFrames.push_back(frame);
    }
    // Without a second save the loop over the gaps would check nothing and the test would pass for
    // no reason.
    ASSERT_GE(saveFrames.size(), 2u);
    EXPECT_LE(saveFrames[0], 4 * 5 + 1);
    for (std::size_t i = 1; i < saveFrames.size(); ++i)
        EXPECT_GE(saveFrames[i] - saveFrames[i - 1], 4 * 65) << i;
    EXPECT_EQ(rig.saves[0], "Guardado tras los cambios de un invitado");
}

TEST(SaveTriggers, ANoSaveRunOnlyShowsTheKeysNoticeAndLeavesTheAutosaveToWriteNothing)
{
    TriggerRig rig;
    ArmHandoverSave(rig.timers);
    ArmGuestSave(rig.timers);
    rig.Frame(kFrame, true, true);
    EXPECT_EQ(rig.statusText, "Esta sesión no guarda (arrancada con --no-save)");
    EXPECT_FLOAT_EQ(rig.statusTimer, 3.0f - static_cast<float>(kFrame));
    // With the frame above this makes 300.25 s of play, enough for one autosave. Both delayed
    // saves were armed long before and would have shown up in the list had they not been dropped.
    rig.Frames(1200, kFrame, true);
    // The autosave still calls the save, which writes nothing in such a run.
    EXPECT_EQ(rig.saves, std::vector<std::string>{"Guardado automático"});
}

TEST(SaveTriggers, TheSaveKeySaves)
{
    TriggerRig rig;
    rig.Frame(kFrame, false, true);
    EXPECT_EQ(rig.saves, std::vector<std::string>{"Partida guardada"});
}

TEST(SaveTriggers, ABackgroundWriteErrorRightAfterAnAutosaveShowsForEightSecondsAndMarksARewrite)
{
    TriggerRig rig;
    // One frame takes the clock to 300.15 s, past the limit, without stepping through 1200 frames.
    rig.timers.autosaveClock = 299.9;
    rig.Frame();
    ASSERT_EQ(rig.saves.size(), 1u);
    rig.pendingErrors.push_back("no se pudo crear menhirs.bin.tmp (error 21)");
    // The autosave's notice still has 2.25 s to run, but the error takes its place at once and
    // reads 7.75 s after this frame's countdown.
    rig.Frame();
    EXPECT_EQ(rig.statusText, "No se pudo guardar: no se pudo crear menhirs.bin.tmp (error 21)");
    EXPECT_FLOAT_EQ(rig.statusTimer, 8.0f - static_cast<float>(kFrame));
    // A quiet save after it leaves the failure's notice in place.
    ArmHandoverSave(rig.timers);
    rig.Frames(9);
    EXPECT_EQ(rig.saves.size(), 2u);
    rig.statusText = "No se pudo guardar: x";
    // When the quiet save comes in the ninth frame, 4 s of this notice are left. QuietenSaveNotice
    // sees only the time, not the text, and has to leave it; 3.75 s remain after the countdown.
    rig.statusTimer = 6.0f;
    ArmHandoverSave(rig.timers);
    // Keeps the rig's own save from writing over the failure's text and time, so only the
    // quietening could cut it short.
    rig.savesShowNotice = false;
    rig.Frames(9);
    EXPECT_GT(rig.statusTimer, 3.0f);
}

TEST(SaveTriggers, SavesDueInOneFrameComeInOrderAndOnlyTheDelayedOnesAreQuiet)
{
    struct Case {
        const char* name;
        bool noSave;
        std::vector<std::string> reasons;
        std::vector<bool> quiet;
        bool noSaveNotice;
    };
    const Case cases[] = {
        {"saving run",
         false,
         {"Guardado tras pasar objetos", "Guardado tras los cambios de un invitado", "Guardado automático",
          "Partida guardada"},
         {true, true, false, false},
         false},
        {"--no-save run", true, {"Guardado automático"}, {false}, true},
    };
    for (const Case& c : cases) {
        SaveTimers timers;
        // All three timers run out within one 0.25 s frame, and the save key is pressed too, so
        // everything that can be due is due together.
        timers.handoverSaveTimer = 0.1f;
        timers.guestSaveTimer = 0.1f;
        timers.autosaveClock = 299.9;
        const DueSaves due = TakeDueSaves(timers, SaveTriggerFrame{kFrame, kFrame, c.noSave, true});
        std::vector<std::string> reasons;
        std::vector<bool> quiet;
        for (const DueSave& save : due.Listed()) {
            reasons.emplace_back(save.reason);
            quiet.push_back(save.quiet);
        }
        EXPECT_EQ(reasons, c.reasons) << c.name;
        EXPECT_EQ(quiet, c.quiet) << c.name;
        EXPECT_EQ(due.noSaveNotice, c.noSaveNotice) << c.name;
        // A negative timer means that no save is armed. The run without saves has to switch these
        // off as well, though it lists neither of them.
        EXPECT_LT(timers.handoverSaveTimer, 0.0f) << c.name << ": both delayed saves are off again";
        EXPECT_LT(timers.guestSaveTimer, 0.0f) << c.name;
        EXPECT_DOUBLE_EQ(timers.autosaveClock, 0.0) << c.name;
    }
}

TEST(SaveTriggers, AnAutosaveAfterAQuietSaveInTheSameFrameKeepsItsNotice)
{
    TriggerRig rig;
    rig.timers.handoverSaveTimer = 0.1f;
    rig.timers.autosaveClock = 299.9;
    // The delayed save comes first and is quietened, then the autosave sets a fresh 2.5 s, of
    // which 2.25 are left.
    rig.Frame();
    ASSERT_EQ(rig.saves, (std::vector<std::string>{"Guardado tras pasar objetos", "Guardado automático"}));
    EXPECT_EQ(rig.statusText, "Guardado automático");
    EXPECT_FLOAT_EQ(rig.statusTimer, 2.5f - static_cast<float>(kFrame));
}

}  // namespace
