// The form blocks of a stage in an evolution file: how the form holds weapons and tools,
// rides, carries wings and riders, fits dances, finds its skin, sleeps, dies and ducks
// under a low ceiling. Each reader takes the block's value (null when absent); a value of
// the wrong kind leaves the fields, numbers are clamped, and nothing is reported but the
// library's own lines for model names it cannot resolve.
#pragma once

#include <string>
#include <vector>

#include "core/json_value.h"
#include "models/definitions/creature_species.h"

struct ModelLibrary;

namespace game {

void ReadWeaponsBlock(const data::JsonValue* block, ModelLibrary& library, CreatureSpecies& species,
                      std::vector<std::string>& problems);
// Also cuts the robe model from the library's body model ("robeCut").
void ReadMountBlock(const data::JsonValue* block, ModelLibrary& library, CreatureSpecies& species,
                    std::vector<std::string>& problems);
void ReadWingsBlock(const data::JsonValue* block, CreatureSpecies& species);
void ReadVehicleBlock(const data::JsonValue* block, CreatureSpecies& species);
void ReadToolsBlock(const data::JsonValue* block, ModelLibrary& library, CreatureSpecies& species,
                    std::vector<std::string>& problems);
// Reads the grip pivot from what "weapons" left, so it runs after ReadWeaponsBlock.
void ReadDanceBlock(const data::JsonValue* block, ModelLibrary& library, CreatureSpecies& species,
                    std::vector<std::string>& problems);
// Sets skinFemale from the file's kind whether or not the block is there.
void ReadSkinBlock(const data::JsonValue* block, bool femaleFile, CreatureSpecies& species);
// "sleep", "death" and "roof" (each may be null); the base blocks pass no roof.
void ReadPoseBlocks(const data::JsonValue* sleep, const data::JsonValue* death, const data::JsonValue* roof,
                    ModelLibrary& library, CreatureSpecies& species, std::vector<std::string>& problems);

// Every form block of a stage object in the fixed order: armorFit, weapons, mount, wings,
// vehicle, tools, dance, skin, sleep, death, roof, pet.
void ReadFormBlocks(const data::JsonValue& stage, bool femaleFile, ModelLibrary& library, CreatureSpecies& species,
                    std::vector<std::string>& problems);

}  // namespace game
