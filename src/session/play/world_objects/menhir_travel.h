// A travel between menhirs: the checks before it starts, the charge that moving or a hit
// cancels, and the arrival that pays the experience and starts the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "session/play/world_objects/menhir_sharing.h"

struct SessionPlayer;
namespace game {
class HitTargets;
struct CreatureSpecies;
}  // namespace game

// The traveller: the body that must stand still and the creatures that may be fighting him.
struct Traveller {
    SessionPlayer& player;
    const game::HitTargets* creatures = nullptr;
    std::span<const game::CreatureSpecies> species;
    std::int64_t now = 0;  // wall clock, seconds since 1970
};

// Hit within the last 10 s, or a living hostile creature within 8 blocks or lately hit.
bool IsHeroInCombat(const Traveller& traveller, const game::TravelRules& travel);

// The checks in order; a refusal shows its message. True when the charge started.
bool TryMenhirTravel(MenhirWorld& world, const Traveller& traveller, const TravelDestination& row);

// Where a finished charge lands: the destination block and its piece's facing, when the
// piece (or, on a joined client, its record) is still there.
struct TravelLanding {
    Vector3i destination;
    bool menhirThere = false;
    std::uint8_t facing = 0;
};
// The charge of one frame: cancelled with its message, or finished with where to land.
std::optional<TravelLanding> UpdateTravel(MenhirWorld& world, const Traveller& traveller, float dt);
// After the hero stands at the destination: the cost is paid and the rest starts, or
// nothing is paid when the menhir is gone; the arrival's sparkles either way.
void FinishTravel(MenhirWorld& world, const Traveller& traveller, const TravelLanding& landing);

// The key that renames the menu's menhir (the naming it opens leaves out what it typed).
inline constexpr std::uint32_t kTravelMenuRenameKey = 'R';

// The menu's keys of one frame, as the frame read them.
struct TravelMenuInput {
    bool up = false;
    bool down = false;
    bool confirm = false;
    bool rename = false;
    bool switchPublic = false;
    bool mouseMoved = false;
    bool click = false;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
};
// The open menu: closing by distance or death, the selection, naming, the public switch
// and the travel asked for.
void RunTravelMenu(MenhirWorld& world, const Traveller& traveller, const TravelMenuInput& input);
