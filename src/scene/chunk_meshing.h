#pragma once

#include "world/chunk_job_pool.h"

// The voxel mesher as the World's chunk jobs call it: a full grid gets its mesh and
// its face visibility, a halved grid only its mesh.
SectionMesher MakeChunkSectionMesher();
