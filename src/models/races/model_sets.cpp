/*
 * Decides which model each part of a race is drawn with, given colour choices and an optional
 * skin, and stores the answer as a numbered list in the race's modelSets, where 0 stands for the
 * race's own models. SettleInputs first reduces the request to a key, so that equal looks share
 * one set. BuildModelSet keeps its results in modelSetCache, while BuildSlotModelSet ties a set to
 * a remote slot and ReleaseSlotModelSet frees the place once neither another slot nor the cache
 * uses it. New sets come from BuildSetModels, which takes skin parts first, stretched to size on
 * evolved forms, and recoloured own parts otherwise. After building, pending models are uploaded
 * through the device.
 */
#include "models/races/model_sets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "models/assets/model_assets.h"
#include "models/model_library.h"
#include "models/races/race_skins.h"
#include "render/render_device.h"

namespace game {

namespace {

// Stands between the choices and the skin id in a key. For one race the number of choices is
// fixed, so a key with a skin is five bytes longer than one without and the two can't be equal.
constexpr std::uint8_t kSkinKeyMark = 0xFF;
constexpr std::string_view kFemaleSkinSuffix = "_f";

bool IsRow(const ModelAssets& assets, std::int32_t row)
{
    return row >= 0 && static_cast<std::size_t>(row) < assets.raceDefinitions.size();
}

// What a set is built from once the choices and the skin have been settled.
struct SetInputs {
    bool own = true;  // the race's own part models: set 0, nothing to build
    bool skinApplies = false;
    bool fitted = false;  // an evolved form wearing its base race's skin
    std::vector<std::uint8_t> key;
    std::vector<std::uint8_t> choices;  // effective choice per appearance option
};

// The defaults of SetInputs mean "use set 0", so a bad row, or a request that changes nothing, can
// return early. Callers must look at `own` before using the key.
SetInputs SettleInputs(const ModelAssets& assets, std::int32_t row, const std::vector<std::uint8_t>& choices,
                       const SkinEntry* skin)
{
    SetInputs inputs;
    if (!IsRow(assets, row))
        return inputs;
    const CreatureSpecies& race = assets.raceDefinitions[static_cast<std::size_t>(row)];
    // An evolutionBranch of 0xFF marks a race that is not an evolved form, so such a race is never
    // fitted.
    inputs.fitted = race.evolutionBranch != 0xFF && skin != nullptr && skin->key == race.id;
    // A skin counts only if it has parts and belongs to this row or, when fitted, carries the
    // race's id; otherwise it is ignored and just the colours matter.
    inputs.skinApplies =
        skin != nullptr && !skin->parts.empty() && (skin->key == SkinKey(assets, row) || inputs.fitted);
    bool anyChoice = false;
    for (std::size_t i = 0; i < race.appearance.size(); ++i) {
        std::uint8_t choice = i < choices.size() ? choices[i] : 0;
        // A missing or out-of-range choice becomes 0, the unchanged colours. With four colours,
        // choice 7 gives the same key as choice 0, and RecolourList can index choiceColours
        // without a check.
        if (choice >= race.appearance[i].choiceColours.size())
            choice = 0;
        anyChoice = anyChoice || choice != 0;
        inputs.choices.push_back(choice);
    }
    if (!anyChoice && !inputs.skinApplies)
        return inputs;
    inputs.own = false;
    inputs.key = inputs.choices;
    if (inputs.skinApplies) {
        inputs.key.push_back(kSkinKeyMark);
        // The skin id goes in low byte first: choices {2, 0} with skin id 258 give the key {2, 0,
        // 255, 2, 1, 0, 0}.
        for (std::size_t b = 0; b < 4; ++b)
            inputs.key.push_back(static_cast<std::uint8_t>(skin->id >> (8 * b)));
    }
    return inputs;
}

// The model of the last skin part with the name, or kNoModel.
std::uint16_t LastSkinPart(const SkinEntry& skin, std::string_view name)
{
    std::uint16_t model = kNoModel;
    for (const SkinPart& part : skin.parts) {
        if (part.name == name)
            model = part.model;
    }
    return model;
}

std::uint16_t SkinModelForPart(ModelAssets& assets, const CreatureSpecies& race, const ModelPart& part,
                               const SkinEntry& skin, bool fitted)
{
    if (race.evolutionBranch == 0xFF) {
        // The conditional yields a temporary string that this reference keeps alive until the
        // function ends, so the views cut from it below stay valid during the search.
        const std::string& name = part.model < assets.library.records.size()
                                      ? assets.library.records[part.model].name
                                      : std::string();
        const std::size_t slash = name.rfind('/');
        // Matched by the last piece of the model's name: a part using "a/b/head" looks for the
        // skin part "head".
        return LastSkinPart(skin, slash == std::string::npos ? std::string_view(name)
                                                             : std::string_view(name).substr(slash + 1));
    }
    const std::optional<std::string_view> slot = PartSlotName(part.bone);
    // A bone without a slot name has no counterpart in a skin; the caller then falls back to the
    // part's own model.
    if (!slot)
        return kNoModel;
    std::uint16_t model = kNoModel;
    // A fitted female form tries the suffixed part first, such as "head_f", and takes the plain
    // "head" only if that is absent.
    if (fitted && race.skinFemale)
        model = LastSkinPart(skin, std::string(*slot) + std::string(kFemaleSkinSuffix));
    if (model == kNoModel)
        model = LastSkinPart(skin, *slot);
    // The skin was drawn for the base race, so its part is stretched towards the size of the
    // evolved part it replaces.
    if (fitted && model != kNoModel)
        model = FitSkinModel(assets, model, part.model);
    return model;
}

// One channel of a recoloured entry: the chosen colour scaled by the entry's brightness
// against the option's first entry.
std::uint32_t RecolourChannel(std::uint32_t chosen, std::uint32_t entry, std::uint32_t reference)
{
    if (reference == 0)
        return chosen;
    // Keeps the shading between entries: chosen 200, entry 64 and reference 128 give 100. An entry
    // brighter than the reference can pass the top, as 200 * 255 / 128 = 398 does, and is capped
    // at 255.
    const float value = static_cast<float>(chosen) * static_cast<float>(entry) / static_cast<float>(reference);
    return value > 255.0f ? 255u : static_cast<std::uint32_t>(value);
}

std::vector<PaletteOverride> RecolourList(const VoxelModel& model, const CreatureSpecies& race,
                                          const std::vector<std::uint8_t>& choices)
{
    std::array<bool, 256> used{};
    // Cell value 0 is an empty voxel, so index 0 is never marked as used.
    for (std::uint8_t cell : model.voxels)
        used[cell] = cell != 0;
    std::vector<PaletteOverride> list;
    for (std::size_t i = 0; i < race.appearance.size() && i < choices.size(); ++i) {
        const AppearanceOption& option = race.appearance[i];
        if (choices[i] == 0 || option.indices.empty())
            continue;
        const std::uint32_t chosen = option.choiceColours[choices[i]];
        // The option's first index sets the reference for the whole group even if no voxel uses
        // it, so parts with the same palette are shaded alike.
        const std::uint32_t reference = model.palette[option.indices.front()];
        for (std::uint8_t index : option.indices) {
            // Skipping colours the model doesn't show keeps the list short; a model with none of
            // them gets an empty list and needs no copy.
            if (!used[index])
                continue;
            const std::uint32_t entry = model.palette[index];
            // The top byte comes from the old entry; only the three lower bytes are recoloured.
            std::uint32_t colour = entry & 0xFF000000u;
            for (std::uint32_t shift = 0; shift < 24; shift += 8) {
                colour |= RecolourChannel((chosen >> shift) & 255u, (entry >> shift) & 255u,
                                          (reference >> shift) & 255u)
                          << shift;
            }
            list.push_back({index, colour});
        }
    }
    return list;
}

// A recoloured copy, shared by every set that asks for the same source, mirror flag and colours.
std::uint16_t RecolouredModel(ModelAssets& assets, std::uint16_t source, std::uint8_t flags,
                              const std::vector<PaletteOverride>& list)
{
    // The source, flags and index-colour pairs are flattened into one sequence. It follows the
    // order of the list, so equal requests have to list their overrides in the same order, as
    // RecolourList does.
    std::vector<std::uint32_t> key{source, flags};
    for (const PaletteOverride& entry : list) {
        key.push_back(entry.index);
        key.push_back(entry.color);
    }
    const auto found = assets.recolourCache.find(key);
    if (found != assets.recolourCache.end())
        return found->second;
    const std::uint16_t id = assets.library.DeriveRecoloured(source, flags, list);
    // When the library returns the source itself there is no copy to remember, and the next equal
    // request asks it again.
    if (id != source)
        assets.recolourCache.emplace(std::move(key), id);
    return id;
}

void RequestMirror(ModelLibrary& library, std::uint16_t model)
{
    ModelRecord& record = library.records[model];
    // A derived model passes the flag on to the record it came from. The index isn't checked here;
    // BuildSetModels tests it before the call.
    const std::uint16_t owner = record.sourceId != kNoModel ? record.sourceId : model;
    library.records[owner].requestFlags |= kModelRequestMirrored;
}

// The result has one id per race part in the same order, so each path through the loop must push
// exactly once. Requires a valid row, and a non-null skin when skinApplies is set.
std::vector<std::uint16_t> BuildSetModels(ModelAssets& assets, std::int32_t row, const SetInputs& inputs,
                                          const SkinEntry* skin)
{
    const CreatureSpecies& race = assets.raceDefinitions[static_cast<std::size_t>(row)];
    std::vector<std::uint16_t> set;
    set.reserve(race.parts.size());
    for (const ModelPart& part : race.parts) {
        if (inputs.skinApplies) {
            const std::uint16_t model = SkinModelForPart(assets, race, part, *skin, inputs.fitted);
            // Without a usable skin model the part falls through to its own model with the chosen
            // colours. A part taken from the skin is not recoloured.
            if (model != kNoModel && model < assets.library.records.size()) {
                if (part.mirror)
                    RequestMirror(assets.library, model);
                set.push_back(model);
                continue;
            }
        }
        const VoxelModel* own = assets.library.GetModel(part.model);
        if (own == nullptr) {
            // The id is kept even with no model behind it, so that the later parts don't shift.
            set.push_back(part.model);
            continue;
        }
        // The list is finished before a recoloured copy is requested, so `own` is no longer needed
        // when the library may add a model.
        const std::vector<PaletteOverride> list = RecolourList(*own, race, inputs.choices);
        set.push_back(list.empty() ? part.model
                                   : RecolouredModel(assets, part.model, part.mirror ? kModelRequestMirrored : 0,
                                                     list));
    }
    return set;
}

// Stores a built set in the race's list, in a released place when there is one.
std::int32_t StoreSet(ModelAssets& assets, std::int32_t row, std::vector<std::uint16_t> models)
{
    CreatureSpecies& race = assets.raceDefinitions[static_cast<std::size_t>(row)];
    // Place 0 is filled with the race's own models before the first built set goes in, so a stored
    // set never gets index 0, the value callers read as "own".
    if (race.modelSets.empty()) {
        std::vector<std::uint16_t> own;
        for (const ModelPart& part : race.parts)
            own.push_back(part.model);
        race.modelSets.push_back(std::move(own));
    }
    const auto released = assets.releasedModelSets.find(row);
    if (released != assets.releasedModelSets.end() && !released->second.empty()) {
        // Takes the place released last. The set there was emptied on release, so overwriting it
        // disturbs no other index.
        const std::int32_t index = released->second.back();
        released->second.pop_back();
        race.modelSets[static_cast<std::size_t>(index)] = std::move(models);
        return index;
    }
    race.modelSets.push_back(std::move(models));
    return static_cast<std::int32_t>(race.modelSets.size() - 1);
}

// The set another slot holds for the same inputs, or -1.
std::int32_t SlotSetFor(const ModelAssets& assets, std::int32_t row, const std::vector<std::uint8_t>& key)
{
    for (const SlotModelSet& slot : assets.remoteModelSets) {
        // The row has to match too, because two races can have equal keys, for instance the same
        // single choice.
        if (slot.row == row && slot.key == key)
            return slot.set;
    }
    return -1;
}

}  // namespace

std::int32_t BuildRaceModelSet(ModelAssets& assets, IRenderDevice* device, std::int32_t row,
                               const std::vector<std::uint8_t>& choices)
{
    const auto skinAt = [&](std::int32_t r) -> const SkinEntry* {
        return r >= 0 && static_cast<std::size_t>(r) < assets.raceSkins.size()
                   ? &assets.raceSkins[static_cast<std::size_t>(r)]
                   : nullptr;
    };
    const SkinEntry* skin = skinAt(row);
    // An evolved form wears a skin only while skinOnForm is set. Its own row's skin comes first,
    // and if that is absent or has no parts, the one of the row that SkinSourceRow names. Other
    // races use the skin of their row regardless of the switch.
    if (IsRow(assets, row) && assets.raceDefinitions[static_cast<std::size_t>(row)].evolutionBranch != 0xFF) {
        if (!assets.skinOnForm)
            skin = nullptr;
        else if (skin == nullptr || skin->parts.empty())
            skin = skinAt(SkinSourceRow(assets, row));
    }
    return BuildModelSet(assets, device, row, choices, skin);
}

std::int32_t BuildModelSet(ModelAssets& assets, IRenderDevice* device, std::int32_t row,
                           const std::vector<std::uint8_t>& choices, const SkinEntry* skin)
{
    const SetInputs inputs = SettleInputs(assets, row, choices, skin);
    if (inputs.own)
        return 0;
    auto cacheKey = std::make_pair(row, inputs.key);
    const auto cached = assets.modelSetCache.find(cacheKey);
    if (cached != assets.modelSetCache.end())
        return cached->second;
    // A set built for a remote slot is shared instead of built twice. Entering it in the cache
    // below also keeps it in place when that slot is released.
    std::int32_t index = SlotSetFor(assets, row, inputs.key);
    if (index < 0)
        index = StoreSet(assets, row, BuildSetModels(assets, row, inputs, skin));
    assets.modelSetCache.emplace(std::move(cacheKey), index);
    // Reached only when the cache had no entry; a cached set returns earlier without touching the
    // device.
    assets.library.UploadPending(device);
    return index;
}

std::int32_t BuildSlotModelSet(ModelAssets& assets, IRenderDevice* device, std::int32_t slot, std::int32_t row,
                               const std::vector<std::uint8_t>& choices, const SkinEntry* skin)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= kRemoteSlotCount)
        return 0;
    SlotModelSet& held = assets.remoteModelSets[static_cast<std::size_t>(slot)];
    const SetInputs inputs = SettleInputs(assets, row, choices, skin);
    // Unchanged inputs keep the slot's set. Releasing first could empty it and force the same set
    // to be built again.
    if (!inputs.own && held.row == row && held.key == inputs.key)
        return held.set;
    // The old set goes first, so its place is free for StoreSet if a new one has to be built for
    // the same row.
    ReleaseSlotModelSet(assets, slot);
    if (inputs.own)
        return 0;
    std::int32_t index = -1;
    const auto cached = assets.modelSetCache.find(std::make_pair(row, inputs.key));
    // A cached set is borrowed, but a set built here is not entered in the cache; otherwise
    // ReleaseSlotModelSet would keep it and its place could not be reused.
    if (cached != assets.modelSetCache.end())
        index = cached->second;
    if (index < 0)
        index = SlotSetFor(assets, row, inputs.key);
    if (index < 0) {
        index = StoreSet(assets, row, BuildSetModels(assets, row, inputs, skin));
        assets.library.UploadPending(device);
    }
    held = SlotModelSet{row, inputs.key, index};
    return index;
}

void ReleaseSlotModelSet(ModelAssets& assets, std::int32_t slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= kRemoteSlotCount)
        return;
    SlotModelSet& held = assets.remoteModelSets[static_cast<std::size_t>(slot)];
    // The slot is emptied before the search below; otherwise SlotSetFor would find this very slot
    // and the set would count as still in use.
    const SlotModelSet old = std::move(held);
    held = SlotModelSet{};
    // Set 0 holds the race's own models and is never given up.
    if (!IsRow(assets, old.row) || old.set <= 0)
        return;
    if (SlotSetFor(assets, old.row, old.key) >= 0)
        return;  // another slot still draws with it
    const auto kept = assets.modelSetCache.find(std::make_pair(old.row, old.key));
    // The cache still hands out this index, so its models must stay.
    if (kept != assets.modelSetCache.end() && kept->second == old.set)
        return;
    CreatureSpecies& race = assets.raceDefinitions[static_cast<std::size_t>(old.row)];
    if (static_cast<std::size_t>(old.set) < race.modelSets.size()) {
        // Cleared but not erased, so the other indices keep their meaning: with sets 0, 1 and 2,
        // releasing 1 leaves 2 where it is and offers place 1 to StoreSet.
        race.modelSets[static_cast<std::size_t>(old.set)].clear();
        assets.releasedModelSets[old.row].push_back(old.set);
    }
}

std::uint16_t FitSkinModel(ModelAssets& assets, std::uint16_t skinModel, std::uint16_t targetModel)
{
    const VoxelModel* skin = assets.library.GetModel(skinModel);
    const VoxelModel* target = assets.library.GetModel(targetModel);
    if (skin == nullptr || target == nullptr)
        return skinModel;
    const int dx = target->sizeX - skin->sizeX;
    const int dy = target->sizeY - skin->sizeY;
    const int dz = target->sizeZ - skin->sizeZ;
    // Models are only grown. An axis where the skin is already as large keeps its size: a skin of
    // 8 x 10 x 8 for a target of 10 x 9 x 8 becomes 10 x 10 x 8.
    if (dx <= 0 && dy <= 0 && dz <= 0)
        return skinModel;
    // Packs the skin id and the three target sizes, 16 bits each. The target's id is left out, so
    // targets of equal size share one stretched copy.
    const std::uint64_t key = (std::uint64_t{skinModel} << 48) |
                              (static_cast<std::uint64_t>(target->sizeX & 0xFFFF) << 32) |
                              (static_cast<std::uint64_t>(target->sizeY & 0xFFFF) << 16) |
                              static_cast<std::uint64_t>(target->sizeZ & 0xFFFF);
    const auto found = assets.skinFitCache.find(key);
    if (found != assets.skinFitCache.end())
        return found->second;
    // Each pass works on the result of the one before, and a difference of zero or less passes the
    // model through unchanged.
    const VoxelModel fitted = StretchModel(StretchModel(StretchModel(*skin, 0, dx), 1, dy), 2, dz);
    const std::uint16_t id = assets.library.AddGenerated("skinfit:" + std::to_string(key), fitted);
    assets.skinFitCache.emplace(key, id);
    return id;
}

// Grows the model by n slices along one axis (0 is x, 1 is y, 2 is z) by repeating existing
// slices, so the ends keep their shape and no new colours appear.
VoxelModel StretchModel(const VoxelModel& model, int axis, int n)
{
    if (n <= 0)
        return model;
    const std::array<int, 3> size{model.sizeX, model.sizeY, model.sizeZ};
    const int c = size[static_cast<std::size_t>(axis)];
    // Insertion points: (position, extra copies).
    std::array<std::pair<int, int>, 2> points{{{c / 2, n}, {0, 0}}};
    // Height repeats only the middle slice. Width and depth share the growth between two slices
    // near 30 and 70 percent: for c = 10 and n = 3, slice 3 gets two extra copies and slice 6, its
    // mirror image, gets one.
    if (axis != 1) {
        const auto a = static_cast<int>(std::lround(c * 0.3));
        const auto b = static_cast<int>(std::lround(c * 0.7));
        points = {{{a, (n + 1) / 2}, {std::max(a, b - 1), n / 2}}};
    }
    const auto copiesAt = [&](int u) {
        int copies = 0;
        // Adds up instead of stopping at the first hit, because both points can fall on one slice:
        // with c = 1 both are 0, and that slice must get all n copies.
        for (const auto& [at, count] : points)
            copies += at == u ? count : 0;
        return copies;
    };
    const auto copiesBelow = [&](int u) {
        int copies = 0;
        for (const auto& [at, count] : points)
            copies += at < u ? count : 0;
        return copies;
    };
    std::array<int, 3> grown = size;
    grown[static_cast<std::size_t>(axis)] += n;
    VoxelModel out;
    // Cells are copied as palette indices, so the palette and materials must come along for them
    // to mean the same.
    out.palette = model.palette;
    out.materials = model.materials;
    out.Allocate(grown[0], grown[1], grown[2], std::max({grown[0], grown[1], grown[2]}));
    for (int z = 0; z < model.sizeZ; ++z) {
        for (int y = 0; y < model.sizeY; ++y) {
            for (int x = 0; x < model.sizeX; ++x) {
                const std::uint8_t cell = model.VoxelAt(x, y, z);
                if (cell == 0)
                    continue;
                std::array<int, 3> at{x, y, z};
                const int u = at[static_cast<std::size_t>(axis)];
                const int base = u + copiesBelow(u);
                // Runs once for the original cell and once per copy. In the example above, slice 3
                // lands on 3, 4 and 5, slice 4 on 6, slice 6 on 8 and 9, and slice 9 on 12, the
                // last of the 13 slices.
                for (int k = 0; k <= copiesAt(u); ++k) {
                    at[static_cast<std::size_t>(axis)] = base + k;
                    out.SetVoxel(at[0], at[1], at[2], cell);
                }
            }
        }
    }
    return out;
}

HeldModel HeldItemModel(const ModelAssets& assets, std::uint16_t itemId)
{
    // An item id past the table gives a default HeldModel, so callers needn't check the range.
    return itemId < assets.heldModels.size() ? assets.heldModels[itemId] : HeldModel{};
}

}  // namespace game
