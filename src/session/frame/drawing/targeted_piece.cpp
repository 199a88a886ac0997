#include "session/frame/drawing/targeted_piece.h"

#include <cstdint>

#include "session/frame/game_session.h"
#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

constexpr std::uint32_t kHighlightColour = 0x7CFF00;  // the interface's highlight green
// Half the pulse: the piece's own colours still show through its glow.
constexpr float kGlowPerStrength = 0.5f;

}  // namespace

std::optional<PieceGlow> TargetedPieceGlow(const GameSession& session, float strength)
{
    const std::optional<Vector3i>& aimed = session.use.aimedPiece;
    if (!aimed || session.world.world == nullptr) return std::nullopt;
    const PlacedFurniture* piece = FindPieceAt(session.world.world->marks.pieceStore, aimed->x, aimed->y, aimed->z);
    if (piece == nullptr || piece->open != 0) return std::nullopt;
    return PieceGlow{{piece->x, piece->y, piece->z}, kGlowPerStrength * strength, kHighlightColour};
}
