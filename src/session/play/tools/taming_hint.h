// The taming hint shown while the player has no pet. Reads the creatures, their species,
// the items and the key bindings; changes nothing.
#pragma once

#include <string>

#include "core/vector_math.h"

struct ModelAssets;
struct Settings;

namespace creatures {
class CreatureWorld;
}
namespace game {
struct ItemRegistry;
}

// The hint shown without a pet: how the nearest mount species around the player is tamed,
// or how taming goes. Reads the creatures, their species, the items and the key bindings.
std::string TamingHint(const creatures::CreatureWorld* creatures, const ModelAssets* models, const Vector3& player,
                       const game::ItemRegistry* items, const Settings* settings);
