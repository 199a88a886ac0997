/*
 * Finds the placed piece at the cell the session holds as aimed at and draws its glow, doing
 * nothing when the aim, device, models, world or piece is missing.
 */
#include "session/drawing/targeted_piece.h"

#include <cstdint>

#include "models/draw/placed_model_drawing.h"
#include "render/render_device.h"
#include "session/game_session.h"
#include "world/placed_furniture.h"
#include "world/world.h"

namespace {

constexpr std::uint32_t kHighlightColour = 0x7CFF00;  // the interface's highlight green
// Half the pulse: the piece's own colours still show through its glow.
constexpr float kGlowPerStrength = 0.5f;

}  // namespace

void DrawTargetedPieceHighlight(GameSession& session, float strength)
{
    const std::optional<Vector3i>& aimed = session.use.aimedPiece;
    IRenderDevice* device = session.device != nullptr ? session.device->get() : nullptr;
    if (!aimed || device == nullptr || session.app.models == nullptr || session.world.world == nullptr)
        return;
    // The aim is a stored cell, not a pointer, so it is looked up again on each call.
    const PlacedFurniture* piece = FindPieceAt(session.world.world->marks.pieceStore, aimed->x, aimed->y, aimed->z);
    if (piece == nullptr)
        return;
    // A pulse of 0.8 is drawn at 0.4.
    DrawFurnitureHighlight(*session.app.models, device, *piece, kGlowPerStrength * strength, kHighlightColour);
}
