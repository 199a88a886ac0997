// Race skins: .vox files in "skins/<key>/<part>.vox" of the data folder that replace part
// models of the race rows, the packages the local player sends, and the skins received for
// each network slot.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/definitions/creature_species.h"
#include "models/races/race_records.h"

struct ModelAssets;
class IRenderDevice;

namespace game {

// The skin file name of a bone for evolved forms: body, head, hand (both), foot (both).
std::optional<std::string_view> PartSlotName(BoneId bone);

// An evolution form's own skin folder when it has one, else the record's id (forms and
// female versions carry their base race's id); empty for a row outside the list.
std::string SkinKey(const ModelAssets& assets, std::int32_t row);

// The row whose skin an evolution form borrows: its base race, or the base race's female
// version for a female form; other rows unchanged.
std::int32_t SkinSourceRow(const ModelAssets& assets, std::int32_t row);

// Fills raceSkins and raceSkinPackages, one entry per race row. A key or part name that is
// no valid model name is never looked for; a file the receivers would refuse is used here,
// left out of the package, and reported once.
void LoadSkins(ModelAssets& assets, const std::string& dataFolder, std::vector<std::string>& problems);

// The content id of the entry (equal contents share one id for the run); sorts its parts.
std::uint32_t SkinSignatureId(ModelAssets& assets, SkinEntry& entry);

// The package the local player sends for its character's race row.
// The own skin as it is sent to the other players.
std::vector<std::uint8_t> LocalSkinPackage(const ModelAssets& assets, std::int32_t row);

// Installs a package received from a network slot (32 and above are ignored); a refused
// or empty package clears the slot's skin. Files already held by any slot (same hash and
// bytes) are not decoded again; the slot keeps only the files of its latest package, so
// an empty package also drops what a player who left had sent.
// Puts on the skin another player sent.
void InstallRemoteSkin(ModelAssets& assets, std::int32_t slot, std::span<const std::uint8_t> bytes,
                       IRenderDevice* device);

}  // namespace game
