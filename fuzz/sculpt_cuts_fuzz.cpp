// Reads arbitrary bytes as the sculpt text of a weapon stack (saves and other players send
// it). An accepted text encodes back to itself in upper case, also decodes without the
// weapon, and its sculpted model holds every cut within the 32-cell box.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "models/draw/sculpt_cuts.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

VoxelModel Blade()
{
    VoxelModel blade;
    blade.Allocate(2, 12, 2, kModelMaxSide);
    for (auto& cell : blade.voxels) cell = 1;
    return blade;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const VoxelModel blade = Blade();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<SculptCut> cuts;
    if (!DecodeSculptCuts(text, cuts, &blade)) {
        Check(cuts.empty());
        return 0;
    }
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Check(EncodeSculptCuts(cuts) == upper);
    std::vector<SculptCut> loose;
    Check(DecodeSculptCuts(text, loose) && loose == cuts);

    VoxelModel sculpted;
    Vector3 offset;
    ApplySculptCuts(sculpted, blade, cuts, offset);
    Check(sculpted.sizeX <= kMaxSculptExtent && sculpted.sizeY <= kMaxSculptExtent && sculpted.sizeZ <= kMaxSculptExtent);
    for (const SculptCut& cut : cuts) {
        Check(sculpted.Contains(cut.x + static_cast<int>(offset.x), cut.y + static_cast<int>(offset.y),
                                cut.z + static_cast<int>(offset.z)));
        Check(!CanAddSculptCut(blade, cuts, cut.x, cut.y, cut.z));
    }
    return 0;
}
