/*
 * Checks how graphics options and a program key are turned into #define lines inside a GLSL
 * source, and that the built-in sources begin with the version line those defines must follow. The
 * expected text is built line by line and compared whole, so order, spacing and line ends all
 * count.
 */
#include "render/glsl_sources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The order is part of the check: entry i belongs to option byte i, and the tenth entry to the
// bool argument.
const char* const kDefineLines[] = {
    "#define SKY_AMBIENT ",     "#define TONE_MAPPING ", "#define BLOCK_LIGHT ",       "#define LEAF_SWAY ",
    "#define FANCY_WATER ",     "#define SUN_REFLECTIONS ", "#define LEAF_TRANSLUCENCY ", "#define SUN_RAYS ",
    "#define SUN_SHADOWS ",     "#define MINIMAL_SHADING ",
};

TEST(GlslSources, FeatureAndProgramKeyLinesFollowTheVersionLineInOrder)
{
    GraphicsOptions options;
    // The pointer looks into options itself, so writing through it changes what is assembled
    // below.
    std::uint8_t* bytes = GraphicsOptionBytes(options);
    // Alternate the nine feature bytes and set the two that never reach the programs.
    for (int i = 0; i < 9; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i % 2);
    }
    options.farLife = 1;
    options.msaa = 8;
    options.horizonKm = 3;
    const WorldProgramKey key{shader_blocks::kPathWater | shader_blocks::kPathLeaves, false, true};
    const std::string assembled = AssembleGlslSource("#version 330 core\nvoid main() {}\n", options, true, key);

    std::string expected = "#version 330 core\n";
    for (int i = 0; i < 10; ++i) {
        // Odd bytes are on, so SKY_AMBIENT reads 0 and TONE_MAPPING 1; index 9 is the true passed
        // as the third argument.
        const bool on = i < 9 ? (i % 2) == 1 : true;
        expected += std::string(kDefineLines[i]) + (on ? "1\n" : "0\n");
    }
    // The two path flags are ORed together and printed in decimal as 96.
    expected += "#define SURFACE_PATHS 96\n#define INSTANCE_BENDING 0\n#define MODEL_GLOW 1\n";
    expected += "void main() {}\n";
    EXPECT_EQ(assembled, expected);
}

TEST(GlslSources, EveryStageStartsWithTheVersionLine)
{
    const GlslSourceSet& set = BuiltinGlslSources();
    for (const std::string* text : {&set.worldVertex, &set.modelVertex, &set.swarmVertex, &set.worldFragment,
                                    &set.uiVertex, &set.uiFragment, &set.filterVertex, &set.filterFragment}) {
        // Searching backwards from position 0 can match just at the start, which makes this a
        // prefix test.
        EXPECT_EQ(text->rfind("#version 330 core\n", 0), 0u);
    }
}

}  // namespace
