/*
 * Builds the model parts of a creature record in two steps. ReadCreatureParts appends the parts in
 * file order and notes their positions in boneIndex and extraIndex; FinishCreatureParts then
 * derives the crawl ring, bounds, rig and model sets from them. The second step needs the first to
 * have succeeded, and the record must start with no parts and free indexes. boneIndex holds a
 * position in s.parts, negative when free, while extraIndex holds the position plus one, 0 when
 * free. Both go stale if parts are later reordered or removed. The first broken rule sets error
 * and stops, leaving the record partly filled.
 */
#include "models/definitions/creature_parts.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "models/definitions/creature_file.h"
#include "models/model_library.h"
#include "models/voxel_model.h"

namespace game {

namespace {

using data::JsonValue;

// The position in this list is cast straight to BoneId, so the order must match that enum. "extra"
// is left out on purpose of the lookup: ReadPart handles it by itself, and as a parent name it is
// refused.
constexpr std::array<std::string_view, 13> kBoneNames = {
    "body",   "head",        "hand_r",      "hand_l", "foot_r", "foot_l",     "foot_back_r",
    "foot_back_l", "tail",   "wing_r",      "wing_l", "foot_mid_r", "foot_mid_l",
};
// Stands for "no part sets a limit" in DeriveRig; any real edge is smaller, so std::min replaces
// it at once.
constexpr float kNoLimit = 1e9f;

// The extra slot a "bone" name gives, or -1.
int ExtraSlotOfName(std::string_view name)
{
    // Takes exactly one character within the range, so "segment_10" and "segment_" both give -1.
    const auto digit = [](std::string_view rest, int low, int high) {
        return rest.size() == 1 && rest[0] >= '0' + low && rest[0] <= '0' + high ? rest[0] - '0' : -1;
    };
    if (name.starts_with("segment_")) {
        // Segments count from 1 and legs from 0: "segment_1" gives slot 0 and "segment_8" slot 7.
        // DeriveCrawlRing reads the same slots through SegmentExtraSlot, so the two must agree.
        const int n = digit(name.substr(8), 1, 8);
        return n < 0 ? -1 : n - 1;
    }
    if (name.starts_with("leg_r_")) {
        const int n = digit(name.substr(6), 0, 8);
        return n < 0 ? -1 : LegExtraSlot(static_cast<std::uint32_t>(n), false);
    }
    if (name.starts_with("leg_l_")) {
        const int n = digit(name.substr(6), 0, 8);
        return n < 0 ? -1 : LegExtraSlot(static_cast<std::uint32_t>(n), true);
    }
    if (name == "antenna_r") {
        return kAntennaRSlot;
    }
    if (name == "antenna_l") {
        return kAntennaLSlot;
    }
    return -1;
}

int BoneOfName(std::string_view name)
{
    const auto found = std::find(kBoneNames.begin(), kBoneNames.end(), name);
    return found == kBoneNames.end() ? -1 : static_cast<int>(found - kBoneNames.begin());
}

// A member of the wrong kind counts as absent, so optional settings fall back to their defaults
// instead of refusing the file: "bone": 5 reads like a part with no bone.
const JsonValue* Member(const JsonValue& object, std::string_view key, std::uint8_t kind)
{
    const JsonValue* value = object.Find(key);
    return value != nullptr && value->kind == kind ? value : nullptr;
}

bool Flag(const JsonValue& object, std::string_view key)
{
    const JsonValue* value = Member(object, key, data::kJsonBool);
    return value != nullptr && value->boolean;
}

// A list of exactly three finite numbers within -limit..limit.
bool ReadTriple(const JsonValue* value, float limit, Vector3& out)
{
    if (value == nullptr || value->kind != data::kJsonArray || value->values.size() != 3) {
        return false;
    }
    float v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const JsonValue& element = value->values[i];
        // The finite test is needed beside the range test, because NaN compares false with both
        // limits and would pass.
        if (element.kind != data::kJsonNumber || !std::isfinite(element.number) || element.number < -limit ||
            element.number > limit) {
            return false;
        }
        v[i] = static_cast<float>(element.number);
    }
    // Written only once all three numbers have passed, so a refused list leaves the caller's value
    // as it was.
    out = {v[0], v[1], v[2]};
    return true;
}

// For each armour slot, mode 1 hides the piece and mode 2 shifts it by an offset. An absent key or
// any other value leaves the part's mode and offset alone.
void ReadArmorModes(const JsonValue& armor, ModelPart& part)
{
    const auto readSlot = [&](std::string_view key, std::uint8_t& mode, Vector3& offset) {
        const JsonValue* value = armor.Find(key);
        if (value == nullptr) {
            return;
        }
        if (value->kind == data::kJsonString && value->text == "hide") {
            mode = 1;
        } else if (value->kind == data::kJsonArray && value->values.size() == 3) {
            mode = 2;
            // An element that is not a number counts as 0 rather than voiding the list: [1, "a",
            // 2] gives (1, 0, 2).
            const auto number = [&](std::size_t i) {
                return value->values[i].kind == data::kJsonNumber ? static_cast<float>(value->values[i].number) : 0.0f;
            };
            offset = {number(0), number(1), number(2)};
        }
    };
    readSlot("helmet", part.helmetMode, part.helmetOffset);
    readSlot("chest", part.chestMode, part.chestOffset);
    readSlot("legs", part.legsMode, part.legsOffset);
}

// Gives the list position plus one, as 0 means no known style: "sword" is 1 and "shield" 16.
// ReadPart casts the result to WeaponStyle, so the order here must follow that enum.
std::uint8_t WeaponStyleOfName(std::string_view name)
{
    constexpr std::array<std::string_view, 16> kStyles = {"sword", "axe",   "dagger",  "heavy",  "thrust", "scythe",
                                                          "bow",   "staff", "wand",    "tome",   "hitscan", "rocket",
                                                          "twin",  "whip",  "pick",    "shield"};
    const auto found = std::find(kStyles.begin(), kStyles.end(), name);
    return found == kStyles.end() ? 0 : static_cast<std::uint8_t>(found - kStyles.begin() + 1);
}

// Reads one part object; `prefix` is "pieza N".
bool ReadPart(const JsonValue& element, const std::string& prefix, ModelLibrary& library, CreatureSpecies& s,
              std::string& error, std::vector<std::string>& problems)
{
    // Returns false so that a caller can set the message and leave in one statement.
    const auto fail = [&](std::string_view message) {
        error = prefix + std::string(message);
        return false;
    };
    if (element.kind != data::kJsonObject) {
        return fail(": debe ser un objeto {...}");
    }
    ModelPart part;
    const JsonValue* boneValue = Member(element, "bone", data::kJsonString);
    const std::string boneName = boneValue != nullptr ? boneValue->text : std::string("extra");
    const int slot = ExtraSlotOfName(boneName);
    if (slot >= 0) {
        // A named slot may be filled once. Reading 0 as free works because the index is stored
        // plus one.
        if (s.extraIndex[static_cast<std::size_t>(slot)] != 0) {
            return fail(": la pieza '" + boneName + "' está repetida");
        }
        part.bone = BoneId::kExtra;
        // Stored plus one, so that 0 can mean a part without a named slot.
        part.extraSlot = static_cast<std::uint8_t>(slot + 1);
    } else if (boneName == "extra") {
        part.bone = BoneId::kExtra;
    } else {
        const int bone = BoneOfName(boneName);
        if (bone < 0) {
            return fail(": 'bone' desconocido");
        }
        part.bone = static_cast<BoneId>(bone);
    }
    part.saddle = Flag(element, "saddle");
    // This comes before the repeated-bone test, so a saddle may name a bone that is already taken.
    // It does not claim that bone in boneIndex either, but a named extra slot such as "segment_2"
    // is still kept.
    if (part.saddle) {
        part.bone = BoneId::kExtra;
    }
    if (part.bone != BoneId::kExtra && s.boneIndex[static_cast<std::size_t>(part.bone)] >= 0) {
        return fail(": el hueso '" + boneName + "' está repetido");
    }
    // A parent must already have been read, so part.parent is always smaller than the part's own
    // index. That rules out cycles and lets one forward pass over s.parts meet parents first.
    // Named slots are tried before bones; a plain "extra" part has no name and cannot be a parent.
    if (const JsonValue* parent = element.Find("parent")) {
        const int parentSlot = parent->kind == data::kJsonString ? ExtraSlotOfName(parent->text) : -1;
        if (parentSlot >= 0) {
            const std::int32_t entry = s.extraIndex[static_cast<std::size_t>(parentSlot)];
            if (entry == 0) {
                return fail(": 'parent' debe nombrar una pieza anterior");
            }
            part.parent = entry - 1;
        } else {
            const int bone = parent->kind == data::kJsonString ? BoneOfName(parent->text) : -1;
            if (bone < 0 || s.boneIndex[static_cast<std::size_t>(bone)] < 0) {
                return fail(": 'parent' debe nombrar un hueso de una pieza anterior");
            }
            part.parent = s.boneIndex[static_cast<std::size_t>(bone)];
        }
    }
    part.mirror = Flag(element, "mirror");
    if (const JsonValue* companion = Member(element, "companion", data::kJsonObject)) {
        const JsonValue* type = Member(*companion, "type", data::kJsonString);
        part.bird = type != nullptr && type->text == "bird";
    }
    if (const JsonValue* dance = Member(element, "dance", data::kJsonString)) {
        part.dance = dance->text == "low" ? 1 : dance->text == "back" ? 2 : 0;
    }
    if (const JsonValue* back = Member(element, "back", data::kJsonString)) {
        part.back = back->text == "wings" ? 1 : back->text == "cape" ? 2 : 0;
    }
    if (const JsonValue* ride = element.Find("ride")) {
        if (ride->kind == data::kJsonString && ride->text == "hide") {
            part.ride = 1;
        } else if (ride->kind == data::kJsonString && ride->text == "fold") {
            part.ride = 2;
        } else if (ride->kind == data::kJsonObject && ride->Find("lift") != nullptr) {
            part.ride = 3;
            // Out-of-range lifts are pulled in, not refused: 20 becomes 12.
            part.rideLift = std::clamp(static_cast<float>(ride->GetNumber("lift", 0.0)), -8.0f, 12.0f);
        }
    }
    if (const JsonValue* deco = Member(element, "deco", data::kJsonObject)) {
        if (const JsonValue* rule = Member(*deco, "rule", data::kJsonString)) {
            constexpr std::array<std::string_view, 4> kRules = {"hide", "show", "shield", "keep"};
            const auto found = std::find(kRules.begin(), kRules.end(), rule->text);
            // Position plus one, with 0 for an unknown rule: "hide" is 1, "keep" is 4.
            part.decoRule = found == kRules.end() ? 0 : static_cast<std::uint8_t>(found - kRules.begin() + 1);
        }
        if (const JsonValue* type = Member(*deco, "type", data::kJsonString)) {
            part.decoType = static_cast<WeaponStyle>(WeaponStyleOfName(type->text));
        }
    }
    if (const JsonValue* armor = Member(element, "armor", data::kJsonObject)) {
        ReadArmorModes(*armor, part);
    }
    const JsonValue* modelName = Member(element, "model", data::kJsonString);
    const std::string name = modelName != nullptr ? modelName->text : std::string();
    // ReadVariants must pass the same mirror flag, or a recoloured part would not match its base
    // model.
    part.model = library.GetOrLoad(name, part.mirror ? kModelRequestMirrored : 0, problems);
    const VoxelModel* model = library.GetModel(part.model);
    if (model == nullptr) {
        return fail(": no se pudo cargar el modelo '" + name + "'");
    }
    // The default pivot comes from the model size, so the model has to be loaded before the pivot
    // is read.
    part.pivot = ModelHalfSize(*model);
    const JsonValue* pivot = element.Find("pivot");
    // A pivot is checked only when given, whereas a missing "at" reaches ReadTriple as null and
    // fails.
    if ((pivot != nullptr && !ReadTriple(pivot, 64.0f, part.pivot)) || !ReadTriple(element.Find("at"), 64.0f, part.at)) {
        return fail(": 'pivot' y 'at' deben ser [x, y, z] entre -64 y 64 ('at' es obligatorio)");
    }
    // The file gives the pivot for the unmirrored model, so x is measured from the other side: in
    // a model 10 wide, 3 becomes 7.
    if (part.mirror) {
        part.pivot.x = static_cast<float>(model->sizeX) - part.pivot.x;
    }
    if (const JsonValue* rot = element.Find("rot")) {
        Vector3 degrees;
        if (!ReadTriple(rot, 360.0f, degrees)) {
            return fail(": 'rot' debe ser [x, y, z] en grados");
        }
        part.rotation = degrees * kRadiansPerDegree;
        // A reflection along x keeps turns about x and reverses those about y and z.
        if (part.mirror) {
            part.rotation.y = -part.rotation.y;
            part.rotation.z = -part.rotation.z;
        }
    }
    // "at" is in creature space for each part, while offset is relative to the parent: a part at y
    // 14 under a parent at y 10 gets 4.
    part.offset = part.parent >= 0 ? part.at - s.parts[static_cast<std::size_t>(part.parent)].at : part.at;
    // The indexes are written last, just before the push, so a part refused above leaves no entry
    // pointing past the end of s.parts.
    const auto index = static_cast<std::int32_t>(s.parts.size());
    if (part.bone != BoneId::kExtra) {
        s.boneIndex[static_cast<std::size_t>(part.bone)] = index;
    }
    if (part.extraSlot != 0) {
        s.extraIndex[part.extraSlot - 1u] = index + 1;
    }
    s.parts.push_back(part);
    return true;
}

// Counts the segments and places the circle they curl around. Counting stops at the first gap, so
// segments 1, 2 and 4 give 2. The limit of 8 matches the names ExtraSlotOfName accepts and keeps
// the loop from running into other slots.
void DeriveCrawlRing(CreatureSpecies& s)
{
    s.crawlSegments = 0;
    while (s.crawlSegments < 8 &&
           s.extraIndex[SegmentExtraSlot(static_cast<std::uint32_t>(s.crawlSegments + 1))] != 0) {
        ++s.crawlSegments;
    }
    if (s.crawlSegments == 0) {
        return;
    }
    // Valid only for a counted segment; a free slot would give index -1.
    const auto segmentAt = [&](std::uint32_t n) {
        return s.parts[static_cast<std::size_t>(s.extraIndex[SegmentExtraSlot(n)] - 1)].at;
    };
    s.crawlFirst = segmentAt(1);
    // The spacing used for a single segment, or when the first two are less than 1 apart; a
    // spacing near 0 would collapse the radius.
    s.crawlSpacing = 6.0f;
    if (s.crawlSegments >= 2) {
        const float distance = (segmentAt(2) - s.crawlFirst).Length();
        if (distance >= 1.0f) {
            s.crawlSpacing = distance;
        }
    }
    // The arc of 5.340708 radians is split into one step more than there are segments, and
    // neighbours lie one chord apart, hence radius = spacing / (2 sin(half step)). With 8 segments
    // and spacing 6 the half step is about 0.297 and the radius about 10.3. The divisor cannot be
    // 0, as the half step runs from about 0.297 to 1.335.
    const float half = (5.340708f / static_cast<float>(s.crawlSegments + 1)) * 0.5f;
    const float radius = s.crawlSpacing / (2.0f * std::sin(half));
    // Segments 1 and 2 form a chord along z, so the centre lies level with its middle in z and
    // radius * cos(half) away from it in x.
    s.crawlCentre = {s.crawlFirst.x - radius * std::cos(half), 0.0f, s.crawlFirst.z + s.crawlSpacing * 0.5f};
}

// Measures how far the unrotated part boxes reach from the creature's origin. A part whose model
// is gone from the library is skipped.
void DeriveBounds(const ModelLibrary& library, CreatureSpecies& s)
{
    float x = 0.0f;
    float z = 0.0f;
    float top = 0.0f;
    for (const ModelPart& part : s.parts) {
        const VoxelModel* model = library.GetModel(part.model);
        if (model == nullptr) {
            continue;
        }
        // The low edge of the box; adding the model size gives the high edge. Both are taken as
        // absolute values because a part may lie on either side of the origin.
        const float dx = part.at.x - part.pivot.x;
        const float dz = part.at.z - part.pivot.z;
        x = std::max({x, std::fabs(dx), std::fabs(dx + static_cast<float>(model->sizeX))});
        z = std::max({z, std::fabs(dz), std::fabs(dz + static_cast<float>(model->sizeZ))});
        top = std::max(top, part.at.y - part.pivot.y + static_cast<float>(model->sizeY));
    }
    // The smaller of the two reaches sets the width, so a long tail or wide wings alone do not
    // widen it. With reaches 10 and 5 and voxels of 0.1 that is 0.1 * 5 * 2 * 0.8 = 0.8. The
    // record's own width and height act as lower bounds.
    s.boundsWidth = std::max(s.width, s.voxelSize * std::min(x, z) * 2.0f * 0.8f);
    s.boundsHeight = std::max(s.height, s.voxelSize * top);
}

// Needs the body, head, right hand and right foot; when one of them has no box, s.rig stays as it
// was and the file is still accepted.
void DeriveRig(const ModelLibrary& library, CreatureSpecies& s)
{
    PartBox body;
    PartBox head;
    PartBox hand;
    PartBox foot;
    if (!GetPartBox(s, library, BoneId::kBody, body) || !GetPartBox(s, library, BoneId::kHead, head) ||
        !GetPartBox(s, library, BoneId::kHandR, hand) || !GetPartBox(s, library, BoneId::kFootR, foot)) {
        return;
    }
    const std::int32_t bodyIndex = s.boneIndex[static_cast<std::size_t>(BoneId::kBody)];
    // One part with a dance role switches the whole creature to explicit roles: then only "low"
    // parts limit the bottom and only "back" parts the back. Without roles, each extra attached
    // directly to the body limits both.
    const bool danceRoles = std::any_of(s.parts.begin(), s.parts.end(), [](const ModelPart& p) { return p.dance != 0; });
    float bottomLimit = kNoLimit;
    float backLimit = kNoLimit;
    for (const ModelPart& part : s.parts) {
        if (part.bone != BoneId::kExtra || part.parent != bodyIndex || library.GetModel(part.model) == nullptr) {
            continue;
        }
        const float bottom = part.at.y - part.pivot.y;
        const float back = part.at.z - part.pivot.z;
        if (!danceRoles || part.dance == 1) {
            bottomLimit = std::min(bottomLimit, bottom);
        }
        if (!danceRoles || part.dance == 2) {
            backLimit = std::min(backLimit, back);
        }
    }
    s.rig = ComputeRigProportions(body, head, hand, foot, bottomLimit, backLimit);
}

// A variant key: one to three decimal digits naming a palette index 1..255.
bool ParseVariantIndex(std::string_view key, std::uint8_t& index)
{
    // At most three digits keeps the sum at 999 or below, so it cannot overflow. Leading zeros are
    // fine: "007" is 7, while "0" and "256" fail the range test.
    if (key.empty() || key.size() > 3 ||
        !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    int value = 0;
    for (const char c : key) {
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 255) {
        return false;
    }
    index = static_cast<std::uint8_t>(value);
    return true;
}

// Adds one model set per variant. On an error the sets of earlier variants stay in the record.
bool ReadVariants(const JsonValue& variants, ModelLibrary& library, CreatureSpecies& s, std::string& error)
{
    if (variants.kind != data::kJsonArray || variants.values.size() > kMaxColourVariants) {
        error = "'variants' debe ser una lista de hasta 15 objetos { \"índice\": \"RRGGBB\" }";
        return false;
    }
    for (const JsonValue& variant : variants.values) {
        if (variant.kind != data::kJsonObject) {
            error = "cada variante debe ser un objeto { \"índice\": \"RRGGBB\" }";
            return false;
        }
        std::vector<PaletteOverride> overrides;
        for (std::size_t i = 0; i < variant.keys.size(); ++i) {
            PaletteOverride entry;
            // Keys and values of an object are parallel lists, so one index serves both.
            const JsonValue& value = variant.values[i];
            if (!ParseVariantIndex(variant.keys[i], entry.index) || value.kind != data::kJsonString ||
                !ParseColourString(value.text, entry.color)) {
                error = "variante con color mal escrito: la clave es un índice 1-255 y el valor \"RRGGBB\"";
                return false;
            }
            overrides.push_back(entry);
        }
        std::vector<std::uint16_t> set;
        set.reserve(s.parts.size());
        // Parts without a recoloured voxel get an entry too, since a set is indexed like s.parts.
        for (const ModelPart& part : s.parts) {
            set.push_back(library.DeriveRecoloured(part.model, part.mirror ? kModelRequestMirrored : 0, overrides));
        }
        s.modelSets.push_back(std::move(set));
    }
    return true;
}

}  // namespace

bool ReadCreatureParts(const JsonValue* list, ModelLibrary& library, CreatureSpecies& s, std::string& error,
                       std::vector<std::string>& problems)
{
    if (list == nullptr || list->kind != data::kJsonArray || list->values.empty()) {
        error = "falta la lista 'parts'";
        return false;
    }
    if (list->values.size() > kMaxCreatureParts) {
        error = "demasiadas piezas (máx. 32)";
        return false;
    }
    for (std::size_t i = 0; i < list->values.size(); ++i) {
        if (!ReadPart(list->values[i], "pieza " + std::to_string(i + 1), library, s, error, problems)) {
            return false;
        }
    }
    return true;
}

// Reads s.crawl, s.style, s.voxelSize, s.width and s.height, so those must be set before the call.
bool FinishCreatureParts(const JsonValue& root, ModelLibrary& library, CreatureSpecies& s, std::string& error)
{
    if (s.boneIndex[static_cast<std::size_t>(BoneId::kBody)] < 0) {
        error = "falta la pieza con 'bone': 'body'";
        return false;
    }
    // Runs before the crawl test, which relies on the segment count it sets.
    DeriveCrawlRing(s);
    if (s.crawl == 1 && s.crawlSegments == 0) {
        error = "'anim.crawl' necesita las piezas 'segment_1'…";
        return false;
    }
    DeriveBounds(library, s);
    if (s.style == BodyStyle::kBiped) {
        DeriveRig(library, s);
    }
    // The base models go in first, so set 0 is the uncoloured creature and the first variant is
    // set 1.
    s.modelSets.clear();
    std::vector<std::uint16_t> base;
    base.reserve(s.parts.size());
    for (const ModelPart& part : s.parts) {
        base.push_back(part.model);
    }
    s.modelSets.push_back(std::move(base));
    const JsonValue* variantsOnly = root.Find("variantsOnly");
    // Only a literal true counts; a number or string reads as false.
    s.variantsOnly = variantsOnly != nullptr && variantsOnly->kind == data::kJsonBool && variantsOnly->boolean;
    const JsonValue* variants = root.Find("variants");
    return variants == nullptr || ReadVariants(*variants, library, s, error);
}

}  // namespace game
