/*
 * Counts goals or moves the player, runs RunSessionSurfacePhase, and reads what the phase left in
 * the hero, the HUD messages and the codex panel. CountSessionGoal only records progress;
 * unlocking, notices and codex rows come with the next phase, so the tests count first and run the
 * phase afterwards. The last test runs the structure pass before the phase at each point of a walk
 * through a generated world, then checks the map markers after saving and loading them.
 */
#include "session/frame/loop/session_surface_phase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "colossal/generation_inputs.h"
#include "session/panels_fixture.h"
#include "saves/map_file.h"
#include "session/frame/colossal/structure_pass_frame.h"
#include "session/play/progression/session_goals.h"
#include "support/shipped_world_content.h"
#include "world/world.h"
#include "worldgen/city_plans.h"
#include "worldgen/dungeon_plan.h"

namespace {

using testing_support::PanelsRig;

// The single target is the wildcard, so the wolves counted below serve every achievement built
// from this goal at once.
game::Goal KillGoal(std::uint64_t count)
{
    game::Goal goal;
    goal.event = "kill";
    goal.targets = {"*"};
    goal.count = count;
    return goal;
}

// The panels rig with four achievements and one guide step in its rules. One kill completes a, b
// and c in the same phase and leaves d at 1 of 5; using a bed completes only the guide step.
struct SurfaceRig : PanelsRig {
    SurfaceRig()
    {
        std::vector<game::Achievement>& achievements = session->rules.files.goals.achievements;
        for (const char* id : {"a", "b", "c"})
            achievements.push_back({id, std::string("Logro ") + id, "Mata", KillGoal(1), "", {}});
        // The only one with a title, which its unlock notice has to name as well.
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
    // Compares whole texts, so accents, double spaces and the closing hint must match exactly.
    bool Shows(const std::string& text) const
    {
        // Messages builds a new vector at each call, so one copy is kept here: begin and end must
        // belong to the same vector.
        const std::vector<std::string> texts = Messages();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST(SessionSurfacePhase, ThreeAchievementsAtOnceShareOneNoticeAndFillTheCodexRows)
{
    SurfaceRig rig;
    GameSession& session = *rig.session;
    CountSessionGoal(session.character, "kill", "wolf");
    RunSessionSurfacePhase(session);
    // The ids are stored in the order in which the rules list them.
    EXPECT_EQ(session.character.hero.achievements, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(rig.Shows("¡3 logros nuevos! Míralos en el códice (J)"));
    const std::vector<screens::CodexAchievementRow>& rows = session.goalWatch.achievementsView;
    // Stops the test before the indexing below could pass the end. The rows follow the order of
    // the rules, so index 2 is c and index 3 is d.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[2].unlocked);
    EXPECT_FALSE(rows[3].unlocked);
    EXPECT_EQ(rows[3].progress, 1u);

    // Nothing counted since: nothing is checked or shown again.
    session.panels.hudMessages.entries.clear();
    RunSessionSurfacePhase(session);
    EXPECT_TRUE(rig.Messages().empty());
    // The earlier kill still counts: 1 + 4 = 5, just what d asks for. A single unlock gets a
    // notice with its own name instead of the shared one.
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
    // The hero stores the step's id, while the notice shows its text.
    EXPECT_EQ(session.character.hero.guide.done, (std::vector<std::string>{"sleep"}));
    EXPECT_TRUE(rig.Shows("Guía: Duerme en una cama  ¡hecho!"));
    EXPECT_FLOAT_EQ(session.hud.guideFlashTimer, 1.5f);
}

TEST(SessionSurfacePhase, ADeadPlayerEarnsNothingUntilHeLivesAgain)
{
    SurfaceRig rig;
    GameSession& session = *rig.session;
    session.player.playerDead = true;
    CountSessionGoal(session.character, "kill", "wolf");
    CountSessionGoal(session.character, "use", "bed");
    RunSessionSurfacePhase(session);
    EXPECT_TRUE(session.character.hero.achievements.empty());
    EXPECT_TRUE(session.character.hero.guide.done.empty());
    // Nothing is counted between the two phases, so what the second one grants comes from the
    // counts made while dead: they are held back, not lost.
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
    RunSessionSurfacePhase(session);
    // Three notches in one frame leave the first row at 1, not at 3: a frame moves the list by one
    // row at most.
    session.panelKeys.codexScroll = -3.0f;
    RunSessionSurfacePhase(session);
    EXPECT_EQ(session.goalWatch.codexPanel.firstRow, 1);
    EXPECT_EQ(session.panelKeys.codexScroll, 0.0f) << "the notches are taken";
    session.panelKeys.codexScroll = -1.0f;
    RunSessionSurfacePhase(session);
    // The notch before this one brings the first row to 2. This one would reach 3, but the list
    // stops at 4 - 2 = 2, where its last row is in view.
    session.panelKeys.codexScroll = -1.0f;
    RunSessionSurfacePhase(session);
    EXPECT_EQ(session.goalWatch.codexPanel.firstRow, 2) << "four rows, two in view";
}

// The village and the dungeon nearest the spawn of a world of the shipped content, found with
// the generator's own queries; the player walks through the one and up to 60 blocks of the
// other's anchor, twice a second of play a step of 2 blocks, as the frame runs both checks.
struct WalkRig : PanelsRig {
    // Fixed, so that each run finds the same village and dungeon. Another seed may have neither
    // within the search distances used below.
    static constexpr std::int32_t kSeed = 12345;
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kStepBlocks = 2.0f;

    WalkRig()
    {
        WorldBindings bindings;
        BindWorldGeneration(ShippedWorldContent(), bindings);
        // Set after the binding call, which takes the same structure and could write this field
        // too.
        bindings.workerThreads = 0;
        session->world.world = std::make_unique<World>(kSeed, 0, bindings);
        // No frame loop measures time here, so both steps are set once by hand and hold for the
        // whole walk.
        session->timing.frameDt = kStepSeconds;
        session->timing.simDt = kStepSeconds;
    }
    World& Generated() { return *session->world.world; }
    // The cast drops the fraction towards zero, so -10.5 becomes -10. That is enough here, as the
    // result is only the centre of a search.
    std::int32_t SpawnX() { return static_cast<std::int32_t>(Generated().spawnPoint.x); }
    std::int32_t SpawnZ() { return static_cast<std::int32_t>(Generated().spawnPoint.z); }

    // Frames at the points of the straight line from `from` to `to`, at the height `y`.
    void Walk(float fromX, float fromZ, float toX, float toZ, float y)
    {
        const float length = std::hypot(toX - fromX, toZ - fromZ);
        // Rounding up keeps a step from exceeding 2 blocks. The village walk covers 160 by 40
        // blocks, about 164.9, which gives 83 steps of some 1.99. At least one step is kept, so
        // equal end points do not divide by zero below.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kStepBlocks)));
        // Both ends are included, so 83 steps make 84 frames.
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            // The position is set outright, without movement or collision, so no wall or slope can
            // hold the player back on the way.
            session->player.playerBody.position = {fromX + (toX - fromX) * t, y, fromZ + (toZ - fromZ) * t};
            RunSessionStructurePass(*session);
            RunSessionSurfacePhase(*session);
        }
    }
};

TEST(SessionSurfacePhase, AWalkThroughAVillageAndNearADungeonLeavesBothMarkersInTheSavedMap)
{
    WalkRig rig;
    std::vector<StructurePlacement> pieces;
    rig.Generated().FindVillagesNear(rig.SpawnX(), rig.SpawnZ(), 1500, pieces);
    // The well serves as the middle of the village for the walk and for the marker check. Pieces
    // whose key has the city bit are passed over, so that a city's well is not taken for a
    // village's.
    const auto well = std::find_if(pieces.begin(), pieces.end(), [](const StructurePlacement& piece) {
        return piece.definition != nullptr && piece.definition->id == "well" && (piece.key & kCityKeyBit) == 0;
    });
    ASSERT_NE(well, pieces.end()) << "a village near the spawn";
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    rig.Generated().FindStructurePlansNear(rig.SpawnX(), rig.SpawnZ(), 3000, plans);
    // Colossal plans are left out, and a plan without a definition could not give the name that
    // the marker check needs.
    const auto dungeon = std::find_if(plans.begin(), plans.end(), [](const auto& plan) {
        return plan != nullptr && plan->colossal == nullptr && plan->definition != nullptr;
    });
    ASSERT_NE(dungeon, plans.end()) << "a dungeon near the spawn";
    const DungeonPlan& plan = **dungeon;

    // Through the village from 80 blocks before its well to 80 past it, at its ground.
    const float wellX = static_cast<float>(well->x0 + well->width / 2);
    // Integer halves: a depth of 5 from z0 = 10 gives 12.
    const float wellZ = static_cast<float>(well->z0 + well->depth / 2);
    const auto ground = static_cast<float>(well->y + 1);
    rig.Walk(wellX - 80.0f, wellZ - 20.0f, wellX + 80.0f, wellZ + 20.0f, ground);
    // Then from 150 blocks east of the dungeon's anchor to 60 blocks of it.
    const auto anchorX = static_cast<float>(plan.entranceX);
    const auto anchorZ = static_cast<float>(plan.entranceZ);
    // 90 blocks make 45 steps of 2. The marker is expected although the player never reaches the
    // entrance.
    rig.Walk(anchorX + 150.0f, anchorZ, anchorX + 60.0f, anchorZ, static_cast<float>(plan.entranceY + 1));

    const std::string path = rig.session->world.folder + "/map.bin";
    std::string error;
    ASSERT_TRUE(SaveWorldMap(rig.session->world.map, path, error, false)) << error;
    // A fresh map filled from the file, so the checks below see what was written and not what the
    // session still holds in memory.
    WorldMap saved;
    ASSERT_TRUE(LoadWorldMap(saved, path, error)) << error;
    // Both distances must be under 48 blocks, which makes a square around the well rather than a
    // circle.
    const auto inVillage = [&](const MapMarker& marker) {
        return std::abs(static_cast<float>(marker.x) - wellX) < 48.0f &&
               std::abs(static_cast<float>(marker.z) - wellZ) < 48.0f;
    };
    std::vector<MapMarker> villageMarkers;
    std::copy_if(saved.markers.begin(), saved.markers.end(), std::back_inserter(villageMarkers), inVillage);
    ASSERT_EQ(villageMarkers.size(), 1u) << "one marker for the whole village, none for its buildings";
    EXPECT_EQ(villageMarkers[0].kind, 0);
    EXPECT_EQ(villageMarkers[0].name, "Aldea");
    // The whole marker is compared: kind, place, name and flag. The phase ran at 46 points of the
    // approach, so a count of exactly 1 also shows that the later ones added no copy.
    EXPECT_EQ(std::count(saved.markers.begin(), saved.markers.end(),
                         MapMarker{2, plan.entranceX, plan.entranceZ, plan.definition->name, false}),
              1)
        << plan.definition->name << " at " << plan.entranceX << " " << plan.entranceZ;
}

}  // namespace
