#include "render/render_device.h"

namespace {

// Past this many pending regions one whole upload costs less than the pieces.
constexpr std::size_t kMostPendingRegions = 16;

}  // namespace

void MarkPictureChanged(UiPicture& picture)
{
    picture.changed = true;
    picture.changedRegions.clear();
}

void MarkPictureRegionChanged(UiPicture& picture, const UiPictureRegion& region)
{
    if (region.width == 0 || region.height == 0)
        return;
    if (!picture.changed) {
        picture.changed = true;
        picture.changedRegions.assign(1, region);
        return;
    }
    // An empty list while changed already stands for the whole picture.
    if (picture.changedRegions.empty())
        return;
    if (picture.changedRegions.size() >= kMostPendingRegions) {
        MarkPictureChanged(picture);
        return;
    }
    picture.changedRegions.push_back(region);
}

void MarkPictureSent(UiPicture& picture)
{
    picture.changed = false;
    picture.changedRegions.clear();
}
