/*
 * Linear search, so the list needs no order; empty gives false.
 */
#include "session/state/lists/id_lists.h"

#include <algorithm>

bool ListHasId(std::span<const std::int32_t> list, std::int32_t id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}
