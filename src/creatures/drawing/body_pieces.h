// The flying parts of slain creatures: a dead creature's posed model breaks into its parts in
// the next main drawing pass; each part flies off, spins, bounces, shrinks and is dropped.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/vector_math.h"

class IRenderDevice;
struct ModelLibrary;

namespace creatures {

// One flying part. Its world matrix at the break is kept whole; what it did since is the
// displacement and spin about its pivot.
struct BodyPiece {
    std::uint16_t model = 0;
    std::uint8_t mirrored = 0;
    Matrix4 partMatrix;  // model voxels to world at the moment of breaking
    Vector3 pivot;       // the part's world position at the moment of breaking
    Vector3 displacement;
    Vector3 velocity;  // blocks per second
    Vector3 spin;      // radians about the pivot
    Vector3 spinRate;  // radians per second
    float age = 0.0f;
    float lifetime = 0.0f;  // seconds, 2.2 to 3.0
    float blockLight = 0.0f;
    float skyLight = 1.0f;
};
static_assert(sizeof(BodyPiece) == 144);
static_assert(std::is_trivially_copyable_v<BodyPiece>);

// Pieces kept at most, unless one creature alone brings more.
inline constexpr std::size_t kMaxBodyPieces = 600;

class CreatureWorld;

// Draws every piece within 90 blocks of the camera into the open model batch.
void DrawBodyPieces(const CreatureWorld& world, IRenderDevice& device, const ModelLibrary& library,
                    const Vector3& camera);

}  // namespace creatures
