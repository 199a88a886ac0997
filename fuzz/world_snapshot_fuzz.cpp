// Reads arbitrary bytes as a joining player's world snapshot, once as they are and once
// with the checksum made right, so the reads behind it are reached too. A snapshot that
// applies is packed again from what it gave and must apply to the same edits, clock and
// keys; a refused one leaves the received world untouched and says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "core/hash.h"

#include "saves/world_snapshot.h"
#include "shipped_content.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

using fuzzing::Shipped;

bool Apply(std::span<const std::uint8_t> bytes, ReceivedWorld& out, std::string& error)
{
    const game::FurnitureCatalog& catalog = Shipped().furniture;
    const game::CropBook& book = Shipped().farming;
    const FurnitureFootprint footprint = [&catalog](std::uint16_t item, PlacedFurniture& piece) {
        return game::CopyFurnitureFootprint(catalog, item, piece);
    };
    const CropIndexLookup cropIndexOf = [&book](std::string_view id) { return game::CropIndexOf(book, id); };
    std::vector<std::string> problems;
    return ApplyWorldSnapshot(bytes, Shipped().items, footprint, cropIndexOf, out, problems, error);
}

void CheckApply(std::span<const std::uint8_t> bytes)
{
    ReceivedWorld received;
    received.clockDay = 77;
    std::string error;
    if (!Apply(bytes, received, error)) {
        Check(!error.empty());
        Check(received.clockDay == 77 && received.editLists.empty() && received.oldWorldKeys.empty());
        return;
    }
    Check(received.clockHour >= 0.0f && received.clockHour < 24.0f);
    const game::CropBook& book = Shipped().farming;
    const CropNameLookup cropNameOf = [&book](std::uint16_t index) -> std::string_view {
        return index < book.crops.size() ? std::string_view(book.crops[index].id) : std::string_view();
    };
    const std::vector<std::uint8_t> again =
        BuildWorldSnapshot(received.clockHour, received.clockDay, received.editLists, received.furnitureStore,
                           Shipped().items, received.cropMap, cropNameOf, &received.oldWorldKeys);
    ReceivedWorld reread;
    Check(Apply(again, reread, error));
    Check(reread.editLists == received.editLists);
    Check(reread.clockHour == received.clockHour && reread.clockDay == received.clockDay);
    Check(reread.oldWorldKeys == received.oldWorldKeys);
    Check(reread.cropMap.size() == received.cropMap.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckApply(std::span<const std::uint8_t>(data, size));
    if (size >= 8) {
        std::vector<std::uint8_t> fixed(data, data + size);
        const std::uint32_t sum = Fnv1a32(fixed.data(), fixed.size() - 4);
        for (int i = 0; i < 4; ++i) fixed[fixed.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sum >> (8 * i));
        CheckApply(fixed);
    }
    return 0;
}
