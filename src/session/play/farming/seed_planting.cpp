/*
 * Resolves the seed's crop in the loaded book, picks the cell, checks the soil below it and
 * plants. The seed is taken and the peers are told only after the world accepted the crop, so a
 * refusal changes nothing but the hints.
 */
#include "session/play/farming/seed_planting.h"

#include "content/farming.h"
#include "content/inventory.h"
#include "content/item_definition.h"
#include "net/lan_sends.h"
#include "net/lan_session.h"
#include "session/play/farming/farming_world.h"
#include "session/state/farming/session_farming.h"
#include "world/ray_pick.h"
#include "world/world.h"

void PlantSeeds(FarmingWorld& farm, const game::ItemDefinition& seeds, const BlockRayHit& hit, std::int64_t now)
{
    World& world = farm.world;
    const game::CropBook* book = farm.crops;
    // No book and an unknown crop both end as -1 and share one refusal.
    const std::int32_t index = book != nullptr ? game::FindCrop(*book, seeds.plants) : -1;
    if (index < 0) {
        PushFarmingHint(farm, "Ese cultivo no existe en los mods");
        return;
    }
    const game::CropDefinition& crop = book->crops[static_cast<std::size_t>(index)];
    const Vector3i target = IsLandPlant(hit.block) ? hit.cell : Vector3i{hit.cell.x, hit.cell.y + 1, hit.cell.z};
    if (!game::CropAcceptsSoil(crop, world.GetBlock(target.x, target.y - 1, target.z))) {
        PushFarmingHint(farm, crop.soil.empty() ? "Se planta en tierra arada: usa una azada"
                                                : crop.name + " no crece en este suelo");
        return;
    }
    // The seed is checked before the planting so a crop never grows from a seed not paid.
    game::Inventory& inventory = farm.inventory;
    // The modulo keeps the slot index in range, and an empty slot stops the test before PlantCrop
    // runs. Both failures give the same hint.
    if (inventory.slots[inventory.selectedSlot % inventory.slots.size()].count == 0 ||
        !world.PlantCrop(target, static_cast<std::uint32_t>(index), now)) {
        PushFarmingHint(farm, "No hay sitio para plantar");
        return;
    }
    inventory.TakeFromSelectedSlot(1);
    LanSendIntEvent(farm.lan, kLanEventCropPlanted, target.x, target.y, target.z, index);
}
