// A world the build of the first eight colossal kinds saved (tests/fixtures/mundo_ocho_colosales:
// seed 1337, its level 30; sand dug out where a later kind now stands and the player saved inside
// the canyon after placing a block), opened by today's code: the regions a later kind would take
// and the player saw keep the old ground, the first eight stay where they stood, the later kinds
// come only where nobody was, and the pass runs once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_siting.h"
#include "colossal/legacy_keys.h"
#include "old_world_rig.h"
#include "session/frame/game_session.h"
#include "session/frame/loop/set_up.h"
#include "session/frame/opening/colossal_pass.h"
#include "world/world.h"

namespace {

using namespace old_world_testing;

constexpr std::int32_t kFirstKinds = 8;
constexpr std::int32_t kSavedLevel = kColossalLevelBase + kFirstKinds;

// The dug sand lies where a later kind plans today: that region stays without it.
struct SeenSpot {
    const char* what;
    std::int32_t rx, rz, x, z;
};
const SeenSpot kSeenByLater[] = {
    {"the dug sand", 0, -1, 3084, -3618},
};

bool BoxHolds(const DungeonPlan& plan, std::int32_t x, std::int32_t z)
{
    return x >= plan.minX && x <= plan.maxX && z >= plan.minZ && z <= plan.maxZ;
}

bool BoxMeets(const DungeonPlan& plan, const std::vector<KeyRectangle>& rectangles)
{
    return std::any_of(rectangles.begin(), rectangles.end(), [&plan](const KeyRectangle& r) {
        return r.x0 <= plan.maxX && r.x1 >= plan.minX && r.z0 <= plan.maxZ && r.z1 >= plan.minZ;
    });
}

TEST(WorldOfEightColossals, OnlyTheLaterKindsTakeTheirRegionsAndOnlyWhereNobodyWas)
{
    const auto kinds = static_cast<std::int32_t>(ColossalDefinitions().size());
    ASSERT_GT(kinds, kFirstKinds);
    for (std::int32_t index = 0; index < kinds; ++index)
        EXPECT_EQ(IsColossalDefinitionNewer(index, kSavedLevel), index >= kFirstKinds) << index;
    OldWorldRig rig("mundo_ocho_colosales");
    const std::size_t linesBefore = OldWorldLines().size();
    std::vector<std::uint64_t> keys;
    {
        GameSession session(rig.app, rig.start);
        session.character.playerName = "Jugador";
        ASSERT_TRUE(RunSetUpPhases(session));
        ASSERT_TRUE(session.world.savedPlayer.has_value());
        World& world = *session.world.world;
        WorldGenerator& generator = *GeneratorOfWorld(world);

        const std::vector<std::string> lines = OldWorldLines();
        ASSERT_EQ(lines.size(), linesBefore + 1);
        unsigned regions = 0;
        unsigned columns = 0;
        ASSERT_TRUE(ReadOldWorldLine(lines.back(), regions, columns)) << lines.back();
        EXPECT_EQ(columns, session.world.map.columns.size());
        EXPECT_GE(regions, static_cast<unsigned>(std::size(kSeenByLater)));

        keys = rig.FileKeys();
        EXPECT_TRUE(std::binary_search(keys.begin(), keys.end(), ColossalVersionMarker(kColossalLevelBase + kinds)));
        EXPECT_EQ(keys.size(), regions + 2u) << "the kept regions, the level marker and the dungeons' marker";
        EXPECT_EQ(session.world.info.colossals, kColossalLevelBase + kinds);

        // The first eight were planned by the build that saved the world: none is kept out, and
        // the canyon the player stands in is still there, on the ground that build made.
        for (std::int32_t index = 0; index < kFirstKinds; ++index) {
            const ColossalDefinition& definition = ColossalDefinitions()[static_cast<std::size_t>(index)];
            for (std::int32_t rz = -1; rz <= 0; ++rz)
                for (std::int32_t rx = -1; rx <= 0; ++rx)
                    EXPECT_FALSE(std::binary_search(keys.begin(), keys.end(),
                                                    ColossalRegionLegacyKey(rx, rz, definition.priority)))
                        << definition.id << " kept out of region " << rx << ", " << rz;
        }
        const auto px = static_cast<std::int32_t>(std::floor(session.world.savedPlayer->x));
        const auto pz = static_cast<std::int32_t>(std::floor(session.world.savedPlayer->z));
        const auto canyon = ColossalPlanForRegion(generator, -1, -1, DefinitionIndex("canon"), false);
        ASSERT_NE(canyon, nullptr);
        EXPECT_TRUE(BoxHolds(*canyon, px, pz)) << "the player was saved inside the canyon";
        std::string miss;
        CompareMapRound(world, session.world.map, px, pz, miss);
        EXPECT_EQ(miss, "") << "the canyon's ground changed";

        // Whichever later kinds would stand on the dug sand, the region keeps none of them and
        // the ground there is the old build's.
        for (const SeenSpot& spot : kSeenByLater) {
            std::string seenMiss;
            EXPECT_GT(CompareMapRound(world, session.world.map, spot.x, spot.z, seenMiss), 0u) << spot.what;
            EXPECT_EQ(seenMiss, "") << "the ground round " << spot.what << " changed";
            std::size_t standing = 0;
            for (std::int32_t index = kFirstKinds; index < kinds; ++index) {
                const ColossalDefinition& definition = ColossalDefinitions()[static_cast<std::size_t>(index)];
                const auto forced = ColossalPlanForRegion(generator, spot.rx, spot.rz, index, true);
                if (forced == nullptr || !BoxHolds(*forced, spot.x, spot.z)) continue;
                ++standing;
                EXPECT_TRUE(std::binary_search(keys.begin(), keys.end(),
                                               ColossalRegionLegacyKey(spot.rx, spot.rz, definition.priority)))
                    << definition.id << " kept out by " << spot.what;
                EXPECT_EQ(ColossalPlanForRegion(generator, spot.rx, spot.rz, index, false), nullptr) << definition.id;
            }
            EXPECT_GT(standing, 0u) << "a later kind stands on " << spot.what;
        }

        // Over the four regions round the origin every later kind that would stand there comes
        // unless its region is kept, and a kept one was seen; at least one comes.
        const std::vector<KeyRectangle> seen = SeenRectanglesOf(session.world);
        std::size_t came = 0;
        for (std::int32_t index = kFirstKinds; index < kinds; ++index) {
            const ColossalDefinition& definition = ColossalDefinitions()[static_cast<std::size_t>(index)];
            for (std::int32_t rz = -1; rz <= 0; ++rz) {
                for (std::int32_t rx = -1; rx <= 0; ++rx) {
                    const auto forced = ColossalPlanForRegion(generator, rx, rz, index, true);
                    if (forced == nullptr) continue;
                    const bool kept = std::binary_search(keys.begin(), keys.end(),
                                                         ColossalRegionLegacyKey(rx, rz, definition.priority));
                    const auto plan = ColossalPlanForRegion(generator, rx, rz, index, false);
                    EXPECT_EQ(plan == nullptr, kept) << definition.id << " in region " << rx << ", " << rz;
                    if (kept) {
                        EXPECT_TRUE(BoxMeets(*forced, seen)) << definition.id << " kept out unseen";
                    }
                    if (plan != nullptr) ++came;
                }
            }
        }
        EXPECT_GT(came, 0u);
    }

    // Opened again: the marker is there, so no pass runs and the file stays as it was.
    GameSession again(rig.app, rig.start);
    again.character.playerName = "Jugador";
    ASSERT_TRUE(RunSetUpPhases(again));
    EXPECT_EQ(OldWorldLines().size(), linesBefore + 1);
    EXPECT_EQ(rig.FileKeys(), keys);
}

}  // namespace
