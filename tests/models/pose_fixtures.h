/*
 * Builds whole creatures in code, so that tests need no model files. Solid registers a one-colour
 * box in the caller's library and gives back its number; AddPart hangs that model on a bone and
 * keeps the species' lists in step. The species hold model numbers and not models, so each one has
 * to be used with the library it was built on. Attack and FreshState supply the other two inputs
 * of a posing call.
 */
#pragma once

// Small creatures for the posing and drawing tests, built by hand on solid library models:
// a four-legged wolf with a tail and a biped with head, hands and feet.

#include <cstdint>
#include <string>

#include "library_fixtures.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "models/pose/pose_params.h"
#include "models/pose/pose_state.h"

namespace pose_test {

// Appends a part on the bone; its offset is its `at` minus its parent's.
inline std::int32_t AddPart(game::CreatureSpecies& species, game::BoneId bone, std::int32_t parent,
                            std::uint16_t model, const Vector3& at, const Vector3& pivot)
{
    game::ModelPart part;
    part.bone = bone;
    part.parent = parent;
    part.model = model;
    part.at = at;
    part.pivot = pivot;
    // The parent has to be added before its children, since its place is read here. The wolf's
    // head at (0, 11, 8) on a body at (0, 8, 0) gets the offset (0, 3, 8); a root, with parent -1,
    // keeps its own place.
    part.offset = parent >= 0 ? at - species.parts[static_cast<std::size_t>(parent)].at : at;
    const auto index = static_cast<std::int32_t>(species.parts.size());
    species.parts.push_back(part);
    // Extra parts get no entry in the bone table and are known by the returned index. Adding the
    // same bone twice leaves the table pointing at the later part.
    if (bone != game::BoneId::kExtra)
        species.boneIndex[static_cast<std::size_t>(bone)] = index;
    if (species.modelSets.empty())
        species.modelSets.emplace_back();
    // One entry per part, repeated models included, so entry i of the first set belongs to part i.
    // A part pushed without this function would break that match.
    species.modelSets[0].push_back(model);
    return index;
}

inline std::uint16_t Solid(ModelLibrary& library, const std::string& name, int x, int y, int z, std::uint32_t colour)
{
    return library.AddGenerated(name, library_test::SolidModel(x, y, z, 1, colour));
}

inline game::CreatureSpecies FixtureWolf(ModelLibrary& library)
{
    game::CreatureSpecies wolf;
    game::InitCreatureSpecies(wolf);
    wolf.id = "wolf";
    wolf.style = game::BodyStyle::kQuadruped;
    wolf.voxelSize = 0.1f;
    const std::uint16_t body = Solid(library, "wolf_body", 8, 6, 14, 0xFF808080u);
    const std::uint16_t head = Solid(library, "wolf_head", 6, 6, 6, 0xFF606060u);
    const std::uint16_t leg = Solid(library, "wolf_leg", 2, 5, 2, 0xFF404040u);
    const std::uint16_t tail = Solid(library, "wolf_tail", 2, 2, 7, 0xFFA0A0A0u);
    // The body comes first and is therefore part 0, the parent of the others.
    const std::int32_t b = AddPart(wolf, game::BoneId::kBody, -1, body, {0, 8, 0}, {4, 3, 7});
    AddPart(wolf, game::BoneId::kHead, b, head, {0, 11, 8}, {3, 2, 1});
    // The four legs share one model. Its pivot is at the top, 5 up a box 5 high, so a leg placed
    // at height 5 swings from the hip and ends at 0.
    AddPart(wolf, game::BoneId::kFootR, b, leg, {-3, 5, 5}, {1, 5, 1});
    AddPart(wolf, game::BoneId::kFootL, b, leg, {3, 5, 5}, {1, 5, 1});
    AddPart(wolf, game::BoneId::kFootBackR, b, leg, {-3, 5, -5}, {1, 5, 1});
    AddPart(wolf, game::BoneId::kFootBackL, b, leg, {3, 5, -5}, {1, 5, 1});
    AddPart(wolf, game::BoneId::kTail, b, tail, {0, 10, -7}, {1, 1, 7});
    return wolf;
}

inline game::CreatureSpecies FixtureBiped(ModelLibrary& library)
{
    game::CreatureSpecies biped;
    game::InitCreatureSpecies(biped);
    biped.id = "fixture_biped";
    biped.style = game::BodyStyle::kBiped;
    biped.voxelSize = 0.1f;
    const std::uint16_t body = Solid(library, "biped_body", 8, 10, 4, 0xFF3050C0u);
    const std::uint16_t head = Solid(library, "biped_head", 8, 8, 8, 0xFF80B0E0u);
    const std::uint16_t hand = Solid(library, "biped_hand", 3, 8, 3, 0xFF2040A0u);
    const std::uint16_t foot = Solid(library, "biped_foot", 3, 6, 3, 0xFF203060u);
    const std::int32_t b = AddPart(biped, game::BoneId::kBody, -1, body, {0, 6, 0}, {4, 0, 2});
    AddPart(biped, game::BoneId::kHead, b, head, {0, 16, 0}, {4, 0, 4});
    // The hands hang at 5.5 to the side: half the body's width of 8 plus half the hand's width of
    // 3, so they touch the body without cutting into it.
    AddPart(biped, game::BoneId::kHandR, b, hand, {-5.5f, 15, 0}, {1.5f, 7, 1.5f});
    AddPart(biped, game::BoneId::kHandL, b, hand, {5.5f, 15, 0}, {1.5f, 7, 1.5f});
    AddPart(biped, game::BoneId::kFootR, b, foot, {-2, 6, 0}, {1.5f, 6, 1.5f});
    AddPart(biped, game::BoneId::kFootL, b, foot, {2, 6, 0}, {1.5f, 6, 1.5f});
    return biped;
}

// The parameters of an attack at this step and time of its length.
inline PoseParams Attack(std::uint8_t id, std::uint8_t step, float time, float length)
{
    // The parameters are initialised before the attack is filled in, so callers can change single
    // fields of the result, such as velocity or alert.
    PoseParams params;
    InitPoseParams(params);
    params.attackId = id;
    params.attackStep = step;
    params.attackTime = time;
    params.attackLength = length;
    return params;
}

// A pose state as a new creature's, with its movement tuning.
inline PoseState FreshState()
{
    PoseState state;
    InitMovementTuning(state);
    return state;
}

}  // namespace pose_test
