/*
 * Copies the optional blocks of a creature form from parsed JSON into a CreatureSpecies.
 * ReadFormBlocks looks up each block in the stage object and passes it to its reader, which
 * returns early if the value is not an object. Model names are turned into library ids on the way,
 * and the library adds its messages to the shared problems list. The readers also depend on the
 * species itself: the robe cut needs the parts and bone indices filled in beforehand, and the
 * dance grip compares itself with the weapon grip read earlier.
 */
#include "models/races/evolution_blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "models/definitions/creature_file.h"
#include "models/model_library.h"
#include "models/voxel_model.h"

namespace game {

namespace {

using data::JsonValue;

// Folds "absent" and "wrong kind" into null, so each reader needs one test. Null input is
// accepted, which lets the result of Find be passed straight in.
const JsonValue* ObjectOrNull(const JsonValue* value)
{
    return value != nullptr && value->kind == data::kJsonObject ? value : nullptr;
}

// A member's number, or the default when it is absent or not a number, as a float clamped
// to [low, high].
float ClampedNumber(const JsonValue& object, std::string_view key, double fallback, float low, float high)
{
    const JsonValue* value = object.Find(key);
    const double number = value != nullptr && value->kind == data::kJsonNumber ? value->number : fallback;
    const auto single = static_cast<float>(number);
    // std::clamp would hand a NaN back unchanged, so NaN is turned into the low bound first. The
    // fallback goes through the same clamp as a number from the file.
    return std::isnan(single) ? low : std::clamp(single, low, high);
}

// Three elements read as x, y, z (a non-number counts as 0); anything else leaves `out`.
void ReadTriple(const JsonValue* value, Vector3& out)
{
    if (value == nullptr || value->kind != data::kJsonArray || value->values.size() != 3)
        return;
    // Collected in a local array so that `out` changes as a whole or not at all: [1, "a", 3] gives
    // (1, 0, 3), while [1, 2] leaves the old vector.
    float v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const JsonValue& element = value->values[i];
        v[i] = element.kind == data::kJsonNumber ? static_cast<float>(element.number) : 0.0f;
    }
    out = {v[0], v[1], v[2]};
}

// A non-empty string resolved through the library; any other value leaves `out`.
void ReadModelName(const JsonValue* value, std::uint8_t requestFlags, ModelLibrary& library, std::uint16_t& out,
                   std::vector<std::string>& problems)
{
    if (value == nullptr || value->kind != data::kJsonString || value->text.empty())
        return;
    out = library.GetOrLoad(value->text, requestFlags, problems);
}

// A hand grip object: "model" and "pivot".
void ReadHandGrip(const JsonValue* value, ModelLibrary& library, std::uint16_t& model, Vector3& pivot,
                  std::vector<std::string>& problems)
{
    const JsonValue* grip = ObjectOrNull(value);
    if (grip == nullptr)
        return;
    // Model and pivot are independent: a grip with only "pivot" moves the pivot and keeps the
    // model the species already had.
    ReadModelName(grip->Find("model"), 0, library, model, problems);
    ReadTriple(grip->Find("pivot"), pivot);
}

// The style names for WeaponStyle 1..16.
constexpr std::array<std::string_view, 16> kWeaponStyleNames = {
    "sword", "axe", "dagger", "heavy", "thrust", "scythe", "bow", "staff",
    "wand", "tome", "hitscan", "rocket", "twin", "whip", "pick", "shield",
};

std::uint32_t WeaponStyleBit(std::string_view name)
{
    const auto found = std::find(kWeaponStyleNames.begin(), kWeaponStyleNames.end(), name);
    // "sword" at index 0 is style 1 and yields 2, and "shield" is style 16 and yields 65536. A
    // name not in the table is style 0 and yields 1, so it still sets a bit.
    const auto style = found == kWeaponStyleNames.end() ? 0 : found - kWeaponStyleNames.begin() + 1;
    return std::uint32_t{1} << style;
}

// The body model with its lowest n layers emptied, registered as a generated model.
void CutRobe(const JsonValue* value, ModelLibrary& library, CreatureSpecies& species)
{
    if (value == nullptr || value->kind != data::kJsonNumber)
        return;
    const double truncated = std::trunc(value->number);
    // Written as a negated comparison so that NaN is turned away together with values below 1. A
    // value of 2.9 has become 2 by now.
    if (!(truncated >= 1.0))
        return;
    const std::int32_t body = species.boneIndex[static_cast<std::size_t>(BoneId::kBody)];
    if (body < 0 || static_cast<std::size_t>(body) >= species.parts.size())
        return;
    const std::uint16_t source = species.parts[static_cast<std::size_t>(body)].model;
    const VoxelModel* model = library.GetModel(source);
    // At least one layer has to remain: a body 10 high can lose up to 9. Comparing as double
    // before the cast to int below keeps a huge number from overflowing it.
    if (model == nullptr || truncated >= static_cast<double>(model->sizeY))
        return;
    const auto layers = static_cast<int>(truncated);
    // Works on a copy, since the library's model may be in use by other parts and species and must
    // keep its lower layers.
    VoxelModel cut = *model;
    for (int z = 0; z < cut.sizeZ; ++z) {
        for (int y = 0; y < layers; ++y) {
            for (int x = 0; x < cut.sizeX; ++x)
                cut.SetVoxel(x, y, z, 0);
        }
    }
    // The name is made of the source id and the layer count, such as "robecut:12:3", so the same
    // cut of the same body asks for the same name.
    species.robeCutModel =
        library.AddGenerated("robecut:" + std::to_string(source) + ":" + std::to_string(layers), cut);
}

// The rig values a dance "fit" may replace.
struct RigKey {
    std::string_view key;
    float RigProportions::*value;
};
constexpr std::array<RigKey, 11> kDanceFitKeys = {{
    {"size", &RigProportions::size},
    {"up", &RigProportions::up},
    {"face", &RigProportions::face},
    {"chin", &RigProportions::chin},
    {"out", &RigProportions::out},
    {"arm", &RigProportions::arm},
    {"headHalf", &RigProportions::headHalf},
    {"front", &RigProportions::front},
    {"back", &RigProportions::back},
    {"sit", &RigProportions::sit},
    {"chest", &RigProportions::chest},
}};

constexpr std::string_view kSkinsPrefix = "skins/";

}  // namespace

void ReadWeaponsBlock(const JsonValue* block, ModelLibrary& library, CreatureSpecies& species,
                      std::vector<std::string>& problems)
{
    const JsonValue* weapons = ObjectOrNull(block);
    if (weapons == nullptr)
        return;
    // Once the block is an object, an absent scale is written as 1 and replaces the earlier value;
    // the grip vectors, in contrast, keep what they had.
    species.weaponScale = ClampedNumber(*weapons, "weaponScale", 1.0, 0.5f, 2.0f);
    ReadTriple(weapons->Find("gripAt"), species.weaponGripAt);
    ReadHandGrip(weapons->Find("handGrip"), library, species.weaponModel, species.weaponPivot, problems);
    const JsonValue* styles = weapons->Find("handStyle");
    if (styles != nullptr && styles->kind == data::kJsonArray) {
        for (const JsonValue& element : styles->values) {
            if (element.kind == data::kJsonString)
                species.handStyles |= WeaponStyleBit(element.text);
        }
    }
}

void ReadMountBlock(const JsonValue* block, ModelLibrary& library, CreatureSpecies& species,
                    std::vector<std::string>&)
{
    const JsonValue* mount = ObjectOrNull(block);
    if (mount == nullptr)
        return;
    const std::string_view size = mount->GetString("size", "");
    // The words are matched exactly; an absent, empty or different size counts as 0.
    species.mountSize = size == "enorme" ? 2 : size == "grande" ? 1 : 0;
    species.mountScale = ClampedNumber(*mount, "mountScale", 1.0, 0.5f, 2.0f);
    // The robe is cut last and adds no message, so a cut that cannot be made just leaves
    // robeCutModel as it was.
    CutRobe(mount->Find("robeCut"), library, species);
}

void ReadWingsBlock(const JsonValue* block, CreatureSpecies& species)
{
    const JsonValue* wings = ObjectOrNull(block);
    if (wings == nullptr)
        return;
    // The presence of the object is enough: an empty "wings" block still gives the form wings,
    // with the defaults below.
    species.hasWings = true;
    const JsonValue* mount = wings->Find("mount");
    if (mount != nullptr && mount->kind == data::kJsonArray && mount->values.size() == 2) {
        // Unlike in ReadTriple, a non-number takes the default of its own position: ["a", 30]
        // becomes 1.6 and, after the clamp, 24. An array of another length leaves wingsMount
        // alone.
        const auto element = [&](std::size_t i, double fallback, float high) {
            const JsonValue& v = mount->values[i];
            const auto single = static_cast<float>(v.kind == data::kJsonNumber ? v.number : fallback);
            return std::isnan(single) ? 0.0f : std::clamp(single, 0.0f, high);
        };
        species.wingsMount = {element(0, 1.6, 12.0f), element(1, 4.2, 24.0f)};
    }
    species.wingsBack = ClampedNumber(*wings, "back", 0.0, 0.0f, 16.0f);
    species.wingsArmorBack = ClampedNumber(*wings, "armorBack", 0.0, 0.0f, 16.0f);
    species.wingsBackDepth = ClampedNumber(*wings, "backDepth", 0.0, 0.0f, 16.0f);
    species.wingScale = ClampedNumber(*wings, "wingScale", 1.0, 0.5f, 2.0f);
}

void ReadVehicleBlock(const JsonValue* block, CreatureSpecies& species)
{
    const JsonValue* vehicle = ObjectOrNull(block);
    if (vehicle == nullptr)
        return;
    const double seats = std::trunc(vehicle->GetNumber("seats", 1.0));
    // Only one or two seats come out: 1.9 is cut to 1, 5 becomes 2, and zero, negative numbers and
    // NaN fail the comparison and give 1.
    species.vehicleSeats = seats >= 2.0 ? 2 : 1;
    species.vehicleWidth = ClampedNumber(*vehicle, "width", 0.0, 0.0f, 8.0f);
    species.vehicleSitHeight = ClampedNumber(*vehicle, "sitHeight", 0.0, 0.0f, 8.0f);
    species.vehicleStandHeight = ClampedNumber(*vehicle, "standHeight", 0.0, 0.0f, 8.0f);
}

void ReadToolsBlock(const JsonValue* block, ModelLibrary& library, CreatureSpecies& species,
                    std::vector<std::string>& problems)
{
    const JsonValue* tools = ObjectOrNull(block);
    if (tools == nullptr)
        return;
    species.toolScale = ClampedNumber(*tools, "toolScale", 1.0, 0.5f, 2.0f);
    ReadTriple(tools->Find("gripAt"), species.toolGripAt);
    ReadHandGrip(tools->Find("handGrip"), library, species.toolModel, species.toolPivot, problems);
    if (const JsonValue* firstPerson = ObjectOrNull(tools->Find("firstPerson"))) {
        // The first-person hand is requested with the mirrored flag, while the hand grip above is
        // requested with none.
        ReadModelName(firstPerson->Find("hand"), kModelRequestMirrored, library, species.firstPersonHandModel,
                      problems);
        // An absent scale is stored as 0, the low end of the range, and not as 1 like toolScale.
        species.firstPersonHandScale = ClampedNumber(*firstPerson, "handScale", 0.0, 0.0f, 0.2f);
        species.firstPersonItemScale = ClampedNumber(*firstPerson, "itemScale", 0.0, 0.0f, 0.2f);
    }
}

void ReadDanceBlock(const JsonValue* block, ModelLibrary& library, CreatureSpecies& species,
                    std::vector<std::string>& problems)
{
    const JsonValue* dance = ObjectOrNull(block);
    if (dance == nullptr)
        return;
    if (const JsonValue* fit = ObjectOrNull(dance->Find("fit"))) {
        // Only the rig values named in "fit" are replaced; the others keep what the rig held. The
        // numbers go in as they are, without a clamp.
        for (const RigKey& rigKey : kDanceFitKeys) {
            const JsonValue* value = fit->Find(rigKey.key);
            if (value != nullptr && value->kind == data::kJsonNumber)
                species.rig.*rigKey.value = static_cast<float>(value->number);
        }
    }
    // Here the grip is a plain model name, not an object with "model" and "pivot" as in the
    // weapons and tools blocks, so the pivot has to be worked out below.
    const JsonValue* grip = dance->Find("handGrip");
    if (grip == nullptr || grip->kind != data::kJsonString || grip->text.empty())
        return;
    species.danceGripModel = library.GetOrLoad(grip->text, kModelRequestMirrored, problems);
    // The same model as the weapon grip shares its pivot, so both hold the hand at the same point.
    // A different model uses its half size, and if the library has no model for the id the old
    // pivot stays.
    if (species.danceGripModel == species.weaponModel) {
        species.danceGripPivot = species.weaponPivot;
    } else if (const VoxelModel* model = library.GetModel(species.danceGripModel)) {
        species.danceGripPivot = ModelHalfSize(*model);
    }
}

void ReadSkinBlock(const JsonValue* block, bool femaleFile, CreatureSpecies& species)
{
    // Set before the block is examined, so a form without a "skin" object still records which kind
    // of file it came from.
    species.skinFemale = femaleFile;
    const JsonValue* skin = ObjectOrNull(block);
    if (skin == nullptr)
        return;
    std::string_view folder = skin->GetString("folder", "");
    // The folder is kept relative to the skins folder: "skins/elf" and "elf" both end as "elf". A
    // skin object without a folder stores an empty string.
    if (folder.size() > kSkinsPrefix.size() - 1 && folder.starts_with(kSkinsPrefix))
        folder.remove_prefix(kSkinsPrefix.size());
    species.skinFolder = std::string(folder);
}

void ReadPoseBlocks(const JsonValue* sleep, const JsonValue* death, const JsonValue* roof, ModelLibrary& library,
                    CreatureSpecies& species, std::vector<std::string>& problems)
{
    if (const JsonValue* block = ObjectOrNull(sleep)) {
        ReadModelName(block->Find("head"), 0, library, species.sleepHeadModel, problems);
        const JsonValue* hide = block->Find("hide");
        if (hide != nullptr && hide->kind == data::kJsonArray) {
            for (const JsonValue& element : hide->values) {
                // Ids are appended, so reading a second sleep block into the same species adds to
                // the hidden list and does not replace it.
                if (element.kind == data::kJsonString && !element.text.empty())
                    species.sleepHidden.push_back(library.GetOrLoad(element.text, 0, problems));
            }
        }
    }
    if (const JsonValue* block = ObjectOrNull(death))
        ReadModelName(block->Find("head"), 0, library, species.deathHeadModel, problems);
    if (const JsonValue* block = ObjectOrNull(roof)) {
        species.roofLimit = ClampedNumber(*block, "limit", 3.0, 1.0f, 8.0f);
        const JsonValue* pieces = block->Find("pieces");
        if (pieces != nullptr && pieces->kind == data::kJsonArray) {
            for (const JsonValue& element : pieces->values) {
                const JsonValue* model = element.kind == data::kJsonObject ? element.Find("model") : nullptr;
                // A piece without a usable model name is dropped, so the list can be shorter than
                // the array in the file.
                if (model == nullptr || model->kind != data::kJsonString || model->text.empty())
                    continue;
                RoofPiece piece;
                piece.model = library.GetOrLoad(model->text, 0, problems);
                // "fold" is mode 2; an absent or different mode counts as 1.
                piece.mode = element.GetString("mode", "") == "fold" ? 2 : 1;
                piece.down = ClampedNumber(element, "down", 0.0, 0.0f, 16.0f);
                species.roofPieces.push_back(piece);
            }
        }
    }
}

void ReadFormBlocks(const JsonValue& stage, bool femaleFile, ModelLibrary& library, CreatureSpecies& species,
                    std::vector<std::string>& problems)
{
    // Handed over as it is, with no kind check here, unlike the other blocks.
    if (const JsonValue* fit = stage.Find("armorFit"))
        ReadArmorFit(*fit, species.armorFitScale, species.armorFitOffset);
    ReadWeaponsBlock(stage.Find("weapons"), library, species, problems);
    ReadMountBlock(stage.Find("mount"), library, species, problems);
    ReadWingsBlock(stage.Find("wings"), species);
    ReadVehicleBlock(stage.Find("vehicle"), species);
    ReadToolsBlock(stage.Find("tools"), library, species, problems);
    // Must stay after the weapons call: it reads weaponModel and weaponPivot, and would otherwise
    // compare with the values from before this stage.
    ReadDanceBlock(stage.Find("dance"), library, species, problems);
    // Called even when the stage has no skin, because skinFemale has to be set either way.
    ReadSkinBlock(stage.Find("skin"), femaleFile, species);
    ReadPoseBlocks(stage.Find("sleep"), stage.Find("death"), stage.Find("roof"), library, species, problems);
    if (const JsonValue* pet = ObjectOrNull(stage.Find("pet")))
        species.petOwnerHalf = ClampedNumber(*pet, "ownerHalf", 0.0, 0.0f, 6.0f);
}

}  // namespace game
