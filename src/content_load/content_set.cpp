/*
 * Pads the area list to the length of the problem list: with 5 problems and 3 areas, entries 3 and
 * 4 get `area`.
 */
#include "content_load/content_set.h"

void MarkProblemArea(ContentSet& content, std::string_view area)
{
    content.problemAreas.resize(content.problems.size(), std::string(area));
}
