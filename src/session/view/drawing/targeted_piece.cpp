#include "session/view/drawing/targeted_piece.h"

#include <cstdint>

#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

constexpr std::uint32_t kHighlightColour = 0x7CFF00;  // the interface's highlight green
// Half the pulse: the piece's own colours still show through its glow.
constexpr float kGlowPerStrength = 0.5f;

}  // namespace

std::optional<PieceGlow> TargetedPieceGlow(const std::optional<Vector3i>& aimed, const World* world, float strength)
{
    if (!aimed || world == nullptr) return std::nullopt;
    const PlacedFurniture* piece = FindPieceAt(world->marks.pieceStore, aimed->x, aimed->y, aimed->z);
    if (piece == nullptr || piece->open != 0) return std::nullopt;
    return PieceGlow{{piece->x, piece->y, piece->z}, kGlowPerStrength * strength, kHighlightColour};
}
