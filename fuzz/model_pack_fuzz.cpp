// Reads arbitrary bytes as a model pack. A pack that reads is written out again from what
// was read and must give the same bytes, so nothing outside its parts was accepted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "net/bulk_model_pack.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

void PutName(std::vector<std::uint8_t>& out, const std::string& name)
{
    out.push_back(static_cast<std::uint8_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    ModelPack pack;
    if (!ParseModelPack(bytes, pack)) {
        Check(pack.name.empty() && pack.parts.empty());
        return 0;
    }
    Check(pack.parts.size() <= kModelPackMaxParts);
    std::vector<std::uint8_t> again{'V', 'O', 'S', 'K', 1};
    PutName(again, pack.name);
    again.push_back(static_cast<std::uint8_t>(pack.parts.size()));
    for (const ModelPackPart& part : pack.parts) {
        Check(part.model.size() >= kModelPartMinBytes && part.model.size() <= kModelPartMaxBytes);
        PutName(again, part.name);
        const auto length = static_cast<std::uint32_t>(part.model.size());
        for (int i = 0; i < 4; ++i) again.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
        again.insert(again.end(), part.model.begin(), part.model.end());
    }
    Check(again.size() == size && std::equal(again.begin(), again.end(), data));
    return 0;
}
