/*
 * Joins the category tables into one list, built on first use, and paints a model from it by name.
 * Painters are handed a reset model, which SizeContentModel allocates before any voxel is drawn.
 * When two rows share a name, the one joined first wins.
 */
#include "content_models.h"

#include <vector>

namespace {

std::vector<ContentModel> JoinTables()
{
    std::vector<ContentModel> rows;
    for (const std::span<const ContentModel> table :
         {CharacterModelTable(), BeastModelTable(), WildModelTable(), GearModelTable(), TierGearModelTable(),
          TierArmourModelTable(), ItemModelTable(), WornItemModelTable(), FoodModelTable(),
          MaterialModelTable(), EffectModelTable()})
        rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}

}  // namespace

std::span<const ContentModel> ContentModelTable()
{
    static const std::vector<ContentModel> rows = JoinTables();
    return rows;
}

bool PaintContentModel(std::string_view name, VoxelModel& out)
{
    for (const ContentModel& row : ContentModelTable()) {
        if (row.name == name) {
            // Reset only after a match, so an unknown name leaves the caller's model untouched.
            out = VoxelModel{};
            if (row.paint != nullptr) row.paint(out);
            if (row.paintVariant != nullptr) row.paintVariant(out, row.variant);
            // Cleared last, so nothing a painter puts in entry 0 survives.
            out.palette[0] = 0;
            return true;
        }
    }
    return false;
}

VoxelPainter SizeContentModel(VoxelModel& model, int x, int y, int z)
{
    model.Allocate(x, y, z, kModelMaxSide);
    return VoxelPainter{model};
}
