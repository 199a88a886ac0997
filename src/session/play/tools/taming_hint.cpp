/*
 * Builds the sentence that explains taming when the player has no pet. It looks through the
 * creatures around the player for a species that can be tamed and ridden, and words its food,
 * bites and keys. Whenever that search yields nothing, a general sentence is returned instead.
 */
#include "session/play/tools/taming_hint.h"

#include <cstdint>
#include <vector>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "creatures/world/creature_world.h"
#include "models/assets/model_assets.h"
#include "platform/key_codes.h"
#include "saves/key_bindings.h"

namespace {

constexpr float kTameHintRadius = 6.0f;

}  // namespace

std::string TamingHint(const creatures::CreatureWorld* creatures, const ModelAssets* models, const Vector3& player,
                       const game::ItemRegistry* items, const Settings* settings)
{
    const std::string fallback = "No tienes mascota: agachado (Ctrl) y con su comida en la mano, se acerca";
    if (creatures == nullptr || models == nullptr) return fallback;
    const std::vector<game::CreatureSpecies>& species = Species(*models);
    std::vector<std::int32_t> ids;
    creatures->CollectEntitiesInRadius(player, kTameHintRadius, ids);
    for (std::int32_t id : ids) {
        if (id < 0) continue;  // horde units
        const std::int32_t index = creatures->GetSpeciesIndex(id);
        // The index is checked against the species table before use, since a creature may have no
        // species there.
        if (index < 0 || static_cast<std::size_t>(index) >= species.size()) continue;
        const game::CreatureSpecies& s = species[static_cast<std::size_t>(index)];
        // The first creature in the collected order that passes this test settles the hint, and
        // the ones after it are not looked at.
        if (!s.tame.present || !s.tame.mount) continue;
        // Stays null without an item registry or a known food, and the sentence then says "su
        // comida" in place of the name.
        const game::ItemDefinition* food = items != nullptr ? items->Get(items->FindByName(s.tame.food)) : nullptr;
        const std::uint8_t useKey = BoundKey(settings, "use_item");
        const std::string feedKey = useKey == platform::kVkRightButton ? "clic derecho" : KeyDisplayName(useKey);
        const std::string sneakKey = BoundKeyName(settings, "sneak");
        const std::string mountKey = BoundKeyName(settings, "mount");
        return s.name + " se monta cuando es tuyo: agachado (" + sneakKey + ") y con " +
               (food != nullptr ? food->name : std::string("su comida")) + " en la mano se acerca; dale " +
               std::to_string(s.tame.bites) + " con " + feedKey + " y luego " + mountKey + " para montar";
    }
    return fallback;
}
