#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Little helpers that spell .vox files byte by byte for the reader's tests.
namespace vox_test {

inline void U32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 255u));
}

inline std::string Chunk(std::string_view id, std::string_view content)
{
    std::string out(id);
    U32(out, static_cast<std::uint32_t>(content.size()));
    U32(out, 0);
    out += content;
    return out;
}

// A chunk whose declared content size is `declared`, followed by `content` as it is.
inline std::string ChunkDeclaring(std::string_view id, std::uint32_t declared, std::string_view content)
{
    std::string out(id);
    U32(out, declared);
    U32(out, 0);
    out += content;
    return out;
}

inline std::string Header(std::uint32_t mainContent = 0)
{
    std::string out = "VOX ";
    U32(out, 150);
    out += "MAIN";
    U32(out, mainContent);
    U32(out, 0);
    return out;
}

inline std::string SizeChunk(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    std::string c;
    U32(c, x);
    U32(c, y);
    U32(c, z);
    return Chunk("SIZE", c);
}

struct FileVoxel {
    std::uint8_t x, y, z, index;
};

inline std::string XyziChunk(std::initializer_list<FileVoxel> voxels)
{
    std::string c;
    U32(c, static_cast<std::uint32_t>(voxels.size()));
    for (const FileVoxel& v : voxels) {
        c.push_back(static_cast<char>(v.x));
        c.push_back(static_cast<char>(v.y));
        c.push_back(static_cast<char>(v.z));
        c.push_back(static_cast<char>(v.index));
    }
    return Chunk("XYZI", c);
}

inline std::string Text(std::string_view s)
{
    std::string out;
    U32(out, static_cast<std::uint32_t>(s.size()));
    out += s;
    return out;
}

// A MATL chunk with the given pairs (key, value, key, value ...).
inline std::string MatlChunk(std::uint32_t id, std::initializer_list<std::string_view> keysAndValues)
{
    std::string c;
    U32(c, id);
    U32(c, static_cast<std::uint32_t>(keysAndValues.size() / 2));
    for (const std::string_view s : keysAndValues) c += Text(s);
    return Chunk("MATL", c);
}

// A one-voxel 1x1x1 model, the smallest complete file.
inline std::string TinyModel() { return Header() + SizeChunk(1, 1, 1) + XyziChunk({{0, 0, 0, 1}}); }

}  // namespace vox_test
