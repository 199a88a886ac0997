// Where generation is bound: every generator the program builds gets the loaded content,
// the dungeon planner and the colossal structures' code with their definitions.
#pragma once

#include <vector>

#include "colossal/colossal_definitions.h"
#include "dungeons/world_generation_content.h"

// The inputs of every generator over `content`; the colossal definitions default to the
// process-wide registry and must outlive the generators.
GeneratorInputs MakeGeneratorInputs(const WorldGenerationContent& content,
                                    const std::vector<ColossalDefinition>& colossals = ColossalDefinitions());

// Fills the generation part of a World's bindings: the terrain generator factory over
// `content` and its danger settings. `content` must outlive the World.
void BindWorldGeneration(const WorldGenerationContent& content, WorldBindings& bindings);
