/*
 * Copies each run of bytes that needs no escape in one append, and writes the escapes between the
 * runs.
 */
#include "core/json_escape.h"

namespace data {

void EscapeJsonString(std::string_view text, std::string& out)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    out.push_back('"');
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, or UTF-8 bytes from 0x80 up could be negative and pass for control bytes.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out.append(text.data() + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case '\b': out.append("\\b"); break;
        case '\t': out.append("\\t"); break;
        case '\n': out.append("\\n"); break;
        case '\f': out.append("\\f"); break;
        case '\r': out.append("\\r"); break;
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        default: {
            const char escape[] = {'\\', 'u', '0', '0', kHexDigits[c >> 4], kHexDigits[c & 0xF]};
            out.append(escape, sizeof(escape));
            break;
        }
        }
    }
    // The run after the last escape, or the whole text when nothing was escaped.
    out.append(text.data() + runStart, text.size() - runStart);
    out.push_back('"');
}

}  // namespace data
