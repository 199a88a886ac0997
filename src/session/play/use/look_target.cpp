/*
 * Turns the view ray into a single use target and that target into a verb. FindLookTarget casts
 * the ray at the blocks first, then walks the same ray for an open door no farther than the block
 * it struck. Only when no door turns up and the struck point is in reach does it test for a chest,
 * then for a placed piece. UseVerbOf reads the finished target and needs nothing from the world.
 */
#include "session/play/use/look_target.h"

#include <cmath>

#include "content/furniture_catalog.h"
#include "world/world.h"

namespace {

// The open door is searched at points this far apart along the ray.
constexpr float kDoorSearchStep = 0.05f;

// Floors instead of casting, because a cast rounds toward zero: -0.3 belongs to cell -1, not to
// cell 0.
std::int32_t CellOf(float coordinate) { return static_cast<std::int32_t>(std::floor(coordinate)); }

const game::FurniturePiece* DefinitionOf(const game::FurnitureCatalog* catalog, const PlacedFurniture& piece)
{
    return catalog != nullptr ? game::FindPieceByItem(*catalog, piece.item) : nullptr;
}

bool IsDoor(const game::FurniturePiece* definition)
{
    return definition != nullptr && definition->use == game::FurnitureUse::kDoor;
}

// Open doors leave air in their cells, so the ray passes them: look at every cell on the way.
LookTarget FindOpenDoorAlong(const World& world, const game::FurnitureCatalog* catalog, const HandAim& aim,
                             float length)
{
    LookTarget target;
    for (float along = 0.0f; along <= length; along += kDoorSearchStep) {
        const Vector3 point = aim.origin + aim.direction * along;
        const PlacedFurniture* piece = FindPieceAt(world.marks.pieceStore, CellOf(point.x), CellOf(point.y), CellOf(point.z));
        if (piece == nullptr || piece->open == 0) continue;
        const game::FurniturePiece* definition = DefinitionOf(catalog, *piece);
        if (!IsDoor(definition)) continue;
        target.kind = LookKind::kOpenDoor;
        target.along = along;
        target.piece = piece;
        target.definition = definition;
        return target;
    }
    return target;
}

}  // namespace

LookTarget FindLookTarget(const World& world, const game::FurnitureCatalog* catalog, const HandAim& aim)
{
    const BlockRayHit hit = RayPickBlock(world, aim.origin, aim.direction, aim.rayLength, false);
    // A hit caps the walk at the block's distance, so a door behind a wall is not found; a miss
    // searches the whole ray.
    LookTarget target = FindOpenDoorAlong(world, catalog, aim, hit.hit ? hit.distance : aim.rayLength);
    target.hit = hit;
    if (target.kind == LookKind::kNone) target.along = hit.distance;
    // Reach is measured from the eye, while hit.distance counts from the ray's origin, which may
    // be another point.
    target.inReach = hit.hit && (hit.point - aim.eye).Length() <= kBlockReach;
    // An open door is returned whatever inReach says, since inReach describes the block hit and
    // not the door.
    if (target.kind != LookKind::kNone || !target.inReach) return target;
    if (hit.block == blocks::kChest) {
        target.kind = LookKind::kChest;
        return target;
    }
    if (const PlacedFurniture* piece = FindPieceAt(world.marks.pieceStore, hit.cell.x, hit.cell.y, hit.cell.z)) {
        target.kind = LookKind::kPiece;
        target.piece = piece;
        target.definition = DefinitionOf(catalog, *piece);
    }
    return target;
}

std::string_view UseVerbOf(const LookTarget& target)
{
    if (target.kind == LookKind::kOpenDoor) return "cerrar";
    if (target.kind == LookKind::kChest) return "abrir";
    // A piece the catalog does not know has a null definition and gets no verb, which also guards
    // the switch below.
    if (target.kind != LookKind::kPiece || target.definition == nullptr) return {};
    switch (target.definition->use) {
    case game::FurnitureUse::kSeat: return "sentarse";
    case game::FurnitureUse::kStorage: return "abrir";
    case game::FurnitureUse::kBed: return "dormir";
    case game::FurnitureUse::kBounty: return "ver las cacerías";
    case game::FurnitureUse::kAltar: return "hacer una ofrenda";
    case game::FurnitureUse::kTomb: return "recuperar tus cosas";
    case game::FurnitureUse::kMerchant: return "comerciar";
    case game::FurnitureUse::kDoor: return target.piece->open != 0 ? "cerrar" : "abrir";
    case game::FurnitureUse::kTravel: return "viajar";
    default: return {};
    }
}
