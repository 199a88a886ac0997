/*
 * Finds the skin models for each race row on disk, prepares the package that shares them, and
 * installs the packages received from other players. LoadSkins walks the rows once and fills two
 * parallel lists: the skin as drawn here and the files small and plainly named enough to send.
 * LocalSkinPackage later encodes one of those packages, and InstallRemoteSkin decodes such bytes
 * into a slot's entry and its held files. Both sides get their content id from SkinSignatureId, so
 * equal keys with equal part models share one id. The race list and femaleRaceIndex must be filled
 * before LoadSkins runs.
 */
#include "models/races/race_skins.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/file_read.h"
#include "models/assets/model_assets.h"
#include "models/model_library.h"
#include "models/races/skin_package.h"
#include "models/vox_file.h"
#include "render/render_device.h"

namespace game {

namespace {

constexpr std::string_view kDefaultSkinKey = "human";
constexpr std::uint64_t kSkinHashStart = 0x14650FB0739D0383ull;
constexpr std::uint64_t kSkinHashPrime = 0x100000001B3ull;
constexpr std::string_view kSkinFileTooLarge = " KB; tú la ves, pero los demás jugadores no";

bool IsRow(const ModelAssets& assets, std::int32_t row)
{
    return row >= 0 && static_cast<std::size_t>(row) < assets.raceDefinitions.size();
}

// Base rows and female versions keep 0xFF as their branch.
bool IsEvolutionForm(const CreatureSpecies& species)
{
    return species.evolutionBranch != 0xFF;
}

// The text after the model name's last '/', empty when it has none.
std::string LastPathElement(const ModelLibrary& library, std::uint16_t model)
{
    // A part whose model id is outside the library gives an empty name, and LoadSkins then leaves
    // the part alone.
    if (model >= library.records.size())
        return {};
    const std::string& name = library.records[model].name;
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(slash + 1);
}

// The name runs straight into the bytes with no mark between them, so "ab" followed by byte 'c'
// hashes like "a" followed by "bc". That is one reason FindHeldFile also compares name and bytes.
std::uint64_t SkinFileHash(std::string_view name, std::span<const std::uint8_t> bytes)
{
    std::uint64_t hash = kSkinHashStart;
    for (char c : name)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * kSkinHashPrime;
    for (std::uint8_t b : bytes)
        hash = (hash ^ b) * kSkinHashPrime;
    return hash;
}

// A file some slot already holds: same hash, and the same name and bytes.
const RemoteSkinFile* FindHeldFile(const ModelAssets& assets, std::uint64_t hash, const SkinFile& file)
{
    // All slots are searched, including the one being replaced. The returned pointer is valid only
    // until the list that holds it is reassigned.
    for (const std::vector<RemoteSkinFile>& held : assets.remoteSkinFiles) {
        for (const RemoteSkinFile& entry : held) {
            if (entry.hash == hash && entry.name == file.name && entry.bytes == file.bytes)
                return &entry;
        }
    }
    return nullptr;
}

// The package under construction for one race row, held to what every receiver accepts.
// Lines about files left out are given once per file for the whole load.
struct SharedSkin {
    SkinPackage& package;
    // Size of the encoded package so far. LoadSkins starts it with the part that holds the key,
    // and Add raises it per accepted file.
    std::size_t encodedBytes = 0;
    std::vector<std::string>& problems;
    std::set<std::string>& reported;

    void Report(const std::string& line)
    {
        // insert reports whether the line is new, so a file shared by several rows is mentioned
        // once.
        if (reported.insert(line).second)
            problems.push_back(line);
    }

    void Add(const std::string& path, std::string_view name, std::vector<std::uint8_t> bytes)
    {
        const std::string leftOut = "; tú la ves, pero los demás jugadores no";
        if (!IsShareableSkinName(package.key))
            return;  // the key's line says it already
        if (!IsShareableSkinName(name)) {
            Report(path + ": el nombre no se puede compartir (1 a 24 caracteres a-z, 0-9 y _)" + leftOut);
            return;
        }
        if (package.files.size() >= kSkinPackageMaxFiles) {
            Report(path + ": la piel tiene más de 8 archivos" + leftOut);
            return;
        }
        // A file's encoded size: its name, its bytes and five more bytes. "body" with 1000 bytes
        // counts 1 + 4 + 4 + 1000 = 1009.
        const std::size_t fileBytes = 1 + name.size() + 4 + bytes.size();
        // A file that does not fit leaves encodedBytes as it was, so a smaller one after it can
        // still be accepted.
        if (encodedBytes + fileBytes > kSkinPackageMaxBytes) {
            Report(path + ": la piel pasaría de 96 KB" + leftOut);
            return;
        }
        if (!IsShareableSkinFile(bytes))
            return;  // the library read it as a .vox file, so this does not happen
        encodedBytes += fileBytes;
        package.files.push_back({std::string(name), std::move(bytes)});
    }
};

}  // namespace

// Left and right share one name, so a single "hand" or "foot" file covers both sides. For a bone
// without a name the caller gets nullopt, and that part of a form takes no skin.
std::optional<std::string_view> PartSlotName(BoneId bone)
{
    switch (bone) {
    case BoneId::kBody:
        return "body";
    case BoneId::kHead:
        return "head";
    case BoneId::kHandR:
    case BoneId::kHandL:
        return "hand";
    case BoneId::kFootR:
    case BoneId::kFootL:
        return "foot";
    default:
        return std::nullopt;
    }
}

std::string SkinKey(const ModelAssets& assets, std::int32_t row)
{
    if (!IsRow(assets, row))
        return {};
    const CreatureSpecies& species = assets.raceDefinitions[static_cast<std::size_t>(row)];
    // A form without its own folder falls through to the race id, and so looks in the same folder
    // as its base race.
    if (IsEvolutionForm(species) && !species.skinFolder.empty())
        return species.skinFolder;
    return species.id;
}

// Finds the row whose skin a form borrows: the first choice is the female version if the record
// asks for it and one exists, otherwise the base race. An invalid row, or an id that is not found,
// comes back unchanged.
std::int32_t SkinSourceRow(const ModelAssets& assets, std::int32_t row)
{
    if (!IsRow(assets, row))
        return row;
    const CreatureSpecies& species = assets.raceDefinitions[static_cast<std::size_t>(row)];
    const std::int32_t base = FindCreatureSpecies(assets.raceDefinitions, species.id);
    if (base < 0 || !species.skinFemale)
        return base < 0 ? row : base;
    // The index list has entries for base races only, so the bound is checked before reading it.
    if (static_cast<std::size_t>(base) < assets.femaleRaceIndex.size() &&
        assets.femaleRaceIndex[static_cast<std::size_t>(base)] >= 0)
        return assets.femaleRaceIndex[static_cast<std::size_t>(base)];
    return base;
}

void LoadSkins(ModelAssets& assets, const std::string& dataFolder, std::vector<std::string>& problems)
{
    const std::size_t rows = assets.raceDefinitions.size();
    // Both lists get one entry per row, even for rows without a skin, so a row number indexes them
    // directly.
    assets.raceSkins.assign(rows, SkinEntry{});
    assets.raceSkinPackages.assign(rows, SkinPackage{});
    std::set<std::string> reported;
    for (std::size_t r = 0; r < rows; ++r) {
        const CreatureSpecies& species = assets.raceDefinitions[r];
        const std::string key = SkinKey(assets, static_cast<std::int32_t>(r));
        SkinEntry& skin = assets.raceSkins[r];
        SkinPackage& package = assets.raceSkinPackages[r];
        skin.key = key;
        package.key = key;
        // Starts the size count with the key and seven fixed bytes: for "human" that is 6 + 5 + 1
        // = 12.
        SharedSkin shared{package, 6 + key.size() + 1, problems, reported};
        const std::string folderName = "mods/skins/" + key;
        // The key becomes part of a path: it must be a model name before any folder is probed.
        if (!IsValidModelName("skins/" + key)) {
            // Only a folder named in the form's own record is worth a line. Other unusable keys
            // are passed over quietly.
            if (IsEvolutionForm(species) && !species.skinFolder.empty())
                shared.Report(folderName + ": nombre de carpeta no válido (a-z, 0-9, _ y /); no se busca la piel");
            continue;
        }
        bool keyReported = false;
        for (const ModelPart& part : species.parts) {
            // Only parts whose model lies in a folder take skins, forms by their bone's slot name.
            std::string name = LastPathElement(assets.library, part.model);
            // A form's models have names of their own, so the bone's slot name replaces the last
            // path element. The non-empty test comes first, which keeps parts whose model has no
            // folder out of skins.
            if (IsEvolutionForm(species) && !name.empty()) {
                const std::optional<std::string_view> slot = PartSlotName(part.bone);
                name = slot ? std::string(*slot) : std::string();
            }
            const std::string modelName = "skins/" + key + "/" + name;
            if (name.empty() || !IsValidModelName(modelName))
                continue;
            const std::uint8_t flags = part.mirror ? kModelRequestMirrored : 0;
            const auto held = std::find_if(skin.parts.begin(), skin.parts.end(),
                                           [&](const SkinPart& p) { return p.name == name; });
            if (held != skin.parts.end()) {
                // A second part with the same name reuses the loaded model and adds its request
                // flags. If the right hand loaded "hand" plain and the left one is mirrored, the
                // same record ends up with the mirrored request too.
                if (held->model < assets.library.records.size())
                    assets.library.records[held->model].requestFlags |= flags;
                continue;
            }
            const std::string path = JoinPath(dataFolder, modelName + ".vox");
            // Skins are optional, so a missing file is passed over before the library could report
            // it.
            if (!FileExists(path))
                continue;
            const std::uint16_t model = assets.library.GetOrLoad(modelName, flags, problems);
            if (model == kNoModel)
                continue;
            // Added before the sharing checks: a file too large or badly named to send is still
            // drawn locally.
            skin.parts.push_back({name, model});
            const std::string shownPath = "mods/" + modelName + ".vox";
            std::vector<std::uint8_t> bytes;
            // The cap is one byte above the limit, so a file of exactly the limit is read whole
            // and a longer one can be told apart.
            if (!ReadBinaryFile(path, bytes, kSkinFileMaxBytes + 1) || bytes.size() > kSkinFileMaxBytes) {
                problems.push_back(shownPath + ": más de 48" + std::string(kSkinFileTooLarge));
                continue;
            }
            if (!IsShareableSkinName(key) && !keyReported) {
                keyReported = true;
                shared.Report(folderName +
                              ": la clave no se puede compartir (1 a 24 caracteres a-z, 0-9 y _); los demás "
                              "jugadores no ven esta piel");
            }
            shared.Add(shownPath, name, std::move(bytes));
        }
        // An entry without parts keeps id 0, which stands for no skin.
        if (!skin.parts.empty())
            skin.id = SkinSignatureId(assets, skin);
    }
}

std::uint32_t SkinSignatureId(ModelAssets& assets, SkinEntry& entry)
{
    // Sorting reorders the caller's parts too. It makes the signature independent of load order:
    // body 12 and head 15 under "human" always give "human|body:12|head:15".
    std::sort(entry.parts.begin(), entry.parts.end(), [](const SkinPart& a, const SkinPart& b) {
        return a.name != b.name ? a.name < b.name : a.model < b.model;
    });
    std::string signature = entry.key;
    for (const SkinPart& part : entry.parts)
        signature += "|" + part.name + ":" + std::to_string(part.model);
    const auto found = assets.skinSignatures.find(signature);
    if (found != assets.skinSignatures.end())
        return static_cast<std::uint32_t>(found->second);
    // Ids start at 1, leaving 0 for no skin. The size gives a new id only as long as entries are
    // not erased from the map.
    const auto id = static_cast<std::int32_t>(assets.skinSignatures.size() + 1);
    assets.skinSignatures.emplace(std::move(signature), id);
    return static_cast<std::uint32_t>(id);
}

std::vector<std::uint8_t> LocalSkinPackage(const ModelAssets& assets, std::int32_t row)
{
    SkinPackage package;
    if (IsRow(assets, row) && IsEvolutionForm(assets.raceDefinitions[static_cast<std::size_t>(row)])) {
        // With skins on forms switched off, only the form's key is sent and no files.
        if (!assets.skinOnForm) {
            package.key = SkinKey(assets, row);
            return EncodeSkinPackage(package);
        }
        const bool inside = static_cast<std::size_t>(row) < assets.raceSkinPackages.size();
        // A form with no files of its own sends the package of the row SkinSourceRow names, so the
        // key sent is that row's as well.
        if (!inside || assets.raceSkinPackages[static_cast<std::size_t>(row)].files.empty())
            row = SkinSourceRow(assets, row);
    }
    if (row >= 0 && static_cast<std::size_t>(row) < assets.raceSkinPackages.size())
        package = assets.raceSkinPackages[static_cast<std::size_t>(row)];
    else
        package.key = SkinKey(assets, row);
    // SkinKey gives an empty key for an invalid row, and the default replaces it so the package
    // still names a skin.
    if (package.key.empty())
        package.key = kDefaultSkinKey;
    std::vector<std::uint8_t> bytes = EncodeSkinPackage(package);
    // Past the size limit the files are dropped and only the key goes out.
    if (bytes.size() > kSkinPackageMaxBytes) {
        package.files.clear();
        bytes = EncodeSkinPackage(package);
    }
    return bytes;
}

void InstallRemoteSkin(ModelAssets& assets, std::int32_t slot, std::span<const std::uint8_t> bytes,
                       IRenderDevice* device)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= kRemoteSlotCount)
        return;
    const auto index = static_cast<std::size_t>(slot);
    SkinEntry entry;
    std::vector<RemoteSkinFile> files;
    SkinPackage package;
    // Empty or undecodable bytes leave the entry blank, and installing that blank entry below
    // removes the slot's previous skin.
    if (!bytes.empty() && DecodeSkinPackage(bytes, package)) {
        entry.key = package.key;
        for (SkinFile& file : package.files) {
            RemoteSkinFile held;
            held.hash = SkinFileHash(file.name, file.bytes);
            if (const RemoteSkinFile* known = FindHeldFile(assets, held.hash, file)) {
                // Reusing the model keeps repeated installs of one skin from adding library
                // models. A file that gave no model before has -1 here and is not parsed again.
                held.model = known->model;
            } else {
                VoxelModel model;
                std::string error;
                if (ReadVoxFile(std::span<const std::uint8_t>(file.bytes), model, error, kModelMaxSide)) {
                    const std::uint16_t id = assets.library.AddGenerated("skin_red_" + file.name, model);
                    held.model = id == kNoModel ? -1 : id;
                }
            }
            // A file without a model adds no part, but it is still kept in `files` so that a later
            // match recognises it.
            if (held.model != -1)
                entry.parts.push_back({file.name, static_cast<std::uint16_t>(held.model)});
            // Moved only now, because the hash, the lookup and the model's name above still read
            // them.
            held.name = std::move(file.name);
            held.bytes = std::move(file.bytes);
            files.push_back(std::move(held));
        }
    }
    if (!entry.parts.empty())
        entry.id = SkinSignatureId(assets, entry);
    // The slot's old files are replaced only after the loop, so a package sent again finds its own
    // models through FindHeldFile.
    assets.remoteSkins[index] = std::move(entry);
    assets.remoteSkinFiles[index] = std::move(files);
    // Set on every install, including one that clears the skin, so the slot's model set gets
    // rebuilt from the new entry.
    assets.raceModelSetDirty[index] = true;
    assets.library.UploadPending(device);
}

}  // namespace game
