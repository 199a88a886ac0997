// Reads arbitrary bytes as a .vox file. A model that reads is written back and must read
// again into the same sizes, cells and colours, its emissive entries staying emissive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "models/vox_file.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    VoxelModel model;
    std::string error;
    if (!ReadVoxFile(bytes, model, error, kStructureMaxSide)) {
        Check(!error.empty());
        Check(model.sizeX == 0 && model.voxels.empty());
        return 0;
    }
    Check(error.empty());
    Check(model.voxels.size() == static_cast<std::size_t>(model.sizeX) * static_cast<std::size_t>(model.sizeY) *
                                     static_cast<std::size_t>(model.sizeZ));
    Check(model.palette[0] == 0 && model.materials[0] == 0);

    // The smaller maximum either refuses the model or reads the very same one.
    VoxelModel small;
    std::string smallError;
    if (ReadVoxFile(bytes, small, smallError, kModelMaxSide)) {
        Check(small.voxels == model.voxels && small.palette == model.palette && small.materials == model.materials);
    } else {
        Check(smallError.rfind("el modelo mide ", 0) == 0);
        Check(model.sizeX > kModelMaxSide || model.sizeY > kModelMaxSide || model.sizeZ > kModelMaxSide);
    }

    std::string written;
    Check(WriteVoxFile(model, written));
    VoxelModel back;
    std::string backError;
    Check(ReadVoxFile(written, back, backError, kStructureMaxSide));
    Check(back.sizeX == model.sizeX && back.sizeY == model.sizeY && back.sizeZ == model.sizeZ);
    Check(back.voxels == model.voxels);
    Check(back.palette == model.palette);
    for (std::size_t k = 0; k < model.materials.size(); ++k) Check((back.materials[k] != 0) == (model.materials[k] != 0));
    return 0;
}
