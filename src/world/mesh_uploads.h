#pragma once

// The drawing side of block edits: the meshes of the sections that the edits since the last
// drain touched are brought up to date on the device.

class IRenderDevice;
struct World;

// The full edits' sections are meshed and uploaded now (the chunk workers help), the batched
// writes' sections go to the workers, and after a light switch every loaded section is meshed
// again; the lists empty and the mesh totals follow. Without a device nothing is meshed.
void MeshEditedSections(World& world, IRenderDevice* device);
