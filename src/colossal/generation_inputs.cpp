#include "colossal/generation_inputs.h"

#include "colossal/colossal_carving.h"
#include "colossal/colossal_siting.h"

GeneratorInputs MakeGeneratorInputs(const WorldGenerationContent& content,
                                    const std::vector<ColossalDefinition>& colossals)
{
    GeneratorInputs inputs = MakeDungeonGeneratorInputs(content);
    inputs.colossal.carveColumn = &CarveColossalsInColumn;
    inputs.colossal.collectNear = &CollectColossalsNear;
    inputs.colossal.occupiesArea = &ColossalOccupiesArea;
    inputs.colossal.collectFootprints = &CollectColossalFootprints;
    inputs.colossal.definitions = &colossals;
    return inputs;
}

void BindWorldGeneration(const WorldGenerationContent& content, WorldBindings& bindings)
{
    bindings.makeColumnSource = MakeWorldColumnSourceFactory(MakeGeneratorInputs(content));
    bindings.dangerBands = &content.danger;
}
