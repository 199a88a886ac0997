/*
 * Turns a check report into coloured lines ready to draw. RebuildRenderedReport picks prefix and
 * colour by kind, wraps each line through WrapTextToWidth and appends the duration. It leaves the
 * scroll alone, so ClampReportScroll has to run after a rebuild that may have shortened the list.
 */
#include "mods/screen/mods_report_view.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "render/ui_batch.h"

namespace screens {
namespace {

constexpr float kReportTextInset = 30.0f;
constexpr std::uint32_t kPlainReportColor = 0xFFE8DED2u;
constexpr char kContinuationIndent[] = "    ";

// The table below is indexed by the numeric value of the line kind, so its order must match that
// enum.
struct KindLook {
    const char* spanishPrefix;
    const char* englishPrefix;
    std::uint32_t color;
};

// By the line's kind byte: the summaries, an error, its hint, a warning, a note.
constexpr std::array<KindLook, 6> kKindLooks = {{
    {"", "", 0xFFA0E696u},
    {"", "", 0xFF828CFFu},
    {"Error: ", "Error: ", 0xFF8C96FFu},
    {"", "", 0xFFFFC8AAu},
    {"Aviso: ", "Warning: ", 0xFF28C8F0u},
    {"Nota: ", "Note: ", 0xFFC3B9AFu},
}};

std::string DurationLine(double seconds, bool english)
{
    std::array<char, 96> buffer{};
    std::snprintf(buffer.data(), buffer.size(), english ? "(checked in %.1f s)" : "(revisado en %.1f s)", seconds);
    return buffer.data();
}

}  // namespace

std::vector<std::string> WrapTextToWidth(const UiBatch& batch, std::string_view text, float maxWidth)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    // The bound is inclusive so that empty text still makes one pass; after the last word i is
    // size + 1 and the loop ends.
    while (i <= text.size()) {
        const std::size_t blank = text.find(' ', i);
        const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
        const std::string_view word = text.substr(i, end - i);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // A word that starts a line is taken without measuring, so one wider than the panel stays
        // whole and overflows. Leading blanks vanish, because an empty line takes the next word
        // with no blank before it.
        if (!line.empty() && batch.MeasureText(candidate.c_str(), 1.0f) > maxWidth) {
            lines.push_back(std::move(line));
            line = kContinuationIndent + std::string(word);
        } else {
            line = std::move(candidate);
        }
        i = end + 1;
    }
    // Empty text still gives one empty line, which keeps blank report lines visible.
    if (!line.empty() || lines.empty())
        lines.push_back(std::move(line));
    return lines;
}

void RebuildRenderedReport(RenderedReport& rendered, const mods::CheckReport& report, const UiBatch& batch,
                           float panelWidth, bool english)
{
    rendered.lines.clear();
    rendered.builtForWidth = panelWidth;
    for (const mods::CheckReportLine& line : report.lines) {
        const auto kind = static_cast<std::size_t>(line.kind);
        const char* prefix = "";
        std::uint32_t color = kPlainReportColor;
        // A kind beyond the table keeps the plain colour and no prefix instead of reading past its
        // end.
        if (kind < kKindLooks.size()) {
            prefix = english ? kKindLooks[kind].englishPrefix : kKindLooks[kind].spanishPrefix;
            color = kKindLooks[kind].color;
        }
        // The prefix is wrapped with the text, so its width counts too. A panel 630 wide leaves
        // 600 for text.
        for (std::string& wrapped : WrapTextToWidth(batch, prefix + line.text, panelWidth - kReportTextInset))
            rendered.lines.push_back({std::move(wrapped), color});
    }
    rendered.lines.push_back({DurationLine(report.seconds, english), kReportTimeColor});
}

float ClampReportScroll(RenderedReport& rendered, int visibleLines)
{
    const int count = static_cast<int>(rendered.lines.size());
    // With 50 lines and 20 visible the scroll stops at 30; when everything fits it is forced to 0.
    const float maxScroll = count > visibleLines ? static_cast<float>(count - visibleLines) : 0.0f;
    rendered.scroll = std::clamp(rendered.scroll, 0.0f, maxScroll);
    return maxScroll;
}

}  // namespace screens
