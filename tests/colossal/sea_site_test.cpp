// The sea site search: the spots it may pick, the distance band and the open water it wants
// under the centre and both rings.
#include <gtest/gtest.h>

#include <cmath>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/sea_site.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 1337;

ColossalDefinition SeaDefinition(float kmMin, float kmMax)
{
    ColossalDefinition d;
    d.id = "maelstrom";
    d.shape = kShapeMaelstrom;
    d.site = kSiteMar;
    d.priority = 9;
    d.footprintRadius = 236;
    d.kmMin = kmMin;
    d.kmMax = kmMax;
    return d;
}

TEST(SeaSite, TheSpotIsOnTheRegionGridInItsBandAndInOpenDeepWater)
{
    struct Case {
        const char* name;
        float kmMin, kmMax;
        bool found;
    };
    // The second band is expected to yield no spot in all nine regions, so that case rests on the
    // found check after the loops alone.
    const Case cases[] = {{"any distance", 0.0f, 1e9f, true}, {"a band nothing reaches", 500.0f, 501.0f, false}};
    for (const Case& c : cases) {
        const ColossalDefinition d = SeaDefinition(c.kmMin, c.kmMax);
        WorldGenerator generator(kSeed);
        bool found = false;
        // Both loops stop at the first region that yields a spot, so the position checks run at
        // most once a case.
        for (std::int32_t rz = -1; rz <= 1 && !found; ++rz)
            for (std::int32_t rx = -1; rx <= 1 && !found; ++rx) {
                std::int32_t x = 0;
                std::int32_t z = 0;
                if (!FindSeaSite(generator, d, 0, rx, rz, ColossalRollState(kSeed), x, z)) continue;
                found = true;
                // Taking off the region's corner and the 448 block margin leaves 512 times the
                // spot index plus the jitter: 1100 is spot 2 with a jitter of 76.
                const std::int32_t cellX = x - rx * kColossalRegionBlocks - 448;
                const std::int32_t cellZ = z - rz * kColossalRegionBlocks - 448;
                // The sign is checked on its own because % and / round towards zero: -1 would give
                // remainder -1 and index 0, and pass the upper limits below.
                EXPECT_GE(cellX, 0);
                EXPECT_GE(cellZ, 0);
                EXPECT_LE(cellX % 512, 128) << "a spot corner and a jitter of 0..128";
                EXPECT_LE(cellZ % 512, 128);
                // Indices run from 0 to 14, so with the jitter limit the largest offset accepted
                // is 14 * 512 + 128 = 7296.
                EXPECT_LT(cellX / 512, 15);
                EXPECT_LT(cellZ / 512, 15);
                EXPECT_LE(generator.SampleColumn(x, z).height, 52) << "deep water under the centre";
                for (const float r : {110.0f, 228.0f})
                    for (int i = 0; i < 16; ++i) {
                        const double a = 6.283185307179586 * i / 16;
                        // Truncation pulls a sample towards the centre on either side: at radius
                        // 110, i = 2 gives 77.78, so 77, and i = 6 gives -77.
                        const auto sx = x + static_cast<std::int32_t>(std::trunc(std::cos(a) * r));
                        const auto sz = z + static_cast<std::int32_t>(std::trunc(std::sin(a) * r));
                        if (r < 200.0f && i % 2 != 0) continue;  // the inner ring has 8 samples
                        EXPECT_LT(generator.SampleColumn(sx, sz).height, 61) << "no shore at radius " << r;
                    }
            }
        EXPECT_EQ(found, c.found) << c.name;
    }
}

}  // namespace
