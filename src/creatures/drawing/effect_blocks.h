// The coloured boxes boss attacks are shown with: effect blocks (one block's mesh drawn at a
// corner with an edge length, never a block of the world) and the instanced lists of marker
// and hazard boxes, with the operations that lay them out and the per-block mesh cache they
// are drawn with. The creature world keeps one of these; the main drawing pass fills it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "render/mesh_data.h"
#include "render/render_device.h"
#include "world/single_block_mesher.h"

class IRenderDevice;
struct ModelLibrary;

namespace creatures {

struct EffectBlock {
    float x = 0.0f;  // the box's minimum corner
    float y = 0.0f;
    float z = 0.0f;
    float size = 0.0f;  // edge length
    std::uint8_t block = 0;
};

// One library model the pass draws as an effect (a crow, a blood orb), with its own palette.
struct ExtraModelDraw {
    std::uint16_t model = 0;
    Matrix4 transform;
};

inline constexpr std::size_t kSegmentAreaCap = 3000;
inline constexpr std::size_t kSegmentFlameCap = 1500;
inline constexpr std::uint8_t kMarkerBlock = 243;

// The instanced lists a main pass draws, one mesh block each.
struct HazardInstanceLists {
    std::vector<MeshInstance> areaBlocks;       // 129
    std::vector<MeshInstance> markedBlocks;     // 97
    std::vector<MeshInstance> expandingRings;   // 241
    std::vector<MeshInstance> secondArea;       // 236, with the arcs
    std::vector<MeshInstance> segmentLow;       // 130
    std::vector<MeshInstance> segmentHigh;      // 132
    std::vector<MeshInstance> segmentFlames;    // 242
    std::vector<MeshInstance> columnsLow;       // 130
    std::vector<MeshInstance> columnsHigh;      // 132
    std::vector<MeshInstance> stunStars;        // 241
    std::vector<MeshInstance> stunSpirals;      // 228
};

struct EffectBlockLists {
    std::vector<EffectBlock> pass;            // this pass's boxes, emptied once drawn
    std::vector<MeshInstance> markers;        // drawn with block 243
    HazardInstanceLists hazards;
    std::vector<ExtraModelDraw> extraModels;  // drawn after the instanced lists
    // One mesh per block id, made on first use on the device that draws; released with the
    // device (session end, backend switch) and made again by the next draw.
    std::array<GpuMesh, 256> meshes{};
    std::array<std::uint8_t, 256> meshMade{};
};

// 0.75 + 0.25 sin(f t): the beat markers pulse with.
float MarkerPulse(float t, float frequency);

// n boxes of edge s on a ring of radius r around the centre, 0.06 above it, into the list.
void AddInstanceRing(std::vector<MeshInstance>& list, const Vector3& centre, float radius, std::int32_t count,
                     float size);
// A box of edge `size` centred on the point, into an instanced list.
void AddCentredInstance(std::vector<MeshInstance>& list, const Vector3& centre, float size);

void AddEffectBlock(EffectBlockLists& lists, const Vector3& centre, float size, std::uint8_t block);
// clamp(floor(10 r), 16, 64) marker boxes of 0.28 x pulse on the ring.
void AddMarkerRing(EffectBlockLists& lists, const Vector3& centre, float radius, float pulse);
void AddGateMarker(EffectBlockLists& lists, const Vector3& point, float angle, bool withTop);
// A crackling beam of alternating blocks, still at both ends.
void AddBlockBeam(EffectBlockLists& lists, const Vector3& from, const Vector3& to, float size, float amplitude,
                  std::uint8_t blockA, std::uint8_t blockB, float effectClock);
// n boxes on a circle turning with the effect clock.
void AddBlockCircle(EffectBlockLists& lists, const Vector3& centre, float radius, float height, float size,
                    std::uint8_t blockA, std::uint8_t blockB, std::int32_t count, float effectClock);
// A line that grows from `from` as the fraction rises.
void AddBlockLine(EffectBlockLists& lists, const Vector3& from, const Vector3& to, float fraction, float size,
                  std::uint8_t blockA, std::uint8_t blockB);
// A waving chain from the point to the nearer of the two arm points, when the point is
// within `reach` horizontally and 6 blocks in height of the body.
void AddPartTether(EffectBlockLists& lists, const Vector3& body, const Vector3& point, const Vector3& armA,
                   const Vector3& armB, float reach, const Vector3& wave, float effectClock);
// Queues a library model at the point, turned by yaw and tilt, at the scale; nothing for an
// invalid id or a record without a mesh.
void DrawExtraModel(EffectBlockLists& lists, const ModelLibrary& library, std::uint16_t model, const Vector3& point,
                    float yaw, float tilt, float scale);

// The block's mesh on the device, made on first use; an empty handle for a block with no faces.
const GpuMesh& EffectBlockMesh(EffectBlockLists& lists, IRenderDevice& device, const SingleBlockMesher& mesher,
                               std::uint8_t block);
// Frees every cached mesh through the device that made it; the next draw makes them again.
void ReleaseEffectBlockMeshes(EffectBlockLists& lists, IRenderDevice* device);

}  // namespace creatures
