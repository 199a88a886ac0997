#pragma once

// Reads back what a UiBatch holds: every quad as a rectangle with its colour, and the
// texts as runs of glyph quads decoded through the atlas cells, so a test can check
// the positions, colours and words a screen drew.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text_encoding.h"
#include "render/glyph_atlas.h"
#include "render/ui_batch.h"

namespace testing_support {

struct RecordedQuad {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    std::uint32_t colour = 0;  // PackRgba order
    bool solid = false;        // samples the atlas's white cell
    int cell = -1;             // the glyph cell of a text quad
};

struct RecordedText {
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
    std::uint32_t colour = 0;
    std::string text;
    float right = 0.0f;   // one advance past the last glyph
    int firstQuad = -1;   // the drawing positions of its first and last glyph
    int lastQuad = -1;
};

inline std::uint32_t RecordedColour(const UiVertex& v)
{
    return static_cast<std::uint32_t>(v.r) | static_cast<std::uint32_t>(v.g) << 8 |
           static_cast<std::uint32_t>(v.b) << 16 | static_cast<std::uint32_t>(v.a) << 24;
}

inline std::vector<RecordedQuad> RecordedQuads(const UiBatch& batch)
{
    std::vector<RecordedQuad> quads;
    for (std::size_t i = 0; i + 3 < batch.vertices.size(); i += 4) {
        const UiVertex& a = batch.vertices[i];
        const UiVertex& c = batch.vertices[i + 2];
        RecordedQuad quad{a.x, a.y, c.x - a.x, c.y - a.y, RecordedColour(a), a.u == kWhiteTexel && a.v == kWhiteTexel};
        if (!quad.solid) {
            const int column = static_cast<int>(std::floor(a.u * kGlyphAtlasSize / kGlyphCellSize));
            const int row = static_cast<int>(std::floor(a.v * kGlyphAtlasSize / kGlyphCellSize));
            quad.cell = row * kGlyphCellsPerRow + column;
        }
        quads.push_back(quad);
    }
    return quads;
}

// The quads of one colour, solid or glyph, in drawing order.
inline std::vector<RecordedQuad> QuadsColoured(const UiBatch& batch, std::uint32_t colour)
{
    std::vector<RecordedQuad> found;
    for (const RecordedQuad& q : RecordedQuads(batch)) {
        if (q.colour == colour)
            found.push_back(q);
    }
    return found;
}

// The drawing position of the first quad of that colour; -1 when none.
inline int FirstQuadColoured(const UiBatch& batch, std::uint32_t colour)
{
    const std::vector<RecordedQuad> quads = RecordedQuads(batch);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (quads[i].colour == colour)
            return static_cast<int>(i);
    }
    return -1;
}

// The solid quads of exactly this rectangle and colour.
inline int CountRects(const UiBatch& batch, float x, float y, float w, float h, std::uint32_t colour)
{
    int count = 0;
    for (const RecordedQuad& q : RecordedQuads(batch)) {
        if (q.solid && std::abs(q.x - x) < 0.01f && std::abs(q.y - y) < 0.01f && std::abs(q.w - w) < 0.01f &&
            std::abs(q.h - h) < 0.01f && q.colour == colour)
            ++count;
    }
    return count;
}

// The drawn texts, shadows left out: glyphs of one colour and height on one line, each a
// whole number of advances after the last (the gaps are spaces), make one text.
inline std::vector<RecordedText> RecordedTexts(const UiBatch& batch)
{
    std::unordered_map<int, char32_t> codeOfCell;
    for (char32_t c = 0x2FFF; c > 0; --c) {
        const int cell = GlyphCellOf(c);
        if (cell >= 0)
            codeOfCell[cell] = c;
    }
    std::vector<RecordedText> texts;
    float lastX = 0.0f;
    int position = -1;
    for (const RecordedQuad& q : RecordedQuads(batch)) {
        ++position;
        if (q.solid || q.colour == kTextShadowColor) {
            lastX = -1e9f;
            continue;
        }
        const float scale = q.w / static_cast<float>(kGlyphCellSize);
        const float advance = batch.glyphAdvance * scale;
        const float steps = (q.x - lastX) / advance;
        RecordedText* current = texts.empty() ? nullptr : &texts.back();
        const bool continues = current != nullptr && current->colour == q.colour && std::abs(current->y - q.y) < 0.001f &&
                               std::abs(current->scale - scale) < 0.001f && steps > 0.5f &&
                               std::abs(steps - std::round(steps)) < 0.05f &&
                               steps < 8.5f;
        if (!continues) {
            texts.push_back({q.x, q.y, scale, q.colour, {}});
            current = &texts.back();
            current->firstQuad = position;
        } else {
            for (int i = 1; i < static_cast<int>(std::round(steps)); ++i)
                current->text += ' ';
        }
        const auto found = codeOfCell.find(q.cell);
        AppendUtf8(current->text, found == codeOfCell.end() ? U'?' : found->second);
        current->right = q.x + advance;
        current->lastQuad = position;
        lastX = q.x;
    }
    return texts;
}

// The first drawn text equal to `text`; null when there is none.
inline const RecordedText* FindText(const std::vector<RecordedText>& texts, const std::string& text)
{
    for (const RecordedText& t : texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

// The first text of the batch equal to `text`; none when there is none.
inline std::optional<RecordedText> FindText(const UiBatch& batch, std::string_view text)
{
    for (const RecordedText& t : RecordedTexts(batch)) {
        if (t.text == text)
            return t;
    }
    return std::nullopt;
}

}  // namespace testing_support
