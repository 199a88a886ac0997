#include "mods/check/edit_distance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/text_encoding.h"

namespace mods {

std::size_t EditDistance(std::string_view a, std::string_view b)
{
    const std::u16string left = Utf8ToUtf16(a);
    const std::u16string right = Utf8ToUtf16(b);
    // One row of the classic table at a time: row[j] is the distance of left[0, i) to right[0, j).
    std::vector<std::size_t> row(right.size() + 1);
    for (std::size_t j = 0; j <= right.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= left.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= right.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t replace = diagonal + (left[i - 1] == right[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, replace});
            diagonal = above;
        }
    }
    return row[right.size()];
}

}  // namespace mods
