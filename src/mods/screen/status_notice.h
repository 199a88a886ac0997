// The one-line notice the pack screens show just above their footer bar: a framed box centred
// on the screen with the text in its colour (green for success, amber for a problem).
#pragma once

#include <cstdint>
#include <string>

struct UiBatch;

namespace screens {

// `text` fitted to the width less 32 units, in a box whose bottom is 6 units above footerTop.
void DrawStatusNotice(UiBatch& batch, const std::string& text, std::uint32_t colour, float width, float footerTop);

}  // namespace screens
