/*
 * Places held furniture in two steps that share a FurniturePreview. The update picks an origin
 * cell from the aim ray, fills in the piece and marks it valid only if all its cells fit; placing
 * then uses that stored piece without casting the ray again. So the update must run first, and
 * heldFurniture must already be set by the caller. Placing pays one item, sends the piece to the
 * LAN session and, for a travel menhir, registers it as well.
 */
#include "session/frame/input/furniture_placing.h"

#include <string_view>
#include <vector>

#include "audio/audio_engine.h"
#include "audio/sound_types.h"

#include "content/furniture_catalog.h"
#include "content/item_definition.h"
#include "net/lan_sends.h"
#include "platform/app_window.h"
#include "saves/key_bindings.h"
#include "session/state/farming/session_farming.h"
#include "session/frame/game_session.h"
#include "session/play/hand/block_placing.h"
#include "session/frame/input/held_item.h"
#include "session/frame/world_objects/menhir_frame.h"
#include "session/play/progression/session_goals.h"
#include "session/play/use/use_messages.h"
#include "session/state/sound/near_sound_reach.h"
#include "session/frame/use/use_seams.h"
#include "world/body_movement.h"
#include "world/placed_furniture.h"
#include "world/ray_pick.h"
#include "world/particle_system.h"
#include "world/world.h"
#include "world/world_coords.h"

namespace {

constexpr std::string_view kTravelMenhirItem = "travel_menhir";

// Passable blocks a piece still may not take.
bool IsKeptClear(BlockId block)
{
    return block == blocks::kLadder || IsRailBlock(block) || block == blocks::kSpikes || block == blocks::kCrop ||
           block == blocks::kFlare;
}

// A cell fits when it is within the height range, clear of the player's body, holds a passable
// block that may be replaced and belongs to no other piece.
bool CellFits(const World& world, const Vector3i& cell, const PhysicsBody& body)
{
    if (cell.y < kMinBlockY || cell.y > kMaxBlockY || CellOverlapsBody(cell, body)) return false;
    const BlockId block = world.GetBlock(cell.x, cell.y, cell.z);
    return IsPassableBlock(block) && !IsKeptClear(block) &&
           FindPieceAt(world.marks.pieceStore, cell.x, cell.y, cell.z) == nullptr;
}

}  // namespace

void UpdateFurniturePreview(FurniturePreview& preview, const World& world, const HandAim& aim,
                            std::uint16_t heldItem, const PhysicsBody& body)
{
    // Starts as false so that each early return below leaves the preview invalid.
    preview.placementValid = false;
    if (preview.heldFurniture == nullptr) return;
    const BlockRayHit hit = RayPickBlock(world, aim.origin, aim.direction, aim.rayLength, false);
    if (!hit.hit || (hit.point - aim.eye).Length() > kBlockReach) return;
    // A small plant gives way to the piece; on other blocks it goes in the cell next to the face
    // hit, so the top of (4, 10, 4) gives (4, 11, 4).
    const Vector3i origin = IsSmallPlantBlock(hit.block) ? hit.cell
                                                         : Vector3i{hit.cell.x + hit.normal.x,
                                                                    hit.cell.y + hit.normal.y,
                                                                    hit.cell.z + hit.normal.z};
    const game::FurniturePiece& definition = *preview.heldFurniture;
    PlacedFurniture& piece = preview.placementPiece;
    piece = PlacedFurniture{};
    piece.x = origin.x;
    piece.y = origin.y;
    piece.z = origin.z;
    piece.item = heldItem;
    piece.width = definition.width;
    piece.depth = definition.depth;
    piece.height = definition.height;
    // The facing follows the direction from the centre of the origin cell to the player, hence the
    // 0.5.
    const std::uint8_t quadrant = FacingFromDirection(body.position.x - (static_cast<float>(origin.x) + 0.5f),
                                                      body.position.z - (static_cast<float>(origin.z) + 0.5f));
    // Turns by the player wrap round: quadrant 3 with rotation 2 gives 5 % 4 = 1.
    piece.facing = static_cast<std::uint8_t>((quadrant + preview.furnitureRotation) % 4);
    preview.placementKind = static_cast<std::uint8_t>(definition.use);
    std::vector<Vector3i> cells;
    ListPieceCells(origin, piece.width, piece.depth, piece.height, piece.facing, cells);
    for (const Vector3i& cell : cells) {
        if (!CellFits(world, cell, body)) return;
    }
    preview.placementValid = true;
}

void HoldBackKeysTypedAfterPlacingAMenhir(GameSession& session)
{
    const game::ItemDefinition* item = HeldItem(session);
    if (session.window != nullptr && item != nullptr && item->id == kTravelMenhirItem)
        session.window->HoldBackPressesAfter(BoundKey(session.settings, "place_block"));
}

void PlaceHeldFurniture(GameSession& session)
{
    FurniturePreview& preview = session.farming.preview;
    game::Inventory& inventory = session.character.hero.inventory;
    const PlacedFurniture piece = preview.placementPiece;
    // In the test below SetPieceBlocks comes last because it changes the world, so it runs only
    // once the preview and the stack have passed.
    const bool lit = preview.heldFurniture != nullptr && preview.heldFurniture->light;
    // The item is paid only for a piece the world took.
    if (!preview.placementValid || inventory.slots[inventory.selectedSlot % inventory.slots.size()].count == 0 ||
        !session.world.world->SetPieceBlocks(piece, lit)) {
        PushUseHint(session.panels.hudMessages, session.hand, "No cabe ahí");
        return;
    }
    inventory.TakeFromSelectedSlot(1);
    // The cells are now taken, so the preview must be worked out again before another piece can be
    // placed.
    preview.placementValid = false;
    const Vector3i origin{piece.x, piece.y, piece.z};
    session.upkeep.particles.EmitBurst(BlockSoundPoint(origin), blocks::kFurniture, kPlaceParticles, 1.0f);
    audio::GetAudioEngine().PlayAt(audio::kSoundBlockPlace, BlockSoundPoint(origin), kPlaceSoundVolume, 1.0f,
                                   kNearSoundReference, kNearSoundMaximum, Vector3{});
    LanSendDoorEvent(session.lanSession, piece.x, piece.y, piece.z, piece.item, piece.facing);
    const game::ItemDefinition* item = session.items != nullptr ? session.items->Get(piece.item) : nullptr;
    // Without a definition the piece still stands, but no menhir is registered and no goal is
    // counted.
    if (item == nullptr) return;
    if (item->id == kTravelMenhirItem) {
        MenhirWorld menhirs = MenhirWorldOf(session);
        RegisterBuiltMenhir(menhirs, {piece.x, piece.y, piece.z}, BoundKey(session.settings, "place_block"));
    }
    CountSessionGoal(session.character, "place", item->id);
}
