#pragma once

#include <string>
#include <string_view>

#include <cstdint>

#include "render/graphics_settings.h"
#include "render/shader_block_ids.h"

// The GLSL 3.30 texts of the OpenGL device's programs. Each stage is a complete text that
// starts with the version line; the world stages get the feature defines inserted right
// after it (AssembleGlslSource).
struct GlslSourceSet {
    std::string worldVertex;    // chunk meshes and instanced meshes
    std::string modelVertex;    // voxel models, single or batched
    std::string swarmVertex;    // fish, flyers and crawlers
    std::string worldFragment;  // linked into all three world programs
    std::string uiVertex;
    std::string uiFragment;
    std::string filterVertex;   // full-screen triangle of the colour filter
    std::string filterFragment;
};

const GlslSourceSet& BuiltinGlslSources();

// What one world program is built for: the surface treatments its draws may need (the kPath
// bits of render/shader_block_ids.h), whether its instances bend in the wind and whether its
// models glow. A program built for fewer has the others' code left out.
struct WorldProgramKey {
    std::uint32_t surfacePaths = shader_blocks::kAllSurfacePaths;
    bool bending = true;
    bool glow = false;

    bool operator==(const WorldProgramKey&) const = default;
};

// Inserts the ten feature lines ("#define SKY_AMBIENT 1" ... "#define MINIMAL_SHADING 0")
// after the first line of a world stage: option bytes 0-8 in order, then minimal shading;
// then the key's three lines, "#define SURFACE_PATHS <bits>", "#define INSTANCE_BENDING 0/1"
// and "#define MODEL_GLOW 0/1".
std::string AssembleGlslSource(std::string_view text, const GraphicsOptions& options, bool minimalShading,
                               const WorldProgramKey& key = {});
