/*
 * Collects quads for a frame and sends them to the device in the order they were added. Quad q
 * owns vertices 4q to 4q + 3 and indices 6q to 6q + 5, and the flush finds pictures and cuts draws
 * by that numbering, so a new shape must append whole quads. A frame runs from BeginFrame through
 * the drawing calls to Flush, which sends the runs between pictures through SendQuads.
 */
#include "render/ui_batch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/translation.h"
#include "render/glyph_atlas.h"

namespace {

constexpr float kMinLineLength = 0.001f;
constexpr float kBehindCameraW = 0.001f;

// Splits the colour word from its lowest byte up: 0xFF00FF7C gives red 124, green 255, blue 0,
// alpha 255.
UiVertex MakeVertex(float x, float y, float u, float v, std::uint32_t color)
{
    return {x,
            y,
            u,
            v,
            static_cast<std::uint8_t>(color & 255u),
            static_cast<std::uint8_t>((color >> 8) & 255u),
            static_cast<std::uint8_t>((color >> 16) & 255u),
            static_cast<std::uint8_t>(color >> 24)};
}

}  // namespace

// Only values are copied, so a later change to the atlas shows here after it is attached again.
void UiBatch::AttachAtlas(const GlyphAtlas& atlas)
{
    glyphAdvance = static_cast<float>(atlas.glyphAdvance);
    lineHeight = static_cast<float>(atlas.lineHeight);
    atlasReady = atlas.ready;
}

void UiBatch::BeginFrame()
{
    TrimTranslationDrawCache();
    vertices.clear();
    indices.clear();
    // Picture entries point into the vertex list by number, so they must go whenever it is
    // emptied.
    pictures.clear();
}

// Corners run top left, top right, bottom right, bottom left, and the two triangles share the
// diagonal from the first to the third. Sizes are not checked here.
void UiBatch::AddQuad(float x, float y, float w, float h, float u0, float v0, float u1, float v1, std::uint32_t color)
{
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(MakeVertex(x, y, u0, v0, color));
    vertices.push_back(MakeVertex(x + w, y, u1, v0, color));
    vertices.push_back(MakeVertex(x + w, y + h, u1, v1, color));
    vertices.push_back(MakeVertex(x, y + h, u0, v1, color));
    for (std::uint32_t offset : {0u, 1u, 2u, 2u, 3u, 0u}) {
        indices.push_back(base + offset);
    }
}

std::uint32_t UiBatch::AddQuadRoom(std::uint32_t count)
{
    const auto first = static_cast<std::uint32_t>(vertices.size() / 4);
    // The new indices are zero until PutSolidQuad writes them. An unwritten one would point at
    // vertex 0 and wrap below zero when SendQuads rebases a later piece.
    vertices.resize(vertices.size() + 4 * static_cast<std::size_t>(count));
    indices.resize(indices.size() + 6 * static_cast<std::size_t>(count));
    return first;
}

// Overwrites in place and never grows the lists, so the quad must already exist: quad 10 fills
// vertices 40 to 43 and indices 60 to 65.
void UiBatch::PutSolidQuad(std::uint32_t quad, float x, float y, float w, float h, std::uint32_t color)
{
    const std::uint32_t base = quad * 4;
    UiVertex* corner = vertices.data() + base;
    corner[0] = MakeVertex(x, y, kWhiteTexel, kWhiteTexel, color);
    corner[1] = MakeVertex(x + w, y, kWhiteTexel, kWhiteTexel, color);
    corner[2] = MakeVertex(x + w, y + h, kWhiteTexel, kWhiteTexel, color);
    corner[3] = MakeVertex(x, y + h, kWhiteTexel, kWhiteTexel, color);
    std::uint32_t* index = indices.data() + static_cast<std::size_t>(quad) * 6;
    index[0] = base;
    index[1] = base + 1;
    index[2] = base + 2;
    index[3] = base + 2;
    index[4] = base + 3;
    index[5] = base;
}

void UiBatch::DrawPicture(UiPicture& picture, float x, float y, float w, float h, float u0, float v0, float u1,
                          float v1)
{
    if (w > 0.0f && h > 0.0f) {
        // The vertex count is taken before the quad is added, which makes it the number of the
        // picture's first corner.
        pictures.push_back({static_cast<std::uint32_t>(vertices.size()), &picture});
        AddQuad(x, y, w, h, u0, v0, u1, v1, PackRgba(255, 255, 255, 255));
    }
}

void UiBatch::FillRect(float x, float y, float w, float h, std::uint32_t color)
{
    if (w > 0.0f && h > 0.0f) {
        AddQuad(x, y, w, h, kWhiteTexel, kWhiteTexel, kWhiteTexel, kWhiteTexel, color);
    }
}

void UiBatch::AddGradientRect(float x, float y, float w, float h, std::uint32_t topColor, std::uint32_t bottomColor)
{
    // AddQuad always appends, while FillRect may skip an empty size; the last four vertices are
    // then sure to be this quad's, and its lower two are recoloured.
    AddQuad(x, y, w, h, kWhiteTexel, kWhiteTexel, kWhiteTexel, kWhiteTexel, topColor);
    const std::size_t base = vertices.size() - 4;
    vertices[base + 2] = MakeVertex(x + w, y + h, kWhiteTexel, kWhiteTexel, bottomColor);
    vertices[base + 3] = MakeVertex(x, y + h, kWhiteTexel, kWhiteTexel, bottomColor);
}

void UiBatch::DrawRectOutline(float x, float y, float w, float h, float thickness, std::uint32_t color)
{
    if (!(w > 0.0f && h > 0.0f && thickness > 0.0f)) {
        return;
    }
    const float t = thickness;
    FillRect(x, y, w, t, color);
    FillRect(x, y + h - t, w, t, color);
    // The side bands stop short of the top and bottom ones, so a translucent colour is not laid
    // twice at the corners. With h = 34 and t = 2 they are 30 tall; when nothing is left between
    // the bands, FillRect skips them.
    FillRect(x, y + t, t, h - 2.0f * t, color);
    FillRect(x + w - t, y + t, t, h - 2.0f * t, color);
}

void UiBatch::DrawLine(float x0, float y0, float x1, float y1, float thickness, std::uint32_t startColor,
                       std::uint32_t endColor)
{
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Also keeps the divisions by length below away from zero.
    if (length < kMinLineLength) {
        return;
    }
    const float half = thickness * 0.5f;
    // The offset is the segment's normal at half the thickness. From (0, 0) to (10, 0) with
    // thickness 4 it is (0, 2), giving corners (0, -2), (10, -2), (10, 2), (0, 2), in AddQuad's
    // order.
    const float nx = -dy / length * half;
    const float ny = dx / length * half;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(MakeVertex(x0 - nx, y0 - ny, kWhiteTexel, kWhiteTexel, startColor));
    vertices.push_back(MakeVertex(x1 - nx, y1 - ny, kWhiteTexel, kWhiteTexel, endColor));
    vertices.push_back(MakeVertex(x1 + nx, y1 + ny, kWhiteTexel, kWhiteTexel, endColor));
    vertices.push_back(MakeVertex(x0 + nx, y0 + ny, kWhiteTexel, kWhiteTexel, startColor));
    for (std::uint32_t offset : {0u, 1u, 2u, 2u, 3u, 0u}) {
        indices.push_back(base + offset);
    }
}

void UiBatch::AddFreeQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                          std::uint32_t c0, std::uint32_t c1, std::uint32_t c2, std::uint32_t c3)
{
    // The sign of this sum tells the winding: AddQuad's corner order gives a positive value, 2 for
    // a unit square. Swapping corners 1 and 3 reverses a negative one, and their colours move with
    // them.
    const float twiceArea = x0 * y1 - y0 * x1 + x1 * y2 - y1 * x2 + x2 * y3 - y2 * x3 + y0 * x3 - x0 * y3;
    if (twiceArea < 0.0f) {
        std::swap(x1, x3);
        std::swap(y1, y3);
        std::swap(c1, c3);
    }
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(MakeVertex(x0, y0, kWhiteTexel, kWhiteTexel, c0));
    vertices.push_back(MakeVertex(x1, y1, kWhiteTexel, kWhiteTexel, c1));
    vertices.push_back(MakeVertex(x2, y2, kWhiteTexel, kWhiteTexel, c2));
    vertices.push_back(MakeVertex(x3, y3, kWhiteTexel, kWhiteTexel, c3));
    for (std::uint32_t offset : {0u, 1u, 2u, 2u, 3u, 0u}) {
        indices.push_back(base + offset);
    }
}

float UiBatch::LineAdvance(float scale) const
{
    return (lineHeight + 2.0f) * scale;
}

void UiBatch::SetScale(float s)
{
    // The comparison also turns a scale that is not a number into 1.
    uiScale = s > 0.0f ? s : 1.0f;
}

void UiBatch::Flush(IRenderDevice* device)
{
    if (device == nullptr || indices.empty()) {
        return;
    }
    const UiVertex* sent = vertices.data();
    // Scaling goes into a copy so that the batch stays in UI units and a second flush would not
    // scale it twice.
    if (uiScale != 1.0f) {
        scaledVertices.assign(vertices.begin(), vertices.end());
        for (UiVertex& vertex : scaledVertices) {
            vertex.x *= uiScale;
            vertex.y *= uiScale;
        }
        sent = scaledVertices.data();
    }
    const auto quadCount = static_cast<std::uint32_t>(vertices.size() / 4);
    std::uint32_t nextQuad = 0;
    // Pictures are recorded as they are appended, so their quads ascend. With ten quads and a
    // picture at quad 3, this sends quads 0 to 2, the picture, then 4 to 9.
    for (const UiPictureDraw& draw : pictures) {
        const std::uint32_t pictureQuad = draw.firstVertex / 4;
        SendQuads(*device, sent, nextQuad, pictureQuad);
        device->DrawUiPicture(*draw.picture, draw.picture->changed, sent + draw.firstVertex);
        // Marked only after the draw, which is handed the changed flag.
        MarkPictureSent(*draw.picture);
        nextQuad = pictureQuad + 1;
    }
    SendQuads(*device, sent, nextQuad, quadCount);
}

void UiBatch::SendQuads(IRenderDevice& device, const UiVertex* sent, std::uint32_t firstQuad, std::uint32_t endQuad)
{
    // A run from quad 0 that fits one draw can use the indices as they stand. Two pictures in a
    // row leave an empty run, which sends nothing here or in the loop below.
    if (firstQuad == 0 && endQuad * 4 <= kMaxUiVerticesPerDraw) {
        if (endQuad > 0)
            device.DrawUi(sent, endQuad * 4, indices.data(), endQuad * 6);
        return;
    }
    // Whole quads per call, each chunk's indices counted from its own first vertex.
    for (; firstQuad < endQuad; firstQuad += kUiQuadsPerDraw) {
        const std::uint32_t count = std::min(kUiQuadsPerDraw, endQuad - firstQuad);
        const std::uint32_t firstVertex = firstQuad * 4;
        chunkIndices.assign(indices.begin() + static_cast<std::ptrdiff_t>(firstQuad) * 6,
                            indices.begin() + static_cast<std::ptrdiff_t>(firstQuad + count) * 6);
        // For a piece starting at quad 5 the first vertex is 20, so index 22 becomes 2, matching
        // the shifted vertex pointer.
        for (std::uint32_t& index : chunkIndices) {
            index -= firstVertex;
        }
        device.DrawUi(sent + firstVertex, count * 4, chunkIndices.data(), count * 6);
    }
}

bool ProjectToScreen(const Matrix4& viewProjection, const Vector3& position, float width, float height, float& outX,
                     float& outY)
{
    const float* m = viewProjection.m;
    const float x = position.x;
    const float y = position.y;
    const float z = position.z;
    const float w = x * m[3] + y * m[7] + z * m[11] + m[15];
    // Tested before the divisions below, as w near zero would blow up the result and a negative w
    // would mirror it.
    if (w <= kBehindCameraW) {
        return false;
    }
    const float clipX = x * m[0] + y * m[4] + z * m[8] + m[12];
    const float clipY = x * m[1] + y * m[5] + z * m[9] + m[13];
    // Maps -1 to 1 onto 0 to width, and clip y of 1 to the top edge. Points beyond the sides still
    // return true with coordinates off the screen, so a caller that minds must cut them itself, as
    // the stars' margin test does.
    outX = (clipX / w * 0.5f + 0.5f) * width;
    outY = (0.5f - clipY / w * 0.5f) * height;
    return true;
}
