/*
 * Each icon is made by projecting a voxel model onto a small pixel grid. RasterizeModelIcon picks
 * a view from the model's proportions, fits the projected voxels inside a one-pixel margin, paints
 * the visible faces through a depth buffer, outlines the result and packs it into rectangles.
 * Colour 0 means an empty pixel from painting to packing, so painted pixels must never be 0. The
 * fit and the painting have to share one view and one centre, because the scale and origins hold
 * only for that pair. BuildItemIcon stores both grid sizes in the table, and DrawItemIcon later
 * reads only those stored rectangles.
 */
#include "models/item_icons.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/ui_batch.h"

namespace {

constexpr std::uint32_t kOutlineColor = 0xE0140F0Cu;  // red 12, green 15, blue 20, alpha 224
constexpr float kEmptyDepth = -1e9f;
// Faces almost edge-on to the viewer are skipped, since they would cover next to no pixels.
constexpr float kFacingAwayLimit = 0.01f;
// Samples stop 1% short of each face edge. The outermost corner of the widest extent maps to
// exactly grid - 1, the margin column, and this inset keeps paint out of it.
constexpr float kFaceSampleSpan = 0.98f;
constexpr float kDiagonalTiltRadians = 0.488692f;  // 28 degrees
constexpr float kFlatTiltRadians = 0.314159f;      // 18 degrees
constexpr float kHalfSqrt2 = 0.70710677f;
// The light from the upper left, toward the viewer, as (right, up, toward) components.
constexpr float kLightR = -0.40616f;
// The three components form a unit vector, so a face turned straight at the light gets a light
// value of 1.
constexpr float kLightU = 0.76720f;
constexpr float kLightD = 0.49642f;

struct V3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator-(V3 a) { return {-a.x, -a.y, -a.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A vector too short to have a direction becomes +z instead of dividing by almost zero.
V3 Normalize(V3 a)
{
    const float length = std::sqrt(Dot(a, a));
    if (length <= 1e-6f)
        return {0.0f, 0.0f, 1.0f};
    return a * (1.0f / length);
}
// Axes are numbered 0 for x, 1 for y and 2 for z, the same numbering ChooseView sorts.
V3 AxisVector(int axis)
{
    V3 v;
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = 1.0f;
    return v;
}

// Three perpendicular unit vectors, with right × up = toward in every view below; dot products
// with them turn a model point into icon coordinates and depth.
struct ViewFrame {
    V3 right;
    V3 up;
    V3 toward;  // toward the viewer
};

ViewFrame ThreeQuarterView()
{
    ViewFrame f;
    // The viewer stands on the +x, +y, +z side, so exactly the three positive faces of a voxel can
    // show.
    f.toward = Normalize({0.8f, 0.85f, 1.0f});
    // With no y component, right stays level and the model's vertical edges stay vertical in the
    // icon.
    f.right = Normalize({f.toward.z, 0.0f, -f.toward.x});
    f.up = Cross(f.toward, f.right);
    return f;
}

// Long items lie across the icon with their long axis toward the upper right.
ViewFrame DiagonalView(int smallest, int middle, int largest, bool tipUp)
{
    ViewFrame f;
    // The thinnest axis faces the viewer, leaned 28 degrees toward the middle one so that the
    // item's thickness shows.
    f.toward = Normalize(AxisVector(middle) * std::sin(kDiagonalTiltRadians) +
                         AxisVector(smallest) * std::cos(kDiagonalTiltRadians));
    const V3 along = tipUp ? AxisVector(largest) : -AxisVector(largest);
    const V3 across = Cross(along, f.toward);
    // Turning the pair by 45 degrees gives along equal parts of right and up, which is what points
    // the tip to the upper right; without tipUp the negative end of the axis goes there.
    f.right = (along + across) * kHalfSqrt2;
    f.up = (along - across) * kHalfSqrt2;
    return f;
}

ViewFrame FlatView(int smallest)
{
    ViewFrame f;
    V3 upHint;
    // A model thinnest in y is seen from above with -z at the top of the icon. The y hint of the
    // other branch could not serve here: it would be parallel to the view direction and vanish in
    // the projection below.
    if (smallest == 1) {
        f.toward = Normalize({0.0f, 1.0f, 0.55f});
        upHint = {0.0f, 0.0f, -1.0f};
    } else {
        f.toward = Normalize(AxisVector(smallest) * std::cos(kFlatTiltRadians) + V3{0.0f, std::sin(kFlatTiltRadians), 0.0f});
        upHint = {0.0f, 1.0f, 0.0f};
    }
    // Removing the part of the hint that lies along the view direction leaves an up vector
    // perpendicular to it.
    f.up = Normalize(upHint - f.toward * Dot(upHint, f.toward));
    f.right = Cross(f.up, f.toward);
    return f;
}

ViewFrame ChooseView(const VoxelModel& model, std::uint8_t viewMode, bool tipUp)
{
    const std::array<std::int32_t, 3> sizes{model.sizeX, model.sizeY, model.sizeZ};
    std::array<int, 3> axes{0, 1, 2};
    // The stable sort keeps x, y, z order between equal sides, so a model always gets the same
    // view. For 12 x 12 x 2 the smallest is z, the middle x and the largest y.
    std::stable_sort(axes.begin(), axes.end(), [&](int a, int b) { return sizes[a] < sizes[b]; });
    const int s = axes[0];
    const int m = axes[1];
    const int l = axes[2];
    std::uint8_t mode = viewMode;
    if (mode == kIconViewAutomatic) {
        const float ss = static_cast<float>(sizes[s]);
        const float sm = static_cast<float>(sizes[m]);
        const float sl = static_cast<float>(sizes[l]);
        // The long test comes first. Sides 1, 3, 16 are diagonal since 16 >= 4.8; sides 2, 12, 12
        // fail that (12 < 19.2) but are flat since 12 >= 5; a cube fails both and gets the
        // three-quarter view.
        mode = sl >= 1.6f * sm ? kIconViewDiagonal : sm >= 2.5f * ss ? kIconViewFlat : kIconViewThreeQuarter;
    }
    switch (mode) {
    case kIconViewDiagonal:
        return DiagonalView(s, m, l, tipUp);
    case kIconViewFlat:
        return FlatView(s);
    default:
        return ThreeQuarterView();
    }
}

// The step dx, dy, dz finds the neighbour that may hide the face, and the two tangents span its
// surface for sampling.
struct FaceDirection {
    V3 normal;
    int dx, dy, dz;
    V3 tangent1;
    V3 tangent2;
};

// +x, -x, +y, -y, +z, -z, each with its two tangent axes.
const std::array<FaceDirection, 6> kFaces{{
    {{1, 0, 0}, 1, 0, 0, {0, 1, 0}, {0, 0, 1}},
    {{-1, 0, 0}, -1, 0, 0, {0, 1, 0}, {0, 0, 1}},
    {{0, 1, 0}, 0, 1, 0, {0, 0, 1}, {1, 0, 0}},
    {{0, -1, 0}, 0, -1, 0, {0, 0, 1}, {1, 0, 0}},
    {{0, 0, 1}, 0, 0, 1, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, 0, 0, -1, {1, 0, 0}, {0, 1, 0}},
}};

// Scales red, green and blue and keeps alpha, for example 200 at shade 0.75 gives 150.
std::uint32_t ShadedColor(std::uint32_t color, float shade)
{
    std::uint32_t packed = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const float value = static_cast<float>((color >> (8 * channel)) & 255u) * shade;
        const auto byte = static_cast<std::uint32_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
        packed |= std::min(byte, 255u) << (8 * channel);
    }
    std::uint32_t alpha = color >> 24;
    // A palette colour without alpha becomes opaque. This also keeps a black voxel from turning
    // into 0, which the later steps would take for an empty pixel.
    if (alpha == 0)
        alpha = 255;
    return packed | (alpha << 24);
}

// The projected bounds in voxel units, and the scale and origins that take them to pixels. The
// bounds start inverted so that the first corner replaces them all.
struct Fit {
    float minR = 1e9f;
    float maxR = -1e9f;
    float minU = 1e9f;
    float maxU = -1e9f;
    float scale = 0.0f;
    float originX = 0.0f;
    float originY = 0.0f;
};

// The projected extent of every filled voxel's corners; false when nothing is filled.
bool FitModel(const VoxelModel& model, const ViewFrame& view, V3 centre, int grid, Fit& fit)
{
    bool any = false;
    for (int z = 0; z < model.sizeZ; ++z) {
        for (int y = 0; y < model.sizeY; ++y) {
            for (int x = 0; x < model.sizeX; ++x) {
                if (model.voxels[model.Index(x, y, z)] == 0)
                    continue;
                any = true;
                for (int corner = 0; corner < 8; ++corner) {
                    const V3 p = V3{static_cast<float>(x + (corner & 1)), static_cast<float>(y + ((corner >> 1) & 1)),
                                    static_cast<float>(z + ((corner >> 2) & 1))} -
                                 centre;
                    const float r = Dot(p, view.right);
                    const float u = Dot(p, view.up);
                    fit.minR = std::min(fit.minR, r);
                    fit.maxR = std::max(fit.maxR, r);
                    fit.minU = std::min(fit.minU, u);
                    fit.maxU = std::max(fit.maxU, u);
                }
            }
        }
    }
    if (!any)
        return false;
    // One pixel is left free on every side, so the outline always has room.
    const float span = static_cast<float>(grid - 2);
    const float extent = std::max(fit.maxR - fit.minR, fit.maxU - fit.minU);
    if (!(extent > 0.0f))
        return false;
    fit.scale = span / extent;
    // The shorter direction is centred. With grid 16 and extents 7 by 3.5, the span is 14, the
    // scale 2, originX 1 and originY (14 - 7) / 2 + 1 = 4.5.
    fit.originX = (span - (fit.maxR - fit.minR) * fit.scale) / 2.0f + 1.0f;
    fit.originY = (span - (fit.maxU - fit.minU) * fit.scale) / 2.0f + 1.0f;
    return true;
}

void PaintModel(const VoxelModel& model, const ViewFrame& view, V3 centre, const Fit& fit, int grid,
                std::vector<std::uint32_t>& colors)
{
    // One depth per pixel, starting far behind any model, so the first sample on a pixel always
    // wins.
    std::vector<float> depths(colors.size(), kEmptyDepth);
    // Neighbouring samples lie at most about half a pixel apart, so a face shows no holes. A scale
    // of 2 gives 5 samples per side, 0.245 voxels or 0.49 pixels apart.
    const int samples = std::max(3, static_cast<int>(std::ceil(2.0f * fit.scale)) + 1);
    const float step = 1.0f / static_cast<float>(samples - 1);
    for (int z = 0; z < model.sizeZ; ++z) {
        for (int y = 0; y < model.sizeY; ++y) {
            for (int x = 0; x < model.sizeX; ++x) {
                const std::uint8_t v = model.voxels[model.Index(x, y, z)];
                if (v == 0)
                    continue;
                const std::uint32_t color = model.palette[v];
                const std::uint8_t emission = model.materials[v];
                for (const FaceDirection& face : kFaces) {
                    // A face against a filled voxel cannot be seen; at the edge of the model there
                    // is no neighbour and the face stays open.
                    if (model.Contains(x + face.dx, y + face.dy, z + face.dz) &&
                        model.voxels[model.Index(x + face.dx, y + face.dy, z + face.dz)] != 0)
                        continue;
                    const float facing = Dot(face.normal, view.toward);
                    if (facing <= kFacingAwayLimit)
                        continue;
                    const float light = Dot(face.normal, view.right) * kLightR + Dot(face.normal, view.up) * kLightU +
                                        facing * kLightD;
                    // Light maps to a shade from 0.5 to 1, so faces turned away from it keep half
                    // their colour.
                    float shade = std::max(light, 0.0f) * 0.5f + 0.5f;
                    // Glowing voxels never go below 0.8, and at emission 255 they show their full
                    // colour from every side.
                    if (emission != 0)
                        shade = std::max(shade, static_cast<float>(emission) / 255.0f * 0.2f + 0.8f);
                    const std::uint32_t pixel = ShadedColor(color, shade);
                    const V3 faceCentre = V3{static_cast<float>(x) + 0.5f + face.normal.x * 0.5f,
                                             static_cast<float>(y) + 0.5f + face.normal.y * 0.5f,
                                             static_cast<float>(z) + 0.5f + face.normal.z * 0.5f} -
                                          centre;
                    for (int i = 0; i < samples; ++i) {
                        const V3 along1 = face.tangent1 * ((static_cast<float>(i) * step - 0.5f) * kFaceSampleSpan);
                        for (int j = 0; j < samples; ++j) {
                            const V3 p = faceCentre + along1 +
                                         face.tangent2 * ((static_cast<float>(j) * step - 0.5f) * kFaceSampleSpan);
                            const auto px = static_cast<int>((Dot(p, view.right) - fit.minR) * fit.scale + fit.originX);
                            // Measured down from maxU, because grid rows count downward while up
                            // points upward.
                            const auto py = static_cast<int>((fit.maxU - Dot(p, view.up)) * fit.scale + fit.originY);
                            if (px < 0 || py < 0 || px >= grid || py >= grid)
                                continue;
                            const std::size_t at = static_cast<std::size_t>(py) * static_cast<std::size_t>(grid) +
                                                   static_cast<std::size_t>(px);
                            const float depth = Dot(p, view.toward);
                            // A greater depth is nearer the viewer. The strict comparison leaves a
                            // pixel to the earlier face on a tie.
                            if (depth > depths[at]) {
                                depths[at] = depth;
                                colors[at] = pixel;
                            }
                        }
                    }
                }
            }
        }
    }
}

// Empty pixels that touch a painted one by a side take the outline colour; touching by a corner is
// not enough.
std::vector<std::uint32_t> Outlined(const std::vector<std::uint32_t>& painted, int grid)
{
    // Neighbours are looked up in the untouched input and the outline goes to a copy, otherwise
    // new outline pixels would count as filled and spread across the grid.
    std::vector<std::uint32_t> out = painted;
    const auto filled = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < grid && y < grid &&
               painted[static_cast<std::size_t>(y) * static_cast<std::size_t>(grid) + static_cast<std::size_t>(x)] != 0;
    };
    for (int y = 0; y < grid; ++y) {
        for (int x = 0; x < grid; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(grid) + static_cast<std::size_t>(x);
            if (painted[at] == 0 && (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1)))
                out[at] = kOutlineColor;
        }
    }
    return out;
}

// Runs of equal colour, row by row; a run that matches one of the row above grows it.
void GridToRects(const std::vector<std::uint32_t>& pixels, int grid, std::vector<IconRect>& out)
{
    // Indices into out of the rectangles that reach the previous row and the current one. Indices
    // stay good when out grows, where pointers would not.
    std::vector<std::size_t> above;
    std::vector<std::size_t> current;
    for (int y = 0; y < grid; ++y) {
        current.clear();
        const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(grid);
        int x0 = 0;
        while (x0 < grid) {
            const std::uint32_t color = row[x0];
            int x1 = x0 + 1;
            while (x1 < grid && row[x1] == color)
                ++x1;
            if (color != 0) {
                // Fits a byte because a run is no longer than the grid, at most 32.
                const auto width = static_cast<std::uint8_t>(x1 - x0);
                // The size of out stands for no match, and is also the index the new rectangle
                // gets when it is pushed.
                std::size_t found = out.size();
                for (std::size_t index : above) {
                    const IconRect& r = out[index];
                    // Only a run with the same start, width and colour extends a rectangle. Pixels
                    // 3 to 6 in one colour on two rows become one rectangle of width 4 and height
                    // 2.
                    if (r.x == x0 && r.width == width && r.color == color) {
                        found = index;
                        break;
                    }
                }
                if (found < out.size()) {
                    ++out[found].height;
                } else {
                    out.push_back({static_cast<std::uint8_t>(x0), static_cast<std::uint8_t>(y), width, 1, color});
                }
                current.push_back(found);
            }
            x0 = x1;
        }
        // An empty row leaves the list empty, so a rectangle never grows across a gap.
        std::swap(above, current);
    }
}

}  // namespace

void RasterizeModelIcon(const VoxelModel& model, std::uint8_t viewMode, bool tipUp, int grid,
                        std::vector<IconRect>& out)
{
    out.clear();
    const std::size_t cells = static_cast<std::size_t>(std::max(model.sizeX, 0)) *
                              static_cast<std::size_t>(std::max(model.sizeY, 0)) *
                              static_cast<std::size_t>(std::max(model.sizeZ, 0));
    // The voxel count must match the sides because the loops index every cell. A grid below 3
    // leaves no room inside the margin, and a refused model leaves out empty.
    if (cells == 0 || model.voxels.size() != cells || grid < 3 || grid > kIconGridLarge)
        return;
    const ViewFrame view = ChooseView(model, viewMode, tipUp);
    const V3 centre{static_cast<float>(model.sizeX) / 2.0f, static_cast<float>(model.sizeY) / 2.0f,
                    static_cast<float>(model.sizeZ) / 2.0f};
    Fit fit;
    if (!FitModel(model, view, centre, grid, fit))
        return;
    std::vector<std::uint32_t> colors(static_cast<std::size_t>(grid) * static_cast<std::size_t>(grid), 0);
    PaintModel(model, view, centre, fit, grid, colors);
    GridToRects(Outlined(colors, grid), grid, out);
}

void BuildItemIcon(ItemIconTable& table, std::uint16_t itemId, const VoxelModel& model, std::uint8_t viewMode,
                   bool tipUp)
{
    if (table.icons.size() <= itemId)
        table.icons.resize(static_cast<std::size_t>(itemId) + 1);
    // Taken after the resize, which can move the entries.
    ItemIcon& icon = table.icons[itemId];
    RasterizeModelIcon(model, viewMode, tipUp, kIconGridLarge, icon.rects32);
    RasterizeModelIcon(model, viewMode, tipUp, kIconGridSmall, icon.rects16);
    icon.valid = !icon.rects32.empty() && !icon.rects16.empty();
}

bool DrawItemIcon(const ItemIconTable& table, UiBatch& batch, std::uint16_t itemId, float x, float y, float size,
                  std::uint8_t alpha)
{
    if (itemId >= table.icons.size() || !table.icons[itemId].valid)
        return false;
    const ItemIcon& icon = table.icons[itemId];
    // From 32 pixels up the large grid is used, below that the small one.
    const bool large = size >= static_cast<float>(kIconGridLarge);
    const std::vector<IconRect>& rects = large ? icon.rects32 : icon.rects16;
    const float base = static_cast<float>(large ? kIconGridLarge : kIconGridSmall);
    float scale = size / base;
    // Enlarging uses whole factors to keep pixels even, and the rest becomes a border: size 48
    // draws at factor 1 with an offset of 8. Below 16 the factor stays fractional, so size 12 uses
    // 0.75 and fills the square.
    if (size >= base)
        scale = std::floor(scale);
    const float offset = (size - base * scale) * 0.5f;
    // Rounded to whole pixels so that the rectangles keep sharp edges.
    const float x0 = std::floor(x + offset + 0.5f);
    const float y0 = std::floor(y + offset + 0.5f);
    for (const IconRect& r : rects) {
        const float w = static_cast<float>(r.width) * scale;
        const float h = static_cast<float>(r.height) * scale;
        if (!(w > 0.0f) || !(h > 0.0f))
            continue;
        std::uint32_t color = r.color;
        if (alpha != 255) {
            // Scales the colour's own alpha, so the outline's 224 at alpha 128 becomes 112.
            const std::uint32_t a = ((color >> 24) * alpha) / 255u;
            color = (color & 0x00FFFFFFu) | (a << 24);
        }
        batch.FillRect(x0 + static_cast<float>(r.x) * scale, y0 + static_cast<float>(r.y) * scale, w, h, color);
    }
    return true;
}
