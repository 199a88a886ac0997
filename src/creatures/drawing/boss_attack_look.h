// How a boss shows its attack on its own body: the attack state given to the pose, the model
// set it is drawn with (fury, attack look, heart blocks), its glow, the moments it is hidden
// and the demiurge's copies. Decided per creature and per pass; nothing here changes the game.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"
#include "models/pose/pose_params.h"

namespace creatures {

class BossPort;

// What a look is decided from besides the creature and its species.
struct BossLookContext {
    const BossPort* port = nullptr;  // none: the looks that need a body point stay plain
    Vector3 player;                  // the player position of the last tick
    float effectClock = 0.0f;        // the attack effects' clock
};

struct BossLook {
    std::int32_t modelSet = 0;
    float glow = 0.0f;
    std::uint32_t glowColour = 0;  // 0xRRGGBB
    bool glowOn = false;
    bool hidden = false;
};

// The attack id, step, times, alert and variant inputs of the pose (for bosses and species
// with an idle set), with the head overrides of some animation sets.
void FillBossAttackInputs(const Creature& creature, const game::CreatureSpecies& species,
                          const BossLookContext& context, PoseParams& params);

// The ring serpent's arena is known and the creature stands past the angle its roll may reach.
bool OutsideArenaAllowedAngle(const Creature& creature, const BossPort& port);

// The model set, glow and hidden flag of this draw; `variantInput` is the pose's bossPhase.
BossLook ChooseBossLook(const Creature& creature, const game::CreatureSpecies& species, float variantInput,
                        const BossLookContext& context);

// The demiurge's three copies during its attack 163, each a point and a facing; false when
// none are drawn this pass.
struct BossCopies {
    Vector3 points[3];
    float yaws[3] = {0.0f, 0.0f, 0.0f};
};
bool PlaceBossCopies(const Creature& creature, const game::CreatureSpecies& species, BossCopies& copies);

}  // namespace creatures
