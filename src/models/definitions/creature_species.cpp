/*
 * Looks up and derives data from creature records that have already been read. A part lookup by
 * bone feeds the box builder, which joins the part's placement with its voxel model's size, and
 * the rig calculation works on such boxes. Records are found by id as an index, then reached by
 * that index, and the hit table is filled in the same order, so one index serves both lists.
 */
#include "models/definitions/creature_species.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "models/model_library.h"
#include "models/voxel_model.h"

namespace game {

// Position carries meaning here: animation n is entry n - 1, so "gorgona" at index 6 is animation
// 7. Too few names would still compile and leave empty entries at the end.
const std::array<std::string_view, kBossAnimationCount> kBossAnimationNames = {
    "torvald",  "griknash",  "van_der_meer", "escila",  "golem_supervisor", "excavadora",
    "gorgona",  "morkath",   "akhen_sun",    "rey_triton", "kukulcan",      "hrimfaxi",
    "vulcanus", "morrigan",  "vorgrath",     "leviatan", "carillon",        "kharra",
    "poseidon", "rey_enano", "zephyros",     "ouroboros", "karybdis",       "thorkael",
    "ankhor",   "behemoth",  "aethelgard",   "kraken",  "golem_origen",     "demiurgo",
};

const ModelPart* CreatureSpecies::FindPart(BoneId bone) const
{
    const auto slot = static_cast<std::size_t>(bone);
    if (slot >= kBoneCount) {
        return nullptr;
    }
    // The stored index is checked against the part list as well, so -1 or an index past the parts
    // gives null.
    const std::int32_t index = boneIndex[slot];
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) {
        return nullptr;
    }
    return &parts[static_cast<std::size_t>(index)];
}

void InitCreatureSpecies(CreatureSpecies& species)
{
    species = CreatureSpecies{};
    // Value initialisation leaves zeros, which would point every bone at part 0; the extra slots
    // store index + 1, so there zero already means none.
    species.boneIndex.fill(-1);
    species.extraIndex.fill(0);
}

std::int32_t FindCreatureSpecies(const std::vector<CreatureSpecies>& list, std::string_view id)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

const CreatureSpecies* GetCreatureSpecies(const std::vector<CreatureSpecies>& list, std::uint32_t index)
{
    // The pointer refers into the vector and is lost if the list reallocates. A -1 from the id
    // search turns into 4294967295 here and gives null.
    return index < list.size() ? &list[index] : nullptr;
}

bool GetPartBox(const CreatureSpecies& species, const ModelLibrary& library, BoneId bone, PartBox& box)
{
    const ModelPart* part = species.FindPart(bone);
    if (part == nullptr) {
        return false;
    }
    const VoxelModel* model = library.GetModel(part->model);
    if (model == nullptr) {
        return false;
    }
    // Both lookups are finished before the first write, which is what keeps the box untouched on
    // failure.
    box.at = part->at;
    box.pivot = part->pivot;
    box.size = {static_cast<float>(model->sizeX), static_cast<float>(model->sizeY),
                static_cast<float>(model->sizeZ)};
    return true;
}

Vector3 ModelHalfSize(const VoxelModel& model)
{
    return {static_cast<float>(model.sizeX) * 0.5f, static_cast<float>(model.sizeY) * 0.5f,
            static_cast<float>(model.sizeZ) * 0.5f};
}

namespace {

// The pivot lies at the attachment point, so the low edge is their difference: at 5, pivot 2 and
// size 6 span 3 to 9.
float Bottom(const PartBox& b) { return b.at.y - b.pivot.y; }
float Top(const PartBox& b) { return Bottom(b) + b.size.y; }
float Back(const PartBox& b) { return b.at.z - b.pivot.z; }
float Front(const PartBox& b) { return Back(b) + b.size.z; }

}  // namespace

RigProportions ComputeRigProportions(const PartBox& body, const PartBox& head, const PartBox& hand,
                                     const PartBox& foot, float bottomLimit, float backLimit)
{
    const float headTop = Top(head);
    const float headBottom = Bottom(head);
    const float handAtX = std::fabs(hand.at.x);
    RigProportions rig;
    // Heights are taken from the hand's attachment point. A head from 8.5 to 18.5 with a hand at
    // height 5, 3 voxels tall, gives size 1, up 15.5, face 8.5, chin 5 and chest 1.7, the struct's
    // defaults.
    rig.size = headTop / 18.5f;
    rig.up = headTop - hand.at.y + 2.0f;
    rig.face = (headTop + headBottom) / 2.0f - hand.at.y;
    rig.chin = headBottom - hand.at.y + 1.5f;
    // The sideways shift that brings the hand one voxel clear of the head: widths 3 and 10 with
    // the arm at 6 give 1.5. Arms already wide enough give 0.
    rig.out = std::max(0.0f, hand.size.x / 2.0f + head.size.x / 2.0f + 1.0f - handAtX);
    rig.arm = handAtX;
    rig.headHalf = head.size.x / 2.0f;
    rig.front = Front(body) + hand.size.z / 2.0f + 0.5f - hand.at.z;
    rig.headFront = Front(head) + hand.size.z / 2.0f + 0.5f - hand.at.z;
    // Through the minimum, a limit can only push the back or the underside further out, never pull
    // it in.
    rig.back = std::min(Back(body), backLimit) - hand.size.z / 2.0f - 0.5f - hand.at.z;
    rig.sit = 0.3f - std::min(Bottom(body), bottomLimit);
    rig.chest = headBottom - hand.at.y - hand.size.y / 2.0f - 0.3f;
    rig.footFront = foot.size.z - foot.pivot.z;
    rig.footBack = foot.pivot.z;
    rig.footUp = foot.pivot.y;
    rig.handX = hand.at.x - body.at.x;
    rig.handY = hand.at.y - body.at.y;
    rig.handZ = hand.at.z - body.at.z;
    rig.bodyY = body.at.y;
    rig.handHalf = hand.size.y / 2.0f;
    return rig;
}

void FillHitSpeciesTable(const std::vector<CreatureSpecies>& list, SpeciesTable& table)
{
    table.species.clear();
    // One entry is pushed per record with none skipped, which keeps the indexes of both lists
    // equal.
    table.species.reserve(list.size());
    for (const CreatureSpecies& species : list) {
        HitSpecies view;
        view.temper = static_cast<std::uint8_t>(species.temper);
        view.stats = species.stats;
        view.loot = species.loot;
        view.boss = species.boss.present;
        view.tags = species.tags;
        view.bodyStyle = static_cast<std::uint8_t>(species.style);
        view.effects = species.effects;
        table.species.push_back(std::move(view));
    }
}

}  // namespace game
