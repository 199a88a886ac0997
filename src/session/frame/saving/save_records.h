// The records a save writes, copied from the session at the moment of the save. They
// change nothing in the session but the world record they fill.
#pragma once

#include <vector>

#include "saves/boats_file.h"
#include "saves/character_record.h"
#include "saves/drops_file.h"
#include "saves/players_file.h"

struct SaveContext;

// The hero as loaded, with what the session keeps live laid over it: the inventory,
// level and experience, the highest level, the evolution tiers, the visited biomes, the
// skill ranks, the contracts and the health fraction.
Character BuildSavedCharacter(const SaveContext& context);

// The world record's clock: time of day, day and play seconds.
void BuildWorldRecord(SaveContext& context);

// The hero's players.json entry: where the body stands and looks, with the bed,
// discoveries and bounties of the record it came with. A dead hero is stored at the
// world's spawn; a riding one, or one off the ground while dead, flying, partly in water
// or magma or on a ladder, on the first block below that holds it up (or water). The
// fall is kept only for a hero in the open air.
PlayerWorldRecord BuildPlayersEntry(const SaveContext& context);

std::vector<BoatRecord> CollectBoatsForSave(const SaveContext& context);

// The saved drops, copied as they are.
std::vector<DropRecord> CollectDropsForSave(const SaveContext& context);
