#pragma once

// Reads a UiBatch back as the rectangles and texts that were drawn into it, so a test can
// ask "which text stands where, in which colour" instead of counting vertices.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/glyph_atlas.h"
#include "render/ui_batch.h"

namespace testing_support {

struct DrawnQuad {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::uint32_t color = 0;  // of the first corner
    char32_t glyph = 0;       // 0 for a solid shape
};

// A run of glyphs of one colour on one line, each an advance after the last (a gap of whole
// advances reads as that many spaces).
struct DrawnText {
    float x = 0.0f;
    float y = 0.0f;
    std::uint32_t color = 0;
    std::string text;
};

inline std::uint32_t VertexColor(const UiVertex& vertex)
{
    return static_cast<std::uint32_t>(vertex.r) | static_cast<std::uint32_t>(vertex.g) << 8 |
           static_cast<std::uint32_t>(vertex.b) << 16 | static_cast<std::uint32_t>(vertex.a) << 24;
}

inline char32_t GlyphOfCell(int cell)
{
    if (cell >= 0 && cell <= 94)
        return static_cast<char32_t>(32 + cell);
    if (cell >= 95 && cell <= 190)
        return static_cast<char32_t>(160 + cell - 95);
    if (cell >= kFirstExtraCell && cell < kFirstExtraCell + static_cast<int>(kExtraGlyphCodePoints.size()))
        return kExtraGlyphCodePoints[static_cast<std::size_t>(cell - kFirstExtraCell)];
    return U'?';
}

inline void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

inline std::vector<DrawnQuad> DrawnQuads(const UiBatch& batch)
{
    std::vector<DrawnQuad> quads;
    for (std::size_t i = 0; i + 3 < batch.vertices.size(); i += 4) {
        const UiVertex& a = batch.vertices[i];
        const UiVertex& c = batch.vertices[i + 2];
        DrawnQuad quad{a.x, a.y, c.x - a.x, c.y - a.y, VertexColor(a), 0};
        if (a.u != kWhiteTexel || a.v != kWhiteTexel) {
            const int column = static_cast<int>(std::lround(a.u * kGlyphAtlasSize - 0.5f)) / kGlyphCellSize;
            const int row = static_cast<int>(std::lround(a.v * kGlyphAtlasSize - 0.5f)) / kGlyphCellSize;
            quad.glyph = GlyphOfCell(row * kGlyphCellsPerRow + column);
        }
        quads.push_back(quad);
    }
    return quads;
}

inline std::vector<DrawnText> DrawnTexts(const UiBatch& batch)
{
    std::vector<DrawnText> texts;
    float nextX = 0.0f;
    bool open = false;
    for (const DrawnQuad& quad : DrawnQuads(batch)) {
        if (quad.glyph == 0) {
            open = false;
            continue;
        }
        const float advance = batch.glyphAdvance * (quad.width / kGlyphCellSize);
        if (open && texts.back().color == quad.color && texts.back().y == quad.y && quad.x >= nextX - 0.01f) {
            const float gap = (quad.x - nextX) / advance;
            const long spaces = std::lround(gap);
            if (std::fabs(gap - static_cast<float>(spaces)) < 0.01f && spaces <= 4) {
                texts.back().text.append(static_cast<std::size_t>(spaces), ' ');
                AppendUtf8(texts.back().text, quad.glyph);
                nextX = quad.x + advance;
                continue;
            }
        }
        texts.push_back({quad.x, quad.y, quad.color, {}});
        AppendUtf8(texts.back().text, quad.glyph);
        nextX = quad.x + advance;
        open = true;
    }
    return texts;
}

// The first text run that reads exactly `text` (shadows are runs of their own, in shadow black).
inline std::optional<DrawnText> FindDrawnText(const UiBatch& batch, std::string_view text)
{
    for (const DrawnText& drawn : DrawnTexts(batch)) {
        if (drawn.text == text && drawn.color != kTextShadowColor)
            return drawn;
    }
    return std::nullopt;
}

}  // namespace testing_support
