// The particles of moving water and lava and the frames of their splash rings. Particles are
// drawn at a sixteenth of a block per voxel, splash frames at a tenth; every model stands on
// its base with its x and z extent centred on the point it is drawn at.
#include <array>

#include "content_models.h"

namespace {

// Palette indices shared by all the colour arrays below. They start at 1 because entry 0 is
// cleared after painting.
constexpr std::uint8_t kLight = 1, kBody = 2, kDeep = 3;

constexpr std::array<std::uint32_t, 3> kWaterColours = {0xF4FAFF, 0x9CCBF0, 0x4E8FD0};
constexpr std::array<std::uint32_t, 3> kFoamColours = {0xFFFFFF, 0xE4F0F8, 0xC4DCEC};
constexpr std::array<std::uint32_t, 3> kMistColours = {0xEEF4FA, 0xDCE6F0, 0xC8D6E4};
constexpr std::array<std::uint32_t, 3> kLavaColours = {0xFFE080, 0xFF8A20, 0xD23A10};
constexpr std::array<std::uint32_t, 3> kSmokeColours = {0x7A7470, 0x5A5450, 0x3E3A38};
constexpr std::array<std::uint32_t, 3> kCrustColours = {0x6A3A24, 0x3C2A22, 0x241A16};

// Sizes the model, then loads its palette, so a painter only has to draw. The colours must come in
// the order light, body, deep, since the painters refer to them by those indices alone.
VoxelPainter Start(VoxelModel& model, int x, int y, int z, std::span<const std::uint32_t> colours)
{
    const VoxelPainter p = SizeContentModel(model, x, y, z);
    p.SetPalette(colours);
    return p;
}

void WaterBubble(VoxelModel& m)
{
    const VoxelPainter p = Start(m, 3, 3, 3, kWaterColours);
    p.FillEllipsoid(0, 0, 0, 2, 2, 2, kBody, false);
    p.RecolourBox(0, 2, 0, 0, 2, 0, kLight);
}

void WaterFoam(VoxelModel& m)
{
    const VoxelPainter p = Start(m, 5, 1, 5, kFoamColours);
    p.FillEllipsoid(0, 0, 0, 4, 0, 4, kLight, false);
    p.RecolourBox(1, 0, 3, 1, 0, 3, kBody);
    p.RecolourBox(3, 0, 1, 3, 0, 1, kDeep);
}

void WaterDrop(VoxelModel& m)
{
    const VoxelPainter p = Start(m, 2, 3, 2, kWaterColours);
    p.FillBox(0, 0, 0, 1, 1, 1, kBody);
    // The body fills layers 0 and 1; this single voxel over one corner gives the drop its tip.
    p.FillBox(0, 2, 0, 0, 2, 0, kLight);
}

void WaterMist(VoxelModel& m)
{
    const VoxelPainter p = Start(m, 4, 3, 4, kMistColours);
    p.FillEllipsoid(0, 0, 0, 3, 2, 3, kBody, false);
    p.RecolourBox(0, 2, 0, 3, 2, 3, kLight);
}

void LavaBubble(VoxelModel& m)
{
    const VoxelPainter p = Start(m, 3, 2, 3, kLavaColours);
    p.FillEllipsoid(0, 0, 0, 2, 1, 2, kBody, true);
    p.RecolourBox(1, 1, 1, 1, 1, 1, kLight);
}

void LavaBubblePop(VoxelModel& m)
{
    const VoxelPainter p = Start(m, 5, 1, 5, kLavaColours);
    p.FillEllipsoid(0, 0, 0, 4, 0, 4, kBody, false);
    // Opens the 5 x 5 disc into a ring by emptying its middle 3 x 3. The centre spark has to be
    // filled after this, or it would be cleared too.
    p.ClearBox(1, 0, 1, 3, 0, 3);
    p.FillBox(2, 0, 2, 2, 0, 2, kLight);
}

void LavaEmber(VoxelModel& m)
{
    const VoxelPainter p = Start(m, 2, 2, 2, kLavaColours);
    p.FillBox(0, 0, 0, 1, 1, 1, kLight);
    // One of the eight voxels turns darker; the other seven stay bright.
    p.RecolourBox(0, 0, 0, 0, 0, 0, kBody);
}

void LavaSmoke(VoxelModel& m)
{
    const VoxelPainter p = Start(m, 4, 4, 4, kSmokeColours);
    p.FillEllipsoid(0, 0, 0, 3, 3, 3, kBody, false);
    // The top and bottom layers are recoloured, leaving layers 1 and 2 in the body colour.
    p.RecolourBox(0, 3, 0, 3, 3, 3, kLight);
    p.RecolourBox(0, 0, 0, 3, 0, 3, kDeep);
}

void LavaCrust(VoxelModel& m)
{
    const VoxelPainter p = Start(m, 5, 1, 4, kCrustColours);
    p.FillEllipsoid(0, 0, 0, 4, 0, 3, kBody, false);
    p.RecolourBox(1, 0, 1, 2, 0, 1, kDeep);
    p.RecolourBox(3, 0, 2, 3, 0, 2, kLight);
}

// One frame of a splash: a crown that widens and sinks as the frames go on.
void SplashFrame(VoxelModel& m, int frame, std::span<const std::uint32_t> colours)
{
    // Indexed by frame without a check, so frame must be 0 to 4; a longer splash needs another
    // height here.
    static constexpr std::array<int, 5> kWallHeight = {3, 5, 4, 3, 1};
    // The width grows by one voxel on each side per frame: frame 0 is 5 wide and 3 high, frame 4
    // is 13 wide and 1 high.
    const int width = 5 + 2 * frame;
    const int height = kWallHeight[frame];
    const VoxelPainter p = Start(m, width, height, width, colours);
    p.FillBox(0, 0, 0, width - 1, height - 1, width - 1, kBody);
    // Hollows the block from y = 1 up, which keeps the floor layer and walls one voxel thick. In
    // frame 0 this empties a 3 x 3 shaft through layers 1 and 2.
    p.ClearBox(1, 1, 1, width - 2, height - 1, width - 2);
    p.RecolourBox(0, height - 1, 0, width - 1, height - 1, width - 1, kLight);
    // Must follow the rim pass: in frame 4 the rim and the floor are the same layer, and the light
    // colour would otherwise cover the deep one.
    p.RecolourBox(1, 0, 1, width - 2, 0, width - 2, kDeep);
    // Round the crown's corners off.
    p.ClearBox(0, 0, 0, 0, height - 1, 0);
    // Each corner column goes over its full height, floor included, so frame 0 keeps 21 of its 25
    // floor voxels.
    p.ClearBox(width - 1, 0, 0, width - 1, height - 1, 0);
    p.ClearBox(0, 0, width - 1, 0, height - 1, width - 1);
    p.ClearBox(width - 1, 0, width - 1, width - 1, height - 1, width - 1);
}

// The frame is a template argument because a table row holds a plain function pointer that
// receives only the model; each instance is a separate painter with its frame built in.
template <int Frame>
void WaterSplash(VoxelModel& m)
{
    SplashFrame(m, Frame, kWaterColours);
}

template <int Frame>
void LavaSplash(VoxelModel& m)
{
    SplashFrame(m, Frame, kLavaColours);
}

void WaterSplat(VoxelModel& m)
{
    const VoxelPainter p = Start(m, 6, 1, 6, kWaterColours);
    p.FillEllipsoid(0, 0, 0, 5, 0, 5, kBody, false);
    p.RecolourBox(2, 0, 2, 3, 0, 3, kLight);
}

// These rows set only the plain painter and leave paintVariant null. Each splash row's name suffix
// matches its template argument, so the two must be changed together.
constexpr std::array kEffectModels = {
    ContentModel{"fx/water_bubble", WaterBubble},
    ContentModel{"fx/water_foam", WaterFoam},
    ContentModel{"fx/water_drop", WaterDrop},
    ContentModel{"fx/water_mist", WaterMist},
    ContentModel{"fx/lava_bubble", LavaBubble},
    ContentModel{"fx/lava_bubble_pop", LavaBubblePop},
    ContentModel{"fx/lava_ember", LavaEmber},
    ContentModel{"fx/lava_smoke", LavaSmoke},
    ContentModel{"fx/lava_crust", LavaCrust},
    ContentModel{"fx/splash_water_0", WaterSplash<0>},
    ContentModel{"fx/splash_water_1", WaterSplash<1>},
    ContentModel{"fx/splash_water_2", WaterSplash<2>},
    ContentModel{"fx/splash_water_3", WaterSplash<3>},
    ContentModel{"fx/splash_water_4", WaterSplash<4>},
    ContentModel{"fx/splash_lava_0", LavaSplash<0>},
    ContentModel{"fx/splash_lava_1", LavaSplash<1>},
    ContentModel{"fx/splash_lava_2", LavaSplash<2>},
    ContentModel{"fx/splash_lava_3", LavaSplash<3>},
    ContentModel{"fx/splash_lava_4", LavaSplash<4>},
    ContentModel{"fx/water_splat", WaterSplat},
};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run.
std::span<const ContentModel> EffectModelTable() { return kEffectModels; }
