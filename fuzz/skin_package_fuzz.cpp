// Reads arbitrary bytes as a skin package from another player. A package that is accepted
// holds only what the receiver's rules allow and encodes back into the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "models/races/skin_package.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    game::SkinPackage package;
    if (!game::DecodeSkinPackage(bytes, package)) {
        Check(package.key.empty() && package.files.empty());
        return 0;
    }
    Check(size >= game::kSkinPackageMinBytes && size <= game::kSkinPackageMaxBytes);
    Check(game::IsShareableSkinName(package.key));
    Check(package.files.size() <= game::kSkinPackageMaxFiles);
    for (std::size_t i = 0; i < package.files.size(); ++i) {
        Check(game::IsShareableSkinName(package.files[i].name));
        Check(game::IsShareableSkinFile(package.files[i].bytes));
        for (std::size_t j = 0; j < i; ++j) Check(package.files[j].name != package.files[i].name);
    }
    const std::vector<std::uint8_t> encoded = game::EncodeSkinPackage(package);
    Check(encoded.size() == size && std::equal(encoded.begin(), encoded.end(), bytes.begin()));
    return 0;
}
