// What the model assets keep on the render device: the library's meshes and palette pages
// and the three sparkle meshes. Made after start-up loading and again after a backend switch.
#pragma once

class IRenderDevice;
struct ModelAssets;

// Sends the library's new pages and creates its missing meshes, then builds the sparkle
// meshes (keeping those already made) and gives each sparkle list room for 256 instances.
// Only the library upload (which does nothing) without a device or for a library never drawn.
void CreateModelGpuResources(ModelAssets& assets, IRenderDevice* device);
// Destroys every mesh through the device when one is given and in every case zeroes the
// handles, the uploaded flags and the count of pages sent, so the next upload sends
// everything again. The instance lists keep their storage.
void ReleaseModelGpuResources(ModelAssets& assets, IRenderDevice* device);
