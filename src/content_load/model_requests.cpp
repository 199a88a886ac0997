/*
 * Asks the model library for the models that race skins, furniture and crops need, and gathers
 * problems in the caller's list. Each request function walks one catalog in order and passes names
 * to GetOrLoad. Skin names are built from a race's folder and the name of a part model already in
 * the library, so those models have to be there first.
 */
#include "content_load/model_requests.h"

#include <algorithm>

#include "core/file_read.h"
#include "models/races/skin_package.h"

namespace {

constexpr std::string_view kSkinTooLargeEnd = " KB; tú la ves, pero los demás jugadores no";
constexpr std::size_t kSkinFileKilobytes = game::kSkinFileMaxBytes / 1024;

// The race whose skin folder the race at `row` uses: its base race when it is a female version.
std::size_t SkinFolderRow(const std::vector<std::int32_t>& femaleVariants, std::size_t row)
{
    // The position in femaleVariants is the base race and the value its female version: with {2,
    // -1, -1}, row 2 gives 0, while rows 0 and 1 give themselves.
    const auto base = std::find(femaleVariants.begin(), femaleVariants.end(), static_cast<std::int32_t>(row));
    return base == femaleVariants.end() ? row : static_cast<std::size_t>(base - femaleVariants.begin());
}

// The text after the last '/' of the part model's name; empty when there is none.
std::string PartName(const ModelLibrary& library, std::uint16_t model)
{
    // An index outside the records gives an empty name, which makes the caller skip the part.
    if (model >= library.records.size())
        return {};
    const std::string& name = library.records[model].name;
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(slash + 1);
}

}  // namespace

void RequestSkinParts(ModelLibrary& library, const std::vector<game::CreatureSpecies>& races,
                      const std::vector<std::int32_t>& femaleVariants, const std::string& dataFolder,
                      std::vector<std::string>& problems)
{
    for (std::size_t row = 0; row < races.size(); ++row) {
        const std::string& folder = races[SkinFolderRow(femaleVariants, row)].id;
        // Names already loaded for this race; parts that share a name after the first are skipped,
        // so the first one decides the mirror flag.
        std::vector<std::string> done;
        for (const game::ModelPart& part : races[row].parts) {
            const std::string name = PartName(library, part.model);
            if (name.empty() || std::find(done.begin(), done.end(), name) != done.end())
                continue;
            const std::string skinName = "skins/" + folder + "/" + name;
            const std::string path = JoinPath(dataFolder, skinName + ".vox");
            if (!FileExists(path))
                continue;
            const std::uint8_t flags = part.mirror ? kModelRequestMirrored : 0;
            if (library.GetOrLoad(skinName, flags, problems) == kNoModel)
                continue;
            done.push_back(name);
            std::vector<std::uint8_t> bytes;
            // The limit is one byte above the maximum so that an oversized file can be told from
            // one of exactly the maximum size. The model stays loaded either way.
            if (!ReadBinaryFile(path, bytes, game::kSkinFileMaxBytes + 1) || bytes.size() > game::kSkinFileMaxBytes)
                problems.push_back("mods/" + skinName + ".vox: más de " + std::to_string(kSkinFileKilobytes) +
                                   std::string(kSkinTooLargeEnd));
        }
    }
}

void RequestFurnitureModels(ModelLibrary& library, const game::FurnitureCatalog& furniture,
                            std::vector<std::string>& problems)
{
    // An item whose piece index lies outside the pieces is passed over without a problem line.
    for (const game::FurnitureItem& item : furniture.items)
        if (item.piece < furniture.pieces.size())
            library.GetOrLoad(furniture.pieces[item.piece].model, 0, problems);
}

void RequestCropModels(ModelLibrary& library, const game::CropBook& farming, std::vector<std::string>& problems)
{
    // Phases count from 0, so a crop with 3 phases requests 0, 1 and 2, and one with none requests
    // nothing.
    for (const game::CropDefinition& crop : farming.crops)
        for (std::uint8_t phase = 0; phase < crop.phases; ++phase)
            library.GetOrLoad(game::CropPhaseModel(crop, phase), 0, problems);
}
