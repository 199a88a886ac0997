/*
 * Lays the colossal code over the dungeon generator inputs and binds a column source factory made
 * from them to a World.
 */
#include "colossal/generation_inputs.h"

#include "colossal/colossal_code.h"

GeneratorInputs MakeGeneratorInputs(const WorldGenerationContent& content,
                                    const std::vector<ColossalDefinition>& colossals)
{
    GeneratorInputs inputs = MakeDungeonGeneratorInputs(content);
    inputs.colossal = MakeColossalCode(colossals);
    return inputs;
}

void BindWorldGeneration(const WorldGenerationContent& content, WorldBindings& bindings)
{
    bindings.makeColumnSource = MakeWorldColumnSourceFactory(MakeGeneratorInputs(content));
    // Kept as a pointer into `content`, not a copy.
    bindings.dangerBands = &content.danger;
}
