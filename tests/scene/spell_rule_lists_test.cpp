/*
 * Checks how spell hits and spell areas become the impacts and areas that the game rules read.
 * Both conversions append to a vector passed in, which starts empty here, and carry the scale over
 * as power.
 */
#include "scene/spells/spell_rule_lists.h"

#include <gtest/gtest.h>

namespace {

TEST(SpellRuleLists, HitsAndAreasReachTheRulesWithTheirScale)
{
    // Kinds 4 and 12 come through, so the second impact stems from the third hit: output positions
    // don't match input positions.
    const std::vector<SpellHit> hits = {{4, {1, 2, 3}, 6.0f, 0, 0.5f}, {0, {}, 1.0f, 0, 1.0f}, {12, {}, 0.0f, 7, 1.0f},
                                        {200, {}, 1.0f, 0, 1.0f}};
    std::vector<game::SpellImpact> impacts;
    AppendSpellImpacts(hits, impacts);
    ASSERT_EQ(impacts.size(), 2u) << "no spell and unknown spells are left out";
    EXPECT_EQ(impacts[0].spell, game::SpellId::kIceNova);
    EXPECT_EQ(impacts[0].radius, 6.0f);
    EXPECT_EQ(impacts[0].power, 0.5f);
    EXPECT_EQ(impacts[0].position.z, 3.0f);
    EXPECT_EQ(impacts[1].spell, game::SpellId::kFrostLance);
    EXPECT_EQ(impacts[1].targetId, 7u);

    std::vector<game::SpellArea> areas;
    AppendSpellAreas({{10, {0, 1, 0}, 4.0f, 4.0f, 0, 0.25f, 0}, {2, {}, 2.0f, 6.0f, 1, 1.0f, 0}}, areas);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].spell, game::SpellId::kShadowVortex);
    EXPECT_EQ(areas[0].power, 0.25f);
    EXPECT_EQ(areas[1].height, 6.0f);
}

}  // namespace
