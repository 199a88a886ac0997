/*
 * Edits and draws a text kept as UTF-8 although it is typed as UTF-16 units. Editing adds and
 * removes whole characters only, which keeps the bytes valid for drawing and measuring. Drawing
 * works downwards from the label to the box, and takes its positions from the batch's line
 * advance.
 */
#include "render/text_field.h"

#include "core/translation.h"
#include "render/ui_batch.h"

namespace {

constexpr char16_t kBackspace = 8;
constexpr float kFieldHeight = 58.0f;  // label and box together
constexpr float kLabelGap = 6.0f;
constexpr float kTextInset = 10.0f;
constexpr float kCaretWidth = 2.0f;

constexpr std::uint32_t kLabelColor = 0xFFDED4C8u;
constexpr std::uint32_t kFocusedFill = 0xEB1C2216u;
constexpr std::uint32_t kFill = 0xE118120Eu;
constexpr std::uint32_t kFocusColor = 0xFF00FF7Cu;
constexpr std::uint32_t kOutline = 0xE6988878u;
constexpr std::uint32_t kPlaceholderColor = 0xFF8A8078u;
constexpr std::uint32_t kFocusedPlaceholderColor = 0xFF6C625Au;
constexpr std::uint32_t kTextColor = 0xFFFFFFFFu;

// Bytes after the first of a UTF-8 character have the form 10xxxxxx.
bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

void RemoveLastCharacter(std::string& text)
{
    if (text.empty()) {
        return;
    }
    // Trailing bytes go first, then the lead byte below: for C3 A9 the loop removes A9 and the
    // last step C3. A plain ASCII letter skips the loop.
    while (!text.empty() && IsContinuation(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

}  // namespace

void EditTextField(TextField& field, std::u16string_view typed)
{
    for (const char16_t unit : typed) {
        if (unit == kBackspace) {
            RemoveLastCharacter(field.text);
        } else if (unit >= 32 && unit <= 126) {
            if (field.text.size() + 1 <= field.maxLength) {
                field.text.push_back(static_cast<char>(unit));
            }
        } else if (unit >= 128 && unit <= 255) {
            // These units take two bytes, and both must fit or neither is added, so no half
            // character is stored. Unit E9 becomes C3 (E9 >> 6 is 3) and A9 (E9 & 3F is 29).
            if (field.text.size() + 2 <= field.maxLength) {
                field.text.push_back(static_cast<char>(0xC0u | (unit >> 6)));
                field.text.push_back(static_cast<char>(0x80u | (unit & 0x3Fu)));
            }
        }
    }
}

void DrawTextField(const TextField& field, UiBatch& batch, float x, float y, float width, const char* label,
                   const char* placeholder, bool focused, double timeSeconds)
{
    const float lineAdvance = batch.LineAdvance(1.0f);
    batch.DrawTextShadowed(x, y, label, kLabelColor, 1.0f);

    const float boxTop = y + lineAdvance + kLabelGap;
    // The box gets what the label leaves of the fixed height: with a line advance of 18 that is 58
    // - 18 - 6 = 34, and the text then sits 8 below the box top.
    const float boxHeight = kFieldHeight - lineAdvance - kLabelGap;
    if (width > 0.0f && boxHeight > 0.0f) {
        batch.FillRect(x, boxTop, width, boxHeight, focused ? kFocusedFill : kFill);
        if (focused) {
            batch.DrawRectOutline(x, boxTop, width, boxHeight, 2.0f, kFocusColor);
        } else {
            batch.DrawRectOutline(x, boxTop, width, boxHeight, 1.0f, kOutline);
        }
    }

    const float textX = x + kTextInset;
    const float textY = boxTop + (boxHeight - lineAdvance) * 0.5f;
    // An empty field without focus ends here, as it has neither text nor caret.
    if (field.text.empty() && !focused) {
        batch.DrawText(textX, textY, placeholder, kPlaceholderColor, 1.0f);
        return;
    }
    {
        // What the player typed is shown as typed, never as a translation.
        const NoTranslationScope asTyped;
        batch.DrawTextShadowed(textX, textY, field.text.c_str(), kTextColor, 1.0f);
    }
    // Only a focused field can still be empty here; its placeholder is drawn outside the scope
    // above, so it is not bound by the rule for typed text.
    if (field.text.empty()) {
        batch.DrawText(textX, textY, placeholder, kFocusedPlaceholderColor, 1.0f);
    }
    // A 1 Hz blink: on during the first half of every second.
    if (focused && static_cast<long long>(timeSeconds * 2.0) % 2 == 0) {
        // The text is measured under the same scope it was drawn in, so the caret stands at the
        // end of what is shown.
        const NoTranslationScope asTyped;
        batch.FillRect(textX + batch.MeasureText(field.text.c_str(), 1.0f) + 1.0f, textY, kCaretWidth, lineAdvance,
                       kFocusColor);
    }
}
