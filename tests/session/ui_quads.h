#pragma once

#include <cstdint>
#include <vector>

#include "render/ui_batch.h"

namespace testing_support {

// The quads of a batch as rectangles with their first corner's colour, in drawing order.
struct UiQuad {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::uint32_t colour = 0;
};

inline std::vector<UiQuad> QuadsOf(const UiBatch& batch)
{
    std::vector<UiQuad> quads;
    for (std::size_t at = 0; at + 3 < batch.vertices.size(); at += 4) {
        const UiVertex& first = batch.vertices[at];
        const UiVertex& opposite = batch.vertices[at + 2];
        quads.push_back({first.x, first.y, opposite.x - first.x, opposite.y - first.y,
                         PackRgba(first.r, first.g, first.b, first.a)});
    }
    return quads;
}

// The quads of one colour, in drawing order.
inline std::vector<UiQuad> QuadsColoured(const UiBatch& batch, std::uint32_t colour)
{
    std::vector<UiQuad> found;
    for (const UiQuad& quad : QuadsOf(batch))
        if (quad.colour == colour)
            found.push_back(quad);
    return found;
}

// The drawing position of the first quad of that colour; -1 when none.
inline int FirstQuadColoured(const UiBatch& batch, std::uint32_t colour)
{
    const std::vector<UiQuad> quads = QuadsOf(batch);
    for (std::size_t i = 0; i < quads.size(); ++i)
        if (quads[i].colour == colour)
            return static_cast<int>(i);
    return -1;
}

}  // namespace testing_support
