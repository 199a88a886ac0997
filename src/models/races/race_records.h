// The plain records of the race rows as drawn: the evolution table of a race, its skin
// (the models that replace some of its parts) and the skin package players exchange.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

inline constexpr std::size_t kEvolutionBranches = 3;
inline constexpr std::size_t kEvolutionStages = 5;
inline constexpr std::size_t kEvolutionSlots = kEvolutionBranches * kEvolutionStages;
// Network slots of the remote players.
inline constexpr std::size_t kRemoteSlotCount = 32;

// The branches and stages of one race (base race or female version). Stage s of branch b
// is entry b * 5 + s; it is reached at hero level 100 * (s + 1).
struct EvolutionTable {
    std::uint32_t branchCount = 0;  // 0: the race has no evolutions
    std::array<std::string, kEvolutionBranches> branchIds;
    std::array<std::string, kEvolutionBranches> branchNames;
    std::array<std::string, kEvolutionSlots> stageNames;
    std::array<std::int32_t, kEvolutionSlots> stageRows{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::string, kEvolutionSlots> femaleStageNames;
    std::array<std::int32_t, kEvolutionSlots> femaleStageRows{-1, -1, -1, -1, -1, -1, -1, -1,
                                                              -1, -1, -1, -1, -1, -1, -1};
};

constexpr std::size_t EvolutionSlot(std::size_t branch, std::size_t stage)
{
    return branch * kEvolutionStages + stage;
}

// One part model of a skin, by part name ("body", "head", a model's last path element...).
struct SkinPart {
    std::string name;
    std::uint16_t model = 0xFFFF;
};

// A skin as drawn: an entry without parts counts as no skin.
struct SkinEntry {
    std::string key;
    std::vector<SkinPart> parts;
    std::uint32_t id = 0;  // content id (SkinSignatureId); 0 without parts
};

// One shareable skin file: its part name and the bytes of its .vox file.
struct SkinFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// What a player sends the others: the skin key and up to eight files.
struct SkinPackage {
    std::string key;
    std::vector<SkinFile> files;
};

// A file received for one network slot, kept while the slot's skin holds it. The bytes are
// kept so that a hash hit is confirmed by comparing them.
struct RemoteSkinFile {
    std::uint64_t hash = 0;
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::int32_t model = -1;  // -1: the file gave no model
};

// The model set a remote slot draws with and the inputs it was built from.
struct SlotModelSet {
    std::int32_t row = -1;  // -1: none built
    std::vector<std::uint8_t> key;
    std::int32_t set = 0;
};

}  // namespace game
