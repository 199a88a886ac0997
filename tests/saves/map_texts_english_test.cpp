// The map file's and the received world's problem lines, as the loaders make them,
// each with English in the game's own language files.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "core/hash.h"
#include "saves/map_file.h"
#include "saves/world_snapshot.h"
#include "support/english_expectation.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Reseal(Bytes& bytes)
{
    const std::uint32_t sum = Fnv1a32(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<std::uint8_t>(sum >> (8 * i));
}

class MapTextsInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(MapTextsInEnglish, MapFileProblems)
{
    Bytes good;
    WorldMap map;
    map.markers.push_back({1, 0, 0, "Torre", false});
    WriteMapFile(map, nullptr, good);
    const std::vector<std::function<void(Bytes&)>> damages = {
        [](Bytes& b) { b[0] = 'X'; },
        [](Bytes& b) { b[4] = 2; Reseal(b); },
        [](Bytes& b) { b[10] ^= 1; },
        [](Bytes& b) { b[16] = 9; Reseal(b); },
    };
    std::vector<std::string> errors;
    for (const auto& damage : damages) {
        Bytes bad = good;
        damage(bad);
        std::string error;
        ASSERT_FALSE(ReadMapFile(map, bad, error, false));
        errors.push_back(error);
    }
    errors.push_back("no se pudo leer el mapa");
    errors.push_back("/juegos/saves/Mundo/map.bin: está dañado y no se pudo apartar; no se sobrescribe");
    for (const std::string& text : errors) ExpectEnglish(text);
}

TEST_F(MapTextsInEnglish, ReceivedWorldProblems)
{
    const game::ItemRegistry registry;
    const CropNameLookup names = [](std::uint16_t) -> std::string_view { return ""; };
    const CropIndexLookup indexes = [](std::string_view) -> std::int32_t { return -1; };
    EditLists edits;
    RecordBlockEdit(edits, 1, 1, 1, 250);
    const Bytes good = BuildWorldSnapshot(3.0f, 1, edits, FurnitureStore {}, registry, CropRecords {}, names, nullptr);
    const std::vector<std::function<void(Bytes&)>> damages = {
        [](Bytes& b) { b[0] = 'X'; },
        [](Bytes& b) { b[9] ^= 1; },
        [](Bytes& b) { b[4] = 7; Reseal(b); },
        [](Bytes& b) { b.insert(b.end() - 4, 0); Reseal(b); },
        [](Bytes& b) { b[20] ^= 1; Reseal(b); },  // the region's record names another region
    };
    std::vector<std::string> texts;
    for (const auto& damage : damages) {
        Bytes bad = good;
        damage(bad);
        ReceivedWorld received;
        std::vector<std::string> problems;
        std::string error;
        ASSERT_FALSE(ApplyWorldSnapshot(bad, registry, nullptr, indexes, received, problems, error));
        texts.push_back(error);
    }
    ReceivedWorld received;
    std::vector<std::string> problems;
    std::string error;
    ASSERT_TRUE(ApplyWorldSnapshot(good, registry, nullptr, indexes, received, problems, error)) << error;
    ASSERT_EQ(problems.size(), 1u);
    texts.push_back(problems[0]);
    for (const std::string& text : texts) ExpectEnglish(text);
}

}  // namespace
