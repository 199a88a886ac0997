#pragma once

// Reads a drawn interface back from its batch and names the texts a player could not read:
// one that leaves the window, one that leaves the box it starts in, one that a panel drawn
// later covers in part, and two that cross with nothing opaque drawn between them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "render/glyph_atlas.h"
#include "render/ui_batch.h"
#include "support/recorded_ui.h"

namespace testing_support {

// A box is a solid quad at least this opaque, as tall as the text, and drawn before it.
inline constexpr std::uint32_t kBoxMinimumAlpha = 150;
// Overlaps and overhangs below a pixel are rounding.
// A veil lets what lies under it show; only a panel this opaque hides a text.
inline constexpr std::uint32_t kHidingMinimumAlpha = 200;
inline constexpr float kLayoutSlackPixels = 1.0f;
inline constexpr float kThinnestBoxPixels = 6.0f;
inline constexpr float kShadowOffsetPixels = 2.0f;

struct LaidText {
    RecordedText text;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

inline std::uint32_t AlphaOf(std::uint32_t colour) { return colour >> 24; }

inline bool Covers(const RecordedQuad& q, float left, float top, float right, float bottom)
{
    return q.x <= left + kLayoutSlackPixels && q.y <= top + kLayoutSlackPixels &&
           q.x + q.w >= right - kLayoutSlackPixels && q.y + q.h >= bottom - kLayoutSlackPixels;
}

// A free quad (a triangle, a slanted segment) has no sides to hold a text.
inline bool IsUprightRectangle(const UiBatch& batch, std::size_t quad)
{
    const UiVertex* v = &batch.vertices[4 * quad];
    return v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x;
}

inline std::vector<LaidText> LaidTexts(const UiBatch& batch)
{
    std::vector<LaidText> laid;
    for (const RecordedText& text : RecordedTexts(batch)) {
        // The ink of a line: the interface font's height, not the cell's empty rows.
        const float height = static_cast<float>(kInterfaceFontHeightPixels) * text.scale;
        laid.push_back({text, text.x, text.y, text.right, text.y + height});
    }
    return laid;
}

inline std::string Describe(const LaidText& t)
{
    return "«" + t.text.text + "» at (" + std::to_string(static_cast<int>(t.left)) + ", " +
           std::to_string(static_cast<int>(t.top)) + ")-(" + std::to_string(static_cast<int>(t.right)) + ", " +
           std::to_string(static_cast<int>(t.bottom)) + ")";
}

// Each fault as a line: the texts out of the window or of their box, then the crossing pairs.
inline std::vector<std::string> TextLayoutFaults(const UiBatch& batch, float width, float height)
{
    const std::vector<RecordedQuad> quads = RecordedQuads(batch);
    const std::vector<LaidText> texts = LaidTexts(batch);
    std::vector<std::string> faults;
    for (const LaidText& t : texts) {
        if (t.left < -kLayoutSlackPixels || t.top < -kLayoutSlackPixels || t.right > width + kLayoutSlackPixels ||
            t.bottom > height + kLayoutSlackPixels) {
            faults.push_back(Describe(t) + " leaves the window");
            continue;
        }
        // The box it starts in: the last opaque quad under its first glyph that is tall enough for it.
        for (int i = t.text.firstQuad - 1; i >= 0; --i) {
            const RecordedQuad& q = quads[static_cast<std::size_t>(i)];
            // Bars, rules and carets are too thin to hold a text.
            if (!q.solid || AlphaOf(q.colour) < kBoxMinimumAlpha || q.h + kLayoutSlackPixels < t.bottom - t.top ||
                q.w < kThinnestBoxPixels || !IsUprightRectangle(batch, static_cast<std::size_t>(i)))
                continue;
            // It starts in the box: its first pixels lie inside, not on the box's right edge.
            const bool startsIn = q.x <= t.left + kLayoutSlackPixels && t.left + 2.0f * kLayoutSlackPixels < q.x + q.w &&
                                  q.y <= t.top + kLayoutSlackPixels && t.top + 2.0f * kLayoutSlackPixels < q.y + q.h;
            if (!startsIn)
                continue;
            if (!Covers(q, t.left, t.top, t.right, t.bottom)) {
                faults.push_back(Describe(t) + " leaves its box (" + std::to_string(static_cast<int>(q.x)) + ", " +
                                 std::to_string(static_cast<int>(q.y)) + ")-(" +
                                 std::to_string(static_cast<int>(q.x + q.w)) + ", " +
                                 std::to_string(static_cast<int>(q.y + q.h)) + ")");
            }
            break;
        }
    }
    // A panel drawn later over part of a text cuts it; over the whole of it, it hides it on purpose.
    for (const LaidText& t : texts) {
        for (std::size_t i = static_cast<std::size_t>(t.text.lastQuad) + 1; i < quads.size(); ++i) {
            const RecordedQuad& q = quads[i];
            if (!q.solid || AlphaOf(q.colour) < kHidingMinimumAlpha || !IsUprightRectangle(batch, i))
                continue;
            const bool meets = q.x < t.right - kLayoutSlackPixels && q.x + q.w > t.left + kLayoutSlackPixels &&
                               q.y < t.bottom - kLayoutSlackPixels && q.y + q.h > t.top + kLayoutSlackPixels;
            if (meets && !Covers(q, t.left, t.top, t.right, t.bottom)) {
                faults.push_back(Describe(t) + " is cut by a panel drawn over it at (" +
                                 std::to_string(static_cast<int>(q.x)) + ", " + std::to_string(static_cast<int>(q.y)) +
                                 ")-(" + std::to_string(static_cast<int>(q.x + q.w)) + ", " +
                                 std::to_string(static_cast<int>(q.y + q.h)) + ")");
                break;
            }
        }
    }
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const LaidText& first = texts[a];
            const LaidText& second = texts[b];
            const float left = std::max(first.left, second.left);
            const float right = std::min(first.right, second.right);
            const float top = std::max(first.top, second.top);
            const float bottom = std::min(first.bottom, second.bottom);
            if (right - left <= kLayoutSlackPixels || bottom - top <= kLayoutSlackPixels)
                continue;
            // The same words a pixel or two apart are one text drawn with its own shadow.
            if (first.text.text == second.text.text && std::abs(first.left - second.left) <= kShadowOffsetPixels &&
                std::abs(first.top - second.top) <= kShadowOffsetPixels)
                continue;
            // A panel drawn over the earlier text hides it: the later one is read alone.
            bool hidden = false;
            for (int i = first.text.lastQuad + 1; i < second.text.firstQuad && !hidden; ++i) {
                const RecordedQuad& q = quads[static_cast<std::size_t>(i)];
                hidden = q.solid && AlphaOf(q.colour) >= kHidingMinimumAlpha && Covers(q, left, top, right, bottom) &&
                         IsUprightRectangle(batch, static_cast<std::size_t>(i));
            }
            if (!hidden)
                faults.push_back(Describe(first) + " crosses " + Describe(second));
        }
    }
    return faults;
}

}  // namespace testing_support
