/*
 * Models live in one list of records, and a model's id is its index there. Records come from
 * files, built-in models, block ids, recoloured copies or generated voxels, and each one gets a
 * palette page through MergePalette before it is stored. Loading touches no device: UploadPending
 * later sends the new pages and missing meshes, and Draw then combines a mesh with a page.
 * Recoloured copies own no mesh and borrow that of their source record.
 */
#include "models/model_library.h"

#include <algorithm>

#include "core/file_read.h"
#include "models/builtin_models.h"
#include "models/vox_file.h"
#include "models/voxel_model_mesh.h"
#include "world/block_table.h"

namespace {

constexpr std::uint32_t kMaxPalettePages = kModelPaletteSlots;
constexpr std::string_view kSkinsPrefix = "skins/";
constexpr int kBlockModelSide = 4;

// Dots and backslashes are excluded, so a name can hold neither ".." nor an extension of its own.
bool IsModelNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
}

std::uint32_t ChannelByte(float value)
{
    // Multiplied by 255 and truncated toward zero, as page 0 is defined.
    const float scaled = std::clamp(value, 0.0f, 1.0f) * 255.0f;
    // Truncation matters for matching pages: 0.5 gives 127.5 and is stored as 127.
    return static_cast<std::uint32_t>(scaled);
}

PalettePage CandidatePage(const VoxelModel& model)
{
    PalettePage page{};
    // The palette's alpha is dropped and the emission takes its byte, so models that differ only
    // in alpha share a page.
    for (std::size_t i = 0; i < page.size(); ++i)
        page[i] = (model.palette[i] & 0x00FFFFFFu) | (static_cast<std::uint32_t>(model.materials[i]) << 24);
    return page;
}

// Entry 0 belongs to the empty voxel and never shows, so a difference there must not cost a page.
bool SamePageIgnoringEntryZero(const PalettePage& a, const PalettePage& b)
{
    return std::equal(a.begin() + 1, a.end(), b.begin() + 1);
}

bool HasFilledVoxel(const VoxelModel& model)
{
    return std::any_of(model.voxels.begin(), model.voxels.end(), [](std::uint8_t v) { return v != 0; });
}

// The page as the device takes it: four bytes red, green, blue, emission per colour.
std::array<std::uint8_t, kPalettePageBytes> PageBytes(const PalettePage& page)
{
    // Shifting the bytes out puts red first whatever the byte order of the machine.
    std::array<std::uint8_t, kPalettePageBytes> bytes{};
    for (std::size_t i = 0; i < page.size(); ++i) {
        for (std::size_t b = 0; b < 4; ++b)
            bytes[i * 4 + b] = static_cast<std::uint8_t>(page[i] >> (8 * b));
    }
    return bytes;
}

// Reads the model's file when there is one; a broken or empty file adds one line.
bool LoadModelFile(const std::string& path, VoxelModel& model, std::vector<std::string>& problems)
{
    std::string bytes;
    // A file that cannot be read adds no line, as most names are expected to fall through to a
    // built-in model.
    if (!ReadTextFile(path, bytes, kModelFileCapBytes))
        return false;
    std::string error;
    // Read into a separate model, so a failed read leaves the caller's untouched for the built-in
    // fallback.
    VoxelModel read;
    if (ReadVoxFile(bytes, read, error, kModelMaxSide) && HasFilledVoxel(read)) {
        model = std::move(read);
        return true;
    }
    problems.push_back(path + ": " + (error.empty() ? std::string("modelo vacío") : error));
    return false;
}

}  // namespace

// Names are relative paths: no slash at either end and no two in a row.
bool IsValidModelName(std::string_view name)
{
    if (name.empty() || name.size() > kMaxModelNameLength || name.front() == '/' || name.back() == '/')
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (!IsModelNameChar(name[i]))
            return false;
        if (name[i] == '/' && i + 1 < name.size() && name[i + 1] == '/')
            return false;
    }
    return true;
}

std::string ModelFilePath(std::string_view folder, std::string_view name)
{
    std::string base(folder);
    // Skins lie beside the models folder. With "mods/models", "skins/a" gives "mods/skins/a.vox",
    // while "a" gives "mods/models/a.vox".
    if (name.starts_with(kSkinsPrefix)) {
        const std::size_t cut = base.find_last_of("/\\");
        if (cut != std::string::npos)
            base.resize(cut);
    }
    std::string path = base + "/" + std::string(name) + ".vox";
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

PalettePage BuildBlockPalettePage()
{
    // Indexed by block id with emission 0; ids without a row stay black.
    PalettePage page{};
    for (const BlockRow& row : kBlockTable) {
        page[row.id] = ChannelByte(row.color.r) | (ChannelByte(row.color.g) << 8) | (ChannelByte(row.color.b) << 16);
    }
    return page;
}

std::uint16_t ModelLibrary::GetOrLoad(std::string_view name, std::uint8_t requestFlags,
                                      std::vector<std::string>& problems)
{
    for (std::size_t id = 0; id < records.size(); ++id) {
        if (records[id].name == name) {
            // Flags add up over all requests, so a later caller can still ask for the mirrored
            // mesh of a model already loaded.
            records[id].requestFlags |= requestFlags;
            return static_cast<std::uint16_t>(id);
        }
    }
    if (!IsValidModelName(name)) {
        problems.push_back("Modelo '" + std::string(name) + "': nombre inválido (a-z, 0-9, _ y /)");
        return kNoModel;
    }
    // A full list gives kNoModel without adding a line.
    if (records.size() >= kMaxModelRecords)
        return kNoModel;
    ModelRecord record;
    record.name = std::string(name);
    record.requestFlags = requestFlags;
    const bool fromFile = !modelsFolder.empty() && LoadModelFile(ModelFilePath(modelsFolder, name), record.model, problems);
    // The file wins, and the built-in model is tried when there is no folder or the file is
    // missing, broken or empty. A failed name is not remembered, so asking again repeats the
    // search and its lines.
    if (!fromFile && !BuildBuiltinModel(name, record.model)) {
        problems.push_back("Modelo '" + record.name + "': no existe mods/models/" + record.name +
                           ".vox ni un modelo integrado con ese nombre");
        return kNoModel;
    }
    record.palettePage = MergePalette(record.model, &problems);
    records.push_back(std::move(record));
    return static_cast<std::uint16_t>(records.size() - 1);
}

const VoxelModel* ModelLibrary::GetModel(std::uint16_t id) const
{
    return id < records.size() ? &records[id].model : nullptr;
}

std::uint16_t ModelLibrary::BlockModel(std::uint8_t blockId)
{
    // The id table is filled with kNoModel on first use, because that value marks a block without
    // a model yet.
    if (!blockTableReady) {
        blockModelIds.fill(kNoModel);
        blockTableReady = true;
    }
    if (blockId == 0)
        return kNoModel;
    if (blockModelIds[blockId] != kNoModel)
        return blockModelIds[blockId];
    if (records.size() >= kMaxModelRecords)
        return kNoModel;
    ModelRecord record;
    // The colon is not allowed in model names, so no file or built-in model can be loaded under
    // this one.
    record.name = "block:" + std::to_string(blockId);
    record.model.Allocate(kBlockModelSide, kBlockModelSide, kBlockModelSide, kBlockModelSide);
    std::fill(record.model.voxels.begin(), record.model.voxels.end(), blockId);
    // The model's own palette is page 0's words, so voxel value v shows block v's colour.
    const PalettePage blocks = BuildBlockPalettePage();
    std::copy(blocks.begin(), blocks.end(), record.model.palette.begin());
    record.model.materials.fill(0);
    // The palette was copied from page 0 and the emission is 0, so this finds page 0 and uses up
    // no new one.
    record.palettePage = MergePalette(record.model, nullptr);
    records.push_back(std::move(record));
    const auto id = static_cast<std::uint16_t>(records.size() - 1);
    blockModelIds[blockId] = id;
    return id;
}

std::uint16_t ModelLibrary::DeriveRecoloured(std::uint16_t id, std::uint8_t requestFlags,
                                             const std::vector<PaletteOverride>& overrides)
{
    // With an unknown id or a full list the caller gets the same id back and goes on with the
    // original colours.
    if (id >= records.size() || records.size() >= kMaxModelRecords)
        return id;
    // Copies always point at the record that owns the meshes, never at another copy. If 9 is
    // derived from 5 and 12 from 9, both have source 5, so Draw needs a single step.
    const std::uint16_t root = records[id].sourceId != kNoModel ? records[id].sourceId : id;
    // The flags go to the root, since UploadPending builds no mesh for the copy itself.
    records[root].requestFlags |= requestFlags;
    ModelRecord copy;
    copy.name = records[id].name + "#" + std::to_string(records.size());
    copy.model = records[id].model;
    for (const PaletteOverride& entry : overrides)
        copy.model.palette[entry.index] = entry.color;
    copy.sourceId = root;
    copy.palettePage = MergePalette(copy.model, nullptr);
    records.push_back(std::move(copy));
    return static_cast<std::uint16_t>(records.size() - 1);
}

std::uint16_t ModelLibrary::AddGenerated(const std::string& name, const VoxelModel& model)
{
    // A freed slot can be reused even when the list is full.
    if ((records.size() >= kMaxModelRecords && freeIds.empty()) || !HasFilledVoxel(model))
        return kNoModel;
    const std::string key = "#" + name;
    for (std::size_t id = 0; id < records.size(); ++id) {
        const ModelRecord& r = records[id];
        // Only a match in name, size, voxels, materials and palette shares the id; the same name
        // with other content gets a record of its own.
        if (r.name == key && r.sourceId == kNoModel && r.model.sizeX == model.sizeX && r.model.sizeY == model.sizeY &&
            r.model.sizeZ == model.sizeZ && r.model.voxels == model.voxels && r.model.materials == model.materials &&
            r.model.palette == model.palette)
            return static_cast<std::uint16_t>(id);
    }
    ModelRecord record;
    record.name = key;
    record.model = model;
    record.palettePage = MergePalette(record.model, nullptr);
    if (!freeIds.empty()) {
        const std::uint16_t id = freeIds.back();
        freeIds.pop_back();
        // The whole record is replaced, which clears the upload marks of the freed slot so that
        // the new meshes get built.
        records[id] = std::move(record);
        return id;
    }
    records.push_back(std::move(record));
    return static_cast<std::uint16_t>(records.size() - 1);
}

bool ModelLibrary::FreeGenerated(std::uint16_t id, IRenderDevice* device)
{
    if (id >= records.size())
        return false;
    ModelRecord& record = records[id];
    // Only generated models can be freed. The source check is needed as well, because a copy of a
    // generated model also has a name starting with '#'.
    if (!record.name.starts_with('#') || record.sourceId != kNoModel)
        return false;
    if (record.meshUploaded || record.mirroredUploaded) {
        // Uploaded meshes need the device to be destroyed; without one the record stays as it was.
        if (device == nullptr)
            return false;
        device->DestroyMesh(record.mesh);
        device->DestroyMesh(record.mirroredMesh);
    }
    // "#" is no name a model is loaded or generated under; the empty model needs no upload.
    record = ModelRecord{};
    record.name = "#";
    record.meshUploaded = true;
    record.mirroredUploaded = true;
    // The slot is kept rather than erased, so the ids of the other records do not shift.
    freeIds.push_back(id);
    return true;
}

std::uint32_t ModelLibrary::MergePalette(const VoxelModel& model, std::vector<std::string>* problems)
{
    // The block page must be first: page 0 is also the fallback when the pages run out.
    if (palettePages.empty())
        palettePages.push_back(BuildBlockPalettePage());
    const PalettePage candidate = CandidatePage(model);
    // Pages are only ever appended, so an index stored in a record stays right.
    for (std::size_t page = 0; page < palettePages.size(); ++page) {
        if (SamePageIgnoringEntryZero(palettePages[page], candidate))
            return static_cast<std::uint32_t>(page);
    }
    if (palettePages.size() < kMaxPalettePages) {
        palettePages.push_back(candidate);
        return static_cast<std::uint32_t>(palettePages.size() - 1);
    }
    if (problems != nullptr)
        problems->push_back("Modelos: demasiadas paletas distintas (máx. " + std::to_string(kMaxPalettePages) +
                            "); se usa la de bloques");
    return 0;
}

void ModelLibrary::UploadPending(IRenderDevice* device)
{
    if (device == nullptr || neverDrawn)
        return;
    // Starts after the pages already sent, so repeated calls upload only what was added since.
    for (std::uint32_t page = uploadedPages; page < palettePages.size(); ++page) {
        const auto bytes = PageBytes(palettePages[page]);
        device->SetModelPalette(page, bytes.data());
    }
    uploadedPages = static_cast<std::uint32_t>(palettePages.size());
    for (ModelRecord& record : records) {
        if (record.sourceId != kNoModel)
            continue;
        CountLoadingPulse();
        if (!record.meshUploaded) {
            record.mesh = device->CreateMesh(MeshVoxelModel(record.model, false));
            record.meshUploaded = true;
        }
        // The mirrored mesh is built only on request, and a flag set after the first upload is
        // served by the next call.
        if (record.requestFlags != 0 && !record.mirroredUploaded) {
            record.mirroredMesh = device->CreateMesh(MeshVoxelModel(record.model, true));
            record.mirroredUploaded = true;
        }
    }
}

void ModelLibrary::Draw(IRenderDevice* device, std::uint16_t id, bool mirrored, const Matrix4& transform) const
{
    if (device == nullptr || id >= records.size())
        return;
    const ModelRecord& record = records[id];
    // Shape comes from the owner but the palette page from the record itself, which is how copies
    // show their own colours.
    const ModelRecord& owner =
        record.sourceId != kNoModel && record.sourceId < records.size() ? records[record.sourceId] : record;
    const GpuMesh& mesh = mirrored ? owner.mirroredMesh : owner.mesh;
    if (mesh.indexCount == 0)
        return;
    device->DrawModel(mesh, transform, record.palettePage);
}

ModelLookup MakeModelLookup(ModelLibrary& library)
{
    // Holds the library by reference, so the library must outlive the lookup. It passes no flags
    // and so never asks for a mirrored mesh.
    return [&library](std::string_view name, std::vector<std::string>& problems) {
        return library.GetOrLoad(name, 0, problems);
    };
}
