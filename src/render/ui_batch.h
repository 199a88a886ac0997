// The immediate-mode 2D drawing list of every screen, the HUD and the panels.
// Callers append quads in UI units (window pixels divided by the UI scale)
// during a frame; the flush scales them and hands them to the device in
// pieces that stay within its limits. Colours are RGBA words with red in the
// lowest byte (PackRgba order). Every quad is 4 vertices and 6 indices.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vector_math.h"
#include "render/render_device.h"

struct GlyphAtlas;

// The centre of the atlas's solid white cell: every solid shape samples it.
inline constexpr float kWhiteTexel = 0.96875f;
inline constexpr std::uint32_t kTextShadowColor = 0xBE000000u;  // black, alpha 190
inline constexpr std::uint32_t kUiQuadsPerDraw = kMaxUiVerticesPerDraw / 4;

// The faces of an isometric block; an overhang of 0 means none.
struct IsoBlockColors {
    std::uint32_t top = 0;
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    std::uint32_t overhang = 0;
};

// A quad of the batch that shows a picture instead of the glyph atlas.
struct UiPictureDraw {
    std::uint32_t firstVertex = 0;
    UiPicture* picture = nullptr;
};

struct UiBatch {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiPictureDraw> pictures;  // in the order drawn, among the other quads
    float glyphAdvance = 8.0f;
    float lineHeight = 16.0f;
    bool atlasReady = false;  // text is drawn only when set
    float uiScale = 1.0f;
    std::vector<UiVertex> scaledVertices;    // the flush's scaled copy, kept between frames
    std::vector<std::uint32_t> chunkIndices;  // the flush's rebased indices, kept between frames

    // Copies the atlas's metrics and ready flag.
    void AttachAtlas(const GlyphAtlas& atlas);
    // Trims the translation draw cache, then empties the lists (keeping their capacity).
    void BeginFrame();

    void AddQuad(float x, float y, float w, float h, float u0, float v0, float u1, float v1, std::uint32_t color);
    // The picture's texture square (u0, v0)-(u1, v1) over the rectangle, in its place among the
    // other quads; nothing unless w and h are positive. The picture must outlive the flush,
    // which sends its pixels when they changed.
    void DrawPicture(UiPicture& picture, float x, float y, float w, float h, float u0, float v0, float u1, float v1);
    // Room for `count` solid quads at the end, each to be written by PutSolidQuad before the
    // flush; gives the number of the first. Many quads drawn at once skip growing the lists
    // one quad at a time.
    std::uint32_t AddQuadRoom(std::uint32_t count);
    // Writes quad number `quad` (made room for) as FillRect would, whatever its size.
    void PutSolidQuad(std::uint32_t quad, float x, float y, float w, float h, std::uint32_t color);
    // Solid; nothing unless w and h are positive.
    void FillRect(float x, float y, float w, float h, std::uint32_t color);
    // Solid, top corners in one colour and bottom corners in the other; any size.
    void AddGradientRect(float x, float y, float w, float h, std::uint32_t topColor, std::uint32_t bottomColor);
    // Four solid bands inside the rectangle; nothing unless w, h and thickness are positive.
    void DrawRectOutline(float x, float y, float w, float h, float thickness, std::uint32_t color);
    // A thick segment as one quad; nothing when it is shorter than 0.001.
    void DrawLine(float x0, float y0, float x1, float y1, float thickness, std::uint32_t startColor,
                  std::uint32_t endColor);
    // A solid quad of four free corners, each with its colour, wound alike whatever the given order.
    void AddFreeQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, std::uint32_t c0,
                     std::uint32_t c1, std::uint32_t c2, std::uint32_t c3);

    // Text from (x, y) as the top-left of the first line, translated at draw time.
    void DrawText(float x, float y, const char* text, std::uint32_t color, float scale);
    // The text in the shadow colour one unit right and down, then in its colour.
    void DrawTextShadowed(float x, float y, const char* text, std::uint32_t color, float scale);
    // Width of the widest line of the translated text; 0 for a null text. Works without an atlas.
    float MeasureText(const char* text, float scale) const;
    // The distance between two text lines.
    float LineAdvance(float scale) const;
    // The UI scale for the flush: s when positive, else 1.
    void SetScale(float s);
    // Sends the batch to the device (nothing without a device or quads); does not empty it.
    void Flush(IRenderDevice* device);

    // The large pixel font: every atlas pixel of half coverage or more is a solid square of `pixelSize`.
    float MeasureBitmapText(const GlyphAtlas& atlas, const char* text, float pixelSize) const;
    void DrawBitmapText(const GlyphAtlas& atlas, float x, float y, const char* text, float pixelSize,
                        std::uint32_t topColor, std::uint32_t bottomColor, std::uint32_t shadowColor);

    // Menu chrome, drawn over the sky backdrop in UI units.
    void DrawPanel(float x, float y, float w, float h);
    void DrawMenuChrome(float width, float height);
    void DrawIsoBlock(float centreX, float topY, float size, const IsoBlockColors& colors, float step);
    // Returns the y below the title, its ornament and the subtitle (null for none).
    float DrawBigTitle(const GlyphAtlas& atlas, float width, float y, const char* title, float pixelSize,
                       const char* subtitle);
    // Returns the top of the bar; the hint may be null.
    float DrawFooterBar(float width, float height, const char* hint);
    void DrawNoticeBadge(float width, float y, const char* text);
    void DrawFooterChip(float width, float height, const char* text, std::uint32_t color);
    // The text translated once and wrapped at spaces to maxWidth (a word wider than that split
    // between whole characters), each line shadowed; returns the y below the last line. A
    // scale below 1 shrinks the glyphs, the lines and the gaps between them alike.
    float DrawWrappedText(float x, float y, float maxWidth, const char* text, std::uint32_t color, float extraGap,
                          float scale = 1.0f);
    // How far DrawWrappedText with the same arguments moves down; nothing is drawn.
    float WrappedTextHeight(float maxWidth, const char* text, float extraGap, float scale = 1.0f) const;

private:
    // The atlas quads [firstQuad, endQuad) in calls within the device's limits.
    void SendQuads(IRenderDevice& device, const UiVertex* sent, std::uint32_t firstQuad, std::uint32_t endQuad);
};

// Screen pixels of a world position (row vector times the row-major matrix, y
// growing downwards). False, with the outputs untouched, when it lies behind
// the camera (clip w at most 0.001).
bool ProjectToScreen(const Matrix4& viewProjection, const Vector3& position, float width, float height, float& outX,
                     float& outY);
