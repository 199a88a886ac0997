#pragma once

#include <memory>

#include "scene/horizon_builder.h"
#include "scene/voxel_clouds.h"

// The sky's views of the world generator: the distant terrain a building thread samples, and
// the clouds' noise.

// A terrain of its own generator for one horizon building thread, seeded and given the spawn
// cradle as the world's generator is.
std::unique_ptr<HorizonTerrain> MakeGeneratorHorizonTerrain(const HorizonGeneration& generation);

// The clouds' fractal noise over a generator of the cloud seed; the generator lives as long
// as the returned function.
CloudNoise MakeGeneratorCloudNoise();
