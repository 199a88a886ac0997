// Which slots of a boss's pose have a part behind them: a boss animator leaves a slot alone
// when the definition has no part there.
#pragma once

#include "models/definitions/creature_species.h"
#include "models/pose/model_pose.h"

// The part on the bone, or null.
const game::ModelPart* BossBonePart(const game::CreatureSpecies& species, game::BoneId bone);
// The part in the extra slot, or null.
const game::ModelPart* BossExtraPart(const game::CreatureSpecies& species, game::ExtraSlot slot);
// The pose slot of the bone when a part sits on it, else null.
PartTransform* BossBoneSlot(const game::CreatureSpecies& species, ModelPose& pose, game::BoneId bone);
// The pose slot of the extra part when the definition has it, else null.
PartTransform* BossExtraSlot(const game::CreatureSpecies& species, ModelPose& pose, game::ExtraSlot slot);
// Sets all three scale components.
void SetUniformScale(PartTransform& slot, float scale);
