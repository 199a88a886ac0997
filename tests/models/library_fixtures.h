#pragma once

// Fixtures of the model library tests: .vox bytes made by hand (so the library's tests do
// not lean on the writer they also check), small models, and a device that records what the
// library sends it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "models/voxel_model.h"
#include "support/mesh_tracking_device.h"

namespace library_test {

inline void PutU32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 255u));
}

inline void PutChunk(std::string& out, const char* id, const std::string& content)
{
    out.append(id, 4);
    PutU32(out, static_cast<std::uint32_t>(content.size()));
    PutU32(out, 0);
    out += content;
}

struct FileVoxel {
    std::uint8_t x, y, z, index;
};

// A .vox file of the given file-axis size and voxels; one RGBA colour for every entry
// unless `color` is 0 (then the file has no RGBA chunk); `paddingBytes` more bytes in an
// unknown chunk after the model.
inline std::string VoxBytes(std::uint32_t sx, std::uint32_t sy, std::uint32_t sz, const std::vector<FileVoxel>& voxels,
                            std::uint32_t color, std::size_t paddingBytes = 0)
{
    std::string chunks;
    std::string size;
    PutU32(size, sx);
    PutU32(size, sy);
    PutU32(size, sz);
    PutChunk(chunks, "SIZE", size);
    std::string xyzi;
    PutU32(xyzi, static_cast<std::uint32_t>(voxels.size()));
    for (const FileVoxel& v : voxels) {
        xyzi.push_back(static_cast<char>(v.x));
        xyzi.push_back(static_cast<char>(v.y));
        xyzi.push_back(static_cast<char>(v.z));
        xyzi.push_back(static_cast<char>(v.index));
    }
    PutChunk(chunks, "XYZI", xyzi);
    if (color != 0) {
        std::string rgba;
        for (int i = 0; i < 256; ++i)
            PutU32(rgba, color);
        PutChunk(chunks, "RGBA", rgba);
    }
    if (paddingBytes > 0)
        PutChunk(chunks, "PADD", std::string(paddingBytes, '\0'));
    std::string file = "VOX ";
    PutU32(file, 150);
    file += "MAIN";
    PutU32(file, 0);
    PutU32(file, static_cast<std::uint32_t>(chunks.size()));
    return file + chunks;
}

// A model of the given size with every cell set to `index` and that palette entry coloured.
inline VoxelModel SolidModel(int x, int y, int z, std::uint8_t index, std::uint32_t color)
{
    VoxelModel model;
    model.Allocate(x, y, z, 256);
    for (auto& cell : model.voxels)
        cell = index;
    model.palette[0] = 0;
    model.palette[index] = color;
    return model;
}

// Records palette pages and model draws besides tracking meshes.
class RecordingDevice : public MeshTrackingDevice {
public:
    struct DrawCall {
        std::uint64_t mesh = 0;
        std::uint32_t page = 0;
        Matrix4 model;
        float glow = 0.0f;  // the glow in force when it was drawn
        std::uint32_t glowColour = 0;
    };
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> pagesSent;
    std::vector<DrawCall> draws;
    float glow = 0.0f;
    std::uint32_t glowColour = 0;

    void SetModelGlow(float amount, std::uint32_t colour) override
    {
        glow = amount;
        glowColour = colour;
    }

    bool SetModelPalette(std::uint32_t slot, const std::uint8_t* page) override
    {
        pagesSent.emplace_back(slot, std::vector<std::uint8_t>(page, page + 1024));
        return slot < 4096;
    }
    void DrawModel(const GpuMesh& mesh, const Matrix4& model, std::uint32_t page) override
    {
        draws.push_back({mesh.vertexBuffer, page, model, glow, glowColour});
    }
};

}  // namespace library_test
