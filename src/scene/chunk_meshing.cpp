/*
 * Adapts a chunk job's section, neighbours and light to the voxel mesher's input and replaces the
 * job's output with the mesh.
 */
#include "scene/chunk_meshing.h"

#include "scene/section_visibility.h"
#include "scene/voxel_mesher.h"

SectionMesher MakeChunkSectionMesher()
{
    return [](const SectionMeshInput& job, MeshData& out) {
        MeshInput input;
        input.section = job.section;
        input.below = job.below;
        input.above = job.above;
        input.aboveSolid = job.aboveSolid;
        input.waterBorderMask = job.liquidEdges;
        input.partialRule = job.reducedGrid;
        input.blockLight = job.blockLight;
        input.skyLight = job.skyLight;
        out = BuildVoxelMesh(input);
        // Has to follow the assignment to out, which would overwrite the visibility.
        if (!job.reducedGrid && job.section != nullptr) ComputeSectionVisibility(*job.section, out.visibility);
    };
}
