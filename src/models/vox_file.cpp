/*
 * Converts between .vox bytes and a VoxelModel. Reading checks the fixed header, walks the chunks
 * once while noting the size, the voxel list, the colours and the materials, and builds the model
 * only after the walk, because colours and materials may follow the voxels. Writing produces the
 * same kinds of chunk from a model. Both directions swap the file's y and z axes and mirror two of
 * them, so the two mappings must change together. Output arguments for the model or the bytes are
 * replaced only on success.
 */
#include "models/vox_file.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint32_t kWrittenVersion = 150;
constexpr std::size_t kChunkHeaderBytes = 12;
constexpr std::size_t kMainContentOffset = 20;
constexpr std::size_t kRgbaBytes = 1024;
// A material dictionary longer than this, or with a longer key or value, makes the
// material plain (not emissive) instead of being read.
constexpr std::uint32_t kMaxMaterialPairs = 64;
constexpr std::uint32_t kMaxMaterialTextBytes = 256;

// Assembles the number byte by byte, so neither alignment nor the machine's byte order matters.
// The caller must have checked that four bytes are readable.
std::uint32_t ReadU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool IdIs(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// "_emit" text to a strength: digits before the first '.' are the whole part; after a '.'
// each digit adds a tenth, a hundredth and so on (another '.' starts the tenths again).
float EmitStrength(std::string_view text)
{
    // "1.25" gives 1, then adds 2 x 0.1 and 5 x 0.01. Characters other than digits and dots are
    // skipped, and text without digits gives 0.
    float strength = 0.0f;
    bool fraction = false;
    float place = 0.1f;
    for (const char c : text) {
        if (c == '.') {
            fraction = true;
            place = 0.1f;
        } else if (c >= '0' && c <= '9') {
            const float digit = static_cast<float>(c - '0');
            if (fraction) {
                strength += digit * place;
                place *= 0.1f;
            } else {
                strength = strength * 10.0f + digit;
            }
        }
    }
    return strength;
}

// Reads one MATL chunk's content [content, content + size) of a file ending at `end`.
// Returns the bytes the dictionary consumed (which may run past `size`; the caller turns
// that into a failure) and sets the material byte in `materials`.
std::size_t ReadMaterial(const std::uint8_t* content, std::size_t size, const std::uint8_t* end,
                         std::array<std::uint8_t, 256>& materials)
{
    // Too short for the id and the pair count: nothing is consumed and no material changes.
    if (size < 8) return 0;
    const std::uint32_t id = ReadU32(content);
    const std::uint32_t pairs = ReadU32(content + 4);
    const std::uint8_t* p = content + 8;
    bool emissive = false;
    bool malformed = false;
    // An emissive material that states no strength gets the full 1, which becomes byte 255.
    float strength = 1.0f;
    if (pairs > kMaxMaterialPairs) {
        malformed = true;
    } else {
        // Reads one length-prefixed text; false when it is too long or runs past the file.
        auto readText = [&](std::string_view& text) {
            // The limit here is the end of the file, not of the chunk, so a text may cross into
            // the next chunk; the returned byte count lets the caller notice. Each test also keeps
            // the following subtraction or read within bounds.
            if (end - p < 4) return false;
            const std::uint32_t length = ReadU32(p);
            if (length > kMaxMaterialTextBytes) return false;
            if (static_cast<std::size_t>(end - p - 4) < length) return false;
            text = std::string_view(reinterpret_cast<const char*>(p + 4), length);
            p += 4 + length;
            return true;
        };
        for (std::uint32_t i = 0; i < pairs; ++i) {
            std::string_view key;
            std::string_view value;
            // The key must be read before its value, since both advance the same pointer.
            if (!readText(key) || !readText(value)) {
                malformed = true;
                break;
            }
            if (key == "_type") {
                // Pairs may come in either order, so type and strength are kept apart until the
                // loop ends. With repeated keys the last one wins.
                emissive = value == "_emit";
            } else if (key == "_emit") {
                strength = EmitStrength(value);
            }
        }
    }
    std::uint8_t byte = 0;
    if (emissive && !malformed) {
        // Byte 0 means not emissive, so weak strengths are raised to 63, the value 0.25 gives
        // (0.25 x 255 = 63.75, cut to 63). A strength of 0.5 gives 127, and anything from 1 up
        // gives 255.
        if (strength < 0.25f) {
            byte = 63;
        } else {
            byte = static_cast<std::uint8_t>((strength < 1.0f ? strength : 1.0f) * 255.0f);
        }
    }
    // Ids outside 1 to 255 would miss the table or touch entry 0, the empty cell, so they are
    // dropped.
    if (id >= 1 && id <= 255) materials[id] = byte;
    return static_cast<std::size_t>(p - content);
}

void PutU32(std::string& out, std::uint32_t v)
{
    out.push_back(static_cast<char>(v & 255u));
    out.push_back(static_cast<char>((v >> 8) & 255u));
    out.push_back(static_cast<char>((v >> 16) & 255u));
    out.push_back(static_cast<char>((v >> 24) & 255u));
}

// The last field is the size of the nested chunks, zero for the chunks written through here. MAIN
// has nested chunks and is written by hand in WriteVoxFile.
void PutChunkHeader(std::string& out, const char* id, std::uint32_t contentBytes)
{
    out.append(id, 4);
    PutU32(out, contentBytes);
    PutU32(out, 0);
}

void PutText(std::string& out, std::string_view text)
{
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out.append(text);
}

}  // namespace

bool ReadVoxFile(std::span<const std::uint8_t> bytes, VoxelModel& out, std::string& error, int maximumSide)
{
    const std::uint8_t* data = bytes.data();
    const std::size_t length = bytes.size();
    const std::uint8_t* end = data + length;
    if (length < 4 || !IdIs(data, "VOX ")) {
        error = "no es un archivo .vox";
        return false;
    }
    if (length < 8) {
        error = "cabecera truncada";
        return false;
    }
    if (length < kMainContentOffset || !IdIs(data + 8, "MAIN")) {
        error = "falta el bloque MAIN";
        return false;
    }
    // MAIN's own content is skipped, and the walk starts at the first chunk after it. Its nested
    // size is not consulted: the walk is bounded by the file's length.
    const std::uint32_t mainContent = ReadU32(data + 12);
    if (mainContent > 0 && mainContent > length - kMainContentOffset) {
        error = "bloque MAIN truncado";
        return false;
    }
    std::size_t position = kMainContentOffset + mainContent;

    bool haveSize = false;
    std::int32_t fileX = 0;
    std::int32_t fileY = 0;
    std::int32_t fileZ = 0;
    const std::uint8_t* voxelList = nullptr;  // the XYZI entries where they lie in the file
    std::uint32_t voxelCount = 0;
    bool haveColours = false;
    std::array<std::uint32_t, 256> palette;
    palette.fill(0xFFFFFFFFu);
    std::array<std::uint8_t, 256> materials{};

    if (length - position < kChunkHeaderBytes) {
        error = "el archivo no contiene ningún modelo";
        return false;
    }
    // Position never passes the length, so the subtraction cannot wrap. A tail shorter than a
    // chunk header is ignored.
    while (length - position >= kChunkHeaderBytes) {
        const std::uint8_t* chunk = data + position;
        const std::uint32_t contentBytes = ReadU32(chunk + 4);
        const std::size_t contentStart = position + kChunkHeaderBytes;
        if (contentBytes > length - contentStart) {
            error = "bloque con tamaño fuera del archivo";
            return false;
        }
        const std::uint8_t* content = data + contentStart;
        std::size_t consumed = 0;
        if (IdIs(chunk, "SIZE")) {
            // The first SIZE counts; later ones are skipped, so a file with several models yields
            // its first.
            if (!haveSize) {
                if (contentBytes < 12) {
                    error = "bloque SIZE inválido";
                    return false;
                }
                fileX = static_cast<std::int32_t>(ReadU32(content));
                fileY = static_cast<std::int32_t>(ReadU32(content + 4));
                fileZ = static_cast<std::int32_t>(ReadU32(content + 8));
                haveSize = true;
            }
        } else if (IdIs(chunk, "XYZI")) {
            // A voxel list is accepted only after a SIZE, and only the first one.
            if (haveSize && voxelList == nullptr) {
                if (contentBytes < 4) {
                    error = "bloque XYZI inválido";
                    return false;
                }
                const std::uint32_t count = ReadU32(content);
                // Dividing the room, rather than multiplying the count by 4, avoids a 32-bit
                // overflow with a huge count.
                if (count > (contentBytes - 4) / 4) {
                    error = "XYZI declara más vóxeles de los que contiene";
                    return false;
                }
                voxelList = content + 4;
                voxelCount = count;
            }
        } else if (IdIs(chunk, "RGBA")) {
            if (contentBytes < kRgbaBytes) {
                error = "bloque RGBA incompleto";
                return false;
            }
            // Colours are stored one place early: the file's entry 0 belongs to voxel index 1. The
            // 256th entry has no index to serve and is not read.
            for (int k = 0; k < 255; ++k) palette[static_cast<std::size_t>(k) + 1] = ReadU32(content + 4 * k);
            haveColours = true;
        } else if (IdIs(chunk, "MATL")) {
            consumed = ReadMaterial(content, contentBytes, end, materials);
        }
        if (consumed > contentBytes) {
            error = "bloque con más datos de los que declara";
            return false;
        }
        // Only the content is stepped over, so chunks nested inside this one would be met next as
        // ordinary chunks. Unknown chunks are passed over the same way.
        position = contentStart + contentBytes;
    }
    if (!haveSize || voxelList == nullptr) {
        error = "el archivo no contiene ningún modelo";
        return false;
    }

    VoxelModel model;
    // The file's z is the height, so it becomes the model's Y, and the file's y becomes Z.
    if (!model.Allocate(fileX, fileZ, fileY, maximumSide)) {
        error = "el modelo mide " + std::to_string(fileX) + "x" + std::to_string(fileY) + "x" + std::to_string(fileZ) +
                "; el máximo por lado es " + std::to_string(maximumSide);
        return false;
    }
    // The entries are checked against the file's size here, so each lands inside the model.
    const std::size_t layer = static_cast<std::size_t>(model.sizeX) * static_cast<std::size_t>(model.sizeY);
    std::uint8_t* cells = model.voxels.data();
    for (std::uint32_t i = 0; i < voxelCount; ++i) {
        const std::uint8_t* entry = voxelList + 4 * static_cast<std::size_t>(i);
        const int x = entry[0];
        const int y = entry[1];
        const int z = entry[2];
        const std::uint8_t index = entry[3];
        // Entries outside the declared size are dropped without failing the file, and index 0 is
        // the empty cell.
        if (x >= fileX || y >= fileY || z >= fileZ || index == 0) continue;
        // X and depth are mirrored. In a file of 4x6x3, entry (0, 1, 2) gets cx 3, height 2 and cz
        // 4, so with a layer of 4 x 3 = 12 it lands in cell 3 + 4 x 2 + 12 x 4 = 59.
        const auto cx = static_cast<std::size_t>(fileX - 1 - x);
        const auto cz = static_cast<std::size_t>(fileY - 1 - y);
        cells[cx + static_cast<std::size_t>(model.sizeX) * static_cast<std::size_t>(z) + layer * cz] = index;
    }
    if (haveColours) {
        model.palette = palette;
    } else {
        // The editor's default palette is not shipped; a grey ramp keeps the cells apart.
        for (std::uint32_t i = 1; i < 256; ++i) {
            // Greys run from 64 to 223. Since 37 and 160 share no factor, neighbouring indices
            // differ clearly (1 gives 101, 2 gives 138) and a grey repeats only 160 indices later.
            const std::uint32_t grey = ((37u * i) % 160u) + 64u;
            model.palette[i] = PackRgba(grey, grey, grey, 255);
        }
    }
    model.palette[0] = 0;
    model.materials = materials;
    model.materials[0] = 0;
    out = std::move(model);
    return true;
}

bool ReadVoxFile(std::string_view bytes, VoxelModel& out, std::string& error, int maximumSide)
{
    return ReadVoxFile(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                       out, error, maximumSide);
}

bool WriteVoxFile(const VoxelModel& model, std::string& bytes)
{
    // Coordinates go out as single bytes: a side above 256 would wrap onto other cells.
    if (model.sizeX < 1 || model.sizeY < 1 || model.sizeZ < 1 || model.sizeX > kStructureMaxSide ||
        model.sizeY > kStructureMaxSide || model.sizeZ > kStructureMaxSide) {
        return false;
    }
    const std::size_t cellCount = static_cast<std::size_t>(model.sizeX) * static_cast<std::size_t>(model.sizeY) *
                                  static_cast<std::size_t>(model.sizeZ);
    // The loop below walks the cells by pointer, so the array must match the sides exactly.
    if (model.voxels.size() != cellCount) return false;

    // Counted beforehand because the XYZI header and its count precede the entries.
    std::uint32_t filled = 0;
    for (const std::uint8_t v : model.voxels) filled += v != 0 ? 1u : 0u;

    // The chunks are built apart because MAIN's header, which comes before them, states their
    // total size. The reservation leaves out the materials.
    std::string chunks;
    chunks.reserve(kChunkHeaderBytes * 3 + 12 + 4 + 4 * static_cast<std::size_t>(filled) + kRgbaBytes);
    PutChunkHeader(chunks, "SIZE", 12);
    PutU32(chunks, static_cast<std::uint32_t>(model.sizeX));
    PutU32(chunks, static_cast<std::uint32_t>(model.sizeZ));
    PutU32(chunks, static_cast<std::uint32_t>(model.sizeY));

    PutChunkHeader(chunks, "XYZI", 4 + 4 * filled);
    PutU32(chunks, filled);
    std::size_t at = chunks.size();
    chunks.resize(at + 4 * static_cast<std::size_t>(filled));
    const std::uint8_t* cell = model.voxels.data();
    // X runs fastest, then Y, then Z, the order in which the cells are stored. The pointer
    // advances in the loop header so that skipping an empty cell still moves it.
    for (int z = 0; z < model.sizeZ; ++z) {
        for (int y = 0; y < model.sizeY; ++y) {
            for (int x = 0; x < model.sizeX; ++x, ++cell) {
                if (*cell == 0) continue;
                // Undoes the reader's mirroring: with sides 4, 3, 6, cell (3, 2, 4) goes out as
                // (0, 1, 2).
                chunks[at] = static_cast<char>(static_cast<std::uint8_t>(model.sizeX - 1 - x));
                chunks[at + 1] = static_cast<char>(static_cast<std::uint8_t>(model.sizeZ - 1 - z));
                chunks[at + 2] = static_cast<char>(static_cast<std::uint8_t>(y));
                chunks[at + 3] = static_cast<char>(*cell);
                at += 4;
            }
        }
    }

    PutChunkHeader(chunks, "RGBA", kRgbaBytes);
    // Shifts the colours back one place, as the reader expects. Entry 0 fills the last slot with
    // its top byte, the alpha, cleared.
    for (std::size_t k = 0; k < 255; ++k) PutU32(chunks, model.palette[k + 1]);
    PutU32(chunks, model.palette[0] & 0x00FFFFFFu);

    for (std::uint32_t k = 1; k < 256; ++k) {
        const std::uint32_t byte = model.materials[k];
        if (byte == 0) continue;
        // Rounds to the nearest hundredth: byte 127 gives 50, written "0.50", which reads back as
        // 127.
        const std::uint32_t percent = (byte * 100u + 127u) / 255u;
        char strength[16];
        std::snprintf(strength, sizeof strength, "%u.%02u", percent / 100u, percent % 100u);
        std::string dictionary;
        PutU32(dictionary, 2);
        PutText(dictionary, "_type");
        // The same text serves twice: as the value of "_type", then as the key of the strength.
        PutText(dictionary, "_emit");
        PutText(dictionary, "_emit");
        PutText(dictionary, strength);
        // The extra 4 bytes are the material id written ahead of the dictionary.
        PutChunkHeader(chunks, "MATL", static_cast<std::uint32_t>(4 + dictionary.size()));
        PutU32(chunks, k);
        chunks += dictionary;
    }

    std::string file;
    file.reserve(kMainContentOffset + chunks.size());
    file.append("VOX ", 4);
    PutU32(file, kWrittenVersion);
    file.append("MAIN", 4);
    // MAIN has no content of its own; the chunks are counted in the nested size that follows.
    PutU32(file, 0);
    PutU32(file, static_cast<std::uint32_t>(chunks.size()));
    file += chunks;
    bytes = std::move(file);
    return true;
}
