#include "models/vox_file.h"

bool ReadVoxFile(std::span<const std::uint8_t>, VoxelModel&, std::string& error, int)
{
    error = "no es un archivo .vox";
    return false;
}

bool ReadVoxFile(std::string_view bytes, VoxelModel& out, std::string& error, int maximumSide)
{
    return ReadVoxFile(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                       out, error, maximumSide);
}

bool WriteVoxFile(const VoxelModel&, std::string&) { return false; }
