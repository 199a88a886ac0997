// The one-line text entry of the front-end screens: editing by typed text and drawing into
// the UI batch. Touches only the field it is handed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct UiBatch;

// A one-line text entry of the front-end screens.
struct TextField {
    std::string text;              // UTF-8
    std::uint64_t maxLength = 64;  // bytes
};

// Applies typed UTF-16 units: Backspace removes one UTF-8 character; Latin-1
// characters are appended while they fit the maximum length; anything else
// (controls, units above 255) is dropped.
void EditTextField(TextField& field, std::u16string_view typed);

// The label above a framed box with the text, or the placeholder while it is
// empty, and a blinking caret while focused.
void DrawTextField(const TextField& field, UiBatch& batch, float x, float y, float width, const char* label,
                   const char* placeholder, bool focused, double timeSeconds);
