/*
 * Works off the queue of rail requests that the vehicle system holds. For the driven drill cart,
 * CarryOut first checks the cells to clear, then cuts them into the player's items, then lays one
 * rail taken from the backpack. A refusal or a lack of rails is told through one shared timer. The
 * queue is emptied on every call, so a request is acted on at once or dropped.
 */
#include "session/play/vehicles/drill_rails.h"

#include <algorithm>
#include <span>

#include "content/inventory.h"
#include "content/item_registry.h"
#include "core/translation.h"
#include "rules/mining_rules.h"
#include "session/play/block_queries/site_probes.h"
#include "session/play/loot/item_hand_over.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/opening/session_character.h"
#include "world/liquid_simulation.h"
#include "world/world.h"

namespace {

constexpr const char* kRefusalStart = "El taladro no puede con eso (rompe hasta el grado ";
constexpr const char* kNoRailsMessage = "Sin raíles en la mochila: el taladro pica, pero no puede tender la vía";

bool StopsTheDrill(BlockId block)
{
    return block == blocks::kChest || block == blocks::kFurniture || block == blocks::kFurnitureLight ||
           block == blocks::kIronBars || block == blocks::kCrackedWall || block == blocks::kLockedGate;
}

bool Refuses(const DrillRailsWorld& drill, const Vector3i& cell)
{
    // Depth is tested before the block is read: y -446 may still be drilled, -447 may not.
    if (cell.y < kDeepestDrillY) return true;
    const BlockId block = drill.world.GetBlock(cell.x, cell.y, cell.z);
    return StopsTheDrill(block) || drill.mining.grade[block] > drill.mining.drillGrade ||
           IsInProtectedWall(drill.world, cell);
}

void Tell(DrillRailsWorld& drill, const std::string& text)
{
    // The two texts share this timer, so a refusal also holds back the no-rails message for its
    // duration. A text held back is dropped, not queued.
    if (drill.messageTimer > 0.0f) return;
    PushHudMessage(drill.messages, text);
    drill.messageTimer = kDrillMessageSeconds;
}

bool IsFlowingLava(const DrillRailsWorld& drill, const Vector3i& cell, BlockId block)
{
    return block == blocks::kMagma && drill.lava != nullptr && drill.lava->levels.count(MakeCellKey(cell)) != 0;
}

void Cut(DrillRailsWorld& drill, const Vector3i& cell)
{
    // The block must be read before the cell becomes air, since the lava test and the item lookup
    // below need the old one. Without an item registry the cell is still cleared but yields
    // nothing.
    const BlockId block = drill.world.GetBlock(cell.x, cell.y, cell.z);
    if (block == blocks::kAir || IsWaterBlock(block)) return;
    drill.world.SetBlock(cell.x, cell.y, cell.z, blocks::kAir, BlockEditCause::kHand);
    if (IsFlowingLava(drill, cell, block) || drill.handOver.items == nullptr) return;
    GiveItemOrDrop(drill.handOver, drill.handOver.items->ItemForBlock(block), 1);
}

void LayRail(DrillRailsWorld& drill, const Vector3i& cell)
{
    const BlockId block = drill.world.GetBlock(cell.x, cell.y, cell.z);
    if (!IsPassableBlock(block) || IsWaterBlock(block) ||
        FindPieceAt(drill.world.marks.pieceStore, cell.x, cell.y, cell.z) != nullptr)
        return;
    const game::ItemRegistry* items = drill.handOver.items;
    const std::uint16_t rail = items != nullptr ? items->FindByName("rail") : game::kNoItem;
    // RemoveOneOf takes the rail as part of the test, so it has to come after the checks of the
    // cell; otherwise a blocked tile would cost a rail.
    if (rail == game::kNoItem || !drill.handOver.character.hero.inventory.RemoveOneOf(rail)) {
        Tell(drill, TranslateString(kNoRailsMessage));
        return;
    }
    drill.world.SetBlock(cell.x, cell.y, cell.z, blocks::kRail, BlockEditCause::kHand);
}

void CarryOut(DrillRailsWorld& drill, const RailRequest& request)
{
    const auto cells = std::span(request.clear).first(std::min<std::size_t>(request.clearCount, request.clear.size()));
    // All or nothing: one refused cell stops the whole request before anything is cut, and no rail
    // is laid. Missing rails do not stop the cutting, as they are noticed only afterwards.
    if (std::any_of(cells.begin(), cells.end(), [&](const Vector3i& cell) { return Refuses(drill, cell); })) {
        Tell(drill, DrillRefusal(drill.mining.drillGrade));
        return;
    }
    for (const Vector3i& cell : cells) Cut(drill, cell);
    LayRail(drill, request.railTile);
}

}  // namespace

std::string DrillRefusal(std::int32_t drillGrade)
{
    return TranslateString(kRefusalStart) + std::string(game::ToolGradeName(drillGrade)) + ")";
}

void CarryOutDrillRequests(DrillRailsWorld& drill, std::int32_t drivenVehicle)
{
    const VehicleInstance* cart = FindVehicle(static_cast<const VehicleSystem&>(drill.vehicles), drivenVehicle);
    // The definition index is checked against the list before it is used; a vehicle that is gone
    // or has no drill carries out nothing.
    const bool drills = cart != nullptr && cart->definition < drill.vehicles.definitions.size() &&
                        drill.vehicles.definitions[cart->definition].hasDrill;
    if (drills) {
        for (const RailRequest& request : drill.vehicles.railRequests)
            if (request.vehicleId == drivenVehicle) CarryOut(drill, request);
    }
    drill.vehicles.railRequests.clear();
}
